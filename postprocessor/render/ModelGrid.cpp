/*
 * Outlines the wet cells of an animation frame on the window. It reads the frame through
 * ReadOverlayFrame, which also fills the shared section state, then walks the branch's segments
 * and steps down each column from the water surface. The reader must run first, as the surface
 * elevations, top layers and cell counts used in the walk come from it.
 */
#include "postprocessor/render/ModelGrid.h"

#include <string>

#include "postprocessor/render/OverlayFrame.h"

namespace vesk {

RenderResult DrawModelGrid(const RenderArea& area) {
  RenderResult result;
  const int w = area.window;
  if (w < 1 || w > kPlotWindows || area.device != 0) return result;
  const size_t sw = static_cast<size_t>(w);
  const int item = area.frame.FirstSlot();
  if (item == 0 || area.frame.FirstItem()->item.itemPlotType != kAnimation) return result;
  const PortfolioItem& it = area.frame.FirstItem()->item;
  const PlotWindowSettings& s = area.frame.settings;
  SharedDrawData& memory = area.frame.shared;
  SectionFrameState& f = memory.sections.frame;
  // The colour scale goes into the shared state before the run type is checked, so it is set even
  // for a run that gets no grid.
  f.colorScaleStart = s.colorLegendMin;
  f.colorScaleEnd = s.colorLegendMax;
  if (it.itemModelType != kPlotFileRun || it.itemFileVariant == kVariantRiverine) return result;
  const std::string path = it.itemFolder + it.itemRunName + ".w2p";
  OpenedBigFile opened = OpenBigFile(path);
  graphics::Surface& window = area.surface;
  window.SetForeColor(graphics::kBlack);
  const auto read = ReadOverlayFrame(area.frame, item, opened.file, {it.itemConstituentPosition, 0, true});
  if (!read) {
    if (read.error().kind == OverlayFrameError::OutOfRange) {
      CloseBigFile(opened.file);
      result.animationEnds = true;
      result.messages.push_back("The model grid cannot be drawn: a time record of " + path +
                                " names a segment or layer beyond the run's grid. File may be corrupt.");
    }
    return result;
  }
  const OverlayFrame& frame = read.value();
  RunHeader& run = area.frame.itemSlots.headers[static_cast<size_t>(item)];
  const base::Array1<float>& E = run.segmentBoundaryDistance;
  for (int s1 = frame.first; s1 <= frame.last; ++s1) {
    // A dry column keeps a count of one cell, but has no cell to outline.
    if (!frame.Wet(s1)) continue;
    const size_t ss = static_cast<size_t>(s1);
    // The shared state holds the depths of one column at a time, and after the read that is the
    // last one. Without this call every column would be drawn with that column's layers.
    SetOverlayColumnDepths(run, f, frame, s1);
    const double left = E[ss], right = E[ss + 1];
    if (left < s.xMin || right > s.xMax) continue;
    const double surface = f.windowSurfaceElevation(sw, ss);
    double top = surface;
    // Cell numbers count from the record's top layer: with KT 3 and a segment top layer of 5 the
    // walk starts at cell 3. The read raised top layers to at least KT, so n never starts below 1.
    for (int n = f.segmentTopLayer[ss] - frame.KT + 1; n <= f.segmentCellCount[ss]; ++n) {
      const double bottom = surface - f.columnDepths[static_cast<size_t>(n)];
      // A cell that crosses a Y limit is left out whole, not clipped, but top still moves on so
      // that the next cell starts at the right height.
      if (top >= s.yMin && top <= s.yMax && bottom >= s.yMin && bottom <= s.yMax) {
        window.Box(left, top, right, bottom, graphics::kBlack, false);
      }
      top = bottom;
    }
  }
  return result;
}

}  // namespace vesk
