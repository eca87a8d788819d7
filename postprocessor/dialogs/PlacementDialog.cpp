/*
 * Lets openers show the placement form through its forward declaration alone.
 */
#include "postprocessor/dialogs/PlacementDialog.h"

#include "postprocessor/dialogs/frmlocate.h"

namespace vesk::dialogs {

void ShowPlacementDialog(frmlocate& dialog) { dialog.ShowModal(); }

}  // namespace vesk::dialogs
