// The protocol tags a matrix's Type setting may hold, one list per matrix type, in the order the
// matrix forms offer them. Constant data; any thread.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>

// The tag that stands for "no matrix of this type"; first in every list and the Type's default.
inline constexpr const char* kMatrixNotUsedTag = "NotUsed";

// Setting.ini stores the tag text itself, so each text must stay exactly as it is.
extern const std::array<const char*, 40> g_avMatrixTags;
extern const std::array<const char*, 42> g_vgaMatrixTags;
extern const std::array<const char*, 36> g_hdmiMatrixTags;

// The list of matrix type nType: 1 AV, 2 VGA, any other value HDMI (as the settings records go).
std::span<const char* const> MatrixProtocolTags(uint8_t nType);

// The position of strTag in the list of matrix type nType (exact, case-sensitive), or -1 when the
// list does not hold it; another type's tag is in no list of this type.
int FindMatrixProtocolTag(uint8_t nType, const QString& strTag);
