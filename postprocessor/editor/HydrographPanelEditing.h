#pragma once
// Clicks on the hydrograph panel of an Animation window: its plot area moves the animation to the
// clicked day; its titles and axes open their dialogs.
#include "platform/base/Calendar.h"
#include "postprocessor/editor/EditClickedPlotElement.h"

namespace vesk {

class PlotElementForms;

// The panel's element the editor found under the pointer in window w; dates typed into its X scale
// count from dateEntryStart.
void EditHydrographPanel(PlotElement element, int w, const base::CivilDate& dateEntryStart, PlotElementForms& forms);

// The output day nearest the day under the pointer across window w's panel is shown, in w and,
// for a left click or a panel-only window, in every other Animation window (each by the run of
// its own main item); a day before the first output day of w's run moves nothing. The click is
// consumed either way.
void EditHydrographPlotArea(int w);

}  // namespace vesk
