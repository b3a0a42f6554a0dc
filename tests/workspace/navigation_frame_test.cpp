// The navigation part of the main frame: the bar's pages, filling and marking the source trees, the
// operator's mouse clicks (and that nothing else is a choice), and the matrix-input page.
#include "workspace/navigation_frame.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/control_id.h"
#include "navigation_fixture.h"
#include "platform/registry_store.h"
#include "settings/input_source_catalog.h"
#include "support/scoped_language.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <optional>

namespace {

using vx::NavigationFrame;
using vxtest::NavigationTest;
using vxtest::NavigationTestFrame;

// Drives the navigation from both ends: theApp is changed and the trees or the matrix page are
// refreshed, or the mouse is used and theApp and the frame's records are checked. The current
// source ties the parts together, since it picks the matrix whose inputs are listed, whose chosen
// input is marked and whose type shows or hides the matrix page. Three numberings meet here: tree
// rows, catalogue indexes of sources, and matrix inputs, which are stored from 0 but labelled from
// 1.
TEST_F(NavigationTest, BarHasThreePagesInCreationOrderWithTheirTextsAndIds)
{
    struct Row {
        uint8_t language;
        const char* labels[3];
    };
    const Row rows[] = {
        {0, {"拼接信号源", "矩阵信号源", "扩展功能栏"}},
        {1, {"Srceen input source", "Matrix input source", "Srceen ext-function"}},
    };
    vxtest::ScopedLanguage guard(g_language);
    for (const Row& row : rows) {
        // Set before OpenFrame, because the labels are checked on a bar built under this language;
        // each row therefore gets a new frame.
        g_language = row.language;
        OpenFrame();
        vx::NavigationPages* pages = m_frame->m_pOutlookWnd;
        ASSERT_NE(pages, nullptr);
        ASSERT_EQ(pages->GetTabsNum(), 3);
        QWidget* const panes[] = {&m_frame->m_wndSourceBar, &m_frame->m_wndMatrixBar, &m_frame->m_wndExtBar};
        for (int page = 0; page < 3; ++page) {
            EXPECT_EQ(pages->GetTabLabel(page), QString::fromUtf8(row.labels[page]));
            EXPECT_EQ(pages->GetTabWnd(page), panes[page]);
            // Control ids run on from 10000 in page order, so the extension bar, page 2, has
            // 10002.
            EXPECT_EQ(vx::GetDlgCtrlID(panes[page]), 10000u + page);
            EXPECT_FALSE(pages->pageButton(page)->icon().isNull()) << page;
        }
        EXPECT_EQ(vx::GetDlgCtrlID(&m_frame->m_wndOutlookBar), 32796u);
        EXPECT_EQ(vx::GetDlgCtrlID(&m_frame->m_wndSourceBar.m_wndTree), 5u);
        EXPECT_EQ(m_frame->m_imageList.GetImageCount(), 5);
        m_frame->close();
        m_frame.reset();
    }
}

TEST_F(NavigationTest, AnimationFollowsTheStoredSetting)
{
    struct Row {
        std::optional<int> stored;
        bool animated;
    };
    // Only a stored 0 turns animation off: no value counts as on, and so does 7.
    const Row rows[] = {{std::nullopt, true}, {0, false}, {1, true}, {7, true}};
    for (const Row& row : rows) {
        vx::RegistryStore store;
        // SetUp stored a 0, and without this removal the first row would read it instead of
        // finding no value.
        store.removeSettingsGroup();
        if (row.stored)
            store.writeSettingsInt(QStringLiteral("OutlookAnimation"), *row.stored);
        // The frame is built after the value is stored and is never shown, as the flag can be read
        // once the bar exists.
        NavigationTestFrame frame;
        ASSERT_TRUE(frame.CreateOutlookBar(frame.m_wndOutlookBar, &frame));
        EXPECT_EQ(frame.m_pOutlookWnd->IsAnimationEnabled(), row.animated);
        // Reading the value never writes it.
        EXPECT_EQ(store.readSettingsValue(QStringLiteral("OutlookAnimation")).has_value(), row.stored.has_value());
    }
}

TEST_F(NavigationTest, ScreenSourceTreeListsTheBoardsSourcesWithCountedKeys)
{
    struct Row {
        const char* boardType;
        QStringList names;
    };
    const Row rows[] = {
        {"0", {"VIDEO", "VGA", "DVI", "HDMI"}},
        {"2", {"VIDEO 1", "VIDEO 2", "VGA", "DVI", "HDMI"}},
        {"4", {"VIDEO 1", "VIDEO 2", "VIDEO 3", "VIDEO 4", "VIDEO 5", "VGA", "DVI", "HDMI", "YPBPR"}},
    };
    OpenFrame();
    for (const Row& row : rows) {
        theApp.m_settings.m_strBoardType = QString::fromLatin1(row.boardType);
        // The order matters: the source list is filled from the board type, and the trees are then
        // rebuilt from that list.
        theApp.FillInputSources();
        m_frame->RebuildInputSourceTrees();
        EXPECT_EQ(ItemTexts(m_frame->m_wndSourceBar.m_wndTree), row.names) << row.boardType;
        ASSERT_EQ(m_frame->m_lstScreenSources.size(), size_t(row.names.size()));
        for (int p = 0; p < row.names.size(); ++p) {
            const CWorkspaceObj& item = *m_frame->m_lstScreenSources[p];
            // The key is the position in the tree, not the catalogue index. On board "4", VGA
            // follows five VIDEO inputs, so it has key 5 and id 505.
            EXPECT_EQ(item.m_nKey, p);
            EXPECT_EQ(item.m_nId, 500 + p);
            EXPECT_EQ(item.m_nImage, 0);
        }
    }
}

TEST_F(NavigationTest, MatrixInputLabelsFollowMaxNum)
{
    struct Row {
        const char* maxNum;
        int count;
    };
    // The count is the leading number of the text: " 12x" gives 12, while text without one, an
    // empty text and a negative number all give an empty list.
    const Row rows[] = {
        {"16", 16}, {"0", 0}, {"", 0}, {"abc", 0}, {"-3", 0}, {"120", 120}, {" 12x", 12},
        // A matrix section stores 255 names; larger counts list no more than those.
        {"255", 255}, {"256", 255}, {"99999", 255},
    };
    OpenFrame();
    for (const Row& row : rows) {
        // Matrix 1 is the one to change because VGA is the current source, and the tree lists the
        // current source's matrix.
        theApp.m_settings.m_matrix[1].m_strMaxNum = QString::fromLatin1(row.maxNum);
        m_frame->RebuildInputSourceTrees();
        const QStringList texts = ItemTexts(m_frame->m_wndMatrixBar.m_wndTree);
        ASSERT_EQ(texts.size(), row.count) << row.maxNum;
        for (int n = 1; n <= row.count; ++n) {
            const CWorkspaceObj& item = *m_frame->m_lstMatrixInputs[n - 1];
            // n counts from 1 as the labels do, so input 1 has key 1000 and id 2000, and input 255
            // has key 1254 and id 2254.
            EXPECT_EQ(item.m_nKey, 999 + n);
            EXPECT_EQ(item.m_nId, 1999 + n);
        }
    }
    theApp.m_settings.m_matrix[1].m_strMaxNum = QStringLiteral("120");
    m_frame->RebuildInputSourceTrees();
    const QStringList texts = ItemTexts(m_frame->m_wndMatrixBar.m_wndTree);
    // The number is padded to three digits and the name is appended as stored. The rows checked
    // lie on both sides of the steps from 9 to 10 and from 99 to 100, where the padding changes.
    EXPECT_EQ(texts.at(0), QStringLiteral("001_vga1"));
    EXPECT_EQ(texts.at(8), QStringLiteral("009_vga9"));
    EXPECT_EQ(texts.at(9), QStringLiteral("010_vga10"));
    EXPECT_EQ(texts.at(98), QStringLiteral("099_vga99"));
    EXPECT_EQ(texts.at(99), QStringLiteral("100_vga100"));
    EXPECT_EQ(texts.at(119), QStringLiteral("120_vga120"));
}

TEST_F(NavigationTest, RebuildMarksTheCurrentSourceAndTheCurrentMatrixInput)
{
    // Stored from 0: the value 4 is row 4, whose label starts with 005.
    theApp.m_nMatrixInput[1] = 4;
    OpenFrame();
    m_frame->RebuildInputSourceTrees();
    EXPECT_EQ(CurrentText(m_frame->m_wndSourceBar.m_wndTree), QStringLiteral("VGA"));
    EXPECT_EQ(CurrentText(m_frame->m_wndMatrixBar.m_wndTree), QStringLiteral("005_vga5"));
    // The flag must be down again after a rebuild, since clicks are ignored while it is up.
    EXPECT_FALSE(m_frame->m_bRebuildingTrees);
}

TEST_F(NavigationTest, AMissingItemSkipsOnlyItsOwnMark)
{
    OpenFrame();
    // The VGA matrix lost inputs since input 20 was chosen: no matrix item is marked, the source is.
    theApp.m_nMatrixInput[1] = 19;
    // Sixteen inputs fill rows 0 to 15, so the stored 19 has no row to mark.
    m_frame->RebuildInputSourceTrees();
    EXPECT_EQ(m_frame->m_wndMatrixBar.m_wndTree.currentItem(), nullptr);
    EXPECT_EQ(CurrentText(m_frame->m_wndSourceBar.m_wndTree), QStringLiteral("VGA"));
    EXPECT_EQ(ItemTexts(m_frame->m_wndMatrixBar.m_wndTree).size(), 16);

    // A source the board lacks: its position is 0 by the catalogue's rule, the first item.
    theApp.m_nMatrixInput[1] = 2;
    theApp.m_nCurSource = GetInputIndex(QStringLiteral("VGA 2"));
    m_frame->RebuildInputSourceTrees();
    EXPECT_EQ(CurrentText(m_frame->m_wndSourceBar.m_wndTree), QStringLiteral("VIDEO"));
    EXPECT_EQ(CurrentText(m_frame->m_wndMatrixBar.m_wndTree), QStringLiteral("003_vga3"));

    // The board has six sources in rows 0 to 5, so 6 is the first position past the end. Marking
    // reports a missing item by returning false.
    EXPECT_FALSE(m_frame->MarkScreenSourceItem(6));
    EXPECT_FALSE(m_frame->MarkMatrixInputItem(-1));
    EXPECT_FALSE(m_frame->m_wndSourceBar.SelectObjectItem(nullptr));
}

TEST_F(NavigationTest, ScreenSourceClickChoosesTheSourceAndMarksIt)
{
    OpenFrame();
    m_frame->RebuildInputSourceTrees();
    // Set after the rebuild, while VGA's matrix is still listed, so the mark on 003_av3 can come
    // only from the refill that the click causes.
    theApp.m_nMatrixInput[0] = 2;
    CMyTreeCtrl& tree = m_frame->m_wndSourceBar.m_wndTree;
    ClickItem(tree, 0); // "VIDEO"
    EXPECT_EQ(theApp.m_nCurSource, 0);
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QStringLiteral("VIDEO"));
    ASSERT_EQ(m_frame->m_applied, std::vector<QString>{QStringLiteral("VIDEO")});
    EXPECT_EQ(CurrentText(tree), QStringLiteral("VIDEO"));
    // The matrix tree now shows the AV matrix with its chosen input marked.
    EXPECT_EQ(ItemTexts(m_frame->m_wndMatrixBar.m_wndTree),
              (QStringList{"001_av1", "002_av2", "003_av3", "004_av4"}));
    EXPECT_EQ(CurrentText(m_frame->m_wndMatrixBar.m_wndTree), QStringLiteral("003_av3"));
    // Choosing a screen source changes which matrix is listed but asks for no matrix switch.
    EXPECT_TRUE(m_frame->m_switches.empty());

