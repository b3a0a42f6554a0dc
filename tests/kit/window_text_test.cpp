// The window text of each widget type: what it reads, what setting it does.
#include "kit/window_text.h"

#include "kit/status_bar.h"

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
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <functional>

namespace {

// One row per widget type: make builds the widget as a child of the given parent, the loop reads
// its text and compares it with before, writes "新" and compares again with after. Where before and
// after are equal, the write has to leave the text as it was.
struct TextCase {
    const char* kind;
    std::function<QWidget*(QWidget* parent)> make; // shows "旧" where the type has a text
    // Both expected texts are UTF-8 bytes, so the loop decodes them with fromUtf8 before
    // comparing.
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
             // This combo has no items, so its text lives in the line edit alone. It must be made
             // editable first, because setEditText does nothing while there is no line edit.
             auto* combo = new QComboBox(p);
             combo->setEditable(true);
             combo->setEditText(QStringLiteral("旧"));
             return combo;
         },
         "旧", "新"},
        {"drop-down list",
         [](QWidget* p) {
             // The first item added to an empty combo becomes the current one, so "旧" is read. "新"
             // is not among the items, so writing it must keep the selection.
             auto* combo = new QComboBox(p);
             combo->addItems({QStringLiteral("旧"), QStringLiteral("别")});
             return combo;
         },
         "旧", "旧"},
        {"empty drop-down list", [](QWidget* p) { return new QComboBox(p); }, "", ""},
        {"slider", [](QWidget* p) { return new QSlider(p); }, "", ""},
        {"owned window",
         [](QWidget* p) {
             // A dialog stays a window of its own even with a parent, so its text is the title.
             auto* window = new QDialog(p);
             window->setWindowTitle(QStringLiteral("旧"));
             return window;
         },
         "旧", "新"},
    };
    // The parent deletes the widgets of all rows when the test ends, so the rows need no cleanup.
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
    // A new label has the format Qt::AutoText, which would draw this string as a bold COM1. text()
    // returns the stored string in either format, so the textFormat check is the one that notices
    // a label still guessing.
    QWidget parent;
    auto* label = new QLabel(&parent);
    vx::SetWindowText(label, QStringLiteral("<b>COM1</b>"));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), QStringLiteral("<b>COM1</b>"));
}

// What a tooltip shows of its text: a tip label renders a text that looks like markup as markup.
QString ShownTip(const QString& tip)
{
    // Text that does not look like markup is returned untouched, because passing it through
    // setHtml would collapse its runs of spaces.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

TEST(WindowText, TipsShowPortNamesAndPathsAsTyped)
{
    // "COM1" takes the early return in ShownTip. The others would lose something if set raw:
    // "<b>COM1</b>" would show as COM1, "&lt;ttyS0&gt;" as <ttyS0>, and the last would lose its
    // image tag and its double spaces.
    const char* const texts[] = {
        "COM1",
        "<b>COM1</b>",
        "/media/<i>usb</i>/TQ38.bin",
        "&lt;ttyS0&gt;",
        "通讯端口：(  <img src=x>  )   正在连接..",
    };
    struct Setter {
        const char* name;
        std::function<QString(QWidget* parent, const QString& text)> set; // gives the tip set
    };
    const Setter setters[] = {
        {"SetPlainToolTip",
         [](QWidget* parent, const QString& text) {
             auto* edit = new QLineEdit(parent);
             vx::SetPlainToolTip(edit, text);
             return edit->toolTip();
         }},
        {"eliding status pane",
         [](QWidget* parent, const QString& text) {
             // The tip is read straight after SetText, with the pane not shown, so it must be set
             // without waiting for a paint.
             auto* pane = new vx::StatusPane(1, QStringLiteral("COM"), false, parent);
             pane->ElideWhenShort();
             pane->SetText(text);
             return pane->toolTip();
         }},
    };
    QWidget parent;
    for (const Setter& setter : setters) {
        for (const char* text : texts) {
            const QString typed = QString::fromUtf8(text);
            // The rendered text is compared, not the raw tooltip, so a setter may escape the text
            // in whatever way displays it as typed.
            EXPECT_EQ(ShownTip(setter.set(&parent, typed)), typed) << setter.name << ": " << text;
        }
    }
}

TEST(WindowText, NullWidgetHasNoText)
{
    EXPECT_TRUE(vx::GetWindowText(nullptr).isEmpty());
    vx::SetWindowText(nullptr, QStringLiteral("x")); // no effect, no crash
}

} // namespace
