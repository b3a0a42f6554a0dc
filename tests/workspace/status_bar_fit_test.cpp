// The status bar of the main frame at its width of 1080 pixels: the longest text each pane can hold
// shows whole in both languages, with nothing cut below the baseline; a pane whose update rule
// disables it looks disabled and says so to accessibility.
#include "workspace/main_frame.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "matrix/matrix_protocol_tags.h"
#include "res/command_ids.h"
#include "support/scoped_language.h"
#include "res/string_ids.h"
#include "settings/input_source_catalog.h"
#include "view_test_fixture.h"
#include "workspace/main_frame_services.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Length is counted in characters. The strict comparison keeps the first of several equally long
// tags, and with no tags at all the result is an empty string.
QString LongestTag()
{
    QString longest;
    for (uint8_t type : {MATRIX_AV, MATRIX_VGA, MATRIX_HDMI})
        for (const char* tag : MatrixProtocolTags(type))
            if (QString::fromLatin1(tag).size() > longest.size())
                longest = QString::fromLatin1(tag);
    return longest;
}

class StatusBarFit : public ::testing::Test {
protected:
    // Settings go in before any frame exists, since Show() loads the frame from them.
    void SetUp() override { vxtest::ResetSettings(15, 15); }
    // The level lives in the global application object, so it is put back for the tests that
    // follow. The frame goes first, while the work directory and language members still exist.
    void TearDown() override
    {
        m_frame.reset();
        theApp.m_nUserLevel = 0;
    }

    // Called by each test rather than by SetUp, so that a test can first choose the language or
    // the access level the frame starts with.
    void Show()
    {
        m_frame = std::make_unique<CMainFrame>();
        // A fixed screen size, in place before the frame loads, keeps the machine's real screen
        // out of the result.
        m_frame->SetScreenMetrics([] { return vx::ScreenMetrics{1920, 1050}; });
        ASSERT_TRUE(m_frame->LoadFrame());
        m_view = vx::InstallWallView(*m_frame);
        m_frame->show();
        m_frame->resize(1080, 675);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    }

    vx::StatusPane* Pane(vx::CommandId id) { return m_frame->m_wndStatusBar.FindByID(id); }
    void SetPaneText(vx::CommandId id, const QString& text) { vx::MainFrameServices(*m_frame).SetPaneText(id, text); }

    vxtest::ScopedWorkDir m_dir;
    vxtest::ScopedLanguage m_language{1};
    std::unique_ptr<CMainFrame> m_frame;
    CVexiloView* m_view = nullptr;
};

TEST_F(StatusBarFit, TheLongestTextsShowWholeInBothLanguages)
{
    for (uint8_t language : {0, 1}) {
        SCOPED_TRACE(language);
        g_language = language;
        Show();
        // The two long forms of the text, a list of four ports and a full-width network address
        // followed by 18 dots. They are built inside the language loop because GetUiText follows
        // g_language.
        const QString comm[] = {
            GetUiText(IDS_STATUS_COMM_PREFIX) + QStringLiteral("(COM20 COM19 COM18 COM17)   ") + GetUiText(IDS_COMM_CLOSED),
            GetUiText(IDS_STATUS_COMM_PREFIX) + QStringLiteral("(  255.255.255.255  )   ") + GetUiText(40125) +
                QString(18, QLatin1Char('.')),
        };
        for (const QString& commText : comm) {
            SetPaneText(ID_STATUS_COMM, commText);
            SetPaneText(ID_STATUS_UNITS, GetUiText(IDS_STATUS_UNITS_PREFIX) + QStringLiteral("15 X 15"));
            SetPaneText(ID_STATUS_MATRIX, GetUiText(IDS_STATUS_MATRIX_PREFIX) + LongestTag());
            // Lets the event loop deliver the layout changes caused by the new texts before the
            // panes are measured.
            QTest::qWait(20);
            int right = 0;
            for (vx::StatusPane* pane : m_frame->m_wndStatusBar.panes()) {
                SCOPED_TRACE(pane->GetText().toStdString());
                if (!pane->isVisible() || pane->GetText().isEmpty())
                    continue;
                const QFontMetrics metrics(pane->font());
                const QRect room = pane->contentsRect();
                EXPECT_GE(room.width(), metrics.horizontalAdvance(pane->GetText()));
                // Underscores, brackets and descenders hang below the baseline: the pane holds them.
                const QRect ink = metrics.boundingRect(pane->GetText() + QStringLiteral("_[]gj"));
                EXPECT_GE(room.height(), ink.height());
                // Remembers the rightmost edge of the panes checked, so that wide panes can't pass
                // by running out of the bar.
                right = std::max(right, pane->geometry().right());
            }
            EXPECT_LE(right, m_frame->m_wndStatusBar.width());
        }
        // Destroyed before the next pass, which builds a new frame in the other language.
        m_frame.reset();
    }
}

TEST_F(StatusBarFit, ADisabledPaneLooksAndReadsDisabled)
{
    theApp.m_nUserLevel = 0;
    Show();
    // Runs the update rules at once, so the pane's state is settled before it is read.
    m_frame->commands().updateAll();
    vx::StatusPane* matrix = Pane(ID_STATUS_MATRIX);
    ASSERT_NE(matrix, nullptr);
    // Level 0 with the current source's matrix not used: the rule disables the pane.
    EXPECT_FALSE(matrix->isEnabled());
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(matrix);
    ASSERT_NE(acc, nullptr);
    EXPECT_TRUE(acc->state().disabled);
    // Taken while the pane is disabled, for comparison with the enabled picture.
    const QImage disabled = matrix->grab().toImage();

    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_VINET");
    m_view->UpdateMatrixStatus();
    // Writes the text for an unused matrix although one is now set. With the same words in both
    // pictures, a difference can only come from the way the state is drawn.
    SetPaneText(ID_STATUS_MATRIX, GetUiText(IDS_STATUS_MATRIX_PREFIX) + QStringLiteral("NotUsed"));
    m_frame->commands().updateAll();
    EXPECT_TRUE(matrix->isEnabled());
    // The interface obtained earlier is asked again, so it has to report the pane's present state.
    EXPECT_FALSE(acc->state().disabled);
    EXPECT_NE(matrix->grab().toImage(), disabled); // the same text, drawn otherwise
}

} // namespace
