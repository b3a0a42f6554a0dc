// The unit pages' tests on top of the pages' frame: an operator who may adjust the picture, the
// picture window's factory, the pages found by their command, clicks by control id and the frames
// the wall controller gets, as bytes. UI thread.
#pragma once

#include "page_test_fixture.h"
#include "support/wait_until.h"

#include <QByteArray>
#include <QTest>

namespace vxtest {

class UnitPageTest : public PageTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void OpenFrame(uint8_t language = 1);
    // Shows the page of that command, as the command does, and returns it.
    vx::KitFormPage* Page(uint32_t nCommand);
    // A real left click on the control with that id: in its middle, or on the mark of a check box
    // or radio (they take clicks on their mark and text only).
    static void Click(vx::DialogCore& page, uint32_t id);
    static void Click(QWidget* widget);
    // The wall frame of a code to the given unit bytes ("11FF" all units), as bytes.
    static QByteArray Frame(const char* units, const char* code);
    // The next n bytes at the wall controller's end.
    QByteArray Next(qsizetype n = 11) { return m_wall.Read(n); }

    CWorkspaceBar2& Bar() { return m_frame->m_wndExtBar; }

private:
    uint8_t m_savedLevel = 0;
};

} // namespace vxtest
