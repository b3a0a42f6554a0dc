// The input-source catalogue and board table as constant data, the lookups over them, and the
// filling of theApp's source table for the configured board. UI thread only; the table is filled
// once at start-up, before any worker thread runs.
#include "settings/input_source_catalog.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"

#include <span>

namespace {

// The position of a row must equal its m_nIndex: lookups by index go straight to the position,
// while lookups by name return m_nIndex.
struct InputSourceRow {
    uint8_t m_nIndex;
    const char* m_strName;
    InputCategory m_category;
    uint8_t m_nDeviceCode;
};

// clang-format off
constexpr InputSourceRow kInputSources[CVexiloApp::kSourceCount] = {
    { 0, "VIDEO",   INPUT_VIDEO, 0x00},
    { 1, "VIDEO 1", INPUT_VIDEO, 0x00},
    { 2, "VIDEO 2", INPUT_VIDEO, 0x04},
    { 3, "VIDEO 3", INPUT_VIDEO, 0x05},
    { 4, "VIDEO 4", INPUT_VIDEO, 0x08},
    { 5, "VIDEO 5", INPUT_VIDEO, 0x09},
    { 6, "VGA",     INPUT_VGA,   0x01},
    { 7, "VGA 1",   INPUT_VGA,   0x01},
    { 8, "VGA 2",   INPUT_VGA,   0x0C},
    { 9, "VGA 3",   INPUT_VGA,   0x0D},
    {10, "DVI",     INPUT_DVI,   0x02},
    {11, "DVI 1",   INPUT_DVI,   0x02},
    {12, "DVI 2",   INPUT_DVI,   0x0E},
    {13, "DVI 3",   INPUT_DVI,   0x0F},
    {14, "HDMI",    INPUT_HDMI,  0x03},
    {15, "HDMI 1",  INPUT_HDMI,  0x03},
    {16, "HDMI 2",  INPUT_HDMI,  0x0A},
    {17, "HDMI 3",  INPUT_HDMI,  0x0B},
    {18, "YPBPR",   INPUT_YPBPR, 0x06},
    {19, "YPBPR 1", INPUT_YPBPR, 0x06},
    {20, "YPBPR 2", INPUT_YPBPR, 0x10},
    {21, "YPBPR 3", INPUT_YPBPR, 0x11},
    {22, "DP",      INPUT_DP,    0x12},
    {23, "DP 1",    INPUT_DP,    0x12},
    {24, "DP 2",    INPUT_DP,    0x13},
    {25, "DP 3",    INPUT_DP,    0x14},
};

// Each value is a catalogue index and must stay below kSourceCount, as FillInputSources uses it
// unchecked. Board B, for example, offers VIDEO, VGA, DVI, HDMI 1 and HDMI 2.
constexpr uint8_t kBoardA[] = {0, 6, 10, 14};
constexpr uint8_t kBoardB[] = {0, 6, 10, 15, 16};
constexpr uint8_t kBoardC[] = {1, 2, 6, 10, 14};
constexpr uint8_t kBoardD[] = {0, 6, 10, 15, 16, 18};
constexpr uint8_t kBoardE[] = {1, 2, 3, 4, 5, 6, 10, 14, 18};
// clang-format on

struct BoardTypeRow {
    const char* m_strBoardType;
    const char* m_strStatusText;
    std::span<const uint8_t> m_sources; // catalogue indexes the board offers
};

constexpr BoardTypeRow kBoardTypes[] = {
    {"0", "A TYPE", kBoardA},
    {"1", "B TYPE", kBoardB},
    {"2", "C TYPE", kBoardC},
    {"3", "D TYPE", kBoardD},
    {"4", "E TYPE", kBoardE},
};

constexpr uint8_t kFallbackIndex = 14; // "HDMI"
constexpr uint32_t kBoardTypeLabelText = 40141;
// Marks a slot of theApp's source table that the board does not offer, so no catalogue row may
// carry this name.
const QString kNoSource = QStringLiteral("NULL");

// An index past the end, such as 26, gets the "HDMI" row, so the result is always a valid row.
const InputSourceRow& rowOf(uint8_t index)
{
    return index < CVexiloApp::kSourceCount ? kInputSources[index] : kInputSources[kFallbackIndex];
}

// Matches the whole name, case included: "VGA" finds row 6 and never "VGA 1", while "vga" finds
// nothing and gets the "HDMI" row.
const InputSourceRow& rowOf(const QString& name)
{
    for (const InputSourceRow& row : kInputSources) {
        if (name == QLatin1String(row.m_strName))
            return row;
    }
    return kInputSources[kFallbackIndex];
}

// Unlike rowOf there is no fallback row: an unknown type gives nullptr, which callers must check.
const BoardTypeRow* boardOf(const QString& boardType)
{
    for (const BoardTypeRow& row : kBoardTypes) {
        if (boardType == QLatin1String(row.m_strBoardType))
            return &row;
    }
    return nullptr;
}

// YPBPR shares the VGA matrix. DVI, HDMI and DP reach the HDMI matrix through the default case, as
// would any category added later without a case of its own.
uint8_t matrixTypeOf(InputCategory category)
{
    switch (category) {
    case INPUT_VIDEO:
        return MATRIX_AV;
    case INPUT_VGA:
    case INPUT_YPBPR:
        return MATRIX_VGA;
    default:
        return MATRIX_HDMI;
    }
}

} // namespace

