#include "postprocessor/draw/SectionCells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "postprocessor/draw/ColorMapping.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/state/run_header.h"
#include "postprocessor/state/sections.h"
#include "postprocessor/state/settings.h"

namespace vesk {

namespace {

size_t Index(long long i) { return static_cast<size_t>(std::max<long long>(i, 0)); }

// Inline: read for every part of every cell of a frame.
inline float Depth(int i, int m) {
  const base::CellArray1<float>& d = sections.cells.cellInterfaceDepths;
  return d.InRange(i, m) ? d(Index(i), Index(m)) : 0.0f;
}

inline float Value(int i, int m) {
  const base::CellArray1<float>& v = sections.cells.cellValues;
  return v.InRange(i, m) ? v(Index(i), Index(m)) : 0.0f;
}

int KTopOf(int i, int KT) {
  const SectionFrameState& f = sections.frame;
  return f.segmentTopLayer.InRange(i) ? f.segmentTopLayer[Index(i)] - KT + 1 : 1;
}

int CellCountOf(int i) {
  const SectionFrameState& f = sections.frame;
  return f.segmentCellCount.InRange(i) ? f.segmentCellCount[Index(i)] : 0;
}

// The cells painted: none in a dry column, which still counts one cell.
int WetCellsOf(int i) {
  const SectionFrameState& f = sections.frame;
  return f.segmentWetCells.InRange(i) ? f.segmentWetCells[Index(i)] : 0;
}

float Edge(int i) {
  const SectionFrameState& f = sections.frame;
  return f.segmentEdgeDistance.InRange(i) ? f.segmentEdgeDistance[Index(i)] : 0.0f;
}

// A linear blend of two values by their distances; cells of no thickness have coinciding centres,
// and the cell keeps its own value.
double Blend(double own, double other, double a, double b) {
  const double sum = a + b;
  if (!(sum > 0)) return own;
  return (own * a + other * b) / sum;
}

// What the parts of one cell are worked out from, read once for all its parts.
struct CellFaces {
  bool atTop = false, belowTop = false, atBottom = false;  // k is the top cell, the one under it, the last
  float face = 0, faceAbove = 0, faceTwoAbove = 0, faceBelow = 0;
  double own = 0, above = 0, below = 0;
};

CellFaces FacesOf(int i, int k, int KT) {
  const int kTop = KTopOf(i, KT);
  CellFaces c;
  c.atTop = k == kTop;
  c.belowTop = k - 1 == kTop;
  c.atBottom = k == CellCountOf(i);
  c.face = Depth(i, k);
  c.faceAbove = Depth(i, k - 1);
  c.faceTwoAbove = Depth(i, k - 2);
  c.faceBelow = Depth(i, k + 1);
  c.own = Value(i, k);
  c.above = Value(i, k - 1);
  c.below = Value(i, k + 1);
  return c;
}

// Part j of n of the cell, whose column's surface lies at E.
inline CellPart PartOf(const CellFaces& c, int n, int j, float E) {
  const int h = n / 2;
  float topDepth, bottomDepth;
  if (c.atTop) {
    topDepth = static_cast<float>(j - 1) * c.face / static_cast<float>(n);
    bottomDepth = static_cast<float>(j) * c.face / static_cast<float>(n);
  } else {
    const float t = (c.face - c.faceAbove) / static_cast<float>(n);
    topDepth = c.faceAbove + static_cast<float>(j - 1) * t;
    bottomDepth = c.faceAbove + static_cast<float>(j) * t;
  }
  CellPart part;
  part.top = E - topDepth;
  part.bottom = E - bottomDepth;
  const float mid = (topDepth + bottomDepth) / 2;
  if (j == h + 1) {
    part.value = c.own;
  } else if (j <= h) {
    if (c.atTop) {
      part.value = c.own;
    } else {
      const float above = c.belowTop ? c.faceAbove / 2 : (c.faceTwoAbove + c.faceAbove) / 2;
      const float centre = (c.faceAbove + c.face) / 2;
      part.value = Blend(c.own, c.above, std::fabs(mid - above), std::fabs(mid - centre));
    }
  } else {
    if (c.atBottom) {
      part.value = c.own;
    } else {
      const float centre = c.atTop ? c.face / 2 : (c.faceAbove + c.face) / 2;
      const float below = (c.face + c.faceBelow) / 2;
      // (v(k + 1) a + v(k) b) / (a + b) with a the distance from the own centre.
      part.value = Blend(c.own, c.below, std::fabs(mid - below), std::fabs(mid - centre));
    }
  }
  return part;
}

struct Window {
  size_t w;
  const PlotWindowSettings& settings;
  bool InRange(int i) const { return Edge(i) >= settings.xMin && Edge(i + 1) <= settings.xMax; }
  bool InYRange(float y) const { return y >= settings.yMin && y <= settings.yMax; }
  float& Surface(int i) const { return sections.frame.windowSurfaceElevation(w, Index(i)); }
  float& Bottom(int i) const { return sections.frame.windowBottomElevation(w, Index(i)); }
  float& PrevSurface(int i) const { return sections.frame.prevWindowSurfaceElevation(w, Index(i)); }
  float& PrevBottom(int i) const { return sections.frame.prevWindowBottomElevation(w, Index(i)); }
};

Window CurrentWindow() {
  const size_t w = static_cast<size_t>(std::clamp<int>(programFlags.currentWindow, 1, kPlotWindows));
  return {w, portfolio.window[w]};
}

// Colour numbers of values: scale levels for a blended window, band numbers for a banded one.
struct ColourOf {
  bool banded;
  double start, end;
  int operator()(double value) const {
    if (!banded) return ColorIndexForValue(value, start, end);
    int16_t colour = 0;
    BandColorForValue(value, colour);
    return colour;
  }
};

// The parts of the cells of the three columns a smoothed column is painted from: each part is
// painted once and read as a neighbour by the columns on either side, and is worked out once per
// call with its colour number. A cell keeps the parts of the count last asked for; super-smooth
// raises the count from cell to cell. A column's parts lie in one array, a cell's n of them from
// k times the largest count asked of the column.
class PartCache {
 public:
  struct Part {
    CellPart part;
    int colour = 0;
  };

