// The dialog base: the opening order, modal results, radio groups, embedded pages and the modeless
// opening.
#include "kit/kit_dialog.h"

#include "kit/window_text.h"
#include "kit_test_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Opens probe dialogs and pages built on the kit's base classes and compares a log of strings with
// the expected opening order. The probe adds its controls with Chinese texts in its constructor;
// during the opening the fixture's style hook logs the title and label it finds, and OnInitDialog
// logs them again. The first entry is still Chinese and the second English, which places the
// translation between the two. A full opening thus leaves two entries, and several tests count
// entries to tell whether an opening ran. Modal tests act from inside DriveModal, because DoModal
// blocks until the dialog ends.
constexpr uint32_t kLabelId = 10401;  // has a control row: "退出" / "Exit"
constexpr uint32_t kFilledId = 10237; // no row; the dialog fills it itself
constexpr uint32_t kOkId = 1;
constexpr uint32_t kCancelId = 2;

// Records every step of its opening with what the dialog showed at that moment.
template <class Base>
class Probe : public Base {
public:
    explicit Probe(std::vector<QString>* log) : Base(317), m_log(log)
    {
        this->setWindowTitle(QStringLiteral("调试"));
        this->template AddControl<QLabel>(kLabelId, QStringLiteral("退出调试"));
        this->template AddControl<QLabel>(kFilledId, QStringLiteral("水平框架尺寸调节："));
        auto* ok = this->template AddControl<QPushButton>(kOkId, QStringLiteral("确定"));
        auto* cancel = this->template AddControl<QPushButton>(kCancelId, QStringLiteral("取消"));
        // For a base that is not a QDialog there is no accept or reject slot to connect, and if
        // constexpr drops the branch before it is compiled.
        if constexpr (std::is_base_of_v<QDialog, Base>) {
            QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
            QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        }
    }
    using Base::AddControl;
    using Base::AddRadioGroup;

protected:
    bool OnInitDialog() override
    {
        m_log->push_back(QStringLiteral("init:") + this->windowTitle() + QLatin1Char('/') + this->GetDlgItemText(kLabelId));
        // The number counts openings from 0: a label ending in 2 means the third opening filled
        // it.
        this->SetDlgItemText(kFilledId, QStringLiteral("水平框架尺寸调节：%1").arg(m_nOpenings++));
        return true;
    }

private:
    std::vector<QString>* m_log;
    int m_nOpenings = 0;
};
using ProbeDialog = Probe<vx::KitDialog>;
using ProbePage = Probe<vx::KitFormPage>;

class KitDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook captures this and writes to the fixture's log, so TearDown must replace it
        // before the fixture dies, or a later dialog would call into a dead object.
        vx::SetDialogStyleHook([this](QWidget* dialog) {
            log.push_back(QStringLiteral("style:") + dialog->windowTitle() + QLatin1Char('/') +
                          vx::GetWindowText(vx::FindDlgItem(dialog, kLabelId)));
        });
    }
    void TearDown() override { vx::SetDialogStyleHook({}); }

    // Under this language value the probe's texts come out in English after translation, which the
    // expected entries rely on.
    vxtest::ScopedLanguage language{1};
    std::vector<QString> log;
};

TEST_F(KitDialogTest, OpensInOrderStyleTranslateThenOwnFilling)
{
    ProbeDialog dialog(&log);
    int result = 0;
    ASSERT_TRUE(vxtest::DriveModal([&] { result = dialog.DoModal(); },
                                   [&](QWidget*) {
                                       QTest::mouseClick(dialog.GetDlgItem<QPushButton>(kOkId), Qt::LeftButton);
                                   }));

    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("style:调试/退出调试"),
                                         QStringLiteral("init:Debug Window/Exit")}));
    // What the dialog set after the translation is its own.
    EXPECT_EQ(dialog.GetDlgItemText(kFilledId), QStringLiteral("水平框架尺寸调节：0"));
    EXPECT_EQ(dialog.GetDlgItem<QLabel>(kLabelId)->textFormat(), Qt::PlainText);
}

TEST_F(KitDialogTest, EveryOpeningRunsTheOrderAgainAndReportsItsButton)
{
    struct Step {
        std::function<void(ProbeDialog&)> end;
        int result;
    } const steps[] = {
        {[](ProbeDialog& d) { QTest::mouseClick(d.GetDlgItem<QPushButton>(kCancelId), Qt::LeftButton); }, IDCANCEL},
        {[](ProbeDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, IDCANCEL},
        {[](ProbeDialog& d) { QTest::mouseClick(d.GetDlgItem<QPushButton>(kOkId), Qt::LeftButton); }, IDOK},
    };
    // One object serves all three openings, so state left by an earlier one would show in the
    // result, the label or the log.
    ProbeDialog dialog(&log);
    int opening = 0;
    for (const Step& step : steps) {
        int result = 0;
        ASSERT_TRUE(vxtest::DriveModal([&] { result = dialog.DoModal(); }, [&](QWidget*) { step.end(dialog); }));
        EXPECT_EQ(result, step.result) << "opening " << opening;
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.GetDlgItemText(kFilledId), QStringLiteral("水平框架尺寸调节：%1").arg(opening));
        ++opening;
    }
    EXPECT_EQ(log.size(), 2 * std::size(steps));
}

