// The pages in the real extension bar: nothing reaches the wall from start-up through showing every
// page, and each page stands in its tab.
#include "unit_page_fixture.h"

#include "res/command_ids.h"
#include "res/control_ids.h"

namespace {

using vxtest::UnitPageTest;

TEST_F(UnitPageTest, NothingIsSentFromStartUpThroughShowingEveryPage)
{
    OpenFrame();
    for (uint32_t command : CWorkspaceBar2::kTabCommands)
        Page(command);
    // The first bytes that ever arrive are those of the first click.
    vx::KitFormPage* update = Page(ID_PAGE_UPGRADE);
    Click(*update, IDC_UPDATE_UPGRADE);
    EXPECT_EQ(Next(), Frame("11FF", "8F01"));
    EXPECT_EQ(m_view->m_nQueueCount, 0);
}

TEST_F(UnitPageTest, EachPageIsItsTabsPage)
{
    OpenFrame();
    const std::pair<uint32_t, const char*> pages[] = {
        {ID_PAGE_FRAME, "CFrameSetupDlg"},   {ID_PAGE_OTHER, "COtherSeupDlg"},  {ID_PAGE_PANEL, "CPanelSetupDlg"},
        {ID_PAGE_DIAL, "CSoftewareDialDlg"}, {ID_PAGE_UPGRADE, "CSoftUpdateForm"}, {ID_PAGE_TEMPERATURE, "CTempCtrlDlg"},
        {ID_PAGE_KEYPAD, "CKeypadFuncDlg"},
    };
    for (const auto& [command, className] : pages) {
        vx::KitFormPage* page = Page(command);
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(page->metaObject()->className(), className);
        EXPECT_EQ(page->parentWidget()->parentWidget(), &Bar().m_wndTabs);
    }
}

} // namespace
