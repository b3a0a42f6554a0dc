// The checksums of the matrix frames and the byte swap of the one protocol that sends a word low
// byte first. Pure functions; any thread.
#pragma once

#include <QString>
#include <cstdint>

// How the bytes of a hex text reduce to a frame's checksum byte (8-bit arithmetic throughout).
enum class MatrixChecksumMode : uint8_t {
    Sum = 0,            // b1 + ... + bn
    NotSum = 1,         // bitwise NOT of the sum
    Xor = 2,            // b1 XOR ... XOR bn
    Sum7 = 3,           // the sum AND 0x7F
    NotSumMinus122 = 4, // (NOT of the sum) - 0x7A
    SumXor4D = 5,       // the sum XOR 0x4D
};

// The checksum of the bytes that the hex digits of strText spell (HexToBytes: other characters
// skipped, so decimal digits count as hex digits), as two upper-case hex digits. A mode byte
// outside the enumeration counts as Sum.
QString ComputeMatrixChecksum(const QString& strText, uint8_t nMode);

// A four-digit hex word low byte first: the characters from the third on (at most two), then the
// first two ("0102" gives "0201").
QString SwapHexWordBytes(const QString& strWord);
