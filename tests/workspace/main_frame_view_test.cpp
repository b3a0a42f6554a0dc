// The wall view inside the main frame: its first update when the frame is shown, the status panes it
// writes, and ribbon buttons clicked with the mouse reaching its handlers, with a pseudo-terminal as
// the wall controller. Every window is closed.
#include "workspace/main_frame.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "res/command_ids.h"
#include "view_test_fixture.h"
#include "workspace/main_frame_services.h"
#include "workspace/vexilo_view.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using vxtest::PtyPeer;

constexpr qsizetype kFrameBytes = 11;

class FrameWithViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedLanguage = g_language;
        g_language = 1;
        theApp.m_nUserLevel = 0;
        vxtest::ResetSettings();
        ASSERT_TRUE(m_wall.ok());
        vxtest::UsePort(0, m_wall.path());
        m_frame = std::make_unique<CMainFrame>();
        m_frame->SetScreenMetrics([] { return vx::ScreenMetrics{1920, 1050}; });
        m_frame->commands().setIdleUpdates(false);
        ASSERT_TRUE(m_frame->LoadFrame());
        m_view = vx::InstallWallView(*m_frame);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
        m_frame->commands().updateAll();
    }

    void TearDown() override
    {
        m_frame.reset();
        EXPECT_EQ(theApp.m_pView, nullptr);
        g_language = m_savedLanguage;
    }

    QToolButton* Button(vx::CommandId id)
    {
        return qobject_cast<QToolButton*>(m_frame->m_wndRibbonBar.elementWidget(id));
    }

    void Click(vx::CommandId id)
    {
        QToolButton* button = Button(id);
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    QString Pane(vx::CommandId id) { return m_frame->m_wndStatusBar.FindByID(id)->GetText(); }

    vxtest::ScopedWorkDir m_dir;
    PtyPeer m_wall;
    std::unique_ptr<CMainFrame> m_frame;
    CVexiloView* m_view = nullptr;
    uint8_t m_savedLanguage = 1;
};

TEST_F(FrameWithViewTest, FirstUpdateRunsWhenTheFrameIsShown)
{
    EXPECT_EQ(m_frame->GetActiveView(), m_view);
    EXPECT_EQ(theApp.m_pView, m_view);
    EXPECT_FALSE(m_view->IsPortClosed(0));
    EXPECT_EQ(m_view->m_wallGrid.rowCount(), 4);
    EXPECT_FALSE(m_view->m_wallGrid.geometry().isEmpty());
    EXPECT_EQ(Pane(ID_STATUS_COMM), QStringLiteral("Comm Port：(") + m_wall.path() + QStringLiteral(" COMxx COMxx COMxx)   Open"));
    EXPECT_EQ(Pane(ID_STATUS_UNITS), QStringLiteral("Screen Unit： 4 X 4"));
    EXPECT_EQ(Pane(ID_STATUS_MATRIX), QStringLiteral("Matrix Select：NotUsed"));
    ASSERT_NE(Button(ID_COMM_OPEN_CLOSE), nullptr);
    EXPECT_EQ(Button(ID_COMM_OPEN_CLOSE)->text(), QStringLiteral("Close-Comm"));
}

TEST_F(FrameWithViewTest, RibbonClicksRunTheViewsHandlersAndDisabledOnesDoNothing)
{
    vxtest::DragUnits(*m_view, 0, 0, 1, 2);
    Click(ID_WALL_SPLICE);
    EXPECT_EQ(m_wall.Read(kFrameBytes).toHex(' '), QByteArray("e8 11 32 20 00 00 00 00 00 00 ee"));
    Click(ID_POWER_OFF);
    EXPECT_EQ(m_wall.Read(kFrameBytes).toHex(' '), QByteArray("e8 11 32 10 00 00 00 00 00 00 ee"));

    // A guest's image adjustment is disabled: its click opens nothing.
    int made = 0;
    m_view->SetDialogFactory(vx::ViewDialog::ImageAdjust, [&made](CVexiloView&) -> QWidget* {
        ++made;
        return nullptr;
    });
    ASSERT_NE(Button(ID_IMAGE_ADJUST), nullptr);
    EXPECT_FALSE(Button(ID_IMAGE_ADJUST)->isEnabled());
    Click(ID_IMAGE_ADJUST);
    EXPECT_EQ(made, 0);

    // The link closed by its button: the wall commands are disabled and their clicks send nothing.
    Click(ID_COMM_OPEN_CLOSE);
    EXPECT_TRUE(m_view->IsPortClosed(0));
    EXPECT_EQ(Button(ID_COMM_OPEN_CLOSE)->text(), QStringLiteral("Open-Comm"));
    EXPECT_EQ(Pane(ID_STATUS_COMM), QStringLiteral("Comm Port：(COMxx COMxx COMxx COMxx)   Close"));
    EXPECT_FALSE(Button(ID_WALL_SPLICE)->isEnabled());
    Click(ID_WALL_SPLICE);
    Click(ID_WALL_SINGLE);

    // Opened again: the first frame on the line is the one sent now.
    Click(ID_COMM_OPEN_CLOSE);
    ASSERT_FALSE(m_view->IsPortClosed(0));
    EXPECT_TRUE(Button(ID_WALL_SINGLE)->isEnabled());
    Click(ID_WALL_SINGLE);
    EXPECT_EQ(m_wall.Read(kFrameBytes).toHex(' '), QByteArray("e8 11 32 b9 00 00 00 00 00 00 ee"));
}

TEST_F(FrameWithViewTest, ClosingTheFrameClosesTheLinkBeforeTheViewGoes)
{
    ASSERT_TRUE(m_view->m_ports[0].ThreadsRunning());
    m_frame->close();
    EXPECT_TRUE(m_view->IsPortClosed(0));
    EXPECT_FALSE(m_view->m_ports[0].ThreadsRunning());
}

} // namespace
