// Translation of a small dialog in both languages, over a table of its own and over the program's.
#include "kit/translate_dialog.h"

#include "kit/control_id.h"
#include "kit/window_text.h"
#include "kit_test_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>

namespace {

// Checks which texts of a dialog are replaced by table rows and which stay as the template has
// them. TestDialog builds a dialog with one control for each situation, TranslateDialogWith runs
// over the small tables below, and the texts are then compared by control id. The same checks run
// for language 0, Chinese, and language 1, English. The last test uses TranslateDialog, which
// takes no tables from its caller and works on the program's own.
constexpr uint32_t kDialogId = 900;

// The second row belongs to another dialog and must never show up; it catches a lookup that
// ignores the id.
constexpr UiTextEntry kCaptions[] = {
    {kDialogId, "测试窗口", "Test window"},
    {901, "别的窗口", "Other window"},
};

// Rows 16 and 18 to 20 exist although their controls must stay unchanged, so those checks show
// that a row alone is not enough. Several Chinese texts differ from the template, such as the one
// for 11, which has no colon, so a skipped replacement is noticed in Chinese too.
constexpr UiTextEntry kControls[] = {
    {11, "端口号", "Port"},
    {12, "确定登录", "Login"},
    {13, "自动打开", "Auto Open"},
    {14, "开", "On"},
    {15, "串口设置", "Com Setup"},
    {16, "地址", "Address"},
    {17, "名称", "Name"},
    {18, "类型", "Type"},
    {19, "内部", "Inner"},
    {20, "子窗口", "Child"},
};

// The template, in Chinese: what each control shows before translation.
struct TestDialog {
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    // Plain pointers for lookup; the controls belong to the dialog through Qt's parent relation
    // and die with it.
    std::map<uint32_t, QWidget*> controls;

    template <class W, class... Args>
    W* add(uint32_t id, Args&&... args)
    {
        // The dialog goes last because these Qt constructors take the text first and the parent
        // after it. With no text, only the parent is passed, as for the edit with id 16.
        W* control = new W(std::forward<Args>(args)..., dialog.get());
        vx::SetDlgCtrlID(control, id);
        controls[id] = control;
        return control;
    }

    TestDialog()
    {
        dialog->setWindowTitle(QStringLiteral("模板标题"));
        add<QLabel>(11, QStringLiteral("端口号："));
        add<QPushButton>(12, QStringLiteral("确定"));
        add<QCheckBox>(13, QStringLiteral("自动打开"));
        add<QRadioButton>(14, QStringLiteral("开"));
        add<QGroupBox>(15, QStringLiteral("串口设置"));
        add<QLineEdit>(16);                            // empty edit with a row
        add<QLineEdit>(17, QStringLiteral("旧名"));    // filled edit with a row
        add<QComboBox>(18);                            // combo box without entries, with a row
        add<QLabel>(30, QStringLiteral("注：无行的标签")); // no row
        add<QLabel>(0, QStringLiteral("无编号"));       // no id at all
        // Not direct controls: a label inside the group box and a window the dialog owns.
        auto* inner = new QLabel(QStringLiteral("内部标签"), static_cast<QWidget*>(controls[15]));
        // Has a row in the table, but its parent is the group box, so translation must pass it by.
        vx::SetDlgCtrlID(inner, 19);
        controls[19] = inner;
        // A child of the dialog by parent, yet a window of its own, so row 20 must not change its
        // title.
        auto* child = new QDialog(dialog.get());
        child->setWindowTitle(QStringLiteral("子窗口模板"));
        vx::SetDlgCtrlID(child, 20);
        controls[20] = child;
    }

    std::map<uint32_t, QString> texts() const
    {
        // Read through GetWindowText so that labels, buttons, edits and windows can be compared in
        // the same way.
        std::map<uint32_t, QString> result;
        for (const auto& [id, control] : controls)
            result[id] = vx::GetWindowText(control);
        return result;
    }
};

struct LanguageCase {
    uint8_t language;
    const char* caption;
    std::map<uint32_t, const char*> expected;
};

// GoogleTest finds this by its name and parameter type and prints the language in failure messages
// instead of raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << (c.language == 0 ? "Chinese" : "English");
}

class TranslateDialogTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(TranslateDialogTest, ReplacesCaptionAndLabelledControlsOnly)
{
    const LanguageCase& c = GetParam();
    vxtest::ScopedLanguage language(c.language);
    TestDialog t;

    vx::TranslateDialogWith(t.dialog.get(), kDialogId, kCaptions, kControls);

