// The subtitle page in the real extension bar with a pseudo-terminal wall: every button, list and
// edit gives its frames byte for byte, the caption goes out as GBK characters, and nothing is kept
// for a link that is down. Every window is closed.
#include "pages/subtitle_func_dlg.h"

#include "i18n/ui_text.h"
#include "kit/message_box.h"
#include "page_test_fixture.h"
#include "platform/gbk.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using vxtest::AllUnitsFrame;

// Each test calls Open first: the page pointer is null until then, and the three lookups below go
// straight through it.
class SubtitlePageTest : public vxtest::PageTest {
protected:
    // Language 1 gives the English entries and 0 the Chinese ones; the tests find list entries by
    // their displayed text, so the two must match.
    void Open(uint8_t language = 1)
    {
        OpenFrame(language);
        ShowPage(ID_PAGE_SUBTITLE);
        // The page is a member of the frame's extension bar, so this pointer is borrowed and holds
        // only as long as m_frame does.
        m_page = &m_frame->m_wndExtBar.m_subtitlePage;
        // The On batch and Sync go to the selected units.
        vxtest::DragUnits(*m_view, 0, 0, 1, 2);
    }
    QPushButton* Button(uint32_t id) { return m_page->GetDlgItem<QPushButton>(id); }
    QLineEdit* Edit(uint32_t id) { return m_page->GetDlgItem<QLineEdit>(id); }
    QComboBox* Combo(uint32_t id) { return m_page->GetDlgItem<QComboBox>(id); }

    CSubtitleFuncDlg* m_page = nullptr;
};

TEST_F(SubtitlePageTest, ButtonsAndTheOnBatch)
{
    Open();
    EXPECT_TRUE(PeerStaysQuiet()) << "opening and selecting send nothing";
    EXPECT_EQ(Combo(IDC_SUBTITLE_SIZE)->currentText(), QStringLiteral("4TYPE"));
    EXPECT_EQ(Combo(IDC_SUBTITLE_DELAY)->currentText(), QStringLiteral("100"));
    EXPECT_EQ(Edit(IDC_SUBTITLE_PAUSE_POS)->text(), QStringLiteral("1"));

    // On is a batch whose order counts: off to all units, then the settings to the selected units,
    // then the delay. The delay goes in steps of 50, so the default 100 gives 7502.
    Click(Button(IDC_SUBTITLE_ON));
    EXPECT_EQ(ReadFrames(3), (QStringList{AllUnitsFrame("5F00"), SelectedUnitsFrame("5F010400000401"),
                                          SelectedUnitsFrame("7502")}));
    // Off is the same frame that starts the On batch, so units outside the selection go off in
    // both cases.
    Click(Button(IDC_SUBTITLE_OFF));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("5F00"));
    Click(Button(IDC_SUBTITLE_SYNC));
    EXPECT_EQ(ReadFrameHex(), SelectedUnitsFrame("7C01"));
    Click(Button(IDC_SUBTITLE_PLAY));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("7900"));
    // The pause frame is 7901 followed by the position as one byte, here the initial 1.
    Click(Button(IDC_SUBTITLE_PAUSE));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("790101"));

    // The pause edit takes digits only, three at most; above 255 it is cut and shows 255.
    TypeInto(Edit(IDC_SUBTITLE_PAUSE_POS), QStringLiteral("9a9x9"));
    EXPECT_EQ(Edit(IDC_SUBTITLE_PAUSE_POS)->text(), QStringLiteral("999"));
    Click(Button(IDC_SUBTITLE_PAUSE));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("7901FF"));
    EXPECT_EQ(Edit(IDC_SUBTITLE_PAUSE_POS)->text(), QStringLiteral("255"));
    TypeInto(Edit(IDC_SUBTITLE_PAUSE_POS), QStringLiteral("0"));
    PressEnter(Edit(IDC_SUBTITLE_PAUSE_POS));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("790100"));
    // An empty position counts as 0 and sends the same frame as a typed 0.
    TypeInto(Edit(IDC_SUBTITLE_PAUSE_POS), QString());
    PressEnter(Edit(IDC_SUBTITLE_PAUSE_POS));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("790100"));
    // Enter in the edit sends the one pause frame read above; a button triggered by the same key
    // would leave a second frame here.
    EXPECT_TRUE(PeerStaysQuiet()) << "Enter pressed no button";
}

// Each list sends its code at once, also for the entry already chosen, and the next On carries it.
TEST_F(SubtitlePageTest, ListsSendTheirCodes)
{
    Open();
    // The last row of each list is what the On batch below must carry. The doubled 7TYPE row shows
    // that choosing the current entry again still sends.
    const struct {
        uint32_t combo;
        const char* entry;
        const char* frame;
    } choices[] = {
        {IDC_SUBTITLE_COLOR, "Clarity", "7308"}, {IDC_SUBTITLE_COLOR, "Violet", "7308"},
        {IDC_SUBTITLE_COLOR, "Red", "7300"},     {IDC_SUBTITLE_SPEED, "Slow", "740A"},
        {IDC_SUBTITLE_SPEED, "Fast", "7401"},    {IDC_SUBTITLE_DELAY, "0", "7500"},
        {IDC_SUBTITLE_DELAY, "500", "750A"},     {IDC_SUBTITLE_SIZE, "7TYPE", "7107"},
        {IDC_SUBTITLE_SIZE, "7TYPE", "7107"},    {IDC_SUBTITLE_POS, "Bottom", "7A02"},
        {IDC_SUBTITLE_BACKGROUND, "No have", "7200"},
    };
    for (const auto& c : choices) {
        Choose(Combo(c.combo), QLatin1String(c.entry));
        EXPECT_EQ(ReadFrameHex(), AllUnitsFrame(QLatin1String(c.frame))) << c.entry;
    }
    Click(Button(IDC_SUBTITLE_ON));
    // After 5F01 come size 07 and position 02, and the fourth byte is speed 01; colour and
    // background are both 00 here. The delay is not among these five bytes but follows in its own
    // frame: 500 / 50 = 10, or 0A.
    EXPECT_EQ(ReadFrames(3), (QStringList{AllUnitsFrame("5F00"), SelectedUnitsFrame("5F010702000100"),
                                          SelectedUnitsFrame("750A")}));
}

