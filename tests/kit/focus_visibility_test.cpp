// The focus shows on every kind of control in each of the sixteen visual styles: a control drawn
// with the keyboard focus differs from the same control drawn without it. The focus moves with the
// Tab key, as the operator moves it. Offscreen; every window is closed.
#include "kit/ribbon_bar.h"
#include "kit/visual_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

class Target : public vx::CommandTarget {
public:
    bool handles(vx::CommandId id) const override { return id == 1 || id == 2; }
    void onCommand(vx::CommandId) override {}
    void onUpdate(vx::CommandId, vx::CommandUi& ui) override { ui.Enable(true); }
};

// Tabs from the control before `control` onto it, and says whether its picture changed.
bool FocusChangesThePicture(QWidget* before, QWidget* control)
{
    before->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    if (!before->hasFocus())
        return false;
    const QImage unfocused = control->grab().toImage();
    QTest::keyClick(before, Qt::Key_Tab);
    QCoreApplication::processEvents();
    if (!control->hasFocus())
        return false;
    return control->grab().toImage() != unfocused;
}

TEST(FocusVisibility, EveryKindOfControlShowsTheFocusInEveryStyle)
{
    const struct {
        const char* kind;
        std::function<QWidget*(QWidget* parent)> make;
    } kinds[] = {
        {"push button", [](QWidget* p) { return new QPushButton(QStringLiteral("应用 Apply"), p); }},
        {"check box", [](QWidget* p) { return new QCheckBox(QStringLiteral("使用 Use"), p); }},
        {"radio button", [](QWidget* p) { return new QRadioButton(QStringLiteral("一次 Once"), p); }},
        {"line edit", [](QWidget* p) { return new QLineEdit(QStringLiteral("COM1"), p); }},
        {"combo box", [](QWidget* p) {
             auto* combo = new QComboBox(p);
             combo->addItems({QStringLiteral("COM1"), QStringLiteral("COM2")});
             return combo;
         }},
        {"tree", [](QWidget* p) {
             auto* tree = new QTreeWidget(p);
             tree->setHeaderHidden(true);
             new QTreeWidgetItem(tree, {QStringLiteral("HDMI 1")});
             tree->setCurrentItem(tree->topLevelItem(0));
             return tree;
         }},
    };
    for (vx::CommandId style = vx::VisualStyle::kFirst; style <= vx::VisualStyle::kLast; ++style) {
        SCOPED_TRACE(style);
        // The two ids that select nothing keep the look before them, which must show the focus too.
        vx::VisualStyle::apply(style);
        for (const auto& kind : kinds) {
            QWidget window;
            auto* layout = new QVBoxLayout(&window);
            auto* before = new QPushButton(QStringLiteral("before"), &window);
            QWidget* control = kind.make(&window);
            layout->addWidget(before);
            layout->addWidget(control);
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            EXPECT_TRUE(FocusChangesThePicture(before, control)) << kind.kind;
            window.close();
        }

        // A button of the ribbon, reached from the ribbon's tabs.
        vx::CommandRegistry registry;
        Target target;
        registry.addTarget(&target, vx::CommandLevel::View);
        vx::RibbonBar ribbon(registry);
        vx::RibbonCategory* category = ribbon.model().addCategory(QStringLiteral("功能"));
        vx::RibbonPanel& panel = category->addPanel(QStringLiteral("拼接"));
        panel.addButton(1, QStringLiteral("拼接"), -1);
        panel.addButton(2, QStringLiteral("单屏"), -1);
        ribbon.RecalcLayout();
        ribbon.resize(600, 140);
        ribbon.show();
        ribbon.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ribbon));
        auto* first = qobject_cast<QToolButton*>(ribbon.elementWidget(1));
        auto* second = qobject_cast<QToolButton*>(ribbon.elementWidget(2));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(FocusChangesThePicture(first, second)) << "ribbon button";
        ribbon.close();
    }
    vx::VisualStyle::apply(vx::VisualStyle::kDefault);
}

} // namespace
