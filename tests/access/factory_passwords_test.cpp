/*
 * Checks that a factory password file is accepted whole or not at all: twelve slot digests and one
 * master digest, each made with ten rounds. A good text is built in memory and then damaged in one
 * place per case, and the shipped file and the shell tool's output go through the same checks. The
 * tool test runs a real process and needs bash.
 */
#include "access/factory_passwords.h"

#include "access/digest.h"
#include "access/password_slots.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Besides being complete, the text carries variations the parser has to accept: a comment, blank
// lines, CRLF ends on the slot lines, and an indented key with spaces around the equals sign. Slot
// 5 holds DigestText("5", 10), and so on.
QByteArray WellFormedFile()
{
    QByteArray text = "; comment\n[Slots]\n";
    for (int slot = 0; slot < 12; ++slot)
        text += QByteArray::number(slot) + '=' + DigestText(QString::number(slot), 10).toLatin1() + "\r\n";
    text += "\n[MasterReset]\n  Digest = " + DigestText(QStringLiteral("m"), 10).toLatin1() + "\n";
    return text;
}

TEST(FactoryPasswords, AWellFormedFileGivesEveryDigest)
{
    const FactoryPasswords factory = vx::ParseFactoryPasswords(WellFormedFile());
    ASSERT_TRUE(factory.m_bValid);
    for (int slot = 0; slot < 12; ++slot)
        EXPECT_EQ(factory.m_slotDigests[slot], DigestText(QString::number(slot), 10)) << slot;
    EXPECT_EQ(factory.m_masterDigest, DigestText(QStringLiteral("m"), 10));
}

TEST(FactoryPasswords, AnIncompleteOrDamagedFileGivesNoFactoryPasswordAtAll)
{
    const QByteArray good = WellFormedFile();
    // These fragments must equal what WellFormedFile writes, byte for byte. A replace that finds
    // nothing would leave the file good, and its case would fail.
    const QByteArray slot5 = "5=" + DigestText(QStringLiteral("5"), 10).toLatin1();
    const QByteArray master = "Digest = " + DigestText(QStringLiteral("m"), 10).toLatin1();
    const QByteArray damaged[] = {
        QByteArray(good).replace(slot5, ""),                               // a slot missing
        QByteArray(good).replace(master, ""),                              // no master digest
        QByteArray(good).replace(slot5, slot5.toLower()),                  // lower-case hex
        QByteArray(good).replace(slot5, slot5.left(slot5.size() - 1)),     // 31 digits
        QByteArray(good).replace(slot5, "5=plain-password"),               // not a digest
        QByteArray(good).replace(slot5, slot5 + "\n5=" + slot5.mid(2)),    // given twice
        QByteArray(good).replace("[Slots]", "[Other]"),                    // wrong section
        QByteArray(),
    };
    for (const QByteArray& text : damaged) {
        SCOPED_TRACE(text.toStdString());
        const FactoryPasswords factory = vx::ParseFactoryPasswords(text);
        EXPECT_FALSE(factory.m_bValid);
        EXPECT_TRUE(factory.m_masterDigest.isEmpty());
        // Slot 0's line is intact in most of the cases, so an empty digest here shows that no
        // partial result is handed out.
        EXPECT_TRUE(factory.m_slotDigests[0].isEmpty());
    }
}

// The shipped file: complete, and slot 0's factory password is the empty one.
TEST(FactoryPasswords, TheShippedFileIsCompleteWithAnEmptySlotZero)
{
    const FactoryPasswords factory =
        vx::LoadFactoryPasswordFile(QStringLiteral(VX_SOURCE_DIR "/src/res/factory_passwords.ini"));
    ASSERT_TRUE(factory.m_bValid);
    EXPECT_EQ(factory.m_slotDigests[0], DigestText(QString(), 10));
    // Matching stops at the first slot that fits, so two equal digests would hide the later slot.
    // A slot equal to the master digest would log in and keep the reset from being reached.
    for (int a = 0; a < 12; ++a) {
        for (int b = a + 1; b < 12; ++b)
            EXPECT_NE(factory.m_slotDigests[a], factory.m_slotDigests[b]) << a << " " << b;
        EXPECT_NE(factory.m_slotDigests[a], factory.m_masterDigest) << a;
    }
}

// The tool an installation uses to write its own file digests exactly as the program does.
TEST(FactoryPasswords, TheFileToolDigestsAsTheProgramDoes)
{
    QStringList passwords;
    for (int slot = 0; slot < 12; ++slot)
        passwords << (slot == 0 ? QString() : QStringLiteral("pw %1-x").arg(slot));
    // Text outside ASCII shows that the tool turns its UTF-8 input into GBK before digesting, as
    // DigestText does.
    passwords[7] = QStringLiteral("密码七");
    // The thirteenth line, index 12, is the master password.
    passwords << QStringLiteral("ab12345");

    QProcess tool;
    tool.start(QStringLiteral("bash"), {QStringLiteral(VX_SOURCE_DIR "/src/res/tools/make_factory_passwords.sh")});
    ASSERT_TRUE(tool.waitForStarted());
    tool.write((passwords.join(u'\n') + u'\n').toUtf8());
    // Ends the tool's input, so a read up to end of file can return.
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished());
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QByteArray output = tool.readAllStandardOutput();
    // The output may hold digests but not the passwords themselves; slot 3's stands for them here.
    EXPECT_FALSE(output.contains("pw 3-x"));

    const FactoryPasswords factory = vx::ParseFactoryPasswords(output);
    ASSERT_TRUE(factory.m_bValid);
    for (int slot = 0; slot < 12; ++slot)
        EXPECT_EQ(factory.m_slotDigests[slot], DigestText(passwords[slot], 10)) << slot;
    EXPECT_EQ(factory.m_masterDigest, DigestText(passwords[12], 10));
}

} // namespace
