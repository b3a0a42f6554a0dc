// The serial-number edit's character filter. Window-free.
#include "link/serial_number_filter.h"

#include <gtest/gtest.h>

namespace {

// Each character is tried with Ctrl up and with Ctrl down, because the clipboard codes are
// accepted in only one of the two states.
TEST(SerialNumberFilterTest, LettersDigitsAndBackspaceOnlyClipboardKeysWithCtrl)
{
    struct Case {
        char32_t ch;
        bool withoutCtrl;
        bool withCtrl;
    };
    // '@' and '[' sit just outside A to Z, '`' and '{' just outside a to z, so a range one too
    // wide fails here. Codes 3, 22 and 24 are Ctrl+C, Ctrl+V and Ctrl+X; 1 and 26 (Ctrl+A, Ctrl+Z)
    // stay refused even with Ctrl.
    const Case cases[] = {
        {U'0', true, true},  {U'9', true, true},   {U'A', true, true},   {U'Z', true, true},
        {U'a', true, true},  {U'z', true, true},   {8, true, true},      {3, false, true},
        {22, false, true},   {24, false, true},    {1, false, false},    {26, false, false},
        {U' ', false, false}, {U'-', false, false}, {U'@', false, false}, {U'[', false, false},
        {U'`', false, false}, {U'{', false, false}, {13, false, false},   {127, false, false},
        {0xE9, false, false}, {0x4E2D, false, false}, {0xFF21, false, false}, // é, 中, full-width A
    };
    for (const Case& c : cases) {
        // The cast makes a failure print the code as a number, readable for control characters
        // too.
        EXPECT_EQ(vx::SerialCharAccepted(c.ch, false), c.withoutCtrl) << uint32_t(c.ch);
        EXPECT_EQ(vx::SerialCharAccepted(c.ch, true), c.withCtrl) << uint32_t(c.ch);
    }
}

} // namespace
