// The message box that reports a result or a refusal: caption "Information", the raising window as
// owner, one OK button, no icon. UI thread only; it runs modally unless a recorder is active.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

class QWidget;

namespace vx {

// Runs the box modally, or records it while a recorder lives.
void RunMessageBox(QMessageBox& box);

// Shows the message-table text of `msgId` (GetUiText) in the current language.
void ShowInfoMessage(QWidget* owner, uint32_t msgId);
// After a change was stored in memory and handed to Setting.ini: when the file did not take it,
// tells the operator that the change holds for this run only. Returns `bSaved`.
bool ReportSettingsSaved(QWidget* owner, bool bSaved);
// Shows a fixed text that has no row in the message table.
void ShowInfoText(QWidget* owner, const QString& text);

// The framework's own box for a value it refuses (the dialog data exchange): the program's name as
// caption, a warning icon, one OK button.
void ShowFrameworkMessage(QWidget* owner, const QString& text);

// A box as it was built, ready to run.
struct ShownMessageBox {
    QPointer<QWidget> owner;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat textFormat = Qt::AutoText;
};

// While a recorder lives, message boxes are recorded instead of run, so code that reports through
// them can be driven without a modal loop. One recorder at a time.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<ShownMessageBox>& shown() const { return m_shown; }

private:
    friend void RunMessageBox(QMessageBox& box);
    std::vector<ShownMessageBox> m_shown;
};

} // namespace vx
