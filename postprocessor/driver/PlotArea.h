#pragma once
// The plot area of a window: margins by plot type, the Scale rectangle around the axes, the
// legend strip, the frame, and the stored PlotScales every later phase draws in.
namespace vesk {

// The margins as fractions of the axis ranges, by the plot type of the window's first item.
void SetPlotMargins(int window, int device);

// After the automatic scales: lays out and applies the Scale on the device, draws the frame and the legend strip,
// stores the window's scales and, on the screen, its X-axis box and an emptied overlay list.
// False, with nothing drawn, when an axis has equal or non-numeric limits: no Scale spans them.
bool SetPlotArea(int window, int device);

}  // namespace vesk
