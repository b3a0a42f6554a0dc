// The unit pages' test helpers. UI thread.
#include "unit_page_fixture.h"

#include "app/vexilo_app.h"
#include "kit_test_fixture.h"
#include "link/hex_text.h"
#include "pages/image_adjust_dlg.h"

#include <QCheckBox>
#include <QRadioButton>

namespace vxtest {

// Prepares and clears away each unit page test: the user level is saved before the base set-up and
// put back after the base clean-up, so a test does not hand its own level on to the next. A test
// opens the frame, which also registers the picture window's factory, then asks for a page by its
// command and clicks its controls.
void UnitPageTest::SetUp()
{
    m_savedLevel = theApp.m_nUserLevel;
    PageTest::SetUp();
    // Guests may not adjust the picture.
    theApp.m_nUserLevel = 1;
}

void UnitPageTest::TearDown()
{
    PageTest::TearDown();
    theApp.m_nUserLevel = m_savedLevel;
}

void UnitPageTest::OpenFrame(uint8_t language)
{
    PageTest::OpenFrame(language);
    m_view->SetDialogFactory(vx::ViewDialog::ImageAdjust, &CImageAdjustDlg::OpenFor);
}

vx::KitFormPage* UnitPageTest::Page(uint32_t nCommand)
{
    ShowPage(nCommand);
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

void UnitPageTest::Click(vx::DialogCore& page, uint32_t id)
{
    QWidget* control = page.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    Click(control);
}

void UnitPageTest::Click(QWidget* widget)
{
    ASSERT_TRUE(widget->isVisible()) << widget->metaObject()->className();
    vxtest::ClickControl(widget);
}

// The digits are padded with 00 up to ten bytes and EE closes the frame: units 11FF and code 0102
// give E8 11 FF 01 02, five zero bytes and EE, 11 bytes in all.
QByteArray UnitPageTest::Frame(const char* units, const char* code)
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
