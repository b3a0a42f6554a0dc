// A preview window's picture and its accessible texts: the title colours, border, body, texts at their
// top-left corners and the title strip, rendered to an image; the names and press actions a screen
// reader finds.
#include "workspace/sub_win_dlg.h"

#include "res/command_ids.h"
#include "support/wait_until.h"
#include "view_test_fixture.h"
#include "workspace/vexilo_view.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class SubWinRenderTest : public vxtest::ViewTest {
protected:
    void SetUp() override
    {
        vxtest::ViewTest::SetUp();
        vxtest::ResetSettings(2, 2);
        ShowView();
        m_view->SetWindowRandom([] { return 8u; }); // (0, 127, 255)
        ASSERT_TRUE(m_registry->dispatch(ID_WINDOW_NEW));
        for (int n = 1; n <= 16; ++n) {
            if (n != 6)
                m_view->m_windows[n].m_pDlg->OnClose();
        }
        m_window = m_view->m_windows[6].m_pDlg;
        // Twice the default size, so every line of text has room.
        WindowRecord& r = m_view->m_windows[6];
        r.m_cx = 200;
        r.m_cy = 100;
        m_window->resize(200, 100);
        m_view->ComputeWindowUnitSpan(6);
        m_view->SetWindowSource(6, QStringLiteral("HDMI"));
    }
    // The picture on a canvas wider than the window, so whatever leaked past it would show.
    QImage Render() const
    {
        QImage image(260, 100, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        m_window->DrawFrame(painter);
        return image;
    }
    // Whether any pixel of the rectangle is near that colour (text edges are smoothed).
    static bool Has(const QImage& image, const QRect& area, const QColor& color)
    {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - color.red()) < 64 && std::abs(c.green() - color.green()) < 64 &&
                    std::abs(c.blue() - color.blue()) < 64)
                    return true;
            }
        }
        return false;
    }

    CSubWinDlg* m_window = nullptr;
};

TEST_F(SubWinRenderTest, TitleBodyBorderTextsAndStripAtTheirPlaces)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor body(0, 127, 255);
    for (uint8_t selected : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(selected));
        m_window->m_bSelected = selected;
        const QImage image = Render();
        const QColor title = selected ? QColor(24, 24, 255) : QColor(150, 150, 150);
        // Title bar over the first 16 rows, body below, a black line round the edge.
        EXPECT_EQ(image.pixelColor(1, 1), title);
        EXPECT_EQ(image.pixelColor(100, 15), title);
        EXPECT_EQ(image.pixelColor(100, 16), body);
        EXPECT_EQ(image.pixelColor(190, 90), body);
        for (QPoint edge : {QPoint(0, 50), QPoint(199, 50), QPoint(100, 0), QPoint(100, 99), QPoint(0, 0), QPoint(199, 99)})
            EXPECT_EQ(image.pixelColor(edge), black) << edge.x() << "," << edge.y();
        // The strip behind the buttons: its own picture at the right end of the title bar.
        const QImage strip(selected ? QStringLiteral(":/res/subwin_title_on_337.png")
                                    : QStringLiteral(":/res/subwin_title_off_338.png"));
        ASSERT_EQ(strip.size(), QSize(66, 16));
        EXPECT_EQ(image.pixelColor(134, 8), strip.pixelColor(0, 8));
        EXPECT_EQ(image.pixelColor(199 - 1, 8), strip.pixelColor(64, 8));
        // The source in white from (3, 3), in the title bar only.
        EXPECT_TRUE(Has(image, QRect(3, 3, 60, 12), white));
        EXPECT_FALSE(Has(image, QRect(1, 16, 198, 83), white));
        // Labels and values in black, from their top-left corners: nothing above a line's top.
        EXPECT_FALSE(Has(image, QRect(1, 17, 198, 3), black));
        for (int top : {20, 35, 50, 65}) {
            EXPECT_TRUE(Has(image, QRect(10, top, 50, 13), black)) << "label at " << top;
            EXPECT_TRUE(Has(image, QRect(65, top, 60, 13), black)) << "value at " << top;
        }
        EXPECT_FALSE(Has(image, QRect(1, 80, 198, 18), black));
        EXPECT_FALSE(Has(image, QRect(1, 17, 8, 70), black));
    }
}

