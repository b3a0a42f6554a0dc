// Preview windows on the real wall view, driven with real mouse events: tiling and number reuse, drags
// held on the wall, each zone's cursor and resize, the four buttons, the window commands through the
// registry, hide, show and resize, the context menu, and a wall link that stays silent throughout.
#include "workspace/sub_win_dlg.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "res/command_ids.h"
#include "support/pty_pair.h"
#include "view_test_fixture.h"
#include "workspace/vexilo_view.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PreviewWindowTest : public vxtest::ViewTest {
protected:
    // A 2 x 2 wall on a 400 x 240 view: units of 200 x 120, half units of 100 x 60.
    void ShowWall(bool reset = true)
    {
        if (reset)
            vxtest::ResetSettings(2, 2);
        ShowView();
        m_view->SetWindowRandom([this] { return m_nextRandom++; });
    }
    void Dispatch(vx::CommandId id) { ASSERT_TRUE(m_registry->dispatch(id)) << id; }
    CSubWinDlg* Window(int n) const { return m_view->m_windows[n].m_pDlg; }
    const WindowRecord& Record(int n) const { return m_view->m_windows[n]; }
    QRect RecordRect(int n) const
    {
        const WindowRecord& r = Record(n);
        return QRect(r.m_x, r.m_y, r.m_cx, r.m_cy);
    }
    // The window's place in the grid's client coordinates, as the widget stands.
    QRect Placed(int n) const { return Window(n)->geometry().translated(-m_view->GridOrigin()); }
    int PreviewChildren() const { return int(m_view->findChildren<CSubWinDlg*>(Qt::FindDirectChildrenOnly).size()); }

    // Presses at a point of the window (moving there first, as a real mouse does), drags to a point of
    // the grid and releases there.
    void Drag(int n, QPoint from, QPoint toGrid)
    {
        CSubWinDlg* w = Window(n);
        QTest::mouseMove(w, from);
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
        const QPoint to = w->mapFrom(m_view.get(), toGrid + m_view->GridOrigin());
        QTest::mouseMove(w, (from + to) / 2);
        QTest::mouseMove(w, w->mapFrom(m_view.get(), toGrid + m_view->GridOrigin()));
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->mapFrom(m_view.get(), toGrid + m_view->GridOrigin()));
    }
    // Puts window n at a rectangle of the grid as the view's own moves do: the record first.
    void Place(int n, const QRect& rect)
    {
        WindowRecord& r = m_view->m_windows[n];
        r.m_x = rect.x();
        r.m_y = rect.y();
        r.m_cx = rect.width();
        r.m_cy = rect.height();
        Window(n)->setGeometry(rect.translated(m_view->GridOrigin()));
        m_view->StoreWindowRelativeRect(n);
    }
    // Closes every window but n.
    void KeepOnly(int n)
    {
        for (int i = 1; i <= vx::kLastWindow; ++i) {
            if (i != n && Record(i).m_bUsed)
                Window(i)->OnClose();
        }
    }

    uint32_t m_nextRandom = 0;
};