    ClickItem(tree, 4); // "HDMI 2"
    // Row 4 on this board is catalogue index 16; the click has to translate the row, not store it.
    EXPECT_EQ(theApp.m_nCurSource, 16);
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QStringLiteral("HDMI 2"));
    EXPECT_EQ(m_frame->m_applied.size(), 2u);
    EXPECT_EQ(CurrentText(tree), QStringLiteral("HDMI 2"));
    // The HDMI matrix is NotUsed, yet its 8 inputs are listed: the type governs the page, not the
    // filling of the tree.
    EXPECT_EQ(ItemTexts(m_frame->m_wndMatrixBar.m_wndTree).size(), 8);
}

TEST_F(NavigationTest, MatrixInputClickStoresTheInputOfTheCurrentSourcesMatrix)
{
    struct Row {
        const char* source;
        int matrix;
    };
    // Several sources share a matrix: YPBPR uses VGA's, and DVI and DP use HDMI's. DP is not on
    // this board, but its catalogue index still selects a matrix.
    const Row rows[] = {
        {"VIDEO", 0}, {"VGA", 1}, {"YPBPR", 1}, {"DVI", 2}, {"HDMI 1", 2}, {"DP", 2},
    };
    OpenFrame();
    // SetUp left this matrix NotUsed, which hides the page; the DVI, HDMI 1 and DP rows need it to
    // be clickable.
    SetMatrix(2, QStringLiteral("HDMI"), QStringLiteral("8"), QStringLiteral("hdmi"));
    for (const Row& row : rows) {
        theApp.m_nMatrixInput = {0, 0, 0};
        theApp.m_nCurSource = GetInputIndex(QString::fromLatin1(row.source));
        m_frame->RebuildInputSourceTrees();
        // ClickItem requires a visible tree, so the matrix page has to be brought to the front
        // first.
        m_frame->m_pOutlookWnd->SetActiveTab(NavigationFrame::kMatrixPage);
        m_frame->m_switches.clear();
        CMyTreeCtrl& tree = m_frame->m_wndMatrixBar.m_wndTree;
        ClickItem(tree, 2); // input 3
        std::array<uint8_t, 3> expected = {0, 0, 0};
        // The other two entries must stay 0. For DVI the expected array is {0, 0, 2}: row 2, the
        // third input, in matrix 2.
        expected[row.matrix] = 2;
        EXPECT_EQ(theApp.m_nMatrixInput, expected) << row.source;
        EXPECT_EQ(m_frame->m_switches, std::vector<int>{2}) << row.source;
        EXPECT_EQ(tree.currentItem(), tree.topLevelItem(2));
        EXPECT_TRUE(m_frame->m_applied.empty());
    }
}

