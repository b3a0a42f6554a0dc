/*
 * Checks the input source lookups against a fixed table of 26 rows, then how a board type narrows
 * that table to the sources it offers. The code under test works on the global theApp and
 * g_language, so a fixture saves the values concerned before each test and restores them
 * afterwards. The fixture also supplies a temporary current directory, where the tests look for
 * Setting.ini. One test puts each row through the lookups, a second uses names and indexes outside
 * the table, and a parameterized one runs FillInputSources for each board case.
 */
#include "settings/input_source_catalog.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "platform/profile_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct CatalogRow {
    uint8_t index;
    const char* name;
    InputCategory category;
    uint8_t matrixType;
    uint8_t code;
};

// Rows stand in index order without gaps, and the board test relies on that when it counts list
// positions. In each category the unnumbered name and the one numbered 1 share a device code, so a
// code alone does not lead back to one row: 0x03 is both HDMI and HDMI 1.
const CatalogRow kCatalog[] = {
    {0, "VIDEO", INPUT_VIDEO, MATRIX_AV, 0x00},     {1, "VIDEO 1", INPUT_VIDEO, MATRIX_AV, 0x00},
    {2, "VIDEO 2", INPUT_VIDEO, MATRIX_AV, 0x04},   {3, "VIDEO 3", INPUT_VIDEO, MATRIX_AV, 0x05},
    {4, "VIDEO 4", INPUT_VIDEO, MATRIX_AV, 0x08},   {5, "VIDEO 5", INPUT_VIDEO, MATRIX_AV, 0x09},
    {6, "VGA", INPUT_VGA, MATRIX_VGA, 0x01},        {7, "VGA 1", INPUT_VGA, MATRIX_VGA, 0x01},
    {8, "VGA 2", INPUT_VGA, MATRIX_VGA, 0x0C},      {9, "VGA 3", INPUT_VGA, MATRIX_VGA, 0x0D},
    {10, "DVI", INPUT_DVI, MATRIX_HDMI, 0x02},      {11, "DVI 1", INPUT_DVI, MATRIX_HDMI, 0x02},
    {12, "DVI 2", INPUT_DVI, MATRIX_HDMI, 0x0E},    {13, "DVI 3", INPUT_DVI, MATRIX_HDMI, 0x0F},
    {14, "HDMI", INPUT_HDMI, MATRIX_HDMI, 0x03},    {15, "HDMI 1", INPUT_HDMI, MATRIX_HDMI, 0x03},
    {16, "HDMI 2", INPUT_HDMI, MATRIX_HDMI, 0x0A},  {17, "HDMI 3", INPUT_HDMI, MATRIX_HDMI, 0x0B},
    {18, "YPBPR", INPUT_YPBPR, MATRIX_VGA, 0x06},   {19, "YPBPR 1", INPUT_YPBPR, MATRIX_VGA, 0x06},
    {20, "YPBPR 2", INPUT_YPBPR, MATRIX_VGA, 0x10}, {21, "YPBPR 3", INPUT_YPBPR, MATRIX_VGA, 0x11},
    {22, "DP", INPUT_DP, MATRIX_HDMI, 0x12},        {23, "DP 1", INPUT_DP, MATRIX_HDMI, 0x12},
    {24, "DP 2", INPUT_DP, MATRIX_HDMI, 0x13},      {25, "DP 3", INPUT_DP, MATRIX_HDMI, 0x14},
};

// Keeps the members of theApp that the catalogue reads and fills, and puts them back afterwards.
class TheAppSources : public ::testing::Test {
protected:
    // Runs after m_dir is constructed, so the temporary directory is already current when a test
    // body starts.
    void SetUp() override
    {
        m_boardType = theApp.m_settings.m_strBoardType;
        m_inputSource = theApp.m_settings.m_strInputSource;
        m_names = theApp.m_strSourceNames;
        m_curSource = theApp.m_nCurSource;
        m_sourceCount = theApp.m_nSourceCount;
        m_matrixInput = theApp.m_nMatrixInput;
        m_language = g_language;
    }
    void TearDown() override
    {
        theApp.m_settings.m_strBoardType = m_boardType;
        theApp.m_settings.m_strInputSource = m_inputSource;
        theApp.m_strSourceNames = m_names;
        theApp.m_nCurSource = m_curSource;
        theApp.m_nSourceCount = m_sourceCount;
        theApp.m_nMatrixInput = m_matrixInput;
        g_language = m_language;
    }

