// The pages' test frame. UI thread.
#include "page_test_fixture.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "link/hex_text.h"
#include "pages/image_adjust_dlg.h"
#include "workspace/main_frame_services.h"

#include <QCheckBox>
#include <QRadioButton>

namespace vxtest {

void PageTest::SetUp()
{
    m_savedLanguage = g_language;
    m_savedLevel = theApp.m_nUserLevel;
    theApp.m_nUserLevel = 1;
    ResetSettings(4, 4);
    ASSERT_TRUE(m_wall.ok());
    UsePort(0, m_wall.path());
}

void PageTest::OpenFrame(uint8_t language)
{
    g_language = language;
    m_frame = std::make_unique<CMainFrame>();
    m_frame->SetScreenMetrics([] { return vx::ScreenMetrics{1920, 1050}; });
    m_frame->commands().setIdleUpdates(false);
    ASSERT_TRUE(m_frame->LoadFrame());
    m_view = vx::InstallWallView(*m_frame);
    m_view->SetDialogFactory(vx::ViewDialog::ImageAdjust, &CImageAdjustDlg::OpenFor);
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    m_frame->commands().updateAll();
    // The extension bar is the navigation bar's third page.
    m_frame->m_pOutlookWnd->SetActiveTab(2);
    ASSERT_FALSE(m_view->IsPortClosed(0));
}

void PageTest::TearDown()
{
    m_frame.reset();
    EXPECT_EQ(theApp.m_pView, nullptr);
    g_language = m_savedLanguage;
    theApp.m_nUserLevel = m_savedLevel;
}

vx::KitFormPage* PageTest::ShowPage(uint32_t nCommand)
{
    Bar().ShowPages(nCommand);
    for (int tab = 0; tab < CWorkspaceBar2::kTabCount; ++tab) {
        if (CWorkspaceBar2::kTabCommands[tab] == nCommand) {
            vx::KitFormPage* page = Bar().TabPage(tab);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(page));
            return page;
        }
    }
    ADD_FAILURE() << "no tab for " << nCommand;
    return nullptr;
}

void PageTest::Click(vx::DialogCore& page, uint32_t id)
{
    QWidget* control = page.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    Click(control);
}

void PageTest::Click(QWidget* widget)
{
    ASSERT_TRUE(widget->isVisible()) << widget->metaObject()->className();
    // A check box or radio takes clicks on its mark and text only: click its mark.
    const bool marked = qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr;
    const QPoint at = marked ? QPoint(6, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

QByteArray PageTest::Frame(const char* units, const char* code)
{
    QString hex = QStringLiteral("E8") + QLatin1String(units) + QLatin1String(code);
    while (hex.size() < 20)
        hex += QStringLiteral("00");
    hex += QStringLiteral("EE");
    QByteArray bytes;
    HexToBytes(hex, bytes);
    return bytes;
}

} // namespace vxtest
