// The other-options page: its rows. UI thread only.
#include "pages/other_seup_dlg.h"

#include "kit/dialog_units.h"

COtherSeupDlg::COtherSeupDlg(QWidget* parent) : vx::OptionPage(IDD, vx::kOtherOptionRows, parent)
{
    resize(vx::DluSize(170, BottomDlu()));
}
