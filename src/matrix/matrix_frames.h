// The frames of the matrix protocols: switch one output, save or recall a preset, switch every
// output. Each builder looks the matrix's Type up among its own family's rows and answers the frame
// with the form it goes out in, or nothing. Reads theApp's matrix settings: UI thread only.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// How a port's writer puts a frame on the line.
enum class MatrixSendForm : uint8_t {
    Bytes, // hex text, written as the bytes its digits spell
    Text,  // characters, written as they stand
};

struct MatrixFrame {
    QString strText;
    MatrixSendForm form = MatrixSendForm::Bytes;
    bool operator==(const MatrixFrame&) const = default;
};

// The action of a preset entry; every value but Save and Recall is Take.
enum class MatrixPresetAction : uint8_t {
    Save = 0,
    Recall = 1,
    Take = 2,
};

// Connect input nInput (from 0) to output nOutput (from 1) on the matrix of type nType (1 AV,
// 2 VGA, any other HDMI). nCopy picks the frame of a two-frame protocol: 0 the first, any other
// value the second. nPendingSwitches is the batch's count of switches still to build, which the
// one protocol that marks a batch's last switch counts down.
std::optional<MatrixFrame> BuildMatrixSwitchFrame(uint8_t nType, uint8_t nInput, uint8_t nOutput, uint8_t nCopy,
                                                  uint8_t& nPendingSwitches);
// Save, recall or take preset nPreset.
std::optional<MatrixFrame> BuildMatrixPresetFrame(uint8_t nType, uint8_t nPreset, uint8_t nAction);
// Connect input nInput (from 0) to every output.
std::optional<MatrixFrame> BuildMatrixSwitchAllFrame(uint8_t nType, uint8_t nInput);
