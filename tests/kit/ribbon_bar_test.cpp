// The ribbon widget and its model: context categories, reaching elements, edits with spin buttons, the
// combo box and buttons bound to the registry, driven with the mouse and the keyboard. Offscreen.
#include "kit/ribbon_bar.h"

#include "kit/visual_style.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using vx::CommandId;
using vx::RibbonCategory;
using vx::RibbonModel;

// Exercises the ribbon on two levels: the model alone, and the widget with a command registry
// behind it. Recorder stands in for a view: it claims a set of command ids, notes the commands it
// receives and enables or disables them during an update pass. Input goes from a mouse or key
// event on a widget through the registry to Recorder, while state comes back when updateAll asks
// it. Tests that change m_disabled must therefore call updateAll before the widgets follow.
// Changes to the model's categories or elements appear after RecalcLayout.
class Recorder : public vx::CommandTarget {
public:
    explicit Recorder(std::set<CommandId> ids) : m_ids(std::move(ids)) {}
    bool handles(CommandId id) const override { return m_ids.count(id) != 0; }
    void onCommand(CommandId id) override { m_received.push_back(id); }
    // A command counts as enabled unless its id is in m_disabled; the ui object carries the answer
    // back to the registry's caller.
    void onUpdate(CommandId id, vx::CommandUi& ui) override { ui.Enable(m_disabled.count(id) == 0); }

    std::set<CommandId> m_ids;
    std::set<CommandId> m_disabled;
    std::vector<CommandId> m_received;
};

TEST(RibbonModel, ContextCategoriesShowHideAndTheActiveTab)
{
    RibbonModel model;
    RibbonCategory* first = model.addCategory(QStringLiteral("A"));
    RibbonCategory* second = model.addCategory(QStringLiteral("B"));
    // Context categories start hidden. The number 100 or 200 is the id by which
    // showContextCategory finds them.
    RibbonCategory* red = model.addContextCategory(QStringLiteral("C"), QStringLiteral("red"), 100, 1);
    RibbonCategory* orange = model.addContextCategory(QStringLiteral("C"), QStringLiteral("orange"), 200, 2);
    red->addPanel(QStringLiteral("p")).addEdit(7, QStringLiteral("e"), 50, 0, 9, QStringLiteral("3"));
    second->addPanel(QStringLiteral("q")).addButton(8, QStringLiteral("b"), 1);

    EXPECT_EQ(model.activeCategory(), first);
    EXPECT_EQ(model.visibleCategories(), (std::vector<const RibbonCategory*>{first, second}));
    EXPECT_EQ(model.findVisibleElement(7), nullptr); // hidden
    // The return value tells whether anything was hidden; no context category is showing yet, so
    // it is false.
    EXPECT_FALSE(model.hideAllContextCategories());

    EXPECT_TRUE(model.showContextCategory(100));
    // No category was added under 300, so nothing is shown and the call reports false.
    EXPECT_FALSE(model.showContextCategory(300));
    model.setActiveCategory(red);
    EXPECT_EQ(model.activeCategory(), red);
    ASSERT_NE(model.findVisibleElement(7), nullptr);
    EXPECT_EQ(model.findVisibleElement(7)->value, QStringLiteral("3"));
    model.setActiveCategory(orange); // hidden: refused
    EXPECT_EQ(model.activeCategory(), red);

    // Hiding the active context category falls back to the first tab.
    EXPECT_TRUE(model.hideAllContextCategories());
    EXPECT_EQ(model.activeCategory(), first);
    // Element 7 was added to the model before 8, yet 8 comes first because its category stands
    // earlier. Hidden categories count as well: the one holding 7 was hidden just above.
    EXPECT_EQ(model.commandIds(), (std::vector<CommandId>{8, 7})); // in tab order
}

class RibbonBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The view must be registered before updateAll, or the registry would have nobody to ask
        // about commands 1 to 5.
        m_registry.addTarget(&m_view, vx::CommandLevel::View);
        RibbonModel& model = m_bar.model();
        m_main = model.addCategory(QStringLiteral("Main"));
        vx::RibbonPanel& panel = m_main->addPanel(QStringLiteral("Panel"));
        panel.addButton(1, QStringLiteral("Large"), 0);
        panel.addEdit(2, QStringLiteral("Port"), 60, 1, 255, QStringLiteral("254"));
        panel.addCombo(3, 120, {QStringLiteral("one"), QStringLiteral("all")}, 1);
        panel.addButton(4, QStringLiteral("Small"), -1);
        m_other = model.addCategory(QStringLiteral("Other"));
        m_other->addPanel(QStringLiteral("Second")).addButton(5, QStringLiteral("Five"), 2);
        // Builds the widgets for the model filled in above; the update pass that follows then sets
        // their enabled state.
        m_bar.RecalcLayout();
        m_registry.updateAll();
        m_bar.resize(800, 130);
        m_bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_bar));
    }

    void TearDown() override
    {
        m_bar.close();
        // Members are destroyed in reverse order, so m_view goes before m_registry. Taking it out
        // here keeps the registry from holding a pointer to a destroyed target.
        m_registry.removeTarget(&m_view);
    }

    template <class W>
    W* Element(CommandId id)
    {
        // Gives null both when the element has no widget at the moment, as on a tab that is not
        // active, and when the widget is of another class. Callers can thus test for presence and
        // kind at once.
        return qobject_cast<W*>(m_bar.elementWidget(id));
    }

    QToolButton* SpinArrow(CommandId id, Qt::ArrowType type)
    {
        // The arrows are not children of the edit but share its parent, so the search starts one
        // level up and tells up from down by the arrow type.
        for (QToolButton* b : m_bar.elementWidget(id)->parentWidget()->findChildren<QToolButton*>()) {
            if (b->arrowType() == type)
                return b;
        }
        return nullptr;
    }

    // Order matters: m_bar is constructed with a reference to m_registry, so the registry must be
    // declared before it and is destroyed after it.
    vx::CommandRegistry m_registry;
    Recorder m_view{{1, 2, 3, 4, 5}};
    vx::RibbonBar m_bar{m_registry};
    RibbonCategory* m_main = nullptr;
    RibbonCategory* m_other = nullptr;
};

