// The unit grid in the wall view: cell texts with sources, matrix routes and cycle marks, unit
// colours, the cells filling the grid with the geometry members, the wall status panes, the board
// type's unit menu on a right click, and the grid as the keyboard and a screen reader meet it.
#include "workspace/vexilo_view.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "res/command_ids.h"
#include "view_test_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using vxtest::ClickUnit;
using vxtest::DragUnits;
using vxtest::PtyPeer;

class WallGridTest : public vxtest::ViewTest {
protected:
    QString Text(int r, int c) const { return m_view->m_wallGrid.item(r, c)->text(); }
    QColor Background(int r, int c) const { return m_view->m_wallGrid.item(r, c)->background().color(); }
    std::array<int, 4> Selection() const
    {
        const vx::UnitRange range = m_view->m_wallGrid.selectedRange();
        return {range.firstRow, range.firstCol, range.lastRow, range.lastCol};
    }
    std::array<int, 2> Current() const
    {
        const QModelIndex current = m_view->m_wallGrid.currentIndex();
        return {current.row(), current.column()};
    }
};

// A cell text is the position, a space, then the source. With no source the space remains, hence
// "1:1 ".
TEST_F(WallGridTest, TwoByTwoWallWithoutSourcesShowsThePositions)
{
    vxtest::ResetSettings(2, 2);
    ShowView();
    EXPECT_EQ(Text(0, 0), QStringLiteral("1:1 "));
    EXPECT_EQ(Text(0, 1), QStringLiteral("1:2 "));
    EXPECT_EQ(Text(1, 0), QStringLiteral("2:1 "));
    EXPECT_EQ(Text(1, 1), QStringLiteral("2:2 "));
    EXPECT_EQ(m_view->m_wallGrid.item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(m_frame.panes[ID_STATUS_UNITS], QStringLiteral("Screen Unit： 2 X 2"));
}

TEST_F(WallGridTest, UnitsPaneGivesRowsFirstInBothLanguages)
{
    vxtest::ResetSettings(3, 5);
    g_language = 0;
    ShowView();
    EXPECT_EQ(m_frame.panes[ID_STATUS_UNITS], QStringLiteral("拼接单元： 3 X 5"));
    EXPECT_EQ(m_frame.panes[ID_STATUS_MATRIX], QStringLiteral("矩阵选择：NotUsed"));
    g_language = 1;
    // Changing the global alone doesn't touch a text already in the pane; loading the size again
    // writes it in the new language.
    m_view->LoadWallSize();
    EXPECT_EQ(m_frame.panes[ID_STATUS_UNITS], QStringLiteral("Screen Unit： 3 X 5"));
}

TEST_F(WallGridTest, SavingTheWallSizeWritesTheViewsRowsAndColumns)
{
    ShowView();
    // Different numbers for rows and columns, so that swapping them in the file or the pane would
    // show.
    m_view->m_nRows = 3;
    m_view->m_nCols = 6;
    m_view->SaveWallSize();
    const QByteArray ini = m_dir.read(QStringLiteral("Setting.ini"));
    EXPECT_TRUE(ini.contains("PanelMaxRow=3")) << ini.constData();
    EXPECT_TRUE(ini.contains("PanelMaxCol=6")) << ini.constData();
    EXPECT_EQ(m_frame.panes[ID_STATUS_UNITS], QStringLiteral("Screen Unit： 3 X 6"));
    // The set-up rebuilds the cells for the new size; the source names stay by row and column.
    m_view->m_strUnitSource[2][5] = QStringLiteral("DVI");
    m_view->SetupWallGrid();
    EXPECT_EQ(m_view->m_wallGrid.rowCount(), 3);
    EXPECT_EQ(m_view->m_wallGrid.columnCount(), 6);
    EXPECT_EQ(Text(2, 5), QStringLiteral("3:6 DVI"));
    // After the set-up the selection is the first unit alone, with both corners at (0, 0).
    const vx::UnitRange range = m_view->m_wallGrid.selectedRange();
    EXPECT_EQ((std::array{range.firstRow, range.firstCol, range.lastRow, range.lastCol}), (std::array{0, 0, 0, 0}));
}

// A size is divided by the number of units and the remainder handed out one pixel at a time from
// the start. 403 over 4 columns is 100 with 3 left, giving 101, 101, 101, 100; 90 over 4 rows is
// 22 with 2 left, giving 23, 23, 22, 22. The unit members hold the plain quotient, 100 and 22,
// while the wall members hold the full size.
TEST_F(WallGridTest, CellsFillTheGridWithTheRemainderOnTheFirstColumnsAndRows)
{
    ShowView();
    struct Case {
        int width, height;
        int colWidths[4], rowHeights[4];
        int unitWidth, unitHeight;
    };
    const Case cases[] = {
        {403, 90, {101, 101, 101, 100}, {23, 23, 22, 22}, 100, 22},
        {400, 240, {100, 100, 100, 100}, {60, 60, 60, 60}, 100, 60},
        {122, 83, {31, 31, 30, 30}, {21, 21, 21, 20}, 30, 20},
    };
    for (const Case& c : cases) {
        m_view->resize(c.width, c.height);
        // Lets pending layout events run before the sizes are read.
        QCoreApplication::processEvents();
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(m_view->m_wallGrid.geometry(), QRect(0, 0, c.width, c.height));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(m_view->m_wallGrid.columnWidth(i), c.colWidths[i]) << "column " << i;
            EXPECT_EQ(m_view->m_wallGrid.rowHeight(i), c.rowHeights[i]) << "row " << i;
        }
        EXPECT_EQ(m_view->m_nWallWidth, c.width);
        EXPECT_EQ(m_view->m_nWallHeight, c.height);
        EXPECT_EQ(m_view->m_nUnitWidth, c.unitWidth);
        EXPECT_EQ(m_view->m_nUnitHeight, c.unitHeight);
    }
}

