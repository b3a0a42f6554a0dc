// The scenes page in the real extension bar: store and recall batches on a pseudo-terminal wall, the
// rename dialog with the mouse and with Enter, the loop ticked through its timer seam, and the
// loop edits' messages. Every window is closed.
#include "pages/scene_seup_dlg.h"

#include "app/vexilo_app.h"
#include "kit/control_id.h"
#include "link/hex_text.h"
#include "matrix/matrix_frames.h"
#include "settings/input_source_catalog.h"
#include "kit/message_box.h"
#include "kit_test_fixture.h"
#include "page_test_fixture.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using vxtest::AllUnitsFrame;

class ScenePageTest : public vxtest::PageTest {
protected:
    void Open(uint8_t language = 1)
    {
        OpenFrame(language);
        ShowPage(ID_PAGE_SCENE);
        m_page = &m_frame->m_wndExtBar.m_scenePage;
        m_page->SetTimerSeam([this](int ms) { m_armed.push_back(ms); });
    }
    QPushButton* Button(uint32_t id) { return m_page->GetDlgItem<QPushButton>(id); }
    QLineEdit* Edit(uint32_t id) { return m_page->GetDlgItem<QLineEdit>(id); }
    QComboBox* List() { return m_page->GetDlgItem<QComboBox>(IDC_SCENE_LIST); }

    // Opens the rename dialog with the mouse; `inside` runs once the modal dialog is up.
    void Rename(const std::function<void(QWidget* dialog)>& inside)
    {
        EXPECT_TRUE(vxtest::DriveModal([&] { Click(Button(IDC_SCENE_RENAME)); }, [&](QWidget* dialog) {
            inside(dialog);
            // A dialog the test left open is closed, so the page's modal loop ends.
            if (dialog->isVisible())
                dialog->close();
        }));
    }

    CSceneSeupDlg* m_page = nullptr;
    std::vector<int> m_armed;
};

TEST_F(ScenePageTest, OpensWithTheStoredNamesAndSendsNothing)
{
    WriteSettingFile({"[---SCENES CONFIG---]", "SN2=大厅", "SN20=Last"});
    Open(0);
    ASSERT_EQ(List()->count(), 20);
    EXPECT_EQ(List()->currentIndex(), 0);
    EXPECT_EQ(List()->itemText(0), QStringLiteral("scene1"));
    EXPECT_EQ(List()->itemText(1), QStringLiteral("大厅"));
    EXPECT_EQ(List()->itemText(19), QStringLiteral("Last"));
    EXPECT_EQ(Edit(IDC_SCENE_START)->text(), QStringLiteral("1"));
    EXPECT_EQ(Edit(IDC_SCENE_INTERVAL)->text(), QStringLiteral("1"));
    EXPECT_FALSE(Button(IDC_SCENE_MINI)->isEnabled());
    EXPECT_EQ(Button(IDC_SCENE_SAVE)->text(), QStringLiteral("保存预案"));
    EXPECT_EQ(m_page->LoopPeriodMs(), 1000);
    // Choosing a scene sends nothing either.
    Choose(List(), QStringLiteral("Last"));
    EXPECT_EQ(List()->currentIndex(), 19);
    EXPECT_TRUE(PeerStaysQuiet());
}

// The wall frames of the batches; the preset entries after them do not hold the queue up.
TEST_F(ScenePageTest, SaveAndLoadSendTheirWallFrames)
{
    Open();
    EXPECT_EQ(Button(IDC_SCENE_SAVE)->text(), QStringLiteral("Save Scene"));
    Choose(List(), QStringLiteral("scene12"));
    theApp.m_nCurSource = 3; // an HDMI-served source
    Click(Button(IDC_SCENE_SAVE));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame(QStringLiteral("A00C")));
    theApp.m_nCurSource = 0;
    Choose(List(), QStringLiteral("scene1"));
    Click(Button(IDC_SCENE_LOAD));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame(QStringLiteral("A101")));
    Click(Button(IDC_SCENE_LOAD));
    Click(Button(IDC_SCENE_SAVE));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame(QStringLiteral("A001")));
    EXPECT_TRUE(PeerStaysQuiet());
    EXPECT_FALSE(m_view->m_bQueueRun && m_view->m_nQueuePos < m_view->m_nQueueCount);
}

