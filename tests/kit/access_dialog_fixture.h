// What the tests of the access dialogs share: a scratch store with the test factory passwords in
// force, the access level and the language put back afterwards, and message boxes recorded rather
// than run. Runs on the test's (UI) thread.
#pragma once

#include "access/password_slots.h"
#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/message_box.h"
#include "kit_test_fixture.h"
#include "platform/registry_store.h"
#include "support/temp_dir.h"
#include "support/test_factory_passwords.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace vxtest {

class AccessDialogTest : public ::testing::Test {
protected:
    void SetUp() override { theApp.m_nUserLevel = 0; }
    void TearDown() override { theApp.m_nUserLevel = 0; }

    // Slots as a first start leaves them, then one slot with a password of the test's choosing.
    void plantSlot(int row, const QString& password)
    {
        ASSERT_TRUE(InitPasswordSlots(store, TestFactoryPasswords()));
        ASSERT_TRUE(store.writeText(SlotValueName(g_passwordSlotTable[row]),
                                    SlotValue(password, QString::fromLatin1(g_passwordSlotTable[row].m_pszLevel))));
    }

    // The texts of the boxes shown so far, and forgets them.
    QStringList takeMessages()
    {
        QStringList texts;
        const auto& shown = boxes.shown();
        for (size_t i = taken; i < shown.size(); ++i)
            texts << shown[i].text;
        taken = shown.size();
        return texts;
    }

    static QString msg(uint32_t id) { return GetUiText(id); }

    // Types into a box with real key events, then presses Enter in it.
    static void typeAndEnter(QLineEdit* box, const QString& text)
    {
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    ScopedWorkDir dir;
    ScopedTestFactoryPasswords factory;
    ScopedLanguage language{1};
    vx::RegistryStore store;
    vx::MessageBoxRecorder boxes;
    size_t taken = 0;
};

} // namespace vxtest