TEST_F(PreviewWindowTest, NewWindowTilesTheWallAndReusesAClosedNumber)
{
    vxtest::PtyPeer wall;
    ASSERT_TRUE(wall.ok());
    vxtest::ResetSettings(2, 2);
    vxtest::UsePort(0, wall.path());
    theApp.m_settings.m_strInputSource = QStringLiteral("VGA");
    ShowWall(false);
    ASSERT_FALSE(m_view->IsPortClosed(0));
    const int childrenBefore = PreviewChildren();
    const qsizetype objectsBefore = m_view->findChildren<QObject*>().size();
    m_frame.calls.clear();

    Dispatch(ID_WINDOW_NEW);
    ASSERT_EQ(m_view->CountUsedWindows(), 16);
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const int i = n - 1;
        EXPECT_EQ(Placed(n), QRect(100 * (i % 4), 60 * (i / 4), 100, 60));
        EXPECT_EQ(RecordRect(n), Placed(n));
        EXPECT_TRUE(Window(n)->isVisible());
        EXPECT_TRUE(Record(n).m_bShown);
        EXPECT_EQ(Window(n)->m_nWindow, n);
        EXPECT_EQ(Window(n)->m_bSelected, n == 16 ? 1 : 0);
        EXPECT_EQ(m_view->m_strWindowSource[n], QStringLiteral("VGA"));
        EXPECT_EQ(Record(n).m_nSource, 6);
        // The injected numbers pick the colours in turn.
        EXPECT_EQ(Record(n).m_color, m_view->m_windowColors[i]);
        EXPECT_FLOAT_EQ(Record(n).m_fx, float(100 * (i % 4)) / 400.0f);
    }
    EXPECT_EQ(m_view->m_nActiveWindow, 16);
    EXPECT_EQ(m_view->m_nWindowCount, 16);
    // The trees are set once, after the loop.
    EXPECT_EQ(m_frame.calls, (std::vector<std::string>{"select 1", "refresh 6"}));

    Dispatch(ID_WINDOW_NEW);
    EXPECT_EQ(m_view->CountUsedWindows(), 16);
    EXPECT_EQ(m_view->m_nWindowCount, 16);

    // Window 3's close button, clicked; the number is free and its widget goes.
    QTest::mouseClick(Window(3)->m_btnClose, Qt::LeftButton);
    EXPECT_FALSE(Record(3).m_bUsed);
    EXPECT_EQ(Window(3), nullptr);
    EXPECT_EQ(PreviewChildren(), childrenBefore + 15);
    Dispatch(ID_WINDOW_NEW);
    ASSERT_EQ(m_view->CountUsedWindows(), 16);
    ASSERT_NE(Window(3), nullptr);
    EXPECT_EQ(Placed(3), QRect(0, 0, 100, 60));
    EXPECT_EQ(m_view->m_nActiveWindow, 3);
    EXPECT_EQ(Window(16)->m_bSelected, 0);
    // It lies over window 1: the top-left cell's point belongs to window 3.
    QWidget* top = m_view->childAt(m_view->GridOrigin() + QPoint(50, 40));
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top == Window(3) || Window(3)->isAncestorOf(top));

    // Closing and refilling a full wall again and again leaves no widget behind.
    for (int round = 0; round < 5; ++round) {
        Dispatch(ID_WINDOW_CLOSE);
        EXPECT_EQ(m_view->CountUsedWindows(), 0);
        EXPECT_EQ(PreviewChildren(), childrenBefore);
        Dispatch(ID_WINDOW_NEW);
        EXPECT_EQ(PreviewChildren(), childrenBefore + 16);
    }
    Dispatch(ID_WINDOW_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_view->findChildren<QObject*>().size(), objectsBefore);

    // None of it is a wall command.
    EXPECT_TRUE(wall.ReadFor(std::chrono::milliseconds(200)).isEmpty());
}

TEST_F(PreviewWindowTest, NewWindowBeforeTheGridHasALayoutCreatesNothing)
{
    vxtest::ResetSettings(2, 2);
    CVexiloView view;
    view.AttachFrame(&m_frame, m_registry.get());
    ASSERT_TRUE(m_registry->dispatch(ID_WINDOW_NEW));
    EXPECT_EQ(view.CountUsedWindows(), 0);
    EXPECT_TRUE(view.findChildren<CSubWinDlg*>().isEmpty());
    view.AttachFrame(nullptr, nullptr);
}

TEST_F(PreviewWindowTest, WindowCommandsAreAlwaysEnabledAndStatusOnlyTogglesItsCheck)
{
    ShowWall();
    ASSERT_TRUE(m_view->IsPortClosed(0));
    for (bool preview : {false, true}) {
        m_view->m_bNoCommMode = preview;
        for (vx::CommandId id : {ID_WINDOW_NEW, ID_WINDOW_SHOW, ID_WINDOW_HIDE, ID_WINDOW_CLOSE, ID_WINDOW_STATUS,
                                 ID_WINDOW_MINIMIZE, ID_WINDOW_MAXIMIZE, ID_WINDOW_FIT})
            EXPECT_TRUE(m_registry->query(id).enabled()) << id << " preview " << preview;
    }
    QAction* status = m_registry->action(ID_WINDOW_STATUS);
    m_registry->updateAll();
    EXPECT_FALSE(status->isChecked());
    Dispatch(ID_WINDOW_STATUS);
    EXPECT_TRUE(m_view->m_bWindowStatus);
    EXPECT_TRUE(status->isChecked());
    EXPECT_EQ(m_view->CountUsedWindows(), 0);
    // Toggled directly, the view asks for the pass that shows it.
    m_view->OnWindowStatus();
    EXPECT_FALSE(m_view->m_bWindowStatus);
    QCoreApplication::processEvents();
    EXPECT_FALSE(status->isChecked());
}

