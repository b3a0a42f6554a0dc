// The ribbon's key tips: the keys of the console's ribbon in every access level and both languages, and
// the keyboard walk through the real main frame (Alt or F10, a tab's key, an element's key, Esc), with
// screenshots of the tips. Offscreen; every window is closed.
#include "kit/ribbon_key_tips.h"

#include "app/vexilo_app.h"
#include "kit/ribbon_bar.h"
#include "kit/visual_style.h"
#include "kit_test_fixture.h"
#include "platform/registry_store.h"
#include "res/command_ids.h"
#include "support/temp_dir.h"
#include "workspace/main_frame.h"
#include "workspace/ribbon_content.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

using vx::CommandId;
using vx::RibbonCategory;
using vx::RibbonElementKind;
using vx::RibbonModel;

// Every key of one level must be there and differ from the others.
void ExpectUniqueKeys(const std::vector<QString>& keys, const QString& level)
{
    std::set<QString> seen;
    for (const QString& key : keys) {
        EXPECT_EQ(key.size(), 1) << level.toStdString();
        EXPECT_TRUE(seen.insert(key.toUpper()).second) << "key " << key.toStdString() << " twice in " << level.toStdString();
    }
}

// The keys of the console's ribbon for a level, a board type and the current language: the top level
// first, then each category's elements, by category name.
struct RibbonKeys {
    std::vector<QString> top;
    std::vector<std::vector<QString>> categories;
};

RibbonKeys KeysOf(int level, const QString& boardType)
{
    RibbonModel model;
    MatrixCycleSettings cycle;
    vx::BuildRibbon(model, level, boardType, cycle);
    vx::CommandRegistry registry;
    vx::RibbonBar bar(registry);
    RibbonKeys keys;
    // The ribbon draws the keys from its model at each layout.
    bar.model() = std::move(model);
    bar.RecalcLayout();
    const RibbonModel& m = bar.model();
    keys.top.push_back(m.mainCategory().keyTip);
    for (const auto& cat : m.categories())
        keys.top.push_back(cat->keyTip);
    for (const vx::RibbonTabButton& tb : m.tabButtons())
        keys.top.push_back(tb.keyTip);
    auto elementKeys = [](const RibbonCategory& cat) {
        std::vector<QString> out;
        std::set<CommandId> ids;
        for (const vx::RibbonPanel& panel : cat.panels) {
            for (const vx::RibbonElement& e : panel.elements) {
                const bool reachable = e.kind == RibbonElementKind::Button || e.kind == RibbonElementKind::Edit ||
                                       e.kind == RibbonElementKind::Combo;
                if (reachable && ids.insert(e.id).second)
                    out.push_back(e.keyTip);
            }
        }
        return out;
    };
    keys.categories.push_back(elementKeys(m.mainCategory()));
    for (const auto& cat : m.categories())
        keys.categories.push_back(elementKeys(*cat));
    return keys;
}

TEST(RibbonKeyTips, EveryLevelAndBoardHasOneKeyPerElementTheSameInBothLanguages)
{
    for (int level = 0; level <= 9; ++level) {
        for (const char* board : {"0", "4", "5"}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " board " << board);
            RibbonKeys zh, en;
            {
                vxtest::ScopedLanguage language(0);
                zh = KeysOf(level, QString::fromLatin1(board));
            }
            {
                vxtest::ScopedLanguage language(1);
                en = KeysOf(level, QString::fromLatin1(board));
            }
            ExpectUniqueKeys(en.top, QStringLiteral("the tab row"));
            for (const auto& cat : en.categories)
                ExpectUniqueKeys(cat, QStringLiteral("a category"));
            EXPECT_EQ(zh.top, en.top);
            EXPECT_EQ(zh.categories, en.categories);
            // The application button, Function, Setting, the two context tabs, Style and About.
            ASSERT_EQ(en.top.size(), 7u);
            EXPECT_EQ(en.top[1], QStringLiteral("F"));
            EXPECT_EQ(en.top[2], QStringLiteral("S"));
            EXPECT_EQ(en.top[6], QStringLiteral("A")); // About keeps its own key
        }
    }
    // The keys come from the English texts: Splice's "S" and Comm's "C".
    vxtest::ScopedLanguage language(0);
    const RibbonKeys keys = KeysOf(0, QStringLiteral("1"));
    EXPECT_EQ(keys.categories[1].front(), QStringLiteral("S"));
    EXPECT_EQ(keys.categories[2].front(), QStringLiteral("C"));
}