InputCategory GetInputCategory(uint8_t index)
{
    return rowOf(index).m_category;
}

InputCategory GetInputCategoryByName(const QString& name)
{
    return rowOf(name).m_category;
}

// Searches the whole catalogue, whatever the board offers, and answers 14 for an unknown name;
// FindInputSource searches only the board's sources and answers 0.
uint8_t GetInputIndex(const QString& name)
{
    return rowOf(name).m_nIndex;
}

QString GetInputName(uint8_t index)
{
    return QLatin1String(rowOf(index).m_strName);
}

uint8_t GetCurrentMatrixType()
{
    return matrixTypeOf(GetInputCategory(theApp.m_nCurSource));
}

uint8_t GetMatrixTypeByName(const QString& name)
{
    return matrixTypeOf(GetInputCategoryByName(name));
}

uint8_t GetInputDeviceCode(uint8_t index)
{
    return rowOf(index).m_nDeviceCode;
}

// Counts the offered sources ahead of this one. On board B, index 15 has 0, 6 and 10 before it and
// gives 3. The board's first source also gives 0, so 0 alone does not tell that a source is
// missing.
uint8_t GetInputListPosition(uint8_t index)
{
    const auto& names = theApp.m_strSourceNames;
    // The range test must come first, since it guards the names[index] beside it.
    if (index >= names.size() || names[index] == kNoSource)
        return 0;
    uint8_t position = 0;
    for (const QString& name : names) {
        if (name == names[index])
            break;
        if (name != kNoSource)
            ++position;
    }
    return position;
}

QString GetBoardTypeText()
{
    const BoardTypeRow* board = boardOf(theApp.m_settings.m_strBoardType);
    if (!board)
        return {};
    return GetUiText(kBoardTypeLabelText) + QLatin1String(board->m_strStatusText);
}

// Needs the board type and the saved input source to be loaded already. Each name goes to its own
// catalogue index, with "NULL" in the gaps, so an index means the same source on every board.
void CVexiloApp::FillInputSources()
{
    m_nSourceCount = kSourceCount;
    m_nCurSource = 1;

    // A board type the program does not know offers no source at all. Leaving the table empty
    // instead would make the check below replace the saved source with an empty name.
    m_strSourceNames.fill(kNoSource);
    if (const BoardTypeRow* board = boardOf(m_settings.m_strBoardType)) {
        for (uint8_t index : board->m_sources)
            m_strSourceNames[index] = QLatin1String(kInputSources[index].m_strName);
    }

    m_nMatrixInput.fill(0);

    // Keep the saved source when the board offers it; otherwise start on the board's first source.
    const QString* first = nullptr;
    for (const QString& name : m_strSourceNames) {
        if (name == kNoSource)
            continue;
        // The saved source is kept without writing the file. On board A a saved "HDMI 1" matches
        // nothing, so the loop runs out and "VIDEO" is stored instead.
        if (name == m_settings.m_strInputSource)
            return;
        if (!first)
            first = &name;
    }
    // With an unknown board type every slot is "NULL", and the saved source stays as it was.
    if (!first)
        return;
    m_settings.m_strInputSource = *first;
    SaveInputSource();
}

uint8_t CVexiloApp::FindInputSource(const QString& name) const
{
    for (size_t i = 0; i < m_strSourceNames.size(); ++i) {
        // The first test keeps a search for "NULL" from matching an empty slot. The answer 0 means
        // either slot 0 or not found.
        if (m_strSourceNames[i] != kNoSource && m_strSourceNames[i] == name)
            return static_cast<uint8_t>(i);
    }
    return 0;
}
