#pragma once
// Clicks on the legend rows of a plot window: "Legend Options" for the row's item, filled from
// it, shown, applied and the window redrawn; a Ctrl+click on a Profile or Time Series row copies
// the item instead. Each returns true when the pointer lay on one of its rows, so that the element
// editor stops there, and false, having done nothing, when it did not or the window is not of its
// kind.
namespace vesk {

// Rows 1..10 of a Profile window with its profiles overlaid or of a Time Series window, legend
// shown.
bool EditProfileTimeSeriesLegendEntry(int w);
// Row 1 of a Traces window; a Ctrl+click there does nothing.
bool EditTracesLegendEntry(int w);
// Rows 1..10 of a Dam Releases window, legend shown; a Ctrl+click edits as a plain click.
bool EditDamReleasesLegendEntry(int w);

}  // namespace vesk