TEST_F(PreviewWindowTest, DragsMoveTheWindowAndStopAtEachEdgeOfTheWall)
{
    ShowWall();
    Dispatch(ID_WINDOW_NEW);
    KeepOnly(6); // at (100, 60)
    struct Case {
        const char* what;
        QPoint to; // the grid point the grab point is dragged to
        QPoint at;
    };
    // Grabbed at (40, 30) of the window, inside its body.
    const Case cases[] = {
        {"inside", {190, 130}, {150, 100}},
        {"past the left edge", {-80, 130}, {0, 100}},
        {"past the top edge", {190, -80}, {150, 0}},
        {"past the right edge", {700, 130}, {300, 100}},
        {"past the bottom edge", {190, 500}, {150, 180}},
        {"past the bottom-right corner", {900, 900}, {300, 180}},
    };
    for (const Case& c : cases) {
        Drag(6, QPoint(40, 30), c.to);
        EXPECT_EQ(Placed(6).topLeft(), c.at) << c.what;
        EXPECT_EQ(Placed(6).size(), QSize(100, 60)) << c.what;
        EXPECT_EQ(RecordRect(6), Placed(6)) << c.what;
        EXPECT_FALSE(Window(6)->m_bMoveCapture) << c.what;
        EXPECT_FLOAT_EQ(Record(6).m_fx, float(c.at.x()) / 400.0f) << c.what;
    }
    // Dragged to the bottom-right, the window covers the second row and column of units.
    EXPECT_EQ((std::array{Record(6).m_nFirstRow, Record(6).m_nFirstCol, Record(6).m_nLastRow, Record(6).m_nLastCol}),
              (std::array<uint8_t, 4>{2, 2, 2, 2}));
}

