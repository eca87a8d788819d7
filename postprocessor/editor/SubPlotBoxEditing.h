#pragma once
// Clicks in the sub-plot boxes of a separated profile window: a sub-plot's title, the window's X
// and Y scales, or the window's place.
namespace vesk {

class PlotElementForms;

// A click in box `box` (0..15) of window w, at the pointer in the box's scale: the title of
// sub-plot box + 1 (box 15 has none, so its title is not edited), the X or Y scale of the whole
// window, or, anywhere else, the window's place; the window is redrawn.
void EditSubPlotBox(int w, int box, PlotElementForms& forms);

}  // namespace vesk
