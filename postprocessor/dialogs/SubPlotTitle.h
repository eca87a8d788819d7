#pragma once
// The "Plot Titles" dialog on one sub-plot of a separated profile window: its title alone, with
// Change All for the window's fifteen sub-plots.
#include <functional>
#include <string>

#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk::dialogs {

class frmtitles;

// The dialog's result for sub-plot subPlot (1..15), or for all fifteen with changeAll: "Use
// Default" keeps the stored titles and makes them default ones; otherwise the text becomes a
// fixed title.
void StoreSubPlotTitle(PlotWindowSettings& s, int subPlot, bool changeAll, bool useDefault, const std::string& text);

// Opens the dialog with only the title row and Change All (unchecked),
// stores the result into window w and gives the dialog back its whole-window form; then redraw.
void EditSubPlotTitle(frmtitles& dialog, int w, int subPlot, const std::function<void()>& redraw);

}  // namespace vesk::dialogs
