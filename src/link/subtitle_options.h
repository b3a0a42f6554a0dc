// The subtitle page's option lists and codes: each list's entries are message texts of the current
// language, and an entry's code is found by comparing its text with those texts; the commands and
// the On batch built from the codes. Pure apart from reading the texts; UI thread.
#pragma once

#include "link/queued_batch.h"
#include "link/wall_command.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <array>
#include <span>

namespace vx {

struct SubtitleOptionRow {
    uint32_t m_nTextId; // message id of the entry's text
    uint8_t m_nCode;
};

struct SubtitleOptionList {
    uint32_t m_nComboId;
    std::span<const SubtitleOptionRow> m_rows;
    uint8_t m_nFallback;   // the code of a text that equals no row
    uint32_t m_nStartId;   // the entry selected when the page opens
    WallCommand m_command; // the command the list's change sends with the code
};

// Size, position, colour, speed, background: in the order the On frame carries their codes.
enum SubtitleOption : int { kSubtitleSize, kSubtitlePosition, kSubtitleColor, kSubtitleSpeed, kSubtitleBackground };
extern const std::array<SubtitleOptionList, 5> kSubtitleOptionLists;

// The entries' texts in the current language, in id order.
QStringList SubtitleOptionTexts(const SubtitleOptionList& list);
// The code of the first row whose text equals the text exactly, else the list's fallback.
uint8_t SubtitleOptionCode(const SubtitleOptionList& list, const QString& text);

// The delay list keeps its own entries; an entry's code is its value / 50, any other text 0.
QStringList SubtitleDelayTexts();
inline constexpr int kSubtitleStartDelayIndex = 1; // "100"
uint8_t SubtitleDelayCode(const QString& text);

// The codes the On batch and the option commands use.
struct SubtitleCodes {
    uint8_t m_nSize = 4;
    uint8_t m_nPosition = 0;
    uint8_t m_nColor = 0;
    uint8_t m_nSpeed = 4;
    uint8_t m_nBackground = 1;
    uint8_t m_nDelay = 2;
};

// "5F00" to all units, then the On frame and the delay to the selected units.
QueuedBatch SubtitleOnBatch(const SubtitleCodes& codes);
// The command of an option list's change: its code text and its code.
QString SubtitleOptionCommand(const SubtitleOptionList& list, uint8_t nCode);
QString SubtitleDelayCommand(uint8_t nCode);

// The pause position of the edit's text: its leading digits (none: 0), held to 255; `shown` is the
// text the edit shows afterwards (the text as it was, or "255" when it was cut).
uint8_t SubtitlePausePosition(const QString& text, QString* shown);
QString SubtitlePauseCommand(uint8_t nPosition);

} // namespace vx
