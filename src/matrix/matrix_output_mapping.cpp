// The output grid's rules over theApp's matrix records. UI thread only.
#include "matrix/matrix_output_mapping.h"

#include "i18n/ui_text.h"
#include "res/string_ids.h"
#include "settings/decimal_text.h"

#include <QStringList>

namespace vx {

namespace {

// Works on the matrix records in place: it gives and checks the texts of the grid's cells, numbers
// the units upwards or in reverse, and keeps the linkage text alike in the records. Units count
// from 1 and serve directly as indexes into m_strOut, so HasEntry stands before each such access.
// The mode is recognised by its text in the current language; when a stored text matches neither
// mode, cells show the stored outputs and both numberings refuse.
constexpr int kMaxOutput = 255;

// Units beyond the record's table have no entry to show or set.
bool HasEntry(int unit)
{
    return unit >= 0 && unit < MatrixConfig::kEntries;
}

} // namespace

bool IsDefaultMapping(const MatrixConfig& matrix)
{
    return matrix.m_strConfigMode == GetUiText(IDS_MATRIX_CONFIG_DEFAULT);
}

bool IsManualMapping(const MatrixConfig& matrix)
{
    return matrix.m_strConfigMode == GetUiText(IDS_MATRIX_CONFIG_MANUAL);
}

QString OutputCellText(const MatrixConfig& matrix, int unit)
{
    if (IsDefaultMapping(matrix))
        return QString::number(unit);
    return HasEntry(unit) ? matrix.m_strOut[size_t(unit)] : QString();
}

QString StoredOutputText(const QString& typed, int unit)
{
    const QString text = WithoutLineBreaks(typed);
    const int value = DecimalTextToInt(text);
    if (value > kMaxOutput)
        return QString::number(kMaxOutput);
    // No output 0 or below exists, so such a cell keeps the unit on its own output.
    if (value < 1)
        return QString::number(unit);
    return text;
}

bool ApplyForwardNumbering(MatrixConfig& matrix, int unitCount)
{
    if (!IsManualMapping(matrix))
        return false;
    // Units rise here, so the first one past the table can end the loop.
    for (int u = 1; u <= unitCount && HasEntry(u); ++u)
        matrix.m_strOut[size_t(u)] = QString::number(u);
    return true;
}

bool ApplyReverseNumbering(MatrixConfig& matrix, int unitCount)
{
    if (!IsManualMapping(matrix))
        return false;
    // Targets fall as u rises, so those past the table come first and are skipped instead of
    // ending the loop. With four units, unit 4 gets "1" and unit 1 gets "4".
    for (int u = 1; u <= unitCount; ++u) {
        const int target = unitCount + 1 - u;
        if (HasEntry(target))
            matrix.m_strOut[size_t(target)] = QString::number(u);
    }
    return true;
}

bool NormaliseLinkage(MatrixRecords& matrices)
{
    bool on = false;
    for (const MatrixConfig& matrix : matrices)
        on = on || matrix.m_strLinkage == QLatin1String("1");
    // Written back in either case, so records that disagreed, or held some other text, come out
    // alike.
    SetLinkage(matrices, on);
    return on;
}

void SetLinkage(MatrixRecords& matrices, bool on)
{
    for (MatrixConfig& matrix : matrices)
        matrix.m_strLinkage = on ? QStringLiteral("1") : QStringLiteral("0");
}

uint8_t MatrixOfTabLabel(const QString& label)
{
    if (label == GetUiText(IDS_MATRIX_TAB_VIDEO))
        return 0;
    if (label == GetUiText(IDS_MATRIX_TAB_VGA))
        return 1;
    return 2;
}

int OpeningMatrixTab(uint8_t currentSource)
{
    return currentSource < 2 ? currentSource : 2;
}

QString WithoutLineBreaks(const QString& text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QStringList pieces;
    qsizetype start = 0;
    // Runs one step past the last character, so the end of the text closes a piece as a break
    // does. "a\r\nb" gives "a", an empty piece that is dropped, and "b", joined as "a b".
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')) {
            if (i > start)
                pieces << text.mid(start, i - start);
            start = i + 1;
        }
    }
    return pieces.join(QLatin1Char(' '));
}

} // namespace vx
