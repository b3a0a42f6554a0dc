// Tests of the UI text tables and their lookups: row counts, unique ids, exact texts in both
// languages, and the radio groups that pages tell apart by text. Window-free; test main thread.
#include "i18n/ui_text.h"

#include "res/resource_ids.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>

#include <iconv.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

namespace {

// Puts the language back to its start value after every test.
class UiTextTest : public ::testing::Test {
protected:
    void TearDown() override { g_language = 1; }
};

struct TableCase {
    const char* name;
    std::span<const UiTextEntry> table;
    size_t rows;
};

// Messages that mended faults need carry ids from 40200 to 40289, a range of ten per feature area;
// they come on top of the table's own rows.
size_t AddedMessageRows()
{
    return size_t(std::count_if(g_msgTextTable.begin(), g_msgTextTable.end(), [](const UiTextEntry& row) {
        return row.m_nId >= 40200 && row.m_nId <= 40289;
    }));
}

const TableCase kTables[] = {
    {"captions", g_dlgCaptionTable, 13},
    {"messages", g_msgTextTable, 134 + AddedMessageRows()},
    {"controls", g_ctrlTextTable, 266},
};

TEST_F(UiTextTest, LanguageStartsEnglish)
{
    EXPECT_EQ(g_language, 1);
}

TEST_F(UiTextTest, TablesHaveTheirRowCountsAndUniqueIds)
{
    for (const TableCase& t : kTables) {
        EXPECT_EQ(t.table.size(), t.rows) << t.name;
        std::set<uint32_t> ids;
        for (const UiTextEntry& row : t.table) {
            EXPECT_TRUE(ids.insert(row.m_nId).second) << t.name << " repeats id " << row.m_nId;
            EXPECT_NE(row.m_strZh, nullptr) << t.name << " " << row.m_nId;
            EXPECT_NE(row.m_strEn, nullptr) << t.name << " " << row.m_nId;
        }
    }
}

// The Chinese column reaches Setting.ini and the devices as GBK, so every text must have a GBK form
// and must not be empty (TranslateDialog would blank a control with an empty row).
TEST_F(UiTextTest, EveryTextIsNonEmptyUtf8WithAGbkForm)
{
    iconv_t cd = iconv_open("GBK", "UTF-8");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    for (const TableCase& t : kTables) {
        for (const UiTextEntry& row : t.table) {
            for (const char* text : {row.m_strZh, row.m_strEn}) {
                std::string in(text);
                EXPECT_FALSE(in.empty()) << t.name << " " << row.m_nId;
                EXPECT_EQ(QString::fromUtf8(text).toUtf8(), QByteArray(text)) << t.name << " " << row.m_nId;
                std::vector<char> out(in.size() * 2 + 4);
                char* src = in.data();
                size_t srcLeft = in.size();
                char* dst = out.data();
                size_t dstLeft = out.size();
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
                EXPECT_NE(done, static_cast<size_t>(-1)) << t.name << " " << row.m_nId << " errno " << errno;
                EXPECT_EQ(srcLeft, 0u) << t.name << " " << row.m_nId;
            }
        }
    }
    iconv_close(cd);
}

TEST_F(UiTextTest, MissingIdsGiveEmptyText)
{
    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        g_language = language;
        for (uint32_t id : {0u, 12345u, 4294967295u}) {
            EXPECT_TRUE(GetUiText(id).isEmpty()) << id;
            EXPECT_TRUE(GetControlText(id).isEmpty()) << id;
            EXPECT_TRUE(GetDialogCaption(id).isEmpty()) << id;
        }
    }
    // Dialogs without a caption row keep their template caption.
    for (uint32_t id : {IDD_SPECIAL_SHAPED_SPLICE, IDD_SCENE_RENAME, IDD_USER_LOGIN, IDD_MESSAGE_BOX})
        EXPECT_EQ(FindUiTextEntry(g_dlgCaptionTable, id), nullptr) << id;
    // The splicing dialog's controls and the colour-effect Apply button have no rows.
    for (uint32_t id : {IDC_SPLICE_PARAM_GROUP, IDC_SPLICE_USE_LABEL, IDC_SPLICE_APPLY, IDC_SPLICE_FINE_GROUP,
                        IDC_OTHER_EFFECT_APPLY, IDC_BOARD_TYPE_A, IDC_TIMER_CLOCK_GROUP})
        EXPECT_EQ(FindUiTextEntry(g_ctrlTextTable, id), nullptr) << id;
}

