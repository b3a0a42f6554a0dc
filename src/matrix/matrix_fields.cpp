// Field formatting and the command copies of the matrix protocols. UI thread only (theApp's settings).
#include "matrix/matrix_fields.h"

#include "app/vexilo_app.h"
#include "settings/decimal_text.h"
#include "settings/input_source_catalog.h"

const MatrixConfig& MatrixRecordOfType(uint8_t nType)
{
    const auto& matrices = theApp.m_settings.m_matrix;
    return nType == MATRIX_AV ? matrices[0] : nType == MATRIX_VGA ? matrices[1] : matrices[2];
}

MatrixFields FormatMatrixFields(uint8_t nType, int nInput, int nOutput, uint8_t nBase, const char* format)
{
    MatrixFields fields;
    fields.nIn = nInput + nBase;
    fields.nOut = nOutput + nBase - 1;
    fields.nAddr = vx::DecimalTextToInt(MatrixRecordOfType(nType).m_strAddr);
    // The formats come from the protocol tables only, never from settings or devices.
    fields.strIn = QString::asprintf(format, fields.nIn);
    fields.strOut = QString::asprintf(format, fields.nOut);
    fields.strAddr = QString::asprintf(format, fields.nAddr);
    return fields;
}

int MatrixFieldWidth(const char* format)
{
    // "%0N..." asks for N digits; "%d" for none in particular.
    if (format[0] == '%' && format[1] == '0' && format[2] >= '1' && format[2] <= '9')
        return format[2] - '0';
    return 0;
}

uint8_t GetMatrixCommandCopies(uint8_t nTarget)
{
    const QString& type = MatrixRecordOfType(nTarget).m_strType;
    if (nTarget == MATRIX_AV)
        return type == QLatin1String("AV_OTHER") || type == QLatin1String("AV_USER") ? 2 : 1;
    if (nTarget == MATRIX_VGA)
        return type == QLatin1String("VGA_OTHER") || type == QLatin1String("VGA_SITO") ? 2 : 1;
    return 1;
}
