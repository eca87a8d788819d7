#pragma once
// The "Modify Scale" dialog as the scale editors use it.
namespace vesk::dialogs {

class frmscale;

// What every click on a plot resets: "Use Dates on Axis" hidden first, and, unless Alt is held,
// "Change all windows" cleared.
void HideDateLabelChoice(frmscale& dialog);
void ClearChangeAllWindows(frmscale& dialog);

}  // namespace vesk::dialogs
