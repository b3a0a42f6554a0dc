// The unit colour dialog opened from the interface setup and driven with real clicks: where it
// stands, the colouring switch, picks on the grid's selection in both addressing modes, and that
// it stays single. Offscreen; every window it opens is closed.
#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/swatch_bar.h"
#include "kit_test_fixture.h"
#include "pages/interface_setup_dlg.h"
#include "pages/page_dialogs.h"
#include "pages/unit_color_mgr_dlg.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "support/pty_pair.h"
#include "view_test_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The lines of `after` that `before` does not have, in file order.
std::vector<std::string> NewLines(const QByteArray& before, const QByteArray& after)
{
    const QList<QByteArray> old = before.split('\n');
    std::vector<std::string> added;
    for (const QByteArray& line : after.split('\n')) {
        if (!old.contains(line))
            added.push_back(line.trimmed().toStdString());
    }
    return added;
}

class UnitColorTest : public vxtest::ViewTest {
protected:
    void TearDown() override
    {
        if (m_view && m_view->m_pUnitColorDlg)
            m_view->m_pUnitColorDlg->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ViewTest::TearDown();
    }

    void showView()
    {
        ShowView();
        m_view->move(300, 120);
        vx::InstallPageDialogs(*m_view);
    }

    // Presses "color setup" in an interface setup opened by the view; the unit colour dialog then
    // stands beside the view.
    CUnitColorMgrDlg* open()
    {
        EXPECT_TRUE(vxtest::DriveModal([&] { m_registry->dispatch(ID_SETUP_INTERFACE); },
                                       [&](QWidget* modal) {
                                           auto* setup = qobject_cast<CInterfaceSetupDlg*>(modal);
                                           QTest::mouseClick(setup->GetDlgItem<QPushButton>(IDC_IFACE_UNIT_COLORS),
                                                             Qt::LeftButton);
                                       }));
        return qobject_cast<CUnitColorMgrDlg*>(m_view->m_pUnitColorDlg.data());
    }

    // Clicks swatch k of the dialog's colour bar.
    static void pick(CUnitColorMgrDlg& d, int k)
    {
        const QList<QToolButton*> swatches = d.m_colorBar->findChildren<QToolButton*>();
        ASSERT_GT(swatches.size(), k);
        QTest::mouseClick(swatches[k], Qt::LeftButton);
    }
    static void tickBox(CUnitColorMgrDlg& d)
    {
        QTest::mouseClick(d.GetDlgItem<QCheckBox>(IDC_UNITCOLOR_ENABLE), Qt::LeftButton);
    }

    QColor cellColour(int row, int col) const
    {
        return m_view->m_wallGrid.item(row, col)->background().color();
    }
    QByteArray settingsFile() const { return m_dir.read(QStringLiteral("Setting.ini")); }
};

