// The navigation bar at the frame's left edge: a caption with the active page's name, the stacked page
// panes and one button per page in creation order. Pages keep their creation number (their tab id less
// one) while others are hidden, and page changes are announced with that number. Owned by the main
// frame; UI thread only.
#pragma once

#include "kit/image_list.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace vx {

// The page window inside the bar: the panes and their buttons.
class NavigationPages : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLargeImage = 32;
    static constexpr int kSmallImage = 16;
    static constexpr int kSlideMs = 150;

    explicit NavigationPages(QWidget* parent = nullptr);
    ~NavigationPages() override;

    // Appends a page; its tab id is its creation number + 1. The first page becomes the active one.
    void AddTab(QWidget* pane, const QString& label, int image);
    int GetTabsNum() const { return static_cast<int>(m_pages.size()); }
    // The tab id of the page at `index` (creation order), or -1 outside the list.
    int GetTabID(int index) const;
    QWidget* GetTabWnd(int index) const;
    QString GetTabLabel(int index) const;

    // Shows or hides a page's button and pane. A hidden active page hands the activity to the first
    // visible page. `activate` also makes a shown page the active one; `recalcLayout` lays the bar out
    // at once rather than on the next turn of the event loop.
    void ShowTab(int index, bool show, bool recalcLayout = true, bool activate = false);
    bool IsTabVisible(int index) const;

    // The creation number of the active page, -1 when there is none.
    int GetActiveTab() const { return m_nActive; }
    // Activates a visible page; false for a hidden page or an index outside the list.
    bool SetActiveTab(int index);

    // Large images for the page buttons, small ones for the caption.
    void SetImageLists(const ImageList& large, const ImageList& small);
    void RecalcLayout();

    // Sliding the new pane in when the page changes.
    void EnableAnimation(bool enable) { m_bAnimation = enable; }
    bool IsAnimationEnabled() const { return m_bAnimation; }

    QToolButton* pageButton(int index) const;
    QLabel* caption() const { return m_caption; }

signals:
    // The active page changed; `index` is the new page's creation number.
    void activeTabChanged(int index);

private:
    struct Page {
        QPointer<QWidget> pane;
        QToolButton* button = nullptr;
        QString label;
        int image = -1;
        bool visible = true;
    };

    void updateCaption();
    void updateButtons();
    void slideIn(QWidget* pane);

    std::vector<Page> m_pages;
    QLabel* m_captionIcon = nullptr;
    QLabel* m_caption = nullptr;
    QStackedWidget* m_stack = nullptr;
    QVBoxLayout* m_buttons = nullptr;
    ImageList m_large;
    ImageList m_small;
    int m_nActive = -1;
    bool m_bAnimation = true;
};

// The bar itself: a docked window at the frame's left edge holding the page window. It never floats.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);
    ~NavigationBar() override;

    // Places the bar in its parent with that rectangle and control id and builds the page window.
    bool Create(const QString& title, QWidget* parent, const QRect& rect, uint32_t id);
    // The page window; nullptr before Create.
    NavigationPages* GetUnderlinedWindow() const { return m_pages; }

private:
    NavigationPages* m_pages = nullptr;
};

} // namespace vx
