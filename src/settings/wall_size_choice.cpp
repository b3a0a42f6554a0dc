// The interface setup's wall-size and preview choices. Pure functions; UI thread.
#include "settings/wall_size_choice.h"

#include "i18n/ui_text.h"
#include "settings/decimal_text.h"
#include "settings/panel_limits.h"

namespace vx {

namespace {

constexpr uint32_t kPreviewOffText = 40092;
constexpr uint32_t kPreviewOnText = 40093;

// The size a wall gets when the one it has cannot be shown.
constexpr uint8_t kFallbackRows = 2;

} // namespace

WallSizeChoice WallSizeChoiceFor(const QString& uiUnitMode, uint8_t rows, uint8_t cols)
{
    const PanelLimits limits = PanelLimitsOf(uiUnitMode);
    WallSizeChoice choice{NumberEntries(1, limits.m_nMaxRow), NumberEntries(1, limits.m_nMaxCol), rows, cols};
    if (choice.m_nRows == 0 || choice.m_nRows > limits.m_nMaxRow)
        choice.m_nRows = kFallbackRows;
    if (choice.m_nCols == 0 || choice.m_nCols > limits.m_nMaxCol)
        choice.m_nCols = choice.m_nRows;
    return choice;
}

uint8_t WallSizeFromText(const QString& text)
{
    return uint8_t(DecimalTextToInt(text));
}

QStringList PreviewChoiceItems()
{
    return {GetUiText(kPreviewOffText), GetUiText(kPreviewOnText)};
}

bool PreviewChoiceIsOn(const QString& text)
{
    return text == GetUiText(kPreviewOnText);
}

} // namespace vx
