#pragma once
// A click in the plot area of an Animation window's hydrograph panel moves the animation to the
// clicked day.
namespace vesk {

// The output day nearest the day under the pointer across window w's panel is shown, in w and,
// for a left click or a panel-only window, in every other Animation window (each by the run of
// its own main item); a day before the first output day of w's run moves nothing. The click is
// consumed either way.
void EditHydrographPlotArea(int w);

}  // namespace vesk
