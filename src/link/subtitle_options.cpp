// The subtitle page's option lists, codes and commands. UI thread (the texts follow g_language).
#include "link/subtitle_options.h"

#include "i18n/ui_text.h"
#include "res/control_ids.h"

#include <algorithm>

namespace vx {

namespace {

// The code is not the entry's place in the list: it starts at 1, so the fourth row, id 40016,
// carries code 4.
constexpr SubtitleOptionRow kSizeRows[] = {
    {40013, 1}, {40014, 2}, {40015, 3}, {40016, 4}, {40017, 5}, {40018, 6}, {40019, 7},
};
constexpr SubtitleOptionRow kPositionRows[] = {
    {40000, 0}, {40001, 1}, {40002, 2},
};
// "Clarity" shares the code of "Violet".
constexpr SubtitleOptionRow kColorRows[] = {
    {40003, 0}, {40004, 1}, {40005, 2}, {40006, 3}, {40007, 4},
    {40008, 5}, {40009, 6}, {40010, 7}, {40011, 8}, {40012, 8},
};
// The codes fall as the ids rise (10, 4, 1), so they cannot be worked out from an entry's place
// and have to be looked up in the row.
constexpr SubtitleOptionRow kSpeedRows[] = {
    {40020, 0x0A}, {40021, 4}, {40022, 1},
};
constexpr SubtitleOptionRow kBackgroundRows[] = {
    {40023, 1}, {40024, 0},
};

// SubtitleDelayCode does not read this table; it rebuilds the texts from 100 to 500 in steps of
// 100. An entry added here needs its loop changed too, or its code is 0.
const char* const kDelayTexts[] = {"0", "100", "200", "300", "400", "500"};

} // namespace

// The entries must keep the order of the SubtitleOption enum. In each one the fallback is the code
// of the start entry, and SubtitleCodes has the same value as its default: speed starts at id
// 40021, whose code is 4.
const std::array<SubtitleOptionList, 5> kSubtitleOptionLists = {{
    {IDC_SUBTITLE_SIZE, kSizeRows, 4, 40016, WallCommand::SubtitleSize},
    {IDC_SUBTITLE_POS, kPositionRows, 0, 40000, WallCommand::SubtitlePosition},
    {IDC_SUBTITLE_COLOR, kColorRows, 0, 40003, WallCommand::SubtitleColor},
    {IDC_SUBTITLE_SPEED, kSpeedRows, 4, 40021, WallCommand::SubtitleSpeed},
    {IDC_SUBTITLE_BACKGROUND, kBackgroundRows, 1, 40023, WallCommand::SubtitleBackground},
}};

QStringList SubtitleOptionTexts(const SubtitleOptionList& list)
{
    QStringList texts;
    for (const SubtitleOptionRow& row : list.m_rows)
        texts << GetUiText(row.m_nTextId);
    return texts;
}

// The texts are fetched anew at each call, so a text read before a language change may match no
// row and give the fallback.
uint8_t SubtitleOptionCode(const SubtitleOptionList& list, const QString& text)
{
    for (const SubtitleOptionRow& row : list.m_rows) {
        if (GetUiText(row.m_nTextId) == text)
            return row.m_nCode;
    }
    return list.m_nFallback;
}

QStringList SubtitleDelayTexts()
{
    QStringList texts;
    for (const char* text : kDelayTexts)
        texts << QLatin1String(text);
    return texts;
}

uint8_t SubtitleDelayCode(const QString& text)
{
    // "300" matches on the third pass and gives 300 / 50 = 6. "0" and "150" match no pass and give
    // 0.
    for (int ms = 100; ms <= 500; ms += 100) {
        if (text == QString::number(ms))
            return uint8_t(ms / 50);
    }
    return 0;
}

// The Off entry stands first and goes to every unit, so units outside the selection are switched
// off as well. The five codes of the On frame follow the SubtitleOption order; the delay has a
// command of its own.
QueuedBatch SubtitleOnBatch(const SubtitleCodes& codes)
{
    return {
        WallEntry(AddressMode::Broadcast, WallCommandText(WallCommand::SubtitleOff)),
        WallEntry(AddressMode::Selection,
                  WallCommandText(WallCommand::SubtitleOn, {codes.m_nSize, codes.m_nPosition, codes.m_nColor, codes.m_nSpeed,
                                                            codes.m_nBackground})),
        WallEntry(AddressMode::Selection, SubtitleDelayCommand(codes.m_nDelay)),
    };
}

QString SubtitleOptionCommand(const SubtitleOptionList& list, uint8_t nCode)
{
    return WallCommandText(list.m_command, {nCode});
}

QString SubtitleDelayCommand(uint8_t nCode)
{
    return WallCommandText(WallCommand::SubtitleDelay, {nCode});
}

uint8_t SubtitlePausePosition(const QString& text, QString* shown)
{
    int value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // The cap at 1000 keeps a long run of digits from overflowing the int and still leaves the
        // value above 255. "2567" reaches 256, then 1000, and comes back as 255; "12a" stops at
        // the letter and gives 12.
        value = std::min(value * 10 + (c.unicode() - '0'), 1000);
    }
    if (shown)
        *shown = value > 255 ? QStringLiteral("255") : text;
    return uint8_t(std::min(value, 255));
}

QString SubtitlePauseCommand(uint8_t nPosition)
{
    return WallCommandText(WallCommand::SubtitlePause, {nPosition});
}

} // namespace vx
