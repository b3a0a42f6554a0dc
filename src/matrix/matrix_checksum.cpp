// Checksums and the word swap of the matrix frames. Pure functions; any thread.
#include "matrix/matrix_checksum.h"

#include "link/hex_text.h"

#include <QByteArray>

// Reduces the bytes spelled by a hex text to one checksum byte, and swaps the halves of a hex
// word. Sum and XOR are gathered in one pass, then the mode picks or alters one of them.
QString ComputeMatrixChecksum(const QString& strText, uint8_t nMode)
{
    QByteArray bytes;
    HexToBytes(strText, bytes);
    uint8_t sum = 0;
    uint8_t xorAll = 0;
    for (char byte : bytes) {
        sum = uint8_t(sum + uint8_t(byte));
        xorAll ^= uint8_t(byte);
    }
    uint8_t result = sum;
    switch (MatrixChecksumMode(nMode)) {
    case MatrixChecksumMode::Sum:
        break;
    case MatrixChecksumMode::NotSum:
        result = uint8_t(~sum);
        break;
    case MatrixChecksumMode::Xor:
        result = xorAll;
        break;
    case MatrixChecksumMode::Sum7:
        result = sum & 0x7F;
        break;
    case MatrixChecksumMode::NotSumMinus122:
        // The inner cast cuts the int that ~ yields back to 8 bits: for "0102" the sum 03 gives
        // FC, and less 7A that is 82.
        result = uint8_t(uint8_t(~sum) - 0x7A);
        break;
    case MatrixChecksumMode::SumXor4D:
        result = sum ^ 0x4D;
        break;
    }
    return ByteToHex(result);
}

QString SwapHexWordBytes(const QString& strWord)
{
    return strWord.mid(2, 2) + strWord.left(2);
}
