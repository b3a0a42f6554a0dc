// The communication setup (template 312): the four serial channels, network mode with the server
// address and its search, port detection in the caption. Modal; the view closes the link before it
// runs, OK stores the settings and reopens the link. UI thread.
#pragma once

#include "kit/kit_dialog.h"
#include "link/comm_setup_model.h"
#include "res/dialog_ids.h"

#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace vx {
class Ipv4AddressEdit;
class WallLink;
} // namespace vx

class CSetupCommDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_SETUP_COMM;
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 280;

    CSetupCommDlg(vx::WallLink& link, QWidget* parent = nullptr);
    ~CSetupCommDlg() override;

    void DetectPorts();
    void OnSearchServer();
    void OnConfirm();

    // The detection's probe; tests put their own here before the dialog opens.
    vx::PortProbe m_probe = vx::DevicePortProbe();

protected:
    bool OnInitDialog() override;
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateControlStates();
    void SelectStored(int nChannel);
    void OnUseChanged(int nChannel);
    void OnNetworkChanged();

    vx::WallLink& m_link;
    std::array<QComboBox*, 4> m_comboCom{};
    std::array<QComboBox*, 4> m_comboBaud{};
    QString m_strCaption;
    vx::Ipv4AddressEdit* m_serverAddr = nullptr;
    QListWidget* m_localList = nullptr;
    std::array<QCheckBox*, 4> m_checkUse{};
    std::array<QCheckBox*, 4> m_checkAuto{};
    QCheckBox* m_checkNetwork = nullptr;
    QPushButton* m_searchButton = nullptr;
    vx::CommSetupModel m_model;
};
