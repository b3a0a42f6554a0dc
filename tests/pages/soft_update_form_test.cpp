// The firmware upgrade page: Upgrade sends the start frame to all units on every press whatever the
// selection; the loading section shows its texts and cannot be used.
#include "unit_page_fixture.h"

#include "pages/soft_update_form.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

#include <QLineEdit>

namespace {

using vxtest::UnitPageTest;

class UpdatePageTest : public UnitPageTest, public ::testing::WithParamInterface<uint8_t> {};

TEST_P(UpdatePageTest, UpgradeGoesToAllUnitsTheLoadingSectionIsDisabled)
{
    OpenFrame(GetParam());
    auto* page = static_cast<CSoftUpdateForm*>(Page(ID_PAGE_UPGRADE));
    const bool english = GetParam() == 1;
    EXPECT_EQ(page->m_editDiskState->text(), english ? QStringLiteral("U disk is not found, please re plug U disk")
                                                     : QStringLiteral("未找到U盘,请重新拔插U盘"));
    EXPECT_EQ(page->m_editFilePath->text(), english ? QStringLiteral("Please select a file") : QStringLiteral("请选择烧录文件"));
    for (uint32_t id : {IDC_UPDATE_LOAD_GROUP, IDC_UPDATE_PATH_LABEL, IDC_UPDATE_DISK_STATE, IDC_UPDATE_FILE_PATH,
                        IDC_UPDATE_SELECT, IDC_UPDATE_COPY})
        EXPECT_FALSE(page->GetDlgItem(id)->isEnabled()) << id;
    EXPECT_TRUE(page->m_editFilePath->isReadOnly());
    // The English disk text is longer than its disabled edit: the whole text is its tip.
    EXPECT_EQ(page->m_editDiskState->toolTip(), page->m_editDiskState->text());
    // A click on the disabled buttons does nothing.
    Click(*page, IDC_UPDATE_SELECT);
    Click(*page, IDC_UPDATE_COPY);

    vxtest::ClickUnit(*m_view, 1, 1);
    Click(*page, IDC_UPDATE_UPGRADE);
    Click(*page, IDC_UPDATE_UPGRADE);
    EXPECT_EQ(Next(), Frame("11FF", "8F01"));
    EXPECT_EQ(Next(), Frame("11FF", "8F01"));
}

INSTANTIATE_TEST_SUITE_P(Languages, UpdatePageTest, ::testing::Values(uint8_t(0), uint8_t(1)));

} // namespace
