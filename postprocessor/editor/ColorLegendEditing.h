#pragma once
// Clicks on the colour legend of an Animation or Time-Depth window: the blended scale's top,
// bottom and step, or the band table, for the window and, on request, for the other windows of
// its plot type and colour type.
#include <string>

namespace vesk {

namespace dialogs {
class frmcscale;
}

// Whether window w's legend can be edited: its main item comes from a plot file, or from a
// command-file run with a constituent of 17 or less.
bool ColorLegendEditable(int w);

// The blended legend's three texts as typed, checked in the legend's own order; problem is the
// reason for refusing them, empty when they are taken.
struct ColorLegendEntry {
  double top = 0, bottom = 0, step = 0;
  std::string problem;
};
ColorLegendEntry ReadColorLegendEntry(const std::string& top, const std::string& bottom, const std::string& step);

// A click on window w's colour legend: when the pointer lies in the legend of an Animation or
// Time-Depth window that shows it (not only its hydrograph panel) and the legend is editable, the
// dialog of the window's colour type is shown and true returned; otherwise false, and the editor
// goes on with its next test.
bool EditColorLegend(dialogs::frmcscale& bands, int w);

// The band dialog for banded window w, then the redraws: w alone, or first every other window of
// its plot type that is banded, with a copy of w's table, and w last.
void EditColorBands(dialogs::frmcscale& form, int w);

}  // namespace vesk