TEST_F(WallGridTest, ALargeWallStillFillsASmallGridAndNeverScrolls)
{
    // Fifteen units a side in a small window: each cell gets its share, however thin, so every
    // unit stays on screen and where the wall puts it.
    vxtest::ResetSettings(15, 15);
    ShowView();
    m_view->resize(200, 100);
    QCoreApplication::processEvents();
    const vx::WallGrid& grid = m_view->m_wallGrid;
    int width = 0;
    int height = 0;
    for (int i = 0; i < 15; ++i) {
        width += grid.columnWidth(i);
        height += grid.rowHeight(i);
    }
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 100);
    EXPECT_EQ(m_view->m_nUnitWidth, 200 / 15);
    EXPECT_EQ(m_view->m_nUnitHeight, 100 / 15);

    // A drag that runs past the last column selects up to it and leaves the wall in place.
    QWidget* viewport = m_view->m_wallGrid.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Beyond the 200 by 100 grid in both directions, with the button still down.
    QTest::mouseMove(viewport, QPoint(260, 140));
    // Time for scrolling driven by a timer, as item views do when a drag is held outside them, to
    // take effect if it were going to.
    QTest::qWait(150);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(260, 140));
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
}

// The index is kept as text and cut to 8 bits before use: 258 becomes 2, green, whereas 200
// survives the cut but lies beyond the last colour, 15, and gives silver. Entries are 15 to a row
// whatever the wall's width, so on this four-column wall (1, 1) reads entry 16 and not entry 5.
TEST_F(WallGridTest, UnitColoursFollowColorIndexOrStaySilver)
{
    const QColor silver(192, 192, 192);
    auto& index = theApp.m_settings.m_strColorIndex;
    index[0] = QStringLiteral("0");      // (0, 0) red
    index[1] = QStringLiteral("3");      // (0, 1) cyan
    index[2] = QStringLiteral("16");     // (0, 2) the default: silver
    index[3] = QStringLiteral("200");    // (0, 3) above 15: silver
    index[15] = QStringLiteral("14");    // (1, 0): entries are laid out 15 to a row
    index[16] = QStringLiteral("258");   // (1, 1): 8 bits of 258 are 2, green
    theApp.m_settings.m_strUnitColorEn = QStringLiteral("1");
    ShowView();
    EXPECT_EQ(Background(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(Background(0, 1), QColor(0, 255, 255));
    EXPECT_EQ(Background(0, 2), silver);
    EXPECT_EQ(Background(0, 3), silver);
    EXPECT_EQ(Background(1, 0), QColor(33, 30, 96));
    EXPECT_EQ(Background(1, 1), QColor(0, 255, 0));

    // The indices are still set, so silver now comes from the switch alone. The new layout is
    // needed for the cells to take up the change.
    theApp.m_settings.m_strUnitColorEn = QStringLiteral("0");
    m_view->LayoutWallGrid();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(Background(0, c), silver) << c;
}

// A routed cell reads position, source, input number with its name, then the cycle mark: P while
// the cycle is stopped, R while it runs. The test changes one input of that text at a time and
// lays the grid out again.
TEST_F(WallGridTest, RouteTextsAndCycleMarks)
{
    PtyPeer wall;
    ASSERT_TRUE(wall.ok());
    // Set before the view is shown, so that the source command further down has a link to send on.
    vxtest::UsePort(0, wall.path());
    MatrixConfig& hdmi = theApp.m_settings.m_matrix[2];
    hdmi.m_strType = QStringLiteral("HDMI_XX");
    // Names are stored from 0 and shown from 1: entry 0 appears as "001_DVD" and entry 4 as
    // "005_PC".
    hdmi.m_strInNm[0] = QStringLiteral("DVD");
    hdmi.m_strInNm[4] = QStringLiteral("PC");
    // Marks row 1, column 2, shown as 2:3, as part of the cycle. Its neighbour 2:2 stays unmarked,
    // for comparison.
    theApp.m_settings.m_cycle.m_strSelEn[1][2] = QStringLiteral("1");
    ShowView();

    DragUnits(*m_view, 1, 1, 1, 2);
    ASSERT_TRUE(m_registry->dispatch(ID_SOURCE_HDMI));
    EXPECT_EQ(Text(1, 1), QStringLiteral("2:2 HDMI (001_DVD)"));
    EXPECT_EQ(Text(1, 2), QStringLiteral("2:3 HDMI (001_DVD) (P:√)"));

    // Unit 2:3 is unit 7 on a 4-column wall; in the default mode it is fed by output 7.
    m_view->m_nMatrixRoute[2][6] = 4;
    m_view->m_bCycleRunning = true;
    m_view->LayoutWallGrid();
    EXPECT_EQ(Text(1, 2), QStringLiteral("2:3 HDMI (005_PC) (R:√)"));

    // Manual mode: an output table entry that is no number gives output 0, which no input feeds.
    hdmi.m_strConfigMode = GetUiText(40103);
    hdmi.m_strOut[7] = QStringLiteral("x");
    // This table is indexed by the unit number counted from 1: entry 6 is unit 2:2 and entry 7 is
    // unit 2:3. Unit 2:2 now takes output 7, which was given input 5 above, so the name moves to
    // it.
    hdmi.m_strOut[6] = QStringLiteral("7");
    m_view->LayoutWallGrid();
    EXPECT_EQ(Text(1, 2), QStringLiteral("2:3 HDMI (R:√)"));
    EXPECT_EQ(Text(1, 1), QStringLiteral("2:2 HDMI (005_PC)"));

    // A source whose matrix is not used shows no route, whatever was switched.
    hdmi.m_strType = QStringLiteral("NotUsed");
    m_view->LayoutWallGrid();
    EXPECT_EQ(Text(1, 1), QStringLiteral("2:2 HDMI"));
    m_view->m_bCycleRunning = false;
}

// What the grid's client repaints: the regions of its paint events.
class PaintRegions : public QObject {
public:
    // Watches from construction to destruction. The widget isn't owned and has to outlive this
    // object, whose destructor takes the filter off again.
    explicit PaintRegions(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintRegions() override { m_widget->removeEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        // False passes the event on, so the widget still paints and watching changes nothing.
        return false;
    }

private:
    QWidget* m_widget;
};

// The source command should repaint one rectangle that bounds the changed cells, in one paint
// event. Each case builds on the last, which is why repeating the same source on the same block
// expects no paint at all.
TEST_F(WallGridTest, ASourceRepaintsTheChangedCellsOnlyUnderOneRectangle)
{
    PtyPeer wall;
    ASSERT_TRUE(wall.ok());
    vxtest::UsePort(0, wall.path());
    ShowView();
    vx::WallGrid& grid = m_view->m_wallGrid;
    // The cell's rectangle in viewport coordinates, the same ones paint events use. The table
    // below calls it after ShowView, when the cells have their final sizes.
    const auto cell = [&](int r, int c) { return grid.visualRect(grid.model()->index(r, c)); };
    const struct {
        const char* what;
        int firstRow, firstCol, lastRow, lastCol;
        vx::CommandId source;
        QRect repainted; // none when nothing changed
    } cases[] = {
        {"a block of units", 1, 1, 2, 3, ID_SOURCE_HDMI, cell(1, 1).united(cell(2, 3))},
        {"the same source again", 1, 1, 2, 3, ID_SOURCE_HDMI, {}},
        {"one unit", 3, 0, 3, 0, ID_SOURCE_DVI, cell(3, 0)},
        {"the whole wall", 0, 0, 3, 3, ID_SOURCE_DVI, cell(0, 0).united(cell(3, 3))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DragUnits(*m_view, c.firstRow, c.firstCol, c.lastRow, c.lastCol);
        QCoreApplication::processEvents(); // the selection's own repaint
        // Created after the selection has been painted, so that repaint isn't counted. It lives
        // for one case, and each case therefore starts with an empty list.
        PaintRegions paints(grid.viewport());
        ASSERT_TRUE(m_registry->dispatch(c.source));
        QCoreApplication::processEvents();
        // A default rectangle is the table's sign for no repaint expected.
        if (c.repainted.isNull()) {
            EXPECT_TRUE(paints.regions.isEmpty());
            continue;
        }
        ASSERT_EQ(paints.regions.size(), 1);
        // For the last case unit 4:1 already shows DVI, but the rectangle round the other changed
        // units covers it too, so the whole wall is expected.
        EXPECT_EQ(paints.regions.front(), QRegion(c.repainted));
    }
    EXPECT_EQ(Text(3, 0), QStringLiteral("4:1 DVI"));
}

// With an empty setting the name is derived from the current source number, here 10 for DVI, and
// is both written back to the setting and put on the selected unit.
TEST_F(WallGridTest, ApplyingASourceWithAnEmptySettingStoresTheCurrentName)
{
    ShowView();
    ClickUnit(*m_view, 2, 2);
    theApp.m_settings.m_strInputSource.clear();
    theApp.m_nCurSource = 10;
    m_view->ApplySourceNameToSelection();
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QStringLiteral("DVI"));
    EXPECT_EQ(Text(2, 2), QStringLiteral("3:3 DVI"));

    // Nothing selected: no unit changes.
    ClickUnit(*m_view, 2, 2, Qt::ControlModifier);
    theApp.m_settings.m_strInputSource = QStringLiteral("VGA");
    m_view->ApplySourceNameToSelection();
    EXPECT_EQ(Text(2, 2), QStringLiteral("3:3 DVI"));
}

TEST_F(WallGridTest, MatrixPaneAndIdEditFollowTheCurrentSourcesMatrix)
{
    // Entry 1 is the matrix that serves VGA. Its type feeds the status pane and its address the
    // edit field; both are set before the view is shown.
    theApp.m_settings.m_matrix[1].m_strType = QStringLiteral("VGA_MK");
    theApp.m_settings.m_matrix[1].m_strAddr = QStringLiteral("7");
    theApp.m_settings.m_strInputSource = QStringLiteral("VGA");
    ShowView();
    EXPECT_EQ(m_frame.panes[ID_STATUS_MATRIX], QStringLiteral("Matrix Select：VGA_MK"));
    EXPECT_EQ(m_frame.edits[ID_MATRIX_ID_SWITCH], QStringLiteral("7"));
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

TEST_F(WallGridTest, KeysMoveTheCurrentUnitAndShiftExtendsABlockFromWhereItStarted)
{
    vxtest::ResetSettings(4, 5);
    ShowView();
    vx::WallGrid& grid = m_view->m_wallGrid;
    const struct Case {
        const char* what;
        int clickRow, clickCol; // -1: a drag from (0, 0) to (1, 1) instead
        std::vector<Key> keys;
        std::array<int, 4> selection; // first row, first column, last row, last column
        std::array<int, 2> current;
    } cases[] = {
        {"arrows", 0, 0, {{Qt::Key_Right}, {Qt::Key_Down}}, {1, 1, 1, 1}, {1, 1}},
        {"the wall's edges hold", 0, 0, {{Qt::Key_Left}, {Qt::Key_Up}}, {0, 0, 0, 0}, {0, 0}},
        {"last row and column hold", 3, 4, {{Qt::Key_Down}, {Qt::Key_Right}}, {3, 4, 3, 4}, {3, 4}},
        {"a block down and right", 1, 1, {{Qt::Key_Right, kShift}, {Qt::Key_Right, kShift}, {Qt::Key_Down, kShift}},
         {1, 1, 2, 3}, {2, 3}},
        {"a block up and left", 2, 2, {{Qt::Key_Left, kShift}, {Qt::Key_Up, kShift}}, {1, 1, 2, 2}, {1, 1}},
        {"a block shrinks back towards its start", 1, 1,
         {{Qt::Key_Right, kShift}, {Qt::Key_Right, kShift}, {Qt::Key_Left, kShift}}, {1, 1, 1, 2}, {1, 2}},
        {"a plain arrow ends the block", 0, 0, {{Qt::Key_Right, kShift}, {Qt::Key_Right}}, {0, 2, 0, 2}, {0, 2}},
        {"a block goes on from a drag's start", -1, -1, {{Qt::Key_Right, kShift}}, {0, 0, 1, 2}, {1, 2}},
        {"Home", 1, 3, {{Qt::Key_Home}}, {1, 0, 1, 0}, {1, 0}},
        {"End", 1, 1, {{Qt::Key_End}}, {1, 4, 1, 4}, {1, 4}},
        {"Shift+Home", 1, 2, {{Qt::Key_Home, kShift}}, {1, 0, 1, 2}, {1, 0}},
        {"Shift+End", 1, 2, {{Qt::Key_End, kShift}}, {1, 2, 1, 4}, {1, 4}},
        {"Ctrl+Home", 2, 3, {{Qt::Key_Home, kCtrl}}, {0, 0, 0, 0}, {0, 0}},
        {"Ctrl+End", 1, 1, {{Qt::Key_End, kCtrl}}, {3, 4, 3, 4}, {3, 4}},
        {"Ctrl+Shift+Home", 2, 3, {{Qt::Key_Home, kCtrl | kShift}}, {0, 0, 2, 3}, {0, 0}},
        {"Ctrl+Shift+End", 1, 2, {{Qt::Key_End, kCtrl | kShift}}, {1, 2, 3, 4}, {3, 4}},
        {"Page Down and Up", 1, 2, {{Qt::Key_PageDown}, {Qt::Key_Right}, {Qt::Key_PageUp, kShift}}, {0, 3, 3, 3}, {0, 3}},
        {"Ctrl+arrow moves the current unit alone", 1, 1, {{Qt::Key_Right, kCtrl}}, {1, 1, 1, 1}, {1, 2}},
        {"Ctrl+Space then adds it", 1, 1, {{Qt::Key_Right, kCtrl}, {Qt::Key_Space, kCtrl}}, {1, 1, 1, 2}, {1, 2}},
        {"Tab leaves the wall as it was", 1, 1, {{Qt::Key_Right, kShift}, {Qt::Key_Tab}}, {1, 1, 1, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Focus elsewhere first, so the click is what gives the grid the focus.
        m_view->setFocus();
        ASSERT_FALSE(grid.hasFocus());
        if (c.clickRow < 0)
            DragUnits(*m_view, 0, 0, 1, 1);
        else
            ClickUnit(*m_view, c.clickRow, c.clickCol);
        ASSERT_TRUE(grid.hasFocus());
        for (const Key& key : c.keys)
            QTest::keyClick(&grid, key.key, key.modifiers);
        EXPECT_EQ(Selection(), c.selection);
        EXPECT_EQ(Current(), c.current);
    }
}

// Keys sent while Shift stays down, as when the operator holds it over several arrows.
void WithShiftHeld(QWidget* widget, std::initializer_list<Qt::Key> keys)
{
    QTest::keyPress(widget, Qt::Key_Shift);
    for (Qt::Key key : keys) {
        QTest::simulateEvent(widget, true, key, Qt::ShiftModifier, QString(), false);
        QTest::simulateEvent(widget, false, key, Qt::ShiftModifier, QString(), false);
    }
}

TEST_F(WallGridTest, KeysEndAChoiceOfUnitsWhereADragOverThemWould)
{
    // The current source follows the top-left unit of a finished choice, and the addressing page
    // hears that units were picked; a block that Shift still grows is no finished choice.
    ShowView();
    vx::WallGrid& grid = m_view->m_wallGrid;
    m_view->m_strUnitSource[1][2] = QStringLiteral("HDMI");
    m_view->m_strUnitSource[0][1] = QStringLiteral("DVI");
    const auto reset = [&] {
        theApp.m_nCurSource = 0;
        theApp.m_settings.m_strInputSource = QStringLiteral("VIDEO");
        grid.m_bMouseSelected = false;
    };

    // A plain key picks at once, as a click does.
    reset();
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Right); // (0, 1): DVI
    EXPECT_EQ(theApp.m_nCurSource, 10);
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QStringLiteral("DVI"));
    EXPECT_TRUE(grid.m_bMouseSelected);
    EXPECT_TRUE(m_dir.read(QStringLiteral("Setting.ini")).contains("InputSource=DVI"));

    // From (2, 2) up to (1, 2), which has HDMI, and on to (1, 1), which has none: only the end counts.
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right); // (2, 2)
    reset();
    WithShiftHeld(&grid, {Qt::Key_Up});
    EXPECT_FALSE(grid.m_bMouseSelected);
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QStringLiteral("VIDEO"));
    WithShiftHeld(&grid, {Qt::Key_Left});
    QTest::keyRelease(&grid, Qt::Key_Shift);
    EXPECT_EQ(Selection(), (std::array{1, 1, 2, 2}));
    EXPECT_TRUE(grid.m_bMouseSelected);
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QString());
    EXPECT_EQ(theApp.m_nCurSource, 0);

    // The same units by a drag: the same end.
    reset();
    DragUnits(*m_view, 2, 2, 1, 1);
    EXPECT_EQ(Selection(), (std::array{1, 1, 2, 2}));
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QString());
    EXPECT_EQ(theApp.m_nCurSource, 0);

    // Leaving the grid with Shift still down ends the block too.
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_Down); // (1, 0)
    reset();
    WithShiftHeld(&grid, {Qt::Key_Right, Qt::Key_Right}); // (1, 0) to (1, 2)
    EXPECT_FALSE(grid.m_bMouseSelected);
    m_view->setFocus();
    EXPECT_TRUE(grid.m_bMouseSelected);
    EXPECT_EQ(Selection(), (std::array{1, 0, 1, 2}));
    QTest::keyRelease(m_view.get(), Qt::Key_Shift);

    // A key that changes nothing picks nothing.
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    reset();
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_1);
    EXPECT_FALSE(grid.m_bMouseSelected);
    EXPECT_EQ(Selection(), (std::array{0, 0, 0, 0}));
}