// The matrix that serves the current source follows the wall frame with its preset frames; with no
// matrix port of its own open they ride on the wall port.
TEST_F(ScenePageTest, PresetFramesFollowTheWallFrame)
{
    for (const char* type : {"AV_MK", "AV_UJ"}) {
        theApp.m_settings.m_matrix[0].m_strType = QLatin1String(type);
        theApp.m_settings.m_matrix[0].m_strAddr = QStringLiteral("2");
        Open();
        theApp.m_nCurSource = 0; // VIDEO: the AV matrix
        auto bytesOf = [](uint8_t action, uint8_t preset) {
            const std::optional<MatrixFrame> frame = BuildMatrixPresetFrame(MATRIX_AV, preset, action);
            if (!frame)
                return QByteArray();
            if (frame->form == MatrixSendForm::Text)
                return frame->strText.toLatin1();
            QByteArray bytes;
            HexToBytes(frame->strText, bytes);
            return bytes;
        };
        const QByteArray save = bytesOf(0, 3);
        const QByteArray recall = bytesOf(1, 3);
        const QByteArray take = bytesOf(2, 0);
        ASSERT_FALSE(save.isEmpty()) << type;
        ASSERT_FALSE(recall.isEmpty()) << type;

        Choose(List(), QStringLiteral("scene3"));
        Click(Button(IDC_SCENE_SAVE));
        EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("A003")) << type;
        EXPECT_EQ(m_wall.Read(save.size()), save) << type;
        EXPECT_TRUE(PeerStaysQuiet()) << type;
        Click(Button(IDC_SCENE_LOAD));
        EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("A103")) << type;
        EXPECT_EQ(m_wall.Read(recall.size() + take.size()), recall + take) << type;
        EXPECT_TRUE(PeerStaysQuiet()) << type;
        m_frame.reset();
    }
}