TEST_F(NavigationTest, ClickWhileTheTreesAreRefilledChoosesNothing)
{
    OpenFrame();
    m_frame->RebuildInputSourceTrees();
    // Raised by hand over trees that are already filled, so the clicks land on real items and the
    // flag alone can stop them from being choices.
    m_frame->m_bRebuildingTrees = true;
    ClickItem(m_frame->m_wndSourceBar.m_wndTree, 0);
    m_frame->m_pOutlookWnd->SetActiveTab(NavigationFrame::kMatrixPage);
    ClickItem(m_frame->m_wndMatrixBar.m_wndTree, 3);
    m_frame->m_bRebuildingTrees = false;
    EXPECT_EQ(theApp.m_nCurSource, GetInputIndex(QStringLiteral("VGA")));
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QStringLiteral("VGA"));
    EXPECT_EQ(theApp.m_nMatrixInput[1], 0);
    EXPECT_TRUE(m_frame->m_applied.empty());
    EXPECT_TRUE(m_frame->m_switches.empty());
}

TEST_F(NavigationTest, OnlyALeftClickOnAnItemIsAChoice)
{
    OpenFrame();
    m_frame->RebuildInputSourceTrees();
    CMyTreeCtrl& tree = m_frame->m_wndSourceBar.m_wndTree;
    tree.setFocus();
    // Keyboard moves select other items but choose nothing.
    QTest::keyClick(tree.viewport(), Qt::Key_Down);
    QTest::keyClick(tree.viewport(), Qt::Key_Down);
    QTest::keyClick(tree.viewport(), Qt::Key_Home);
    QTest::keyClick(tree.viewport(), Qt::Key_End);
    // From VGA in row 1, two Downs lead to row 3, Home to row 0 and End to row 5, the last source.
    // The current item has moved, while theApp still holds VGA.
    EXPECT_EQ(CurrentText(tree), QStringLiteral("YPBPR"));
    // A right click, and a click below the last item.
    const QRect first = tree.visualItemRect(tree.topLevelItem(0));
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, first.center());
    // Three pixels above the lower edge of the viewport, where six rows in the tall test frame
    // leave empty space.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(5, tree.viewport()->height() - 3));
    EXPECT_EQ(theApp.m_nCurSource, GetInputIndex(QStringLiteral("VGA")));
    EXPECT_TRUE(m_frame->m_applied.empty());

    // A double click is one choice: its first click.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(m_frame->m_applied.size(), 1u);
}

