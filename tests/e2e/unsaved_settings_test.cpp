// Every dialog and page action that writes Setting.ini, in the started console, with a Setting.ini
// that cannot be written: each tells the operator, the change stays in force for the run and the
// console goes on. Also the console as a child process under a file-size limit, which once ended
// it by SIGXFSZ, and the box itself in both languages.
#include "app/vexilo_app.h"
#include "console_fixture.h"
#include "kit_test_fixture.h"
#include "link_ui/setup_comm_dlg.h"
#include "pages/interface_setup_dlg.h"
#include "pages/matrix_re_name_ctrl.h"
#include "pages/matrix_re_name_dlg.h"
#include "pages/matrix_setup_dlg.h"
#include "pages/scene_rename_dlg.h"
#include "platform/process_restart.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "res/string_ids.h"
#include "start_fixture.h"
#include "support/file_write_limit.h"
#include "support/pty_pair.h"
#include "workspace/main_frame.h"
#include "workspace/vexilo_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// A console that skips the login, in English, on the VIDEO source, with an AV matrix of two inputs.
const QByteArray kSettings = "[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n"
                             "[---LANGUAGE---]\r\nLanguage=1\r\n"
                             "[---INPUT SOURCE---]\r\nInputSource=VIDEO\r\n"
                             "[---AV MATRIX CONFIG---]\r\nType=AV_MK\r\nMaxNum=2\r\n";

enum class Unwritable { ReadOnlyFile, ReadOnlyFolder, FileSizeLimit };

const char* NameOf(Unwritable how)
{
    switch (how) {
    case Unwritable::ReadOnlyFile:
        return "ReadOnlyFile";
    case Unwritable::ReadOnlyFolder:
        return "ReadOnlyFolder";
    case Unwritable::FileSizeLimit:
        return "FileSizeLimit";
    }
    return "";
}

void Click(QWidget& dialog, uint32_t id)
{
    QWidget* control = vx::FindDlgItem(&dialog, id);
    ASSERT_NE(control, nullptr) << id;
    vxtest::ClickControl(control);
}

