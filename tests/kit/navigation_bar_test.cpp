// The navigation bar's page window: creation order and tab ids, page changes by mouse, hiding a page
// without renumbering the others, and the caption shown as plain text.
#include "kit/navigation_bar.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives a navigation bar of three pages through its page window, mostly by clicking the page
// buttons, and checks the active page, its signal and the caption. Pages are addressed by position
// from 0, and hiding one does not shift the others. The later tests need no bar: they cut picture
// strips with ImageList and check the images pixel by pixel. The panes belong to the fixture,
// which deletes them after the bar.
class NavigationBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_bar = std::make_unique<vx::NavigationBar>();
        ASSERT_TRUE(m_bar->Create(QString(), nullptr, QRect(0, 0, 260, 600), 32796));
        m_pages = m_bar->GetUnderlinedWindow();
        ASSERT_NE(m_pages, nullptr);
        // Turned off so that a page change is complete when the click returns and can be checked
        // at once.
        m_pages->EnableAnimation(false);
        for (int i = 0; i < 3; ++i) {
            m_panes[i] = new QWidget;
            // The last argument is the page's index in the image strips: 18, 19 and 20.
            m_pages->AddTab(m_panes[i], QStringLiteral("page %1").arg(i), 18 + i);
        }
        m_bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_bar.get()));
    }
    void TearDown() override
    {
        m_bar->close();
        // The bar goes before the panes, so it never holds a pane that has been deleted.
        m_bar.reset();
        for (QWidget* pane : m_panes)
            delete pane;
        // Null in the tests that add no fourth page, and deleting null does nothing.
        delete m_extraPane;
    }

    void click(int page) { QTest::mouseClick(m_pages->pageButton(page), Qt::LeftButton); }

    std::unique_ptr<vx::NavigationBar> m_bar;
    vx::NavigationPages* m_pages = nullptr;
    // Starts as null pointers, so TearDown can delete all three even if SetUp stopped before
    // making them.
    QWidget* m_panes[3] = {};
    QWidget* m_extraPane = nullptr;
};

TEST_F(NavigationBarTest, PagesKeepCreationOrderAndTabIds)
{
    ASSERT_EQ(m_pages->GetTabsNum(), 3);
    for (int i = 0; i < 3; ++i) {
        // Ids start at 1 while positions start at 0, so position 2 has id 3.
        EXPECT_EQ(m_pages->GetTabID(i), i + 1);
        EXPECT_EQ(m_pages->GetTabWnd(i), m_panes[i]);
        EXPECT_EQ(m_pages->GetTabLabel(i), QStringLiteral("page %1").arg(i));
    }
    // A position outside the pages gives -1, just below the first as well as just past the last.
    EXPECT_EQ(m_pages->GetTabID(-1), -1);
    EXPECT_EQ(m_pages->GetTabID(3), -1);
    // The first page added is the active one, and the buttons stand in creation order from the top.
    EXPECT_EQ(m_pages->GetActiveTab(), 0);
    EXPECT_LT(m_pages->pageButton(0)->y(), m_pages->pageButton(1)->y());
    EXPECT_LT(m_pages->pageButton(1)->y(), m_pages->pageButton(2)->y());
}