TEST_F(SubWinRenderTest, LongSourceNamesStayInTheWindowAsPlainText)
{
    m_view->SetWindowSource(6, QStringLiteral("<b>HDMI</b> ") + QString(200, QLatin1Char('W')));
    const QImage image = Render();
    // Clipped at the window's edge.
    EXPECT_TRUE(Has(image, QRect(3, 3, 60, 12), QColor(255, 255, 255)));
    for (int y = 0; y < 100; ++y)
        ASSERT_EQ(image.pixelColor(200, y), QColor(Qt::magenta)) << y;
    m_window->show();
    m_window->repaint();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_window);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->text(QAccessible::Description).startsWith(QStringLiteral("<b>HDMI</b> W")));
}

TEST_F(SubWinRenderTest, AccessibleTextsAreThePaintedLinesAndButtonsPressLikeClicks)
{
    m_window->repaint();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("窗口标识：6"));
    EXPECT_EQ(window->text(QAccessible::Description).toStdString(),
              "HDMI\n窗口位置：(100,60)\n窗口大小：(200x100)\n窗口地址：(11-22)");
    // Moving the window rewrites the texts with the picture.
    m_window->move(m_view->GridOrigin() + QPoint(0, 0));
    m_window->repaint();
    EXPECT_EQ(window->text(QAccessible::Description).toStdString(),
              "HDMI\n窗口位置：(0,0)\n窗口大小：(200x100)\n窗口地址：(11-12)");

    struct Button {
        vx::BitmapButton* button;
        const char* name;
    };
    const Button buttons[] = {{m_window->m_btnSnap, "自适应"},
                              {m_window->m_btnDefaultSize, "最小化"},
                              {m_window->m_btnFillWall, "最大化"},
                              {m_window->m_btnClose, "关闭窗"}};
    for (const Button& b : buttons) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(b.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(b.name));
        ASSERT_NE(button->actionInterface(), nullptr);
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // Pressing the fill button through accessibility fills the wall (a press is an animated click).
    QAccessible::queryAccessibleInterface(m_window->m_btnFillWall)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    const WindowRecord& r = m_view->m_windows[6];
    EXPECT_TRUE(vxtest::WaitUntil([&] { return r.m_cx == 400; }));
    EXPECT_EQ(QRect(r.m_x, r.m_y, r.m_cx, r.m_cy), QRect(0, 0, 400, 240));
}

TEST_F(SubWinRenderTest, AWindowNeverPaintedHasItsAccessibleTexts)
{
    // Under a hidden view no window paints, whatever the event loop does.
    m_view->hide();
    m_window->OnClose();
    ASSERT_TRUE(m_registry->dispatch(ID_WINDOW_NEW));
    QCoreApplication::processEvents();
    CSubWinDlg* window = m_view->m_windows[2].m_pDlg;
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->isVisible());
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(access, nullptr);
    const std::string source = m_view->m_strWindowSource[2].toStdString();
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("窗口标识：2"));
    EXPECT_EQ(access->text(QAccessible::Description).toStdString(),
              source + "\n窗口位置：(100,0)\n窗口大小：(100x60)\n窗口地址：(11-12)");
    // A new source, place and size are in the texts at once.
    m_view->SetWindowSource(2, QStringLiteral("HDMI"));
    window->OnFillWall();
    EXPECT_EQ(access->text(QAccessible::Description).toStdString(),
              "HDMI\n窗口位置：(0,0)\n窗口大小：(400x240)\n窗口地址：(11-22)");
    window->m_nWindow2 = 7;
    window->UpdateAccessibleTexts();
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("窗口标识：7"));
}

} // namespace
