// What the ribbon offers by access level and board type, in both languages, checked on the model alone.
#include "workspace/ribbon_content.h"

#include "i18n/ui_text.h"
#include "res/command_ids.h"
#include "settings/app_settings.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using vx::RibbonCategory;
using vx::RibbonElementKind;
using vx::RibbonModel;
using vx::RibbonPanel;

// The labels as the operator reads them, Chinese then English.
struct Label {
    // Looked up by FindLabel, which takes the first match, so an id needs a single row even when
    // its button sits in several panels: 32771 is in Function and in both context categories.
    uint32_t id;
    const char* zh;
    const char* en;
    // Compared for buttons alone. The -1 in the three button rows 40096, 40097 and 40100 is
    // therefore a checked value, while the -1 in the edit rows is filler that no test reads.
    int image;
};

// The shared expectation for buttons and edits in all categories. A button or edit added to the
// ribbon needs a row here, because ExpectLabels fails on an id it can't find; labels, separators
// and the combo need none.
const Label kLabels[] = {
    {32771, "拼接", "Splice", 0},
    {32772, "单屏", "Single", 1},
    {32781, "位置自动", "Auto-adjust", 2},
    {32827, "图像静止", "Still-image", 3},
    {32782, "图像调整", "Image-adjust", 4},
    {32828, "关闭串口", "Close-Comm", 5},
    {32829, "本机保存", "Save-data", 6},
    {32825, "版本信息", "Version", 25},
    {32786, "开机", "Power-On", 7},
    {32787, "关机", "Power-Off", 8},
    {32788, "通讯", "Comm", 9},
    {32789, "界面", "Interface", 10},
    {32790, "矩阵", "Matrix", 11},
    {32791, "管理员", "Administrator", 12},
    {32798, "语言", "Language", 14},
    {32797, "调试", "Debug", 15},
    {57664, "关于", "About", 16},
    {57665, "退出", "Exit", 17},
    {32843, "恢复默认界面", "Interface reset", 24},
    {40072, "字幕", "Subtitle", 31},
    {40073, "预案", "Scene", 32},
    {40074, "框架", "Frame", 33},
    {40075, "其它", "Other", 34},
    {40076, "升级", "Update", 35},
    {40077, "温控", "Temperature", 36},
    {40078, "屏参", "Panel", 37},
    {40079, "软拔码", "Dial", 38},
    {32879, "定时", "Timer", 39},
    {40081, "控制", "Ctrl", 40},
    {40111, "切换到所有输出", "Switch-all-output", 19},
    {40113, "输入道通重命名", "Input-rename", 41},
    {40096, "选中屏幕端口", "Sel-port", -1},
    {40097, "清除屏幕端口", "Clr-port", -1},
    {40100, "<<<开始轮巡>>>", "<<<Run cycle>>>", -1},
    {40086, "VIDEO", "VIDEO", 18},
    {32889, "VIDEO 1", "VIDEO 1", 18},
    {40133, "VIDEO 2", "VIDEO 2", 18},
    {40134, "VIDEO 3", "VIDEO 3", 18},
    {40135, "VIDEO 4", "VIDEO 4", 18},
    {40136, "VIDEO 5", "VIDEO 5", 18},
    {40087, "VGA", "VGA", 18},
    {40088, "DVI", "DVI", 18},
    {40089, "HDMI", "HDMI", 18},
    {32890, "HDMI 1", "HDMI 1", 18},
    {40137, "HDMI 2", "HDMI 2", 18},
    {40139, "YPBPR", "YPBPR", 18},
    // Edit labels
    {40094, "开始端口：", "Start port", -1},
    {40095, "结束端口：", "End port", -1},
    {40098, "间隔时间：", "Interval", -1},
    {40108, "ID切换：", "ID switch", -1},
};

// Returns a pointer into the constant table, valid for the whole run, or null for an id without a
// row. The caller has to test for null before reading the texts.
const Label* FindLabel(uint32_t id)
{
    for (const Label& l : kLabels) {
        if (l.id == id)
            return &l;
    }
    return nullptr;
}

using Ids = std::vector<uint32_t>;

