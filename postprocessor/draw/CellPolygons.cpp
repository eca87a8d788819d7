#include "postprocessor/draw/CellPolygons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "postprocessor/draw/ColorMapping.h"
#include "postprocessor/draw/SectionCells.h"
#include "postprocessor/runfiles/RecordColumns.h"

namespace vesk {

namespace {

constexpr double kFeetPerMetre = 0.3048;

struct Corner {
  double x = 0, y = 0;
};

// The four corners of one cell in the order the polygon takes them.
struct Cell {
  Corner rightBottom, leftBottom, leftTop, rightTop;
};

// The columns of the branch as stacks of cells from the bed up, one call of visit per layer from
// layerCount - 1 up to the column's first wet layer.
template <class Visit>
void WalkCells(const SectionFrameState& f, const RunHeader& run, int first, int last, Visit visit) {
  const int layers = std::min<int>(run.layerCount, kMaxLayers);
  for (int i = first; i <= last; ++i) {
    const size_t si = static_cast<size_t>(i);
    const double a = std::atan(run.riverSegmentValue[si] / 1000.0);
    const double length = run.segmentBoundaryDistance[si + 1] - run.segmentBoundaryDistance[si];
    const double K = run.riverSegmentKm[si], Z = run.riverSegmentElevation[si];
    Corner left{K - length * std::cos(a) / 2, Z - 1000 * length * std::sin(a) / 2};
    Corner right{K + length * std::cos(a) / 2, Z + 1000 * length * std::sin(a) / 2};
    const float surface = f.segmentSurfaceElevation[si];
    // The surface line through the neighbouring centres; at the branch's ends, and beside a
    // neighbour at the same distance, the segment's own level.
    auto surfaceAt = [&](double x, int neighbour) {
      if (neighbour < first || neighbour > last) return double(surface);
      const size_t sn = static_cast<size_t>(neighbour);
      const double dk = run.riverSegmentKm[sn] - K;
      if (dk == 0) return double(surface);
      return surface + (x - K) * (f.segmentSurfaceElevation[sn] - surface) / dk;
    };
    const int top = f.segmentTopLayer[si];
    for (int n = layers - 1; n >= top && n >= 1; --n) {
      const double thickness = run.riverLayerThickness[static_cast<size_t>(n)];
      const double rise = thickness * std::cos(a), shift = -thickness * std::sin(a) / 1000;
      Corner leftTop{left.x + shift, left.y + rise}, rightTop{right.x + shift, right.y + rise};
      if (n == top) {
        leftTop.y = surfaceAt(left.x, i - 1);
        rightTop.y = surfaceAt(right.x, i + 1);
      }
      visit(i, n, Cell{right, left, leftTop, rightTop});
      left = leftTop;
      right = rightTop;
    }
  }
}

bool Inside(const Cell& c, const PlotWindowSettings& s) {
  return c.leftBottom.x >= s.xMin && c.rightBottom.x <= s.xMax && c.leftBottom.y >= s.yMin && c.rightTop.y <= s.yMax;
}

graphics::PixelPoint PixelOf(const graphics::Surface::Edges& edges, const Corner& c) {
  const graphics::Surface::Edge x = edges.X(c.x), y = edges.Y(c.y);
  if (x.valid && y.valid) return {x.device, y.device};
  auto round = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e7, 1.0e7))); };
  return {round(x.pixel), round(y.pixel)};
}

// The pixels of the corners of the cells of a column, taken from the bottom up: a cell's bottom
// corners are the top corners of the cell below it, which are not converted again. Converted with
// the surface's scale, taken once.
class CornerPixels {
 public:
  explicit CornerPixels(const graphics::Surface& surface) : m_edges(surface.EdgesInScale()) {}
  graphics::PixelPoint Bottom(const Corner& c, bool left) {
    const Kept& kept = m_top[left ? 0 : 1];
    if (kept.valid && kept.corner.x == c.x && kept.corner.y == c.y) return kept.pixel;
    return PixelOf(m_edges, c);
  }
  // Kept field by field: a copy of the whole corner reads, in one load, the halves of a cell
  // just written by separate stores, which stalls the processor on every cell.
  graphics::PixelPoint Top(const Corner& c, bool left) {
    Kept& kept = m_top[left ? 0 : 1];
    const graphics::PixelPoint pixel = PixelOf(m_edges, c);
    kept.corner.x = c.x;
    kept.corner.y = c.y;
    kept.pixel = pixel;
    kept.valid = true;
    return pixel;
  }

