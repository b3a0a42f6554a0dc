// The status bar: panes found by id, separators between them, panes in the extended area at the right end,
// and clickable panes that issue their id as a command through the registry. Texts are shown as plain
// text. Owned by the main frame; UI thread only.
#pragma once

#include "kit/command_registry.h"

#include <QFont>
#include <QLabel>
#include <QStatusBar>

#include <vector>

namespace vx {

// A clickable pane follows the enabled state its command's update rule gives: a pane the rule
// disables looks disabled, ignores clicks and says so to accessibility.
class StatusPane : public QLabel {
    Q_OBJECT
public:
    StatusPane(CommandId id, const QString& text, bool clickable, QWidget* parent = nullptr);

    CommandId id() const { return m_id; }
    bool isClickable() const { return m_clickable; }
    void SetText(const QString& text);
    QString GetText() const { return text(); }
    // Paints the pane now rather than at the next turn of the event loop.
    void Redraw() { repaint(); }
    // For a pane whose text changes only in its digits (a clock): fixes its size to that of the
    // text with the face's widest digit in every digit's place, so a new text never makes the bar
    // lay itself out and repaint every pane again.
    void HoldSizeForDigits();
    // For a pane whose text may be longer than the bar has room for (the port list): it gives up
    // width before the other panes and draws its text cut with "…"; the whole text stays its
    // tooltip and, as its text, what a screen reader reads.
    void ElideWhenShort();

    QSize minimumSizeHint() const override;

signals:
    void clicked(vx::CommandId id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A held size follows the face and padding of the style in force.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitHeldSize();

    CommandId m_id;
    bool m_clickable;
    bool m_pressed = false;
    bool m_bHoldDigits = false;
    bool m_bElide = false;
};

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    // The panes' face: the longest texts of both languages (network mode's connection text, the
    // longest matrix tag) fit side by side in a frame 1080 pixels wide only in a face a little
    // smaller than the widgets' default; each pane is as tall as its text including what hangs
    // below the baseline (underscores, brackets, descenders, the Chinese face).
    static constexpr int kPanePixelSize = 10;

    explicit StatusBar(CommandRegistry& registry, QWidget* parent = nullptr);

    // Panes in the order added; stretch gives the pane the bar's free width.
    StatusPane* AddElement(CommandId id, const QString& text, bool isStatic, int stretch = 0);
    void AddSeparator();
    StatusPane* AddExtendedElement(CommandId id, const QString& text, bool isStatic);

    // The pane of an id, or nullptr.
    StatusPane* FindByID(CommandId id) const;
    const std::vector<StatusPane*>& panes() const { return m_panes; }

private:
    StatusPane* makePane(CommandId id, const QString& text, bool isStatic);
    // The height a pane needs for a whole line of text in the bar's face; measured once per face,
    // since every pane asks.
    int PaneHeight() const;

    CommandRegistry& m_registry;
    std::vector<StatusPane*> m_panes;
    mutable QFont m_measuredFont;
    mutable int m_nPaneHeight = 0;
};

} // namespace vx
