// The serial-number edit's key filter. UI thread only.
#include "pages/limit_edit.h"

#include "link/serial_number_filter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

// The character a key press types, as the filter judges it; 0 for a key that types none (arrows,
// Delete, Home, Tab, Enter, Escape: these always reach the edit, Backspace is judged as 8). The
// clipboard keys on Insert and Delete (Shift+Insert, Ctrl+Insert, Shift+Delete) type no character
// either and reach the edit as they are; only Ctrl+C, Ctrl+V and Ctrl+X are judged, as 3, 22, 24.
char32_t TypedChar(const QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Backspace)
        return 8;
    if (key >= Qt::Key_Escape && key != Qt::Key_unknown)
        return 0;
    // With Ctrl held a letter types its control character (Ctrl+A is 1), whatever text comes with it.
    if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return char32_t(key - Qt::Key_A + 1);
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    return text.toUcs4().value(0);
}

} // namespace

CLimitEdit::CLimitEdit(QWidget* parent) : QLineEdit(parent) {}

void CLimitEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control)
        m_bCtrlDown = 1;
    const char32_t ch = TypedChar(event);
    if (ch != 0 && !vx::SerialCharAccepted(ch, m_bCtrlDown != 0)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CLimitEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Text composed by an input method arrives without key presses; it is typed all the same, so
    // only what the filter lets through is committed.
    QString kept;
    for (char32_t ch : event->commitString().toUcs4()) {
        if (vx::SerialCharAccepted(ch, m_bCtrlDown != 0) && ch >= U' ')
            kept += QString::fromUcs4(&ch, 1);
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void CLimitEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control)
        m_bCtrlDown = 0;
    QLineEdit::keyReleaseEvent(event);
}
