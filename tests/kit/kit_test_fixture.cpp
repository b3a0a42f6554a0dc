// The modal-loop driver and the control click of the kit tests. UI thread only.
#include "kit_test_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace vxtest {

bool DriveModal(const std::function<void()>& open, const std::function<void(QWidget* modal)>& inside)
{
    // A dialog opened from a modal dialog is driven while the outer one stays open.
    QWidget* const outer = QApplication::activeModalWidget();
    bool ran = false;
    bool rescued = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == outer || ran)
            return;
        ran = true;
        poll.stop();
        inside(modal);
    });
    // Only a guard against a hang: a correct test ends the loop long before.
    QTimer rescue;
    rescue.setSingleShot(true);
    rescue.setInterval(10000);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != outer) {
            rescued = true;
            modal->close();
        }
    });
    poll.start();
    rescue.start();
    open();
    return ran && !rescued;
}

void ClickControl(QWidget* control)
{
    const bool marked = qobject_cast<QCheckBox*>(control) != nullptr || qobject_cast<QRadioButton*>(control) != nullptr;
    const QPoint at = marked ? QPoint(6, control->height() / 2) : control->rect().center();
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
}

} // namespace vxtest
