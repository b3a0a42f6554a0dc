// The picture adjustment window from the view's command, with real clicks and keys: every step,
// reset and drive radio puts its frame on the wire to the selected units, the quick correction
// follows the picked colour, the window stays single, every way of closing clears the view's flag,
// and closing the main window with it open leaves no window behind.
#include "unit_page_fixture.h"

#include "app/vexilo_app.h"
#include "kit/icon_button.h"
#include "kit_test_fixture.h"
#include "link/page_command_tables.h"
#include "pages/image_adjust_dlg.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

using vxtest::UnitPageTest;

class ImageAdjustTest : public UnitPageTest {
protected:
    CImageAdjustDlg* Open()
    {
        QToolButton* button = qobject_cast<QToolButton*>(m_frame->m_wndRibbonBar.elementWidget(ID_IMAGE_ADJUST));
        if (button != nullptr && button->isVisible() && button->isEnabled())
            Click(button);
        else
            m_view->OnImageAdjust();
        auto* dialog = qobject_cast<CImageAdjustDlg*>(m_view->m_pImageAdjustDlg.data());
        if (dialog != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        }
        return dialog;
    }
    void ClickRadio(CImageAdjustDlg& dialog, uint32_t id)
    {
        vxtest::ClickControl(dialog.GetDlgItem<QRadioButton>(id));
    }
};

TEST_F(ImageAdjustTest, EveryControlSendsItsFrameToTheSelectedUnits)
{
    OpenFrame();
    CImageAdjustDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(m_view->m_bImageAdjustDlgOpen);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Image Adjust"));
    vxtest::DragUnits(*m_view, 0, 0, 1, 1);

    for (const vx::ImageStepRow& row : vx::kImageStepRows) {
        for (bool up : {false, true}) {
            Click(*dialog, up ? row.upId : row.downId);
            const QString code = vx::WallCommandText(row.command, {up ? vx::kStepUp : vx::kStepDown});
            EXPECT_EQ(Next(), Frame("1122", code.toLatin1().constData())) << row.labelId << up;
        }
    }
    // Two presses, two identical frames.
    Click(*dialog, IDC_IMAGE_BRIGHTNESS_UP);
    Click(*dialog, IDC_IMAGE_BRIGHTNESS_UP);
    EXPECT_EQ(Next(), Frame("1122", "3101"));
    EXPECT_EQ(Next(), Frame("1122", "3101"));

    Click(*dialog, IDC_IMAGE_COLOR_RESET);
    EXPECT_EQ(Next(), Frame("1122", "5701"));
    Click(*dialog, IDC_IMAGE_LOCAL_RESET);
    EXPECT_EQ(Next(), Frame("1122", "DB01"));

    EXPECT_FALSE(dialog->GetDlgItem<QRadioButton>(IDC_IMAGE_VCC)->isChecked());
    EXPECT_FALSE(dialog->GetDlgItem<QRadioButton>(IDC_IMAGE_PWM)->isChecked());
    ClickRadio(*dialog, IDC_IMAGE_PWM);
    EXPECT_EQ(Next(), Frame("1122", "7E0E01"));
    ClickRadio(*dialog, IDC_IMAGE_PWM);
    EXPECT_EQ(Next(), Frame("1122", "7E0E01"));
    ClickRadio(*dialog, IDC_IMAGE_VCC);
    EXPECT_EQ(Next(), Frame("1122", "7E0E00"));
    dialog->close();
}

TEST_F(ImageAdjustTest, QuickCorrectionFollowsThePickedColour)
{
    OpenFrame(0);
    CImageAdjustDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    vxtest::ClickUnit(*m_view, 3, 3);
    // Nothing picked yet: red.
    Click(*dialog, IDC_IMAGE_QUICK_DOWN);
    EXPECT_EQ(Next(), Frame("4444", "7E05000202"));
    Click(*dialog, IDC_IMAGE_QUICK_UP);
    EXPECT_EQ(Next(), Frame("4444", "7E05010202"));

    const QList<QToolButton*> swatches = dialog->m_colorBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(swatches.size(), 7);
    const char* const up[] = {"7E05010202", "7E05010102", "7E05020102", "7E05020101", "7E05020201", "7E05010201", "7E05010101"};
    const char* const down[] = {"7E05000202", "7E05000002", "7E05020002", "7E05020000", "7E05020200", "7E05000200", "7E05000000"};
    for (int i = 0; i < 7; ++i) {
        // Picking sends nothing; the buttons then use the colour.
        Click(swatches[i]);
        Click(*dialog, IDC_IMAGE_QUICK_UP);
        EXPECT_EQ(Next(), Frame("4444", up[i])) << i;
        Click(*dialog, IDC_IMAGE_QUICK_DOWN);
        EXPECT_EQ(Next(), Frame("4444", down[i])) << i;
    }
    // The keys pick too: back to the first colour.
    dialog->m_colorBar->setFocus();
    QTest::keyClick(dialog->m_colorBar, Qt::Key_Home);
    Click(*dialog, IDC_IMAGE_QUICK_UP);
    EXPECT_EQ(Next(), Frame("4444", "7E05010202"));
    dialog->close();
}