// One id looked up in one table, with both texts byte for byte.
struct TextCase {
    enum Table { Caption, Message, Control } table;
    uint32_t id;
    const char* zh;
    const char* en;
};

const TextCase kTexts[] = {
    {TextCase::Caption, IDD_ABOUTBOX, "关于", "About"},
    {TextCase::Caption, IDD_MODIFY_PWD, "密码修改", "Password modification"},
    {TextCase::Caption, IDD_BOARD_TYPE, "产品类型管理", "Board type setup"},
    // Setting.ini key names and defaults
    {TextCase::Message, IDS_AV_INPUT_NAME, "AV矩阵输入通道", "AV Input Channel"},
    {TextCase::Message, IDS_HDMI_INPUT_NAME, "HDMI矩阵输入通道", "HDMI Input Channel"},
    {TextCase::Message, IDS_WINDOW_TITLE_KEY, "WindowTitleCh", "WindowTitleEn"},
    {TextCase::Message, IDS_WINDOW_TITLE_DEFAULT, "Pelmora", "Pelmora"},
    {TextCase::Message, IDS_MATRIX_CONFIG_DEFAULT, "默认配置", "Default"},
    {TextCase::Message, IDS_MATRIX_CONFIG_KEY, "Configure-ch", "Configure-en"},
    {TextCase::Message, IDS_CYCLE_ONE_BY_ONE, "输出到单屏模式", "One by one mode"},
    {TextCase::Message, IDS_CYCLE_ALL_PANELS, "输出到全屏模式", "all panel mode"},
    // seven leading blanks in both languages
    {TextCase::Message, IDS_LOGIN_NO_PASSWORD, "       无密码登录为最低权限!!",
     "       No password login for the minimum permissions!!"},
    {TextCase::Message, IDS_LOGIN_OK, "       登录成功!!", "       Login is successful!!"},
    {TextCase::Message, IDS_PASSWORD_RESET, "       密码复位成功!!", "       Password reset successful!!"},
    {TextCase::Message, IDS_PASSWORD_WRONG, "       密码错误!!", "       Password error!!"},
    {TextCase::Message, IDS_PASSWORD_EMPTY, "       输入不能为空，请重新输入!!",
     "       The input can not be empty, please input again!!"},
    {TextCase::Message, IDS_PASSWORD_MISMATCH, "       二次输入密码不一致，请重输入!!",
     "       The two input password do not match, please input again!!"},
    {TextCase::Message, IDS_PASSWORD_CHANGED, "       修改成功!!", "       Successful modification!!"},
    {TextCase::Message, IDS_PASSWORD_OLD_WRONG, "       旧密码输入错误!!", "       The old password input error!!"},
    {TextCase::Message, IDS_PASSWORD_NOT_SAVED, "       密码保存失败!!", "       The password could not be saved!!"},
    // full-width colons, leading and trailing blanks
    {TextCase::Message, IDS_STATUS_UNITS_PREFIX, "拼接单元： ", "Screen Unit： "},
    {TextCase::Message, IDS_NO_SERIAL_PORT, " 目前系统无可用串口", " No serial port available"},
    {TextCase::Message, IDS_STATUS_MATRIX_PREFIX, "矩阵选择：", "Matrix Select："},
    {TextCase::Message, IDS_STATUS_COMM_PREFIX, "通讯端口：", "Comm Port："},
    {TextCase::Message, IDS_STATUS_COMM_INITIAL, "通讯端口：(COMxx COMxx COMxx COMxx      )  关 ",
     "Comm Port：(COMxx COMxx COMxx COMxx      )  Close "},
    {TextCase::Message, IDS_BOARD_TYPE_PREFIX, "产品类型：", "Board type："},
    {TextCase::Message, IDS_FRAME_HORIZONTAL, "水平框架尺寸调节：", "Horizontal Frame: "},
    // typos kept as the operator knows them
    {TextCase::Message, IDS_NAV_SCREEN_SOURCES, "拼接信号源", "Srceen input source"},
    {TextCase::Message, IDS_PANEL_SOURCES, "信号输入源", "Srceen input source"},
    {TextCase::Message, ID_MATRIX_RENAME, "输入道通重命名", "Input-rename"},
    {TextCase::Message, ID_APP_EXIT, "退出", "Exit"},
    {TextCase::Message, ID_CYCLE_RUN, "<<<开始轮巡>>>", "<<<Run cycle>>>"},
    {TextCase::Message, IDS_UPDATE_NO_DISK, "未找到U盘,请重新拔插U盘", "U disk is not found, please re plug U disk"},
    // control texts
    {TextCase::Control, IDC_LOGIN_PROMPT, "输入登录密码", "Login Password"},
    {TextCase::Control, IDC_LOGIN_OK, "确定登录", "Login"},
    {TextCase::Control, IDC_LOGIN_EXIT, "退出登录", "Exit"},
    {TextCase::Control, IDC_ADMIN_CANCEL, "退出", "Exit"},
    {TextCase::Control, IDC_MODIFY_CONFIRM_LABEL, "确认新密码:", "Confirm pwd"},
    {TextCase::Control, IDC_ABOUT_NAME, "Pelmora", "Pelmora"},
    {TextCase::Control, IDC_COMM_CH0_USE, "是否使用：", "On/Off"},
    {TextCase::Control, IDC_COMM_CH1_USE, "是否使用", "On/Off"},
    {TextCase::Control, IDC_IMAGE_BRIGHTNESS_LABEL, "亮  度：", "Brightness"},
    {TextCase::Control, IDC_IFACE_ROWS_LABEL, "行  X ", "Row  X "},
    {TextCase::Control, IDC_IFACE_MODE_15X15, "15 X 15模式", "15 X 15Mode"},
    {TextCase::Control, IDC_IFACE_SKIP_LOGIN, "跳过登录界面", "Skip login UI"},
    {TextCase::Control, IDC_AVFORM_PROTOCOL_LABEL, "矩阵厂家", "Vender"},
    {TextCase::Control, IDC_HDMIFORM_PROTOCOL_LABEL, "矩阵厂家", "Vender"},
    {TextCase::Control, IDC_KEYPAD_GROUP, "按键", "Keybord"},
    {TextCase::Control, IDC_DIAL_CREATE_CODE, "产生识别码", "Greate code"},
    {TextCase::Control, IDC_DIAL_NOTE1, "1、产生的识别码必须所有屏不能相同。", "1.Code must not be the same"},
    {TextCase::Control, IDC_SCENE_INTERVAL_LABEL, "间隔时间（秒）：", "Interval(S)"},
    {TextCase::Control, IDC_PANEL_MIRROR_GROUP, "图像旋转", "MRROR"},
    {TextCase::Control, IDC_PANEL_BURNIN_GROUP, "烤机 MODE", "BURN IN MODE"},
    {TextCase::Control, IDC_MATRIX_MANUAL_GROUP, "矩阵输出手动配置(1~255)", "Matrix output manual configuration (1~255)"},
    {TextCase::Control, IDC_UPDATE_NOTE, "升级时注意事项：（先通电后插U盘方式）", "Note: First energized inserted U disk"},
    {TextCase::Control, IDC_SUBTITLE_BACKGROUND_LABEL, "背景：", "Bottom"},
    {TextCase::Control, IDC_TIMER_HARD_ON_GROUP, "开机", "Starting up"},
};

