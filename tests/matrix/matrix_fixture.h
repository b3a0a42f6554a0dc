// The matrix records of theApp, set per test and put back afterwards. Test thread only.
#pragma once

#include "app/vexilo_app.h"
#include "matrix/matrix_frames.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>

// Each test runs between a copy of the global matrix records, taken in SetUp, and its return in
// TearDown, so SetMatrix may freely overwrite the records that the frame builders read.
class MatrixSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { m_saved = theApp.m_settings.m_matrix; }
    void TearDown() override { theApp.m_settings.m_matrix = m_saved; }

    static void SetMatrix(uint8_t nType, const char* tag, const char* addr = "1")
    {
        // Types count from 1, so type 3 writes record 2, and type 0 would fall outside the array.
        MatrixConfig& matrix = theApp.m_settings.m_matrix[nType - 1];
        matrix.m_strType = QString::fromLatin1(tag);
        matrix.m_strAddr = QString::fromLatin1(addr);
    }

private:
    std::array<MatrixConfig, 3> m_saved;
};

// gtest picks this up to print readable frames when a comparison fails.
inline std::ostream& operator<<(std::ostream& os, const MatrixFrame& frame)
{
    return os << (frame.form == MatrixSendForm::Text ? "text " : "bytes ") << frame.strText.toStdString();
}
