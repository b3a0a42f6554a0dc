// The pages' test fixture: the real frame around the real pages. UI thread.
#include "page_test_fixture.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit_test_fixture.h"
#include "platform/gbk.h"
#include "support/wait_until.h"
#include "pages/page_dialogs.h"
#include "workspace/main_frame_services.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace vxtest {

// Runs page tests against a real main frame whose port 0 is a pseudo-terminal that the test reads.
// SetUp resets the global settings and attaches the port; a test then writes Setting.ini if it
// needs one, calls OpenFrame and may bring up a page with ShowPage. Input helpers act on the
// controls with mouse and key events, and the read helpers turn the bytes that arrive into hex
// text to compare with frames from WallFrame::Build.
void PageTest::SetUp()
{
    theApp.m_nUserLevel = 0;
    ResetSettings();
    // A short queue period keeps the batches quick.
    for (MatrixConfig& matrix : theApp.m_settings.m_matrix)
        matrix.m_strDelay = QStringLiteral("10");
    ASSERT_TRUE(m_wall.ok());
    UsePort(0, m_wall.path());
}

void PageTest::TearDown()
{
    // The frame goes first, since the check below expects its destruction to have cleared the
    // application's view pointer.
    m_frame.reset();
    EXPECT_EQ(theApp.m_pView, nullptr);
}

void PageTest::OpenFrame(uint8_t language)
{
    // Set before the frame is built, so that construction already sees this language.
    g_language = language;
    m_frame = std::make_unique<CMainFrame>();
    m_frame->SetScreenMetrics([] { return vx::ScreenMetrics{1920, 1050}; });
    // A failed ASSERT leaves only this method; the calling test carries on.
    ASSERT_TRUE(m_frame->LoadFrame());
    m_view = vx::InstallWallView(*m_frame);
    vx::InstallPageDialogs(*m_view);
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    m_frame->commands().updateAll();
    ASSERT_FALSE(m_view->IsPortClosed(0));
}

void PageTest::ShowPage(uint32_t nPageCommand)
{
    // The extension bar is the navigation bar's page 2.
    ASSERT_NE(m_frame->m_pOutlookWnd, nullptr);
    m_frame->m_pOutlookWnd->SetActiveTab(2);
    // The page slides into place.
    ASSERT_TRUE(WaitUntil([this] { return m_frame->m_wndExtBar.pos() == QPoint(0, 0); }));
    ASSERT_TRUE(m_frame->commands().dispatch(nPageCommand)) << nPageCommand;
    QCoreApplication::processEvents();
}

void PageTest::WriteSettingFile(const QStringList& lines) const
{
    // The last line is ended too: A and B are stored as "A\r\nB\r\n".
    m_dir.write(QStringLiteral("Setting.ini"), vx::ToGbk(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

QByteArray PageTest::SettingFileBytes() const
{
    return m_dir.read(QStringLiteral("Setting.ini"));
}

std::vector<int> PageTest::ActiveTimers(const QObject& owner)
{
    std::vector<int> periods;
    // Timers of child widgets are not counted, only those the object owns directly.
    for (const QTimer* timer : owner.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        if (timer->isActive())
            periods.push_back(timer->interval());
    }
    return periods;
}

QString PageTest::ReadFrameHex(int nBytes)
{
    // The default 11 bytes become 22 characters; toHex gives lower-case digits, so they are raised
    // to match the expected text.
    return QString::fromLatin1(m_wall.Read(nBytes).toHex().toUpper());
}

QStringList PageTest::ReadFrames(int nCount)
{
    QStringList frames;
    // Each read takes the default length, so a batch with frames of another length cannot be read
    // this way.
    for (int i = 0; i < nCount; ++i)
        frames << ReadFrameHex();
    return frames;
}

bool PageTest::PeerStaysQuiet(int ms)
{
    return m_wall.ReadFor(std::chrono::milliseconds(ms)).isEmpty();
}

void PageTest::Click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    vxtest::ClickControl(button);
}

void PageTest::Choose(QComboBox* combo, const QString& text)
{
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    // The list must be on screen before its row's rectangle is used for the click.
    ASSERT_TRUE(WaitUntil([&] { return list->isVisible(); }));
    const QRect rect = list->visualRect(list->model()->index(index, 0));
    // visualRect is in viewport coordinates, so the viewport gets the click, not the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_TRUE(WaitUntil([&] { return !list->isVisible(); }));
}

void PageTest::TypeInto(QLineEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar c : text) {
        // "A" (0x41) goes as a key click, "大" (U+5927) as the text-only events below.
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, c.toLatin1());
            continue;
        }
        // A character no key of the keyboard carries arrives as an input method sends it: a key
        // event that has only its text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        // sendEvent delivers before it returns, so events on the stack are enough.
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
}

void PageTest::PressEnter(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

QString PageTest::SelectedUnitsFrame(const QString& code) const
{
    // If no frame can be built the result is an empty string, which matches no received frame.
    return WallFrame::Build(AddressMode::Selection, m_view->m_wallGrid.selectedRange(), code).value_or(QString());
}

QString AllUnitsFrame(const QString& code)
{
    return WallFrame::Build(AddressMode::Broadcast, vx::UnitRange{}, code).value_or(QString());
}

} // namespace vxtest
