#pragma once
// The "Set Criteria" dialog: up to three constituent criteria of a plot window, the zone legend
// and, from the portfolio editor, the zone's segment limits; and the texts built from them.
#include <cstdint>
#include <string>

#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/state/criteria_dialog.h"

namespace vesk {

// The controls of frmcriteria. Criteria are numbered 1..3. Changing a control from code runs its
// event at once, as the user's change would.
class CriteriaView {
 public:
  virtual ~CriteriaView() = default;
  // lstconst, lstconst2, lstconst3.
  virtual void ClearConstituentLists() = 0;
  virtual void AddConstituentEntry(const std::string& text) = 0;  // to all three lists
  virtual int ListIndex(int criterion) const = 0;                 // -1: no selection
  virtual void SetListIndex(int criterion, int index) = 0;
  // Check1(criterion - 1).
  virtual bool CriterionChecked(int criterion) const = 0;
  virtual void SetCriterionChecked(int criterion, bool checked) = 0;
  // LBLMIN(criterion - 1) and lblmax(criterion - 1).
  virtual std::string MinimumText(int criterion) const = 0;
  virtual void SetMinimumText(int criterion, const std::string& text) = 0;
  virtual std::string MaximumText(int criterion) const = 0;
  virtual void SetMaximumText(int criterion, const std::string& text) = 0;
  // chklegend and txtlegend.
  virtual bool DefaultLegendChecked() const = 0;
  virtual void SetDefaultLegendChecked(bool checked) = 0;
  virtual std::string LegendText() const = 0;
  virtual void SetLegendText(const std::string& text) = 0;
  virtual void SetLegendLocked(bool locked) = 0;
  // lblds/lstrmi1 and lblus/lstrmi2.
  virtual void ShowZoneLimits(bool visible) = 0;
  virtual void ClearZoneLimits() = 0;
  virtual void AddDownstreamLimit(const std::string& text) = 0;
  virtual void AddUpstreamLimit(const std::string& text) = 0;
  virtual int DownstreamIndex() const = 0;
  virtual void SetDownstreamIndex(int index) = 0;
  virtual int UpstreamIndex() const = 0;
  virtual void SetUpstreamIndex(int index) = 0;
  // The current plot window's "&Mark Zones..." entry of its Animation menu loses its check mark.
  virtual void UncheckMarkZones() = 0;
  virtual void ShowModal() = 0;
  virtual void Hide() = 0;
};

// The three lists and criteriaConstituentCodes for the run held in slot: its constituents, then
// the derived codes 22, 23 and 24 (22 alone for a file of variant 2). Selects nothing.
void FillCriteriaLists(CriteriaView& view, int slot);

// Fills the criteria, bounds and legend controls from window w's settings. A stored criterion
// whose constituent the lists do not offer is dropped. With rebuildLegend the default legend's
// check box is switched on with events live, so the legend text is rebuilt at once. Events are
// muted while the controls are set and stay muted on return unless rebuildLegend unmuted them; the
// caller unmutes before the modal show.
void FillCriteriaControls(CriteriaView& view, int w, bool rebuildLegend);

// The criteria of window w as one line of the item list: "10<Tracer<20,0.5<Susp. solids<6".
std::string FormatCriteriaText(int w);

// Stores the dialog's criteria and bounds into the current window and, while its default legend is
// on, rebuilds the legend text; then shows the legend in txtlegend.
void BuildCriteriaLegend(CriteriaView& view);
// The legend line of a window's criteria: "Zone:" and "lower<name<upper" for each criterion set,
// joined by ","; "Zone" when none is set.
std::string DefaultCriteriaLegend(PlotWindowSettings& s);

// Event handlers of frmcriteria.
void CriteriaCheckClick(CriteriaView& view, int criterion);
void CriteriaListClick(CriteriaView& view, int criterion);
void CriteriaBoundChange(CriteriaView& view);
void CriteriaLegendCheckClick(CriteriaView& view);
void CriteriaLegendChange(CriteriaView& view);
void CriteriaOkClick(CriteriaView& view);
void CriteriaCancelClick(CriteriaView& view);

}  // namespace vesk
