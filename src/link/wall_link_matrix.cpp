// The wall link's matrix frames: the route to a port and the hand-over of switch, preset and
// all-outputs frames to that port's writer. UI thread; the frames come from the matrix protocols.
#include "link/wall_link.h"

#include "matrix/matrix_fields.h"
#include "matrix/matrix_frames.h"
#include "settings/input_source_catalog.h"

namespace vx {

namespace {

constexpr uint8_t kNoRoute = 0xFF;

} // namespace

uint8_t WallLink::SelectMatrixRoute(uint8_t nType) const
{
    // Ports 1..3 only exist for these three; an index beyond them would name no port.
    if (nType != MATRIX_AV && nType != MATRIX_VGA && nType != MATRIX_HDMI)
        return kNoRoute;
    // The one TCP link carries every frame, but only while it is up, like the wall's own frames.
    if (IsNetwork())
        return m_bNetConnected ? 0 : kNoRoute;
    auto open = [this](int n) { return m_ports[n].IsOpen(); };
    auto sharesName = [this](int n, int lower) { return m_ports[n].m_strPortName == m_ports[lower].m_strPortName; };
    if (open(nType))
        return nType;
    // A matrix on the COM name of an earlier matrix port did not open its own: it rides on that one.
    if (nType >= MATRIX_VGA && open(MATRIX_AV) && sharesName(nType, MATRIX_AV))
        return MATRIX_AV;
    if (nType == MATRIX_HDMI && open(MATRIX_VGA) && sharesName(nType, MATRIX_VGA))
        return MATRIX_VGA;
    if (open(0))
        return 0;
    return kNoRoute;
}

namespace {

// Whether the slot took the frame (a full slot refuses it); the writer is woken only for a frame it took.
bool StoreMatrixFrame(CSerialPort& port, const std::optional<MatrixFrame>& frame)
{
    if (!frame || port.m_txSlot.Store(frame->strText.toLatin1(), frame->form == MatrixSendForm::Bytes) == 0)
        return false;
    port.m_txSlot.SetEvent();
    return true;
}

} // namespace

void WallLink::EncodeMatrixSwitch(uint8_t nInput, uint8_t nType, uint8_t nOutput, uint8_t nCopy)
{
    if (MatrixRecordOfType(nType).m_strType == QLatin1String("NotUsed"))
        return;
    const uint8_t route = SelectMatrixRoute(nType);
    if (route == kNoRoute)
        return;
    StoreMatrixFrame(m_ports[route], BuildMatrixSwitchFrame(nType, nInput, nOutput, nCopy, m_nPendingSwitches));
}

void WallLink::EncodeMatrixPreset(uint8_t nType, uint8_t nPreset, uint8_t nAction)
{
    const uint8_t route = SelectMatrixRoute(nType);
    if (route == kNoRoute)
        return;
    StoreMatrixFrame(m_ports[route], BuildMatrixPresetFrame(nType, nPreset, nAction));
}

bool WallLink::EncodeMatrixSwitchAll(uint8_t nType, uint8_t nInput)
{
    const uint8_t route = SelectMatrixRoute(nType);
    if (route == kNoRoute)
        return false;
    const std::optional<MatrixFrame> frame = BuildMatrixSwitchAllFrame(nType, nInput);
    if (!frame)
        return false;
    return StoreMatrixFrame(m_ports[route], frame);
}

uint8_t WallLink::MatrixCommandCopies(uint8_t nTarget) const
{
    return GetMatrixCommandCopies(nTarget);
}

void WallLink::EncodeQueuedSwitch(const CommandQueueEntry& entry)
{
    EncodeMatrixSwitch(entry.m_nArg2, entry.m_nTarget, entry.m_nArg3, entry.m_nCopy);
}

void WallLink::EncodeQueuedPreset(const CommandQueueEntry& entry)
{
    EncodeMatrixPreset(entry.m_nTarget, entry.m_nArg2, entry.m_nArg1);
}

} // namespace vx
