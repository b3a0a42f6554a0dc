// The navigation test frame and theApp's set-up for the navigation tests. Test (UI) thread.
#include "navigation_fixture.h"

#include "app/vexilo_app.h"
#include "platform/registry_store.h"
#include "settings/input_source_catalog.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QTest>

namespace vxtest {

// Gives each navigation test a known start: SetUp fills theApp with VGA as the current source,
// OpenFrame builds and shows the frame, and ClickItem drives its trees with mouse events. The
// frame's overrides append what the navigation asked for to vectors, which the tests compare.
// theApp is global, so a test that changes it must rebuild the trees or update the page before
// looking at them.
NavigationTestFrame::NavigationTestFrame()
{
    resize(300, 700);
}

NavigationTestFrame::~NavigationTestFrame() = default;

void NavigationTestFrame::ViewApplyInputSource()
{
    m_applied.push_back(theApp.m_settings.m_strInputSource);
}

void NavigationTestFrame::ViewSwitchMatrixSource()
{
    m_switches.push_back(theApp.m_nMatrixInput[MatrixIndexOfSource(theApp.m_nCurSource)]);
}

// Qt passes a context menu event that a child leaves unaccepted up to its parent, so this count
// shows whether one got past the bar.
void NavigationTestFrame::contextMenuEvent(QContextMenuEvent* event)
{
    ++m_nFrameContextMenus;
    event->accept();
}

void NavigationTest::SetUp()
{
    m_dir = std::make_unique<ScopedWorkDir>();
    vx::RegistryStore store;
    ASSERT_TRUE(store.openOrCreate());
    // A missing value means animation on, so the 0 has to be written before a frame is built.
    store.writeSettingsInt(QStringLiteral("OutlookAnimation"), 0);

    theApp.m_nUserLevel = 1;
    theApp.m_settings.m_strBoardType = QStringLiteral("3"); // VIDEO, VGA, DVI, HDMI 1, HDMI 2, YPBPR
    theApp.m_settings.m_strInputSource = QStringLiteral("VGA");
    theApp.FillInputSources();
    theApp.m_nCurSource = GetInputIndex(QStringLiteral("VGA"));
    SetMatrix(0, QStringLiteral("AV"), QStringLiteral("4"), QStringLiteral("av"));
    SetMatrix(1, QStringLiteral("VGA"), QStringLiteral("16"), QStringLiteral("vga"));
    // Unused, yet with 8 inputs: its page is hidden while its tree can still be filled.
    SetMatrix(2, QStringLiteral("NotUsed"), QStringLiteral("8"), QStringLiteral("hdmi"));
}

void NavigationTest::TearDown()
{
    // Null when the test opened no frame or already released it.
    if (m_frame)
        m_frame->close();
    m_frame.reset();
    m_dir.reset();
}

void NavigationTest::OpenFrame()
{
    m_frame = std::make_unique<NavigationTestFrame>();
    ASSERT_TRUE(m_frame->CreateOutlookBar(m_frame->m_wndOutlookBar, m_frame.get()));
    auto* layout = new QHBoxLayout(m_frame.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&m_frame->m_wndOutlookBar);
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    // Drops page reports from building and showing, so a test sees its own changes alone.
    m_frame->m_pages.clear();
}

void NavigationTest::ClickItem(CMyTreeCtrl& tree, int row)
{
    QTreeWidgetItem* item = tree.topLevelItem(row);
    ASSERT_NE(item, nullptr);
    // Scroll first: visualItemRect is in viewport coordinates and moves with the scroll position.
    tree.scrollToItem(item);
    ASSERT_TRUE(tree.isVisible());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
}

QStringList NavigationTest::ItemTexts(const CMyTreeCtrl& tree)
{
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(0);
    return texts;
}

QString NavigationTest::CurrentText(const CMyTreeCtrl& tree)
{
    return tree.currentItem() ? tree.currentItem()->text(0) : QString();
}

void NavigationTest::SetMatrix(int matrix, const QString& type, const QString& maxNum, const QString& prefix)
{
    MatrixConfig& config = theApp.m_settings.m_matrix[matrix];
    config.m_strType = type;
    config.m_strMaxNum = maxNum;
    // Names every entry whatever maxNum says, so a test can raise the count later and still find
    // names.
    for (int i = 0; i < MatrixConfig::kEntries; ++i)
        config.m_strInNm[i] = prefix + QString::number(i + 1);
    theApp.m_nMatrixInput[matrix] = 0;
}

} // namespace vxtest