// Expected content of the first extension panel by access level. The vectors are compared element
// by element, so order counts: levels 2 to 4, 6 and 7 put their additional ids in front, level 8
// puts its own behind 32879. Levels 9, 10 and 255 expect a panel that exists but has no elements,
// since the panel names are checked for them too.
const std::map<int, Ids> kExtByLevel = {
    {0, {40073, 40074, 40075}},
    {1, {40072, 40073, 40074, 40075, 32879}},
    {2, {40077, 40072, 40073, 40074, 40075, 32879}},
    {3, {40078, 40072, 40073, 40074, 40075, 32879}},
    {4, {40079, 40072, 40073, 40074, 40075, 32879}},
    {5, {40072, 40073, 40074, 40075, 32879}},
    {6, {40081, 40072, 40073, 40074, 40075, 32879}},
    {7, {40078, 40079, 40072, 40073, 40074, 40075, 32879}},
    {8, {40072, 40073, 40074, 40075, 32879, 40076, 40077, 40078, 40079, 40081}},
    {9, {}},
    {10, {}},
    {255, {}},
};

// Expected source buttons by board type. The key is compared as text and not as a number: "0"
// gives four sources, while " 0" with a leading space gives none. An unknown type such as "5"
// leaves the source panel in place, but without elements.
const std::map<std::string, Ids> kSourcesByBoard = {
    {"0", {40086, 40087, 40088, 40089}},
    {"1", {40086, 40087, 40088, 32890, 40137}},
    {"2", {32889, 40133, 40087, 40088, 40089}},
    {"3", {40086, 40087, 40088, 32890, 40137, 40139}},
    {"4", {32889, 40133, 40134, 40135, 40136, 40087, 40088, 40089, 40139}},
    {" 0", {}},
    {"5", {}},
    {"", {}},
};

// Keeps the panel's order and doesn't filter, so labels and separators appear as id 0. Comparing
// two results thus checks membership, order and the number of elements at once.
Ids IdsOf(const RibbonPanel& panel)
{
    Ids ids;
    for (const auto& e : panel.elements)
        ids.push_back(e.id);
    return ids;
}

// Language 0 picks Chinese and any other value picks English. Both literals are decoded as UTF-8,
// which the Chinese ones need.
QString Text(const char* zh, const char* en, uint8_t lang)
{
    return QString::fromUtf8(lang == 0 ? zh : en);
}

// Start, end and interval are given three different values, so an edit filled from the wrong
// setting shows up as a mismatch. The caller owns the result and passes it by reference to the
// builders; only the mode varies between tests.
std::unique_ptr<MatrixCycleSettings> Cycle(const QString& mode)
{
    auto cycle = std::make_unique<MatrixCycleSettings>();
    cycle->m_strStart = QStringLiteral("3");
    cycle->m_strEnd = QStringLiteral("12");
    cycle->m_strTimer = QStringLiteral("5");
    cycle->m_strMode = mode;
    return cycle;
}

// Every button's label and image, in the language the model was built in.
void ExpectLabels(const RibbonCategory& cat, uint8_t lang, const std::string& where)
{
    // The lang argument must equal the g_language in force when the category was built, because
    // the stored texts are compared with that column of the table.
    for (const RibbonPanel& panel : cat.panels) {
        for (const auto& e : panel.elements) {
            // Labels, separators and the combo are passed over because kLabels has no row for
            // them; without this the null check below would fail on their ids, 0 and 40142.
            if (e.kind != RibbonElementKind::Button && e.kind != RibbonElementKind::Edit)
                continue;
            const Label* l = FindLabel(e.id);
            // The fatal check leaves this helper alone: the remaining elements of the category go
            // unchecked, but the calling test carries on with its next category. It also keeps the
            // lines below from reading through a null pointer.
            ASSERT_NE(l, nullptr) << where << " id " << e.id;
            EXPECT_EQ(e.text, Text(l->zh, l->en, lang)) << where << " id " << e.id;
            if (e.kind == RibbonElementKind::Button) {
                EXPECT_EQ(e.image, l->image) << where << " id " << e.id;
            }
        }
    }
}

