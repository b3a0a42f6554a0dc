// One preview window over the wall grid: a borderless child of the wall view with its title bar, body
// colour, texts and four buttons, moved and resized with the mouse. Its record in the view's window
// table holds the geometry; the window paints and edits it. UI thread only.
#pragma once

#include "kit/kit_dialog.h"

#include <QAbstractButton>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

#include <cstdint>

class CVexiloView;
class QMenu;
struct WindowRecord;

namespace vx {

// A title-bar button that is only its bitmap; its text is its accessible name.
class BitmapButton : public QAbstractButton {
    Q_OBJECT
public:
    BitmapButton(const QString& resource, const QString& name, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_bitmap;
};

} // namespace vx

class CSubWinDlg : public vx::KitDialog {
    Q_OBJECT
public:
    // Offsets from the right edge of the window to the right edge of each button.
    static constexpr int kSnapOffset = 50;
    static constexpr int kDefaultSizeOffset = 34;
    static constexpr int kFillWallOffset = 18;
    static constexpr int kCloseOffset = 2;
    static constexpr int kButtonTop = 3;
    static constexpr int kTitleHeight = 16;
    static constexpr int kStripWidth = 66;

    CSubWinDlg(CVexiloView& view, QWidget* parent);
    ~CSubWinDlg() override;

    // The buttons.
    void OnSnap();
    void OnDefaultSize();
    void OnFillWall();
    void OnClose();
    // Highlights this window and makes its source the trees' choice.
    void Activate();
    // The picture of the window at its record's size: title, body, border, texts and title strip.
    void DrawFrame(QPainter& painter) const;
    // The menu the last context-menu request opened, while it is shown.
    QMenu* ContextMenu() const { return m_menu; }
    // The accessible name (the identifier line) and description (the other lines) from the texts the
    // window shows; called whenever the number, source, place or size changes, painted or not.
    void UpdateAccessibleTexts();

    QPen m_pen;
    uint8_t m_bSelected = 0;
    uint16_t m_nWindow = 0;
    uint16_t m_nWindow2 = 0;
    bool m_bResizeCapture = false;
    bool m_bMoveCapture = false;
    QPoint m_ptDown;
    vx::BitmapButton* m_btnClose = nullptr;
    vx::BitmapButton* m_btnDefaultSize = nullptr;
    vx::BitmapButton* m_btnFillWall = nullptr;
    vx::BitmapButton* m_btnSnap = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    WindowRecord& Record() const;
    // The window's record rectangle placed in the view, then the relative rectangle stored.
    void MoveToRecord();
    void UpdateHitZone(const QPoint& point);
    void SetZoneCursor();
    // A move or resize ends as its button release would end it.
    void EndDrag();
    // A point of the window in the grid's client coordinates.
    QPoint ToGrid(const QPoint& point) const;

    CVexiloView& m_view;
    QPixmap m_stripOn;
    QPixmap m_stripOff;
    QPointer<QMenu> m_menu;
};
