// Helpers of the wall view's tests: pseudo-terminal peers, a frame that records what the view asks
// of it, a settings baseline for a 4 x 4 wall, and mouse work on the unit grid. UI thread.
#pragma once

#include "kit/command_registry.h"
#include "support/pty_pair.h"
#include "support/scoped_language.h"
#include "support/temp_dir.h"
#include "workspace/vexilo_view.h"
#include "workspace/wall_view_frame.h"

#include <QByteArray>
#include <QString>

#include <chrono>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

class CMainFrame;

namespace vxtest {

// The wall controller's end of a pseudo-terminal pair: the view opens the slave path, the test reads
// what arrives at the master while the view's event loop keeps running.
class PtyPeer {
public:
    bool ok() const { return m_pty.IsValid(); }
    QString path() const { return m_pty.Path(); }
    // Reads n bytes, running the event loop meanwhile; returns early only when nothing arrives
    // within a guard that is there to stop a broken test from hanging.
    QByteArray Read(qsizetype n);
    // Whatever arrives while the event loop runs for the given time.
    QByteArray ReadFor(std::chrono::milliseconds time);
    // Writes every byte towards the view.
    void Write(const QByteArray& bytes) { m_pty.Write(bytes); }
    // Closes both ends: the device disappears under the view.
    void Close() { m_pty.Close(); }

private:
    PtyPair m_pty;
};

// Records what the view asks of its frame.
class RecordingFrame : public vx::WallViewFrame {
public:
    void SetPaneText(vx::CommandId pane, const QString& text) override { panes[pane] = text; }
    bool SetRibbonEditText(vx::CommandId id, const QString& text) override
    {
        edits[id] = text;
        return true;
    }
    void ActivateNavigationPage(int page) override { calls.push_back("page " + std::to_string(page)); }
    void RebuildInputSourceTrees() override { calls.push_back("rebuild trees"); }
    void RefreshMatrixInputTree(uint8_t nSource) override { calls.push_back("refresh " + std::to_string(nSource)); }
    void SelectScreenSourceItem(uint8_t nPosition) override { calls.push_back("select " + std::to_string(nPosition)); }
    void UpdateMatrixSourcePage() override { calls.push_back("matrix page"); }
    void ShowPages(vx::CommandId id) override { calls.push_back("show " + std::to_string(id)); }
    void UpdateFrameTitle() override { calls.push_back("title"); }
    void RestartProgram() override;
    void ResetInterfaceAndRestart() override { ++resets; }

    std::map<vx::CommandId, QString> panes;
    std::map<vx::CommandId, QString> edits;
    std::vector<std::string> calls;
    int restarts = 0;
    int resets = 0;
    // The Setting.ini bytes at the moment of the restart.
    QByteArray settingsAtRestart;
};

// theApp's settings for a wall of rows x columns in 15 x 15 addressing, board type "0", source VIDEO,
// no matrix, no unit colours, serial mode, every port disabled.
void ResetSettings(int rows = 4, int cols = 4);
// Enables port n on the path and lets the first update open it.
void UsePort(int n, const QString& path);

// A main frame on a 1920 x 1050 screen with the wall view put in it, shown, exposed and its command
// states brought up to date once; false, with the frame as far as it came, when it does not load or
// is not exposed.
bool ShowMainFrameWithView(std::unique_ptr<CMainFrame>& frame, CVexiloView*& view);

// The centre of a unit's cell in the grid's viewport.
QPoint CellCentre(const CVexiloView& view, int row, int col);
// Real mouse work on the grid's viewport.
void ClickUnit(CVexiloView& view, int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void DragUnits(CVexiloView& view, int fromRow, int fromCol, int toRow, int toCol);
void RightClickUnit(CVexiloView& view, int row, int col);

// A shown view of the settings in theApp, attached to a recording frame and a registry whose update
// pass runs only when asked; a temporary working directory holds Setting.ini.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Builds and shows the view (its first update runs); call after the settings are in place.
    void ShowView();

    ScopedLanguage m_language{1};
    ScopedWorkDir m_dir;
    RecordingFrame m_frame;
    std::unique_ptr<vx::CommandRegistry> m_registry;
    std::unique_ptr<CVexiloView> m_view;
    uint8_t m_savedLevel = 0;
};

} // namespace vxtest
