// The interface setup's wall-size and preview choices without the dialog: which rows and columns
// the lists offer in an addressing mode, how the view's size is corrected to fit them, and what the
// lists' texts mean when OK takes them. Pure; UI thread (the preview text follows g_language).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace vx {

struct WallSizeChoice {
    QStringList m_rowItems; // "1" .. the mode's row limit, ascending
    QStringList m_colItems; // "1" .. the mode's column limit, ascending
    uint8_t m_nRows;        // the view's rows, 2 when 0 or beyond the limit
    uint8_t m_nCols;        // the view's columns, the corrected rows when 0 or beyond the limit
};

WallSizeChoice WallSizeChoiceFor(const QString& uiUnitMode, uint8_t rows, uint8_t cols);

// A list's selected text as the count the view holds.
uint8_t WallSizeFromText(const QString& text);

// The preview list's two entries in the current language: "Off" first, then "On".
QStringList PreviewChoiceItems();
// Whether the preview list's selected text is "On" in the current language.
bool PreviewChoiceIsOn(const QString& text);

} // namespace vx
