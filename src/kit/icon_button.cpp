// The flat icon button and the step arrow artwork. UI thread only.
#include "kit/icon_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

namespace vx {

namespace {

constexpr int kIconSide = 32;

QPixmap ArrowPixmap(StepArrow direction, bool pressed)
{
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A rounded triangle with a soft shade, pointing left or right.
    QPainterPath path;
    if (direction == StepArrow::Left) {
        path.moveTo(7, 16);
        path.lineTo(24, 5);
        path.lineTo(24, 27);
    } else {
        path.moveTo(25, 16);
        path.lineTo(8, 5);
        path.lineTo(8, 27);
    }
    path.closeSubpath();
    QLinearGradient shade(0, 4, 0, 28);
    shade.setColorAt(0, pressed ? QColor(40, 92, 160) : QColor(92, 150, 222));
    shade.setColorAt(1, pressed ? QColor(20, 60, 120) : QColor(36, 96, 176));
    painter.setPen(QPen(QColor(24, 64, 128), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shade);
    painter.drawPath(path);
    return pixmap;
}

} // namespace

QIcon StepArrowIcon(StepArrow direction)
{
    QIcon icon;
    icon.addPixmap(ArrowPixmap(direction, false), QIcon::Normal);
    icon.addPixmap(ArrowPixmap(direction, true), QIcon::Active);
    return icon;
}

IconButton::IconButton(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    setAutoDefault(false);
    setIconSize(QSize(kIconSide, kIconSide));
    setCursor(Qt::PointingHandCursor);
}

IconButton::IconButton(const QIcon& icon, QWidget* parent) : IconButton(parent)
{
    setIcon(icon);
}

void IconButton::paintEvent(QPaintEvent*)
{
    // No frame and no background: only the icon, darker while pressed, greyed while disabled, and a
    // focus mark for the keyboard.
    QPainter painter(this);
    const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : (isDown() ? QIcon::Active : QIcon::Normal);
    const QSize side = iconSize().boundedTo(size());
    const QRect target(QPoint((width() - side.width()) / 2, (height() - side.height()) / 2), side);
    icon().paint(&painter, target, Qt::AlignCenter, mode);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace vx
