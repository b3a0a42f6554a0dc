// The wall view's command handlers: the wall commands to the selected units, the link's open and
// close, the dialogs, the extension pages, the input sources and the language. UI thread only.
#include "workspace/vexilo_view.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/message_box.h"
#include "link/wall_command.h"
#include "res/command_ids.h"
#include "res/string_ids.h"
#include "settings/input_source_catalog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The input sources a command chooses, by the catalogue's index.
constexpr uint8_t kSourceVideo = 0;
// These numbers are passed as they stand to GetInputName, GetInputDeviceCode and
// GetInputListPosition, so each must match its catalogue entry. The gaps, such as 6 to 10 or 18 to
// 22, mean a new constant can't simply take the next number.
constexpr uint8_t kSourceVideo1 = 1;
constexpr uint8_t kSourceVideo2 = 2;
constexpr uint8_t kSourceVideo3 = 3;
constexpr uint8_t kSourceVideo4 = 4;
constexpr uint8_t kSourceVideo5 = 5;
constexpr uint8_t kSourceVga = 6;
constexpr uint8_t kSourceDvi = 10;
constexpr uint8_t kSourceHdmi = 14;
constexpr uint8_t kSourceHdmi1 = 15;
constexpr uint8_t kSourceHdmi2 = 16;
constexpr uint8_t kSourceYpbpr = 18;
constexpr uint8_t kSourceDp = 22;

constexpr uint8_t kWallPort = 0;
constexpr uint8_t kAllUnits = uint8_t(AddressMode::Broadcast);

} // namespace

// Builds a wall command that carries the current source. The source is read from theApp at call
// time, so m_nCurSource must be set before this is called.
QString CVexiloView::SourceCommandText(WallCommand command) const
{
    const uint8_t source = theApp.m_nCurSource;
    // Source 0 always gets code 0 without a catalogue lookup; any other index, such as 10 for DVI,
    // is translated to its device code.
    const uint8_t code = source == kSourceVideo ? 0 : GetInputDeviceCode(source);
    return vx::WallCommandText(command, {code});
}

// For commands without parameters. The address is the selection mode, not a list of units; the
// link asks the view for the selected cells through SelectedRange().
void CVexiloView::SendToSelection(WallCommand command)
{
    SendWallCommand(kWallPort, kSelectedUnits, vx::WallCommandText(command));
}

// Splice and single carry the input code along with the command, so they go through
// SourceCommandText instead of SendToSelection.
void CVexiloView::OnWallSplice()
{
    SendWallCommand(kWallPort, kSelectedUnits, SourceCommandText(WallCommand::Splice));
}

void CVexiloView::OnWallSingle()
{
    SendWallCommand(kWallPort, kSelectedUnits, SourceCommandText(WallCommand::Single));
}

void CVexiloView::OnImageAutoAdjust()
{
    SendToSelection(WallCommand::AutoAdjust);
}

void CVexiloView::OnImageStill()
{
    SendToSelection(WallCommand::FreezeImage);
}

void CVexiloView::OnDeviceSave()
{
    SendToSelection(WallCommand::SaveSettings);
}

void CVexiloView::OnDeviceVersion()
{
    SendToSelection(WallCommand::ShowVersion);
}

void CVexiloView::OnPowerOn()
{
    SendToSelection(WallCommand::PowerOn);
}

void CVexiloView::OnPowerOff()
{
    SendToSelection(WallCommand::PowerOff);
}

void CVexiloView::OnCommOpenClose()
{
    bool bAllClosed = true;
    // One open port is enough to make the command a close: with one open and the rest closed,
    // bAllClosed ends false and CloseAllPorts runs. TogglePorts is reached only when every port is
    // closed.
    for (int n = 0; n < kPortCount; ++n)
        bAllClosed = bAllClosed && IsPortClosed(n);
    if (bAllClosed)
        TogglePorts();
    else
        CloseAllPorts();
}

void CVexiloView::RunModalDialog(vx::ViewDialog which)
{
    // Indexing the map adds an empty factory for a dialog that has none, so the lookup can't fail
    // and the test below covers both cases.
    const DialogFactory& factory = m_dialogFactories[which];
    if (!factory)
        return;
    QWidget* widget = factory(*this);
    // exec() blocks here until the dialog closes, so the delete below comes after its result has
    // been handled. A widget that is not a QDialog is never run, only deleted, and deleting null
    // does nothing.
    if (auto* dialog = qobject_cast<QDialog*>(widget))
        dialog->exec();
    delete widget;
}

void CVexiloView::OnSetupComm()
{
    // The setup lists and tries the ports, so the link lets go of them first; its OK reopens them.
    CloseAllPorts();
    RunModalDialog(vx::ViewDialog::SetupComm);
}