// Change and Enter each write the one key; the selection stays on the renamed scene even when an
// earlier scene's name begins with the new name; Exit and Escape change nothing.
TEST_F(ScenePageTest, RenameWritesOneKeyAndKeepsThePosition)
{
    WriteSettingFile({"[---SCENES CONFIG---]", "SN1=AB"});
    Open();
    Choose(List(), QStringLiteral("scene4"));
    Rename([this](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        EXPECT_EQ(edit->text(), QStringLiteral("scene4"));
        TypeInto(edit, QStringLiteral("A"));
        Click(qobject_cast<QPushButton*>(vx::FindDlgItem(dialog, IDC_SCENE_RENAME_CHANGE)));
    });
    EXPECT_EQ(List()->currentIndex(), 3);
    EXPECT_EQ(List()->itemText(3), QStringLiteral("A"));
    EXPECT_EQ(SettingFileBytes(), QByteArray("[---SCENES CONFIG---]\r\nSN1=AB\r\nSN4=A\r\n"));

    Choose(List(), QStringLiteral("scene7"));
    Rename([this](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        TypeInto(edit, QStringLiteral("Lobby"));
        PressEnter(edit);
    });
    EXPECT_EQ(List()->currentIndex(), 6);
    EXPECT_EQ(SettingFileBytes(), QByteArray("[---SCENES CONFIG---]\r\nSN1=AB\r\nSN4=A\r\nSN7=Lobby\r\n"));

    const QByteArray before = SettingFileBytes();
    Rename([this](QWidget* dialog) {
        TypeInto(dialog->findChild<QLineEdit*>(), QStringLiteral("Nope"));
        Click(qobject_cast<QPushButton*>(vx::FindDlgItem(dialog, IDC_SCENE_RENAME_EXIT)));
    });
    Rename([this](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        TypeInto(edit, QStringLiteral("Nope"));
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    EXPECT_EQ(SettingFileBytes(), before);
    EXPECT_EQ(List()->itemText(6), QStringLiteral("Lobby"));

    // An emptied name is stored empty; a pasted line break ends the name.
    Rename([this](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        edit->setText(QStringLiteral("Hall\nB"));
        Click(qobject_cast<QPushButton*>(vx::FindDlgItem(dialog, IDC_SCENE_RENAME_CHANGE)));
    });
    EXPECT_EQ(List()->itemText(6), QStringLiteral("Hall"));
    EXPECT_TRUE(SettingFileBytes().endsWith("SN7=Hall\r\n"));
    EXPECT_TRUE(PeerStaysQuiet());
}

TEST_F(ScenePageTest, LoopRecallsItsRangeAndStops)
{
    Open();
    TypeInto(Edit(IDC_SCENE_START), QStringLiteral("2"));
    TypeInto(Edit(IDC_SCENE_END), QStringLiteral("4"));
    TypeInto(Edit(IDC_SCENE_INTERVAL), QStringLiteral("3"));
    m_page->OnTimer();
    EXPECT_TRUE(PeerStaysQuiet()) << "a tick of the stopped loop sends nothing";
    Click(Button(IDC_SCENE_LOOP_START));
    EXPECT_EQ(m_armed.back(), 3000);
    EXPECT_TRUE(PeerStaysQuiet()) << "the first recall waits one interval";
    QStringList sent;
    for (int tick = 0; tick < 4; ++tick) {
        m_page->OnTimer();
        sent << ReadFrameHex();
    }
    EXPECT_EQ(sent, (QStringList{AllUnitsFrame("A102"), AllUnitsFrame("A103"), AllUnitsFrame("A104"), AllUnitsFrame("A102")}));
    // A second Start begins again at the start.
    Click(Button(IDC_SCENE_LOOP_START));
    m_page->OnTimer();
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("A102"));
    Click(Button(IDC_SCENE_LOOP_STOP));
    EXPECT_EQ(m_armed.back(), 0) << "a stopped loop keeps no timer running";
    EXPECT_EQ(m_page->LoopPeriodMs(), 3000);
    m_page->OnTimer();
    EXPECT_TRUE(PeerStaysQuiet());
}

// The page's own timer runs only while the loop does, at the loop's interval.
TEST_F(ScenePageTest, OwnTimerRunsOnlyWhileTheLoopRuns)
{
    OpenFrame();
    ShowPage(ID_PAGE_SCENE);
    m_page = &m_frame->m_wndExtBar.m_scenePage;
    auto activeTimers = [this] { return ActiveTimers(*m_page); };
    EXPECT_TRUE(activeTimers().empty()) << "an idle page wakes nothing";
    TypeInto(Edit(IDC_SCENE_INTERVAL), QStringLiteral("2"));
    Click(Button(IDC_SCENE_LOOP_START));
    EXPECT_EQ(activeTimers(), std::vector<int>{2000});
    Click(Button(IDC_SCENE_LOOP_STOP));
    EXPECT_TRUE(activeTimers().empty());
    EXPECT_TRUE(PeerStaysQuiet());
}

// A bad edit is reported and ends the taking; the loop runs with what was taken; an interval of 0
// paces at 1 s.
TEST_F(ScenePageTest, LoopEditsAreCheckedInOrder)
{
    Open();
    vx::MessageBoxRecorder boxes;
    TypeInto(Edit(IDC_SCENE_START), QStringLiteral("5"));
    TypeInto(Edit(IDC_SCENE_END), QStringLiteral("300"));
    TypeInto(Edit(IDC_SCENE_INTERVAL), QStringLiteral("7"));
    Click(Button(IDC_SCENE_LOOP_START));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Enter an integer between 0 and 255."));
    // The framework's box of a refused value, with the program's name as its caption.
    EXPECT_EQ(boxes.shown()[0].caption, QCoreApplication::applicationName());
    EXPECT_EQ(boxes.shown()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.shown()[0].owner, m_page);
    EXPECT_EQ(m_page->m_loopEdits.m_nStart, 5);
    EXPECT_EQ(m_page->m_loopEdits.m_nEnd, 1);
    EXPECT_EQ(m_armed.back(), 1000) << "the interval after the bad end was not taken";
    m_page->OnTimer();
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("A105")) << "start 5 above end 1 recalls the start";
    m_page->OnTimer();
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("A105"));

    TypeInto(Edit(IDC_SCENE_START), QStringLiteral("0"));
    TypeInto(Edit(IDC_SCENE_END), QStringLiteral("2"));
    TypeInto(Edit(IDC_SCENE_INTERVAL), QStringLiteral("0"));
    Click(Button(IDC_SCENE_LOOP_START));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("Enter an integer between 1 and 255."));
    EXPECT_EQ(m_armed.back(), 1000);

    TypeInto(Edit(IDC_SCENE_START), QStringLiteral("1"));
    Click(Button(IDC_SCENE_LOOP_START));
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[2].text, QStringLiteral("Enter an integer between 1 and 255."));
    EXPECT_EQ(m_page->m_loopEdits.m_nInterval, 0);
    EXPECT_EQ(m_armed.back(), 1000) << "an interval of 0 runs as 1 s";
    m_page->OnTimer();
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("A101"));
}

} // namespace
