// The rules of the matrix input rename without its grid: how many rows it lists, the number shown
// for an input, and what a typed new name does to the record. UI thread only.
#pragma once

#include "settings/app_settings.h"

#include <QString>

namespace vx {

// The rows are the matrix's input count, held to the 0 .. 255 inputs the file keeps and the tree
// lists; a count that is no number, zero or below lists none.
int MatrixRenameRowCount(const MatrixConfig& matrix);

// Input i + 1 (i from 0) as three digits: "001", "010", "100".
QString MatrixInputNumberText(int i);

// Input i + 1 takes the typed name when it holds anything but line breaks (a single blank is a
// name); line breaks never reach the record. Answers whether the name was taken.
bool ApplyNewInputName(MatrixConfig& matrix, int i, const QString& typed);

} // namespace vx