// Opens the New Name editor of a row with the mouse and types the name; the editor stays open.
void TypeNewName(CMatrixReNameCtrl& grid, int row, const QString& name)
{
    const QPoint cell = grid.visualRect(grid.model()->index(row, CMatrixReNameCtrl::kNewNameColumn)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    QTest::keyClicks(grid.indexWidget(grid.currentIndex()), name);
}

template <typename Dialog>
void DriveDialog(const std::function<void()>& open, const std::function<void(Dialog&)>& inside)
{
    QWidget* const outer = QApplication::activeModalWidget();
    bool shown = false;
    EXPECT_TRUE(vxtest::DriveModal(open, [&](QWidget* modal) {
        auto* dialog = qobject_cast<Dialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        inside(*dialog);
    }));
    EXPECT_TRUE(shown);
    EXPECT_EQ(QApplication::activeModalWidget(), outer);
}

// One operator action that writes Setting.ini: what it does, the message it must give, and what
// must be in force afterwards all the same.
struct SavingAction {
    const char* name;
    std::function<void(CMainFrame&, CVexiloView&)> act;
    uint32_t message;
    std::function<void(CMainFrame&, CVexiloView&)> inForce;
};

const SavingAction kActions[] = {
    {"interface setup: skip-login box",
     [](CMainFrame&, CVexiloView& view) {
         DriveDialog<CInterfaceSetupDlg>([&] { view.OnSetupInterface(); }, [](CInterfaceSetupDlg& dialog) {
             Click(dialog, IDC_IFACE_SKIP_LOGIN);
             QTest::keyClick(&dialog, Qt::Key_Escape);
         });
     },
     IDS_SETTINGS_NOT_SAVED,
     [](CMainFrame&, CVexiloView&) { EXPECT_EQ(theApp.m_settings.m_strSkipLoginUi, QStringLiteral("0")); }},
    {"interface setup: OK",
     [](CMainFrame&, CVexiloView& view) {
         DriveDialog<CInterfaceSetupDlg>([&] { view.OnSetupInterface(); }, [](CInterfaceSetupDlg& dialog) {
             QLineEdit* title = dialog.GetDlgItem<QLineEdit>(IDC_IFACE_TITLE);
             title->selectAll();
             QTest::keyClicks(title, QStringLiteral("North wall"));
             Click(dialog, IDC_IFACE_OK);
         });
     },
     IDS_SETTINGS_NOT_SAVED,
     [](CMainFrame& frame, CVexiloView&) { EXPECT_EQ(frame.windowTitle(), QStringLiteral("North wall")); }},
    {"communication setup: OK",
     [](CMainFrame&, CVexiloView& view) {
         DriveDialog<CSetupCommDlg>([&] { view.OnSetupComm(); }, [](CSetupCommDlg& dialog) {
             Click(dialog, IDC_COMM_CH3_USE);
             Click(dialog, IDC_COMM_OK);
         });
     },
     IDS_SETTINGS_NOT_SAVED,
     [](CMainFrame&, CVexiloView& view) {
         EXPECT_TRUE(view.m_ports[3].m_bEnable);
         EXPECT_EQ(theApp.m_settings.m_ports[3].m_strEnable, QStringLiteral("1"));
     }},
    {"matrix rename from the ribbon: OK",
     [](CMainFrame&, CVexiloView& view) {
         DriveDialog<CMatrixReNameDlg>([&] { view.OnMatrixRename(); }, [](CMatrixReNameDlg& dialog) {
             TypeNewName(*dialog.Grid(), 0, QStringLiteral("Gate"));
             Click(dialog, IDC_RENAME_ENTER);
         });
     },
     IDS_SETTINGS_NOT_SAVED,
     [](CMainFrame&, CVexiloView&) { EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strInNm[0], QStringLiteral("Gate")); }},
    {"matrix setup: OK",
     [](CMainFrame&, CVexiloView& view) {
         DriveDialog<CMatrixSetupDlg>([&] { view.OnSetupMatrix(); }, [](CMatrixSetupDlg& setup) {
             DriveDialog<CMatrixReNameDlg>([&] { Click(setup.m_videoForm, IDC_AVFORM_RENAME); },
                                           [](CMatrixReNameDlg& rename) {
                                               TypeNewName(*rename.Grid(), 1, QStringLiteral("Studio"));
                                               Click(rename, IDC_RENAME_ENTER);
                                           });
             Click(setup, IDC_MATRIX_OK);
         });
     },
     IDS_SETTINGS_NOT_SAVED,
     [](CMainFrame&, CVexiloView&) { EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strInNm[1], QStringLiteral("Studio")); }},
    {"unit colours: on/off box",
     [](CMainFrame&, CVexiloView& view) {
         view.OnUnitColorDialog();
         ASSERT_NE(view.m_pUnitColorDlg, nullptr);
         Click(*view.m_pUnitColorDlg, IDC_UNITCOLOR_ENABLE);
         view.m_pUnitColorDlg->close();
     },
     IDS_SETTINGS_NOT_SAVED,
     [](CMainFrame&, CVexiloView&) { EXPECT_EQ(theApp.m_settings.m_strUnitColorEn, QStringLiteral("1")); }},
    {"power timer page: software timing apply",
     [](CMainFrame& frame, CVexiloView&) {
         frame.m_pOutlookWnd->SetActiveTab(2);
         ASSERT_TRUE(frame.commands().dispatch(ID_PAGE_TIMER));
         // Ticking a time stores nothing; the apply that starts software timing does.
         Click(frame.m_wndExtBar.m_timerPage, IDC_TIMER_SOFT_ON);
         Click(frame.m_wndExtBar.m_timerPage, IDC_TIMER_SOFT_APPLY);
     },
     IDS_SETTINGS_NOT_SAVED,
     [](CMainFrame&, CVexiloView&) { EXPECT_EQ(theApp.m_settings.m_timer.m_strSoftTimerRunEn, QStringLiteral("1")); }},
    {"scenes page: rename OK",
     [](CMainFrame& frame, CVexiloView&) {
         frame.m_pOutlookWnd->SetActiveTab(2);
         ASSERT_TRUE(frame.commands().dispatch(ID_PAGE_SCENE));
         DriveDialog<CSceneRenameDlg>([&] { Click(frame.m_wndExtBar.m_scenePage, IDC_SCENE_RENAME); },
                                      [](CSceneRenameDlg& dialog) {
                                          QTest::keyClicks(dialog.GetDlgItem<QLineEdit>(IDC_SCENE_RENAME_EDIT),
                                                           QStringLiteral("Lobby"));
                                          Click(dialog, IDC_SCENE_RENAME_CHANGE);
                                      });
     },
     IDS_SETTINGS_NOT_SAVED,
     [](CMainFrame& frame, CVexiloView&) {
         EXPECT_EQ(frame.m_wndExtBar.m_scenePage.SceneList()->currentText(), QStringLiteral("Lobby"));
     }},
    // The two that restart on success stay as they are instead: the restart would undo them.
    {"board type: OK",
     [](CMainFrame&, CVexiloView& view) {
         view.OnBoardTypePane();
         ASSERT_NE(view.m_pBoardTypeDlg, nullptr);
         Click(*view.m_pBoardTypeDlg, IDC_BOARD_TYPE_C);
         Click(*view.m_pBoardTypeDlg, IDC_BOARD_OK);
     },
     IDS_BOARD_TYPE_NOT_SAVED,
     [](CMainFrame&, CVexiloView&) { EXPECT_EQ(theApp.m_settings.m_strBoardType, QStringLiteral("0")); }},
    {"language command",
     [](CMainFrame& frame, CVexiloView&) { ASSERT_TRUE(frame.commands().dispatch(ID_LANGUAGE_SWITCH)); },
     IDS_LANGUAGE_NOT_SAVED,
     [](CMainFrame&, CVexiloView&) { EXPECT_EQ(g_language, 1); }},
};

