#pragma once
// What a plot window's draws leave for later: the Scale rectangles and clickable boxes of its last
// draw, the overlays drawn again over each frame, the item its plot was built on, the hydrograph's
// time marker and its profiles' statistics. The step keys, the window's commands and the element
// editor read them again. Each window owns its cache and lends it to every draw.
#include <cstdint>

#include "platform/base/Array1.h"
#include "postprocessor/portfolio/PlotElements.h"
#include "postprocessor/portfolio/ProfilePoints.h"

namespace vesk {

struct WindowDrawCache {
  // left, right, bottom, top (1..4): the main rectangle, the mirrored one of an Animation window
  // (mirrorLeft, mirrorRight, plotBottom, plotTop) and the hydrograph panel's.
  base::Array1<double> windowScale{kScaleElements};
  base::Array1<double> windowAltScale{kScaleElements};
  base::Array1<double> hydrographScale{kScaleElements};
  WindowHitBoxes hitBoxes;
  OverlayList overlays;
  int32_t mainItem = 0;
  double hgTimeMarkerX = -999;
  // Model-versus-field-data statistics of the window's profiles: the sums (1..3), the count of
  // profiles with statistics (PLOT clears both) and those profiles' figures.
  base::Array1<double> profileStatSums{3};
  int32_t profileStatCount = 0;
  ProfileStatistics profileStatistics;
};

}  // namespace vesk
