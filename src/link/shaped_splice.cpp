// The special-shaped splicing dialog's filter and batch. Pure; UI thread.
#include "link/shaped_splice.h"

#include "link/wall_command.h"

#include <algorithm>
#include <cstdint>

namespace vx {

namespace {

// Whatever an edit holds becomes a number the frame's four hex digits can carry.
uint16_t EditValue(const QString& text)
{
    return uint16_t(ShapedSpliceNumberText(text).toUInt());
}

} // namespace

QString ShapedSpliceNumberText(const QString& typed)
{
    uint32_t value = 0;
    for (QChar c : typed) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            value = std::min<uint32_t>(value * 10 + (c.unicode() - '0'), 65535);
    }
    if (value >= 65506)
        value = 65535;
    return QString::number(value);
}

QueuedBatch ShapedSpliceBatch(const ShapedSpliceInput& input)
{
    const bool on = input.m_strUse != kSpliceUseOff;
    const bool portrait = input.m_strForm != kSpliceLandscape;
    return {
        WallEntry(AddressMode::Selection,
                  ShapedSpliceSizeText(EditValue(input.m_strWidth), EditValue(input.m_strHeight), on)),
        WallEntry(AddressMode::Selection,
                  ShapedSpliceOriginText(EditValue(input.m_strRowStart), EditValue(input.m_strColStart), portrait)),
    };
}

} // namespace vx
