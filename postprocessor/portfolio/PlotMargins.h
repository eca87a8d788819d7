#pragma once
// The white-space fractions by which the plot driver widens a window's data range; defaults until
// "whitespace.dat" replaces them.

namespace vesk {

struct PlotMargins {
  double plotMargin01 = 0.25, plotMargin02 = 0.1, plotMargin03 = 0.2, plotMargin04 = 0.35;
  double plotMargin05 = 0.25, plotMargin06 = 0.35, plotMargin07 = 0.2, plotMargin08 = 0.35;
  double plotMargin09 = 0.25, plotMargin10 = 0.45, plotMargin11 = 1.9;
  double plotMargin12 = 0.15, plotMargin13 = 0.33, plotMargin14 = 0.25, plotMargin15 = 0.75;
};

}  // namespace vesk
