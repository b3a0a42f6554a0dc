// The interface setup dialog opened by the wall view's commands and driven with real keys and
// clicks: what it shows, what OK stores and changes, what Esc and the two further buttons drop, the
// preview mode, the login skip and the logo. Offscreen; every window it opens is closed.
#include "app_ui/user_login_dlg.h"
#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/message_box.h"
#include "kit_test_fixture.h"
#include "pages/board_type_dlg.h"
#include "pages/interface_setup_dlg.h"
#include "pages/page_dialogs.h"
#include "pages/unit_color_mgr_dlg.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "res/string_ids.h"
#include "support/accessible_name.h"
#include "support/encoded_picture.h"
#include "support/file_write_limit.h"
#include "support/wait_until.h"
#include "view_test_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The result is encoded file bytes, not pixels: a test can compare the stored file byte for byte
// and still recognise the picture on screen by its one colour.
QByteArray Picture(QColor colour, const char* format)
{
    return vxtest::EncodedPicture(colour, QSize(8, 6), format, 100);
}

// JPEG does not keep a colour exactly, so each channel may be off by up to 23. A red of 254, 0, 0
// still counts as 255, 0, 0, while red against blue differs by 255 in two channels and fails.
bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

// Closes the visible dialogs only; other top-level windows, such as a shown view, stay as they
// are.
void CloseTopLevels()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(w) && w->isVisible())
            w->close();
    }
    // A window that deletes itself on closing does so through a posted event. Sending those events
    // here makes it go now, not during a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Drives the dialog as an operator would: a command opens it, keys and clicks work it, and the
// checks then read the settings in memory, the view and the settings file. The tests rely on the
// title "Old wall" and the skip value "0" set here.
class InterfaceSetupTest : public vxtest::ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Set in memory only, so the settings file holds no title key until OK writes one. The
        // tests that look for "WindowTitle" in the file depend on that.
        theApp.m_settings.m_strWindowTitle = QStringLiteral("Old wall");
        theApp.m_settings.m_strSkipLoginUi = QStringLiteral("0");
    }
    void TearDown() override
    {
        // The runner is static and would outlive the test, while the logo tests install lambdas
        // that refer to the test's own members.
        CInterfaceSetupDlg::SetFileDialogRunner({});
        // Dialogs still open go while the fixture's members stand, before the base class tears
        // down.
        CloseTopLevels();
        ViewTest::TearDown();
    }

    // Goes in place of a bare ShowView. The page dialogs are installed on one view, so a test that
    // resets m_view must call this again before it opens a dialog.
    void showView()
    {
        ShowView();
        vx::InstallPageDialogs(*m_view);
    }

    // Opens the dialog through the view's command and runs `inside` on it within its modal loop;
    // `inside` must end the dialog.
    void withDialog(const std::function<void(CInterfaceSetupDlg&)>& inside, vx::CommandId command = ID_SETUP_INTERFACE)
    {
        // The dispatch blocks in the dialog's modal loop, and the second function works the dialog
        // meanwhile. An ASSERT in either lambda leaves just that lambda, so the test itself runs
        // on after a failure here.
        const bool drove = vxtest::DriveModal([&] { ASSERT_TRUE(m_registry->dispatch(command)); },
                                              [&](QWidget* modal) {
                                                  auto* dialog = qobject_cast<CInterfaceSetupDlg*>(modal);
                                                  ASSERT_NE(dialog, nullptr);
                                                  inside(*dialog);
                                              });
        EXPECT_TRUE(drove);
    }

    static QLineEdit* title(CInterfaceSetupDlg& d) { return d.GetDlgItem<QLineEdit>(IDC_IFACE_TITLE); }
    static QPushButton* button(CInterfaceSetupDlg& d, uint32_t id) { return d.GetDlgItem<QPushButton>(id); }

    // Read from disk at each call, so a test can look at the file while the dialog is still open
    // and see what has been written so far.
    QByteArray settingsFile() const { return m_dir.read(QStringLiteral("Setting.ini")); }
};

