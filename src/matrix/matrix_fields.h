// The fields every matrix frame is made of (input, output, the matrix's address) and the matrix
// settings the protocols read. Reads theApp's matrix settings: UI thread only.
#pragma once

#include "settings/app_settings.h"

#include <QString>
#include <cstdint>

// IN, OUT and ADDR of one frame, as numbers and as the row's number format prints them.
struct MatrixFields {
    int nIn = 0;
    int nOut = 0;
    int nAddr = 0;
    QString strIn;
    QString strOut;
    QString strAddr;
};

// The settings record of matrix type nType: 1 AV, 2 VGA, any other value HDMI.
const MatrixConfig& MatrixRecordOfType(uint8_t nType);

// IN = input + base, OUT = output + base - 1 and ADDR = the Addr text of nType's record read as a
// C decimal number (0 without digits), each printed with format, one of "%d", "%02d", "%03d",
// "%02X", "%03X", "%04X". A value wider than the format is printed in full.
MatrixFields FormatMatrixFields(uint8_t nType, int nInput, int nOutput, uint8_t nBase, const char* format);

// The digits a format asks for at least (0 for "%d"): a bytes frame holds no wider field.
int MatrixFieldWidth(const char* format);

// Queue entries one command for the target takes: 2 for the matrices whose protocol sends a switch
// as two frames, else 1 (the wall port and the HDMI matrix always 1).
uint8_t GetMatrixCommandCopies(uint8_t nTarget);
