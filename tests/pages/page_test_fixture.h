// The configuration pages as the operator meets them: the real main frame with its wall view and
// extension bar, port 0 on a pseudo-terminal whose far end the test reads, a 4 x 4 wall in 15 x 15
// addressing. UI thread; every window is closed when the fixture goes.
#pragma once

#include "support/wait_until.h"
#include "view_test_fixture.h"
#include "workspace/main_frame.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace vxtest {

class PageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and shows the frame in the language (0 Chinese, 1 English).
    void OpenFrame(uint8_t language = 1);
    // Makes the page of that command the shown tab and returns it.
    vx::KitFormPage* ShowPage(uint32_t nCommand);
    // A real left click in the middle of the control with that id on the page.
    static void Click(vx::DialogCore& page, uint32_t id);
    static void Click(QWidget* widget);
    // The wall frame of a code to the given unit bytes, as bytes.
    static QByteArray Frame(const char* units, const char* code);
    // The next n bytes at the wall controller's end.
    QByteArray Next(qsizetype n = 11) { return m_wall.Read(n); }

    CWorkspaceBar2& Bar() { return m_frame->m_wndExtBar; }

    ScopedWorkDir m_dir;
    PtyPeer m_wall;
    std::unique_ptr<CMainFrame> m_frame;
    CVexiloView* m_view = nullptr;
    uint8_t m_savedLanguage = 1;
    uint8_t m_savedLevel = 0;
};

} // namespace vxtest
