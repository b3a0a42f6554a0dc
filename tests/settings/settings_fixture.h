// A fresh application object in a temporary current directory, for the Setting.ini loader and
// saver tests. Runs on the test's thread; puts the language back to its start value afterwards.
#pragma once

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "platform/gbk.h"
#include "platform/profile_file.h"
#include "support/temp_dir.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace vxtest {

class SettingsFileTest : public ::testing::Test {
protected:
    ~SettingsFileTest() override { g_language = 1; }

    // Lines given in UTF-8 and joined with CR LF; the file holds them in GBK.
    void WriteSettingFile(const QStringList& lines) const
    {
        m_dir.write(QStringLiteral("Setting.ini"), vx::ToGbk(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    QByteArray FileBytes() const { return m_dir.read(QStringLiteral("Setting.ini")); }

    vx::ProfileFile File() const { return vx::ProfileFile(m_dir.filePath(QStringLiteral("Setting.ini"))); }
    bool FileHas(const QString& section, const QString& key) const { return File().contains(section, key); }
    // The stored value of a key, or "<missing>".
    QString FileValue(const QString& section, const QString& key) const
    {
        return File().read(section, key, QStringLiteral("<missing>"));
    }

    ScopedWorkDir m_dir;
    // The record holds two 255 x 255 tables: too big for the stack.
    std::unique_ptr<CVexiloApp> m_app = std::make_unique<CVexiloApp>();
};

} // namespace vxtest
