#pragma once
// One strip of a Time-Depth plot: the drawn column at one output time, as the zone outline and the
// iso line read it.
#include <algorithm>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"

namespace vesk {

struct TimeDepthStrip {
  int segment = 0;        // s
  int topLayer = 0;       // T
  int bottomLayer = 0;    // K
  float surface = 0;      // the column's water surface
  const base::Array1<float>* layerDepth = nullptr;  // elevation of each layer's top face
  double x1 = 0, x2 = 0;  // the strip's ends, cut at the X axis
  double day = 0, interval = 0;

  // The bottom face of layer L.
  float Bottom(int L) const { return (*layerDepth)[static_cast<size_t>(L) + 1]; }
};

// An elevation of a strip moved into the window's Y range, so that a zoomed axis keeps the strips
// and their zone edges inside the plot area.
inline float IntoPlotArea(float elevation, const PlotWindowSettings& window) {
  return std::min(std::max(elevation, window.yMin), window.yMax);
}

}  // namespace vesk
