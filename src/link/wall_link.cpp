// The wall link's life and its two senders. UI thread.
#include "link/wall_link.h"

#include "platform/gbk.h"
#include "settings/network_mode.h"

namespace vx {

namespace {

WallLink* g_currentLink = nullptr;

} // namespace

WallLink::WallLink()
    : m_uiContext(std::make_unique<QObject>())
    , m_queueTimer(std::make_unique<QTimer>())
{
    m_queueTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_queueTimer.get(), &QTimer::timeout, m_uiContext.get(), [this] { OnTimer(IDT_QUEUE_PUMP); });
    m_rxShowTimer = std::make_unique<QTimer>();
    m_rxShowTimer->setSingleShot(true);
    QObject::connect(m_rxShowTimer.get(), &QTimer::timeout, m_uiContext.get(), [this] { OnRxData(); });
    m_waker = std::make_unique<UiWaker>(m_uiContext.get(), [this] { OnLinkWake(); });
    g_currentLink = this;
}

WallLink::~WallLink()
{
    ShutdownLink();
    if (g_currentLink == this)
        g_currentLink = nullptr;
}

WallLink* WallLink::Current()
{
    return g_currentLink;
}

void WallLink::ShutdownLink()
{
    // The network link first, so that no call waiting on the network holds up the joins.
    if (IsNetwork() || m_ports[0].m_connectThread.joinable())
        StopNetLink();
    for (CSerialPort& port : m_ports)
        port.Close();
    m_bNetConnected = false;
}

bool WallLink::IsNetwork() const
{
    return IsNetworkMode();
}

UnitRange WallLink::SelectedRange() const
{
    return UnitRange();
}

void WallLink::SendWallCommand(uint8_t nPort, uint8_t nMode, const QString& strCode)
{
    if (nPort >= kPortCount || IsPortClosed(nPort))
        return;
    // No frame for "the selected units" while none is selected: it would name units that do not exist.
    const std::optional<QString> frame = WallFrame::Build(AddressMode(nMode), SelectedRange(), strCode);
    if (!frame)
        return;
    // The frame always goes out as bytes, whatever the text it replaces asked for.
    TxSlot& slot = m_ports[SendingPort(nPort)].m_txSlot;
    if (slot.Store(frame->toLatin1(), true))
        slot.SetEvent();
}

void WallLink::SendRawText(uint8_t nPort, bool bHexFlag, const QString& strText)
{
    if (nPort >= kPortCount || IsPortClosed(nPort))
        return;
    // Hex text keeps only its digits, which Latin-1 holds; characters go out in the devices' GBK.
    TxSlot& slot = m_ports[SendingPort(nPort)].m_txSlot;
    if (slot.Store(bHexFlag ? strText.toLatin1() : ToGbk(strText), bHexFlag))
        slot.SetEvent();
}

int WallLink::SendingPort(int nPort) const
{
    return IsNetwork() ? 0 : nPort;
}

} // namespace vx

void QueueWallCommand(uint8_t nMode, const QString& strCode)
{
    if (vx::WallLink* link = vx::WallLink::Current())
        link->EnqueueCommand(0, uint8_t(CommandKind::Wall), nMode, 0, 0, strCode);
}