    // Destroyed after TearDown has run. FillInputSources may write Setting.ini, and this directory
    // keeps each test's file apart from the others.
    vxtest::ScopedWorkDir m_dir;

private:
    QString m_boardType;
    QString m_inputSource;
    std::array<QString, CVexiloApp::kSourceCount> m_names;
    uint8_t m_curSource = 0;
    uint16_t m_sourceCount = 0;
    std::array<uint8_t, 3> m_matrixInput{};
    uint8_t m_language = 0;
};

TEST_F(TheAppSources, EveryCatalogueRowAnswersEveryLookup)
{
    for (const CatalogRow& row : kCatalog) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        EXPECT_EQ(GetInputIndex(name), row.index);
        EXPECT_EQ(GetInputName(row.index), name);
        EXPECT_EQ(GetInputCategory(row.index), row.category);
        EXPECT_EQ(GetInputCategoryByName(name), row.category);
        EXPECT_EQ(GetMatrixTypeByName(name), row.matrixType);
        EXPECT_EQ(GetInputDeviceCode(row.index), row.code);
        // GetCurrentMatrixType takes no argument and works from this member, so it is set for each
        // row.
        theApp.m_nCurSource = row.index;
        EXPECT_EQ(GetCurrentMatrixType(), row.matrixType);
    }
}

TEST_F(TheAppSources, LookupsOutsideTheCatalogueAnswerWithHdmi)
{
    // Names compare exactly: case, blanks and the table's own "NULL" all fall outside.
    for (const char* name : {"hdmi", "", "NULL", "HDMI ", " VGA", "VIDEO1", "DP 4"}) {
        SCOPED_TRACE(name);
        // 14 is the row of the unnumbered HDMI, the answer for any name tried here.
        EXPECT_EQ(GetInputIndex(QString::fromLatin1(name)), 14);
        EXPECT_EQ(GetInputCategoryByName(QString::fromLatin1(name)), INPUT_HDMI);
        EXPECT_EQ(GetMatrixTypeByName(QString::fromLatin1(name)), MATRIX_HDMI);
    }
    // 26 is the first index past the table and 255 the largest a uint8_t holds.
    for (int index : {26, 100, 255}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(GetInputName(uint8_t(index)), QStringLiteral("HDMI"));
        EXPECT_EQ(GetInputCategory(uint8_t(index)), INPUT_HDMI);
        EXPECT_EQ(GetInputDeviceCode(uint8_t(index)), 0x03);
        // Position 0 is also the answer for the first offered source, so a caller cannot tell from
        // it that an index is unknown.
        EXPECT_EQ(GetInputListPosition(uint8_t(index)), 0);
        theApp.m_nCurSource = uint8_t(index);
        EXPECT_EQ(GetCurrentMatrixType(), MATRIX_HDMI);
    }
}

struct BoardCase {
    const char* boardType;
    const char* statusText; // empty for a board the program does not know
    // Catalogue indexes, not list positions. The test searches this list for each row, so its
    // order does not matter.
    std::vector<int> offered;
    const char* savedSource;
    const char* sourceAfter;
    bool saved; // whether the source after the check is written to Setting.ini
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BoardCase. Failure messages then show the board and saved source instead of raw bytes.
void PrintTo(const BoardCase& c, std::ostream* os)
{
    *os << "board \"" << c.boardType << "\", saved \"" << c.savedSource << "\"";
}

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from TheAppSources.
class BoardTypes : public TheAppSources, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(BoardTypes, FillTheSourceTableAndKeepTheSavedSourceOnTheBoard)
{
    const BoardCase& c = GetParam();
    theApp.m_settings.m_strBoardType = QString::fromLatin1(c.boardType);
    theApp.m_settings.m_strInputSource = QString::fromLatin1(c.savedSource);
    theApp.m_strSourceNames.fill(QString());
    // Start values that differ from the expected results, so a fill that left these members alone
    // would fail the checks below.
    theApp.m_nCurSource = 9;
    theApp.m_nMatrixInput = {4, 5, 6};

    theApp.FillInputSources();

