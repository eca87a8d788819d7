#include "postprocessor/editor/SubPlotBoxEditing.h"

namespace vesk {

void StoreSubPlotTitle(PlotWindowSettings& s, int subPlot, bool changeAll, bool useDefault, const std::string& text) {
  for (int k = 1; k <= kProfileSubPlots; ++k) {
    if (!changeAll && k != subPlot) continue;
    s.defaultProfileTitle[k] = useDefault ? 1 : 0;
    if (!useDefault) s.profileTitle[k] = text;
  }
}

}  // namespace vesk