class UnsavedSettingsTest : public vxtest::StartTest, public ::testing::WithParamInterface<Unwritable> {
protected:
    void TearDown() override
    {
        m_noWrites.reset();
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        vx::SetProgramLauncher({});
        vxtest::StartTest::TearDown();
    }

    void makeUnwritable(Unwritable how)
    {
        const QString ini = dir.filePath(QStringLiteral("Setting.ini"));
        switch (how) {
        case Unwritable::ReadOnlyFile:
            ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0444), 0);
            break;
        case Unwritable::ReadOnlyFolder:
            // The file is gone and the folder takes no new one.
            ASSERT_TRUE(QFile::remove(ini));
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
            break;
        case Unwritable::FileSizeLimit:
            m_noWrites.emplace();
            break;
        }
    }

    std::optional<vxtest::FileWriteLimit> m_noWrites;
};

TEST_P(UnsavedSettingsTest, EachSavingActionTellsTheOperatorAndTheChangeHoldsForTheRun)
{
    writeSettings(kSettings);
    ASSERT_TRUE(start());
    // A write past a file-size limit fails with its error instead of ending the console.
    struct sigaction current {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_IGN);

    CMainFrame* frame = theApp.m_pMainFrame;
    CVexiloView* view = theApp.m_pView;
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    // The device commands without a link, as the preview mode allows.
    view->m_bNoCommMode = true;
    int restarts = 0;
    vx::SetProgramLauncher([&](const QString&, const QString&) { return ++restarts, true; });
    const QByteArray before = dir.read(QStringLiteral("Setting.ini"));
    makeUnwritable(GetParam());

    for (const SavingAction& action : kActions) {
        SCOPED_TRACE(action.name);
        const size_t shown = boxes.shown().size();
        action.act(*frame, *view);
        QTest::qWait(0);
        std::vector<QString> notSaved;
        for (size_t n = shown; n < boxes.shown().size(); ++n) {
            const vx::ShownMessageBox& box = boxes.shown()[n];
            if (box.text == GetUiText(IDS_SETTINGS_NOT_SAVED) || box.text == GetUiText(IDS_BOARD_TYPE_NOT_SAVED)
                || box.text == GetUiText(IDS_LANGUAGE_NOT_SAVED)) {
                notSaved.push_back(box.text);
                EXPECT_EQ(box.caption, QStringLiteral("Information"));
            }
        }
        EXPECT_EQ(notSaved, std::vector<QString>{GetUiText(action.message)});
        action.inForce(*frame, *view);
        // The console lives on.
        ASSERT_EQ(theApp.m_pMainFrame, frame);
        EXPECT_TRUE(frame->isVisible());
    }
    EXPECT_EQ(restarts, 0);
    m_noWrites.reset();
    // Nothing reached the file, and nothing was left beside it.
    EXPECT_EQ(dir.read(QStringLiteral("Setting.ini")), GetParam() == Unwritable::ReadOnlyFolder ? QByteArray() : before);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("Setting.ini.tmp-*")}, QDir::Files | QDir::Hidden), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Unwritable, UnsavedSettingsTest,
                         ::testing::Values(Unwritable::ReadOnlyFile, Unwritable::ReadOnlyFolder, Unwritable::FileSizeLimit),
                         [](const ::testing::TestParamInfo<Unwritable>& info) { return std::string(NameOf(info.param)); });

// A start in a folder whose Setting.ini cannot take its missing keys runs on the values read and
// the defaults, and asks nothing of the operator; a temporary file a killed run left is removed.
class UnsavedStartTest : public vxtest::StartTest {};

