// The ribbon widget: renders a vx::RibbonModel (application button, category tabs, the active category's
// panels, the tab-row buttons) and binds every element to the registry's action of its command id, so
// enabled, checked and text follow the update pass. Owned by the main frame; UI thread only.
#pragma once

#include "kit/command_registry.h"
#include "kit/ribbon_model.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QComboBox;
class QMenu;
class QTabBar;
class QToolButton;

namespace vx {

class RibbonKeyTips;

class RibbonBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSmallImage = 16;
    static constexpr int kLargeImage = 32;
    static constexpr int kAppButtonSize = 45;

    explicit RibbonBar(CommandRegistry& registry, QWidget* parent = nullptr);
    ~RibbonBar() override;

    RibbonModel& model() { return m_model; }
    CommandRegistry& registry() { return m_registry; }

    // Image strips: category images (small and large, same order) and the panel images.
    void setCategoryImages(const QPixmap& small, const QPixmap& large);
    void setPanelImages(const QPixmap& panel);
    void setApplicationButtonImage(const QPixmap& image);

    // Renders the model again: after panels were added or removed or categories shown or hidden.
    void RecalcLayout();
    // Selects a visible category's tab.
    void ActivateCategory(const RibbonCategory* category);

    // Edits and combos of the visible categories, found by command id. Reads answer nullopt / -1 and
    // writes false when no such visible element exists.
    std::optional<QString> editText(CommandId id) const;
    bool setEditText(CommandId id, const QString& text);
    std::optional<QString> comboText(CommandId id) const;
    int comboSelection(CommandId id) const;

    // The widget showing an element of the active category (the first for an id that stands twice).
    QWidget* elementWidget(CommandId id) const;
    QTabBar* tabBar() const { return m_tabs; }
    // The caption of the shown context category beside the tabs (hidden while none is shown).
    QLabel* contextCaption() const { return m_contextCaption; }
    QToolButton* applicationButton() const { return m_appButton; }
    QToolButton* tabRowButton(int index) const;
    QMenu* applicationMenu() const { return m_appMenu; }

    QIcon categoryIcon(int image) const;
    RibbonKeyTips& keyTips() { return *m_keyTips; }

protected:
    // The context menu request; true means handled. Nothing here offers a menu.
    virtual bool OnShowContextMenu(const QPoint& globalPos);
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

signals:
    void activeCategoryChanged();
    // After every RecalcLayout (the ribbon was rendered again).
    void layoutRecalculated();

private:
    void buildTabs();
    // The context category's tab and caption in its hue, readable on the current style's ribbon.
    void colorContextCategory();
    void buildTabRow();
    void buildApplicationMenu();
    void buildPage();
    QWidget* makePanel(RibbonPanel& panel);
    QWidget* makeButton(const RibbonElement& element, bool large);
    QWidget* makeEdit(RibbonElement& element);
    QWidget* makeCombo(RibbonElement& element);
    QAction* bindAction(const RibbonElement& element);
    void followEnabled(QWidget* widget, CommandId id);
    QIcon panelIcon(int image) const;

    CommandRegistry& m_registry;
    RibbonModel m_model;
    QPixmap m_small;
    QPixmap m_large;
    QPixmap m_panel;
    QToolButton* m_appButton = nullptr;
    QMenu* m_appMenu = nullptr;
    QTabBar* m_tabs = nullptr;
    QLabel* m_contextCaption = nullptr;
    QHBoxLayout* m_tabRow = nullptr;
    std::vector<QToolButton*> m_tabRowButtons;
    QWidget* m_page = nullptr;
    std::vector<const RibbonCategory*> m_tabCategories;
    std::multimap<CommandId, QPointer<QWidget>> m_elementWidgets;
    std::map<CommandId, QPointer<QLineEdit>> m_edits;
    std::map<CommandId, QPointer<QComboBox>> m_combos;
    bool m_building = false;
    RibbonKeyTips* m_keyTips = nullptr; // a child object: goes with the ribbon
};

} // namespace vx
