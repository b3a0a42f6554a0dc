// Status panes and their clicks. UI thread only.
#include "kit/status_bar.h"

#include "kit/visual_style.h"
#include "kit/window_text.h"

#include <algorithm>

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace vx {

// Shows a row of text panes and turns a left click on a clickable one into a command. StatusBar
// builds its panes through makePane, which makes a clickable pane follow its action's enabled
// state and passes its clicks to the registry. A pane is normally kept at least as wide as its
// text; ElideWhenShort lets it shrink, and HoldSizeForDigits fixes its size.
StatusPane::StatusPane(CommandId id, const QString& text, bool clickable, QWidget* parent)
    : QLabel(parent), m_id(id), m_clickable(clickable)
{
    // Pane texts carry port names and addresses from the settings: never rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
    if (clickable)
        setCursor(Qt::PointingHandCursor);
    // A pane is never squeezed below its text; the spacer pane takes what is left.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
}

void StatusPane::SetText(const QString& text)
{
    // QLabel::setText is not virtual, so the tooltip follows the text only when changes come
    // through SetText.
    setText(text);
    if (m_bElide)
        SetPlainToolTip(this, text);
}

void StatusPane::ElideWhenShort()
{
    m_bElide = true;
    // Under Minimum the size hint is the floor; Preferred lets the layout go down to
    // minimumSizeHint, which answers with a short width once m_bElide is set.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    SetPlainToolTip(this, text());
    updateGeometry();
}

QSize StatusPane::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    if (m_bElide) {
        // Room for the start of the text and the ellipsis.
        const QMargins margins = contentsMargins();
        size.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("通讯端口…")) + margins.left() + margins.right());
    }
    return size;
}

void StatusPane::paintEvent(QPaintEvent* event)
{
    if (!m_bElide) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect room = contentsRect();
    // Only the painted string is cut. text() stays whole, so the size hint still asks for full
    // width and more room brings the text back.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

void StatusPane::HoldSizeForDigits()
{
    m_bHoldDigits = true;
    FitHeldSize();
}

void StatusPane::FitHeldSize()
{
    // The style may set the font only on polishing; measuring earlier could use the wrong one.
    ensurePolished();
    const QFontMetrics metrics(font());
    QChar widest = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d) {
        if (metrics.horizontalAdvance(QLatin1Char(d)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(d);
    }
    QString sample = text();
    // The width must not jump as numbers change. If 8 is the widest digit, "12.5" is measured as
    // "88.8". The number of digits is still that of the current text.
    for (QChar& ch : sample) {
        if (ch.isDigit())
            ch = widest;
    }
    const QMargins margins = contentsMargins();
    const int width = metrics.horizontalAdvance(sample) + margins.left() + margins.right() + 2 * margin() +
                      2 * frameWidth() + 2;
    // minimumHeight carries the bar's PaneHeight, so the held pane is no lower than its
    // neighbours' minimum.
    setFixedSize(width, std::max(sizeHint().height(), minimumHeight()));
}

void StatusPane::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A new font or style changes the digit widths, so the held size is measured again.
    if (m_bHoldDigits && (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange))
        FitHeldSize();
}

void StatusPane::mousePressEvent(QMouseEvent* event)
{
    // Set on every press, so pressing another button while the left one is down cancels the click.
    m_pressed = m_clickable && event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void StatusPane::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, with the state already reset, because the command runs from here and nothing
    // touches the pane afterwards.
    if (click)
        emit clicked(m_id);
}

StatusBar::StatusBar(CommandRegistry& registry, QWidget* parent) : QStatusBar(parent), m_registry(registry)
{
    setObjectName(QStringLiteral("vxStatusBar"));
    VisualStyle::dress(this);
    setSizeGripEnabled(false);
    QFont small = font();
    small.setPixelSize(kPanePixelSize);
    setFont(small);
}

int StatusBar::PaneHeight() const
{
    // The measurement is kept until the bar's font changes.
    if (m_nPaneHeight > 0 && m_measuredFont == font())
        return m_nPaneHeight;
    // The ink of the tallest characters the panes show, and the line of the face, whichever is taller.
    const QFontMetrics metrics(font());
    // Chinese characters may come from a fallback font taller than the face's own line. With a
    // line of 15 and ink of 17 the height is 19.
    const QRect ink = metrics.boundingRect(QStringLiteral("通讯端口：([_gjpqy|]) 矩阵选择"));
    m_measuredFont = font();
    m_nPaneHeight = std::max(metrics.height(), ink.height()) + 2;
    return m_nPaneHeight;
}

StatusPane* StatusBar::makePane(CommandId id, const QString& text, bool isStatic)
{
    auto* pane = new StatusPane(id, text, !isStatic, this);
    pane->setMinimumHeight(PaneHeight());
    if (!isStatic) {
        connect(pane, &StatusPane::clicked, &m_registry, [this](CommandId cmd) { m_registry.dispatch(cmd); });
        QAction* act = m_registry.action(id);
        // The changed signal reports later changes only, so the present state is copied first.
        // With the pane as context, the connection ends when the pane is destroyed.
        pane->setEnabled(act->isEnabled());
        connect(act, &QAction::changed, pane, [pane, act] { pane->setEnabled(act->isEnabled()); });
    }
    m_panes.push_back(pane);
    return pane;
}

StatusPane* StatusBar::AddElement(CommandId id, const QString& text, bool isStatic, int stretch)
{
    StatusPane* pane = makePane(id, text, isStatic);
    addWidget(pane, stretch);
    return pane;
}

void StatusBar::AddSeparator()
{
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    addWidget(line);
}

StatusPane* StatusBar::AddExtendedElement(CommandId id, const QString& text, bool isStatic)
{
    StatusPane* pane = makePane(id, text, isStatic);
    addPermanentWidget(pane);
    return pane;
}

StatusPane* StatusBar::FindByID(CommandId id) const
{
    // Covers panes from both add functions in creation order; the first with the id wins.
    // Separators are not in the list.
    for (StatusPane* pane : m_panes) {
        if (pane->id() == id)
            return pane;
    }
    return nullptr;
}

} // namespace vx
