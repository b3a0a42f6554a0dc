// Unit-to-output mapping of the matrices. UI thread only.
#include "matrix/matrix_unit_map.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "res/string_ids.h"
#include "settings/decimal_text.h"
#include "settings/input_source_catalog.h"

uint8_t GetMatrixOutputForUnit(uint8_t nType, uint8_t nUnit)
{
    const int m = nType == MATRIX_AV ? 0 : nType == MATRIX_VGA ? 1 : 2;
    const MatrixConfig& matrix = theApp.m_settings.m_matrix[m];
    // The mode is stored in the language it was chosen in, so it is compared in the current one.
    if (matrix.m_strConfigMode == GetUiText(IDS_MATRIX_CONFIG_DEFAULT))
        return nUnit;
    return uint8_t(vx::DecimalTextToInt(matrix.m_strOut[nUnit]));
}
