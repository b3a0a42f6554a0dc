// A frame that carries the navigation part without the rest of the main frame, recording what the
// navigation asks of the ribbon and the wall view, and theApp set up with a board and three matrices.
// Runs on the test's (UI) thread; every window it opens is closed when the fixture goes.
#pragma once

#include "support/temp_dir.h"
#include "workspace/navigation_frame.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vxtest {

class NavigationTestFrame : public QWidget, public vx::NavigationFrame {
public:
    NavigationTestFrame();
    ~NavigationTestFrame() override;

    std::vector<int> m_pages;          // OnOutlookPageChanged, in order
    std::vector<QString> m_applied;    // the InputSource setting at each ViewApplyInputSource
    std::vector<int> m_switches;       // the current matrix's input at each ViewSwitchMatrixSource
    int m_nFrameContextMenus = 0;

protected:
    void OnOutlookPageChanged(int nPage) override { m_pages.push_back(nPage); }
    void ViewApplyInputSource() override;
    void ViewSwitchMatrixSource() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows a frame with the bar built. Animation is off unless the store says otherwise.
    void OpenFrame();
    // A left click on the item in that row, with the mouse.
    static void ClickItem(CMyTreeCtrl& tree, int row);
    static QStringList ItemTexts(const CMyTreeCtrl& tree);
    static QString CurrentText(const CMyTreeCtrl& tree);
    // Sets a matrix (0 AV, 1 VGA, 2 HDMI): its type, its input count and input names "<prefix>n".
    static void SetMatrix(int matrix, const QString& type, const QString& maxNum, const QString& prefix);

    std::unique_ptr<ScopedWorkDir> m_dir;
    std::unique_ptr<NavigationTestFrame> m_frame;
};

} // namespace vxtest
