// The real main frame with its wall view and extension bar, in a temporary working directory, with a
// pseudo-terminal as the wall controller on port 0; mouse and key helpers for the pages. UI thread.
#pragma once

#include "support/scoped_language.h"
#include "support/temp_dir.h"
#include "view_test_fixture.h"
#include "workspace/main_frame.h"
#include "workspace/vexilo_view.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace vxtest {

class PageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and shows the frame; Setting.ini (or its absence) must be in place before.
    void OpenFrame(uint8_t language = 1);
    // Shows a page of the extension bar, as its page command does.
    void ShowPage(uint32_t nPageCommand);

    // Lines in UTF-8 joined with CR LF, stored in GBK.
    void WriteSettingFile(const QStringList& lines) const;
    QByteArray SettingFileBytes() const;

    // What arrives at the peer as hex text: one frame (of the given byte count), or the frames of a
    // whole batch in order.
    QString ReadFrameHex(int nBytes = 11);
    QStringList ReadFrames(int nCount);
    // Nothing (more) arrives at the peer within a short while.
    bool PeerStaysQuiet(int ms = 150);

    static void Click(QAbstractButton* button);
    // Opens the combo's list and picks an entry with the keyboard, as an operator would.
    static void Choose(QComboBox* combo, const QString& text);
    static void TypeInto(QLineEdit* edit, const QString& text);
    static void PressEnter(QWidget* widget);
    // The periods of the running timers an object owns directly, so a test sees what wakes the console.
    static std::vector<int> ActiveTimers(const QObject& owner);
    // The frame of a code text for the units selected in the grid.
    QString SelectedUnitsFrame(const QString& code) const;

    ScopedLanguage m_language{g_language};
    ScopedWorkDir m_dir;
    PtyPeer m_wall;
    std::unique_ptr<CMainFrame> m_frame;
    CVexiloView* m_view = nullptr;
};

// The expected frame of a code text for all units (15 x 15 addressing), as hex text.
QString AllUnitsFrame(const QString& code);

} // namespace vxtest