// A size that its list cannot hold is replaced on opening, and one that fits is kept. In mode "0"
// both lists have 15 entries, so 12 rows stay and 20 columns become 12; in mode "1" there are 7
// row entries, so 9 rows become 2 and 31 columns stay.
TEST_F(InterfaceSetupTest, OpeningShowsTheSettingsAndFitsTheViewSizeToTheAddressingMode)
{
    struct Case {
        const char* mode;
        uint8_t rows, cols;
        const char* skip;
        bool preview;
        uint8_t shownRows, shownCols;
        int rowItems, colItems;
        bool skipTicked;
    };
    const Case cases[] = {
        {"0", 12, 20, "0", false, 12, 12, 15, 15, false},
        {"1", 9, 31, "1", true, 2, 31, 7, 31, true},
        {"0", 3, 4, "2", false, 3, 4, 15, 15, true}, // any value but "0" skips the login
    };
    showView();
    // One view serves all the cases, so each case sets every value that the dialog reads on
    // opening; nothing carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        theApp.m_settings.m_strUiUnitMode = QString::fromLatin1(c.mode);
        theApp.m_settings.m_strSkipLoginUi = QString::fromLatin1(c.skip);
        m_view->m_nRows = c.rows;
        m_view->m_nCols = c.cols;
        m_view->m_bNoCommMode = c.preview;
        withDialog([&](CInterfaceSetupDlg& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Interface Config"));
            EXPECT_EQ(title(d)->text(), QStringLiteral("Old wall"));
            EXPECT_EQ(d.m_cmbRows->count(), c.rowItems);
            EXPECT_EQ(d.m_cmbCols->count(), c.colItems);
            EXPECT_EQ(d.m_cmbRows->currentText(), QString::number(c.shownRows));
            EXPECT_EQ(d.m_cmbCols->currentText(), QString::number(c.shownCols));
            // The corrections reach the view before and regardless of OK.
            EXPECT_EQ(m_view->m_nRows, c.shownRows);
            EXPECT_EQ(m_view->m_nCols, c.shownCols);
            EXPECT_EQ(d.m_cmbPreviewMode->currentText(), c.preview ? QStringLiteral("On") : QStringLiteral("Off"));
            auto* mode15 = d.GetDlgItem<QRadioButton>(IDC_IFACE_MODE_15X15);
            auto* mode7 = d.GetDlgItem<QRadioButton>(IDC_IFACE_MODE_7X31);
            // The std::string makes this a comparison of text; two plain char pointers would be
            // compared by address.
            EXPECT_EQ(mode15->isChecked(), c.mode == std::string("0"));
            EXPECT_EQ(mode7->isChecked(), c.mode != std::string("0"));
            // The addressing mode is shown here but cannot be changed: both buttons are disabled,
            // whichever is checked.
            EXPECT_FALSE(mode15->isEnabled());
            EXPECT_FALSE(mode7->isEnabled());
            EXPECT_EQ(d.GetDlgItem<QCheckBox>(IDC_IFACE_SKIP_LOGIN)->isChecked(), c.skipTicked);
            // A click on a disabled mode button changes nothing.
            QTest::mouseClick(c.mode == std::string("0") ? mode7 : mode15, Qt::LeftButton);
            EXPECT_EQ(theApp.m_settings.m_strUiUnitMode, QString::fromLatin1(c.mode));
            QTest::keyClick(&d, Qt::Key_Escape);
        });
    }
}

TEST_F(InterfaceSetupTest, TheEditAndTheListsAreNamedByTheirLabels)
{
    showView();
    for (uint8_t language : {0, 1}) {
        SCOPED_TRACE(int(language));
        // Set before the dialog is opened, so that its texts and the expected ones from
        // GetControlText are in the same language.
        g_language = language;
        withDialog([&](CInterfaceSetupDlg& d) {
            // The title's name is asked of Qt directly as well, without the test helpers used
            // below.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(title(d))->text(QAccessible::Name),
                      GetControlText(IDC_IFACE_NAME_LABEL));
            const std::pair<QWidget*, uint32_t> cases[] = {{title(d), IDC_IFACE_NAME_LABEL},
                                                           {d.m_cmbRows, IDC_IFACE_ROWS_LABEL},
                                                           {d.m_cmbCols, IDC_IFACE_COLS_LABEL},
                                                           {d.m_cmbPreviewMode, IDC_IFACE_PREVIEW_LABEL}};
            for (const auto& [control, label] : cases) {
                // Without this check a missing label text would pass: an empty name would equal an
                // empty label.
                EXPECT_FALSE(GetControlText(label).isEmpty()) << label;
                EXPECT_EQ(vxtest::LabelOf(control), GetControlText(label)) << label;
                EXPECT_EQ(vxtest::ScreenReaderName(control), GetControlText(label)) << label;
            }
            QTest::keyClick(&d, Qt::Key_Escape);
        });
    }
}

