// The protocol form of one video matrix on a tab of the matrix setup: protocol, input count, address,
// command delay and mapping mode, each written into the matrix's record as soon as it is picked, and
// the way to the input rename. One design for the three matrices, told apart by a row of
// kMatrixForms. Owned by its setup dialog; UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "res/string_ids.h"

#include <array>
#include <cstdint>

class CMatrixSetupDlg;
class QComboBox;
struct MatrixConfig;

// The five lists of a form, in their template order.
enum class MatrixFormList : uint8_t { Protocol, Inputs, Address, Delay, Mapping };
inline constexpr int kMatrixFormLists = 5;

struct MatrixFormRow {
    uint32_t m_nTemplate;
    uint32_t m_nTabLabel;  // message text of the tab
    uint8_t m_nMatrix;     // 0 AV, 1 VGA, 2 HDMI: the record and the rename dialog's matrix
    std::array<uint32_t, kMatrixFormLists> m_nLists;
    std::array<uint32_t, kMatrixFormLists> m_nLabels;
    uint32_t m_nRename;
    bool m_bFillsOnOpening; // else the setup dialog fills it on its first timer tick
};

inline constexpr MatrixFormRow kMatrixForms[] = {
    {IDD_MATRIX_VIDEO_FORM, IDS_MATRIX_TAB_VIDEO, 0,
     {IDC_AVFORM_PROTOCOL, IDC_AVFORM_INPUTS, IDC_AVFORM_ADDRESS, IDC_AVFORM_DELAY, IDC_AVFORM_CONFIG},
     {IDC_AVFORM_PROTOCOL_LABEL, IDC_AVFORM_INPUTS_LABEL, IDC_AVFORM_ADDRESS_LABEL, IDC_AVFORM_DELAY_LABEL,
      IDC_AVFORM_CONFIG_LABEL},
     IDC_AVFORM_RENAME, true},
    {IDD_MATRIX_VGA_FORM, IDS_MATRIX_TAB_VGA, 1,
     {IDC_VGAFORM_PROTOCOL, IDC_VGAFORM_INPUTS, IDC_VGAFORM_ADDRESS, IDC_VGAFORM_DELAY, IDC_VGAFORM_CONFIG},
     {IDC_VGAFORM_PROTOCOL_LABEL, IDC_VGAFORM_INPUTS_LABEL, IDC_VGAFORM_ADDRESS_LABEL, IDC_VGAFORM_DELAY_LABEL,
      IDC_VGAFORM_CONFIG_LABEL},
     IDC_VGAFORM_RENAME, false},
    {IDD_MATRIX_HDMI_FORM, IDS_MATRIX_TAB_HDMI, 2,
     {IDC_HDMIFORM_PROTOCOL, IDC_HDMIFORM_INPUTS, IDC_HDMIFORM_ADDRESS, IDC_HDMIFORM_DELAY, IDC_HDMIFORM_CONFIG},
     {IDC_HDMIFORM_PROTOCOL_LABEL, IDC_HDMIFORM_INPUTS_LABEL, IDC_HDMIFORM_ADDRESS_LABEL, IDC_HDMIFORM_DELAY_LABEL,
      IDC_HDMIFORM_CONFIG_LABEL},
     IDC_HDMIFORM_RENAME, false},
};

class CMatrixSetupForm : public vx::KitFormPage {
    Q_OBJECT
public:
    CMatrixSetupForm(const MatrixFormRow& row, CMatrixSetupDlg& setup);
    ~CMatrixSetupForm() override;

    const MatrixFormRow& Row() const { return m_row; }
    QComboBox* List(MatrixFormList which) const { return m_lists[size_t(which)]; }

    // Fills the five lists and selects in each the entry of the record's text, none when the text
    // is no entry; opening the form that way changes nothing.
    void FillMatrixForm();
    // The operator picked an entry: it replaces the record's text at once.
    void OnListActivated(MatrixFormList which);
    void OnRename();

protected:
    bool OnInitDialog() override;

private:
    MatrixConfig& Record() const;

    const MatrixFormRow& m_row;
    CMatrixSetupDlg& m_setup;
    std::array<QComboBox*, kMatrixFormLists> m_lists{};
};

class CMatrixVideoSetupForm : public CMatrixSetupForm {
    Q_OBJECT
public:
    explicit CMatrixVideoSetupForm(CMatrixSetupDlg& setup) : CMatrixSetupForm(kMatrixForms[0], setup) {}
};

class CMatrixVgaSetupForm : public CMatrixSetupForm {
    Q_OBJECT
public:
    explicit CMatrixVgaSetupForm(CMatrixSetupDlg& setup) : CMatrixSetupForm(kMatrixForms[1], setup) {}
};

class CMatrixHdmiSetupForm : public CMatrixSetupForm {
    Q_OBJECT
public:
    explicit CMatrixHdmiSetupForm(CMatrixSetupDlg& setup) : CMatrixSetupForm(kMatrixForms[2], setup) {}
};
