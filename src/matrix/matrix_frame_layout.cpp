// Filling a protocol row's pieces with the fields and the checksum. UI thread only.
#include "matrix/matrix_frame_layout.h"

#include "matrix/matrix_fields.h"

#include <cstring>

namespace vx {

namespace {

// Turns a table row into a finished frame by copying its literal characters and putting a
// formatted field in place of each placeholder. BuildMatrixFrame formats the fields, bundles them
// in a Fill and lets Expand walk the frame text; Expand asks Fits before it takes a field and
// gives up at the first one refused. The checksum comes last, because it is computed over expanded
// text and then put in at the position Expand noted for {CS}.
constexpr int kSwapWidth = 4;

// Refers to objects of the BuildMatrixFrame call that fills it, so it must not be kept beyond that
// call.
struct Fill {
    const MatrixFields& fields;
    const MatrixFields* swapFields; // the second pass in "%04X", for {SWAP}
    const QString& strEnd;
    int width;
    bool bBytes;
};

// A width of 0 turns the width test off, and text frames have none. In a bytes frame of width 2
// the three digits "100" are refused.
bool Fits(int nValue, const QString& strText, int nWidth, bool bBytes)
{
    if (nValue < 0)
        return false;
    return !bBytes || nWidth == 0 || strText.size() <= nWidth;
}

// Appends the pieces of text to out; the position of {CS}, when there is one, goes to *csPos.
bool Expand(const char* text, const Fill& fill, QString& out, qsizetype* csPos)
{
    const char* p = text;
    while (*p) {
        if (*p != '{') {
            out += QLatin1Char(*p++);
            continue;
        }
        const char* close = std::strchr(p, '}');
        // For "{ADDR}" the brace closes five characters after p, so the name is the four between.
        // Every brace opened in a table text must therefore be closed.
        const QLatin1String name(p + 1, close - p - 1);
        p = close + 1;
        if (name == QLatin1String("IN") || name == QLatin1String("P")) {
            if (!Fits(fill.fields.nIn, fill.fields.strIn, fill.width, fill.bBytes))
                return false;
            out += fill.fields.strIn;
        } else if (name == QLatin1String("OUT")) {
            if (!Fits(fill.fields.nOut, fill.fields.strOut, fill.width, fill.bBytes))
                return false;
            out += fill.fields.strOut;
        } else if (name == QLatin1String("ADDR")) {
            if (!Fits(fill.fields.nAddr, fill.fields.strAddr, fill.width, fill.bBytes))
                return false;
            out += fill.fields.strAddr;
        } else if (name == QLatin1String("SWAP")) {
            const MatrixFields& word = *fill.swapFields;
            if (!Fits(word.nIn, word.strIn, kSwapWidth, fill.bBytes))
                return false;
            out += SwapHexWordBytes(word.strIn);
        } else if (name == QLatin1String("END")) {
            out += fill.strEnd;
        } else if (name == QLatin1String("CS") && csPos) {
            *csPos = out.size();
        }
    }
    return true;
}

} // namespace

std::optional<MatrixFrame> BuildMatrixFrame(uint8_t nType, int nInput, int nOutput, const MatrixFrameLayout& layout,
                                            const QString& strEnd)
{
    const bool bBytes = layout.form == MatrixSendForm::Bytes;
    std::optional<MatrixFields> swapFields;
    // Both texts are searched because Expand runs over both and dereferences swapFields wherever
    // it meets {SWAP}.
    if (std::strstr(layout.frame, "{SWAP}") || (layout.cover && std::strstr(layout.cover, "{SWAP}")))
        swapFields = FormatMatrixFields(nType, nInput, nOutput, layout.base, "%04X");
    const MatrixFields fields = FormatMatrixFields(nType, nInput, nOutput, layout.base, layout.format);
    const Fill fill{fields, swapFields ? &*swapFields : nullptr, strEnd, MatrixFieldWidth(layout.format), bBytes};

    QString text;
    qsizetype csPos = -1;
    if (!Expand(layout.frame, fill, text, &csPos))
        return std::nullopt;
    if (csPos >= 0) {
        QString cover;
        if (!layout.cover)
            cover = text.left(csPos);
        else if (!Expand(layout.cover, fill, cover, nullptr))
            return std::nullopt;
        // Inserted rather than appended, so that what follows {CS} stays behind it, like the
        // closing 00 of a row ending in "{CS}00".
        text.insert(csPos, ComputeMatrixChecksum(cover, uint8_t(layout.mode)));
    }
    return MatrixFrame{text, layout.form};
}

} // namespace vx