TEST_F(InterfaceSetupTest, TheModeButtonsHoldTheirWholeTextsApartInBothLanguages)
{
    showView();
    for (uint8_t language : {0, 1}) {
        SCOPED_TRACE(int(language));
        g_language = language;
        withDialog([&](CInterfaceSetupDlg& d) {
            auto* mode15 = d.GetDlgItem<QRadioButton>(IDC_IFACE_MODE_15X15);
            auto* mode7 = d.GetDlgItem<QRadioButton>(IDC_IFACE_MODE_7X31);
            for (QRadioButton* radio : {mode15, mode7}) {
                EXPECT_FALSE(radio->text().isEmpty());
                // The size hint is the room the button needs for its mark and its whole text, so a
                // narrower button would cut the text off.
                EXPECT_GE(radio->width(), radio->sizeHint().width()) << radio->text().toStdString();
                // QRect::right() is left plus width minus 1, so a button at 200 with width 100
                // ends at 299.
                EXPECT_LE(radio->geometry().right(), d.width()) << radio->text().toStdString();
            }
            // Strictly less: the two buttons may not share even one column of pixels.
            EXPECT_LT(mode15->geometry().right(), mode7->geometry().left());
            // Pictures are saved only when the variable names a folder; a normal run writes none.
            if (qEnvironmentVariableIsSet("VX_SHOT_DIR"))
                d.grab().save(qEnvironmentVariable("VX_SHOT_DIR") + QStringLiteral("/interface_%1.png").arg(language));
            QTest::keyClick(&d, Qt::Key_Escape);
        });
    }
}

TEST_F(InterfaceSetupTest, OkStoresTheTitleUnderTheLanguagesKeyAndTheWallSizeAndUpdatesTheView)
{
    for (uint8_t language : {0, 1}) {
        SCOPED_TRACE(int(language));
        g_language = language;
        showView();
        // Showing the view may already have called the frame. Clearing the list makes the "title"
        // entry found below come from OK.
        m_frame.calls.clear();
        withDialog([&](CInterfaceSetupDlg& d) {
            QLineEdit* edit = title(d);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("Control room 3"));
            // 4 x 4 becomes 3 x 4 by the keys.
            d.m_cmbRows->setFocus();
            QTest::keyClick(d.m_cmbRows, Qt::Key_Up);
            // Enter anywhere but on a button presses OK.
            QTest::keyClick(edit, Qt::Key_Return);
        });
        const QByteArray ini = settingsFile();
        EXPECT_TRUE(ini.contains(language == 0 ? "WindowTitleCh=Control room 3" : "WindowTitleEn=Control room 3")) << ini.constData();
        // OK writes the title under the current language's key alone and must not create the other
        // one.
        EXPECT_FALSE(ini.contains(language == 0 ? "WindowTitleEn=" : "WindowTitleCh="));
        // The line end belongs to the match: without it a stored 31 would pass for 3.
        EXPECT_TRUE(ini.contains("PanelMaxRow=3\r\n"));
        EXPECT_TRUE(ini.contains("PanelMaxCol=4\r\n"));
        EXPECT_EQ(theApp.m_settings.m_strWindowTitle, QStringLiteral("Control room 3"));
        // Storing the title is not enough; the frame must also be told, so that the main window
        // shows it without a restart.
        EXPECT_NE(std::find(m_frame.calls.begin(), m_frame.calls.end(), "title"), m_frame.calls.end());
        EXPECT_EQ(m_view->m_wallGrid.rowCount(), 3);
        EXPECT_EQ(m_view->m_wallGrid.columnCount(), 4);
        EXPECT_TRUE(m_frame.panes[ID_STATUS_UNITS].endsWith(QStringLiteral("3 X 4")));
        // The second round needs a fresh view, an empty file and reset settings. With
        // WindowTitleCh left over from language 0, the check in language 1 that this key is absent
        // would fail.
        m_view.reset();
        m_dir.write(QStringLiteral("Setting.ini"), {});
        vxtest::ResetSettings();
    }
}