TEST_F(KitDialogTest, ShowingAnOpenDialogAgainDoesNotReopenIt)
{
    ProbeDialog dialog(&log);
    dialog.show();
    dialog.show();
    dialog.hide();
    dialog.show();
    // Only the first show opens the dialog; showing it again, even after hide, adds nothing to the
    // two entries.
    EXPECT_EQ(log.size(), 2u);
    dialog.EndDialog(IDCANCEL);
}

TEST_F(KitDialogTest, DialogThatSkipsTheStyleStillTranslates)
{
    struct Plain : ProbeDialog {
        using ProbeDialog::ProbeDialog;
        void skip() { SkipVisualStyle(); }
    } dialog(&log);
    dialog.skip();
    dialog.show();
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("init:Debug Window/Exit")}));
    dialog.EndDialog(IDOK);
}

TEST_F(KitDialogTest, PageOpensOnceWhenCreatedAndKeepsItsStateWhileHidden)
{
    QWidget host;
    auto* page = new ProbePage(&log);
    // Create hands the page to host as its child, so host deletes it and the test does not.
    page->Create(&host);
    EXPECT_EQ(page->parentWidget(), &host);
    EXPECT_FALSE(page->isWindow());
    EXPECT_EQ(log.size(), 2u); // opened although nothing is shown yet

    host.show();
    page->show();
    page->hide();
    page->show();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(page->GetDlgItemText(kFilledId), QStringLiteral("水平框架尺寸调节：0"));
    host.close();
}

TEST_F(KitDialogTest, PageShownWithoutCreateOpensOnFirstShow)
{
    QWidget host;
    auto* page = new ProbePage(&log);
    page->setParent(&host);
    EXPECT_TRUE(log.empty());
    host.show();
    EXPECT_EQ(log.size(), 2u);
    host.close();
}

TEST_F(KitDialogTest, RadioGroupsSideBySideStayIndependent)
{
    QWidget host;
    auto* page = new ProbePage(&log);
    for (uint32_t id : {10321u, 10325u, 10333u, 10339u})
        page->AddControl<QRadioButton>(id, QStringLiteral("项"));
    // Radio buttons with one parent exclude each other by default in Qt, so without separate
    // groups the click on 10333 would clear 10325.
    page->AddRadioGroup({10321, 10325});
    page->AddRadioGroup({10333, 10339});
    page->Create(&host);
    host.show();

    EXPECT_EQ(page->GetCheckedRadioButton(10321, 10325), 0u);
    // Nothing checked gives 0 for the id and nullopt for the text, so it differs from a checked
    // button with an empty caption.
    EXPECT_EQ(page->GetCheckedRadioText(10321, 10325), std::nullopt);
    QTest::mouseClick(page->GetDlgItem<QRadioButton>(10325), Qt::LeftButton);
    QTest::mouseClick(page->GetDlgItem<QRadioButton>(10333), Qt::LeftButton);
    EXPECT_EQ(page->GetCheckedRadioButton(10321, 10325), 10325u);
    EXPECT_EQ(page->GetCheckedRadioText(10321, 10325), page->GetDlgItemText(10325));
    EXPECT_EQ(page->GetCheckedRadioButton(10333, 10339), 10333u);

    QTest::mouseClick(page->GetDlgItem<QRadioButton>(10321), Qt::LeftButton);
    EXPECT_FALSE(page->GetDlgItem<QRadioButton>(10325)->isChecked());
    EXPECT_EQ(page->GetCheckedRadioButton(10321, 10339), 10321u); // the lowest checked id of the range
    EXPECT_EQ(page->GetCheckedRadioButton(10333, 10339), 10333u);
    host.close();
}

TEST_F(KitDialogTest, ModelessTopmostDialogAppearsWithoutTakingTheFocusAndReportsItsClosing)
{
    QWidget mainWindow;
    mainWindow.show();

    bool open = true;
    // QPointer turns null when the dialog deletes itself, so the test can check for that without
    // touching freed memory.
    QPointer<ProbeDialog> dialog = new ProbeDialog(&log);
    dialog->CreateModeless(&mainWindow, [&] { open = false; }, true);
    QCoreApplication::processEvents();

    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isWindow());
    // The window given to CreateModeless is the opener for the closing report, not a Qt parent.
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The offscreen platform activates whatever it shows, so what can be seen here is the request.
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(open);

    QTest::keyClick(dialog.data(), Qt::Key_Escape);
    EXPECT_FALSE(open);
    // With no event loop of the test's own running, the pending delete is carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    mainWindow.close();
}

TEST_F(KitDialogTest, ModelessDialogOutlivingItsOpenerReportsToNobody)
{
    auto opener = std::make_unique<QObject>();
    // The callback keeps its own share of the counter, so it stays valid for as long as the dialog
    // holds the callback.
    auto closings = std::make_shared<int>(0);
    QPointer<ProbeDialog> dialog = new ProbeDialog(&log);
    dialog->CreateModeless(opener.get(), [closings] { ++*closings; }, false);
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    opener.reset();

    QTest::mouseClick(dialog->GetDlgItem<QPushButton>(kOkId), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    // The dialog still closed and deleted itself; only the report was dropped with its opener.
    EXPECT_EQ(*closings, 0);
}

TEST_F(KitDialogTest, ModelessDialogDeletedWithoutClosingReportsOnce)
{
    QObject opener;
    int closings = 0;
    auto* dialog = new ProbeDialog(&log);
    dialog->CreateModeless(&opener, [&] { ++closings; }, false);
    delete dialog;
    // Deleting the dialog directly takes no button or key, so the one report comes out of its
    // destruction.
    EXPECT_EQ(closings, 1);
}

} // namespace