TEST_F(SubtitlePageTest, ChineseListsFindTheirCodes)
{
    Open(0);
    EXPECT_EQ(Button(IDC_SUBTITLE_ON)->text(), QStringLiteral("开启"));
    EXPECT_EQ(Combo(IDC_SUBTITLE_SPEED)->currentText(), QStringLiteral("中"));
    Choose(Combo(IDC_SUBTITLE_COLOR), QStringLiteral("透明"));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("7308"));
    // The text 中 is an entry of both the speed and the position list, so its code depends on the
    // list: here it is position 01.
    Choose(Combo(IDC_SUBTITLE_POS), QStringLiteral("中"));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("7A01"));
    Choose(Combo(IDC_SUBTITLE_SPEED), QStringLiteral("慢"));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("740A"));
}

TEST_F(SubtitlePageTest, SendContentGoesOutAsGbkCharacters)
{
    Open();
    // The recorder stays for the whole test, so the count of one checked further down also shows
    // that the later sends raised no box.
    vx::MessageBoxRecorder boxes;
    Click(Button(IDC_SUBTITLE_SEND));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Send Fail！Please input the content"));
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("Information"));
    EXPECT_TRUE(PeerStaysQuiet());

    TypeInto(Edit(IDC_SUBTITLE_TEXT), QStringLiteral("ABC"));
    Click(Button(IDC_SUBTITLE_SEND));
    // The caption goes out as plain characters between "(:" and ":)", not as a wall frame: 3 + 4 =
    // 7 bytes to read.
    EXPECT_EQ(m_wall.Read(7), QByteArray("(:ABC:)"));
    // Enter sends as well; characters GBK has go as GBK, one it has not never gets into the edit;
    // ":)" inside goes unchanged.
    const QString text = QStringLiteral("欢迎 :) ☃");
    TypeInto(Edit(IDC_SUBTITLE_TEXT), text);
    EXPECT_EQ(Edit(IDC_SUBTITLE_TEXT)->text(), QStringLiteral("欢迎 :) "));
    PressEnter(Edit(IDC_SUBTITLE_TEXT));
    // The length has to come from the GBK bytes, not the character count: each Chinese character
    // takes two, so 4 + 4 for the rest of the text + 4 for the marks makes 12.
    const QByteArray expected = "(:" + vx::ToGbk(QStringLiteral("欢迎 :) ")) + ":)";
    EXPECT_EQ(m_wall.Read(expected.size()), expected);
    EXPECT_EQ(boxes.shown().size(), 1u);
    // The next wall frame goes out as bytes again.
    Click(Button(IDC_SUBTITLE_PLAY));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("7900"));
    EXPECT_TRUE(PeerStaysQuiet());
}

TEST_F(SubtitlePageTest, APastedCaptionIsOneLineWithoutWhatGbkCannotHold)
{
    Open();
    // This character lies outside the basic plane and is two QChars in a QString; both halves have
    // to be dropped.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QLineEdit* edit = Edit(IDC_SUBTITLE_TEXT);
    edit->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("欢迎") + emoji + QStringLiteral("光临\r\n第二行"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // The emoji is left out without ending the paste, while the line break ends it: 光临 is kept and
    // the second line is not.
    EXPECT_EQ(edit->text(), QStringLiteral("欢迎光临"));
    Click(Button(IDC_SUBTITLE_SEND));
    const QByteArray expected = "(:" + vx::ToGbk(QStringLiteral("欢迎光临")) + ":)";
    EXPECT_EQ(m_wall.Read(expected.size()), expected);
    EXPECT_TRUE(PeerStaysQuiet());
}

TEST_F(SubtitlePageTest, NothingIsKeptWhileTheLinkIsClosed)
{
    Open();
    m_view->CloseAllPorts();
    ASSERT_TRUE(m_view->IsPortClosed(0));
    // With text in the edit, Send gets past the refusal of an empty caption, so the closed link is
    // what is tested.
    TypeInto(Edit(IDC_SUBTITLE_TEXT), QStringLiteral("ABC"));
    Click(Button(IDC_SUBTITLE_SEND));
    Click(Button(IDC_SUBTITLE_OFF));
    Click(Button(IDC_SUBTITLE_ON));
    EXPECT_TRUE(PeerStaysQuiet());
    m_view->OpenAllPorts();
    // Without an open port the silence checked next would prove nothing.
    ASSERT_FALSE(m_view->IsPortClosed(0));
    EXPECT_TRUE(PeerStaysQuiet()) << "reopening sends nothing that was left behind";
    // A frame that arrives now shows that the link works again, so the silence before it means
    // nothing had been queued.
    Click(Button(IDC_SUBTITLE_PLAY));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("7900"));
    EXPECT_TRUE(PeerStaysQuiet());
}

} // namespace