TEST_F(WallGridTest, AScreenReaderFindsTheWallByTheUnitsPaneAndTheCurrentUnitAsItsFocus)
{
    for (uint8_t language : {0, 1}) {
        SCOPED_TRACE(int(language));
        g_language = language;
        ShowView();
        vx::WallGrid& grid = m_view->m_wallGrid;
        m_view->m_strUnitSource[1][2] = QStringLiteral("HDMI");
        m_view->LayoutWallGrid();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&grid);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Table);
        EXPECT_EQ(face->text(QAccessible::Name), language ? QStringLiteral("Screen Unit：") : QStringLiteral("拼接单元："));
        EXPECT_TRUE(m_frame.panes[ID_STATUS_UNITS].startsWith(face->text(QAccessible::Name)));
        QAccessibleTableInterface* table = face->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rowCount(), 4);
        EXPECT_EQ(table->columnCount(), 4);
        QAccessibleInterface* cell = table->cellAt(1, 2);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("2:3 HDMI"));

        // The current unit is the table's focused child, and a move takes the focus along.
        ClickUnit(*m_view, 1, 1);
        QTest::keyClick(&grid, Qt::Key_Right);
        QAccessibleInterface* focused = face->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("2:3 HDMI"));
        EXPECT_TRUE(focused->state().focused);
        EXPECT_TRUE(focused->state().selected);
        m_view.reset();
    }
}