TEST_F(ImageAdjustTest, ArrowsAreNamedByRowAndDirectionAndEnterPressesNothing)
{
    OpenFrame(1);
    CImageAdjustDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDlgItem(IDC_IMAGE_BRIGHTNESS_DOWN)->accessibleName(), QStringLiteral("Brightness down"));
    EXPECT_EQ(dialog->GetDlgItem(IDC_IMAGE_BLK_BLUE_UP)->accessibleName(), QStringLiteral("Blk-Blue up"));
    EXPECT_EQ(dialog->GetDlgItem(IDC_IMAGE_QUICK_UP)->accessibleName(), QStringLiteral("Fast color correction up"));
    int named = 0;
    for (auto* button : dialog->findChildren<vx::IconButton*>(Qt::FindDirectChildrenOnly))
        named += button->accessibleName().isEmpty() ? 0 : 1;
    EXPECT_EQ(named, 32);

    // Enter with the focus on a step button presses nothing: the first frame out is the next click's.
    vxtest::ClickUnit(*m_view, 0, 0);
    dialog->activateWindow();
    dialog->GetDlgItem(IDC_IMAGE_CONTRAST_UP)->setFocus();
    QTest::keyClick(dialog, Qt::Key_Return);
    Click(*dialog, IDC_IMAGE_SHARPNESS_DOWN);
    EXPECT_EQ(Next(), Frame("1111", "3400"));
    dialog->close();
}

TEST_F(ImageAdjustTest, SingleWindowAndEveryCloseClearsTheFlag)
{
    OpenFrame();
    struct CloseWay {
        const char* name;
        std::function<void(CImageAdjustDlg&)> close;
    };
    const CloseWay ways[] = {
        {"Exit", [](CImageAdjustDlg& d) { QTest::mouseClick(d.GetDlgItem(IDC_IMAGE_EXIT), Qt::LeftButton); }},
        {"close box", [](CImageAdjustDlg& d) { d.close(); }},
        {"Escape", [](CImageAdjustDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const CloseWay& way : ways) {
        SCOPED_TRACE(way.name);
        QPointer<CImageAdjustDlg> dialog = Open();
        ASSERT_TRUE(dialog);
        const QPoint place = dialog->pos();
        // A second command opens nothing and leaves the window where it is.
        m_view->OnImageAdjust();
        EXPECT_EQ(m_view->m_pImageAdjustDlg.data(), dialog.data());
        EXPECT_EQ(dialog->pos(), place);
        way.close(*dialog);
        EXPECT_FALSE(m_view->m_bImageAdjustDlgOpen);
        ASSERT_TRUE(vxtest::WaitUntil([&] { return dialog.isNull(); }));
    }
    // A fresh window opens again afterwards.
    QPointer<CImageAdjustDlg> again = Open();
    EXPECT_TRUE(again);
    again->close();
}

TEST_F(ImageAdjustTest, ClosingTheMainWindowEndsTheRunWithNoWindowLeft)
{
    OpenFrame();
    QPointer<CImageAdjustDlg> dialog = Open();
    ASSERT_TRUE(dialog);
    // As in the program: the main window goes when it is closed and takes the view with it, and the
    // run ends once the last window is closed.
    CMainFrame* frame = m_frame.release();
    frame->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<CMainFrame> watch = frame;
    bool lastClosed = false;
    bool timedOut = false;
    QObject context;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &context, [&] { lastClosed = true; });
    QTimer::singleShot(0, frame, [frame] { frame->close(); });
    // Only a window that keeps the run going ever reaches this.
    QTimer::singleShot(10000, &context, [&] {
        timedOut = true;
        qApp->quit();
    });
    qApp->exec();
    EXPECT_TRUE(lastClosed);
    EXPECT_FALSE(timedOut);
    ASSERT_TRUE(vxtest::WaitUntil([&] { return watch.isNull() && dialog.isNull(); }));
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
}

} // namespace