TEST_F(UiTextTest, RowsReadExactlyInBothLanguages)
{
    for (const TextCase& c : kTexts) {
        for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
            g_language = language;
            const QString want = QString::fromUtf8(language == 0 ? c.zh : c.en);
            QString got;
            switch (c.table) {
            case TextCase::Caption: got = GetDialogCaption(c.id); break;
            case TextCase::Message: got = GetUiText(c.id); break;
            case TextCase::Control: got = GetControlText(c.id); break;
            }
            EXPECT_EQ(got.toUtf8(), want.toUtf8()) << "id " << c.id << " language " << int(language);
        }
    }
}

// The serial-number note must tell the operator the edit's 20-character limit in both languages.
TEST_F(UiTextTest, SerialNoteTellsTheLimit)
{
    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        g_language = language;
        EXPECT_TRUE(GetControlText(IDC_KEYPAD_NOTE).contains(QStringLiteral("20"))) << int(language);
    }
}

// Pages find the checked radio of a group by comparing its caption (set from the table when the page
// opened) with the table text of each member in turn; the first equal member must be that radio.
TEST_F(UiTextTest, ComparedRadioGroupsResolveToTheSameMemberInBothLanguages)
{
    const std::vector<std::vector<uint32_t>> groups = {
        {IDC_IMAGE_VCC, IDC_IMAGE_PWM},
        {IDC_OTHER_NOSIGNAL_BLACK, IDC_OTHER_NOSIGNAL_BLUE},
        {IDC_OTHER_SWAP_OFF, IDC_OTHER_SWAP_ON},
        {IDC_OTHER_VGAAUTO_OFF, IDC_OTHER_VGAAUTO_ON},
        {IDC_OTHER_QUALITY_STANDARD, IDC_OTHER_QUALITY_ENHANCE},
        {IDC_OTHER_LOGO_NO_SPLICE, IDC_OTHER_LOGO_SPLICE},
        {IDC_OTHER_EFFECT_STANDARD, IDC_OTHER_EFFECT_COLORFUL},
        {IDC_PANEL_TI_0, IDC_PANEL_TI_1, IDC_PANEL_TI_10},
        {IDC_PANEL_AB_A, IDC_PANEL_AB_B},
        {IDC_PANEL_TYPE_LG_SD, IDC_PANEL_TYPE_LG_HD, IDC_PANEL_TYPE_SAM_SD, IDC_PANEL_TYPE_SAM_HD},
        {IDC_PANEL_BURNIN_OFF, IDC_PANEL_BURNIN_ON},
        {IDC_PANEL_LOGO_OFF, IDC_PANEL_LOGO_ON},
        {IDC_PANEL_MIRROR_OFF, IDC_PANEL_MIRROR_ON},
        {IDC_TIMER_HARD_ON_ONCE, IDC_TIMER_HARD_ON_DAILY},
        {IDC_TIMER_HARD_OFF_ONCE, IDC_TIMER_HARD_OFF_DAILY},
    };
    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        g_language = language;
        for (const auto& group : groups) {
            for (uint32_t checked : group) {
                const QString caption = GetControlText(checked);
                ASSERT_FALSE(caption.isEmpty()) << checked;
                uint32_t found = 0;
                for (uint32_t member : group) {
                    if (GetControlText(member) == caption) {
                        found = member;
                        break;
                    }
                }
                EXPECT_EQ(found, checked) << "language " << int(language);
            }
        }
    }
}

// A language byte other than 0 and 1 (a hand-edited Language value) reads the Chinese column.
TEST_F(UiTextTest, UnknownLanguageReadsChinese)
{
    g_language = 7;
    EXPECT_EQ(GetUiText(IDS_LOGIN_OK), QString::fromUtf8("       登录成功!!"));
    EXPECT_EQ(GetControlText(IDC_LOGIN_OK), QString::fromUtf8("确定登录"));
}

} // namespace