// Both lists describe the same panels in the same order, so they must have equal lengths; the
// length of the chosen list is also the expected number of panels.
struct PanelNames {
    std::vector<const char*> zh;
    std::vector<const char*> en;
};

void ExpectPanelNames(const RibbonCategory& cat, const PanelNames& names, uint8_t lang, const std::string& where)
{
    const auto& expected = lang == 0 ? names.zh : names.en;
    // Fatal because the loop indexes the category's panels by the length of the expected list, so
    // a category with fewer panels would be read past its end.
    ASSERT_EQ(cat.panels.size(), expected.size()) << where;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(cat.panels[i].name, QString::fromUtf8(expected[i])) << where << " panel " << i;
}

// Builds a model for each combination of 2 languages, 12 levels and 8 board types, 192 in all.
// Crossing them shows that the level affects the Setting and extension panels and the board type
// the source panels, without either disturbing the other.
TEST(RibbonContent, EveryLevelAndBoardTypeInBothLanguages)
{
    // The loops below overwrite g_language, which is global and read when texts are built, so the
    // guard is set up before the first write.
    vxtest::ScopedLanguage guard(g_language);
    // The mode "x" equals neither combo text. That doesn't matter here, as this test never looks
    // at the combo's selection.
    const auto cycle = Cycle(QStringLiteral("x"));
    const PanelNames functionPanels{{"拼接", "图像", "操作"}, {"Splice", "Image", "Operate"}};
    const PanelNames settingPanels{{"系统", "用户", "其它"}, {"System", "User", "Other"}};
    const PanelNames extPanels{{"扩展快捷栏", "信号输入源", "拼接"}, {"Ext-shortcut bar", "Srceen input source", "Splice"}};
    const PanelNames matrixPanels{{"矩阵轮巡：", "矩阵地址", "矩阵快速切换", "矩阵重命名", "信号输入源", "拼接"},
                                  {"Matrix Cycle", "Matrix ID", "Matrix fast switch", "Matrix rename",
                                   "Srceen input source", "Splice"}};

    for (uint8_t lang : {uint8_t(0), uint8_t(1)}) {
        // BuildRibbon has no language parameter, so the global has to be set before the call; a
        // later change would not match the texts expected below.
        g_language = lang;
        for (const auto& [level, extIds] : kExtByLevel) {
            for (const auto& [board, sourceIds] : kSourcesByBoard) {
                // Added to failure messages, since a bare mismatch would not tell which of the 192
                // combinations it came from. The quotes round the board type make the leading
                // space of " 0" visible.
                const std::string where = "lang " + std::to_string(lang) + " level " + std::to_string(level) +
                                          " board '" + board + "'";
                RibbonModel model;
                // The returned struct holds plain pointers to categories that the model owns, so
                // they are good only while this model lives. Declaring the model inside the loop
                // gives each combination an empty one to start from.
                const vx::RibbonCategories cats = vx::BuildRibbon(model, level, QString::fromStdString(board), *cycle);

                // Application menu: Interface reset alone.
                ASSERT_EQ(model.mainCategory().panels.size(), 1u) << where;
                EXPECT_EQ(IdsOf(model.mainCategory().panels[0]), Ids{32843}) << where;
                ExpectLabels(model.mainCategory(), lang, where);

                // Tabs: Function, Setting, then the two hidden context categories.
                const auto& all = model.categories();
                // Fatal, as the next lines read entries 0 to 3. They compare addresses rather than
                // contents, which proves that cats refers to the model's own categories and fixes
                // the tab order.
                ASSERT_EQ(all.size(), 4u) << where;
                EXPECT_EQ(all[0].get(), cats.function);
                EXPECT_EQ(all[1].get(), cats.setting);
                EXPECT_EQ(all[2].get(), cats.ext);
                EXPECT_EQ(all[3].get(), cats.matrix);
                EXPECT_EQ(cats.function->name, Text("功能", "Function", lang));
                EXPECT_EQ(cats.setting->name, Text("设置", "Setting", lang));
                EXPECT_EQ(cats.ext->name, Text("应用", "Apply", lang));
                EXPECT_EQ(cats.ext->contextCaption, Text("扩展快捷栏", "Ext-shortcut bar", lang));
                // Both context tabs are named Apply, so the context id, the caption and the colour
                // are what tells them apart.
                EXPECT_EQ(cats.ext->contextId, 40085u);
                EXPECT_EQ(cats.ext->contextColor, 1);
                EXPECT_EQ(cats.matrix->name, Text("应用", "Apply", lang));
                EXPECT_EQ(cats.matrix->contextCaption, Text("矩阵快捷栏", "Matrix shortcut bar", lang));
                EXPECT_EQ(cats.matrix->contextId, 40101u);
                EXPECT_EQ(cats.matrix->contextColor, 2);
                EXPECT_TRUE(cats.ext->isContext && !cats.ext->visible) << where;
                EXPECT_TRUE(cats.matrix->isContext && !cats.matrix->visible) << where;
                // Four categories less the two hidden context ones.
                EXPECT_EQ(model.visibleCategories().size(), 2u) << where;

                ExpectPanelNames(*cats.function, functionPanels, lang, where);
                EXPECT_EQ(IdsOf(cats.function->panels[0]), (Ids{32771, 32772})) << where;
                EXPECT_EQ(IdsOf(cats.function->panels[1]), (Ids{32781, 32827, 32782})) << where;
                EXPECT_EQ(IdsOf(cats.function->panels[2]), (Ids{32828, 32829, 32825, 32786, 32787})) << where;

                ExpectPanelNames(*cats.setting, settingPanels, lang, where);
                // Matrix belongs to levels 8 and 9 exactly. It isn't a threshold: levels 10 and
                // 255 get the two-button panel just like level 0.
                const Ids system = (level == 8 || level == 9) ? Ids{32788, 32789, 32790} : Ids{32788, 32789};
                EXPECT_EQ(IdsOf(cats.setting->panels[0]), system) << where;
                EXPECT_EQ(IdsOf(cats.setting->panels[1]), Ids{32791}) << where;
                EXPECT_EQ(IdsOf(cats.setting->panels[2]), (Ids{32798, 32797, 57664, 57665})) << where;

                ExpectPanelNames(*cats.ext, extPanels, lang, where);
                EXPECT_EQ(IdsOf(cats.ext->panels[0]), extIds) << where;
                EXPECT_EQ(IdsOf(cats.ext->panels[1]), sourceIds) << where;
                EXPECT_EQ(IdsOf(cats.ext->panels[2]), (Ids{32771, 32772})) << where;

                ExpectPanelNames(*cats.matrix, matrixPanels, lang, where);
                // The matrix category ends with the same two panels as the extension category,
                // sources and Splice, here at positions 4 and 5 instead of 1 and 2.
                EXPECT_EQ(IdsOf(cats.matrix->panels[4]), sourceIds) << where;
                EXPECT_EQ(IdsOf(cats.matrix->panels[5]), (Ids{32771, 32772})) << where;

                for (const auto& cat : all)
                    ExpectLabels(*cat, lang, where);
            }
        }
    }
}