struct MenuCase {
    const char* boardType;
    uint8_t language;
    std::vector<const char*> items; // "-" a separator
};

class GridMenuTest : public WallGridTest, public testing::WithParamInterface<MenuCase> {};

// Shows separators as "-", so that one list comparison covers the entries, their order and the
// grouping.
QStringList MenuTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The right click lands on a unit outside the selected 2 by 2 block, which is what makes the
// selection check at the end meaningful: a click that moved the selection would leave (3, 3)
// selected.
TEST_P(GridMenuTest, OffersTheBoardTypesSourcesInTheCurrentLanguage)
{
    const MenuCase& c = GetParam();
    theApp.m_settings.m_strBoardType = QString::fromLatin1(c.boardType);
    g_language = c.language;
    ShowView();
    DragUnits(*m_view, 0, 0, 1, 1);
    vxtest::RightClickUnit(*m_view, 3, 3);
    QMenu* menu = m_view->GridMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QStringList expected;
    for (const char* item : c.items)
        expected << QString::fromUtf8(item);
    EXPECT_EQ(MenuTexts(*menu), expected);
    // The right button leaves the selection alone.
    const vx::UnitRange range = m_view->m_wallGrid.selectedRange();
    EXPECT_EQ((std::array{range.firstRow, range.firstCol, range.lastRow, range.lastCol}), (std::array{0, 0, 1, 1}));
    menu->close();
}

