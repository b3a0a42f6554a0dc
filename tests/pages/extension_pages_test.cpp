// The pages in the real extension bar: nothing reaches the wall from start-up through showing every
// page, and each page stands in its tab.
#include "unit_page_fixture.h"

#include "kit/message_box.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>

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

// Every sending control of the pages, pressed while nothing is selected and again with the link
// down: only the frames that address no selection go out, nothing is reported, nothing breaks.
TEST_F(UnitPageTest, NoSelectionOrNoLinkSendsOnlyWhatNeedsNoSelectionAndShowsNothing)
{
    OpenFrame();
    m_view->m_wallGrid.clearSelection();
    vx::MessageBoxRecorder recorder;
    // With the link down the page commands are off; the pages stay reachable in the bar.
    auto pageOf = [this](uint32_t command) -> vx::KitFormPage* {
        if (!m_view->IsPortClosed(0))
            return Page(command);
        Bar().ShowPages(command);
        for (int tab = 0; tab < CWorkspaceBar2::kTabCount; ++tab) {
            if (CWorkspaceBar2::kTabCommands[tab] == command)
                return Bar().TabPage(tab);
        }
        return nullptr;
    };
    auto pressAll = [&] {
        const std::pair<uint32_t, std::vector<uint32_t>> pages[] = {
            {ID_PAGE_KEYPAD, {IDC_KEYPAD_MENU, IDC_KEYPAD_NEXT}},
            {ID_PAGE_OTHER, {IDC_OTHER_NOSIGNAL_APPLY, IDC_OTHER_EFFECT_APPLY}},
            {ID_PAGE_PANEL, {IDC_PANEL_TI_APPLY, IDC_PANEL_RESET_ALL}},
            {ID_PAGE_DIAL, {IDC_DIAL_RESET}},
        };
        for (const auto& [command, ids] : pages) {
            vx::KitFormPage* page = pageOf(command);
            for (uint32_t id : ids)
                Click(*page, id);
        }
    };
    pressAll();
    // The first bytes out are the logo splice's, which goes to all units.
    Click(*Page(ID_PAGE_OTHER), IDC_OTHER_LOGO_APPLY);
    EXPECT_EQ(Next(), Frame("11FF", "7E0901"));

    m_view->CloseAllPorts();
    ASSERT_TRUE(m_view->IsPortClosed(0));
    pressAll();
    Click(*pageOf(ID_PAGE_UPGRADE), IDC_UPDATE_UPGRADE);
    Click(*pageOf(ID_PAGE_OTHER), IDC_OTHER_LOGO_APPLY);
    EXPECT_TRUE(recorder.shown().empty());
    EXPECT_EQ(m_view->m_nQueueCount, 0);
}

} // namespace

namespace {

// Every control of the unit pages and of the picture window is found by a screen reader: a button,
// radio or check box by its visible text, with its click as the press action; an edit, combo or
// slider by the label before it.
void CheckAccessible(QWidget& root)
{
    for (QWidget* control : root.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&root) || control->parentWidget() == nullptr)
            continue;
        const bool input = qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QComboBox*>(control) != nullptr ||
                           qobject_cast<QAbstractSlider*>(control) != nullptr;
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (button == nullptr && !input)
            continue;
        // The combo's own list and line edit are parts of the combo.
        if (qobject_cast<QComboBox*>(control->parentWidget()) != nullptr)
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(face, nullptr);
        const QString name = face->text(QAccessible::Name);
        SCOPED_TRACE(control->metaObject()->className());
        if (button != nullptr) {
            // Its visible text, after its row where several rows hold the same button.
            if (!button->text().isEmpty())
                EXPECT_TRUE(name == button->text() || name.endsWith(QLatin1Char(' ') + button->text()))
                    << name.toStdString() << " / " << button->text().toStdString();
            else
                EXPECT_FALSE(name.isEmpty()) << "unnamed icon button";
            // A disabled button offers no action.
            if (!button->isEnabled())
                continue;
            ASSERT_NE(face->actionInterface(), nullptr);
            EXPECT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())
                        || face->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()))
                << name.toStdString();
        } else {
            // A read-only edit that shows a fixed text is read by its value.
            auto* edit = qobject_cast<QLineEdit*>(control);
            if (edit != nullptr && edit->isReadOnly())
                continue;
            EXPECT_FALSE(name.isEmpty()) << "unnamed input";
        }
    }
}

} // namespace

TEST_F(UnitPageTest, EveryControlOfThePagesAndThePictureWindowIsNamed)
{
    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(language));
        OpenFrame(language);
        for (uint32_t command : {ID_PAGE_FRAME, ID_PAGE_OTHER, ID_PAGE_PANEL, ID_PAGE_DIAL, ID_PAGE_UPGRADE,
                                 ID_PAGE_TEMPERATURE, ID_PAGE_KEYPAD}) {
            SCOPED_TRACE(command);
            CheckAccessible(*Page(command));
        }
        m_view->OnImageAdjust();
        QWidget* dialog = m_view->m_pImageAdjustDlg.data();
        ASSERT_NE(dialog, nullptr);
        CheckAccessible(*dialog);
        dialog->close();
        m_frame.reset();
    }
}
