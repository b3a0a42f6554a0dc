// The wall view's update rules (which commands the operator can reach by link state, preview choice,
// access level and cycle state) and the communication pane and open/close button. UI thread only.
#include "workspace/vexilo_view.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "res/command_ids.h"
#include "res/string_ids.h"
#include "settings/input_source_catalog.h"
#include "settings/network_mode.h"

#include <QAction>

// Port 0 alone stands for the link here, while UpdateCommStatus looks at all the ports. With
// m_bNoCommMode set the commands stay reachable even though port 0 is closed.
bool CVexiloView::LinkOrPreview() const
{
    return m_bNoCommMode || !IsPortClosed(0);
}

void CVexiloView::RequestCommandUpdate() const
{
    if (m_registry)
        m_registry->requestUpdate();
}

void CVexiloView::OnUpdateLinkCommand(vx::CommandUi& ui)
{
    ui.Enable(LinkOrPreview());
}

void CVexiloView::OnUpdateImageAdjust(vx::CommandUi& ui)
{
    ui.Enable(theApp.m_nUserLevel != kGuestLevel && LinkOrPreview());
}

// The level must match kEngineerLevel exactly; it is not a minimum.
void CVexiloView::OnUpdateDebugWindow(vx::CommandUi& ui)
{
    ui.Enable(theApp.m_nUserLevel == kEngineerLevel && LinkOrPreview());
}

// The settings are locked while the cycle runs, but OnUpdateCycleRun keeps its own command enabled
// so that a running cycle can be stopped.
void CVexiloView::OnUpdateCycleSettings(vx::CommandUi& ui)
{
    ui.Enable(LinkOrPreview() && !m_bCycleRunning);
}

void CVexiloView::OnUpdateCycleRun(vx::CommandUi& ui)
{
    // A running cycle goes on switching the matrix ports when the wall link drops, so its Stop stays
    // within reach; starting one still needs the link or the preview.
    ui.Enable(LinkOrPreview() || m_bCycleRunning);
    ui.SetText(GetUiText(m_bCycleRunning ? IDS_CYCLE_STOP : ID_CYCLE_RUN));
}

// The link plays no part in this rule. Engineer and factory levels pass before the matrix type is
// read; for the others a current source matrix of type NotUsed disables the pane.
void CVexiloView::OnUpdateMatrixPane(vx::CommandUi& ui)
{
    const uint8_t level = theApp.m_nUserLevel;
    if (level == kEngineerLevel || level == kFactoryLevel) {
        ui.Enable(true);
        return;
    }
    ui.Enable(CurrentSourceMatrix().m_strType != QLatin1String("NotUsed"));
}

void CVexiloView::OnUpdateBoardTypePane(vx::CommandUi& ui)
{
    ui.Enable(true);
}

// Call this after a port or the network connection changes state: it rewrites the pane and the
// button's label, then asks for the update rules to run again.
void CVexiloView::UpdateCommStatus()
{
    bool bAllClosed = true;
    for (int n = 0; n < kPortCount; ++n)
        bAllClosed = bAllClosed && IsPortClosed(n);

    QString pane = GetUiText(IDS_STATUS_COMM_PREFIX);
    if (IsNetworkMode()) {
        pane += QStringLiteral("(  ") + theApp.m_strNetIPaddr + QStringLiteral("  )   ") +
                GetUiText(m_bNetConnected ? IDS_COMM_OPEN : IDS_COMM_CLOSED);
    } else {
        // Each port keeps its place in the list, open or not: an open COM3 followed by two closed
        // ports gives "(COM3 COMxx COMxx)". One open port is enough for the open text.
        QStringList names;
        for (const CSerialPort& port : m_ports)
            names << (port.IsOpen() ? port.m_strPortName : QStringLiteral("COMxx"));
        pane += QLatin1Char('(') + names.join(QLatin1Char(' ')) + QStringLiteral(")   ") +
                GetUiText(bAllClosed ? IDS_COMM_CLOSED : IDS_COMM_OPEN);
    }
    Frame().SetPaneText(ID_STATUS_COMM, pane);

    // The label names what the next press does, so it is the opposite of the state: with all ports
    // closed it offers to open.
    if (m_registry) {
        m_registry->action(ID_COMM_OPEN_CLOSE)
            ->setText(GetUiText(bAllClosed ? IDS_COMM_OPEN_LABEL : IDS_COMM_CLOSE_LABEL));
        // The link's state is what the update rules read.
        m_registry->requestUpdate();
    }
}
