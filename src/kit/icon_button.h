// A flat push button that shows only an icon, drawn without a frame over its parent's background,
// and the program's own 32 x 32 step arrows for it. UI thread only.
#pragma once

#include <QIcon>
#include <QPushButton>

namespace vx {

// The step arrows of the picture adjustment: pointing left (step down) or right (step up).
enum class StepArrow { Left, Right };
QIcon StepArrowIcon(StepArrow direction);

class IconButton : public QPushButton {
    Q_OBJECT
public:
    explicit IconButton(QWidget* parent = nullptr);
    IconButton(const QIcon& icon, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vx
