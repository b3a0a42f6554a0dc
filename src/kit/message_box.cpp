// The information box and its recorder. UI thread only: the box runs a modal loop on it.
#include "kit/message_box.h"

#include "i18n/ui_text.h"
#include "res/string_ids.h"

#include <QCoreApplication>
#include <QPushButton>

namespace vx {

namespace {
// The recorder that is alive now, or null. It is not owned here: the recorder's constructor sets
// it and its destructor clears it.
MessageBoxRecorder* g_recorder = nullptr;
}

void ShowInfoMessage(QWidget* owner, uint32_t msgId)
{
    ShowInfoText(owner, GetUiText(msgId));
}

bool ReportSettingsSaved(QWidget* owner, bool bSaved)
{
    if (!bSaved)
        ShowInfoMessage(owner, IDS_SETTINGS_NOT_SAVED);
    return bSaved;
}

void ShowInfoText(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Information"), text, QMessageBox::Ok, owner);
    RunMessageBox(box);
}

void ShowFrameworkMessage(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, owner);
    RunMessageBox(box);
}

void RunMessageBox(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    // The box opens with its button in focus, whatever had the focus in its owner: Enter answers it.
    if (box.defaultButton() == nullptr && !box.buttons().isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton*>(box.buttons().front()));
    if (g_recorder != nullptr) {
        g_recorder->m_shown.push_back({box.parentWidget(), box.windowTitle(), box.text(), box.standardButtons(),
                                       box.icon(), box.textFormat()});
        return;
    }
    box.exec();
}

MessageBoxRecorder::MessageBoxRecorder()
{
    Q_ASSERT(g_recorder == nullptr);
    g_recorder = this;
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    g_recorder = nullptr;
}

} // namespace vx