    EXPECT_EQ(t.dialog->windowTitle(), QString::fromUtf8(c.caption));
    const auto texts = t.texts();
    // The list names all twelve controls, so an unwanted change shows up as well as a missing one.
    for (const auto& [id, text] : c.expected)
        EXPECT_EQ(texts.at(id), QString::fromUtf8(text)) << "control " << id;
}

TEST_P(TranslateDialogTest, SecondCallChangesNothing)
{
    vxtest::ScopedLanguage language(GetParam().language);
    TestDialog t;
    vx::TranslateDialogWith(t.dialog.get(), kDialogId, kCaptions, kControls);
    const QString caption = t.dialog->windowTitle();
    // The full state after the first call, compared below with the state after the second. Running
    // the translation again must neither add to a text nor turn to another row.
    const auto once = t.texts();

    vx::TranslateDialogWith(t.dialog.get(), kDialogId, kCaptions, kControls);

    EXPECT_EQ(t.dialog->windowTitle(), caption);
    EXPECT_EQ(t.texts(), once);
}

// What stays as the template has it is the same in both languages.
const std::map<uint32_t, const char*> kUntouched = {
    {16, ""}, {18, ""}, {30, "注：无行的标签"}, {0, "无编号"}, {19, "内部标签"}, {20, "子窗口模板"},
};

// Adds the unchanged controls to the six translated ones. Map insertion keeps an entry whose key
// is already there, so a translated text would win; the two lists share no id. The argument is a
// copy, so it can be extended and returned.
std::map<uint32_t, const char*> With(std::map<uint32_t, const char*> translated)
{
    translated.insert(kUntouched.begin(), kUntouched.end());
    return translated;
}

// The last argument names the two runs Chinese and English in place of the numbers 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, TranslateDialogTest,
    ::testing::Values(
        LanguageCase{0, "测试窗口",
                     With({{11, "端口号"}, {12, "确定登录"}, {13, "自动打开"}, {14, "开"}, {15, "串口设置"}, {17, "名称"}})},
        LanguageCase{1, "Test window",
                     With({{11, "Port"}, {12, "Login"}, {13, "Auto Open"}, {14, "On"}, {15, "Com Setup"}, {17, "Name"}})}),
    [](const auto& info) { return info.param.language == 0 ? std::string("Chinese") : std::string("English"); });

TEST(TranslateDialog, DialogWithoutCaptionRowKeepsItsCaption)
{
    for (uint8_t lang : {uint8_t{0}, uint8_t{1}}) {
        vxtest::ScopedLanguage language(lang);
        TestDialog t;
        // No caption row has the id 374. The title therefore stays, while the controls are still
        // translated, as their rows are looked up by control id.
        vx::TranslateDialogWith(t.dialog.get(), 374, kCaptions, kControls);
        EXPECT_EQ(t.dialog->windowTitle(), QStringLiteral("模板标题"));
        EXPECT_EQ(vx::GetWindowText(t.controls[11]), lang == 0 ? QStringLiteral("端口号") : QStringLiteral("Port"));
    }
}

// The program's own tables: the debug window's caption and its exit button, the frame page's
// label that has no row, and an empty edit on an id that has one.
TEST(TranslateDialog, UsesTheProgramTablesInTheCurrentLanguage)
{
    // The title and button text set below differ from the expected ones in both languages, so a
    // call that did nothing would fail in Chinese too.
    struct Case {
        uint8_t language;
        const char* caption;
        const char* exitButton;
    } const cases[] = {{0, "调试窗口", "退出"}, {1, "Debug Window", "Exit"}};
    for (const Case& c : cases) {
        vxtest::ScopedLanguage language(c.language);
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("调试"));
        auto* exit = new QPushButton(QStringLiteral("退出调试"), &dialog);
        vx::SetDlgCtrlID(exit, 10401);
        auto* label = new QLabel(QStringLiteral("水平框架尺寸调节："), &dialog);
        // This id has no row in the program's table, so the label must keep its Chinese text even
        // in English.
        vx::SetDlgCtrlID(label, 10237);
        auto* edit = new QLineEdit(&dialog);
        // This id has a row, but an edit that is empty stays empty; a filled one would take the
        // row's text.
        vx::SetDlgCtrlID(edit, 10341);

        TranslateDialog(&dialog, 317);

        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(exit->text(), QString::fromUtf8(c.exitButton));
        EXPECT_EQ(label->text(), QStringLiteral("水平框架尺寸调节："));
        EXPECT_TRUE(edit->text().isEmpty());
    }
}

} // namespace
