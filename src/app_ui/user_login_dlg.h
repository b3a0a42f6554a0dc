// The login dialog that InitInstance runs before the main window: a borderless window with the
// background picture, the logo ("Logo.jpg" or the built-in one) and the password box. It checks
// the password slots when it opens and ends with OK only on a matching password. UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

#include <QPixmap>
#include <QPoint>
#include <optional>

class QFrame;
class QLineEdit;

class CUserLoginDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_USER_LOGIN;

    explicit CUserLoginDlg(QWidget* parent = nullptr);
    ~CUserLoginDlg() override;

    void InitPasswordSlots();
    void OnLogin();

    QPixmap m_bmpBackground;
    QPixmap m_bmpLogo;
    QFrame* m_stcLogo = nullptr;
    QFrame* m_stcFrame = nullptr;

protected:
    void DoDataExchange();
    // Enter in the password box is one login attempt and goes no further.
    bool PreTranslateMessage(QObject* target, QEvent* event);
    bool OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnPaint();
    void OnLButtonDown(const QPoint& globalPos);
    void DrawBackground(QPainter& dc);
    bool DrawLogo(QPainter& dc);
    void DrawDefaultLogo(QPainter& dc);

    QLineEdit* m_edtPassword = nullptr;
    // Where the window's corner sat relative to the cursor when a drag began; unset between drags.
    std::optional<QPoint> m_dragOffset;
};
