// A scratch store and a set of factory passwords made up for the tests (the installation's own
// passwords are settings the tests never need). Test thread only.
#pragma once

#include "access/factory_passwords.h"
#include "access/password_slots.h"
#include "platform/registry_store.h"
#include "support/temp_dir.h"
#include "support/test_factory_passwords.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vxtest {

class SlotStoreTest : public ::testing::Test {
protected:
    std::optional<QString> slotValue(int row) const
    {
        return store.readText(SlotValueName(g_passwordSlotTable[row]));
    }
    void setSlot(int row, const QString& password)
    {
        ASSERT_TRUE(store.writeText(SlotValueName(g_passwordSlotTable[row]),
                                    SlotValue(password, QString::fromLatin1(g_passwordSlotTable[row].m_pszLevel))));
    }
    void expectAllFactoryValues() const
    {
        for (int row = 0; row < FactoryPasswords::kSlotCount; ++row)
            EXPECT_EQ(slotValue(row), FactorySlotValue(row, factory)) << "slot " << row;
    }

    ScopedWorkDir dir;
    vx::RegistryStore store;
    FactoryPasswords factory = TestFactoryPasswords();
};

} // namespace vxtest