TEST_F(PreviewWindowTest, EachZoneShowsItsCursorAndResizesItsEdges)
{
    ShowWall();
    Dispatch(ID_WINDOW_NEW);
    KeepOnly(6);
    struct Case {
        const char* what;
        QPoint grab;   // in the 100 x 60 window
        uint8_t zone;
        Qt::CursorShape cursor;
        QPoint toGrid; // where the mouse point goes
        QRect after;   // in grid coordinates
    };
    const QRect start(100, 60, 100, 60);
    const Case cases[] = {
        {"left", {1, 30}, 10, Qt::SizeHorCursor, {80, 90}, {80, 60, 120, 60}},
        {"right", {99, 30}, 11, Qt::SizeHorCursor, {250, 90}, {100, 60, 150, 60}},
        {"top", {50, 1}, 12, Qt::SizeVerCursor, {150, 40}, {100, 40, 100, 80}},
        {"bottom", {50, 59}, 15, Qt::SizeVerCursor, {150, 150}, {100, 60, 100, 90}},
        {"top-left", {2, 2}, 13, Qt::SizeFDiagCursor, {90, 50}, {90, 50, 110, 70}},
        {"top-right", {98, 2}, 14, Qt::SizeBDiagCursor, {220, 50}, {100, 50, 120, 70}},
        {"bottom-left", {2, 58}, 16, Qt::SizeBDiagCursor, {90, 140}, {90, 60, 110, 80}},
        {"bottom-right", {98, 58}, 17, Qt::SizeFDiagCursor, {240, 150}, {100, 60, 140, 90}},
        // Fast drags over the opposite edge leave two pixels, and the opposite edge where it was.
        {"right over the left edge", {99, 30}, 11, Qt::SizeHorCursor, {20, 90}, {100, 60, 2, 60}},
        {"left onto the right edge", {1, 30}, 10, Qt::SizeHorCursor, {199, 90}, {198, 60, 2, 60}},
        {"left far past the right edge", {1, 30}, 10, Qt::SizeHorCursor, {390, 90}, {198, 60, 2, 60}},
        {"bottom over the top edge", {50, 59}, 15, Qt::SizeVerCursor, {150, 5}, {100, 60, 100, 2}},
        {"top far past the bottom edge", {50, 1}, 12, Qt::SizeVerCursor, {150, 230}, {100, 118, 100, 2}},
        // The point stays on the wall: the far edges stop short of the grid's right and bottom.
        {"bottom-right off the wall", {98, 58}, 17, Qt::SizeFDiagCursor, {900, 900}, {100, 60, 298, 178}},
        {"top-left off the wall", {2, 2}, 13, Qt::SizeFDiagCursor, {-90, -90}, {2, 2, 198, 118}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSubWinDlg* w = Window(6);
        Place(6, start);
        QTest::mouseMove(w, QPoint(50, 30));
        QTest::mouseMove(w, c.grab);
        EXPECT_EQ(Record(6).m_nHitZone, c.zone);
        EXPECT_EQ(w->cursor().shape(), c.cursor);
        // The dragged edges go where the mouse point goes.
        Drag(6, c.grab, c.toGrid);
        EXPECT_EQ(Placed(6), c.after);
        EXPECT_EQ(RecordRect(6), c.after);
        EXPECT_FALSE(Record(6).m_bResizing);
        EXPECT_FALSE(w->m_bResizeCapture);
        EXPECT_EQ(Record(6).m_nHitZone, 0);
    }
    // Inside the body the cursor is the arrow.
    QTest::mouseMove(Window(6), QPoint(50, 30));
    EXPECT_EQ(Record(6).m_nHitZone, 2);
    EXPECT_EQ(Window(6)->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PreviewWindowTest, ButtonsSnapGiveTheDefaultSizeFillTheWallAndClose)
{
    ShowWall();
    Dispatch(ID_WINDOW_NEW);
    KeepOnly(6);
    CSubWinDlg* w = Window(6);
    // The buttons sit at the top right: snap, default size, fill the wall, close.
    EXPECT_EQ(w->m_btnSnap->geometry(), QRect(100 - 50 - 14, 3, 14, 12));
    EXPECT_EQ(w->m_btnDefaultSize->geometry(), QRect(100 - 34 - 14, 3, 14, 12));
    EXPECT_EQ(w->m_btnFillWall->geometry(), QRect(100 - 18 - 14, 3, 14, 12));
    EXPECT_EQ(w->m_btnClose->geometry(), QRect(100 - 2 - 14, 3, 14, 12));

    Place(6, QRect(130, 70, 140, 70));
    QTest::mouseClick(w->m_btnSnap, Qt::LeftButton);
    EXPECT_EQ(Placed(6), QRect(100, 60, 200, 120));
    EXPECT_EQ(RecordRect(6), Placed(6));
    // The buttons follow the right edge.
    EXPECT_EQ(w->m_btnClose->geometry(), QRect(200 - 2 - 14, 3, 14, 12));

    Place(6, QRect(130, 70, 140, 70));
    QTest::mouseClick(w->m_btnDefaultSize, Qt::LeftButton);
    EXPECT_EQ(Placed(6), QRect(100, 60, 100, 60));

    QTest::mouseClick(w->m_btnFillWall, Qt::LeftButton);
    EXPECT_EQ(Placed(6), QRect(0, 0, 400, 240));
    EXPECT_EQ(RecordRect(6), QRect(0, 0, 400, 240));
    EXPECT_FLOAT_EQ(Record(6).m_fcx, 1.0f);

    QTest::mouseClick(w->m_btnClose, Qt::LeftButton);
    EXPECT_FALSE(Record(6).m_bUsed);
    EXPECT_TRUE(Record(6).m_bShown);
    EXPECT_EQ(m_view->CountUsedWindows(), 0);
}

TEST_F(PreviewWindowTest, SizeCommandsActOnTheHighlightedWindowOnly)
{
    ShowWall();
    Dispatch(ID_WINDOW_NEW);
    // A click in window 6's body highlights it; the last new window loses the highlight.
    QTest::mouseMove(Window(6), QPoint(50, 30));
    QTest::mouseClick(Window(6), Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    EXPECT_EQ(m_view->m_nActiveWindow, 6);
    EXPECT_EQ(Window(6)->m_bSelected, 1);
    EXPECT_EQ(Window(16)->m_bSelected, 0);

    Dispatch(ID_WINDOW_MAXIMIZE);
    EXPECT_EQ(Placed(6), QRect(0, 0, 400, 240));
    for (int n : {1, 5, 7, 16})
        EXPECT_EQ(Placed(n).size(), QSize(100, 60)) << n;

    Place(6, QRect(130, 70, 140, 70));
    Dispatch(ID_WINDOW_FIT);
    EXPECT_EQ(Placed(6), QRect(100, 60, 200, 120));
    Dispatch(ID_WINDOW_MINIMIZE);
    EXPECT_EQ(Placed(6), QRect(100, 60, 100, 60));
    for (int n = 1; n <= 16; ++n) {
        const int i = n - 1;
        EXPECT_EQ(Placed(n), QRect(100 * (i % 4), 60 * (i / 4), 100, 60)) << n;
    }
}

TEST_F(PreviewWindowTest, HideShowAndViewResize)
{
    ShowWall();
    Dispatch(ID_WINDOW_NEW);
    KeepOnly(6);
    // The wall is full again, window 6 where it was and the others in the cells in number order:
    // window 16 in the fifteenth cell.
    Dispatch(ID_WINDOW_NEW);
    Place(6, QRect(130, 70, 140, 70));

    // Twice the width: shown windows double their x and width.
    m_view->resize(800, 240);
    EXPECT_EQ(m_view->m_nWallWidth, 800);
    EXPECT_EQ(Placed(6), QRect(260, 70, 280, 70));
    EXPECT_EQ(Placed(16), QRect(400, 180, 200, 60));
    EXPECT_EQ(RecordRect(16), Placed(16));

    Dispatch(ID_WINDOW_HIDE);
    for (int n = 1; n <= 16; ++n) {
        EXPECT_FALSE(Window(n)->isVisible()) << n;
        EXPECT_FALSE(Record(n).m_bShown) << n;
    }
    // Hidden windows keep their pixels through a resize.
    m_view->resize(400, 240);
    EXPECT_EQ(RecordRect(16), QRect(400, 180, 200, 60));
    // Shown again on the smaller wall, they take their places on it from their fractions.
    Dispatch(ID_WINDOW_SHOW);
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Window(n)->isVisible());
        EXPECT_TRUE(Record(n).m_bShown);
        EXPECT_TRUE(QRect(0, 0, 400, 240).contains(Placed(n)));
        EXPECT_EQ(RecordRect(n), Placed(n));
    }
    EXPECT_EQ(Placed(16), QRect(200, 180, 100, 60));
    EXPECT_EQ(Placed(6), QRect(130, 70, 140, 70));
}

// Hidden, the view shrunk, shown, the view grown back: every window is where it was, and none has
// taken the size or place of another.
TEST_F(PreviewWindowTest, HiddenWindowsComeBackAsTheyWereAfterTheViewShrankAndGrew)
{
    ShowWall();
    m_view->resize(1320, 824);
    ASSERT_EQ(m_view->WindowWall().HalfWidth(), 330);
    ASSERT_EQ(m_view->WindowWall().HalfHeight(), 206);
    Dispatch(ID_WINDOW_NEW);
    ASSERT_EQ(m_view->CountUsedWindows(), 16);
    std::vector<QRect> before;
    for (int n = 1; n <= 16; ++n)
        before.push_back(Placed(n));

    Dispatch(ID_WINDOW_HIDE);
    m_view->resize(700, 430);
    Dispatch(ID_WINDOW_SHOW);
    // On the smaller wall each window stands on its own cell of it.
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const int i = n - 1;
        EXPECT_TRUE(Window(n)->isVisible());
        EXPECT_EQ(RecordRect(n), Placed(n));
        EXPECT_NEAR(Placed(n).x(), 175 * (i % 4), 1);
        EXPECT_NEAR(Placed(n).y(), 107 * (i / 4), 2);
        EXPECT_NEAR(Placed(n).width(), 175, 1);
        EXPECT_NEAR(Placed(n).height(), 107, 1);
    }

    m_view->resize(1320, 824);
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const QRect& was = before[size_t(n - 1)];
        const QRect now = Placed(n);
        EXPECT_EQ(RecordRect(n), now);
        EXPECT_NEAR(now.x(), was.x(), 1);
        EXPECT_NEAR(now.y(), was.y(), 1);
        EXPECT_NEAR(now.width(), was.width(), 1);
        EXPECT_NEAR(now.height(), was.height(), 1);
    }
    // For a person to look at; never compared.
    QDir().mkpath(QStringLiteral("/tmp/vexilo-shots/fix-wheel"));
    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        g_language = language;
        m_view->LayoutWallGrid();
        EXPECT_TRUE(m_view->grab().save(QStringLiteral("/tmp/vexilo-shots/fix-wheel/preview-round-trip-%1.png")
                                            .arg(language ? QStringLiteral("en") : QStringLiteral("zh"))));
    }
}

