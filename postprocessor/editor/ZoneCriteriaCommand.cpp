#include "postprocessor/editor/ZoneCriteriaCommand.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "postprocessor/app/ProgramForms.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/dialogs/CriteriaDialog.h"
#include "postprocessor/state.h"

namespace vesk {

void ZoneCriteriaClick(frmadd& f) {
  PortfolioItem& item = portfolio.item[kEditSlot];
  if (f.SelectedWindow() != 0) item.itemWindow = static_cast<int16_t>(f.SelectedWindow());
  const int w = item.itemWindow;
  programFlags.currentWindow = static_cast<int16_t>(w);
  criteriaDialog.criteriaFromPlotWindow = 0;
  portfolio.portfolioChanged = 1;
  dialogs::frmcriteria& dialog = Forms().frmcriteria;
  FillCriteriaLists(dialog, kEditSlot);
  forms::ScopedFlag muted(programFlags.ignoreEvents);
  FillCriteriaControls(dialog, w, true);

  const RunHeader& run = runs.runHeader[kEditSlot];
  int b = f.combranch.ListIndex() + 1;
  if (b < 1 || b > run.branchCount || b > static_cast<int>(run.branchUpstreamSegment.Upper())) b = 1;
  const int first = run.branchUpstreamSegment[b];
  const int last = std::min<int>(run.branchDownstreamSegment[b],
                                 static_cast<int>(run.segmentBoundaryDistance.Upper()) - 1);
  dialog.ShowZoneLimits(true);
  PlotWindowSettings& s = portfolio.window[w];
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
  dialog.SetDownstreamIndex(static_cast<int>(s.zoneDownstreamSegment) - first);
  dialog.SetUpstreamIndex(static_cast<int>(s.zoneUpstreamSegment) - first);
  muted.Restore();
  dialog.ShowModal();
  // An empty limit list (a branch without segments) has no choice to store.
  if (dialog.DownstreamIndex() >= 0) s.zoneDownstreamSegment = first + dialog.DownstreamIndex();
  if (dialog.UpstreamIndex() >= 0) s.zoneUpstreamSegment = first + dialog.UpstreamIndex();
}

}  // namespace vesk
