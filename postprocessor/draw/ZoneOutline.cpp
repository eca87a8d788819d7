/*
 * Marks the cells of one frame that meet the window's zone criteria and outlines them as a single
 * region. The frame's time record and criterion fields are read first, then reduced to one flag
 * per cell in the shared section state, and the edges are drawn from those flags. An edge appears
 * only where the neighbouring cell is not flagged, so all flags must stand before the first edge
 * is drawn. On the window the plot frame, overlays and markers follow, since the outline can run
 * over them; the printer gets only a new frame box.
 */
#include "postprocessor/draw/ZoneOutline.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "postprocessor/draw/OutletMarkers.h"
#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/draw/PlotFrame.h"
#include "postprocessor/draw/WindowScale.h"
#include "postprocessor/draw/ZoneCriteria.h"
#include "postprocessor/runfiles/BigFile.h"
#include "postprocessor/runfiles/BlockQuantities.h"
#include "postprocessor/runfiles/OutputRecord.h"
#include "postprocessor/runfiles/RecordColumns.h"

namespace vesk {

namespace {

// Metres in one foot: dividing an elevation in metres by it gives feet, so 10 m becomes about
// 32.8.
constexpr double kFeetPerMetre = 0.3048;

// The message of a run file that cannot be opened, once for the window and file.
std::optional<std::string> UnopenedOnce(AnimationWindows& windows, size_t w, const std::string& path) {
  // The path last reported is kept per window, so a redraw with the same path stays silent while
  // another path is reported at once. DrawZoneOutline clears it when a file opens, which lets a
  // later failure of the same file be reported again.
  std::string& reported = windows.zoneOutlineUnreadFile[w];
  if (reported == path) return std::nullopt;
  reported = path;
  return "Error reading file " + path + "\rThe run file cannot be opened.";
}

// The outline of the zone over the frame of the window's first item; false when the frame could
// not be read whole.
bool OutlineZone(graphics::Surface& target, int device, const PlotFrame& frame, const FrameItem& first,
                 const BigFile& file) {
  // Works in the scale the target carries on entry; the caller sets scales only afterwards. Every
  // read comes before the first drawing call, so a false return leaves the target's picture
  // untouched, though the shared record and section state may already have changed.
  const size_t w = static_cast<size_t>(frame.window);
  const PlotWindowSettings& s = frame.settings;
  const RunHeader& run = first.header;
  const RunHandle& handle = first.handle;
  SectionState& sections = frame.shared.sections;
  OutputRecord& record = frame.shared.currentRecord;
  if (!ReadOutputRecord(handle, sections.windows.windowRecord[w], file, record)) return false;
  const RecordColumns columns = ColumnsOf(run);
  const int S = std::clamp<int>(run.segmentCount, 0, kMaxSegments);
  // One below kMaxLayers, because the bottom of the last layer is looked up at the index after it.
  const int layers = std::clamp<int>(run.layerCount, 0, kMaxLayers - 1);
  SectionFrameState& f = sections.frame;
  CellField& cells = sections.cells;
  for (int seg = 1; seg <= S; ++seg) {
    float e = columns.SurfaceElevation(record, seg);
    if (frame.autoConvert) e = static_cast<float>(e / kFeetPerMetre);
    f.segmentSurfaceElevation[static_cast<size_t>(seg)] = e;
    f.segmentTopLayer[static_cast<size_t>(seg)] = columns.TopLayer(record, seg);
  }
  const std::array<ZoneCriterion, 3> criteria = ZoneCriteriaOf(s);
  const std::vector<int16_t> codes = BlockQuantityCodes(run, first.item.itemFileVariant);
  std::array<base::CellArray1<float>, 3> fields;
  for (size_t k = 0; k < 3; ++k) {
    fields[k].Resize(static_cast<size_t>(S), static_cast<size_t>(layers));
    // Position 0 means there is no record to read: the criterion is not in use, or its constituent
    // is not among the run's block quantities.
    const int32_t position = criteria[k].code != 0 ? BlockPositionOf(codes, criteria[k].code) : 0;
    if (position != 0 && !ReadArrayRecord(handle, sections.windows.windowRecord[w], position, file, fields[k])) return false;
  }
  cells.cellValues.Resize(kMaxSegments, kMaxLayers);

  const int b = std::clamp(static_cast<int>(first.item.itemBranch), 1, kMaxBranches);
  const int M = std::max(1, run.branchUpstreamSegment[static_cast<size_t>(b)]);
  // Held below kMaxSegments because the right edge of segment N is read from index N + 1.
  const int N = std::min(columns.LastSegment(record, b), std::min(S, kMaxSegments - 1));
  const int KT = record.topLayer;
  // The entry of a layer is its upper face, so the bottom of layer KB is found at KB + 1.
  auto bottomOf = [&](int layer) { return run.layerDepth[static_cast<size_t>(std::clamp(layer, 0, kMaxLayers))]; };
  // Zone flags, all of them before any edge is drawn so that every neighbour test sees them.
  for (int seg = M; seg <= N; ++seg) {
    const size_t ss = static_cast<size_t>(seg);
    const int KB = std::min(columns.BottomLayer(record, seg), layers);
    f.windowSurfaceElevation(w, ss) = f.segmentSurfaceElevation[ss];
    f.windowBottomElevation(w, ss) = bottomOf(KB + 1);
    // The cell count is at least 1 even for a dry column, while the wet count may be 0. With KT 5
    // and KB 9 both are 5; with KB 4 they are 1 and 0, and the single cell left can never be in
    // the zone.
    f.segmentCellCount[ss] = static_cast<int16_t>(std::max(1, KB - KT + 1));
    f.segmentWetCells[ss] = static_cast<int16_t>(std::max(0, KB - KT + 1));
    for (int m = std::max(KT, 1), q = 1; m <= KB; ++m, ++q) {
      // A cell must meet every criterion in use; with none in use, every wet cell belongs to the
      // zone.
      bool inZone = true;
      for (size_t k = 0; k < 3; ++k) {
        if (criteria[k].code == 0) continue;
        const float v = fields[k](ss, static_cast<size_t>(m));
        inZone = inZone && criteria[k].Holds(v);
      }
      // Stored by cell number from the surface, not by layer: with KT 3, layer 3 is cell 1 and
      // layer 7 is cell 5. KT is the same for the whole record, so equal cell numbers in
      // neighbouring segments mean the same layer.
      cells.cellValues(ss, static_cast<size_t>(q)) = inZone ? 1.0f : 0.0f;
    }
  }
  const base::Array1<float>& E = run.segmentBoundaryDistance;
  // The column before the first gets an edge one unit to its left, not a value from the run.
  f.segmentEdgeDistance[static_cast<size_t>(std::max(M - 1, 0))] = E[static_cast<size_t>(M)] - 1;
  f.segmentEdgeDistance[static_cast<size_t>(N) + 1] = E[static_cast<size_t>(N) + 1];
  for (int seg = M; seg <= N; ++seg) f.segmentEdgeDistance[static_cast<size_t>(seg)] = E[static_cast<size_t>(seg)];
  // A segment counts only when it lies wholly within the X axis: with xMax at 1000, one from 950
  // to 1050 is left out altogether.
  auto visible = [&](int seg) { return s.xMin <= E[static_cast<size_t>(seg)] && E[static_cast<size_t>(seg) + 1] <= s.xMax; };
  float leftX = 1e10f, rightX = 0;
  for (int seg = M; seg <= N; ++seg) {
    if (!visible(seg)) continue;
    leftX = std::min(leftX, E[static_cast<size_t>(seg)]);
    rightX = std::max(rightX, E[static_cast<size_t>(seg) + 1]);
  }
  // Cell q of a segment: its top is the surface for the first cell, then the face of the layer above.
  auto cellBottom = [&](int, int q) { return bottomOf(KT + q); };
  auto cellTop = [&](int seg, int q) { return q == 1 ? f.windowSurfaceElevation(w, static_cast<size_t>(seg)) : cellBottom(seg, q - 1); };
  auto inZone = [&](int seg, int q) {
    // Anything beyond the branch, above the first cell or below the last wet one is outside, which
    // closes the outline there. Segments hidden by the X axis are still tested, so a zone that
    // runs on past the visible part gets no border at the cut.
    if (seg < M || seg > N || q < 1 || q > f.segmentWetCells[static_cast<size_t>(seg)]) return false;
    return cells.cellValues(static_cast<size_t>(seg), static_cast<size_t>(q)) == 1.0f;
  };
  if (device == 0) {
    const float xAxisBottom = static_cast<float>(frame.hitBoxes.xAxisBox.MinY);
    for (int seg = M; seg <= N; ++seg) {
      if (!visible(seg)) continue;
      // Clears the strip below each column's last cell before the outline is drawn, so that the
      // outline's lower border is not wiped with it. The start of the strip is held between the X
      // axis box and yMax.
      float y = cellBottom(seg, f.segmentCellCount[static_cast<size_t>(seg)]);
      if (y < xAxisBottom) y = xAxisBottom;
      if (y > s.yMax) y = s.yMax;
      target.Box(E[static_cast<size_t>(seg)], y, E[static_cast<size_t>(seg) + 1], s.yMin, target.BackColor(), true);
    }
  }

  const graphics::Color black = graphics::PaletteColor(0), white = graphics::PaletteColor(15);
  auto border = [&](double x1, double y1, double x2, double y2, int16_t width) {
    // The black stroke must come first, as the thin white one is laid over its middle. At width 1
    // the white covers the black entirely. The draw width is left at 1 for the next caller.
    target.SetDrawWidth(width);
    target.Line(x1, y1, x2, y2, black);
    target.SetDrawWidth(1);
    target.Line(x1, y1, x2, y2, white);
  };
  for (int seg = M; seg <= N; ++seg) {
    if (!visible(seg)) continue;
    const float left = E[static_cast<size_t>(seg)], right = E[static_cast<size_t>(seg) + 1];
    for (int q = 1; q <= f.segmentCellCount[static_cast<size_t>(seg)]; ++q) {
      const float top = cellTop(seg, q), bottom = cellBottom(seg, q);
      // A cell cut by the Y range is skipped whole: with yMax 120, a cell from 119 to 121 gets no
      // edges, even if it is in the zone.
      if (top < s.yMin || top > s.yMax || bottom < s.yMin || bottom > s.yMax) continue;
      if (!inZone(seg, q)) {
        if (device != 0) continue;
        // Strokes over outline left at the two ends of the section by an earlier frame.
        target.SetDrawWidth(3);
        // Exact comparison works here because leftX and rightX were copied from the same edge
        // array.
        if (left == leftX) target.Line(left, top, left, bottom, white);
        if (right == rightX) target.Line(right, top, right, bottom, white);
        target.SetDrawWidth(1);
        continue;
      }
      // Two zone cells side by side leave their common edge open and so share one outline of six
      // edges instead of eight. An edge that falls on the plot frame is drawn at width 1, which
      // keeps it from spreading over the frame.
      if (!inZone(seg - 1, q)) border(left, top, left, bottom, 3);
      if (!inZone(seg + 1, q)) border(right, top, right, bottom, right == s.xMax ? 1 : 3);
      if (!inZone(seg, q - 1)) border(left, top, right, top, top == s.yMax ? 1 : 3);
      if (!inZone(seg, q + 1)) border(left, bottom, right, bottom, bottom == s.yMin ? 1 : 3);
    }
  }
  return true;
}

}  // namespace

std::optional<std::string> DrawZoneOutline(const PlotFrame& frame, graphics::Surface& window,
                                           graphics::Surface* printer, int device) {
  const int w = frame.window;
  if (w < 1 || w > kPlotWindows) return std::nullopt;
  if (device != 0 && printer == nullptr) return std::nullopt;
  std::optional<std::string> unread;
  const size_t sw = static_cast<size_t>(w);
  const PlotWindowSettings& s = frame.settings;
  SectionState& sections = frame.shared.sections;
  graphics::Surface& target = device == 0 ? window : *printer;
  const FrameItem* first = frame.FirstItem();
  const bool animation = first != nullptr && first->item.itemPlotType == kAnimation;
  if (animation) {
    const PortfolioItem& it = first->item;
    // Stored before the run type is looked at, so the colour scale limits are updated even when no
    // outline can be drawn.
    sections.frame.colorScaleStart = s.colorLegendMin;
    sections.frame.colorScaleEnd = s.colorLegendMax;
    // Leaves before anything is painted: for these runs the frame, overlays and markers are not
    // redrawn either.
    if (it.itemModelType == kCommandFileRun || it.itemFileVariant == kVariantRiverine) return std::nullopt;
    const std::string path = it.itemFolder + it.itemRunName + ".w2p";
    OpenedBigFile opened = OpenBigFile(path);
    if (!opened.file.IsOpen()) {
      unread = UnopenedOnce(sections.windows, sw, path);
    } else {
      sections.windows.zoneOutlineUnreadFile[sw].clear();
      target.SetForeColor(graphics::PaletteColor(0));
      // The result is not needed: whether or not the outline was drawn, the frame and overlays
      // below are renewed.
      OutlineZone(target, device, frame, *first, opened.file);
      CloseBigFile(opened.file);
    }
  }
  const bool mirrored = s.orientation == 1;
  if (device == 0) {
    // The frame and overlays are placed in the unmirrored scale. The wide box in the back colour
    // takes off outline strokes that ran over the frame, then the thin black one restores it.
    SetWindowScale(window, frame.Corners(false));
    window.SetDrawWidth(3);
    window.Box(s.xMin, s.yMin, s.xMax, s.yMax, window.BackColor(), false);
    window.SetDrawWidth(1);
    window.Box(s.xMin, s.yMin, s.xMax, s.yMax, graphics::PaletteColor(0), false);
    const auto& scale = frame.windowScale;
    ReplayOverlayList(frame.cache.overlays, window, scale[1], scale[2], scale[3], scale[4]);
  }
  // Set for a print as well, so the window is left in the scale of its own orientation whichever
  // device was drawn on.
  SetWindowScale(window, frame.Corners(mirrored));
  if (device != 0) {
    SetWindowScale(*printer, frame.Corners(mirrored));
    printer->Box(s.xMin, s.yMin, s.xMax, s.yMax, graphics::PaletteColor(0), false);
    return unread;
  }
  if (animation) DrawRunMarkers(window, s, first->item, first->header, frame.Corners(mirrored));
  return unread;
}

}  // namespace vesk
