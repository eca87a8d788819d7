#pragma once
// The "Set Criteria" dialog: up to three constituent criteria of a plot window, the zone legend
// and, from the portfolio editor, the zone's segment limits; and the texts built from them.
#include <cstdint>
#include <string>

#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

inline constexpr int kCriteria = 3;
inline constexpr int kCriteriaListCapacity = 250;

// The button that closed the dialog.
enum class CriteriaClose { OK, Cancel };

namespace dialogs {
class frmcriteria;
}

// The three lists and the form's criteriaConstituentCodes for the run held in slot: its
// constituents, then the derived codes 22, 23 and 24 (22 alone for a file of variant 2). Selects
// nothing.
void FillCriteriaLists(dialogs::frmcriteria& form, int slot);

// Fills the criteria, bounds and legend controls from window w's settings. A stored criterion
// whose constituent the lists do not offer is dropped. With rebuildLegend the default legend's
// check box is switched on with events live, so the legend text is rebuilt at once. Events are
// muted while the controls are set and stay muted on return unless rebuildLegend unmuted them; the
// caller unmutes before the modal show.
void FillCriteriaControls(dialogs::frmcriteria& form, int w, bool rebuildLegend);

// The criteria of window w as one line of the item list: "10<Tracer<20,0.5<Susp. solids<6".
std::string FormatCriteriaText(int w);

// Stores the dialog's criteria and bounds into the current window and, while its default legend is
// on, rebuilds the legend text; then shows the legend in txtlegend.
void BuildCriteriaLegend(dialogs::frmcriteria& form);
// The legend line of a window's criteria: "Zone:" and "lower<name<upper" for each criterion set,
// joined by ","; "Zone" when none is set.
std::string DefaultCriteriaLegend(PlotWindowSettings& s);

// The dialog opened from the portfolio editor for window w, whose item lies on branch `branch`
// (from 1; another number means the first) of the run in the edited slot: the criteria and, below
// them, the zone's segment limits over that branch, stored into the window when chosen.
void ShowZoneCriteriaDialog(dialogs::frmcriteria& dialog, int w, int branch);

// The dialog opened by a click on window w's criteria label: zone marking switched on and the
// portfolio marked changed whichever button closes it (the label is drawn only while marking is
// on, so Cancel leaves it on), the criteria offered from the run of the window's main item (slot
// mainItem), without the zone's segment limits. The caller redraws the window.
void ShowPlotCriteriaDialog(dialogs::frmcriteria& dialog, int w, int mainItem);

// Event handlers of frmcriteria.
void CriteriaCheckClick(dialogs::frmcriteria& form, int criterion);
void CriteriaListClick(dialogs::frmcriteria& form, int criterion);
void CriteriaBoundChange(dialogs::frmcriteria& form);
void CriteriaLegendCheckClick(dialogs::frmcriteria& form);
void CriteriaLegendChange(dialogs::frmcriteria& form);
void CriteriaOkClick(dialogs::frmcriteria& form);
void CriteriaCancelClick(dialogs::frmcriteria& form);

}  // namespace vesk