TEST_F(RibbonBarTest, ButtonsClickThroughTheirActionsAndFollowTheUpdatePass)
{
    QToolButton* large = Element<QToolButton>(1);
    QToolButton* small = Element<QToolButton>(4);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    // Image 0 makes a large button with its text below the icon; image -1 means no image and
    // leaves text only.
    EXPECT_EQ(large->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(small->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(large->text(), QStringLiteral("Large"));

    QTest::mouseClick(large, Qt::LeftButton, {}, large->rect().center());
    // Changing the set alone has no effect on the button; the update pass carries it over. The
    // click after that must not reach the view, so only command 1 is recorded.
    m_view.m_disabled = {4};
    m_registry.updateAll();
    QTest::mouseClick(small, Qt::LeftButton, {}, small->rect().center());
    EXPECT_EQ(m_view.m_received, std::vector<CommandId>{1});
    EXPECT_FALSE(small->isEnabled());

    // The other tab, by mouse.
    QTabBar* tabs = m_bar.tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(m_bar.model().activeCategory(), m_other);
    // Only the active tab's elements have widgets, so the pointers fetched for the first tab must
    // not be used from here on.
    EXPECT_EQ(m_bar.elementWidget(1), nullptr);
    QToolButton* five = Element<QToolButton>(5);
    ASSERT_NE(five, nullptr);
    QTest::mouseClick(five, Qt::LeftButton, {}, five->rect().center());
    EXPECT_EQ(m_view.m_received.back(), 5u);
}

TEST_F(RibbonBarTest, EditTypedTextIsKeptAndIssuedOnEnter)
{
    QLineEdit* edit = Element<QLineEdit>(2);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("254"));
    EXPECT_EQ(edit->width(), 60);

    edit->setFocus();
    // With the old text selected, typing replaces it; otherwise 12 would be added to 254.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("12"));
    EXPECT_EQ(m_bar.editText(2), QStringLiteral("12"));
    // Typing updates the kept text at once, but the command waits for Enter.
    EXPECT_TRUE(m_view.m_received.empty());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(m_view.m_received, std::vector<CommandId>{2});

    // A relayout renders the kept text; the handler may write the text back.
    m_bar.RecalcLayout();
    // Fetched again because a relayout may replace the widgets and leave the old pointer dangling.
    edit = Element<QLineEdit>(2);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_TRUE(m_bar.setEditText(2, QStringLiteral("9")));
    EXPECT_EQ(edit->text(), QStringLiteral("9"));
    EXPECT_FALSE(m_bar.setEditText(1, QStringLiteral("x"))); // a button, not an edit
    EXPECT_FALSE(m_bar.setEditText(99, QStringLiteral("x")));
}

TEST_F(RibbonBarTest, SpinButtonsStepWithinTheRangeAndIssueTheCommand)
{
    // Each row gives the text before the click, the arrow clicked and the text after it, for a
    // range of 1 to 255. For example, 900 with the down arrow gives 899, which is cut to 255, and
    // 255 with the up arrow stays 255.
    const struct {
        const char* start;
        Qt::ArrowType arrow;
        const char* after;
    } cases[] = {
        {"254", Qt::UpArrow, "255"},
        {"255", Qt::UpArrow, "255"},  // top of the range
        {"1", Qt::DownArrow, "1"},    // bottom of the range
        {"7", Qt::DownArrow, "6"},
        {"abc", Qt::UpArrow, "1"},    // not a number: the range's start
        {"900", Qt::DownArrow, "255"},
    };
    for (const auto& c : cases) {
        m_bar.setEditText(2, QString::fromLatin1(c.start));
        // Cleared after the text is set, so that what is recorded below comes from the click
        // alone.
        m_view.m_received.clear();
        QToolButton* arrow = SpinArrow(2, c.arrow);
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
        EXPECT_EQ(m_bar.editText(2), QString::fromLatin1(c.after)) << c.start;
        // The command is issued once per click even where the value cannot move, as with 255 and
        // the up arrow.
        EXPECT_EQ(m_view.m_received, std::vector<CommandId>{2}) << c.start;
    }
}

TEST_F(RibbonBarTest, ComboSelectionIsKeptAndIssued)
{
    QComboBox* combo = Element<QComboBox>(3);
    ASSERT_NE(combo, nullptr);
    // The combo box was added with selection 1, the second of its two entries.
    EXPECT_EQ(m_bar.comboText(3), QStringLiteral("all"));
    combo->setFocus();
    // The Up key moves from entry 1 to entry 0 and issues the command without Enter, unlike the
    // edit.
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(m_bar.comboSelection(3), 0);
    EXPECT_EQ(m_bar.comboText(3), QStringLiteral("one"));
    EXPECT_EQ(m_view.m_received, std::vector<CommandId>{3});
}

TEST_F(RibbonBarTest, DisabledEditAndComboFollowTheirCommands)
{
    m_view.m_disabled = {2, 3};
    m_registry.updateAll();
    EXPECT_FALSE(Element<QLineEdit>(2)->isEnabled());
    EXPECT_FALSE(Element<QComboBox>(3)->isEnabled());
    QToolButton* up = SpinArrow(2, Qt::UpArrow);
    // The arrows obey the state of the edit's command: the click neither steps 254 nor issues
    // anything.
    QTest::mouseClick(up, Qt::LeftButton, {}, up->rect().center());
    EXPECT_EQ(m_bar.editText(2), QStringLiteral("254"));
    EXPECT_TRUE(m_view.m_received.empty());
    m_view.m_disabled.clear();
    m_registry.updateAll();
    EXPECT_TRUE(Element<QLineEdit>(2)->isEnabled());
}

TEST_F(RibbonBarTest, ContextCategoryCaptionReadsOnTheRibbonOfEveryLook)
{
    RibbonCategory* context = m_bar.model().addContextCategory(QStringLiteral("Apply"), QStringLiteral("Ext-shortcut bar"), 100, 1);
    context->addPanel(QStringLiteral("p")).addButton(6, QStringLiteral("Six"), -1);
    ASSERT_TRUE(m_bar.model().showContextCategory(100));
    // The category was shown in the model only; the relayout gives it a tab and a caption.
    m_bar.RecalcLayout();
    ASSERT_TRUE(m_bar.contextCaption()->isVisible());
    // The context category was added last, so its tab is the last one.
    const int tab = m_bar.tabBar()->count() - 1;
    // The look belongs to the whole application, so it is noted here and put back at the end for
    // the tests that follow.
    const vx::CommandId saved = vx::VisualStyle::applied();
    // Dark grey (Black), then a light look: the look is switched under the shown category.
    for (vx::CommandId look : {vx::CommandId(32837), vx::CommandId(32832)}) {
        ASSERT_TRUE(vx::VisualStyle::apply(look));
        // Lets the widgets handle the events of the style change before their colours are read.
        QCoreApplication::processEvents();
        const vx::VisualStyleRow& row = *vx::VisualStyle::find(look);
        SCOPED_TRACE(row.name);
        const QColor shown = m_bar.tabBar()->tabTextColor(tab);
        // The ribbon background runs between two colours, so the text must stand out from both. A
        // ratio of 4.5 is the usual WCAG minimum for normal text.
        for (const QColor& ribbon : {row.ribbonTop, row.ribbonBottom})
            EXPECT_GE(vx::VisualStyle::contrast(shown, ribbon), 4.5);
        // The caption beside the tabs is drawn in the tab's colour.
        EXPECT_TRUE(m_bar.contextCaption()->styleSheet().contains(QStringLiteral("color: ") + shown.name()));
        // Still a red.
        EXPECT_GT(shown.red(), shown.green() + 20);
        EXPECT_EQ(shown.green(), shown.blue());
        // Pictures for looking at by eye, saved only when the environment variable names a
        // directory.
        if (qEnvironmentVariableIsSet("VX_SHOT_DIR"))
            m_bar.grab().save(qEnvironmentVariable("VX_SHOT_DIR") + QStringLiteral("/ribbon_%1.png").arg(row.name));
    }
    if (saved != 0)
        vx::VisualStyle::apply(saved);
}

} // namespace