TEST(RibbonKeyTips, AKeyGivenBeforehandIsKeptAndAddedElementsGetFreeKeys)
{
    RibbonModel model;
    RibbonCategory* cat = model.addCategory(QStringLiteral("Alpha"));
    vx::RibbonPanel& panel = cat->addPanel(QStringLiteral("p"));
    panel.addButton(1, QStringLiteral("Save"), 0).keyTip = QStringLiteral("S");
    panel.addButton(2, QStringLiteral("Stop"), 0);
    panel.addButton(3, QStringLiteral("中文"), 0);
    panel.addButton(2, QStringLiteral("Stop"), 0); // the same id again: one element to the keyboard
    model.assignKeyTips({});
    EXPECT_EQ(cat->panels[0].elements[0].keyTip, QStringLiteral("S"));
    EXPECT_EQ(cat->panels[0].elements[1].keyTip, QStringLiteral("T"));
    EXPECT_EQ(cat->panels[0].elements[2].keyTip, QStringLiteral("1")); // no letter of its own: a digit
    EXPECT_TRUE(cat->panels[0].elements[3].keyTip.isEmpty());
    cat->panels[0].addButton(4, QStringLiteral("Start"), 0);
    model.assignKeyTips({});
    EXPECT_EQ(cat->panels[0].elements[1].keyTip, QStringLiteral("T")); // kept
    EXPECT_EQ(cat->panels[0].elements[4].keyTip, QStringLiteral("A"));
    EXPECT_EQ(cat->keyTip, QStringLiteral("A")); // the tab is another level
}

// A stand-in for the wall view: records the commands it receives.
class RecordingView : public vx::CommandTarget {
public:
    explicit RecordingView(std::set<CommandId> ids) : m_ids(std::move(ids)) {}
    bool handles(CommandId id) const override { return m_ids.count(id) != 0; }
    void onCommand(CommandId id) override { m_received.push_back(id); }
    void onUpdate(CommandId, vx::CommandUi& ui) override { ui.Enable(true); }

    std::set<CommandId> m_ids;
    std::vector<CommandId> m_received;
};

class KeyTipsFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theApp.m_nUserLevel = 8;
        theApp.m_settings.m_strBoardType = QStringLiteral("1");
        theApp.m_strNetConnEn = QStringLiteral("0");
    }

    void TearDown() override
    {
        if (m_view && m_frame)
            m_frame->commands().removeTarget(m_view.get());
        m_frame.reset();
    }

    CMainFrame& Open()
    {
        m_frame = std::make_unique<CMainFrame>();
        m_frame->SetScreenMetrics([] { return vx::ScreenMetrics{1920, 1050}; });
        EXPECT_TRUE(m_frame->LoadFrame());
        m_frame->show();
        m_frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
        // Every ribbon command but the application's reaches the recorder, so every element is enabled.
        std::set<CommandId> ids;
        for (CommandId id : m_frame->m_wndRibbonBar.model().commandIds()) {
            if (!m_frame->handles(id) && id != ID_APP_ABOUT && id != ID_APP_EXIT)
                ids.insert(id);
        }
        m_view = std::make_unique<RecordingView>(ids);
        m_frame->commands().addTarget(m_view.get(), vx::CommandLevel::View);
        m_frame->commands().updateAll();
        return *m_frame;
    }

    vx::RibbonKeyTips& Tips() { return m_frame->m_wndRibbonBar.keyTips(); }

    // Alt pressed and released alone, as the operator does it.
    void TapAlt()
    {
        QTest::keyPress(m_frame.get(), Qt::Key_Alt);
        QTest::keyRelease(m_frame.get(), Qt::Key_Alt);
    }

    void Key(Qt::Key key)
    {
        QTest::keyClick(m_frame.get(), key);
        QCoreApplication::processEvents();
    }

    std::vector<QString> TipTexts()
    {
        std::vector<QString> texts;
        for (QLabel* tip : Tips().tips()) {
            EXPECT_TRUE(tip->isVisible());
            texts.push_back(tip->text());
        }
        return texts;
    }

    vxtest::ScopedLanguage m_language{1};
    vxtest::ScopedWorkDir m_dir;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<RecordingView> m_view;
};