TEST_F(InterfaceSetupTest, TheTitleIsStoredAsOneLineAndAnEmptyTitleToo)
{
    showView();
    // The text is set directly because a typed Enter would press OK. From "Top\nBottom" just "Top"
    // may be stored, since a line break would split the entry in the settings file.
    for (const auto& [typed, stored] : {std::pair{QStringLiteral("Top\nBottom"), QStringLiteral("Top")},
                                        std::pair{QString(), QString()}}) {
        withDialog([&](CInterfaceSetupDlg& d) {
            title(d)->setText(typed);
            QTest::mouseClick(button(d, IDC_IFACE_OK), Qt::LeftButton);
        });
        EXPECT_EQ(theApp.m_settings.m_strWindowTitle, stored);
        // The line end right after the title proves that nothing follows it. For the empty title
        // the expected line is "WindowTitleEn=" with no value, so the key is written even then.
        EXPECT_TRUE(settingsFile().contains("WindowTitleEn=" + stored.toUtf8() + "\r\n"));
    }
}

// For a person to look at: the dialog holding a long pasted Chinese title, in both languages.
TEST_F(InterfaceSetupTest, ShotsOfALongPastedChineseTitle)
{
    const QString shots = QStringLiteral("/tmp/vexilo-shots/fix-edits/");
    ASSERT_TRUE(QDir().mkpath(shots));
    QString pasted;
    // The phrase has 9 characters, so 36 rounds give 324, which are then cut to 320, well over
    // what the edit takes.
    while (pasted.size() < 320)
        pasted += QStringLiteral("北区监控中心大屏幕");
    pasted.truncate(320);
    for (uint8_t language : {0, 1}) {
        g_language = language;
        showView();
        withDialog([&](CInterfaceSetupDlg& d) {
            QLineEdit* edit = title(d);
            edit->setFocus();
            edit->selectAll();
            // Pasting with the real shortcut goes through the edit's length limit, as it would for
            // an operator.
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            // The old title was selected and is replaced, so the whole room goes to the paste: the
            // first 129 of the 320 characters stay and 191 are dropped.
            EXPECT_EQ(edit->text(), pasted.left(129));
            const QString file = QStringLiteral("interface-setup-long-title-%1.png").arg(language ? "en" : "zh");
            EXPECT_TRUE(d.grab().save(shots + file));
            // The start of the title, as the operator sees it after Home.
            QTest::keyClick(edit, Qt::Key_Home);
            const QString home = QStringLiteral("interface-setup-long-title-home-%1.png").arg(language ? "en" : "zh");
            EXPECT_TRUE(d.grab().save(shots + home));
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        m_view.reset();
    }
}

TEST_F(InterfaceSetupTest, EscStoresNothingButATickedSkipBoxStaysStored)
{
    showView();
    // Taken after the view is shown, so that anything written during start-up is not mistaken for
    // a change made by the dialog.
    const QByteArray before = settingsFile();
    withDialog([&](CInterfaceSetupDlg& d) {
        QTest::keyClicks(title(d), QStringLiteral(" changed"));
        d.m_cmbRows->setFocus();
        QTest::keyClick(d.m_cmbRows, Qt::Key_Up);
        // Editing the title and the rows writes nothing by itself.
        EXPECT_EQ(before, settingsFile());
        QTest::mouseClick(d.GetDlgItem<QCheckBox>(IDC_IFACE_SKIP_LOGIN), Qt::LeftButton);
        EXPECT_TRUE(settingsFile().contains("SkipLoginUi=1\r\n"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(theApp.m_settings.m_strWindowTitle, QStringLiteral("Old wall"));
    EXPECT_EQ(theApp.m_settings.m_strSkipLoginUi, QStringLiteral("1"));
    EXPECT_EQ(m_view->m_nRows, 4);
    // The file can no longer be compared with the earlier copy, because the skip box has added its
    // line; the keys that OK would write are looked for instead.
    EXPECT_FALSE(settingsFile().contains("WindowTitle"));
    EXPECT_FALSE(settingsFile().contains("PanelMaxRow"));

    // Unticking is stored at once as well.
    withDialog([&](CInterfaceSetupDlg& d) {
        // The box opens ticked from the value stored above, so this click unticks it.
        QTest::mouseClick(d.GetDlgItem<QCheckBox>(IDC_IFACE_SKIP_LOGIN), Qt::LeftButton);
        d.close();
    });
    EXPECT_TRUE(settingsFile().contains("SkipLoginUi=0\r\n"));
}

TEST_F(InterfaceSetupTest, BothFurtherButtonsDropTheEditsAndOpenTheirDialogOnce)
{
    showView();
    struct Case {
        uint32_t button;
        // Pointers to members let one loop check both dialogs through the view's own flag and
        // pointer.
        bool CVexiloView::*open;
        QPointer<QWidget> CVexiloView::*dialog;
        const QMetaObject* type;
    };
    const Case cases[] = {
        {IDC_IFACE_BOARD_TYPE, &CVexiloView::m_bBoardTypeDlgOpen, &CVexiloView::m_pBoardTypeDlg,
         &CBoardTypeDlg::staticMetaObject},
        {IDC_IFACE_UNIT_COLORS, &CVexiloView::m_bUnitColorDlgOpen, &CVexiloView::m_pUnitColorDlg,
         &CUnitColorMgrDlg::staticMetaObject},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // In the second round the further dialog is already open, and the button must lead to that
        // window and not make another.
        for (int round = 0; round < 2; ++round) {
            withDialog([&](CInterfaceSetupDlg& d) {
                QTest::keyClicks(title(d), QStringLiteral(" changed"));
                d.m_cmbRows->setFocus();
                QTest::keyClick(d.m_cmbRows, Qt::Key_Up);
                d.m_cmbPreviewMode->setFocus();
                QTest::keyClick(d.m_cmbPreviewMode, Qt::Key_Down);
                // No key ends the dialog here: the button itself must close it, or the modal loop
                // would not return.
                QTest::mouseClick(button(d, c.button), Qt::LeftButton);
            });
            EXPECT_EQ(theApp.m_settings.m_strWindowTitle, QStringLiteral("Old wall"));
            EXPECT_EQ(m_view->m_nRows, 4);
            EXPECT_FALSE(m_view->m_bNoCommMode);
            EXPECT_FALSE(settingsFile().contains("WindowTitle"));
            EXPECT_FALSE(settingsFile().contains("PanelMaxRow"));
            EXPECT_TRUE((*m_view).*c.open);
            QWidget* opened = ((*m_view).*c.dialog).data();
            ASSERT_NE(opened, nullptr);
            // Comparing the meta objects demands exactly this class; a cast would also accept a
            // derived one.
            EXPECT_EQ(opened->metaObject(), c.type);
            EXPECT_TRUE(opened->isVisible());
        }
        // Counted by type over all top-level windows, since the first case's dialog is still open
        // while the second case runs.
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown += w->metaObject() == c.type && w->isVisible();
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(InterfaceSetupTest, ThePreviewChoiceEnablesTheDeviceCommandsWithoutALinkForTheRun)
{
    showView();
    QAction* splice = m_registry->action(ID_WALL_SPLICE);
    // The enabled states are brought up to date first, so that the check below sees the rule for a
    // missing link and not an older state.
    m_registry->updateAll();
    ASSERT_FALSE(splice->isEnabled()); // no link
    // Opened straight, not through a command, so only the dialog's own request can update the rules.
    auto openStraight = [&](const std::function<void(CInterfaceSetupDlg&)>& inside) {
        EXPECT_TRUE(vxtest::DriveModal(
            [&] {
                CInterfaceSetupDlg dialog(*m_view);
                dialog.DoModal();
            },
            [&](QWidget* modal) { inside(*qobject_cast<CInterfaceSetupDlg*>(modal)); }));
    };
    openStraight([&](CInterfaceSetupDlg& d) {
        d.m_cmbPreviewMode->setFocus();
        QTest::keyClick(d.m_cmbPreviewMode, Qt::Key_Down);
        EXPECT_EQ(d.m_cmbPreviewMode->currentText(), QStringLiteral("On"));
        // Enter on a list presses OK too, as it does on the title edit.
        QTest::keyClick(d.m_cmbPreviewMode, Qt::Key_Return);
    });
    EXPECT_TRUE(m_view->m_bNoCommMode);
    // The view's flag changes with OK, but the command's state may follow later from the event
    // loop, so it is waited for.
    EXPECT_TRUE(vxtest::WaitUntil([&] { return splice->isEnabled(); }));
    EXPECT_TRUE(m_registry->dispatch(ID_WALL_SPLICE));
    // Never stored: the next start begins with "Off".
    EXPECT_FALSE(settingsFile().contains("=On"));

    // Opened again in the same run, the list shows the view's current flag.
    openStraight([&](CInterfaceSetupDlg& d) {
        EXPECT_EQ(d.m_cmbPreviewMode->currentText(), QStringLiteral("On"));
        d.m_cmbPreviewMode->setFocus();
        QTest::keyClick(d.m_cmbPreviewMode, Qt::Key_Up);
        QTest::mouseClick(button(d, IDC_IFACE_OK), Qt::LeftButton);
    });
    EXPECT_FALSE(m_view->m_bNoCommMode);
    EXPECT_TRUE(vxtest::WaitUntil([&] { return !splice->isEnabled(); }));
}

TEST_F(InterfaceSetupTest, TheUnitsPaneOpensTheSameDialog)
{
    showView();
    // withDialog fails for any window but a CInterfaceSetupDlg, so opening and closing it is the
    // whole test.
    withDialog([&](CInterfaceSetupDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, ID_STATUS_UNITS);
}

// ---- Logo ----

class LogoTest : public InterfaceSetupTest {
protected:
    void SetUp() override
    {
        InterfaceSetupTest::SetUp();
        // The old logo is on disk before any dialog opens, so a refused or cancelled choice has
        // something to keep.
        m_dir.write(QStringLiteral("Logo.jpg"), oldLogo);
        showView();
    }

    // Picks `name` in the chooser of a dialog opened by the view, then closes the dialog with Esc.
    void chooseLogo(const QString& name)
    {
        // The runner takes the place of showing the chooser: it selects the file and returns true
        // for accepted. A runner that returns false stands for Cancel.
        CInterfaceSetupDlg::SetFileDialogRunner([&](QFileDialog& chooser) {
            chooser.selectFile(m_dir.filePath(name));
            return true;
        });
        withDialog([&](CInterfaceSetupDlg& d) {
            QTest::mouseClick(button(d, IDC_IFACE_LOGO_SELECT), Qt::LeftButton);
            // Sampled while the dialog is still open, so it shows what the area draws right after
            // the choice. The Esc that follows also proves that the logo does not wait for OK.
            logoShown = d.grab().toImage().pixelColor(d.m_stcLogo->geometry().center());
            QTest::keyClick(&d, Qt::Key_Escape);
        });
    }

    const QByteArray oldLogo = Picture(Qt::red, "JPG");
    vx::MessageBoxRecorder boxes;
    QColor logoShown;
};

TEST_F(LogoTest, TheChooserOffersItsOneFilterAndListsJpegAndBmpFilesInAnyCase)
{
    // Of these seven names four match the filter: "g.jpeg" does not, as the pattern is *.jpg. With
    // Logo.jpg from SetUp that makes the five files expected below.
    for (const char* name : {"a.jpg", "B.BMP", "c.JPG", "d.bmp", "e.png", "f.txt", "g.jpeg"})
        m_dir.write(QString::fromLatin1(name), "x");
    QStringList listed;
    QStringList listedAfterPick;
    QStringList filters;
    CInterfaceSetupDlg::SetFileDialogRunner([&](QFileDialog& chooser) {
        filters = chooser.nameFilters();
        auto* model = chooser.findChild<QFileSystemModel*>();
        EXPECT_NE(model, nullptr);
        // ASSERT cannot be used in a lambda that returns a value, so the check is an EXPECT
        // followed by a return that cancels.
        if (model == nullptr)
            return false;
        const QModelIndex root = model->index(m_dir.path());
        const auto files = [&] {
            // The model reads the folder in a worker thread and its rows arrive later. The result
            // of the wait is not used, because the names are compared in full afterwards.
            vxtest::WaitUntil([&] {
                QCoreApplication::processEvents();
                return model->rowCount(root) >= 6;
            });
            QTest::qWait(50); // anything further would have arrived by now
            QStringList names;
            for (int row = 0; row < model->rowCount(root); ++row) {
                const QModelIndex item = model->index(row, 0, root);
                if (!model->isDir(item)) // folders are listed to move through
                    names.append(item.data().toString());
            }
            // The sort goes by character code, so capitals come first: "B.BMP" and "Logo.jpg"
            // stand before "a.jpg".
            names.sort();
            return names;
        };
        listed = files();
        // The operator picks the one filter in the chooser's own list: the same files stay listed.
        auto* types = chooser.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        EXPECT_NE(types, nullptr);
        if (types == nullptr)
            return false;
        QTest::mouseClick(types, Qt::LeftButton);
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr)
            return false;
        // The key goes to whatever has the focus, often the list inside the popup, and to the
        // popup itself if nothing has it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : popup, Qt::Key_Return);
        listedAfterPick = files();
        return false; // cancelled
    });
    withDialog([&](CInterfaceSetupDlg& d) {
        QTest::mouseClick(button(d, IDC_IFACE_LOGO_SELECT), Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(filters, QStringList{QStringLiteral("图片文件(*.jpg;*.bmp)")});
    const QStringList pictures = {QStringLiteral("B.BMP"), QStringLiteral("Logo.jpg"), QStringLiteral("a.jpg"),
                                  QStringLiteral("c.JPG"), QStringLiteral("d.bmp")};
    EXPECT_EQ(listed, pictures);
    EXPECT_EQ(listedAfterPick, pictures);
    // Cancelling changes nothing.
    EXPECT_EQ(m_dir.read(QStringLiteral("Logo.jpg")), oldLogo);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(LogoTest, AJpegAndABmpAreStoredByteForByteAndDrawnHereAndByTheLogin)
{
    const std::pair<const char*, QColor> cases[] = {{"JPG", Qt::blue}, {"BMP", Qt::green}};
    for (const auto& [format, colour] : cases) {
        SCOPED_TRACE(format);
        const QByteArray picture = Picture(colour, format);
        // The extension names no format, so the picture must be recognised by its content. A BMP,
        // too, ends up unchanged under the name Logo.jpg.
        m_dir.write(QStringLiteral("chosen.pic"), picture);
        chooseLogo(QStringLiteral("chosen.pic"));
        EXPECT_EQ(m_dir.read(QStringLiteral("Logo.jpg")), picture);
        EXPECT_TRUE(Near(logoShown, colour)) << logoShown.name().toStdString();
        EXPECT_TRUE(boxes.shown().empty());

        // Created after the choice, so it has to load the newly stored file.
        CUserLoginDlg login;
        login.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
        const QColor atLogin = login.grab().toImage().pixelColor(login.m_stcLogo->geometry().center());
        EXPECT_TRUE(Near(atLogin, colour)) << atLogin.name().toStdString();
        login.close();
    }
}

TEST_F(LogoTest, AFileThatIsNoPictureCannotBeReadOrWrittenGivesItsMessageAndKeepsTheLogo)
{
    // Each file fails at a different step: this one can be read but not decoded, a missing file or
    // a folder cannot be read, and a good picture fails only when it is saved.
    m_dir.write(QStringLiteral("notes.jpg"), "plain text under a picture's name");
    m_dir.write(QStringLiteral("good.bmp"), Picture(Qt::blue, "BMP"));
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.jpg"));
    struct Case {
        const char* name;
        bool failWrites;
        uint32_t message;
    };
    const Case cases[] = {
        {"notes.jpg", false, IDS_LOGO_NOT_PICTURE},
        {"missing.jpg", false, IDS_LOGO_UNREADABLE},
        {"folder.jpg", false, IDS_LOGO_UNREADABLE},
        {"good.bmp", true, IDS_LOGO_NOT_SAVED},
    };
    for (uint8_t language : {0, 1}) {
        g_language = language;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " language " + std::to_string(language));
            const size_t before = boxes.shown().size();
            {
                // The limit ends with this block, so it covers the one choice and is gone before
                // the results are checked.
                std::optional<vxtest::FileWriteLimit> noWrites;
                if (c.failWrites)
                    noWrites.emplace();
                chooseLogo(QString::fromLatin1(c.name));
            }
            // Exactly one new box for each failure; the earlier ones stay in the recorder, hence
            // the count taken before.
            ASSERT_EQ(boxes.shown().size(), before + 1);
            const vx::ShownMessageBox& box = boxes.shown().back();
            // The caption is the same in both languages; just the text below follows the language.
            EXPECT_EQ(box.caption, QStringLiteral("Information"));
            EXPECT_EQ(box.text, GetUiText(c.message));
            EXPECT_FALSE(box.text.isEmpty());
            // Above all after the failed write: the stored logo must still be whole, not cut short
            // or emptied.
            EXPECT_EQ(m_dir.read(QStringLiteral("Logo.jpg")), oldLogo);
            // The area shows what is stored: the old red logo.
            EXPECT_TRUE(Near(logoShown, Qt::red)) << logoShown.name().toStdString();
        }
    }
}

} // namespace