  PartCache(int KT, const ColourOf& colourOf) : m_KT(KT), m_colourOf(colourOf) {}

  // The n parts of cell k of column i whose surface lies at E, from the top.
  const Part* Get(int i, int k, int n, float E) {
    Column& column = m_columns[static_cast<size_t>(i % 3)];
    const size_t sk = static_cast<size_t>(k), sn = static_cast<size_t>(n);
    if (column.index != i || sn > column.stride) {
      column.index = i;
      column.stride = std::max(column.stride, sn);
      std::fill(column.counts.begin(), column.counts.end(), 0);
    }
    if (sk >= column.counts.size()) column.counts.resize(sk + 1, 0);
    if (column.parts.size() < column.counts.size() * column.stride) column.parts.resize(column.counts.size() * column.stride);
    Part* parts = column.parts.data() + sk * column.stride;
    if (column.counts[sk] != n) {
      column.counts[sk] = n;
      const CellFaces faces = FacesOf(i, k, m_KT);
      for (int p = 1; p <= n; ++p) {
        Part& part = parts[p - 1];
        part.part = PartOf(faces, n, p, E);
        part.colour = m_colourOf(part.part.value);
      }
    }
    return parts;
  }

 private:
  struct Column {
    int index = -1;
    size_t stride = 0;
    std::vector<int> counts;  // per cell: the count its parts were worked out for, 0 for none
    std::vector<Part> parts;
  };
  int m_KT;
  const ColourOf& m_colourOf;
  std::array<Column, 3> m_columns;
};

// The whole-part boxes of a column as they are painted top down. A box of the colour of the one
// before it whose rows start inside or just below that box's rows, and end no higher, is painted
// with it as one box: the same pixels, and the current point left where the last box leaves it.
class ColumnBoxes {
 public:
  using Edge = graphics::Surface::Edge;
  explicit ColumnBoxes(graphics::Surface& window) : m_window(window) {}
  void Start(const Edge& left, const Edge& right) {
    Flush();
    m_left = left;
    m_right = right;
  }
  void Add(const Edge& top, const Edge& bottom, graphics::Color colour) {
    if (m_open && colour == m_colour && Joins(top, bottom)) {
      Keep(m_bottom, bottom);
      return;
    }
    Flush();
    m_open = true;
    Keep(m_top, top);
    Keep(m_bottom, bottom);
    m_colour = colour;
  }
  // Paints the box kept; before any other drawing, so the order of the pixels painted stays.
  void Flush() {
    if (m_open) m_window.FillBox(m_left, m_top, m_right, m_bottom, m_colour);
    m_open = false;
  }

