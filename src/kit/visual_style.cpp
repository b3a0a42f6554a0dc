// The style table and how a row becomes the application's palette and style sheet. UI thread only.
#include "kit/visual_style.h"

#include "kit/status_bar.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace vx {

namespace {

// clang-format off
const VisualStyleRow kStyles[] = {
    // id     name           selects window      text        base        button      highlight   ribbonTop   ribbonBottom caption
    {32831, "Classic",       true,  {212,208,200},{0,0,0},    {255,255,255},{212,208,200},{10,36,106}, {212,208,200},{200,196,188},{0,0,0}},
    {32832, "Flat",          true,  {240,240,240},{0,0,0},    {255,255,255},{236,236,236},{49,106,197},{250,250,250},{232,232,232},{40,40,40}},
    {32833, "Sky",           true,  {214,230,250},{0,0,0},    {255,255,255},{220,234,252},{61,125,204},{227,239,255},{190,214,246},{21,66,139}},
    {32834, "Studio",        true,  {236,233,216},{0,0,0},    {255,255,255},{240,238,226},{49,106,197},{249,248,243},{226,222,204},{60,60,60}},
    {32835, "Unchanged",     false, {}, {}, {}, {}, {}, {}, {}, {}},
    {32836, "Blue",          true,  {223,233,245},{0,0,0},    {255,255,255},{228,238,250},{51,153,255},{219,230,244},{191,211,236},{21,66,139}},
    {32837, "Black",         true,  {83,83,83},  {255,255,255},{245,245,245},{100,100,100},{255,180,60},{96,96,96},  {56,56,56},  {255,255,255}},
    {32838, "Silver",        true,  {231,234,238},{0,0,0},    {255,255,255},{236,238,242},{120,140,170},{243,245,248},{214,219,227},{76,83,92}},
    {32839, "Aqua",          true,  {219,238,243},{0,0,0},    {255,255,255},{225,242,246},{32,140,170},{232,246,249},{196,228,235},{30,86,103}},
    {32840, "Unchanged",     false, {}, {}, {}, {}, {}, {}, {}, {}},
    {32841, "StudioLight",   true,  {240,240,240},{0,0,0},    {255,255,255},{233,236,238},{51,153,255},{248,249,250},{221,226,230},{30,30,30}},
    {32842, "Indigo",        true,  {41,57,85},  {255,255,255},{255,255,255},{77,96,130},{255,232,166},{75,92,118}, {48,64,92},  {255,255,255}},
    {32843, "Azure",         true,  {227,236,247},{0,0,0},    {255,255,255},{235,242,250},{70,130,210},{255,255,255},{214,228,245},{30,57,91}},
    {32844, "Pearl",         true,  {233,236,240},{0,0,0},    {255,255,255},{240,242,245},{110,130,160},{255,255,255},{220,225,232},{60,70,85}},
    {32845, "Graphite",      true,  {68,68,68},  {255,255,255},{250,250,250},{90,90,90}, {240,170,60}, {110,110,110},{70,70,70}, {240,240,240}},
    {32846, "Scenic",        true,  {245,246,247},{0,0,0},    {255,255,255},{250,250,250},{80,140,220},{255,255,255},{225,232,242},{50,50,60}},
};
// clang-format on

CommandId g_applied = 0;
// The ribbons and status bars that wear the applied style's sheet.
std::vector<QPointer<QWidget>> g_dressed;

QPalette PaletteOf(const VisualStyleRow& row)
{
    QPalette pal;
    pal.setColor(QPalette::Window, row.window);
    pal.setColor(QPalette::WindowText, row.text);
    pal.setColor(QPalette::Base, row.base);
    // A factor of 104 makes alternate rows about 4% darker than the base.
    pal.setColor(QPalette::AlternateBase, row.base.darker(104));
    // Black in every style, even those with white window text, because each selectable row has a
    // light base colour for its fields.
    pal.setColor(QPalette::Text, QColor(0, 0, 0));
    pal.setColor(QPalette::Button, row.button);
    pal.setColor(QPalette::ButtonText, row.text);
    pal.setColor(QPalette::Highlight, row.highlight);
    // Lightness is the mean of the largest and smallest channel. Indigo's highlight (255, 232,
    // 166) gives 210 and takes black text; Flat's (49, 106, 197) gives 123 and takes white.
    pal.setColor(QPalette::HighlightedText, row.highlight.lightness() > 150 ? QColor(0, 0, 0) : QColor(255, 255, 255));
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    pal.setColor(QPalette::ToolTipText, QColor(0, 0, 0));
    // The calls above set a role for all colour groups, so the disabled colours must come after
    // them or be overwritten. White text is darkened to a grey of about 159, which still stands
    // out on a dark window; dark text becomes the middle grey 128.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, row.text.lightness() > 128 ? row.text.darker(160) : QColor(128, 128, 128));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, row.text.lightness() > 128 ? row.text.darker(160) : QColor(128, 128, 128));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    return pal;
}

// Relative luminance, from 0 for black to 1 for white. Each channel is first turned from its
// gamma-coded value into linear light, so the middle grey 128 yields about 0.22, not 0.5. The
// three weights add up to 1, with green counting most.
double Luminance(const QColor& c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Body text needs 4.5 : 1; a disabled element's text is drawn fainter but not below 2.5 : 1.
constexpr double kReadable = 4.5;
constexpr double kDisabledReadable = 2.5;

// The least contrast of a text colour over the backgrounds.
double WorstContrast(const QColor& text, std::initializer_list<QColor> backgrounds)
{
    // 21 is the contrast of black and white, the highest there is, so the first background always
    // replaces or equals it.
    double least = 21;
    for (const QColor& bg : backgrounds)
        least = std::min(least, VisualStyle::contrast(text, bg));
    return least;
}

// The preferred text colour when it reads well on every background, else black or white.
QColor ReadableOn(const QColor& preferred, std::initializer_list<QColor> backgrounds)
{
    if (WorstContrast(preferred, backgrounds) >= kReadable)
        return preferred;
    // Over a single background the better of black and white always reaches about 4.58, so the
    // hover and pressed texts, which have one background each, pass kReadable. Over two
    // backgrounds the choice goes by the worse of the two, and a tie gives black.
    const QColor black(0, 0, 0), white(255, 255, 255);
    return WorstContrast(black, backgrounds) >= WorstContrast(white, backgrounds) ? black : white;
}

// The hue made lighter or darker (whichever way reads better), its tint kept, to the first shade that
// reads well on every background; the hue itself when it already does.
QColor ReadableHue(const QColor& hue, std::initializer_list<QColor> backgrounds)
{
    if (WorstContrast(hue, backgrounds) >= kReadable)
        return hue;
    const QColor black(0, 0, 0), white(255, 255, 255);
    // The direction is settled once, by which end of the scale has the better worst case over all
    // the backgrounds; a tie goes darker.
    const bool lighter = WorstContrast(white, backgrounds) > WorstContrast(black, backgrounds);
    float h = 0, sat = 0, l = 0;
    hue.getHslF(&h, &sat, &l);
    for (int step = 1; step <= 100; ++step) {
        // Each step covers 1% of the way from the hue's own lightness to white or black. From 0.4,
        // step 50 gives 0.7 when going lighter and 0.2 when going darker. Stopping at the first
        // shade that passes keeps the result as close to the given hue as the steps allow.
        const float shade = lighter ? l + (1.0f - l) * float(step) / 100.0f : l * (1.0f - float(step) / 100.0f);
        const QColor c = QColor::fromHslF(h, sat, shade).toRgb();
        if (WorstContrast(c, backgrounds) >= kReadable)
            return c;
    }
    // Step 100 has already tried full white or black, so this is reached only when even that
    // misses kReadable on one of the backgrounds.
    return lighter ? white : black;
}

// A grey between the text and the background: visibly fainter, still readable.
QColor FaintOn(const QColor& text, const QColor& top, const QColor& bottom)
{
    // The blend starts at the average of the gradient's two ends, but the contrast is tested
    // against each end, since the text lies over both.
    const QColor mid((top.red() + bottom.red()) / 2, (top.green() + bottom.green()) / 2,
                     (top.blue() + bottom.blue()) / 2);
    // Stays the full text colour if no step passes, so a disabled text is then no fainter than the
    // normal one.
    QColor best = text;
    // Move from the background towards the text until the faint text reads on both ends.
    for (int step = 1; step <= 20; ++step) {
        // Steps of 5%: for a channel of 220 in the background and 20 in the text, step 5 gives 220
        // - 200 * 0.25 = 170. The last step is the text colour itself.
        const double t = step / 20.0;
        const QColor c(int(mid.red() + (text.red() - mid.red()) * t), int(mid.green() + (text.green() - mid.green()) * t),
                       int(mid.blue() + (text.blue() - mid.blue()) * t));
        // The margin of 0.3 puts the actual threshold at 2.8, a little above the stated floor.
        if (VisualStyle::contrast(c, top) >= kDisabledReadable + 0.3 && VisualStyle::contrast(c, bottom) >= kDisabledReadable + 0.3) {
            best = c;
            break;
        }
    }
    return best;
}

} // namespace

// The order of the arguments does not matter, as the lighter colour is always the numerator. The
// 0.05 keeps the divisor above zero: black on white is 1.05 / 0.05 = 21, and equal colours give 1.
double VisualStyle::contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The normal text is worked out first because the other states start from it: hover and pressed
// keep that colour unless their own background makes it hard to read. The row must be one that
// selects a style, since the others hold no valid colours.
ElementColors VisualStyle::elementColors(const VisualStyleRow& row)
{
    ElementColors c;
    c.text = ReadableOn(row.caption, {row.ribbonTop, row.ribbonBottom});
    // A lighter highlight can still be dark. Classic's blue channel of 106 rises only to about
    // 169, so its black caption colour fails there and hoverText becomes white.
    c.hoverBackground = row.highlight.lighter(160);
    c.hoverText = ReadableOn(c.text, {c.hoverBackground});
    // Lightened less than the hover background, so a pressed or checked element looks stronger
    // than one merely under the pointer.
    c.pressedBackground = row.highlight.lighter(125);
    c.pressedText = ReadableOn(c.text, {c.pressedBackground});
    c.disabledText = FaintOn(c.text, row.ribbonTop, row.ribbonBottom);
    return c;
}

QColor VisualStyle::contextCaptionColor(const VisualStyleRow& row, const QColor& hue)
{
    return ReadableHue(hue, {row.ribbonTop, row.ribbonBottom});
}

const VisualStyleRow& VisualStyle::current()
{
    const VisualStyleRow* row = find(g_applied);
    // Before the first apply, g_applied is 0 and matches no row. The default is dereferenced
    // unchecked, so kDefault must keep its row in kStyles.
    return row ? *row : *find(kDefault);
}

const VisualStyleRow* VisualStyle::find(CommandId id)
{
    // Also finds the rows that select nothing, so a caller that needs colours has to check
    // selects. The pointer refers to the constant table and stays valid for the whole run.
    for (const VisualStyleRow& row : kStyles) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

QString VisualStyle::styleSheet(const VisualStyleRow& row)
{
    const ElementColors colors = elementColors(row);
    const QString top = row.ribbonTop.name();
    const QString bottom = row.ribbonBottom.name();
    const QString border = row.ribbonBottom.darker(125).name();
    // The ribbon, its panels and the status bar carry object names so one sheet reaches them all.
    return QStringLiteral(
               "#vxRibbon { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }\n"
               "#vxRibbonPage { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
               " border-top: 1px solid %2; border-bottom: 1px solid %5; }\n"
               "#vxRibbonPanel { border-right: 1px solid %5; }\n"
               "#vxRibbonPanel QLabel, #vxRibbonPanelCaption { color: %3; }\n"
               "#vxRibbonPanel QLabel:disabled { color: %6; }\n"
               "#vxRibbonTabs::tab { padding: 3px 14px; border: 1px solid transparent;"
               " border-bottom: none; color: %3; }\n"
               "#vxRibbonTabs::tab:selected { background: %1; border-color: %5; }\n"
               "#vxRibbonTabs::tab:hover { background: %4; color: %8; }\n"
               "#vxRibbon QToolButton { color: %3; border: 1px solid transparent; border-radius: 2px;"
               " padding: 1px; }\n"
               "#vxRibbon QToolButton[popupMode=\"2\"] { padding-right: 10px; }\n"
               "#vxRibbonAppButton::menu-indicator { image: none; }\n"
               "#vxRibbon QToolButton:hover { background: %4; border-color: %5; color: %8; }\n"
               // A sheet's border replaces the style's focus frame, so the keyboard focus draws its own,
               // in the text colour that reads on the ribbon.
               "#vxRibbon QToolButton:focus { border: 1px dotted %3; }\n"
               "#vxRibbon QToolButton:pressed, #vxRibbon QToolButton:checked { background: %9;"
               " border-color: %5; color: %10; }\n"
               "#vxRibbon QToolButton:disabled { color: %6; background: transparent; border-color: transparent; }\n"
               "#vxStatusBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
               " color: %3; }\n"
               "#vxStatusBar QLabel { color: %3; padding: 0px 2px; font-size: %7px; }\n"
               "#vxStatusBar QLabel:disabled { color: %6; }\n")
        .arg(top, bottom, colors.text.name(), colors.hoverBackground.name(), border, colors.disabledText.name())
        .arg(StatusBar::kPanePixelSize)
        .arg(colors.hoverText.name(), colors.pressedBackground.name(), colors.pressedText.name());
}

bool VisualStyle::apply(CommandId id)
{
    const VisualStyleRow* row = find(id);
    if (!row || !row->selects)
        return false;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return false;
    // Remember having chosen the base style: a test may set a sheet on the application, whose proxy
    // QApplication::style() then answers with.
    static bool fusionSet = false;
    if (!fusionSet) {
        // Where Fusion is the platform's own style already, setting it again would only polish every
        // widget once more.
        if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        fusionSet = true;
    }
    // Known before the widgets hear of the change, so those that colour themselves see the new look.
    g_applied = id;
    QApplication::setPalette(PaletteOf(*row));
    const QString sheet = styleSheet(*row);
    std::erase_if(g_dressed, [](const QPointer<QWidget>& bar) { return bar.isNull(); });
    for (const QPointer<QWidget>& bar : g_dressed)
        bar->setStyleSheet(sheet);
    return true;
}

void VisualStyle::dress(QWidget* bar)
{
    std::erase_if(g_dressed, [](const QPointer<QWidget>& held) { return held.isNull(); });
    g_dressed.emplace_back(bar);
    // The sheet comes with the next apply, which the frame makes when it is built, once the bar has its
    // children: a sheet set on a bar before its children exist and replaced before it is first shown
    // leaves them drawn in the old look.
}

CommandId VisualStyle::applied()
{
    return g_applied;
}

} // namespace vx