// Fills a bare category directly, without a model, and checks the elements that the id lists of
// the previous test can't tell apart: kinds, widths, ranges and preset values.
TEST(RibbonContent, MatrixShortcutElementsInColumnsOfThree)
{
    vxtest::ScopedLanguage guard(g_language);
    for (uint8_t lang : {uint8_t(0), uint8_t(1)}) {
        g_language = lang;
        const auto cycle = Cycle(QStringLiteral("x"));
        // A new category for each language, so the panel positions used below count from 0 in both
        // passes.
        RibbonCategory cat;
        vx::BuildMatrixShortcutCategory(cat, *cycle, QStringLiteral("0"));

        const RibbonPanel& cyclePanel = cat.panels[0];
        // In the order the panel lays them out. The separators at positions 3 and 7 cut the eleven
        // elements into three groups of three: the ports with their caption, the two port buttons
        // with theirs, then interval, mode and run button.
        const struct {
            RibbonElementKind kind;
            uint32_t id;
            const char* zh;
            const char* en;
            // Zero for the kinds that set no width or range. They are compared as well, so a
            // button that gained a width would fail.
            int width, spinMin, spinMax;
            // The values "3", "12" and "5" are those Cycle() puts in the start, end and timer
            // settings.
            const char* value;
        } expected[] = {
            {RibbonElementKind::Edit, 40094, "开始端口：", "Start port", 60, 1, 255, "3"},
            {RibbonElementKind::Edit, 40095, "结束端口：", "End port", 60, 1, 255, "12"},
            {RibbonElementKind::Label, 0, "矩阵端", "Matrix port", 0, 0, 0, ""},
            {RibbonElementKind::Separator, 0, "", "", 0, 0, 0, ""},
            {RibbonElementKind::Button, 40096, "选中屏幕端口", "Sel-port", 0, 0, 0, ""},
            {RibbonElementKind::Button, 40097, "清除屏幕端口", "Clr-port", 0, 0, 0, ""},
            {RibbonElementKind::Label, 0, "屏幕端", "Screen port", 0, 0, 0, ""},
            {RibbonElementKind::Separator, 0, "", "", 0, 0, 0, ""},
            {RibbonElementKind::Edit, 40098, "间隔时间：", "Interval", 60, 0, 1000, "5"},
            {RibbonElementKind::Combo, 40142, "", "", 120, 0, 0, ""},
            {RibbonElementKind::Button, 40100, "<<<开始轮巡>>>", "<<<Run cycle>>>", 0, 0, 0, ""},
        };
        // Fatal, because both the loop and the direct access to element 9 rely on there being
        // eleven elements.
        ASSERT_EQ(cyclePanel.elements.size(), std::size(expected));
        for (size_t i = 0; i < std::size(expected); ++i) {
            const auto& e = cyclePanel.elements[i];
            const auto& x = expected[i];
            EXPECT_EQ(e.kind, x.kind) << i;
            EXPECT_EQ(e.id, x.id) << i;
            EXPECT_EQ(e.text, Text(x.zh, x.en, lang)) << i;
            EXPECT_EQ(e.width, x.width) << i;
            EXPECT_EQ(e.spinMin, x.spinMin) << i;
            EXPECT_EQ(e.spinMax, x.spinMax) << i;
            EXPECT_EQ(e.value, QString::fromUtf8(x.value)) << i;
            // Small elements throughout, as a column of three needs; the large button checked at
            // the end of this test is the contrast.
            EXPECT_FALSE(e.isLarge()) << i;
        }
        const auto& combo = cyclePanel.elements[9];
        // The order matters: position 0 is the one-by-one mode and position 1 the all-panel mode,
        // and the selection test counts on these positions.
        EXPECT_EQ(combo.items, (QStringList{Text("输出到单屏模式", "One by one mode", lang),
                                            Text("输出到全屏模式", "all panel mode", lang)}));

        const RibbonPanel& idPanel = cat.panels[1];
        ASSERT_EQ(idPanel.elements.size(), 2u);
        EXPECT_EQ(idPanel.elements[0].kind, RibbonElementKind::Label);
        EXPECT_EQ(idPanel.elements[0].text, QStringLiteral("\r\n"));
        EXPECT_EQ(idPanel.elements[1].id, 40108u);
        EXPECT_EQ(idPanel.elements[1].width, 50);
        EXPECT_EQ(idPanel.elements[1].spinMax, 255);
        // None of the cycle settings is "1", so this preset doesn't come from them.
        EXPECT_EQ(idPanel.elements[1].value, QStringLiteral("1"));
        EXPECT_EQ(IdsOf(cat.panels[2]), Ids{40111});
        EXPECT_EQ(IdsOf(cat.panels[3]), Ids{40113});
        EXPECT_TRUE(cat.panels[2].elements[0].isLarge());
    }
}