 private:
  bool Joins(const Edge& top, const Edge& bottom) const {
    return m_top.valid && m_bottom.valid && top.valid && bottom.valid && m_top.device <= m_bottom.device &&
           top.device <= bottom.device && top.device >= m_top.device && top.device <= m_bottom.device + 1 &&
           bottom.device >= m_bottom.device;
  }
  // Field by field: a copy of the whole edge reads the bytes of its last fields in one load
  // across the stores that just wrote them, which stalls the processor on every part.
  static void Keep(Edge& kept, const Edge& edge) {
    kept.pixel = edge.pixel;
    kept.device = edge.device;
    kept.valid = edge.valid;
  }
  graphics::Surface& m_window;
  Edge m_left, m_right, m_top, m_bottom;
  graphics::Color m_colour = 0;
  bool m_open = false;
};

bool BarrierAt(int item, int segment, int layer) {
  if (item < 1 || item > kEditSlot) return false;
  const RunHeader& run = runs.runHeader[static_cast<size_t>(item)];
  const int count = std::min<int>(run.barrierCount, kMaxBarriers);
  for (int b = 1; b <= count; ++b) {
    const size_t sb = static_cast<size_t>(b);
    if (run.barrierSegment[sb] == segment && run.barrierTopLayer[sb] <= layer && layer <= run.barrierBottomLayer[sb]) {
      return true;
    }
  }
  return false;
}

}  // namespace

CellPart SubdivideCellVertically(int i, int k, int n, int j, float E, int KT) {
  return PartOf(FacesOf(i, k, KT), n, j, E);
}

int PartsPerCell(int16_t verticalSmoothing) {
  switch (verticalSmoothing) {
    case 1: return 3;
    case 2: return 5;
    case 3: return 7;
    default: return 1;
  }
}

graphics::Color SectionColor(int16_t colorType, int colourNumber) {
  if (colorType == 1) {
    const int n = std::clamp(colourNumber, 0, kCategoryColorCells - 1);
    return programSettings.categoryColors[static_cast<size_t>(n)];
  }
  const int level = std::clamp<int>(colourNumber, 0, static_cast<int>(colorScale.scaleColor.Upper()));
  return colorScale.scaleColor[static_cast<size_t>(level)];
}

void EraseLostWater(graphics::Surface& window, int first, int last) {
  const Window win = CurrentWindow();
  const graphics::Color back = window.BackColor();
  int32_t& lastPainted = sections.frame.windowLastSegment[win.w];
  for (int i = last + 1; i <= lastPainted && i <= kMaxSegments; ++i) {
    if (win.InRange(i)) window.Box(Edge(i), win.settings.yMin, Edge(i + 1), win.PrevSurface(i), back, true);
  }
  lastPainted = last;
  for (int i = last; i >= first; --i) {
    if (!win.InRange(i)) continue;
    if (win.Surface(i) < win.PrevSurface(i)) window.Box(Edge(i), win.PrevSurface(i), Edge(i + 1), win.Surface(i), back, true);
    if (win.PrevBottom(i) < win.Bottom(i)) {
      window.Box(Edge(i), win.Bottom(i), Edge(i + 1), std::max(win.PrevBottom(i), win.settings.yMin), back, true);
    }
    win.PrevBottom(i) = win.Bottom(i);
  }
}

namespace {

// The smoothed section on the window or, printed, on a fresh page: nothing to erase, no trace to
// keep, no super-smooth, and every part painted in its steps.
void PaintSmoothedSection(graphics::Surface& window, int item, int first, int last, double start, double end, int KT,
                          double day, bool printed) {
  first = std::max(first, 1);
  last = std::min(last, kMaxSegments);
  const Window win = CurrentWindow();
  const PlotWindowSettings& s = win.settings;
  const bool banded = s.colorType == 1;
  int m = 4;
  if (s.horizontalSmoothing == 2) m = 6;
  if (s.horizontalSmoothing == 3) m = 10;
  const bool superSmooth = !printed && sections.windows.superSmooth == 1;
  if (superSmooth) m = 14;
  // Equal limits leave no range to spread the levels over: each step then takes the level of its
  // own value, as an unsmoothed part would.
  const bool flatScale = !banded && !(start != end);
  const bool inValues = banded || flatScale;
  const int levels = std::max<int>(1, std::min<int>(colorScale.scaleColorCount, static_cast<int>(colorScale.scaleColor.Upper())));
  const float r = inValues ? 1.0f : static_cast<float>(levels - 1) / static_cast<float>(end - start);
  const ColourOf colourOf{banded, start, end};
  auto stepColour = [&](double sample) {
    if (inValues) return colourOf(sample);
    // The level is the whole part of sample + 1.5; from 1 up, truncation gives it.
    const double level = sample + 1.5;
    if (!(level >= 1)) return 1;
    return level >= levels + 1 ? levels : static_cast<int>(level);
  };
  PartCache parts(KT, colourOf);
  std::vector<graphics::Surface::Edge> stepEdges;
  // Every part's rows are converted with the scale in use, taken once.
  const graphics::PixelMap map = window.Map();
  auto rowOf = [&map](float y) { return graphics::Surface::EdgeOfPixel(map.ToPixelY(y)); };
  ColumnBoxes boxes(window);

  AnimationTrace& trace = sections.trace;
  if (!printed) {
    EraseLostWater(window, first, last);
    trace.animationTraceFirst[win.w] = first;
    trace.animationTraceLast[win.w] = last;
  }

  for (int i = last; i >= first; --i) {
    const size_t si = static_cast<size_t>(i);
    if (!printed) trace.animationTraceLocation(si, win.w) = Edge(i);
    if (!win.InRange(i)) continue;
    const float dx = Edge(i + 1) - Edge(i);
    const float half = dx / 2;
    if (!(dx > 0)) {
      if (!printed) win.PrevSurface(i) = win.Surface(i);
      continue;
    }
    if (superSmooth) {
      int p = static_cast<int>(std::floor(std::fabs(window.ToPixelX(Edge(i + 1)) - window.ToPixelX(Edge(i)))));
      if (p % 2 != 0) ++p;
      if (p > m) m = p;
    }
    const float ws = dx / static_cast<float>(m);
    // The steps' x edges, the same for every part of the column: turned into pixels once.
    stepEdges.resize(static_cast<size_t>(m) + 1);
    {
      double x = Edge(i);
      for (int step = 0; step <= m; ++step, x += ws) stepEdges[static_cast<size_t>(step)] = window.EdgeX(x);
    }
    const graphics::Surface::Edge columnRight = window.EdgeX(Edge(i + 1));
    boxes.Start(stepEdges[0], columnRight);
    int n = PartsPerCell(s.verticalSmoothing);
    if (superSmooth) n = 9;
    const int kTop = KTopOf(i, KT), kTopUp = KTopOf(i - 1, KT), kTopDown = KTopOf(i + 1, KT);
    const float surface = win.Surface(i);
    // From the column's centre to its neighbours' centres.
    const double upDistance = (Edge(i + 1) - Edge(i - 1)) / 2, downDistance = (Edge(i + 2) - Edge(i)) / 2;
    for (int k = std::max(kTop, 0); k <= WetCellsOf(i) && k <= kMaxLayers; ++k) {
      if (superSmooth) {
        const CellPart whole = SubdivideCellVertically(i, k, 1, 1, surface, KT);
        int p = static_cast<int>(std::floor(std::fabs(window.ToPixelY(whole.top) - window.ToPixelY(whole.bottom))));
        if (p % 2 == 0) ++p;
        if (p > n) n = p;
      }
      const int layer = sections.frame.wetLayerIndex.InRange(k) ? sections.frame.wetLayerIndex[static_cast<size_t>(k)] : 0;
      const bool upBlocked = BarrierAt(item, i, layer) || i == first || CellCountOf(i - 1) < k || k < kTopUp;
      const bool downBlocked = BarrierAt(item, i + 1, layer) || i == last || CellCountOf(i + 1) < k || k < kTopDown;
      const PartCache::Part* ownParts = parts.Get(i, k, n, surface);
      const PartCache::Part* upParts = upBlocked ? nullptr : parts.Get(i - 1, k, n, win.Surface(i - 1));
      const PartCache::Part* downParts = downBlocked ? nullptr : parts.Get(i + 1, k, n, win.Surface(i + 1));
      for (int j = 1; j <= n; ++j) {
        const size_t sj = static_cast<size_t>(j - 1);
        const PartCache::Part& own = ownParts[sj];
        const CellPart& part = own.part;
        const double v = part.value;
        if (!printed && std::fabs(v) > std::fabs(trace.animationTraceValue(si, win.w))) {
          trace.animationTraceValue(si, win.w) = v;
          trace.animationTraceTime(si, win.w) = day;
        }
        const int c0 = own.colour;
        const float y1 = part.top;
        float y2 = part.bottom;
        if (y2 > y1) y2 = y1 - 0.1f;
        if (!win.InYRange(y1) || !win.InYRange(y2)) continue;
        double vUp = v, dUp = half;
        int cUp = c0;
        if (upParts != nullptr) {
          vUp = upParts[sj].part.value;
          dUp = upDistance;
          cUp = upParts[sj].colour;
        }
        double vDown = v, dDown = half;
        int cDown = c0;
        if (downParts != nullptr) {
          vDown = downParts[sj].part.value;
          dDown = downDistance;
          cDown = downParts[sj].colour;
        }
        if (y1 < win.Bottom(i + 1)) {
          dDown = half;
          vDown = v;
        }
        const graphics::Surface::Edge top = rowOf(y1), bottom = rowOf(y2);
        if (!printed && c0 == cDown && cDown == cUp) {
          boxes.Add(top, bottom, SectionColor(s.colorType, c0));
          continue;
        }
        boxes.Flush();
        const double vL = dUp != 0 ? vUp + (dUp - half) * (v - vUp) / dUp : v;
        const double vR = dDown != 0 ? v + (vDown - v) * half / dDown : v;
        const double offset = inValues ? 0 : start;
        const double b0 = r * (vL - offset);
        double g = (v - vL) / half;
        double q = r * g * ws / 2;
        double dq = r * g * ws;
        int runStart = 0;
        int runColour = 0;
        bool open = false;
        for (int step = 1; step <= m; ++step) {
          const int c = stepColour(b0 + q);
          const size_t at = static_cast<size_t>(step - 1);
          if (printed && banded) {
            window.FillBox(stepEdges[at + 1], top, stepEdges[at], bottom, SectionColor(s.colorType, c));
          } else if (!open) {
            open = true;
            runStart = step - 1;
            runColour = c;
          } else if (c != runColour) {
            window.FillBox(stepEdges[static_cast<size_t>(runStart)], top, stepEdges[at], bottom,
                           SectionColor(s.colorType, runColour));
            runStart = step - 1;
            runColour = c;
          }
          q += dq;
          if (step == m / 2) {
            q -= dq / 2;
            g = (vR - v) / half;
            dq = r * g * ws;
            q += dq / 2;
          }
        }
        if (open) {
          window.FillBox(stepEdges[static_cast<size_t>(runStart)], top, stepEdges[static_cast<size_t>(m)], bottom,
                         SectionColor(s.colorType, runColour));
        }
      }
    }
    boxes.Flush();
    if (!printed) win.PrevSurface(i) = win.Surface(i);
  }
}

}  // namespace

void DrawSectionCells(graphics::Surface& window, int item, int first, int last, double start, double end,
                      int KT, double day) {
  PaintSmoothedSection(window, item, first, last, start, end, KT, day, false);
}

void PrintSectionCells(graphics::Surface& printer, int item, int first, int last, double start, double end, int KT) {
  PaintSmoothedSection(printer, item, first, last, start, end, KT, 0, true);
}

}  // namespace vesk
