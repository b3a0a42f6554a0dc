// The subtitle page of the extension bar: switches the units' scrolling caption on with its options,
// off, synchronises, plays and pauses it, changes single options, and sends the caption's text.
// Lives as long as the bar; UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "link/subtitle_options.h"
#include "res/dialog_ids.h"

#include <QString>
#include <array>

class QComboBox;
class QLineEdit;

class CSubtitleFuncDlg : public vx::KitFormPage {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_SUBTITLE;

    explicit CSubtitleFuncDlg(QWidget* parent = nullptr);
    ~CSubtitleFuncDlg() override;

    void FillOptionLists();
    void ReadOptions();

    void OnSubtitleOn();
    void OnSubtitleOff();
    void OnSubtitleSync();
    void OnSubtitlePlay();
    void OnSubtitlePause();
    void OnSendText();
    // A choice in one of the five option lists, or in the delay list.
    void OnOptionChosen(int nOption);
    void OnDelayChosen();

    vx::SubtitleCodes m_codes;
    QString m_strPausePos = QStringLiteral("1");

protected:
    bool OnInitDialog() override;
    // Enter in the caption edit sends the text, in the pause edit it pauses; neither goes further.
    bool PreTranslateMessage(QObject* target, QEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    uint8_t& CodeOf(int nOption);

    std::array<QComboBox*, 5> m_cboOptions{};
    QComboBox* m_cboDelay = nullptr;
    QLineEdit* m_edtPausePos = nullptr;
    QLineEdit* m_edtText = nullptr;
};
