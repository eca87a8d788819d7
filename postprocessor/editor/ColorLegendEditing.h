#pragma once
// Clicks on the colour legend of an Animation or Time-Depth window: the blended scale's top,
// bottom and step, or the band table, for the window and, on request, for the other windows of
// its plot type and colour type.
#include <functional>

namespace vesk {

class PlotElementForms;
namespace dialogs {
class frmcscale;
}

// A click on window w's editable colour legend: the dialog of the window's colour type. False,
// with nothing shown, for a colour type that is neither blended nor banded: the click goes on.
bool EditColorLegend(int w, PlotElementForms& forms);

// The band dialog for banded window w, then the redraws (redraw makes a window current and draws
// it): w alone, or first every other window of its plot type that is banded, with a copy of w's
// table, and w last.
void EditColorBands(dialogs::frmcscale& form, int w, const std::function<void(int k)>& redraw);

}  // namespace vesk
