// What the serial-number edit lets through: the keys typed into it and the text frame it becomes.
// Pure; any thread.
#pragma once

#include <cstdint>

namespace vx {

// The most text bytes (GBK, as the text goes out) the units take in one serial number.
inline constexpr int kSerialMaxLength = 20;

// Whether a typed character reaches the edit: letters and digits of ASCII and Backspace always;
// Ctrl+C, Ctrl+V and Ctrl+X (3, 22, 24) only while the Ctrl key is held; nothing else (blanks,
// punctuation, other control characters, anything outside ASCII). A text pasted with Ctrl held is
// thus not filtered character by character; the length limit still holds.
bool SerialCharAccepted(char32_t ch, bool bCtrlDown);

} // namespace vx