TEST_F(UnitColorTest, OpensOnceTopmostBesideTheViewWithTheViewsColours)
{
    theApp.m_settings.m_strUnitColorEn = QStringLiteral("1");
    showView();
    CUnitColorMgrDlg* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(m_view->m_bUnitColorDlgOpen);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Unit color setup"));
    EXPECT_EQ(d->GetDlgItem<QCheckBox>(IDC_UNITCOLOR_ENABLE)->text(), QStringLiteral("Unit color custom"));
    EXPECT_TRUE(d->GetDlgItem<QCheckBox>(IDC_UNITCOLOR_ENABLE)->isChecked());
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(d->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(d->parentWidget(), nullptr);
    // Its right edge 5 pixels left of the view, its top 5 pixels below the view's top.
    const QPoint view = m_view->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(d->frameGeometry().right() + 1, view.x() - 5);
    EXPECT_EQ(d->frameGeometry().top(), view.y() + 5);

    ASSERT_EQ(d->GetDlgItem<vx::SwatchBar>(IDC_UNITCOLOR_BAR), d->m_colorBar);
    QList<QColor> viewColours(m_view->m_unitColors.begin(), m_view->m_unitColors.end());
    EXPECT_EQ(d->m_colorBar->palette(), viewColours);
    EXPECT_EQ(d->m_colorBar->selectedIndex(), 0);

    // A second press (the interface setup opened again in between) brings up no second dialog.
    EXPECT_EQ(open(), d);
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += qobject_cast<CUnitColorMgrDlg*>(w) != nullptr && w->isVisible();
    EXPECT_EQ(shown, 1);

    QTest::keyClick(d, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m_view->m_bUnitColorDlgOpen);
    EXPECT_NE(open(), nullptr); // a later press makes a new one
}

TEST_F(UnitColorTest, TheColoursStandInEvenRowsAndTheDialogEndsBelowThem)
{
    for (uint8_t language : {0, 1}) {
        SCOPED_TRACE(int(language));
        g_language = language;
        showView();
        CUnitColorMgrDlg* d = open();
        ASSERT_NE(d, nullptr);
        std::map<int, int> perRow; // swatch top -> swatches in that row
        int bottom = 0;
        for (QToolButton* swatch : d->m_colorBar->findChildren<QToolButton*>()) {
            const QRect place(swatch->mapTo(d, QPoint(0, 0)), swatch->size());
            EXPECT_TRUE(d->rect().contains(place));
            ++perRow[place.top()];
            bottom = std::max(bottom, place.bottom() + 1);
        }
        EXPECT_EQ(perRow.size(), 2u);
        for (const auto& [top, swatches] : perRow)
            EXPECT_EQ(swatches, 8) << top;
        // A margin under the colours, not an empty area.
        EXPECT_LT(d->height() - bottom, vx::SwatchBar::kSwatchSize);
        const QCheckBox* box = d->GetDlgItem<QCheckBox>(IDC_UNITCOLOR_ENABLE);
        EXPECT_GE(d->width(), box->geometry().left() + box->sizeHint().width());
        d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_view.reset();
    }
}

TEST_F(UnitColorTest, TheDialogGoesWithTheView)
{
    showView();
    QPointer<CUnitColorMgrDlg> d = open();
    ASSERT_NE(d, nullptr);
    // It is a window of its own, so only the view can take it down; a pick afterwards would reach
    // a view that is gone.
    m_view.reset();
    EXPECT_EQ(d, nullptr);
}

TEST_F(UnitColorTest, TheBoxSwitchesTheColouringAndStoresItAtOnce)
{
    // Not a number counts as off.
    theApp.m_settings.m_strUnitColorEn = QStringLiteral("on");
    theApp.m_settings.m_strColorIndex[0] = QStringLiteral("3");
    showView();
    CUnitColorMgrDlg* d = open();
    ASSERT_NE(d, nullptr);
    auto* box = d->GetDlgItem<QCheckBox>(IDC_UNITCOLOR_ENABLE);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(cellColour(0, 0), m_view->m_unitColors[15]);

    tickBox(*d);
    EXPECT_EQ(theApp.m_settings.m_strUnitColorEn, QStringLiteral("1"));
    EXPECT_TRUE(settingsFile().contains("UnitColorEn=1\r\n"));
    EXPECT_EQ(cellColour(0, 0), m_view->m_unitColors[3]);
    tickBox(*d);
    EXPECT_TRUE(settingsFile().contains("UnitColorEn=0\r\n"));
    EXPECT_EQ(cellColour(0, 0), m_view->m_unitColors[15]);
}

TEST_F(UnitColorTest, APickColoursTheSelectedUnitsAndStoresTheirEntries)
{
    vxtest::ResetSettings(4, 4);
    theApp.m_settings.m_strUnitColorEn = QStringLiteral("1");
    vxtest::PtyPeer wall;
    ASSERT_TRUE(wall.ok());
    vxtest::UsePort(0, wall.path());
    showView();
    ASSERT_FALSE(m_view->IsPortClosed(0));
    CUnitColorMgrDlg* d = open();
    ASSERT_NE(d, nullptr);

    vxtest::DragUnits(*m_view, 0, 0, 1, 2);
    const QByteArray beforePick = settingsFile();
    pick(*d, 3);
    for (int entry : {0, 1, 2, 15, 16, 17})
        EXPECT_EQ(theApp.m_settings.m_strColorIndex[entry], QStringLiteral("3")) << entry;
    // Exactly the selected units' entries are written, and nothing else changes in the file.
    const std::vector<std::string> written = {"[---UNIT COLOR---]", "UnitColorEn=1",    "ColorIndex[0]=3",
                                              "ColorIndex[1]=3",    "ColorIndex[2]=3",  "ColorIndex[15]=3",
                                              "ColorIndex[16]=3",   "ColorIndex[17]=3"};
    EXPECT_EQ(NewLines(beforePick, settingsFile()), written);
    EXPECT_EQ(NewLines(settingsFile(), beforePick), std::vector<std::string>());
    EXPECT_EQ(theApp.m_settings.m_strColorIndex[3], QStringLiteral("16"));
    EXPECT_EQ(theApp.m_settings.m_strColorIndex[30], QStringLiteral("16"));
    EXPECT_EQ(cellColour(1, 2), m_view->m_unitColors[3]);
    EXPECT_EQ(cellColour(2, 2), m_view->m_unitColors[15]);

    // Every pick takes the selection of its moment.
    vxtest::ClickUnit(*m_view, 3, 3);
    const QByteArray beforeSecond = settingsFile();
    pick(*d, 7);
    EXPECT_EQ(theApp.m_settings.m_strColorIndex[48], QStringLiteral("7"));
    EXPECT_EQ(theApp.m_settings.m_strColorIndex[0], QStringLiteral("3"));
    EXPECT_EQ(NewLines(beforeSecond, settingsFile()), std::vector<std::string>{"ColorIndex[48]=7"});

    // Nothing selected: no entry changes.
    m_view->m_wallGrid.clearSelection();
    const auto before = theApp.m_settings.m_strColorIndex;
    pick(*d, 9);
    EXPECT_EQ(theApp.m_settings.m_strColorIndex, before);

    // The colouring exists on this PC only: the wall got no frame.
    EXPECT_EQ(m_view->m_nTxCount, 0);
}

TEST_F(UnitColorTest, WithTheColouringOffAPickChangesNothing)
{
    showView();
    CUnitColorMgrDlg* d = open();
    ASSERT_NE(d, nullptr);
    vxtest::DragUnits(*m_view, 0, 0, 1, 1);
    const QByteArray file = settingsFile();
    pick(*d, 5);
    EXPECT_EQ(theApp.m_settings.m_strColorIndex[0], QStringLiteral("16"));
    EXPECT_EQ(settingsFile(), file);
}

TEST_F(UnitColorTest, InTheSevenByThirtyOneModeTwoUnitsShareAnEntry)
{
    vxtest::ResetSettings(2, 31);
    theApp.m_settings.m_strUiUnitMode = QStringLiteral("1");
    theApp.m_settings.m_strUnitColorEn = QStringLiteral("1");
    showView();
    m_view->resize(1200, 240);
    CUnitColorMgrDlg* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(m_view->m_wallGrid.columnCount(), 31);
    vxtest::ClickUnit(*m_view, 0, 15);
    pick(*d, 2);
    EXPECT_EQ(theApp.m_settings.m_strColorIndex[15], QStringLiteral("2"));
    EXPECT_EQ(cellColour(0, 15), m_view->m_unitColors[2]);
    EXPECT_EQ(cellColour(1, 0), m_view->m_unitColors[2]);
}

} // namespace
