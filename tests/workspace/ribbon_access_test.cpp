// The ribbon of the real main frame as a screen reader and an operator meet it: every control of
// every category has a name, the Style menu marks the current style as one choice among the items,
// and the cycle-mode combo shows its whole text, in both languages.
#include "workspace/main_frame.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "res/command_ids.h"
#include "support/scoped_language.h"
#include "view_test_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Tests here call Show themselves rather than getting a frame from SetUp, so they can change
// settings first and build the frame more than once.
class RibbonAccessTest : public ::testing::Test {
protected:
    void SetUp() override { vxtest::ResetSettings(4, 4); }
    // The frame goes here, before the members are destroyed: m_dir is declared after m_frame and
    // would otherwise be torn down while the frame still exists. The user level is global, so it
    // is put back for the next test.
    void TearDown() override
    {
        m_frame.reset();
        theApp.m_nUserLevel = 0;
    }

    // Language and user level are set before the frame is constructed. A failed ASSERT returns
    // from this helper alone; the calling test carries on.
    void Show(uint8_t language, uint8_t level)
    {
        // The old frame is destroyed first, so two main frames never exist at once and the old one
        // never sees the new language.
        m_frame.reset();
        g_language = language;
        theApp.m_nUserLevel = level;
        m_frame = std::make_unique<CMainFrame>();
        // Fixed metrics, given before LoadFrame, stand in for the display the test happens to run
        // on.
        m_frame->SetScreenMetrics([] { return vx::ScreenMetrics{1920, 1050}; });
        ASSERT_TRUE(m_frame->LoadFrame());
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    }

    // Each category in turn, the context categories shown by their pages.
    void ForEachCategory(const std::function<void()>& check)
    {
        vx::RibbonBar& ribbon = m_frame->m_wndRibbonBar;
        for (vx::RibbonCategory* category : {m_frame->m_pFunctionCategory, m_frame->m_pSettingCategory,
                                             m_frame->m_pExtCategory, m_frame->m_pMatrixCategory}) {
            ASSERT_NE(category, nullptr);
            // Hiding every context category first leaves just this one shown; the layout is then
            // recalculated before the category is activated.
            if (category->isContext) {
                ribbon.model().hideAllContextCategories();
                ribbon.model().showContextCategory(category->contextId);
                ribbon.RecalcLayout();
            }
            ribbon.ActivateCategory(category);
            // Handles events posted by the activation, so that check sees the settled state.
            QCoreApplication::processEvents();
            SCOPED_TRACE(category->name.toStdString());
            check();
        }
    }

    vxtest::ScopedLanguage m_language{1};
    std::unique_ptr<CMainFrame> m_frame;
    vxtest::ScopedWorkDir m_dir;
};

TEST_F(RibbonAccessTest, EveryControlHasAName)
{
    for (uint8_t language : {0, 1}) {
        SCOPED_TRACE(language);
        Show(language, 8);
        ForEachCategory([&] {
            QList<QWidget*> controls;
            for (auto* w : m_frame->m_wndRibbonBar.findChildren<QAbstractButton*>())
                controls << w;
            for (auto* w : m_frame->m_wndRibbonBar.findChildren<QComboBox*>())
                controls << w;
            for (auto* w : m_frame->m_wndRibbonBar.findChildren<QLineEdit*>())
                controls << w;
            int seen = 0;
            for (QWidget* control : controls) {
                // The search is recursive and also finds controls that are hidden within the
                // ribbon; those are skipped here.
                if (!control->isVisibleTo(&m_frame->m_wndRibbonBar))
                    continue;
                ++seen;
                QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(control);
                ASSERT_NE(acc, nullptr);
                // Trimmed, so a name made only of blanks counts as missing.
                EXPECT_FALSE(acc->text(QAccessible::Name).trimmed().isEmpty())
                    << control->metaObject()->className() << " " << control->objectName().toStdString() << " "
                    << control->toolTip().toStdString();
            }
            // Without this, a category with no visible controls would pass with nothing checked;
            // at least four must be seen.
            EXPECT_GT(seen, 3);
        });
    }
}

TEST_F(RibbonAccessTest, AnElementItsRuleDisablesReadsDisabled)
{
    Show(1, 0);
    // Without a link the wall commands are disabled; a guest has no image adjustment either.
    for (vx::CommandId id : {ID_WALL_SPLICE, ID_IMAGE_ADJUST}) {
        QWidget* button = m_frame->m_wndRibbonBar.elementWidget(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->isEnabled()) << id;
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(button)->state().disabled) << id;
    }
}

TEST_F(RibbonAccessTest, TheStyleMenuMarksTheCurrentStyleAsOneChoice)
{
    Show(1, 0);
    QToolButton* style = m_frame->m_wndRibbonBar.tabRowButton(0);
    ASSERT_NE(style, nullptr);
    ASSERT_NE(style->menu(), nullptr);
    const QList<QAction*> items = style->menu()->actions();
    ASSERT_EQ(items.size(), 4);
    // Three of the four items are chosen in turn, so each pass must also clear the mark set by the
    // one before.
    for (uint32_t chosen : {32837u, 32839u, 32836u}) {
        SCOPED_TRACE(chosen);
        // The command is dispatched without opening the menu, so the marks must already be right
        // when it returns.
        ASSERT_TRUE(m_frame->commands().dispatch(chosen));
        for (QAction* item : items) {
            // Radio marks: the items form one exclusive group, and only the current style is marked.
            ASSERT_NE(item->actionGroup(), nullptr);
            EXPECT_TRUE(item->actionGroup()->isExclusive());
            EXPECT_EQ(item->actionGroup(), items.front()->actionGroup());
            EXPECT_EQ(item->isChecked(), item->data().toUInt() == chosen);
        }
    }
}

TEST_F(RibbonAccessTest, TheCycleModeComboShowsItsWholeText)
{
    // Set before Show, because the frame is built there.
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_VINET");
    for (uint8_t language : {0, 1}) {
        SCOPED_TRACE(language);
        Show(language, 8);
        vx::RibbonBar& ribbon = m_frame->m_wndRibbonBar;
        ribbon.model().hideAllContextCategories();
        ribbon.model().showContextCategory(m_frame->m_pMatrixCategory->contextId);
        ribbon.RecalcLayout();
        ribbon.ActivateCategory(m_frame->m_pMatrixCategory);
        auto* combo = qobject_cast<QComboBox*>(ribbon.elementWidget(ID_CYCLE_MODE));
        ASSERT_NE(combo, nullptr);
        // Rebuilds the style's input from the combo's own rectangle, font and state, so the style
        // can report the area left for text beside the arrow.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // Every item is measured, not just the current one: a text 90 pixels wide needs a field of
        // at least 90.
        for (int i = 0; i < combo->count(); ++i)
            EXPECT_GE(field.width(), combo->fontMetrics().horizontalAdvance(combo->itemText(i))) << combo->itemText(i).toStdString();
    }
}

} // namespace
