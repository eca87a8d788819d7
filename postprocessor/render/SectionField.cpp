#include "postprocessor/render/SectionField.h"

#include <algorithm>
#include <cmath>

#include "postprocessor/draw/ColorMapping.h"
#include "postprocessor/draw/SectionCells.h"
#include "postprocessor/runfiles/RecordColumns.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

constexpr double kFeetPerMetre = 0.3048;

float Converted(float elevation) {
  return programFlags.autoConvert == 1 ? static_cast<float>(elevation / kFeetPerMetre) : elevation;
}

bool ColumnInside(const PlotWindowSettings& s, int i) {
  const base::Array1<float>& edge = sections.frame.segmentEdgeDistance;
  return edge[static_cast<size_t>(i)] >= s.xMin && edge[static_cast<size_t>(i) + 1] <= s.xMax;
}

}  // namespace

SectionRange BuildSectionField(int item, int w, const OutputRecord& record, const base::CellArray1<float>& values,
                               bool fullDraw) {
  const size_t si = static_cast<size_t>(item), sw = static_cast<size_t>(w);
  RunHeader& run = runs.runHeader[si];
  const RecordColumns columns = ColumnsOf(run);
  SectionFrameState& f = sections.frame;
  CellField& cells = sections.cells;
  const int b = std::clamp(static_cast<int>(portfolio.item[si].itemBranch), 1, kMaxBranches);
  SectionRange range{std::max(1, run.branchUpstreamSegment[static_cast<size_t>(b)]),
                     std::min({columns.LastSegment(record, b), static_cast<int>(run.segmentCount), kMaxSegments - 1})};
  if (fullDraw) f.windowLastSegment[sw] = range.last;
  const int KT = std::max(record.topLayer, 1);
  const int deepest = std::min<int>(run.layerCount, kMaxLayers - 1);
  f.columnElevations[1] = Converted(record.surfaceElevation);
  for (int s = range.first; s <= range.last; ++s) {
    const size_t ss = static_cast<size_t>(s);
    f.segmentSurfaceElevation[ss] = Converted(columns.SurfaceElevation(record, s));
    f.segmentTopLayer[ss] = std::max(columns.TopLayer(record, s), KT);
  }
  for (int s = range.first; s <= range.last; ++s) {
    const size_t ss = static_cast<size_t>(s);
    const int KB = std::min(columns.BottomLayer(record, s), deepest);
    int count = 0;
    for (int k = 1, l = KT; l <= KB; ++k, ++l) {
      const size_t sk = static_cast<size_t>(k);
      f.columnElevations[sk + 1] = run.layerDepth[static_cast<size_t>(l + 1)];
      const float depth = f.segmentSurfaceElevation[ss] - f.columnElevations[sk + 1];
      run.layerBoundaryElevation[sk + 1] = depth;
      cells.cellValues(ss, sk) = values.InRange(s, l) ? values(ss, static_cast<size_t>(l)) : 0.0f;
      f.columnDepths[sk] = depth;
      cells.cellInterfaceDepths(ss, sk) = depth;
      f.wetLayerIndex[sk] = static_cast<int16_t>(l);
      count = k;
    }
    f.windowSurfaceElevation(sw, ss) = f.segmentSurfaceElevation[ss];
    f.windowBottomElevation(sw, ss) = run.layerDepth[static_cast<size_t>(std::clamp(KB + 1, 0, kMaxLayers))];
    if (fullDraw) {
      f.prevWindowSurfaceElevation(sw, ss) = f.windowSurfaceElevation(sw, ss);
      f.prevWindowBottomElevation(sw, ss) = f.windowBottomElevation(sw, ss);
    }
    f.segmentCellCount[ss] = static_cast<int16_t>(std::max(count, 1));
  }
  const base::Array1<float>& E = run.segmentBoundaryDistance;
  f.segmentEdgeDistance[static_cast<size_t>(range.first - 1)] = E[static_cast<size_t>(range.first)] - 1;
  f.segmentEdgeDistance[static_cast<size_t>(range.last + 1)] = E[static_cast<size_t>(range.last + 1)];
  for (int s = range.first; s <= range.last; ++s) f.segmentEdgeDistance[static_cast<size_t>(s)] = E[static_cast<size_t>(s)];
  return range;
}

