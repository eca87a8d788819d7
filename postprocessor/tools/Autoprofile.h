#pragma once
// Autoprofile: a new portfolio of Profile items, one for every field-data set that has a plot
// window, built by hand in "Create Portfolio from Field Data" or at once by the Express commands.
#include <array>
#include <string>
#include <vector>

#include "postprocessor/runfiles/RunLimits.h"
#include "postprocessor/portfolio/FieldDataSets.h"

namespace vesk {

class PortfolioWindow;

// The slot of the template item whose copies the sets become.
inline constexpr int kTemplateSlot = 1;

// What the items of the sets take besides the template: the constituent box of each window
// (its selected position, -1 for none) and the listed files, file number f at index f - 1.
struct SetItemChoices {
  std::array<int, kPlotWindows + 1> constituentPosition{};
  std::vector<std::string> files;
};

// The three Express commands.
enum class ExpressCommand { Overlaid, DatesPerStation, StationsPerDate };

// Rebuilds the table of sets from the files against the run of the template (slot 1) and the
// branch of the edited item (slot 61), reading each file into slot 61, and puts it in order. A run
// without output times leaves no sets, a full table keeps the sets found; both are shown.
void ReadFieldDataSets(const std::vector<std::string>& files, const SetOrder& order);

// Replaces the portfolio by the items of the sets that have a window, after the question about
// unsaved changes; false, with the portfolio untouched, when the user cancels it or a window of a
// set has no constituent (the message names the window). Express commands also set their windows'
// sub-plot options and cap the portfolio at its 60 items.
bool CreatePortfolioFromSets(PortfolioWindow& f, const SetItemChoices& choices, const ExpressCommand* express);


// The portfolio emptied and the six windows reset for the items of the sets.
void ResetPortfolioForSets(PortfolioWindow& f);
// Appends the Profile item of set i, a copy of the template with the set's segment, time, file
// and window; the new item is also the edited one.
void AddProfileItemForSet(int i, const SetItemChoices& choices, const ExpressCommand* express);

}  // namespace vesk