TEST_F(KeyTipsFrameTest, AltShowsTheTabKeysATabKeyItsElementsAnElementKeyClicksAndEscGoesBack)
{
    CMainFrame& frame = Open();
    vx::RibbonBar& ribbon = frame.m_wndRibbonBar;
    EXPECT_EQ(Tips().level(), vx::RibbonKeyTips::Hidden);

    TapAlt();
    ASSERT_EQ(Tips().level(), vx::RibbonKeyTips::Tabs);
    // The application button, the two fixed tabs, Style and About.
    EXPECT_EQ(TipTexts(), (std::vector<QString>{QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("S"),
                                                 QStringLiteral("T"), QStringLiteral("A")}));
    EXPECT_EQ(Tips().keyOn(ribbon.tabRowButton(1)), QStringLiteral("A"));

    Key(Qt::Key_Escape);
    EXPECT_EQ(Tips().level(), vx::RibbonKeyTips::Hidden);
    EXPECT_TRUE(Tips().tips().empty());

    // F10 does the same; the Setting tab's key selects it and shows its elements' keys.
    Key(Qt::Key_F10);
    ASSERT_EQ(Tips().level(), vx::RibbonKeyTips::Tabs);
    Key(Qt::Key_S);
    EXPECT_EQ(ribbon.model().activeCategory(), frame.m_pSettingCategory);
    ASSERT_EQ(Tips().level(), vx::RibbonKeyTips::Elements);
    QToolButton* comm = qobject_cast<QToolButton*>(ribbon.elementWidget(ID_SETUP_COMM));
    ASSERT_NE(comm, nullptr);
    EXPECT_EQ(Tips().keyOn(comm), QStringLiteral("C"));
    // Comm, Interface, Matrix, Administrator, Language, Debug, About and Exit.
    EXPECT_EQ(TipTexts().size(), 8u);
    // Esc goes back to the tabs, Esc again leaves.
    Key(Qt::Key_Escape);
    EXPECT_EQ(Tips().level(), vx::RibbonKeyTips::Tabs);
    Key(Qt::Key_S);
    // A key no tip carries changes nothing; Comm's key issues Comm, once, and the tips are gone.
    Key(Qt::Key_Q);
    EXPECT_EQ(Tips().level(), vx::RibbonKeyTips::Elements);
    EXPECT_TRUE(m_view->m_received.empty());
    Key(Qt::Key_C);
    EXPECT_EQ(m_view->m_received, (std::vector<CommandId>{ID_SETUP_COMM}));
    EXPECT_EQ(Tips().level(), vx::RibbonKeyTips::Hidden);
}

TEST_F(KeyTipsFrameTest, AltThenAOpensAbout)
{
    Open();
    TapAlt();
    ASSERT_EQ(Tips().level(), vx::RibbonKeyTips::Tabs);
    QString caption;
    ASSERT_TRUE(vxtest::DriveModal([&] { QTest::keyClick(m_frame.get(), Qt::Key_A); },
                                   [&](QWidget* modal) {
                                       caption = modal->windowTitle();
                                       modal->close();
                                   }));
    EXPECT_EQ(caption, QStringLiteral("About"));
    EXPECT_EQ(Tips().level(), vx::RibbonKeyTips::Hidden);
}

