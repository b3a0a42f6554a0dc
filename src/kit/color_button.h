// The colour button: shows the chosen colour and, when pressed, drops down the document's colours as
// swatches in a set number of columns under their label. UI thread only.
#pragma once

#include <QColor>
#include <QList>
#include <QToolButton>

class QLabel;
class QMenu;

namespace vx {

class SwatchBar;

class ColorButton : public QToolButton {
    Q_OBJECT
public:
    explicit ColorButton(QWidget* parent = nullptr);
    ~ColorButton() override;

    void SetColumnsNumber(int columns);
    // The colours offered, under their label; the chosen colour is the first of them.
    void SetDocumentColors(const QString& label, const QList<QColor>& colors);
    void SetColor(const QColor& color);
    QColor GetColor() const { return m_color; }

    // The drop-down and its swatches, for whoever needs to look inside.
    QMenu* DropDown() const { return m_menu; }
    SwatchBar* Swatches() const { return m_swatches; }

signals:
    void colorPicked(const QColor& color);

private:
    void ShowColor();

    QMenu* m_menu = nullptr;
    QLabel* m_label = nullptr;
    SwatchBar* m_swatches = nullptr;
    QColor m_color{0, 0, 0};
    int m_nColumns = 1;
};

} // namespace vx