TEST_F(NavigationBarTest, MouseClickOnAPageButtonChangesThePageOnce)
{
    // Made after SetUp, so the activation of the first page is not counted.
    QSignalSpy changed(m_pages, &vx::NavigationPages::activeTabChanged);
    click(2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(m_pages->GetActiveTab(), 2);
    // Only the active page's pane is visible; the other panes stay alive but hidden.
    EXPECT_TRUE(m_panes[2]->isVisible());
    EXPECT_FALSE(m_panes[0]->isVisible());
    EXPECT_TRUE(m_pages->pageButton(2)->isChecked());
    EXPECT_FALSE(m_pages->pageButton(0)->isChecked());

    // The active page's button again: no change, and its mark stays.
    click(2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(m_pages->pageButton(2)->isChecked());
}

TEST_F(NavigationBarTest, HiddenPageKeepsTheOtherPagesNumbers)
{
    QSignalSpy changed(m_pages, &vx::NavigationPages::activeTabChanged);
    // Page 1 is not the active one, so hiding it must change no page and send no signal.
    m_pages->ShowTab(1, false, true, false);
    EXPECT_FALSE(m_pages->IsTabVisible(1));
    EXPECT_FALSE(m_pages->pageButton(1)->isVisible());
    // A hidden page cannot be made active; the call reports this by returning false.
    EXPECT_FALSE(m_pages->SetActiveTab(1));
    EXPECT_EQ(changed.count(), 0);

    click(2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    // Position 2 keeps id 3 although the page before it is hidden.
    EXPECT_EQ(m_pages->GetTabID(2), 3);

    // Shown again without activation: the active page stays.
    m_pages->ShowTab(1, true, true, false);
    EXPECT_TRUE(m_pages->pageButton(1)->isVisible());
    EXPECT_EQ(m_pages->GetActiveTab(), 2);
    click(1);
    EXPECT_EQ(changed.last().at(0).toInt(), 1);
}

TEST_F(NavigationBarTest, HidingTheActivePageActivatesTheFirstVisiblePage)
{
    // Clicked before the spy exists, so the one signal counted below comes from hiding the page.
    click(1);
    QSignalSpy changed(m_pages, &vx::NavigationPages::activeTabChanged);
    m_pages->ShowTab(1, false, true, false);
    ASSERT_EQ(changed.count(), 1);
    // Page 0 is the first visible page once page 1 is gone, and the change is signalled just as a
    // click would be.
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(m_pages->GetActiveTab(), 0);
    EXPECT_TRUE(m_panes[0]->isVisible());
}

TEST_F(NavigationBarTest, CaptionShowsTheActivePageNameAsPlainText)
{
    // Kept in the fixture so that TearDown deletes it even if the test stops early.
    m_extraPane = new QWidget;
    m_pages->AddTab(m_extraPane, QStringLiteral("<b>HDMI</b>"), 0);
    // The page added after the three of SetUp stands at position 3.
    click(3);
    EXPECT_EQ(m_pages->caption()->textFormat(), Qt::PlainText);
    EXPECT_EQ(m_pages->caption()->text(), QStringLiteral("<b>HDMI</b>"));
    click(0);
    EXPECT_EQ(m_pages->caption()->text(), QStringLiteral("page 0"));
}

TEST_F(NavigationBarTest, ImagesComeFromTheStripsByIndex)
{
    // Twenty images side by side, 640 pixels wide for the large strip and 320 for the small one.
    QPixmap large(32 * 20, 32);
    large.fill(Qt::red);
    QPixmap small(16 * 20, 16);
    small.fill(Qt::blue);
    vx::ImageList largeList;
    vx::ImageList smallList;
    ASSERT_TRUE(largeList.Create(large, 32));
    ASSERT_TRUE(smallList.Create(small, 16));
    // The pages were added before the strips existed, so this call has to give the existing
    // buttons their icons.
    m_pages->SetImageLists(largeList, smallList);
    // Pages use images 18, 19, 20; the strips hold 0..19, so the third page has none.
    EXPECT_FALSE(m_pages->pageButton(0)->icon().isNull());
    EXPECT_FALSE(m_pages->pageButton(1)->icon().isNull());
    EXPECT_TRUE(m_pages->pageButton(2)->icon().isNull());
}

TEST(ImageListTest, CutsWholeImagesAndKeysOutMagenta)
{
    // 176 pixels cut at 32 give 5 whole images, 160 pixels, with 16 left over.
    QImage picture(176, 16, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    // Falls in the second image: 33 - 32 = 1, so it is found again at (1, 1) below.
    picture.setPixel(33, 1, qRgb(0, 128, 0));
    vx::ImageList list;
    ASSERT_TRUE(list.Create(QPixmap::fromImage(picture), 32));
    EXPECT_EQ(list.GetImageCount(), 5); // the 16-pixel rest is no image
    EXPECT_EQ(list.width(), 32);
    EXPECT_EQ(list.height(), 16);
    const QImage second = list.image(1).toImage().convertToFormat(QImage::Format_ARGB32);
    // Opaque magenta is the key colour and turns transparent.
    EXPECT_EQ(qAlpha(second.pixel(0, 0)), 0);
    EXPECT_EQ(second.pixel(1, 1), qRgb(0, 128, 0));
    // The valid indexes are 0 to 4; those on either side give a null pixmap.
    EXPECT_TRUE(list.image(5).isNull());
    EXPECT_TRUE(list.image(-1).isNull());
    EXPECT_FALSE(list.Create(QPixmap(), 32));
    // The failed Create also drops the images of the earlier one; the list does not keep its old
    // content.
    EXPECT_EQ(list.GetImageCount(), 0);
}

TEST(ImageListTest, AStripWithoutMagentaKeepsItsOwnAlphaPixelForPixel)
{
    // Drawn with an alpha channel and no key colour, as the ribbon's strips are.
    QImage picture(64, 16, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // At 40 - 32 = 8 in the second image. Close to magenta but not equal to it, so it must keep
    // its colour.
    picture.setPixel(40, 3, qRgba(200, 0, 200, 255));
    picture.setPixel(41, 3, qRgba(255, 0, 255, 128)); // magenta, but not opaque: not the key
    picture.setPixel(5, 5, qRgba(10, 20, 30, 255));
    vx::ImageList list;
    ASSERT_TRUE(list.Create(QPixmap::fromImage(picture), 32));
    ASSERT_EQ(list.GetImageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // QImage equality also compares the format, so the cut is brought to the format of the
        // source first.
        const QImage cut = list.image(i).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(cut, picture.copy(32 * i, 0, 32, 16)) << i;
    }
}

} // namespace