void PaintSectionCells(graphics::Surface& window, int w, const SectionRange& range, int KT, double day) {
  const size_t sw = static_cast<size_t>(w);
  const PlotWindowSettings& s = portfolio.window[sw];
  const SectionFrameState& f = sections.frame;
  AnimationTrace& trace = sections.trace;
  const int n = PartsPerCell(s.verticalSmoothing);
  const bool paint = s.hydrographFlag != 2 && (s.colorType == 0 || s.colorType == 1);
  for (int i = range.first; i <= range.last; ++i) {
    if (!ColumnInside(s, i)) continue;
    const size_t si = static_cast<size_t>(i);
    const float left = f.segmentEdgeDistance[si], right = f.segmentEdgeDistance[si + 1];
    trace.animationTraceFirst[sw] = range.first;
    trace.animationTraceLast[sw] = range.last;
    trace.animationTraceLocation(si, sw) = left;
    for (int k = f.segmentTopLayer[si] - KT + 1; k <= f.segmentCellCount[si]; ++k) {
      for (int j = 1; j <= n; ++j) {
        const CellPart part = SubdivideCellVertically(i, k, n, j, f.windowSurfaceElevation(sw, si), KT);
        if (std::fabs(part.value) > std::fabs(trace.animationTraceValue(si, sw))) {
          trace.animationTraceValue(si, sw) = part.value;
          trace.animationTraceTime(si, sw) = day;
        }
        if (!paint || part.top < s.yMin || part.top > s.yMax || part.bottom < s.yMin || part.bottom > s.yMax) continue;
        int number = 0;
        if (s.colorType == 1) {
          int16_t band = 0;
          BandColorForValue(part.value, band);
          number = band;
        } else {
          number = ColorIndexForValue(part.value, f.colorScaleStart, f.colorScaleEnd);
        }
        window.Box(left, part.top, right, part.bottom, SectionColor(s.colorType, number), true);
      }
    }
  }
}

void DrawSectionLines(graphics::Surface& window, int item, int w, const SectionRange& range, int KT) {
  const PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
  const RunHeader& run = runs.runHeader[static_cast<size_t>(item)];
  const SectionFrameState& f = sections.frame;
  const size_t sw = static_cast<size_t>(w);
  for (int i = range.first; i <= range.last; ++i) {
    if (!ColumnInside(s, i)) continue;
    const size_t si = static_cast<size_t>(i);
    for (int b = 1; b <= std::min<int>(run.barrierCount, kMaxBarriers); ++b) {
      const size_t sb = static_cast<size_t>(b);
      if (run.barrierSegment[sb] != i) continue;
      float top = f.windowSurfaceElevation(sw, si);
      for (int k = f.segmentTopLayer[si] - KT + 1; k <= f.segmentCellCount[si]; ++k) {
        const float bottom = f.windowSurfaceElevation(sw, si) - sections.cells.cellInterfaceDepths(si, static_cast<size_t>(std::max(k, 0)));
        const int layer = KT + k - 1;
        if (top >= s.yMin && top <= s.yMax && bottom >= s.yMin && bottom <= s.yMax &&
            run.barrierTopLayer[sb] <= layer && layer <= run.barrierBottomLayer[sb]) {
          window.SetDrawWidth(3);
          window.Line(f.segmentEdgeDistance[si], top, f.segmentEdgeDistance[si], bottom, graphics::PaletteColor(0));
          window.SetDrawWidth(1);
        }
        top = bottom;
      }
    }
  }
}

}  // namespace vesk