TEST_F(PreviewWindowTest, DragEndsWhenTheMouseIsLost)
{
    ShowWall();
    Dispatch(ID_WINDOW_NEW);
    CSubWinDlg* w = Window(6);
    // A resize whose window is hidden mid-drag ends there.
    QTest::mouseMove(w, QPoint(99, 30));
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(99, 30));
    ASSERT_TRUE(Record(6).m_bResizing);
    Dispatch(ID_WINDOW_HIDE);
    EXPECT_FALSE(Record(6).m_bResizing);
    EXPECT_FALSE(w->m_bResizeCapture);
    EXPECT_EQ(Record(6).m_nHitZone, 0);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(99, 30));
    Dispatch(ID_WINDOW_SHOW);

    // A move whose release went to another window ends at the next move without the button.
    QTest::mouseMove(w, QPoint(50, 30));
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    ASSERT_TRUE(w->m_bMoveCapture);
    QMouseEvent stray(QEvent::MouseMove, QPointF(70, 40), w->mapToGlobal(QPointF(70, 40)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &stray);
    EXPECT_FALSE(w->m_bMoveCapture);
    const QRect before = Placed(6);
    QMouseEvent later(QEvent::MouseMove, QPointF(90, 50), w->mapToGlobal(QPointF(90, 50)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &later);
    EXPECT_EQ(Placed(6), before);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));

    // A window closed mid-drag leaves nothing holding the mouse.
    QTest::mouseMove(w, QPoint(50, 30));
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    Dispatch(ID_WINDOW_CLOSE);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(m_view->CountUsedWindows(), 0);
}

TEST_F(PreviewWindowTest, RightClickHighlightsAndOpensTheGreyedChineseMenu)
{
    ShowWall();
    Dispatch(ID_WINDOW_NEW);
    for (uint8_t language : {uint8_t(1), uint8_t(0)}) {
        g_language = language;
        CSubWinDlg* w = Window(language ? 5 : 7);
        // Through the platform window, which turns the right button into the context-menu request.
        QTest::mouseClick(m_view->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          w->mapTo(m_view.get(), QPoint(50, 30)));
        EXPECT_EQ(m_view->m_nActiveWindow, w->m_nWindow);
        QMenu* menu = w->ContextMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        QStringList texts;
        for (QAction* action : menu->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!action->isSeparator()) {
                EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
                EXPECT_EQ(action->data().value<vx::CommandId>(),
                          action->text() == QStringLiteral("环入信号") ? ID_SUBWIN_LOOP_IN : ID_SUBWIN_MENU_ITEM);
            }
        }
        EXPECT_EQ(texts, (QStringList{"最大化", "最小化", "-", "环出信号", "环入信号", "-", "属性设置"}));
        menu->close();
    }
}

} // namespace
