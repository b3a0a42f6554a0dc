// The debug window (template 317): what the controller sends, the RX and TX counters, five free send
// rows with auto send, the receive switch, board information and the firmware upgrade. Modeless and
// topmost, at most one at a time (the view's open flag); the link shows its traffic here through
// vx::DebugDisplay. UI thread.
#pragma once

#include "kit/kit_dialog.h"
#include "link/debug_display.h"
#include "link/debug_sender.h"
#include "res/dialog_ids.h"

#include <array>

class CMyRichEdit;
class QCheckBox;
class QLineEdit;

namespace vx {
class WallLink;
}

class CDebugMsgDlg : public vx::KitDialog, public vx::DebugDisplay {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_DEBUG_MSG;

    explicit CDebugMsgDlg(vx::WallLink& link, QWidget* parent = nullptr);
    ~CDebugMsgDlg() override;

    void OnSendRow(int nRow);
    void OnAutoSend();
    void OnBoardInfo();

    CMyRichEdit* ReceiveArea() const { return m_rxArea; }
    const vx::DebugSender& Sender() const { return m_sender; }

    // vx::DebugDisplay
    void AppendRxText(const QString& piece) override;
    int RxLineCount() const override;
    void ClearRxText() override;
    void ShowRxCount(qint64 nCount) override;
    void ShowTxCount(int nCount) override;

protected:
    bool OnInitDialog() override;

private:
    vx::DebugSender::Row ReadRow(int nRow) const;

    vx::WallLink& m_link;
    CMyRichEdit* m_rxArea = nullptr;
    std::array<QCheckBox*, vx::DebugSender::kRows> m_checkHex{};
    std::array<QLineEdit*, vx::DebugSender::kRows> m_editRow{};
    QLineEdit* m_editInterval = nullptr;
    QCheckBox* m_checkAutoSend = nullptr;
    vx::DebugSender m_sender;
};