// Type "7" is unknown and gets the same menu as "0". The ribbon differs here: for an unknown type
// its source panel has no buttons.
INSTANTIATE_TEST_SUITE_P(
    Boards, GridMenuTest,
    testing::Values(
        MenuCase{"0", 1, {"VIDEO", "VGA", "DVI", "HDMI", "-", "Splice", "Single", "-", "Comm setting", "UI setting"}},
        MenuCase{"0", 0, {"VIDEO", "VGA", "DVI", "HDMI", "-", "拼接", "单屏", "-", "通讯设置", "界面设置"}},
        MenuCase{"1", 1, {"VIDEO", "VGA", "DVI", "HDMI 1", "HDMI 2", "-", "Splice", "Single", "-", "Comm setting", "UI setting"}},
        MenuCase{"2", 1, {"VIDEO 1", "VIDEO 2", "VGA", "DVI", "HDMI", "-", "Splice", "Single", "-", "Comm setting", "UI setting"}},
        MenuCase{"3", 0, {"VIDEO", "VGA", "DVI", "HDMI 1", "HDMI 2", "YPBPR", "-", "拼接", "单屏", "-", "通讯设置", "界面设置"}},
        MenuCase{"4", 1, {"VIDEO 1", "VIDEO 2", "VIDEO 3", "VIDEO 4", "VIDEO 5", "VGA", "DVI", "HDMI", "YPBPR", "-",
                          "Splice", "Single", "-", "Comm setting", "UI setting"}},
        MenuCase{"7", 1, {"VIDEO", "VGA", "DVI", "HDMI", "-", "Splice", "Single", "-", "Comm setting", "UI setting"}}));

