// One entry of the paced command queue and the kinds of command it carries. Plain data, written and
// read on the UI thread only.
#pragma once

#include <QString>
#include <cstdint>

enum class CommandKind : uint8_t {
    Wall = 0,         // a wall frame: m_nArg1 the AddressMode, m_strText the command code
    MatrixSwitch = 1, // m_nArg2 the matrix input (from 0), m_nArg3 the output (from 1)
    MatrixPreset = 2, // m_nArg1 the MatrixPresetAction, m_nArg2 the preset number
    RawText = 3,      // m_strText sent on port m_nTarget with m_bHexFlag
};

struct CommandQueueEntry {
    uint8_t m_nTarget = 0; // port and matrix: 0 wall, 1 AV, 2 VGA, 3 HDMI
    uint8_t m_nKind = 0;   // CommandKind
    uint8_t m_nArg1 = 0;
    uint8_t m_nArg2 = 0;
    uint8_t m_nArg3 = 0;
    uint8_t m_nCopy = 0;   // 0 or 1: which frame of a matrix command that takes two entries
    QString m_strText;
    bool m_bHexFlag = false;
};