 private:
  struct Kept {
    Corner corner;
    graphics::PixelPoint pixel;
    bool valid = false;
  };
  const graphics::Surface::Edges m_edges;
  std::array<Kept, 2> m_top;
};

}  // namespace

void DrawCellPolygons(const PlotFrame& frame, graphics::Surface& surface, int item, int device,
                      const OutputRecord& record, double start, double end, const base::CellArray1<float>& cells,
                      bool gridChecked, double dayLabelBoxMinY) {
  const int w = frame.window;
  if (w < 1 || w > kPlotWindows || item < 1 || item > kEditSlot) return;
  const size_t sw = static_cast<size_t>(w);
  const PlotWindowSettings& s = frame.settings;
  if (s.hydrographFlag == 2) return;
  const graphics::Color fill = surface.FillColor(), fore = surface.ForeColor();
  const int16_t fillStyle = surface.FillStyle();

  const SlotTables& slotTables = frame.itemSlots;
  const RunHeader& run = slotTables.headers[static_cast<size_t>(item)];
  const RecordColumns columns = ColumnsOf(run);
  const int b = std::clamp(static_cast<int>(slotTables.items[static_cast<size_t>(item)].itemBranch), 1, kMaxBranches);
  const int first = std::max(1, run.branchUpstreamSegment[static_cast<size_t>(b)]);
  const int last = std::min(columns.LastSegment(record, b), kMaxSegments);
  SectionFrameState& f = frame.shared.sections.frame;
  for (int i = first; i <= last; ++i) {
    float elevation = columns.SurfaceElevation(record, i);
    if (frame.autoConvert) elevation = static_cast<float>(elevation / kFeetPerMetre);
    f.segmentSurfaceElevation[static_cast<size_t>(i)] = elevation;
  }
  f.windowLastSegment[sw] = last;
  if (device == 0) surface.Box(s.xMin, s.yMin, s.xMax, dayLabelBoxMinY, surface.BackColor(), true);
  for (int i = first; i <= last; ++i) {
    f.segmentTopLayer[static_cast<size_t>(i)] = std::max(columns.TopLayer(record, i), record.topLayer);
  }

  surface.SetFillStyle(graphics::kFillSolid);
  const bool banded = s.colorType == 1;
  CornerPixels pixels(surface);
  WalkCells(f, run, first, last, [&](int i, int n, const Cell& cell) {
    if (!Inside(cell, s) || n > columns.BottomLayer(record, i)) return;
    const double value = cells.InRange(i, n) ? cells(static_cast<size_t>(i), static_cast<size_t>(n)) : 0.0;
    int16_t band = 0;
    if (banded) BandColorForValue(value, s, band);
    const graphics::Color colour =
        SectionColor(frame, s.colorType, banded ? band : ColorIndexForValue(value, start, end, frame.colorScale));
    surface.SetForeColor(colour);
    surface.SetFillColor(colour);
    const std::array<graphics::PixelPoint, 4> corners{
        pixels.Bottom(cell.rightBottom, false), pixels.Bottom(cell.leftBottom, true), pixels.Top(cell.leftTop, true),
        pixels.Top(cell.rightTop, false)};
    surface.Polygon(corners);
  });
  if (gridChecked) {
    const graphics::Color black = graphics::PaletteColor(0);
    WalkCells(f, run, first, last, [&](int, int, const Cell& cell) {
      if (!Inside(cell, s)) return;
      surface.Line(cell.leftBottom.x, cell.leftBottom.y, cell.rightBottom.x, cell.rightBottom.y, black);
      surface.Line(cell.rightBottom.x, cell.rightBottom.y, cell.rightTop.x, cell.rightTop.y, black);
      surface.Line(cell.rightTop.x, cell.rightTop.y, cell.leftTop.x, cell.leftTop.y, black);
      surface.Line(cell.leftTop.x, cell.leftTop.y, cell.leftBottom.x, cell.leftBottom.y, black);
    });
  }
  surface.SetFillColor(fill);
  surface.SetForeColor(fore);
  surface.SetFillStyle(fillStyle);
  if (device == 0) surface.Box(s.xMin, s.yMin, s.xMax, s.yMax, graphics::PaletteColor(0), false);
}

}  // namespace vesk
