// A scroll bar that frames a view and is never scrolled: at rest (no pointer over it, nothing
// pressed) what it paints changes only with its size, range and look, so it keeps that painting and
// draws it again while nothing changed. UI thread only.
#pragma once

#include <QPixmap>
#include <QScrollBar>

namespace vx {

class StillScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit StillScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    // The bar at rest as the style paints it, at the given pixel ratio.
    QImage PaintAtRest(qreal ratio) const;

    QPixmap m_painted;
};

} // namespace vx
