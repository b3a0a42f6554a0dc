// Which matrix output feeds a wall unit, by configuration mode in the current language.
#include "matrix/matrix_unit_map.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    uint8_t language;
    const char* mode;
    const char* out5;
    uint8_t expected;
};

TEST(MatrixUnitMap, DefaultModeMapsUnitsToTheirOwnNumberElseTheOutputTable)
{
    const uint8_t savedLanguage = g_language;
    const Case cases[] = {
        {1, "Default", "12", 5},
        {0, "默认配置", "12", 5},
        {1, "Manual", "12", 12},
        {1, "默认配置", "12", 12}, // the Chinese text is no default mode under the English UI
        {0, "Default", "9", 9},
        {1, "Manual", "x", 0},
        {1, "Manual", "", 0},
        {1, "Manual", "300", 44}, // low 8 bits
    };
    for (uint8_t type : {uint8_t(1), uint8_t(2), uint8_t(3)}) {
        MatrixConfig& matrix = theApp.m_settings.m_matrix[type - 1];
        for (const Case& c : cases) {
            g_language = c.language;
            matrix.m_strConfigMode = QString::fromUtf8(c.mode);
            matrix.m_strOut[5] = QString::fromUtf8(c.out5);
            EXPECT_EQ(GetMatrixOutputForUnit(type, 5), c.expected) << int(type) << " " << c.mode << " " << c.out5;
        }
        matrix.m_strOut[5].clear();
    }
    // Another type reads the HDMI matrix.
    theApp.m_settings.m_matrix[2].m_strConfigMode = QStringLiteral("Manual");
    theApp.m_settings.m_matrix[2].m_strOut[7] = QStringLiteral("3");
    g_language = 1;
    EXPECT_EQ(GetMatrixOutputForUnit(0, 7), 3);
    EXPECT_EQ(GetMatrixOutputForUnit(9, 7), 3);
    theApp.m_settings.m_matrix[2].m_strOut[7].clear();
    g_language = savedLanguage;
}

} // namespace
