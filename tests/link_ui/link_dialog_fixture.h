// The wall view's fixture for the link's dialogs: a debug window the test left open is closed, and
// its deferred deletion run, before the view goes. UI thread.
#pragma once

#include "view_test_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace vxtest {

class LinkDialogTest : public ViewTest {
protected:
    void TearDown() override
    {
        if (m_view && m_view->m_pDebugDlg)
            m_view->m_pDebugDlg->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ViewTest::TearDown();
    }
};

} // namespace vxtest
