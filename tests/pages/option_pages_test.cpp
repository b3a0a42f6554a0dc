// The other and panel option pages with real clicks: every radio then Apply puts its frame on the
// wire, Apply with nothing checked sends the row's fallback, a Chinese page matches its own texts,
// and Reset All goes at once.
#include "unit_page_fixture.h"

#include "kit_test_fixture.h"
#include "link/page_command_tables.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

#include <QRadioButton>

namespace {

using vxtest::UnitPageTest;

// Clicks through the rows of two option pages in a real frame and compares what reaches the wire
// with frames built from the same row tables. The test parameter is the language given to
// OpenFrame, so the walk runs once for 0 and once for 1 and expects the same frames. WalkRows
// serves both pages and takes reading and frame building as callables. Units must be selected
// before the walk, because rows that do not broadcast expect the selection's address.
class OptionPagesTest : public UnitPageTest, public ::testing::WithParamInterface<uint8_t> {};

// Walks every row of a page: Apply first with nothing checked, then each radio followed by Apply.
void WalkRows(vx::KitFormPage& page, const std::array<vx::OptionRow, 6>& rows,
              const std::function<QByteArray()>& next, const std::function<QByteArray(const vx::OptionRow&, const QString&)>& frame)
{
    for (const vx::OptionRow& row : rows) {
        SCOPED_TRACE(row.applyId);
        for (const vx::RadioChoice& radio : row.choices())
            EXPECT_FALSE(page.GetDlgItem<QRadioButton>(radio.controlId)->isChecked());
        // This press must come before the radio loop: clicking a checked radio does not clear it,
        // so the fallback could not be reached afterwards.
        QTest::mouseClick(page.GetDlgItem(row.applyId), Qt::LeftButton);
        EXPECT_EQ(next(), frame(row, vx::WallCommandText(row.command, {row.fallback})));
        for (const vx::RadioChoice& radio : row.choices()) {
            auto* button = page.GetDlgItem<QRadioButton>(radio.controlId);
            vxtest::ClickControl(button);
            EXPECT_TRUE(button->isChecked()) << radio.controlId;
            QTest::mouseClick(page.GetDlgItem(row.applyId), Qt::LeftButton);
            EXPECT_EQ(next(), frame(row, vx::WallCommandText(row.command, {uint8_t(radio.value)}))) << radio.controlId;
        }
    }
}

TEST_P(OptionPagesTest, EveryRadioAndEveryFallbackPutsItsFrameOnTheWire)
{
    OpenFrame(GetParam());
    // The address is 1-based with the second index first: corner (1, 1) gives 22 and corner (2, 3)
    // gives 43, hence "2243" below.
    vxtest::DragUnits(*m_view, 1, 1, 2, 3);
    auto frame = [](const vx::OptionRow& row, const QString& code) {
        return Frame(row.address == AddressMode::Broadcast ? "11FF" : "2243", code.toLatin1().constData());
    };
    auto next = [this] { return Next(); };
    WalkRows(*Page(ID_PAGE_OTHER), vx::kOtherOptionRows, next, frame);
    vx::KitFormPage* panel = Page(ID_PAGE_PANEL);
    WalkRows(*panel, vx::kPanelOptionRows, next, frame);
    Click(*panel, IDC_PANEL_RESET_ALL);
    // Reset All goes to the units dragged above, not to all units.
    EXPECT_EQ(Next(), Frame("2243", "6001"));
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionPagesTest, ::testing::Values(uint8_t(0), uint8_t(1)));

TEST_F(UnitPageTest, OptionTextsInBothLanguages)
{
    OpenFrame(0);
    vx::KitFormPage* other = Page(ID_PAGE_OTHER);
    EXPECT_EQ(other->GetDlgItemText(IDC_OTHER_NOSIGNAL_BLACK), QStringLiteral("黑屏"));
    EXPECT_EQ(other->GetDlgItemText(IDC_OTHER_EFFECT_APPLY), QStringLiteral("应用"));
    vx::KitFormPage* panel = Page(ID_PAGE_PANEL);
    EXPECT_EQ(panel->GetDlgItemText(IDC_PANEL_TYPE_SAM_SD), QStringLiteral("SAM-SD"));
    EXPECT_EQ(panel->GetDlgItemText(IDC_PANEL_TI_10), QStringLiteral("10"));
    m_frame.reset();

    OpenFrame(1);
    // The page is fetched again because the earlier pointer belongs to the frame just reset.
    other = Page(ID_PAGE_OTHER);
    EXPECT_EQ(other->GetDlgItemText(IDC_OTHER_NOSIGNAL_BLACK), QStringLiteral("Black"));
    // This button keeps its Chinese text in English, unlike the swap row's.
    EXPECT_EQ(other->GetDlgItemText(IDC_OTHER_EFFECT_APPLY), QStringLiteral("应用"));
    EXPECT_EQ(other->GetDlgItemText(IDC_OTHER_SWAP_APPLY), QStringLiteral("Apply"));
    EXPECT_EQ(Page(ID_PAGE_PANEL)->GetDlgItemText(IDC_PANEL_RESET_ALL), QStringLiteral("Reset All"));
}

} // namespace
