#pragma once
// The values of one draw of a plot window that the driver hands to the window's renderer: the
// window's settings, its items with their run headers and handles, the colour scale, the Scale
// rectangles and clickable boxes of the window, the built-in tables and the program's settings that
// change how a plot reads or where it writes. The renderer only reads them; what it records goes
// into its result. Some things are lent, not given: the window's form, on which a screen draw
// paints, shows its progress, asks whether to stop and sets the window's menus; the window's draw
// cache, which later draws, its keys and commands read again; and the draw data and item slots
// that all windows share.
#include <cstdint>
#include <string>
#include <vector>

#include "postprocessor/draw/PlotWindowTarget.h"
#include "postprocessor/draw/SharedDrawData.h"
#include "postprocessor/draw/WindowDrawCache.h"
#include "postprocessor/draw/WindowScale.h"
#include "postprocessor/portfolio/BuiltInTables.h"
#include "postprocessor/portfolio/ColorScale.h"
#include "postprocessor/portfolio/PaletteFiles.h"
#include "postprocessor/portfolio/PlotElements.h"
#include "postprocessor/portfolio/PlotWindowForm.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/runfiles/PortfolioItem.h"
#include "postprocessor/runfiles/RunHandle.h"
#include "postprocessor/runfiles/RunHeader.h"
#include "postprocessor/runfiles/ItemSlots.h"

namespace vesk {

// One item of the window: its slot, what the portfolio says of it, its run's header and where its
// records lie.
struct FrameItem {
  int32_t slot = 0;
  const PortfolioItem& item;
  const RunHeader& header;
  const RunHandle& handle;
};

struct PlotFrame {
  int32_t window = 0;  // 1..6; 0 when the frame is of no plot window
  const PlotWindowSettings& settings;
  std::vector<FrameItem> items;  // in portfolio order
  const ColorScale& colorScale;
  // The window's Scale rectangles and boxes of its last draw, from its cache.
  const base::Array1<double>& windowScale;  // the main Scale rectangle: left, right, bottom, top (1..4)
  const base::Array1<double>& windowAltScale;  // the mirrored one of an Animation window
  const base::Array1<double>& hydrographScale;  // the hydrograph panel's
  const WindowHitBoxes& hitBoxes;
  const BuiltInTables& tables;
  bool kmDistances = false;  // command-file runs count their river distances in kilometres
  bool mixedConstituents = false;  // the window's items show more than one constituent
  const std::string& dataFolder;  // where the window's side file and exports are written
  // Run-file lengths and elevations are converted to feet and miles.
  bool autoConvert = false;
  bool siUnits = false;
  bool surferEnabled = false;  // a contouring program is there to open a Time-Depth grid
  const CategoryColors& categoryColors;
  // The animation: running, its step in output times and its direction (1 forward), and whether
  // this draw shows the window's output time again instead of stepping.
  bool animationRunning = false;
  int32_t frameSkip = 1;
  int32_t animationDirection = 1;
  bool redrawSameFrame = false;
  // The portfolio, an item or its data changed since the last draw: the time series read their
  // runs again.
  bool reloadData = false;
  // The command-file run the window shows.
  const std::string& runName;
  const std::string& runDirectory;
  // The fonts of the plot windows and the portfolio window; the screen's size in twips and the bits
  // per pixel of its colours.
  const FormFont& plotFormFont;
  const FormFont& mainFormFont;
  int32_t screenWidthTwips = 0;
  int32_t screenHeightTwips = 0;
  int32_t screenDepth = 32;
  // The plot form being drawn (device 0 paints on its canvas; a print still sets its menus); none
  // without one.
  PlotWindowTarget* form = nullptr;
  // The cache of the window drawn, the data all windows' draws share, and the item slots 0..61
  // with their run headers and handles, which every window's items are in.
  WindowDrawCache& cache;
  SharedDrawData& shared;
  SlotTables itemSlots;

  // Whether the user has asked a long draw of the form to stop; never without a form.
  bool StopRequested() const { return form != nullptr && form->StopRequested(); }

  // The window's first item, on which its section, zone outline or Time-Depth plot is built; none
  // when the window has no item.
  const FrameItem* FirstItem() const { return items.empty() ? nullptr : &items.front(); }
  int32_t FirstSlot() const { return items.empty() ? 0 : items.front().slot; }
  // The corners to set the window's scale to again after work in pixels.
  ScaleCorners Corners(bool mirrored) const { return WindowScaleCorners(windowScale, windowAltScale, mirrored); }

  // The window's item in slot; none when the slot holds no item of the window.
  const FrameItem* Item(int32_t slot) const {
    for (const FrameItem& i : items)
      if (i.slot == slot) return &i;
    return nullptr;
  }
};

}  // namespace vesk
