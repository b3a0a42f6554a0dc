// The wall frame: E8, start unit, end unit, the command code and its parameters, 00 padding to ten
// bytes, EE, built as hex text. Pure builders (plus thin wrappers that read the addressing mode from
// theApp); used on the UI thread by the wall senders, which store the text in a port's transmit slot.
#pragma once

#include "link/hex_text.h"

#include <QString>
#include <cstdint>
#include <optional>

// Which units a wall frame addresses. A value outside the three is treated as Selection.
enum class AddressMode : uint8_t {
    Broadcast = 0, // every unit: 11 FF (15 x 15 addressing) or 09 FF (7 x 31 addressing)
    Selection = 1, // the unit bytes of the first and the last selected cell of the wall grid
    NoAddress = 2, // 00 00
};

namespace vx {

// The unit-addressing scheme in force: the setting "UiUnitMode" exactly "0" means 15 x 15, any other
// text 7 x 31.
enum class UnitAddressing : uint8_t {
    Wall15x15,
    Wall7x31,
};

UnitAddressing UnitAddressingOf(const QString& uiUnitMode);
// The scheme of theApp's settings (UI thread).
UnitAddressing CurrentUnitAddressing();

// The wall grid's selected cells as the grid reports them: rows and columns counted from 0, first
// and last being the minimum and maximum over the selection. With nothing selected the grid reports
// first = the row and column counts and last = -1.
struct UnitRange {
    int firstRow = 0;
    int firstCol = 0;
    int lastRow = -1;
    int lastCol = -1;

    // False for the grid's "nothing selected" answer and for any other range without a cell.
    bool HasCells() const { return firstRow >= 0 && firstCol >= 0 && firstRow <= lastRow && firstCol <= lastCol; }
};

} // namespace vx

class WallFrame {
public:
    WallFrame() = delete;

    static constexpr uint8_t kStart = 0xE8;
    static constexpr uint8_t kEnd = 0xEE;
    // Bytes before the end byte that padding fills up to; a code of up to seven bytes fits.
    static constexpr int kPaddedBytes = 10;

    // The unit byte of the cell at (row, col), counted from 0, taken to 8 bits:
    // 15 x 15: column number in the high nibble, row number in the low one;
    // 7 x 31: column number in the upper five bits, row number in the lower three.
    static uint8_t UnitByte(vx::UnitAddressing addressing, int row, int col);

    // The two address bytes as hex text, or nothing when the frame addresses the selection and no
    // cell is selected (such a frame would name a range of units that does not exist).
    static std::optional<QString> AddressText(AddressMode mode, vx::UnitAddressing addressing,
                                              const vx::UnitRange& selection);

    // The whole frame as hex text: "E8", the address, code (appended unchanged: callers pass whole
    // bytes of upper-case hex), "00" until the text holds ten bytes, "EE". A code longer than seven
    // bytes is neither cut nor padded. Nothing when AddressText gives nothing. Contract for the
    // senders: on nothing they store nothing in the transmit slot, do not wake the writer and clear
    // CVexiloView::m_bTxBusy, exactly as when the port cannot send, so the paced queue moves on.
    static std::optional<QString> Build(AddressMode mode, vx::UnitAddressing addressing,
                                        const vx::UnitRange& selection, const QString& code);
    // The same with the addressing scheme of theApp's settings (UI thread).
    static std::optional<QString> Build(AddressMode mode, const vx::UnitRange& selection, const QString& code);
};
