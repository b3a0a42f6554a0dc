// The colour button's face and its drop-down of swatches. UI thread only.
#include "kit/color_button.h"

#include "kit/swatch_bar.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace vx {

// The menu, as a child of the button, owns the panel and the action, so all of the drop-down goes
// with the button.
ColorButton::ColorButton(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_menu = new QMenu(this);
    auto* panel = new QWidget(m_menu);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    m_label = new QLabel(panel);
    m_label->setTextFormat(Qt::PlainText);
    m_swatches = new SwatchBar(panel);
    layout->addWidget(m_label);
    layout->addWidget(m_swatches);
    auto* action = new QWidgetAction(m_menu);
    action->setDefaultWidget(panel);
    m_menu->addAction(action);
    // Dropped down without a nested event loop, so nothing waits on the menu while it is open.
    connect(this, &QToolButton::clicked, this, [this] { m_menu->popup(mapToGlobal(rect().bottomLeft())); });
    // The colour is stored before colorPicked goes out, so a slot that calls GetColor() already
    // reads the new one.
    connect(m_swatches, &SwatchBar::picked, this, [this](const QColor& color) {
        SetColor(color);
        m_menu->hide();
        emit colorPicked(color);
    });
    ShowColor();
}

ColorButton::~ColorButton() = default;

// A count below 1 becomes 1. The count is kept because SetDocumentColors lays out its colours with
// it and then fixes the bar's size.
void ColorButton::SetColumnsNumber(int columns)
{
    m_nColumns = std::max(1, columns);
    m_swatches->SetPalette(m_swatches->palette(), m_nColumns);
}

void ColorButton::SetDocumentColors(const QString& label, const QList<QColor>& colors)
{
    m_label->setText(label);
    m_swatches->SetPalette(colors, m_nColumns);
    m_swatches->setFixedSize(m_swatches->sizeHint());
    // An empty list has no first colour, so the button keeps the one it showed.
    if (!colors.isEmpty())
        SetColor(colors.front());
}

// Emits nothing: colorPicked reports only a pick in the drop-down, not a colour set by code.
void ColorButton::SetColor(const QColor& color)
{
    m_color = color;
    m_swatches->SetColor(color);
    ShowColor();
}

void ColorButton::ShowColor()
{
    const QSize side(40, 12);
    QPixmap face(side);
    face.fill(m_color);
    QPainter painter(&face);
    painter.setPen(QColor(64, 64, 64));
    // The one-pixel outline reaches one past the given width and height, so 39 by 11 ends on the
    // last pixels of the 40 by 12 face.
    painter.drawRect(0, 0, side.width() - 1, side.height() - 1);
    // Painting must end before the pixmap is handed to the icon.
    painter.end();
    setIconSize(side);
    setIcon(QIcon(face));
    setAccessibleDescription(SwatchName(m_color));
    setToolTip(SwatchName(m_color));
}

} // namespace vx
