#pragma once
// The values of one draw of a plot window that the driver hands to the window's renderer: the
// window's settings, its items with their run headers, the colour scale, the Scale rectangles and
// clickable boxes of the window, the built-in tables and the program's settings that change how a
// plot reads. The renderer only reads them; what it records goes into its result.
#include <cstdint>
#include <vector>

#include "postprocessor/portfolio/BuiltInTables.h"
#include "postprocessor/portfolio/ColorScale.h"
#include "postprocessor/portfolio/PlotElements.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/runfiles/PortfolioItem.h"
#include "postprocessor/runfiles/RunHeader.h"

namespace vesk {

// One item of the window: its slot, what the portfolio says of it and its run's header.
struct FrameItem {
  int32_t slot = 0;
  const PortfolioItem& item;
  const RunHeader& header;
};

struct PlotFrame {
  const PlotWindowSettings& settings;
  std::vector<FrameItem> items;  // in portfolio order
  const ColorScale& colorScale;
  const base::Array1<double>& windowScale;  // the main Scale rectangle: left, right, bottom, top (1..4)
  const WindowHitBoxes& hitBoxes;
  const BuiltInTables& tables;
  bool kmDistances = false;  // command-file runs count their river distances in kilometres

  // The window's item in slot; none when the slot holds no item of the window.
  const FrameItem* Item(int32_t slot) const {
    for (const FrameItem& i : items)
      if (i.slot == slot) return &i;
    return nullptr;
  }
};

}  // namespace vesk
