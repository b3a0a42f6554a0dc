// The ribbon as plain data: application menu, categories (fixed and context), panels and their elements by
// command id, and the tab-row buttons. Free of widget types, so what a level and a board type offer is
// tested without a window; vx::RibbonBar renders it. Owned by the main frame; UI thread only.
#pragma once

#include "kit/command_registry.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace vx {

enum class RibbonElementKind { Button, Edit, Combo, Label, Separator };

struct RibbonElement {
    RibbonElementKind kind = RibbonElementKind::Button;
    CommandId id = 0;      // 0 for labels and separators
    QString text{};        // button caption, edit label, label text
    int image = -1;        // index into the category images, -1 for none
    int width = 0;         // edits and combos: width of the field in pixels
    int spinMin = 0;       // edits: range of the spin buttons
    int spinMax = 0;
    QString value{};       // edits: current text; kept in step with the widget
    QStringList items{};   // combos
    int selected = 0;      // combos: current item
    QString keyTip{};      // the key that reaches it while the key tips are shown; see assignKeyTips

    // A button with an image stands large in its panel; everything else is a small element.
    bool isLarge() const { return kind == RibbonElementKind::Button && image >= 0; }
};

struct RibbonPanel {
    QString name;
    int collapsedImage = 1; // panel image shown when the panel is collapsed
    std::vector<RibbonElement> elements;

    RibbonElement& addButton(CommandId id, const QString& text, int image);
    RibbonElement& addEdit(CommandId id, const QString& label, int width, int spinMin, int spinMax,
                           const QString& value);
    RibbonElement& addCombo(CommandId id, int width, const QStringList& items, int selected);
    RibbonElement& addLabel(const QString& text);
    void addSeparator();
};

struct RibbonCategory {
    QString name;
    // Context categories: shown only while their navigation page is active.
    bool isContext = false;
    CommandId contextId = 0;
    QString contextCaption;
    int contextColor = 0; // 1 red, 2 orange, ...
    bool visible = true;
    std::vector<RibbonPanel> panels;
    QString keySource; // the English text its tab's key tip is drawn from; empty: its name
    QString keyTip;

    RibbonPanel& addPanel(const QString& panelName);
    void removeAllPanels() { panels.clear(); }
};

// A tab-row button at the right end of the tabs: a command button, or a menu of commands.
struct RibbonTabButton {
    CommandId id = 0;       // 0: no command of its own (it only opens its menu)
    QString text;
    QString toolTip;
    QString description;
    int panelImage = -1;
    std::vector<RibbonElement> menu; // buttons only
    bool exclusiveMenu = false;      // the menu's items are one choice: radio marks
    QString keyTip;
};

class RibbonModel {
public:
    // The application button's menu; it has no name and one panel.
    RibbonCategory& mainCategory() { return m_main; }
    const RibbonCategory& mainCategory() const { return m_main; }

    // Categories keep their addresses for the model's lifetime, so the frame may hold pointers to them.
    RibbonCategory* addCategory(const QString& name);
    RibbonCategory* addContextCategory(const QString& tabName, const QString& caption, CommandId contextId,
                                       int color);
    const std::vector<std::unique_ptr<RibbonCategory>>& categories() const { return m_categories; }

    std::vector<RibbonTabButton>& tabButtons() { return m_tabButtons; }
    const std::vector<RibbonTabButton>& tabButtons() const { return m_tabButtons; }

    // Context handling: hide all; show one by context id (false when there is none). Hiding reports
    // whether anything was shown before.
    bool hideAllContextCategories();
    bool showContextCategory(CommandId contextId);
    RibbonCategory* findContextCategory(CommandId contextId) const;

    // The visible categories in tab order.
    std::vector<const RibbonCategory*> visibleCategories() const;
    // The active (selected) category, or nullptr when none is visible.
    const RibbonCategory* activeCategory() const;
    void setActiveCategory(const RibbonCategory* category);

    // The first element of an id in the visible categories (what the operator can reach), or nullptr.
    RibbonElement* findVisibleElement(CommandId id);
    const RibbonElement* findVisibleElement(CommandId id) const;
    // Every command id that some element of the model issues, each once, in model order.
    std::vector<CommandId> commandIds() const;

    // Gives every tab, tab-row button and element without a key tip one: a letter of its English text
    // (the text of its command id that englishText answers, else its own text), else a free digit, so
    // the keys are the same in both languages. Keys are unique per level: the application button, the
    // tabs and the tab-row buttons are one level, the elements of each category another. A key given
    // beforehand is kept and taken by nothing else; run again after panels were added.
    void assignKeyTips(const std::function<QString(CommandId)>& englishText);

private:
    RibbonCategory m_main;
    std::vector<std::unique_ptr<RibbonCategory>> m_categories;
    std::vector<RibbonTabButton> m_tabButtons;
    const RibbonCategory* m_active = nullptr;
};

} // namespace vx