void CVexiloView::OnSetupInterface()
{
    RunModalDialog(vx::ViewDialog::SetupInterface);
}

void CVexiloView::OnSetupMatrix()
{
    RunModalDialog(vx::ViewDialog::SetupMatrix);
}

// Levels 8 and 9 get the matrix setup from the pane; at any other level the call ends without a
// message.
void CVexiloView::OnMatrixPane()
{
    if (theApp.m_nUserLevel == kEngineerLevel || theApp.m_nUserLevel == kFactoryLevel)
        RunModalDialog(vx::ViewDialog::SetupMatrix);
}

void CVexiloView::OnUserAdmin()
{
    RunModalDialog(vx::ViewDialog::UserAdmin);
}

// Returns a dialog only when this call created it. Null means it is already open, has no factory
// or the factory made nothing, so callers must test the result before placing it. The dialog is
// not shown here; that is left to the caller.
QWidget* CVexiloView::OpenModelessDialog(vx::ViewDialog which, bool& bOpenFlag, QPointer<QWidget>& pointer)
{
    // A dialog that went away without clearing its flag must not lock its command for the run.
    if (bOpenFlag && !pointer)
        bOpenFlag = false;
    // An open dialog stays where the operator put it.
    if (bOpenFlag)
        return nullptr;
    const DialogFactory& factory = m_dialogFactories[which];
    if (!factory)
        return nullptr;
    // Set before the factory runs, so a repeated command arriving while the dialog is being built
    // finds it open only if the pointer is set too; a factory that returns null has the flag taken
    // back below.
    bOpenFlag = true;
    QWidget* dialog = factory(*this);
    if (!dialog) {
        bOpenFlag = false;
        return nullptr;
    }
    pointer = dialog;
    return dialog;
}

void CVexiloView::PlaceTopmost(QWidget* dialog, const std::function<QPoint(const QWidget&)>& topLeft)
{
    // Set before show(), because changing window flags on a visible widget hides it.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog->setAttribute(Qt::WA_ShowWithoutActivating, true);
    // Shown first: a window has its real size and frame only once it is shown.
    dialog->show();
    dialog->move(topLeft(*dialog));
}

void CVexiloView::OnImageAdjust()
{
    // Guests may not adjust the picture, whichever way the command arrives.
    if (theApp.m_nUserLevel == kGuestLevel)
        return;
    if (QWidget* dialog = OpenModelessDialog(vx::ViewDialog::ImageAdjust, m_bImageAdjustDlgOpen, m_pImageAdjustDlg))
        PlaceTopmost(dialog, [this](const QWidget&) { return mapToGlobal(QPoint(0, 0)); });
}

void CVexiloView::OnSpecialSplice()
{
    if (QWidget* dialog = OpenModelessDialog(vx::ViewDialog::SpecialSplice, m_bSpliceDlgOpen, m_pSpliceDlg))
        PlaceTopmost(dialog, [this](const QWidget&) { return mapToGlobal(QPoint(0, 0)); });
}

void CVexiloView::OnDebugWindow()
{
    // The debug window is the engineer's alone, whichever way the command arrives.
    if (theApp.m_nUserLevel != kEngineerLevel)
        return;
    QWidget* dialog = OpenModelessDialog(vx::ViewDialog::DebugWindow, m_bDebugDlgOpen, m_pDebugDlg);
    if (!dialog)
        return;
    // At the right edge of the screen, at its own height.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // QRect::right() is the last pixel inside the rectangle, hence the 1. On a screen spanning 0
    // to 1919 this gives 1920, and a dialog with a 400 pixel frame lands at x 1520.
    const int screenRight = screen ? screen->availableGeometry().right() + 1 : 0;
    PlaceTopmost(dialog, [screenRight](const QWidget& shown) {
        return QPoint(screenRight - shown.frameGeometry().width(), shown.y());
    });
}

// Shown as an ordinary window: it is neither kept on top nor moved, unlike the other modeless
// dialogs.
void CVexiloView::OnBoardTypePane()
{
    if (QWidget* dialog = OpenModelessDialog(vx::ViewDialog::BoardType, m_bBoardTypeDlgOpen, m_pBoardTypeDlg))
        dialog->show();
}

void CVexiloView::OnUnitColorDialog()
{
    QWidget* dialog = OpenModelessDialog(vx::ViewDialog::UnitColor, m_bUnitColorDlgOpen, m_pUnitColorDlg);
    if (!dialog)
        return;
    // Beside the wall it colours: its right edge 5 pixels left of the view, its top 5 pixels below
    // the view's top, at its own size.
    constexpr int kGap = 5;
    const QPoint viewTopLeft = mapToGlobal(QPoint(0, 0));
    PlaceTopmost(dialog, [viewTopLeft](const QWidget& shown) {
        // With the view at (800, 100) and a frame 300 pixels wide, the dialog goes to (495, 105).
        return QPoint(viewTopLeft.x() - kGap - shown.frameGeometry().width(), viewTopLeft.y() + kGap);
    });
}

