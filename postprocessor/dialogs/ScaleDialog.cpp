#include "postprocessor/dialogs/ScaleDialog.h"

#include "postprocessor/dialogs/frmscale.h"

namespace vesk::dialogs {

void HideDateLabelChoice(frmscale& dialog) { dialog.chkdate.SetVisible(false); }

void ClearChangeAllWindows(frmscale& dialog) { dialog.chkall.SetValue(0); }

}  // namespace vesk::dialogs
