// Which matrix output feeds which wall unit. Reads theApp's matrix settings: UI thread only.
#pragma once

#include <cstdint>

// The output of the matrix of type nType (1 AV, 2 VGA, 3 HDMI; any other value the HDMI matrix) that
// feeds unit nUnit (row x columns + column + 1): the unit number itself in the default configuration
// mode, else the output table's entry, low 8 bits (0 for a text that is no number).
uint8_t GetMatrixOutputForUnit(uint8_t nType, uint8_t nUnit);
