// The 26 input sources of the wall controller, the sources each board type offers, and the lookups
// between names, indexes, categories, matrix types and input codes. Constant tables; the lookups
// that read theApp's source table run on the UI thread, after start-up has filled it.
#pragma once

#include <QString>
#include <cstdint>

// The kind of connector a source comes in on.
enum InputCategory : uint8_t {
    INPUT_VIDEO = 0,
    INPUT_VGA = 1,
    INPUT_DVI = 2,
    INPUT_HDMI = 3,
    INPUT_YPBPR = 4,
    INPUT_DP = 5,
};

// The matrix that feeds a category; also the index of that matrix's port and queue target, and,
// less one, the index into AppSettings::m_matrix.
enum MatrixType : uint8_t {
    MATRIX_AV = 1,
    MATRIX_VGA = 2,
    MATRIX_HDMI = 3,
};

// Outside the catalogue every lookup answers with the values of "HDMI", index 14.
InputCategory GetInputCategory(uint8_t index);
InputCategory GetInputCategoryByName(const QString& name);
uint8_t GetInputIndex(const QString& name);
QString GetInputName(uint8_t index);
// The matrix type of theApp.m_nCurSource.
uint8_t GetCurrentMatrixType();
uint8_t GetMatrixTypeByName(const QString& name);
// The byte that follows the command code in the source-selecting wall commands.
uint8_t GetInputDeviceCode(uint8_t index);
// Where source `index` stands among the sources the board offers (theApp.m_strSourceNames without
// its "NULL" entries); 0 when the board does not offer it.
uint8_t GetInputListPosition(uint8_t index);
// "Board type：" and the board's status text ("A TYPE".."E TYPE") in the current language; empty for
// an unknown board type.
QString GetBoardTypeText();
