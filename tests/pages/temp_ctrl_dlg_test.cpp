// The temperature page with real clicks and keys: each fan radio sends at once (again when clicked
// while checked), the combo sends its entry's code, and the two stay independent.
#include "unit_page_fixture.h"

#include "kit_test_fixture.h"
#include "pages/temp_ctrl_dlg.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

using vxtest::UnitPageTest;

TEST_F(UnitPageTest, FanRadiosAndTemperatureSendAtOnceToTheSelection)
{
    OpenFrame();
    auto* page = static_cast<CTempCtrlDlg*>(Page(ID_PAGE_TEMPERATURE));
    EXPECT_TRUE(page->GetDlgItem<QRadioButton>(IDC_TEMP_AUTO)->isChecked());
    EXPECT_EQ(page->m_cboTemperature->currentText(), QStringLiteral("40℃"));
    ASSERT_EQ(page->m_cboTemperature->count(), 5);
    vxtest::DragUnits(*m_view, 2, 2, 3, 3);

    auto clickRadio = [&](uint32_t id) { vxtest::ClickControl(page->GetDlgItem<QRadioButton>(id)); };
    clickRadio(IDC_TEMP_ON);
    EXPECT_EQ(Next(), Frame("3344", "7601"));
    clickRadio(IDC_TEMP_ON);
    EXPECT_EQ(Next(), Frame("3344", "7601"));
    clickRadio(IDC_TEMP_OFF);
    EXPECT_EQ(Next(), Frame("3344", "7602"));
    EXPECT_EQ(page->m_cboTemperature->currentIndex(), 0);
    clickRadio(IDC_TEMP_AUTO);
    EXPECT_EQ(Next(), Frame("3344", "7600"));

    page->m_cboTemperature->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(page->m_cboTemperature, Qt::Key_Down);
    EXPECT_EQ(Next(), Frame("3344", "7701"));
    EXPECT_EQ(Next(), Frame("3344", "7702"));
    EXPECT_EQ(Next(), Frame("3344", "7703"));
    EXPECT_EQ(page->m_cboTemperature->currentText(), QStringLiteral("70℃"));
    QTest::keyClick(page->m_cboTemperature, Qt::Key_Home);
    EXPECT_EQ(Next(), Frame("3344", "7700"));
    // Choosing a temperature leaves the fan radio as it was.
    EXPECT_TRUE(page->GetDlgItem<QRadioButton>(IDC_TEMP_AUTO)->isChecked());
}

} // namespace