// Item 0 is selected when the stored text equals the one-by-one text of the current language;
// anything else selects item 1. The comparison is exact: "one by one mode" differs from the item
// in one capital and gives 1. A mode stored in Chinese and loaded in English likewise gives 1.
TEST(RibbonContent, ModeComboPicksItemByTextOfTheCurrentLanguage)
{
    vxtest::ScopedLanguage guard(g_language);
    const struct {
        uint8_t lang;
        const char* stored;
        int selected;
    } cases[] = {
        {0, "输出到单屏模式", 0},
        {1, "One by one mode", 0},
        {0, "One by one mode", 1}, // stored in the other language
        {1, "输出到单屏模式", 1},
        {1, "输出到全屏模式", 1},
        {1, "", 1},
        {1, "one by one mode", 1},
    };
    for (const auto& c : cases) {
        // Set before the category is built, because the stored text is matched against the items
        // of the language then in force.
        g_language = c.lang;
        const auto cycle = Cycle(QString::fromUtf8(c.stored));
        RibbonCategory cat;
        vx::BuildMatrixShortcutCategory(cat, *cycle, QStringLiteral("0"));
        // Element 9 of the first panel is the combo, as the layout test establishes; adding an
        // element before it means changing this index too.
        EXPECT_EQ(cat.panels[0].elements[9].selected, c.selected) << c.stored << " lang " << int(c.lang);
    }
}

