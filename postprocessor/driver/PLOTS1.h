#pragma once
// The plot driver: the one procedure that (re)draws a plot window, on its window or the printer.

namespace vesk {

// Draws window currentWindow on currentPlotForm (device 0) or on the printer (any other value):
// menus, placement, fonts, data ranges, scales, plot area, axes, titles, legends, hydrograph
// panel, the renderer of the window's plot type and the grid lines, in that order. The window's
// busy flag is cleared on every way out; a failing phase is reported and the program goes on.
void DrawPlotWindow(int& device);

}  // namespace vesk
