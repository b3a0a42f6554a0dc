// The wheel over a guarded choice control: without keyboard focus it scrolls the area around the
// control and leaves the choice as it was; with focus it changes the choice as Qt's own control does.
// Real wheel events, sent to the control. Every window is closed.
#include "kit/wheel_guard.h"

#include "support/wheel_notch.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using vxtest::WheelNotch;

struct Kind {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    std::function<QString(QWidget*)> value;
};

QComboBox* MakeCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->addItems({QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("70")});
    combo->setCurrentIndex(1);
    return combo;
}

const Kind kKinds[] = {
    {"combo", [](QWidget* p) { return MakeCombo(p); },
     [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
    {"spin",
     [](QWidget* p) {
         auto* spin = new QSpinBox(p);
         spin->setRange(0, 100);
         spin->setValue(50);
         return spin;
     },
     [](QWidget* w) { return QString::number(static_cast<QSpinBox*>(w)->value()); }},
    {"time",
     [](QWidget* p) {
         auto* time = new QTimeEdit(QTime(12, 30), p);
         return time;
     },
     [](QWidget* w) { return static_cast<QTimeEdit*>(w)->time().toString(); }},
    {"slider",
     [](QWidget* p) {
         auto* slider = new QSlider(Qt::Horizontal, p);
         slider->setRange(0, 100);
         slider->setValue(50);
         return slider;
     },
     [](QWidget* w) { return QString::number(static_cast<QSlider*>(w)->value()); }},
};

// A short scroll area over a tall page that holds the control and a button to hold the focus.
class WheelGuardTest : public ::testing::Test {
protected:
    QWidget* Open(const Kind& kind)
    {
        m_area = std::make_unique<QScrollArea>();
        m_area->resize(240, 120);
        auto* page = new QWidget;
        page->setMinimumSize(200, 900);
        auto* layout = new QVBoxLayout(page);
        m_other = new QPushButton(QStringLiteral("other"), page);
        layout->addWidget(m_other);
        QWidget* control = kind.make(page);
        layout->addWidget(control);
        layout->addStretch();
        m_area->setWidget(page);
        vx::GuardChoiceWheel(control);
        m_area->show();
        QApplication::setActiveWindow(m_area.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_area.get()));
        return control;
    }
    QScrollBar* Scroll() const { return m_area->verticalScrollBar(); }

    std::unique_ptr<QScrollArea> m_area;
    QPushButton* m_other = nullptr;
};

TEST_F(WheelGuardTest, AnUnfocusedControlScrollsThePageAndAFocusedOneTurns)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        QWidget* control = Open(kind);
        const QString before = kind.value(control);
        // A real wheel would give the control focus first, and the same turn would change it.
        EXPECT_NE(control->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus);

        m_other->setFocus();
        ASSERT_FALSE(control->hasFocus());
        WheelNotch(control, -120);
        WheelNotch(control, -120);
        EXPECT_EQ(kind.value(control), before);
        EXPECT_GT(Scroll()->value(), 0);
        const int scrolled = Scroll()->value();
        WheelNotch(control, 120);
        EXPECT_EQ(kind.value(control), before);
        EXPECT_LT(Scroll()->value(), scrolled);

        // Chosen deliberately: the focused control takes the wheel, and the page stays.
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        const int at = Scroll()->value();
        WheelNotch(control, 120);
        EXPECT_NE(kind.value(control), before);
        EXPECT_EQ(Scroll()->value(), at);
        m_area.reset();
    }
}

TEST_F(WheelGuardTest, ScrollBarsAndOtherWidgetsKeepTheirWheel)
{
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    bar.setFocusPolicy(Qt::WheelFocus);
    vx::GuardChoiceWheel(&bar);
    WheelNotch(&bar, -120);
    EXPECT_GT(bar.value(), 0);
    EXPECT_EQ(bar.focusPolicy(), Qt::WheelFocus);

    QPushButton button;
    button.setFocusPolicy(Qt::WheelFocus);
    vx::GuardChoiceWheel(&button);
    EXPECT_EQ(button.focusPolicy(), Qt::WheelFocus);
}

} // namespace