    // The count is the size of the whole table on each board, not the number of sources offered.
    // The current source becomes 1 even where slot 1 holds "NULL", as on board "0".
    EXPECT_EQ(theApp.m_nSourceCount, 26);
    EXPECT_EQ(theApp.m_nCurSource, 1);
    EXPECT_EQ(theApp.m_nMatrixInput, (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QString::fromLatin1(c.sourceAfter));

    // Counts the offered rows passed so far. On board "1", which offers 0, 6, 10, 15 and 16, the
    // row with index 15 is expected at position 3; a row not offered is expected to answer 0.
    uint8_t position = 0;
    for (const CatalogRow& row : kCatalog) {
        SCOPED_TRACE(row.name);
        const bool offered = std::find(c.offered.begin(), c.offered.end(), row.index) != c.offered.end();
        const QString name = QString::fromLatin1(row.name);
        EXPECT_EQ(theApp.m_strSourceNames[row.index], offered ? name : QStringLiteral("NULL"));
        EXPECT_EQ(GetInputListPosition(row.index), offered ? position : 0);
        EXPECT_EQ(theApp.FindInputSource(name), offered ? row.index : 0);
        if (offered)
            ++position;
    }
    // Slots not offered hold the text "NULL", so a plain text search would hit one of them: on
    // board "0" the first is slot 1.
    EXPECT_EQ(theApp.FindInputSource(QStringLiteral("NULL")), 0);

    // Only a replaced source is written; a kept one leaves the file alone.
    const vx::ProfileFile ini(m_dir.filePath(QStringLiteral("Setting.ini")));
    // The fallback text tells a key that was never written from one stored with an empty value.
    EXPECT_EQ(ini.read(QStringLiteral("---INPUT SOURCE---"), QStringLiteral("InputSource"), QStringLiteral("<missing>")),
              c.saved ? QString::fromLatin1(c.sourceAfter) : QStringLiteral("<missing>"));

    g_language = 0;
    EXPECT_EQ(GetBoardTypeText(), *c.statusText ? QStringLiteral("产品类型：") + QLatin1String(c.statusText) : QString());
    g_language = 1;
    EXPECT_EQ(GetBoardTypeText(), *c.statusText ? QStringLiteral("Board type：") + QLatin1String(c.statusText) : QString());
}

// When the saved source is not offered, the first entry of the board's list replaces it. Saved
// "HDMI" is index 14, which board "1" lacks, so it becomes "VIDEO"; board "2" has no index 0, so
// "VIDEO" becomes "VIDEO 1".
const std::vector<int> kBoardA = {0, 6, 10, 14};
const std::vector<int> kBoardB = {0, 6, 10, 15, 16};
const std::vector<int> kBoardC = {1, 2, 6, 10, 14};
const std::vector<int> kBoardD = {0, 6, 10, 15, 16, 18};
const std::vector<int> kBoardE = {1, 2, 3, 4, 5, 6, 10, 14, 18};

INSTANTIATE_TEST_SUITE_P(
    Catalogue, BoardTypes,
    ::testing::Values(
        BoardCase{"0", "A TYPE", kBoardA, "HDMI", "HDMI", false},
        BoardCase{"0", "A TYPE", kBoardA, "HDMI 1", "VIDEO", true},
        BoardCase{"1", "B TYPE", kBoardB, "HDMI", "VIDEO", true},
        BoardCase{"1", "B TYPE", kBoardB, "HDMI 2", "HDMI 2", false},
        BoardCase{"2", "C TYPE", kBoardC, "HDMI", "HDMI", false},
        BoardCase{"2", "C TYPE", kBoardC, "VIDEO", "VIDEO 1", true},
        BoardCase{"3", "D TYPE", kBoardD, "YPBPR", "YPBPR", false},
        BoardCase{"3", "D TYPE", kBoardD, "DP", "VIDEO", true},
        BoardCase{"4", "E TYPE", kBoardE, "VIDEO 5", "VIDEO 5", false},
        BoardCase{"4", "E TYPE", kBoardE, "", "VIDEO 1", true},
        BoardCase{"4", "E TYPE", kBoardE, "NULL", "VIDEO 1", true},
        // A board the program does not know offers nothing, and the saved source stays as it is.
        BoardCase{"5", "", {}, "HDMI", "HDMI", false},
        BoardCase{"A", "", {}, "VGA", "VGA", false},
        BoardCase{"", "", {}, "NULL", "NULL", false},
        BoardCase{" 0", "", {}, "", "", false}),
    [](const ::testing::TestParamInfo<BoardCase>& info) {
        // GoogleTest accepts just ASCII letters, digits and underscores in these names, so other
        // characters of the board type are replaced.
        std::string name = "Board_" + std::string(info.param.boardType);
        for (char& ch : name) {
            // The cast is needed because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        // The index keeps names unique, since several cases share a board type. The last case,
        // board " 0", becomes "14_Board__0".
        return std::to_string(info.index) + "_" + name;
    });

} // namespace
