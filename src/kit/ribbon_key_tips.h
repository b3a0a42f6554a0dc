// The ribbon's key tips: Alt (pressed and released alone) or F10 shows a key on the application button,
// each tab and each tab-row button; a tab's key selects the tab and shows a key on each of its elements;
// an element's key acts as its click; Esc goes back one level. Owned by the ribbon; UI thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class QWidget;

namespace vx {

class RibbonBar;
struct RibbonCategory;

class RibbonKeyTips : public QObject {
    Q_OBJECT
public:
    enum Level { Hidden = 0, Tabs = 1, Elements = 2 };

    explicit RibbonKeyTips(RibbonBar& ribbon);
    ~RibbonKeyTips() override;

    Level level() const { return m_level; }
    void showTabs();
    void showElements();
    void hide();

    // The tips on screen, in the order they were placed (for the tests and the screenshots).
    std::vector<QLabel*> tips() const;
    // The key shown on a widget, empty when it has none now.
    QString keyOn(const QWidget* target) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tip {
        QString key;
        QPointer<QWidget> target;
        std::function<void()> act;
        QLabel* label = nullptr;
    };

    bool inRibbonWindow(QObject* watched) const;
    bool onKeyPress(QKeyEvent* event);
    void clearTips();
    void placeElementTips();
    void place(QWidget* target, const QRect& area, const QString& key, std::function<void()> act);
    void activate(const Tip& tip);

    RibbonBar& m_ribbon;
    Level m_level = Hidden;
    bool m_altAlone = false;
    std::vector<Tip> m_tips;
};

} // namespace vx
