#pragma once
// An Animation item of a section run (SectionRun.h) placed in plot window w, as PLOT leaves it:
// plot area x -1..11, elevations 40..100, the window's main scale (in its draw cache) a little
// wider.
#include <string>

#include "postprocessor/draw/ColorMapping.h"
#include "postprocessor/draw/WindowDrawCache.h"
#include "postprocessor/state.h"
#include "tests/support/PlotItems.h"

namespace testsupport {

// Level i of the test colour map (200 levels) is Rgb(i, 255 - i, 7): every level its own colour. The map is
// the palette the Animation renderers load, and the scale in use from now on.
inline graphics::Color TestLevel(int i) { return graphics::Rgb(i, 255 - i, 7); }

inline void UseTestColourMap() {
  using namespace vesk;
  ColorScale& scale = colorScale;
  scale.mapPaletteCount = kMapPaletteLevels;
  for (int i = 1; i <= kMapPaletteLevels; ++i) {
    const auto si = static_cast<size_t>(i);
    scale.mapPaletteColor[si] = static_cast<int32_t>(TestLevel(i));
    scale.mapPaletteRed[si] = i, scale.mapPaletteGreen[si] = 255 - i, scale.mapPaletteBlue[si] = 7;
  }
  SelectColorPalette(0, scale);
}

inline int AddAnimationItem(int w, vesk::WindowDrawCache& cache, const std::string& folder, const std::string& runName) {
  using namespace vesk;
  AddRunItem(w, folder, runName, kAnimation).itemPlotOptions[1] = 1;
  const int item = portfolio.itemCount;
  PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
  s.xMin = -1, s.xMax = 11, s.yMin = 40, s.yMax = 100;
  auto& scale = cache.windowScale;
  scale[1] = -1.5, scale[2] = 11.5, scale[3] = 35, scale[4] = 105;
  return item;
}

}  // namespace testsupport