TEST_F(KeyTipsFrameTest, AltWithAnotherKeyOrAwayAClickOrAnEditKeyLeaveTheTipsAsAnOperatorExpects)
{
    CMainFrame& frame = Open();
    // Alt held for a shortcut shows nothing.
    QTest::keyPress(&frame, Qt::Key_Alt);
    QTest::keyClick(&frame, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(&frame, Qt::Key_Alt);
    EXPECT_EQ(Tips().level(), vx::RibbonKeyTips::Hidden);

    // Alt+Tab away and back: the window is left with Alt down, and the Alt release of the way back
    // arrives here.
    QTest::keyPress(&frame, Qt::Key_Alt);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&frame, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&frame, &activate);
    QTest::keyRelease(&frame, Qt::Key_Alt);
    EXPECT_EQ(Tips().level(), vx::RibbonKeyTips::Hidden);

    // A click anywhere takes the tips away.
    TapAlt();
    ASSERT_EQ(Tips().level(), vx::RibbonKeyTips::Tabs);
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(frame.width() / 2, frame.height() - 40));
    EXPECT_EQ(Tips().level(), vx::RibbonKeyTips::Hidden);

    // An edit's key puts the focus in it with its text selected: the matrix shortcuts' start port.
    frame.OnOutlookPageChanged(1);
    QCoreApplication::processEvents();
    TapAlt();
    const std::vector<QString> top = TipTexts();
    ASSERT_EQ(top.size(), 6u); // the matrix context tab joins the two fixed tabs
    const RibbonCategory* matrix = frame.m_pMatrixCategory;
    Key(Qt::Key(matrix->keyTip.at(0).unicode()));
    ASSERT_EQ(Tips().level(), vx::RibbonKeyTips::Elements);
    const vx::RibbonElement* start = frame.m_wndRibbonBar.model().findVisibleElement(ID_CYCLE_START_PORT);
    ASSERT_NE(start, nullptr);
    auto* edit = qobject_cast<QLineEdit*>(frame.m_wndRibbonBar.elementWidget(ID_CYCLE_START_PORT));
    ASSERT_NE(edit, nullptr);
    Key(Qt::Key(start->keyTip.at(0).unicode()));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(Tips().level(), vx::RibbonKeyTips::Hidden);
}

TEST_F(KeyTipsFrameTest, ScreenshotsOfTheKeyTips)
{
    const QString dir = QStringLiteral("/tmp/vexilo-shots/keytips/");
    QDir().mkpath(dir);
    const struct {
        CommandId look;
        uint8_t lang;
        bool elements;
        const char* file;
    } shots[] = {
        {32836, 1, false, "keytips-blue-en-tabs.png"},    {32836, 0, true, "keytips-blue-zh-function.png"},
        {32837, 0, false, "keytips-black-zh-tabs.png"},   {32837, 1, true, "keytips-black-en-function.png"},
        {32845, 1, false, "keytips-graphite-en-tabs.png"}, {32845, 0, true, "keytips-graphite-zh-function.png"},
    };
    for (const auto& s : shots) {
        vxtest::ScopedLanguage language(s.lang);
        ASSERT_TRUE(vx::RegistryStore().writeSettingsInt(QStringLiteral("ApplicationLook"), int(s.look)));
        Open();
        TapAlt();
        if (s.elements)
            Key(Qt::Key_F);
        QCoreApplication::processEvents();
        EXPECT_FALSE(Tips().tips().empty());
        EXPECT_TRUE(m_frame->grab().save(dir + QString::fromLatin1(s.file)));
        m_frame->commands().removeTarget(m_view.get());
        m_frame.reset();
    }
}

} // namespace
