// How a row of the matrix protocol tables becomes a frame; shared by the switch, preset and
// switch-all builders. UI thread only (the fields read theApp's matrix settings).
#pragma once

#include "matrix/matrix_checksum.h"
#include "matrix/matrix_frames.h"
#include "settings/input_source_catalog.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace vx {

// The pieces of a frame as one text: literals as they stand, and the placeholders {IN} (also
// written {P} in preset rows), {OUT}, {ADDR}, {SWAP} (IN as a four-digit hex word, low byte first),
// {END} (a text the builder hands in) and {CS}, the checksum in the row's mode over the cover.
struct MatrixFrameLayout {
    const char* format;
    uint8_t base;
    const char* frame;
    // The text the checksum covers, with the same placeholders; null for the frame before {CS}.
    const char* cover = nullptr;
    MatrixChecksumMode mode = MatrixChecksumMode::Sum;
    MatrixSendForm form = MatrixSendForm::Bytes;
};

// Fills a frame for matrix type nType from its fields (input and output as the entry gives them).
// Nothing when a field the frame uses is negative, or, in a bytes frame, wider than the format,
// which would shift every digit after it.
std::optional<MatrixFrame> BuildMatrixFrame(uint8_t nType, int nInput, int nOutput, const MatrixFrameLayout& layout,
                                            const QString& strEnd = QString());

// The first row whose tag is strTag (exact, case-sensitive), or null; Row has a member tag.
template <typename Row, size_t N>
const Row* FindMatrixRow(const Row (&rows)[N], const QString& strTag)
{
    for (const Row& row : rows) {
        if (strTag == QLatin1String(row.tag))
            return &row;
    }
    return nullptr;
}

// The same among the rows of nType's family only: AV for 1, VGA for 2, HDMI for any other type.
template <typename Row, size_t A, size_t V, size_t H>
const Row* FindFamilyRow(uint8_t nType, const Row (&av)[A], const Row (&vga)[V], const Row (&hdmi)[H],
                         const QString& strTag)
{
    if (nType == MATRIX_AV)
        return FindMatrixRow(av, strTag);
    if (nType == MATRIX_VGA)
        return FindMatrixRow(vga, strTag);
    return FindMatrixRow(hdmi, strTag);
}

// Short names the protocol tables are written with.
namespace table_notation {
using M = MatrixChecksumMode;
inline constexpr MatrixSendForm B = MatrixSendForm::Bytes;
inline constexpr MatrixSendForm T = MatrixSendForm::Text;
// The checksum covers the frame before it.
inline constexpr const char* kBeforeCs = nullptr;
} // namespace table_notation

} // namespace vx
