// The frame page: the enable box gates the sliders and Apply, the labels follow every value in both
// languages, and Apply sends the horizontal frame first, then the vertical one, to all units.
#include "unit_page_fixture.h"

#include "pages/frame_setup_dlg.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

#include <QCheckBox>
#include <QSlider>

namespace {

using vxtest::UnitPageTest;

TEST_F(UnitPageTest, FramePageSendsBothSizesInOrderOnlyOnceEnabled)
{
    OpenFrame(1);
    auto* page = static_cast<CFrameSetupDlg*>(Page(ID_PAGE_FRAME));
    QWidget* apply = page->GetDlgItem(IDC_FRAME_APPLY);
    EXPECT_EQ(page->GetDlgItemText(IDC_FRAME_H_LABEL), QStringLiteral("Horizontal Frame: 0"));
    EXPECT_EQ(page->GetDlgItemText(IDC_FRAME_V_LABEL), QStringLiteral("Vertical Frame: 0"));
    EXPECT_FALSE(page->m_sliderH->isEnabled());
    EXPECT_FALSE(page->m_sliderV->isEnabled());
    EXPECT_FALSE(apply->isEnabled());
    Click(apply);
    EXPECT_EQ(m_view->m_nQueueCount, 0);

    Click(page->m_chkEnable);
    EXPECT_TRUE(page->m_sliderH->isEnabled());
    EXPECT_TRUE(page->m_sliderV->isEnabled());
    EXPECT_TRUE(apply->isEnabled());

    // Keys: an arrow moves by 1, Page Up by 5; the label follows each move.
    page->m_sliderH->setFocus();
    QTest::keyClick(page->m_sliderH, Qt::Key_Right);
    EXPECT_EQ(page->GetDlgItemText(IDC_FRAME_H_LABEL), QStringLiteral("Horizontal Frame: 1"));
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(page->m_sliderH, Qt::Key_PageUp);
    EXPECT_EQ(page->m_sliderH->value(), 51);
    QTest::keyClick(page->m_sliderH, Qt::Key_Left);
    EXPECT_EQ(page->GetDlgItemText(IDC_FRAME_H_LABEL), QStringLiteral("Horizontal Frame: 50"));
    page->m_sliderV->setFocus();
    QTest::keyClick(page->m_sliderV, Qt::Key_End);
    EXPECT_EQ(page->GetDlgItemText(IDC_FRAME_V_LABEL), QStringLiteral("Vertical Frame: 100"));

    // Moving and ticking sent nothing; Apply sends horizontal, then vertical, to every unit.
    vxtest::DragUnits(*m_view, 0, 0, 1, 1);
    Click(apply);
    EXPECT_EQ(m_view->m_nQueueCount, 2);
    EXPECT_EQ(Next(), Frame("11FF", "5A32"));
    EXPECT_EQ(Next(), Frame("11FF", "5B64"));

    Click(page->m_chkEnable);
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_FALSE(page->m_sliderH->isEnabled());
}

TEST_F(UnitPageTest, FrameLabelsInChinese)
{
    OpenFrame(0);
    auto* page = static_cast<CFrameSetupDlg*>(Page(ID_PAGE_FRAME));
    EXPECT_EQ(page->GetDlgItemText(IDC_FRAME_H_LABEL), QStringLiteral("水平框架尺寸调节：0"));
    page->m_sliderV->setValue(7);
    EXPECT_EQ(page->GetDlgItemText(IDC_FRAME_V_LABEL), QStringLiteral("垂直框架尺寸调节：7"));
    EXPECT_EQ(page->GetDlgItemText(IDC_FRAME_ENABLE), QStringLiteral("使用框架效果"));
}

} // namespace
