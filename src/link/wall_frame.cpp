// Wall frame builders; pure apart from the wrappers that read theApp's addressing mode (UI thread).
#include "link/wall_frame.h"

#include "app/vexilo_app.h"

namespace vx {

UnitAddressing UnitAddressingOf(const QString& uiUnitMode)
{
    return uiUnitMode == QLatin1String("0") ? UnitAddressing::Wall15x15 : UnitAddressing::Wall7x31;
}

UnitAddressing CurrentUnitAddressing()
{
    return UnitAddressingOf(theApp.m_settings.m_strUiUnitMode);
}

} // namespace vx

uint8_t WallFrame::UnitByte(vx::UnitAddressing addressing, int row, int col)
{
    // Unsigned arithmetic keeps odd inputs (the grid's -1) defined; the result is cut to 8 bits.
    const unsigned r = unsigned(row) + 1u;
    const unsigned c = unsigned(col) + 1u;
    if (addressing == vx::UnitAddressing::Wall15x15)
        return uint8_t((c << 4) | (r & 0x0Fu));
    return uint8_t((c << 3) | (r & 0x07u));
}

std::optional<QString> WallFrame::AddressText(AddressMode mode, vx::UnitAddressing addressing,
                                              const vx::UnitRange& selection)
{
    switch (mode) {
    case AddressMode::Broadcast:
        return addressing == vx::UnitAddressing::Wall15x15 ? QStringLiteral("11FF") : QStringLiteral("09FF");
    case AddressMode::NoAddress:
        return QStringLiteral("0000");
    case AddressMode::Selection:
    default:
        break;
    }
    if (!selection.HasCells())
        return std::nullopt;
    return ByteToHex(UnitByte(addressing, selection.firstRow, selection.firstCol))
        + ByteToHex(UnitByte(addressing, selection.lastRow, selection.lastCol));
}

std::optional<QString> WallFrame::Build(AddressMode mode, vx::UnitAddressing addressing,
                                        const vx::UnitRange& selection, const QString& code)
{
    const std::optional<QString> address = AddressText(mode, addressing, selection);
    if (!address)
        return std::nullopt;
    QString text = ByteToHex(kStart) + *address + code;
    // Counted in whole characters as they stand, so a code with an odd digit count shifts the padding
    // by half a byte instead of being repaired here.
    while (text.size() / 2 < kPaddedBytes)
        text += QLatin1String("00");
    text += ByteToHex(kEnd);
    return text;
}

std::optional<QString> WallFrame::Build(AddressMode mode, const vx::UnitRange& selection, const QString& code)
{
    return Build(mode, vx::CurrentUnitAddressing(), selection, code);
}
