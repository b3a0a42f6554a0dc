// The serial-number edit: typed keys pass only as letters, digits and Backspace; the clipboard keys
// only while Ctrl is held. UI thread only.
#pragma once

#include <QLineEdit>
#include <cstdint>

class CLimitEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CLimitEdit(QWidget* parent = nullptr);

    // 1 while the Ctrl key is down.
    uint8_t m_bCtrlDown = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};