TEST_F(WallGridTest, MenuItemsRunTheViewsCommandsAndFollowTheirRules)
{
    PtyPeer wall;
    ASSERT_TRUE(wall.ok());
    vxtest::UsePort(0, wall.path());
    ShowView();
    // Runs the enabling rules with the link open, before the menu is used.
    m_registry->updateAll();
    DragUnits(*m_view, 0, 1, 0, 2);
    vxtest::RightClickUnit(*m_view, 0, 1);
    QMenu* menu = m_view->GridMenu();
    ASSERT_NE(menu, nullptr);
    QAction* splice = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Splice"))
            splice = action;
    }
    ASSERT_NE(splice, nullptr);
    EXPECT_TRUE(splice->isEnabled());
    splice->trigger();
    // The 11 bytes that arrive at the other end of the port show that the menu item ran the real
    // command with the selection made above.
    const QByteArray frame = wall.Read(11);
    EXPECT_EQ(frame.toHex(' '), QByteArray("e8 21 31 20 00 00 00 00 00 00 ee"));
    menu->close();

    // Without a link the wall commands of the menu are disabled.
    m_view->CloseAllPorts();
    // The rules aren't run by hand after the ports close: opening the menu again has to bring the
    // items up to date. The pointer is fetched anew as well, rather than trusting the one from the
    // first click.
    vxtest::RightClickUnit(*m_view, 0, 1);
    menu = m_view->GridMenu();
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // The item carries its command id as data, so the check doesn't depend on the language of
        // its text.
        const vx::CommandId id = action->data().value<vx::CommandId>();
        // The two settings commands stay available without a link; the sources, Splice and Single
        // all need one.
        const bool always = id == ID_SETUP_COMM || id == ID_SETUP_INTERFACE;
        EXPECT_EQ(action->isEnabled(), always) << action->text().toStdString();
    }
    menu->close();
}

} // namespace
