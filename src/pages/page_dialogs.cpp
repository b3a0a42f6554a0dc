// Registers the pages' dialogs with the wall view. UI thread only.
#include "pages/page_dialogs.h"

#include "pages/board_type_dlg.h"
#include "pages/image_adjust_dlg.h"
#include "pages/interface_setup_dlg.h"
#include "pages/matrix_re_name_dlg.h"
#include "pages/matrix_setup_dlg.h"
#include "pages/spcial_shaped_splice_dlg.h"
#include "pages/unit_color_mgr_dlg.h"
#include "workspace/vexilo_view.h"

namespace vx {

// Hands the view one factory for each dialog it can open from the pages. The lambdas capture
// nothing: the view a dialog works on arrives as the argument when the factory is called, not at
// registration. All of them return the dialog as a plain QWidget, so the view needs no knowledge
// of the concrete classes.
void InstallPageDialogs(CVexiloView& view)
{
    // Each opening refills every control anyway, so the view runs a new dialog each time.
    view.SetDialogFactory(ViewDialog::SetupInterface,
                          [](CVexiloView& owner) -> QWidget* { return new CInterfaceSetupDlg(owner); });
    view.SetDialogFactory(ViewDialog::BoardType,
                          [](CVexiloView& owner) -> QWidget* { return CBoardTypeDlg::CreateFor(owner); });
    view.SetDialogFactory(ViewDialog::UnitColor,
                          [](CVexiloView& owner) -> QWidget* { return CUnitColorMgrDlg::CreateFor(owner); });
    view.SetDialogFactory(ViewDialog::SpecialSplice,
                          [](CVexiloView& owner) -> QWidget* { return CSpcialShapedSpliceDlg::CreateFor(owner); });
    view.SetDialogFactory(ViewDialog::ImageAdjust, &CImageAdjustDlg::OpenFor);
    // The view goes in twice, as the object the dialog works on and as its parent widget; the
    // rename dialog below does the same.
    view.SetDialogFactory(ViewDialog::SetupMatrix,
                          [](CVexiloView& owner) -> QWidget* { return new CMatrixSetupDlg(owner, &owner); });
    view.SetDialogFactory(ViewDialog::MatrixRename,
                          [](CVexiloView& owner) -> QWidget* { return new CMatrixReNameDlg(owner, &owner); });
}

} // namespace vx
