// The swatch bar: the colours of a palette as small flat buttons, exactly one of them selected,
// picked by the mouse or the keys. Used by the picture dialog's quick colour correction and the unit
// colour dialog. UI thread only.
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QToolButton;

namespace vx {

class SwatchBar : public QWidget {
    Q_OBJECT
public:
    // The default layout: as many columns as fit across the bar's width.
    static constexpr int kDefaultColumns = -1;

    explicit SwatchBar(QWidget* parent = nullptr);
    ~SwatchBar() override;

    // Shows the palette in `columns` columns (kDefaultColumns: the default layout) and selects its
    // first colour. An empty palette shows nothing and has no selection.
    void SetPalette(const QList<QColor>& colors, int columns = kDefaultColumns);
    const QList<QColor>& palette() const { return m_colors; }

    // The selected colour; invalid without a palette.
    QColor GetColor() const;
    // Selects the first swatch of that colour; false (selection kept) when the palette lacks it.
    // Emits nothing.
    bool SetColor(const QColor& color);
    int selectedIndex() const { return m_nSelected; }
    // Selects swatch `index` (ignored outside the palette) without emitting picked.
    void SetSelectedIndex(int index);

    // Side of one swatch in pixels, its frame included.
    static constexpr int kSwatchSize = 22;

signals:
    // The operator picked a swatch (a click, or a key that moved the selection).
    void picked(const QColor& color);

public:
    // The palette's rows and columns of swatches.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int ColumnCount() const;
    void LayOut();
    void Pick(int index);

    QList<QColor> m_colors;
    QList<QToolButton*> m_swatches;
    int m_nColumns = kDefaultColumns;
    int m_nSelected = -1;
};

// The accessible name of a swatch in the current language: the colour's plain name ("Red", "红色")
// for the palettes' pure colours, silver, white and black, else "(red, green, blue)".
QString SwatchName(const QColor& color);

} // namespace vx