TEST_F(NavigationTest, MatrixPageIsShownExactlyWhileTheMatrixIsConfigured)
{
    struct Row {
        const char* type;
        bool shown;
    };
    // The comparison is exact: another case, a trailing space or an empty type all count as
    // configured.
    const Row rows[] = {
        {"NotUsed", false}, {"AV", true}, {"", true}, {"notused", true}, {"NotUsed ", true}, {"Whatever", true},
    };
    OpenFrame();
    for (const Row& row : rows) {
        theApp.m_settings.m_matrix[1].m_strType = QString::fromLatin1(row.type);
        m_frame->UpdateMatrixSourcePage();
        EXPECT_EQ(m_frame->m_pOutlookWnd->IsTabVisible(NavigationFrame::kMatrixPage), row.shown) << row.type;
        // Checks the button itself as well as the page's state. isVisible is true only inside a
        // shown window, hence OpenFrame above.
        EXPECT_EQ(m_frame->m_pOutlookWnd->pageButton(1)->isVisible(), row.shown) << row.type;
    }
    // The source decides which matrix counts: HDMI's is NotUsed.
    theApp.m_settings.m_matrix[1].m_strType = QStringLiteral("VGA");
    // DVI uses matrix 2. Matrix 1 has just been made configured again, so the page can be hidden
    // only because the source changed.
    theApp.m_nCurSource = GetInputIndex(QStringLiteral("DVI"));
    m_frame->UpdateMatrixSourcePage();
    EXPECT_FALSE(m_frame->m_pOutlookWnd->IsTabVisible(NavigationFrame::kMatrixPage));
}

