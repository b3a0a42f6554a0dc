// Helpers of the wall view's tests. UI thread; the pseudo-terminals are closed with their peers.
#include "view_test_fixture.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "support/wait_until.h"
#include "workspace/main_frame.h"
#include "workspace/main_frame_services.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

namespace vxtest {

// Stands in for both sides of a wall view under test: the device on its port and the user at its
// grid. Reads from the master are cut into 1 ms slices, so the view's event loop runs in between
// on the same thread. Settings go straight into the global theApp, which outlives a single test,
// so SetUp resets them before a view exists and TearDown puts the user level back. A test
// therefore calls UsePort after SetUp, which disables every port, and before ShowView.
QByteArray PtyPeer::Read(qsizetype n)
{
    QByteArray out;
    // A short read of the master at a time, so the view's timers and posted calls run in between.
    WaitUntil([&] {
        // Asks only for what is still missing: with 3 of 8 bytes in, the next request is for 5.
        out += m_pty.Read(int(n - out.size()), std::chrono::milliseconds(1));
        return out.size() >= n;
    });
    return out;
}

QByteArray PtyPeer::ReadFor(std::chrono::milliseconds time)
{
    QByteArray out;
    // The steady clock keeps the span right even when the system time is changed meanwhile.
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        out += m_pty.Read(4096, std::chrono::milliseconds(1));
    }
    return out;
}

void RecordingFrame::RestartProgram()
{
    ++restarts;
    // The relative name resolves against the current directory. If the file does not open,
    // settingsAtRestart keeps its earlier value.
    QFile file(QStringLiteral("Setting.ini"));
    if (file.open(QIODevice::ReadOnly))
        settingsAtRestart = file.readAll();
}

void ResetSettings(int rows, int cols)
{
    AppSettings& s = theApp.m_settings;
    s.m_strPanelMaxRow = QString::number(rows);
    s.m_strPanelMaxCol = QString::number(cols);
    s.m_strUiUnitMode = QStringLiteral("0");
    s.m_strBoardType = QStringLiteral("0");
    s.m_strInputSource = QStringLiteral("VIDEO");
    s.m_strUnitColorEn = QStringLiteral("0");
    s.m_strColorIndex.fill(QStringLiteral("16"));
    for (auto& row : s.m_cycle.m_strSelEn)
        row.fill(QStringLiteral("0"));
    for (MatrixConfig& matrix : s.m_matrix) {
        matrix.m_strType = QStringLiteral("NotUsed");
        matrix.m_strLinkage = QStringLiteral("0");
        matrix.m_strAddr = QStringLiteral("1");
        matrix.m_strDelay = QStringLiteral("100");
        // The text is looked up at this moment, so the language must be set first; ViewTest's
        // m_language is constructed before SetUp runs.
        matrix.m_strConfigMode = GetUiText(40102);
        matrix.m_strInNm.fill(QString());
        matrix.m_strOut.fill(QString());
    }
    for (PortSettings& port : s.m_ports) {
        port.m_strEnable = QStringLiteral("0");
        port.m_strConn = QStringLiteral("0");
        port.m_strName = QStringLiteral("COM1");
        port.m_strBaudRate = QStringLiteral("9600");
    }
    theApp.m_strNetConnEn = QStringLiteral("0");
    theApp.m_strNetIPaddr = QString();
    theApp.FillInputSources();
    theApp.m_nMatrixInput.fill(0);
}

void UsePort(int n, const QString& path)
{
    // n is used as the index as it stands, so it must be a valid position in m_ports.
    PortSettings& port = theApp.m_settings.m_ports[n];
    port.m_strEnable = QStringLiteral("1");
    port.m_strConn = QStringLiteral("1");
    port.m_strName = path;
}

bool ShowMainFrameWithView(std::unique_ptr<CMainFrame>& frame, CVexiloView*& view)
{
    frame = std::make_unique<CMainFrame>();
    frame->SetScreenMetrics([] { return vx::ScreenMetrics{1920, 1050}; });
    // On a failed load the caller's view pointer stays untouched; when only the exposure fails, it
    // is already set.
    if (!frame->LoadFrame())
        return false;
    view = vx::InstallWallView(*frame);
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get()))
        return false;
    frame->commands().updateAll();
    return true;
}

QPoint CellCentre(const CVexiloView& view, int row, int col)
{
    // visualRect answers in viewport coordinates, which is why the mouse helpers send their events
    // to the viewport and not to the grid itself.
    return view.m_wallGrid.visualRect(view.m_wallGrid.model()->index(row, col)).center();
}

void ClickUnit(CVexiloView& view, int row, int col, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(view.m_wallGrid.viewport(), Qt::LeftButton, modifiers, CellCentre(view, row, col));
}

void DragUnits(CVexiloView& view, int fromRow, int fromCol, int toRow, int toCol)
{
    QWidget* viewport = view.m_wallGrid.viewport();
    const QPoint from = CellCentre(view, fromRow, fromCol);
    const QPoint to = CellCentre(view, toRow, toCol);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // The stop halfway gives the grid a move between press and arrival, as a real drag would.
    QTest::mouseMove(viewport, (from + to) / 2);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
}

void RightClickUnit(CVexiloView& view, int row, int col)
{
    QTest::mouseClick(view.m_wallGrid.viewport(), Qt::RightButton, Qt::NoModifier, CellCentre(view, row, col));
}

void ViewTest::SetUp()
{
    m_savedLevel = theApp.m_nUserLevel;
    theApp.m_nUserLevel = 0;
    ResetSettings();
    m_registry = std::make_unique<vx::CommandRegistry>();
}

void ViewTest::ShowView()
{
    m_view = std::make_unique<CVexiloView>();
    m_view->AttachFrame(&m_frame, m_registry.get());
    m_view->resize(400, 240);
    m_view->show();
    // A failed ASSERT leaves only ShowView; the calling test carries on unless it checks for the
    // failure.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
}

void ViewTest::TearDown()
{
    // A test that never called ShowView has no view here.
    if (m_view)
        m_view->CloseAllPorts();
    // The view goes before the registry, because it was handed a plain pointer to it.
    m_view.reset();
    m_registry.reset();
    theApp.m_nUserLevel = m_savedLevel;
}

} // namespace vxtest