// No language is set here: the expected texts are fixed English literals.
TEST(RibbonContent, TabRowHoldsStyleMenuAndAbout)
{
    RibbonModel model;
    vx::BuildTabButtons(model);
    ASSERT_EQ(model.tabButtons().size(), 2u);
    const auto& style = model.tabButtons()[0];
    EXPECT_EQ(style.id, 0u);
    EXPECT_EQ(style.text, QStringLiteral("Style"));
    EXPECT_EQ(style.toolTip, QStringLiteral("Modify Style"));
    EXPECT_EQ(style.description, QStringLiteral("Select Style"));
    const char* labels[] = {"&Blue Style", "B&lack Style", "&Silver Style", "&Aqua Style"};
    ASSERT_EQ(style.menu.size(), 4u);
    // The menu ids run on without a gap from 32836, so the order of the labels fixes the command:
    // position 2, the silver style, is 32838. The ampersand marks the shortcut letter, and the
    // black style uses its L because the blue one already has B.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(style.menu[i].id, 32836u + i);
        EXPECT_EQ(style.menu[i].text, QString::fromLatin1(labels[i]));
    }
    const auto& about = model.tabButtons()[1];
    EXPECT_EQ(about.id, 57664u);
    // The same command id as the About button of the Setting tab, but here without a text.
    EXPECT_TRUE(about.text.isEmpty());
    EXPECT_EQ(about.panelImage, 0);
}

// Starts at level 0 and rebuilds for level 8 on the same category objects, so the pointers in cats
// stay usable throughout. The board type stays "3", which means the source list must come out
// unchanged.
TEST(RibbonContent, RebuildAfterLoginReplacesLevelDependentPanelsOnly)
{
    const auto cycle = Cycle(QStringLiteral("x"));
    RibbonModel model;
    vx::RibbonCategories cats = vx::BuildRibbon(model, 0, QStringLiteral("3"), *cycle);
    // A copy of the ids taken before the rebuild, to compare with afterwards.
    const Ids matrixBefore = IdsOf(cats.matrix->panels[0]);

    // The administrator login: Setting rebuilt, extension category emptied and refilled.
    cats.setting->removeAllPanels();
    vx::BuildSettingCategory(*cats.setting, 8);
    // The extension category also holds the source panels, so emptying it removes those as well
    // and both builders have to run again. Their order decides the positions: shortcuts at 0, then
    // sources at 1.
    cats.ext->removeAllPanels();
    vx::BuildExtShortcutPanels(*cats.ext, 8);
    vx::BuildSourcePanels(*cats.ext, QStringLiteral("3"));

    ASSERT_EQ(cats.setting->panels.size(), 3u);
    EXPECT_EQ(IdsOf(cats.setting->panels[0]), (Ids{32788, 32789, 32790}));
    // Three and not six: the panels of level 0 are gone, not merely joined by new ones.
    ASSERT_EQ(cats.ext->panels.size(), 3u);
    EXPECT_EQ(IdsOf(cats.ext->panels[0]), kExtByLevel.at(8));
    EXPECT_EQ(IdsOf(cats.ext->panels[1]), kSourcesByBoard.at("3"));
    EXPECT_EQ(IdsOf(cats.matrix->panels[0]), matrixBefore);
    EXPECT_EQ(model.categories().size(), 4u);
}

} // namespace
