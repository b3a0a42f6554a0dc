// The swatch bar's buttons, layout and keys. UI thread only.
#include "kit/swatch_bar.h"

#include "i18n/ui_text.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>

namespace vx {

namespace {

// Side is the icon's full width and height in pixels; SetPalette passes 22 - 8 = 14, which leaves
// 4 pixels of button on each side.
QIcon SwatchIcon(const QColor& color, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(QColor(96, 96, 96));
    // A one-pixel outline covers one pixel more than the size it is given, so side - 1 puts the
    // right and bottom edges on the last pixels (0 to 13 for a side of 14) instead of outside the
    // pixmap.
    painter.drawRect(0, 0, side - 1, side - 1);
    return QIcon(pixmap);
}

// No UI text names a colour, so the swatches read these.
struct ColorName {
    QRgb rgb;
    const char* chinese;
    const char* english;
};
// clang-format off
constexpr ColorName kColorNames[] = {
    {qRgb(255, 0, 0),     "红色", "Red"},
    {qRgb(255, 255, 0),   "黄色", "Yellow"},
    {qRgb(0, 255, 0),     "绿色", "Green"},
    {qRgb(0, 255, 255),   "青色", "Cyan"},
    {qRgb(0, 0, 255),     "蓝色", "Blue"},
    {qRgb(255, 0, 255),   "品红", "Magenta"},
    {qRgb(192, 192, 192), "银色", "Silver"},
    {qRgb(255, 255, 255), "白色", "White"},
    {qRgb(0, 0, 0),       "黑色", "Black"},
};
// clang-format on

} // namespace

QString SwatchName(const QColor& color)
{
    for (const ColorName& row : kColorNames) {
        if (row.rgb == color.rgb())
            return QString::fromUtf8(g_language == 1 ? row.english : row.chinese);
    }
    return QStringLiteral("(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

SwatchBar::SwatchBar(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

SwatchBar::~SwatchBar() = default;

void SwatchBar::SetPalette(const QList<QColor>& colors, int columns)
{
    qDeleteAll(m_swatches);
    m_swatches.clear();
    m_colors = colors;
    m_nColumns = columns;
    const int iconSide = kSwatchSize - 8;
    for (int i = 0; i < m_colors.size(); ++i) {
        auto* swatch = new QToolButton(this);
        swatch->setAutoRaise(true);
        swatch->setCheckable(true);
        // The bar keeps the focus, so its keys move the selection.
        swatch->setFocusPolicy(Qt::NoFocus);
        swatch->setIconSize(QSize(iconSide, iconSide));
        swatch->setIcon(SwatchIcon(m_colors[i], iconSide));
        swatch->setAccessibleName(SwatchName(m_colors[i]));
        swatch->setToolTip(SwatchName(m_colors[i]));
        // The lambda keeps the index, not the colour. It stays right because the buttons are
        // rebuilt whenever m_colors is replaced.
        connect(swatch, &QToolButton::clicked, this, [this, i] { Pick(i); });
        swatch->show();
        m_swatches.append(swatch);
    }
    // SetSelectedIndex ignores index 0 of an empty palette, so without this reset an old index
    // would survive and GetColor would read past the end of m_colors.
    m_nSelected = -1;
    SetSelectedIndex(0);
    LayOut();
    updateGeometry();
}

QColor SwatchBar::GetColor() const
{
    return m_nSelected >= 0 ? m_colors[m_nSelected] : QColor();
}

bool SwatchBar::SetColor(const QColor& color)
{
    for (int i = 0; i < m_colors.size(); ++i) {
        // rgb() leaves alpha out, so colours that differ only in transparency count as the same.
        if (m_colors[i].rgb() == color.rgb()) {
            SetSelectedIndex(i);
            return true;
        }
    }
    return false;
}

void SwatchBar::SetSelectedIndex(int index)
{
    if (index < 0 || index >= m_colors.size())
        return;
    m_nSelected = index;
    // Every button is set, the chosen one too: a click on the selected swatch has just unchecked
    // it, and this checks it again.
    for (int i = 0; i < m_swatches.size(); ++i)
        m_swatches[i]->setChecked(i == index);
    setAccessibleDescription(SwatchName(m_colors[index]));
}

void SwatchBar::Pick(int index)
{
    if (index < 0 || index >= m_colors.size())
        return;
    // Selecting comes before the signal, so a slot that calls GetColor already gets the new
    // colour.
    SetSelectedIndex(index);
    emit picked(m_colors[index]);
}

int SwatchBar::ColumnCount() const
{
    if (m_nColumns > 0)
        return m_nColumns;
    // A width of 100 fits 100 / 22 = 4 columns. The result is at least 1, even for a narrow bar or
    // an empty palette, because LayOut divides by it.
    const int fit = std::max(1, width() / kSwatchSize);
    return std::max(1, std::min<int>(fit, int(m_colors.size())));
}

void SwatchBar::LayOut()
{
    const int columns = ColumnCount();
    for (int i = 0; i < m_swatches.size(); ++i)
        m_swatches[i]->setGeometry((i % columns) * kSwatchSize, (i / columns) * kSwatchSize, kSwatchSize, kSwatchSize);
}

QSize SwatchBar::sizeHint() const
{
    const int count = int(m_colors.size());
    if (count == 0)
        return QSize(kSwatchSize, kSwatchSize);
    const int columns = m_nColumns > 0 ? m_nColumns : count;
    // Rounds up to count a partly filled last row: 10 colours in 4 columns give 13 / 4 = 3 rows,
    // so 88 by 66 pixels. The default layout asks for a single row.
    const int rows = (count + columns - 1) / columns;
    return QSize(std::min(columns, count) * kSwatchSize, rows * kSwatchSize);
}

void SwatchBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void SwatchBar::keyPressEvent(QKeyEvent* event)
{
    const int count = int(m_colors.size());
    if (count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int columns = ColumnCount();
    const int current = std::max(m_nSelected, 0);
    int next = -1;
    // Targets may leave the palette here and are clamped below: with 10 colours in 5 columns, Down
    // from 7 gives 12 and ends on 9, Up from 2 gives -3 and ends on 0.
    switch (event->key()) {
    case Qt::Key_Left: next = current - 1; break;
    case Qt::Key_Right: next = current + 1; break;
    case Qt::Key_Up: next = current - columns; break;
    case Qt::Key_Down: next = current + columns; break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = count - 1; break;
    case Qt::Key_Space: next = current; break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // A move past either end stays on the end swatch.
    Pick(std::clamp(next, 0, count - 1));
    event->accept();
}

} // namespace vx
