#pragma once
// Autoprofile: the steps that make a new portfolio of Profile items, one for every field-data set
// that has a plot window; the form "Create Portfolio from Field Data" and the Express commands
// drive them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Message.h"
#include "postprocessor/portfolio/FieldDataSets.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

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
// without output times leaves no sets, a full table keeps the sets found; both return the message
// to show.
[[nodiscard]] std::optional<base::MessageRequest> ReadFieldDataSets(const std::vector<std::string>& files,
                                                                    const SetOrder& order);

// The first window that holds a set but has no constituent chosen; 0 when each has one.
int WindowWithoutConstituent(const SetItemChoices& choices);

// The portfolio emptied and the six windows reset for the items of the sets; the caller names the
// new portfolio in its window.
void ResetPortfolioForSets();
// The windows' settings the Separated commands reset besides.
void ResetSeparatedWindows();
// Appends the Profile item of set i, a copy of the template with the set's segment, time, file
// and window; the new item is also the edited one. Express commands also set their window's
// sub-plot options.
void AddProfileItemForSet(int i, const SetItemChoices& choices, const ExpressCommand* express);

}  // namespace vesk
