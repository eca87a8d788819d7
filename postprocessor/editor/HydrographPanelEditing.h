#pragma once
// Clicks on the hydrograph panel of an Animation window: its plot area moves the animation to the
// clicked day.
namespace vesk {

// When the pointer lies in window w's panel plot area: the output day nearest the clicked day is
// shown, in w and, for a left click or a panel-only window, in every other Animation window (each
// by the run of its own main item); a day before the first output day of w's run moves nothing.
// The click is consumed either way. False when the pointer lies outside the plot area.
bool EditHydrographPlotArea(int w);

}  // namespace vesk