TEST_F(UnsavedStartTest, AStartWhoseWriteBackFailsRunsOnWhatWasReadAndDropsAStaleTemporaryFile)
{
    writeSettings("[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n[---LANGUAGE---]\r\nLanguage=1\r\n"
                  "[---USER UI SETUP---]\r\nWindowTitleEn=East wall\r\n");
    // Process ids above any the system hands out: the runs that left these have ended.
    dir.write(QStringLiteral("Setting.ini.tmp-2100000123"), "[---HALF---]\r\nwri");
    dir.write(QStringLiteral("Setting.ini.tmp-old"), "not ours");
    const QByteArray before = dir.read(QStringLiteral("Setting.ini"));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("Setting.ini"))).constData(), 0444), 0);
    ASSERT_TRUE(start());
    EXPECT_FALSE(loginShown);
    EXPECT_EQ(messages(), QStringList());
    ASSERT_NE(theApp.m_pMainFrame, nullptr);
    EXPECT_EQ(theApp.m_pMainFrame->windowTitle(), QStringLiteral("East wall"));
    EXPECT_EQ(theApp.m_settings.m_strPanelMaxRow, QStringLiteral("02"));
    EXPECT_EQ(dir.read(QStringLiteral("Setting.ini")), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("Setting.ini"), QStringLiteral("Setting.ini.tmp-old")}));
}

// How many of the process's descriptors are open on the device.
int OpenOn(QProcess& process, const QString& device)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(process.processId()));
    int count = 0;
    for (const QFileInfo& fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        count += fd.symLinkTarget() == device ? 1 : 0;
    return count;
}

TEST(UnsavedSettingsConsole, UnderAFileSizeLimitTheConsoleStartsRunsAndEndsCleanly)
{
    vxtest::PtyPair wall;
    ASSERT_TRUE(wall.IsValid());
    vxtest::ScopedWorkDir dir;
    // Every key the start-up must add to the file lies past the limit.
    dir.write(QStringLiteral("Setting.ini"), "[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n"
                                             "[---PORT CONFIG---]\r\nSlicePortEnable=1\r\nSlicePortConn=1\r\nSlicePortName="
                                                 + wall.Path().toLatin1() + "\r\n");
    const QByteArray before = dir.read(QStringLiteral("Setting.ini"));
    vxtest::ConsoleProcess console(dir.path());
    console.process().setChildProcessModifier([] {
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(console.start());
    // The console inherits the test's own end of the pair; one more is the wall port it opened in
    // the wall view's first update, the end of its start-up. Qt's own start takes far longer than
    // this first look.
    const int inherited = OpenOn(console.process(), wall.Path());
    ASSERT_TRUE(console.waitUntil([&] { return OpenOn(console.process(), wall.Path()) > inherited; }));
    console.terminateCleanly();
    EXPECT_EQ(dir.read(QStringLiteral("Setting.ini")), before);
}

// The box as the operator sees it over the main window, in both languages. Written to
// /tmp/vexilo-shots/fix-save, never compared.
TEST(UnsavedSettingsShots, TheBoxInBothLanguages)
{
    const QString shots = QStringLiteral("/tmp/vexilo-shots/fix-save/");
    QDir().mkpath(shots);
    const uint8_t savedLanguage = g_language;
    for (const char* language : {"0", "1"}) {
        SCOPED_TRACE(language);
        vxtest::ScopedWorkDir dir;
        dir.write(QStringLiteral("Setting.ini"),
                  "[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n[---LANGUAGE---]\r\nLanguage=" + QByteArray(language) + "\r\n");
        ASSERT_TRUE(theApp.InitInstance());
        ASSERT_NE(theApp.m_pView, nullptr);
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("Setting.ini"))).constData(), 0444), 0);
        QString text;
        DriveDialog<CInterfaceSetupDlg>([&] { theApp.m_pView->OnSetupInterface(); }, [&](CInterfaceSetupDlg& dialog) {
            dialog.GetDlgItem<QLineEdit>(IDC_IFACE_TITLE)->setText(QStringLiteral("North wall"));
            EXPECT_TRUE(vxtest::DriveModal([&] { Click(dialog, IDC_IFACE_OK); }, [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                text = box->text();
                EXPECT_TRUE(box->grab().save(shots + QStringLiteral("settings_not_saved_") +
                                             QLatin1String(language[0] == '0' ? "zh" : "en") + QStringLiteral(".png")));
                QTest::keyClick(box, Qt::Key_Return);
            }));
        });
        EXPECT_EQ(text, GetUiText(IDS_SETTINGS_NOT_SAVED));
        EXPECT_EQ(theApp.ExitInstance(), 0);
    }
    g_language = savedLanguage;
}

} // namespace