void CVexiloView::OnLanguageSwitch()
{
    const uint8_t previous = g_language;
    g_language = g_language == 0 ? 1 : 0;
    // A language the file did not take would be undone by the restart: the console and the wall
    // stay in the language they have, and the operator is told.
    if (!theApp.SaveLanguage()) {
        g_language = previous;
        vx::ShowInfoMessage(window(), IDS_LANGUAGE_NOT_SAVED);
        return;
    }
    SendWallCommand(kWallPort, kAllUnits, vx::WallCommandText(WallCommand::SetLanguage, {g_language}));
    Frame().RestartProgram();
}

void CVexiloView::OnInterfaceReset()
{
    Frame().ResetInterfaceAndRestart();
}

void CVexiloView::OnShowDialPage()
{
    Frame().ShowPages(ID_PAGE_DIAL);
}

void CVexiloView::OnShowSubtitlePage()
{
    Frame().ShowPages(ID_PAGE_SUBTITLE);
}

void CVexiloView::OnShowScenePage()
{
    Frame().ShowPages(ID_PAGE_SCENE);
}

void CVexiloView::OnShowFramePage()
{
    Frame().ShowPages(ID_PAGE_FRAME);
}

void CVexiloView::OnShowOtherPage()
{
    Frame().ShowPages(ID_PAGE_OTHER);
}

void CVexiloView::OnShowUpgradePage()
{
    Frame().ShowPages(ID_PAGE_UPGRADE);
}

void CVexiloView::OnShowPanelPage()
{
    Frame().ShowPages(ID_PAGE_PANEL);
}

void CVexiloView::OnShowTemperaturePage()
{
    Frame().ShowPages(ID_PAGE_TEMPERATURE);
}

void CVexiloView::OnShowKeypadPage()
{
    Frame().ShowPages(ID_PAGE_KEYPAD);
}

void CVexiloView::OnShowTimerPage()
{
    Frame().ShowPages(ID_PAGE_TIMER);
}

// The index and name are set first because the steps in ApplyInputSource read them. Choosing the
// current source again isn't filtered out, so it repeats the whole sequence.
void CVexiloView::SelectInputSource(uint8_t nIndex)
{
    theApp.m_nCurSource = nIndex;
    theApp.m_settings.m_strInputSource = GetInputName(nIndex);
    ApplyInputSource();
    // The tree has its own order, so the catalogue index is turned into a list position first.
    Frame().SelectScreenSourceItem(GetInputListPosition(nIndex));
    Frame().RefreshMatrixInputTree(theApp.m_nCurSource);
}

// The queue timer is started before SwitchWallSource, which may queue its commands. The name is
// then written to the selected cells, and the grid is laid out again even when no cell is
// selected.
void CVexiloView::ApplyInputSource()
{
    StartQueueTimer();
    SwitchWallSource();
    ApplySourceNameToSelection();
    UpdateMatrixStatus();
    theApp.SaveInputSource();
    Frame().UpdateMatrixSourcePage();
}

void CVexiloView::OnSourceVideo()
{
    SelectInputSource(kSourceVideo);
}

void CVexiloView::OnSourceVideo1()
{
    SelectInputSource(kSourceVideo1);
}

void CVexiloView::OnSourceVideo2()
{
    SelectInputSource(kSourceVideo2);
}

void CVexiloView::OnSourceVideo3()
{
    SelectInputSource(kSourceVideo3);
}

void CVexiloView::OnSourceVideo4()
{
    SelectInputSource(kSourceVideo4);
}

void CVexiloView::OnSourceVideo5()
{
    SelectInputSource(kSourceVideo5);
}

void CVexiloView::OnSourceVga()
{
    SelectInputSource(kSourceVga);
}

void CVexiloView::OnSourceDvi()
{
    SelectInputSource(kSourceDvi);
}

void CVexiloView::OnSourceHdmi()
{
    SelectInputSource(kSourceHdmi);
}

void CVexiloView::OnSourceHdmi1()
{
    SelectInputSource(kSourceHdmi1);
}

void CVexiloView::OnSourceHdmi2()
{
    SelectInputSource(kSourceHdmi2);
}

void CVexiloView::OnSourceYpbpr()
{
    SelectInputSource(kSourceYpbpr);
}

void CVexiloView::OnSourceDp()
{
    SelectInputSource(kSourceDp);
}
