// The matrix input rename's rules over theApp's matrix records. UI thread only.
#include "matrix/matrix_input_names.h"

#include "matrix/matrix_output_mapping.h"
#include "settings/decimal_text.h"

#include <algorithm>

namespace vx {

// Sets the row count, number labels and stored names of the input rename, all on one index from 0,
// so that label i + 1 belongs to m_strInNm[i].
int MatrixRenameRowCount(const MatrixConfig& matrix)
{
    return std::clamp(DecimalTextToInt(matrix.m_strMaxNum), 0, MatrixConfig::kStoredEntries);
}

QString MatrixInputNumberText(int i)
{
    return QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
}

bool ApplyNewInputName(MatrixConfig& matrix, int i, const QString& typed)
{
    if (i < 0 || i >= MatrixConfig::kStoredEntries)
        return false;
    // Cleaned before the test for empty, so a text of nothing but line breaks leaves the old name
    // standing.
    const QString name = WithoutLineBreaks(typed);
    if (name.isEmpty())
        return false;
    matrix.m_strInNm[size_t(i)] = name;
    return true;
}

} // namespace vx
