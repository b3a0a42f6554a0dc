// The window text of each widget type: what it reads, what setting it does.
#include "kit/window_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <functional>

namespace {

// Reads and sets the window text of many widget types through one pair of functions, GetWindowText
// and SetWindowText. Each table row builds a widget, gives the text expected at first and the text
// expected after setting a new one. Where both are equal, setting has no visible effect on that
// type. Separate tests cover markup in a label and a null widget.
struct TextCase {
    const char* kind;
    std::function<QWidget*(QWidget* parent)> make; // shows "旧" where the type has a text
    const char* before;
    const char* after; // after SetWindowText("新")
};

TEST(WindowText, ReadsAndWritesTheTextOfEachWidgetType)
{
    const TextCase cases[] = {
        {"label", [](QWidget* p) { return new QLabel(QStringLiteral("旧"), p); }, "旧", "新"},
        {"push button", [](QWidget* p) { return new QPushButton(QStringLiteral("旧"), p); }, "旧", "新"},
        {"check box", [](QWidget* p) { return new QCheckBox(QStringLiteral("旧"), p); }, "旧", "新"},
        {"radio button", [](QWidget* p) { return new QRadioButton(QStringLiteral("旧"), p); }, "旧", "新"},
        {"group box", [](QWidget* p) { return new QGroupBox(QStringLiteral("旧"), p); }, "旧", "新"},
        {"line edit", [](QWidget* p) { return new QLineEdit(QStringLiteral("旧"), p); }, "旧", "新"},
        {"plain edit", [](QWidget* p) { return new QPlainTextEdit(QStringLiteral("旧"), p); }, "旧", "新"},
        {"rich edit", [](QWidget* p) { return new QTextEdit(QStringLiteral("旧"), p); }, "旧", "新"},
        {"editable combo",
         [](QWidget* p) {
             auto* combo = new QComboBox(p);
             // Has to come before the text, as setEditText does nothing on a combo without an edit
             // line.
             combo->setEditable(true);
             combo->setEditText(QStringLiteral("旧"));
             return combo;
         },
         "旧", "新"},
        {"drop-down list",
         [](QWidget* p) {
             auto* combo = new QComboBox(p);
             // The first entry added to an empty combo becomes the current one, so the combo reads
             // "旧". "新" is not in the list and a drop-down list takes no free text, so setting it
             // leaves "旧".
             combo->addItems({QStringLiteral("旧"), QStringLiteral("别")});
             return combo;
         },
         "旧", "旧"},
        {"empty drop-down list", [](QWidget* p) { return new QComboBox(p); }, "", ""},
        {"slider", [](QWidget* p) { return new QSlider(p); }, "", ""},
        {"owned window",
         [](QWidget* p) {
             // A dialog stays a window of its own even with a parent, so its text is the window
             // title.
             auto* window = new QDialog(p);
             window->setWindowTitle(QStringLiteral("旧"));
             return window;
         },
         "旧", "新"},
    };
    // Owns the widgets that the cases make and deletes them when the test ends.
    QWidget parent;
    for (const TextCase& c : cases) {
        QWidget* widget = c.make(&parent);
        EXPECT_EQ(vx::GetWindowText(widget), QString::fromUtf8(c.before)) << c.kind;
        vx::SetWindowText(widget, QStringLiteral("新"));
        EXPECT_EQ(vx::GetWindowText(widget), QString::fromUtf8(c.after)) << c.kind;
    }
}

TEST(WindowText, LabelShowsMarkupAsTyped)
{
    QWidget parent;
    auto* label = new QLabel(&parent);
    vx::SetWindowText(label, QStringLiteral("<b>COM1</b>"));
    // A new label guesses the format from its content and would show this as a bold COM1. The
    // format has to be plain for the tags to appear as typed.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), QStringLiteral("<b>COM1</b>"));
}

TEST(WindowText, NullWidgetHasNoText)
{
    EXPECT_TRUE(vx::GetWindowText(nullptr).isEmpty());
    vx::SetWindowText(nullptr, QStringLiteral("x")); // no effect, no crash
}

} // namespace