TEST_F(NavigationTest, PageChangesReportFixedPageNumbers)
{
    OpenFrame();
    vx::NavigationPages* pages = m_frame->m_pOutlookWnd;
    // The bar starts on page 0, so page 1 comes first and page 0 last; each click is then a real
    // change.
    QTest::mouseClick(pages->pageButton(1), Qt::LeftButton);
    QTest::mouseClick(pages->pageButton(2), Qt::LeftButton);
    QTest::mouseClick(pages->pageButton(0), Qt::LeftButton);
    EXPECT_EQ(m_frame->m_pages, (std::vector<int>{1, 2, 0}));

    // With page 1 hidden, the extension bar is still page 2.
    theApp.m_nCurSource = GetInputIndex(QStringLiteral("HDMI 1"));
    m_frame->UpdateMatrixSourcePage();
    ASSERT_FALSE(pages->IsTabVisible(1));
    // Hiding a page may itself be reported, so the record is emptied before the click that is
    // being checked.
    m_frame->m_pages.clear();
    QTest::mouseClick(pages->pageButton(2), Qt::LeftButton);
    EXPECT_EQ(m_frame->m_pages, std::vector<int>{2});

    // Only the bar's own page window counts; an index outside the pages gives -2.
    m_frame->m_pages.clear();
    QObject stranger;
    // Another sender is answered with 0 and nothing is recorded.
    EXPECT_EQ(m_frame->OnChangeActiveTab(1, &stranger), 0);
    EXPECT_TRUE(m_frame->m_pages.empty());
    // A null sender is accepted like the bar's own page window, so this call is recorded as page
    // 1.
    m_frame->OnChangeActiveTab(1, nullptr);
    m_frame->OnChangeActiveTab(5, pages);
    EXPECT_EQ(m_frame->m_pages, (std::vector<int>{1, -2}));
}

TEST_F(NavigationTest, RightClickOnTheBarOpensNoMenu)
{
    OpenFrame();
    m_frame->RebuildInputSourceTrees();
    QWidget* const targets[] = {m_frame->m_wndSourceBar.m_wndTree.viewport(),
                                m_frame->m_pOutlookWnd->pageButton(0), m_frame->m_pOutlookWnd};
    for (QWidget* target : targets) {
        // The event takes the position twice, relative to the target and on the screen.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), target->mapToGlobal(QPoint(4, 4)));
        // sendEvent delivers before it returns, so the local event outlives its use and a menu
        // opened without blocking would already be the active popup on the next line.
        QApplication::sendEvent(target, &event);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // Still 0 after three targets: each event was taken within the bar and did not travel up to
    // the frame.
    EXPECT_EQ(m_frame->m_nFrameContextMenus, 0);
    QString title;
    m_frame->m_wndOutlookBar.GetBarTitle(title);
    EXPECT_EQ(title, QStringLiteral("Outlookbar"));
}

} // namespace
