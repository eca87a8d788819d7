/*
 * Moves up to three constituent criteria between a plot window's settings and the dialog, and
 * builds the legend and list texts from them. An opener fills the constituent lists first, because
 * the controls are matched against the form's code table, then fills the controls with events
 * muted and unmutes before the modal show. While the default legend is on, a handler that reacts
 * to an edit stores the criteria into the current window at once and rebuilds the text; otherwise
 * codes and bounds wait for OK.
 */
#include "postprocessor/dialogs/CriteriaDialog.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/dialogs/frmcriteria.h"
#include "postprocessor/state.h"
#include "postprocessor/runfiles/BlockQuantities.h"
#include "postprocessor/state/tables.h"

namespace vesk {
namespace {

// References into one of a window's three numbered sets of fields, so loops can run over n and an
// assignment through a local Criterion still writes the window. A code of 0 means the criterion is
// not set.
struct Criterion {
  int16_t& code;
  float& lower;
  float& upper;
};

Criterion CriterionOf(PlotWindowSettings& s, int n) {
  switch (n) {
    case 1: return {s.criteriaConstituent1, s.criteriaLowerBound1, s.criteriaUpperBound1};
    case 2: return {s.criteriaConstituent2, s.criteriaLowerBound2, s.criteriaUpperBound2};
    default: return {s.criteriaConstituent3, s.criteriaLowerBound3, s.criteriaUpperBound3};
  }
}

PlotWindowSettings& CurrentWindow() { return portfolio.window[programFlags.currentWindow]; }

bool DefaultLegendOn() { return CurrentWindow().criteriaDefaultLegend == 1; }

// A whole bound takes the pattern without a decimal point: 20 is formatted with "###0", 0.5 with
// "###0.####".
std::string BoundText(float bound) {
  const double value = bound;
  return base::FormatPattern(value, std::trunc(value) == value ? "###0" : "###0.####");
}

// The trailing comma separates this criterion from the next; callers take off the last one. A code
// outside the name table leaves the name empty but keeps both bounds.
std::string CriterionText(const Criterion& c) {
  const auto& names = builtInTables.constituents.w2ConstName;
  const std::string name = names.InRange(c.code) ? names[c.code] : std::string();
  return BoundText(c.lower) + "<" + name + "<" + BoundText(c.upper) + ",";
}

// The code table counts from 1 and the lists from 0, so list index p belongs to
// criteriaConstituentCodes[p + 1]. A code without a text still gets an empty entry, which keeps
// lists and table in step; codes beyond the capacity are dropped.
void AddCriteriaEntry(dialogs::frmcriteria& form, int16_t code) {
  if (form.criteriaEntryCount >= kCriteriaListCapacity) return;
  const auto& texts = builtInTables.constituents.w2ConstListText;
  form.AddConstituentEntry(texts.InRange(code) ? texts[code] : std::string());
  form.criteriaConstituentCodes[++form.criteriaEntryCount] = code;
}

// Steps shared by OK and the legend rebuild: the chosen constituents and the typed bounds.
void StoreCriteria(dialogs::frmcriteria& form) {
  PlotWindowSettings& s = CurrentWindow();
  bool anyOn = false;
  for (int n = 1; n <= kCriteria; ++n) {
    Criterion c = CriterionOf(s, n);
    const int p = form.ListIndex(n);
    // With five entries, index 2 reads table position 3. Index -1, nothing selected, stores code
    // 0.
    c.code = (p >= 0 && p + 1 <= form.criteriaEntryCount)
                 ? form.criteriaConstituentCodes[p + 1]
                 : int16_t{0};
    anyOn = anyOn || c.code != 0;
  }
  // Without a criterion there is nothing to mark, so marking goes off; choosing one here does not
  // switch it on again.
  if (!anyOn) s.cellMarkingFlag = 0;
  for (int n = 1; n <= kCriteria; ++n) {
    Criterion c = CriterionOf(s, n);
    // Bounds are stored for unselected criteria too, so they are still there when the dialog is
    // next filled.
    c.lower = static_cast<float>(base::ReadNumber(form.MinimumText(n)));
    c.upper = static_cast<float>(base::ReadNumber(form.MaximumText(n)));
  }
}

}  // namespace

void FillCriteriaLists(dialogs::frmcriteria& form, int slot) {
  form.ClearConstituentLists();
  form.criteriaEntryCount = 0;
  for (int16_t code : BlockQuantityCodes(runs.runHeader[slot], portfolio.item[slot].itemFileVariant)) {
    AddCriteriaEntry(form, code);
  }
}

void FillCriteriaControls(dialogs::frmcriteria& form, int w, bool rebuildLegend) {
  PlotWindowSettings& s = portfolio.window[w];
  forms::ScopedFlag muted(programFlags.ignoreEvents);
  for (int n = 1; n <= kCriteria; ++n) {
    const Criterion c = CriterionOf(s, n);
    form.SetMinimumText(n, base::FormatPattern(c.lower, "####0.####"));
    form.SetMaximumText(n, base::FormatPattern(c.upper, "####0.####"));
  }
  for (int n = 1; n <= kCriteria; ++n) {
    Criterion c = CriterionOf(s, n);
    form.SetCriterionChecked(n, false);
    if (c.code == 0) continue;
    // Position in the code table, from 1, with 0 for not found. The first match ends the search,
    // and the list index is one less.
    int found = 0;
    for (int i = 1; i <= form.criteriaEntryCount && found == 0; ++i) {
      if (form.criteriaConstituentCodes[i] == c.code) found = i;
    }
    if (found == 0) {
      c.code = 0;  // the run does not offer it any more
      continue;
    }
    form.SetCriterionChecked(n, true);
    form.SetListIndex(n, found - 1);
  }
  form.SetDefaultLegendChecked(false);
  form.SetLegendText(s.criteriaLegend);
  form.SetLegendLocked(false);
  // This comes after the criteria are in the controls: a live click runs CriteriaLegendCheckClick,
  // whose StoreCriteria reads the lists and bounds back. The handlers write to currentWindow, so w
  // has to be that window.
  if (s.criteriaDefaultLegend == 1) {
    // The box's own Click rebuilds the legend text when it is let through.
    forms::ScopedFlag legend(programFlags.ignoreEvents, rebuildLegend ? 0 : 1);
    form.SetDefaultLegendChecked(true);
    form.SetLegendLocked(true);
  }
}

std::string FormatCriteriaText(int w) {
  PlotWindowSettings& s = portfolio.window[w];
  std::string text;
  for (int n = 1; n <= kCriteria; ++n) {
    const Criterion c = CriterionOf(s, n);
    if (c.code != 0) text += CriterionText(c);
  }
  // With no criterion set the text is empty and has no comma to remove.
  if (!text.empty()) text.pop_back();
  return text;
}

std::string DefaultCriteriaLegend(PlotWindowSettings& s) {
  std::string legend = "Zone:";
  for (int n = 1; n <= kCriteria; ++n) {
    const Criterion c = CriterionOf(s, n);
    if (c.code != 0) legend += CriterionText(c);
  }
  // The last "," after a criterion, or the ":" when there is none.
  legend.pop_back();
  return legend;
}

void BuildCriteriaLegend(dialogs::frmcriteria& form) {
  // Storing comes first because the legend is built from the window's fields, not from the
  // controls. With the default legend off, the stored text is shown unchanged.
  StoreCriteria(form);
  PlotWindowSettings& s = CurrentWindow();
  if (s.criteriaDefaultLegend == 1) s.criteriaLegend = DefaultCriteriaLegend(s);
  form.SetLegendText(s.criteriaLegend);
}

void CriteriaCheckClick(dialogs::frmcriteria& form, int criterion) {
  if (programFlags.ignoreEvents == 1) return;
  if (form.CriterionChecked(criterion)) {
    // StoreCriteria looks at the list selection and not at the check box, so the two are kept
    // matched: checking without a choice takes the first entry, and unchecking clears the
    // selection, which stores code 0.
    if (form.ListIndex(criterion) < 0) form.SetListIndex(criterion, 0);
  } else {
    form.SetListIndex(criterion, -1);
  }
  if (DefaultLegendOn()) BuildCriteriaLegend(form);
}

void CriteriaListClick(dialogs::frmcriteria& form, int criterion) {
  if (programFlags.ignoreEvents == 1) return;
  if (form.ListIndex(criterion) >= 0) form.SetCriterionChecked(criterion, true);
  if (DefaultLegendOn()) BuildCriteriaLegend(form);
}

void CriteriaBoundChange(dialogs::frmcriteria& form) {
  if (programFlags.ignoreEvents == 1) return;
  // With the user's own legend the typed bound stays in its box until OK stores it.
  if (DefaultLegendOn()) BuildCriteriaLegend(form);
}

void CriteriaLegendCheckClick(dialogs::frmcriteria& form) {
  if (programFlags.ignoreEvents == 1) return;
  if (form.DefaultLegendChecked()) {
    form.SetLegendLocked(true);
    // Has to be 1 before the rebuild, since BuildCriteriaLegend makes the default text only then.
    CurrentWindow().criteriaDefaultLegend = 1;
    BuildCriteriaLegend(form);
  } else {
    form.SetLegendLocked(false);
    CurrentWindow().criteriaDefaultLegend = 0;
  }
}

void CriteriaLegendChange(dialogs::frmcriteria& form) {
  // Also while events are muted: the opener's text must reach the window's legend.
  if (base::Trim(form.LegendText()).empty()) {
    form.SetLegendText("...");
    return;  // the nested change stored it
  }
  CurrentWindow().criteriaLegend = form.LegendText();
}

void CriteriaOkClick(dialogs::frmcriteria& form) {
  // The legend text needs no step here, as CriteriaLegendChange has already stored it.
  StoreCriteria(form);
  form.Close(CriteriaClose::OK);
}

void CriteriaCancelClick(dialogs::frmcriteria& form) { form.Close(CriteriaClose::Cancel); }

void ShowZoneCriteriaDialog(dialogs::frmcriteria& dialog, int w, int branch) {
  FillCriteriaLists(dialog, kEditSlot);
  // Keeps events off after the guard inside FillCriteriaControls has ended, while the limits are
  // being set.
  forms::ScopedFlag muted(programFlags.ignoreEvents);
  FillCriteriaControls(dialog, w, true);

  const RunHeader& run = runs.runHeader[kEditSlot];
  int b = branch;
  if (b < 1 || b > run.branchCount || b > static_cast<int>(run.branchUpstreamSegment.Upper())) b = 1;
  const int first = run.branchUpstreamSegment[b];
  // One below the table's upper end, because the upstream limit of segment seg reads boundary seg
  // + 1.
  const int last = std::min<int>(run.branchDownstreamSegment[b],
                                 static_cast<int>(run.segmentBoundaryDistance.Upper()) - 1);
  dialog.ShowZoneLimits(true);
  PlotWindowSettings& s = portfolio.window[w];
  // One limit outside the branch resets both to the whole branch: on segments 5 to 12, stored
  // limits 3 and 9 become 5 and 12.
  if (s.zoneDownstreamSegment < first || s.zoneDownstreamSegment > last ||
      s.zoneUpstreamSegment < first || s.zoneUpstreamSegment > last) {
    s.zoneDownstreamSegment = first;
    s.zoneUpstreamSegment = last;
  }
  dialog.ClearZoneLimits();
  for (int seg = std::max(first, 1); seg <= last; ++seg) {
    dialog.AddDownstreamLimit(base::FormatPattern(run.segmentBoundaryDistance[seg], "##0.###"));
    dialog.AddUpstreamLimit(seg == last ? std::string("US Boundary")
                                        : base::FormatPattern(run.segmentBoundaryDistance[seg + 1], "##0.###"));
  }
  // List index 0 stands for the branch's first segment: segment 7 on a branch that starts at 5 is
  // index 2, and first is added back after the show.
  dialog.SetDownstreamIndex(static_cast<int>(s.zoneDownstreamSegment) - first);
  dialog.SetUpstreamIndex(static_cast<int>(s.zoneUpstreamSegment) - first);
  muted.Restore();
  dialog.ShowModal();
  // An empty limit list (a branch without segments) has no choice to store.
  if (dialog.DownstreamIndex() >= 0) s.zoneDownstreamSegment = first + dialog.DownstreamIndex();
  if (dialog.UpstreamIndex() >= 0) s.zoneUpstreamSegment = first + dialog.UpstreamIndex();
}

void ShowPlotCriteriaDialog(dialogs::frmcriteria& dialog, int w, int mainItem) {
  PlotWindowSettings& s = portfolio.window[w];
  portfolio.portfolioChanged = 1;
  s.cellMarkingFlag = 1;
  FillCriteriaLists(dialog, mainItem);
  forms::ScopedFlag muted(programFlags.ignoreEvents);
  // Passing false keeps the stored legend text instead of rebuilding it when the default box is
  // checked.
  FillCriteriaControls(dialog, w, false);
  dialog.ShowZoneLimits(false);
  muted.Restore();
  // Restore puts back the value found on entry, which may be 1; the handlers need 0 to react to
  // the user.
  programFlags.ignoreEvents = 0;
  dialog.ShowModal();
}

}  // namespace vesk
