#include "postprocessor/draw/SectionCells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "postprocessor/draw/ColorMapping.h"

namespace vesk {

namespace {

size_t Index(long long i) { return static_cast<size_t>(std::max<long long>(i, 0)); }

// The section's columns and cells, read out of range as empty.
struct Section {
  const CellField& cells;
  const SectionFrameState& f;

  // Inline: read for every part of every cell of a frame.
  float Depth(int i, int m) const {
    const base::CellArray1<float>& d = cells.cellInterfaceDepths;
    return d.InRange(i, m) ? d(Index(i), Index(m)) : 0.0f;
  }
  float Value(int i, int m) const {
    const base::CellArray1<float>& v = cells.cellValues;
    return v.InRange(i, m) ? v(Index(i), Index(m)) : 0.0f;
  }
  int KTopOf(int i, int KT) const { return f.segmentTopLayer.InRange(i) ? f.segmentTopLayer[Index(i)] - KT + 1 : 1; }
  int CellCountOf(int i) const { return f.segmentCellCount.InRange(i) ? f.segmentCellCount[Index(i)] : 0; }
  // The cells painted: none in a dry column, which still counts one cell.
  int WetCellsOf(int i) const { return f.segmentWetCells.InRange(i) ? f.segmentWetCells[Index(i)] : 0; }
  float Edge(int i) const { return f.segmentEdgeDistance.InRange(i) ? f.segmentEdgeDistance[Index(i)] : 0.0f; }
};

Section SectionOf(const PlotFrame& frame) { return {frame.shared.sections.cells, frame.shared.sections.frame}; }

// A linear blend of two values by their distances; cells of no thickness have coinciding centres,
// and the cell keeps its own value.
double Blend(double own, double other, double a, double b) {
  const double sum = a + b;
  if (!(sum > 0)) return own;
  return (own * a + other * b) / sum;
}

// What the parts of one cell are worked out from, read once for all its parts: its faces, the
// depths of its centre and of the centres of the cells above and below, and the three values. The
// middle part, the only one of an unsmoothed cell, needs neither neighbour.
struct CellFaces {
  bool atTop = false, atBottom = false;  // k is the column's top cell, its last cell
  float face = 0, faceAbove = 0;
  float aboveCentre = 0, centreFromAbove = 0, centreFromBelow = 0, belowCentre = 0;
  double own = 0, above = 0, below = 0;
};

inline CellFaces FacesOf(const Section& section, int i, int k, int KT, bool neighbours) {
  const int kTop = section.KTopOf(i, KT);
  CellFaces c;
  c.atTop = k == kTop;
  c.face = section.Depth(i, k);
  c.faceAbove = section.Depth(i, k - 1);
  c.own = section.Value(i, k);
  if (!neighbours) return c;
  c.atBottom = k == section.CellCountOf(i);
  c.aboveCentre = k - 1 == kTop ? c.faceAbove / 2 : (section.Depth(i, k - 2) + c.faceAbove) / 2;
  c.centreFromAbove = (c.faceAbove + c.face) / 2;
  // The top cell's centre, seen from below, lies halfway down from the surface.
  c.centreFromBelow = c.atTop ? c.face / 2 : c.centreFromAbove;
  c.belowCentre = (c.face + section.Depth(i, k + 1)) / 2;
  c.above = section.Value(i, k - 1);
  c.below = section.Value(i, k + 1);
  return c;
}

// Part j of n of the cell, whose column's surface lies at E; faces read with their neighbours
// unless j is the middle part.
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
    part.value = c.atTop ? c.own : Blend(c.own, c.above, std::fabs(mid - c.aboveCentre), std::fabs(mid - c.centreFromAbove));
  } else {
    // (v(k + 1) a + v(k) b) / (a + b) with a the distance from the own centre.
    part.value = c.atBottom ? c.own : Blend(c.own, c.below, std::fabs(mid - c.belowCentre), std::fabs(mid - c.centreFromBelow));
  }
  return part;
}

// The frame's window in its section: the columns it shows and their surfaces and bottoms now and
// at the last frame.
struct Window {
  size_t w;
  const PlotWindowSettings& settings;
  Section section;
  SectionFrameState& f;
  float Edge(int i) const { return section.Edge(i); }
  bool InRange(int i) const { return Edge(i) >= settings.xMin && Edge(i + 1) <= settings.xMax; }
  bool InYRange(float y) const { return y >= settings.yMin && y <= settings.yMax; }
  float& Surface(int i) const { return f.windowSurfaceElevation(w, Index(i)); }
  float& Bottom(int i) const { return f.windowBottomElevation(w, Index(i)); }
  float& PrevSurface(int i) const { return f.prevWindowSurfaceElevation(w, Index(i)); }
  float& PrevBottom(int i) const { return f.prevWindowBottomElevation(w, Index(i)); }
};

Window WindowOf(const PlotFrame& frame) {
  const size_t w = static_cast<size_t>(std::clamp<int>(frame.window, 1, kPlotWindows));
  return {w, frame.settings, SectionOf(frame), frame.shared.sections.frame};
}

// Colour numbers of values: scale levels for a blended window, band numbers for a banded one.
struct ColourOf {
  bool banded;
  double start, end;
  const PlotWindowSettings& window;
  const ColorScale& scale;
  int operator()(double value) const {
    if (!banded) return ColorIndexForValue(value, start, end, scale);
    int16_t colour = 0;
    BandColorForValue(value, window, colour);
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

  PartCache(const Section& section, int KT, const ColourOf& colourOf)
      : m_section(section), m_KT(KT), m_colourOf(colourOf) {}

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
      const CellFaces faces = FacesOf(m_section, i, k, m_KT, n > 1);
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
  const Section& m_section;
  int m_KT;
  const ColourOf& m_colourOf;
  std::array<Column, 3> m_columns;
};

// Copies an edge field by field: a copy of the whole edge reads the bytes of its last fields in
// one load across the separate stores that just wrote them, which stalls the processor on every
// part of a frame.
inline void Keep(graphics::Surface::Edge& kept, const graphics::Surface::Edge& edge) {
  kept.pixel = edge.pixel;
  kept.device = edge.device;
  kept.valid = edge.valid;
}

// The boxes of a column's parts as they are painted top down, kept as the runs of colour of one
// part at a time. A run wholly painted over by the next run of its part is dropped. A part whose
// runs cover the same pixels in the same colours as the part before it, and whose rows start
// inside or just below that part's rows and end no higher, is painted with it as one: the same
// pixels, and the current point left where the last box leaves it.
class ColumnRuns {
 public:
  using Edge = graphics::Surface::Edge;
  explicit ColumnRuns(graphics::Surface& window) : m_window(window) {}

  // A column of parts of at most `steps` runs each.
  void BeginColumn(int steps) {
    Flush();
    m_kept.resize(static_cast<size_t>(steps));
    m_next.resize(static_cast<size_t>(steps));
  }
  // A part of one colour across the column, from the column's left edge to its right: kept as
  // one run without the steps' bookkeeping.
  void AddBox(const Edge& left, const Edge& right, graphics::Color colour, const Edge& top, const Edge& bottom) {
    if (m_keptBox && colour == m_kept[0].colour && Joins(top, bottom)) {
      Keep(m_bottom, bottom);
      return;
    }
    Flush();
    m_open = m_keptBox = true;
    m_kept[0] = {&left, &right, colour};
    m_keptCount = 1;
    Keep(m_top, top);
    Keep(m_bottom, bottom);
  }
  void BeginPart() { m_nextCount = 0; }
  // The part's runs from left to right, each starting at the edge where the one before it ends.
  // The edges are the column's, kept until the column is flushed.
  void AddRun(const Edge& left, const Edge& right, graphics::Color colour) {
    if (m_nextCount > 0 && Within(m_next[m_nextCount - 1], left, right)) --m_nextCount;
    Run& run = m_next[m_nextCount++];
    run.left = &left;
    run.right = &right;
    run.colour = colour;
  }
  void EndPart(const Edge& top, const Edge& bottom) {
    if (m_open && !m_keptBox && Joins(top, bottom) && SameRuns()) {
      // The part's own edges, so the last box painted leaves the current point where it would.
      m_kept.swap(m_next);
      Keep(m_bottom, bottom);
      return;
    }
    Flush();
    m_open = true;
    m_keptBox = false;
    m_kept.swap(m_next);
    m_keptCount = m_nextCount;
    Keep(m_top, top);
    Keep(m_bottom, bottom);
  }
  // Paints the parts kept; before any other drawing, so the order of the pixels painted stays.
  void Flush() {
    if (!m_open) return;
    for (size_t r = 0; r < m_keptCount; ++r) {
      const Run& run = m_kept[r];
      m_window.FillBox(*run.left, m_top, *run.right, m_bottom, run.colour);
    }
    m_open = m_keptBox = false;
  }

 private:
  // Held by pointer: a copy of an edge just written stalls the processor (see Keep).
  struct Run {
    const Edge* left;
    const Edge* right;
    graphics::Color colour;
  };
  static bool Valid(const Run& run) { return run.left->valid && run.right->valid; }
  // True when the pixel columns of run lie within those of left..right.
  static bool Within(const Run& run, const Edge& left, const Edge& right) {
    return Valid(run) && left.valid && right.valid &&
           std::min(run.left->device, run.right->device) >= std::min(left.device, right.device) &&
           std::max(run.left->device, run.right->device) <= std::max(left.device, right.device);
  }
  static bool SameRun(const Run& a, const Run& b) {
    return Valid(a) && Valid(b) && a.colour == b.colour && a.left->device == b.left->device &&
           a.right->device == b.right->device;
  }
  bool SameRuns() const {
    if (m_keptCount != m_nextCount) return false;
    for (size_t r = 0; r < m_keptCount; ++r) {
      if (!SameRun(m_kept[r], m_next[r])) return false;
    }
    return true;
  }
  bool Joins(const Edge& top, const Edge& bottom) const {
    return m_top.valid && m_bottom.valid && top.valid && bottom.valid && m_top.device <= m_bottom.device &&
           top.device <= bottom.device && top.device >= m_top.device && top.device <= m_bottom.device + 1 &&
           bottom.device >= m_bottom.device;
  }

  graphics::Surface& m_window;
  std::vector<Run> m_kept, m_next;
  size_t m_keptCount = 0, m_nextCount = 0;
  Edge m_top, m_bottom;
  bool m_open = false;
  bool m_keptBox = false;  // what is kept is a whole-part box of the column
};

// Steps from..to - 1 of a part, whose colour numbers run in one colour from step `from` to
// step `to` - 1.
struct StepRun {
  size_t from, to;
  int colour;
};

// Adds steps begin..end - 1 to runs, step t taking the colour of b0 + q where q gains dq from
// step to step; leaves q as the step after them finds it. With steady set the colour is a level
// of the scale, which rises or falls with the sample; the samples of finite sums that gain the
// same increment step by step only rise or only fall, so levels equal at the ends of the steps
// are the level of every step between them.
template <class StepColour>
void AddSteps(std::vector<StepRun>& runs, size_t begin, size_t end, double b0, double& q, double dq, bool steady,
              const StepColour& stepColour) {
  if (begin >= end) return;
  auto add = [&runs](size_t from, size_t to, int colour) {
    if (!runs.empty() && runs.back().colour == colour) {
      runs.back().to = to;
    } else {
      runs.push_back({from, to, colour});
    }
  };
  if (steady) {
    double last = q;
    for (size_t t = begin + 1; t < end; ++t) last += dq;
    if (std::isfinite(b0) && std::isfinite(q) && std::isfinite(dq) && std::isfinite(last)) {
      const int colour = stepColour(b0 + q);
      if (colour == stepColour(b0 + last)) {
        add(begin, end, colour);
        q = last + dq;
        return;
      }
    }
  }
  for (size_t t = begin; t < end; ++t, q += dq) add(t, t + 1, stepColour(b0 + q));
}

bool BarrierAt(const PlotFrame& frame, int item, int segment, int layer) {
  if (item < 1 || item > kEditSlot) return false;
  const RunHeader& run = frame.itemSlots.headers[static_cast<size_t>(item)];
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

CellPart SubdivideCellVertically(const PlotFrame& frame, int i, int k, int n, int j, float E, int KT) {
  return PartOf(FacesOf(SectionOf(frame), i, k, KT, j != n / 2 + 1), n, j, E);
}

void SubdivideCell(const PlotFrame& frame, int i, int k, float E, int KT, std::span<CellPart> parts) {
  const Section section = SectionOf(frame);
  const int n = static_cast<int>(parts.size());
  if (n == 1) {
    // With the count known here the one part's arithmetic folds: an unsmoothed frame asks this
    // for every cell.
    parts[0] = PartOf(FacesOf(section, i, k, KT, false), 1, 1, E);
    return;
  }
  const CellFaces faces = FacesOf(section, i, k, KT, true);
  for (int j = 1; j <= n; ++j) parts[static_cast<size_t>(j - 1)] = PartOf(faces, n, j, E);
}

int PartsPerCell(int16_t verticalSmoothing) {
  switch (verticalSmoothing) {
    case 1: return 3;
    case 2: return 5;
    case 3: return 7;
    default: return 1;
  }
}

void EraseLostWater(const PlotFrame& frame, graphics::Surface& window, int first, int last) {
  const Window win = WindowOf(frame);
  const graphics::Color back = window.BackColor();
  int32_t& lastPainted = win.f.windowLastSegment[win.w];
  for (int i = last + 1; i <= lastPainted && i <= kMaxSegments; ++i) {
    if (win.InRange(i)) window.Box(win.Edge(i), win.settings.yMin, win.Edge(i + 1), win.PrevSurface(i), back, true);
  }
  lastPainted = last;
  for (int i = last; i >= first; --i) {
    if (!win.InRange(i)) continue;
    if (win.Surface(i) < win.PrevSurface(i)) window.Box(win.Edge(i), win.PrevSurface(i), win.Edge(i + 1), win.Surface(i), back, true);
    if (win.PrevBottom(i) < win.Bottom(i)) {
      window.Box(win.Edge(i), win.Bottom(i), win.Edge(i + 1), std::max(win.PrevBottom(i), win.settings.yMin), back, true);
    }
    win.PrevBottom(i) = win.Bottom(i);
  }
}

namespace {

// The smoothed section on the window or, printed, on a fresh page: nothing to erase, no trace to
// keep, no super-smooth, and every part painted in its steps. Columns are painted from the last,
// each wet cell's parts from the top, and each part across in steps that run from the upstream
// neighbour's value through the cell's own to the downstream neighbour's.
class SmoothedSection {
 public:
  SmoothedSection(const PlotFrame& frame, graphics::Surface& window, int item, double start, double end, int KT,
                  double day, bool printed)
      : m_frame(frame), m_window(window), m_item(item), m_KT(KT), m_day(day), m_printed(printed),
        m_win(WindowOf(frame)), m_s(m_win.settings), m_banded(m_s.colorType == 1),
        m_superSmooth(!printed && frame.shared.sections.windows.superSmooth == 1),
        // Equal limits leave no range to spread the levels over: each step then takes the level of
        // its own value, as an unsmoothed part would.
        m_inValues(m_banded || !(start != end)),
        m_levels(std::max<int>(1, std::min<int>(frame.colorScale.scaleColorCount,
                                                static_cast<int>(frame.colorScale.scaleColor.Upper())))),
        m_r(m_inValues ? 1.0f : static_cast<float>(m_levels - 1) / static_cast<float>(end - start)),
        m_offset(m_inValues ? 0 : start), m_steps(StepsPerColumn(m_s.horizontalSmoothing, m_superSmooth)),
        m_colourOf{m_banded, start, end, m_s, frame.colorScale}, m_parts(m_win.section, KT, m_colourOf),
        m_rowEdges(window.EdgesInScale()), m_runs(window), m_trace(frame.shared.sections.trace) {}

  void Paint(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, kMaxSegments);
    if (!m_printed) {
      EraseLostWater(m_frame, m_window, first, last);
      m_trace.animationTraceFirst[m_win.w] = first;
      m_trace.animationTraceLast[m_win.w] = last;
    }
    for (int i = last; i >= first; --i) PaintColumn(i, first, last);
  }

 private:
  // The column being painted: its place, its width, and what its parts read of their neighbours.
  struct Column {
    int i = 0;
    size_t si = 0;
    float half = 0;  // half its width
    float ws = 0;    // one step's width
    float surface = 0, bottomDown = 0;
    int kTopUp = 0, kTopDown = 0;
    bool firstColumn = false, lastColumn = false;
    // From the column's centre to its neighbours' centres.
    double upDistance = 0, downDistance = 0;
    // The column's largest value so far, read for every part; none on paper.
    double* traceValue = nullptr;
    graphics::Surface::Edge right;
  };
  // The rows of the parts painted, by their place down the column painted last: the level surface
  // of a reservoir gives its columns the same part elevations, which are not converted again.
  struct PartRow {
    float top = std::numeric_limits<float>::quiet_NaN(), bottom = std::numeric_limits<float>::quiet_NaN();
    graphics::Surface::Edge topEdge, bottomEdge;
  };

  static int StepsPerColumn(int16_t horizontalSmoothing, bool superSmooth) {
    if (superSmooth) return 14;
    if (horizontalSmoothing == 2) return 6;
    if (horizontalSmoothing == 3) return 10;
    return 4;
  }

  int StepColour(double sample) const {
    if (m_inValues) return m_colourOf(sample);
    // The level is the whole part of sample + 1.5; from 1 up, truncation gives it.
    const double level = sample + 1.5;
    if (!(level >= 1)) return 1;
    return level >= m_levels + 1 ? m_levels : static_cast<int>(level);
  }

  void PaintColumn(int i, int first, int last) {
    const size_t si = static_cast<size_t>(i);
    if (!m_printed) m_trace.animationTraceLocation(si, m_win.w) = m_win.Edge(i);
    if (!m_win.InRange(i)) return;
    const float dx = m_win.Edge(i + 1) - m_win.Edge(i);
    if (!(dx > 0)) {
      if (!m_printed) m_win.PrevSurface(i) = m_win.Surface(i);
      return;
    }
    // Super-smooth gives a column at least a step per pixel, and keeps the most steps any column took.
    if (m_superSmooth) m_steps = std::max(m_steps, EvenAtLeast(PixelsBetween(m_window.ToPixelX(m_win.Edge(i + 1)),
                                                                              m_window.ToPixelX(m_win.Edge(i)))));
    const Column column = ColumnAt(i, dx, first, last);
    m_runs.BeginColumn(m_steps);
    int n = m_superSmooth ? 9 : PartsPerCell(m_s.verticalSmoothing);
    m_partIndex = 0;
    for (int k = std::max(m_win.section.KTopOf(i, m_KT), 0); k <= m_win.section.WetCellsOf(i) && k <= kMaxLayers; ++k) {
      if (m_superSmooth) {
        // A part per pixel of the cell's height, an odd count so that one part holds its centre.
        const CellPart whole = SubdivideCellVertically(m_frame, i, k, 1, 1, column.surface, m_KT);
        n = std::max(n, OddAtLeast(PixelsBetween(m_window.ToPixelY(whole.top), m_window.ToPixelY(whole.bottom))));
      }
      PaintCell(column, k, n);
    }
    m_runs.Flush();
    if (!m_printed) m_win.PrevSurface(i) = m_win.Surface(i);
  }

  static int PixelsBetween(double a, double b) { return static_cast<int>(std::floor(std::fabs(a - b))); }
  static int EvenAtLeast(int p) { return p % 2 != 0 ? p + 1 : p; }
  static int OddAtLeast(int p) { return p % 2 == 0 ? p + 1 : p; }

  // Column i of width dx, with the steps' x edges, the same for every part of it, turned into
  // pixels once.
  Column ColumnAt(int i, float dx, int first, int last) {
    Column c;
    c.i = i;
    c.si = static_cast<size_t>(i);
    c.half = dx / 2;
    c.ws = dx / static_cast<float>(m_steps);
    m_stepEdges.resize(static_cast<size_t>(m_steps) + 1);
    double x = m_win.Edge(i);
    for (int step = 0; step <= m_steps; ++step, x += c.ws) m_stepEdges[static_cast<size_t>(step)] = m_window.EdgeX(x);
    c.right = m_window.EdgeX(m_win.Edge(i + 1));
    c.kTopUp = m_win.section.KTopOf(i - 1, m_KT);
    c.kTopDown = m_win.section.KTopOf(i + 1, m_KT);
    c.firstColumn = i == first;
    c.lastColumn = i == last;
    c.surface = m_win.Surface(i);
    c.bottomDown = m_win.Bottom(i + 1);
    c.traceValue = m_printed ? nullptr : &m_trace.animationTraceValue(c.si, m_win.w);
    c.upDistance = (m_win.Edge(i + 1) - m_win.Edge(i - 1)) / 2;
    c.downDistance = (m_win.Edge(i + 2) - m_win.Edge(i)) / 2;
    return c;
  }

  // The n parts of cell k, each blended with the same part of the cells on either side where no
  // barrier, dry cell or the section's end stands between.
  void PaintCell(const Column& c, int k, int n) {
    const int i = c.i;
    const Section& section = m_win.section;
    const int layer = m_win.f.wetLayerIndex.InRange(k) ? m_win.f.wetLayerIndex[static_cast<size_t>(k)] : 0;
    const bool upBlocked = BarrierAt(m_frame, m_item, i, layer) || c.firstColumn || section.CellCountOf(i - 1) < k || k < c.kTopUp;
    const bool downBlocked =
        BarrierAt(m_frame, m_item, i + 1, layer) || c.lastColumn || section.CellCountOf(i + 1) < k || k < c.kTopDown;
    const PartCache::Part* own = m_parts.Get(i, k, n, c.surface);
    const PartCache::Part* up = upBlocked ? nullptr : m_parts.Get(i - 1, k, n, m_win.Surface(i - 1));
    const PartCache::Part* down = downBlocked ? nullptr : m_parts.Get(i + 1, k, n, m_win.Surface(i + 1));
    for (size_t j = 0; j < static_cast<size_t>(n); ++j) {
      PaintPart(c, own[j], up != nullptr ? &up[j] : nullptr, down != nullptr ? &down[j] : nullptr);
    }
  }

  // What a part blends towards on one side: the neighbour's part at the distance between their
  // centres or, where the way is blocked, the part itself over half the column.
  struct Side {
    double value, distance;
    int colour;
  };
  static Side SideOf(const PartCache::Part* neighbour, double distance, const PartCache::Part& own, float half) {
    if (neighbour == nullptr) return {own.part.value, half, own.colour};
    return {neighbour->part.value, distance, neighbour->colour};
  }

  void PaintPart(const Column& c, const PartCache::Part& own, const PartCache::Part* up, const PartCache::Part* down) {
    const CellPart& part = own.part;
    const double v = part.value;
    if (c.traceValue != nullptr && std::fabs(v) > std::fabs(*c.traceValue)) {
      *c.traceValue = v;
      m_trace.animationTraceTime(c.si, m_win.w) = m_day;
    }
    const float y1 = part.top;
    float y2 = part.bottom;
    if (y2 > y1) y2 = y1 - 0.1f;
    if (!m_win.InYRange(y1) || !m_win.InYRange(y2)) return;
    const Side upSide = SideOf(up, c.upDistance, own, c.half);
    Side downSide = SideOf(down, c.downDistance, own, c.half);
    // A part lying below the downstream column's bottom has no water beside it.
    if (y1 < c.bottomDown) {
      downSide.distance = c.half;
      downSide.value = v;
    }
    const PartRow& row = RowOf(y1, y2);
    const int c0 = own.colour;
    if (!m_printed && c0 == downSide.colour && downSide.colour == upSide.colour) {
      m_runs.AddBox(m_stepEdges[0], c.right, SectionColor(m_frame, m_s.colorType, c0), row.topEdge, row.bottomEdge);
      return;
    }
    const double dUp = upSide.distance, vUp = upSide.value, dDown = downSide.distance, vDown = downSide.value;
    const double vL = dUp != 0 ? vUp + (dUp - c.half) * (v - vUp) / dUp : v;
    const double vR = dDown != 0 ? v + (vDown - v) * c.half / dDown : v;
    StepsAcross(c, v, vL, vR);
    PaintSteps(row.topEdge, row.bottomEdge);
  }

  // The next part's row down the column, its edges converted only where they moved.
  const PartRow& RowOf(float y1, float y2) {
    if (m_partIndex == m_partRows.size()) m_partRows.emplace_back();
    PartRow& row = m_partRows[m_partIndex++];
    if (!(row.top == y1)) {
      row.top = y1;
      row.topEdge = m_rowEdges.Y(y1);
    }
    if (!(row.bottom == y2)) {
      row.bottom = y2;
      row.bottomEdge = m_rowEdges.Y(y2);
    }
    return row;
  }

  // The colour runs of a part's steps: the first half of the steps runs from the upstream value vL
  // to the cell's v, the second on to the downstream value vR.
  void StepsAcross(const Column& c, double v, double vL, double vR) {
    const auto stepColour = [this](double sample) { return StepColour(sample); };
    const double b0 = m_r * (vL - m_offset);
    double g = (v - vL) / c.half;
    double q = m_r * g * c.ws / 2;
    double dq = m_r * g * c.ws;
    const size_t middle = static_cast<size_t>(m_steps / 2);
    m_stepRuns.clear();
    AddSteps(m_stepRuns, 0, middle, b0, q, dq, !m_inValues, stepColour);
    q -= dq / 2;
    g = (vR - v) / c.half;
    dq = m_r * g * c.ws;
    q += dq / 2;
    AddSteps(m_stepRuns, middle, static_cast<size_t>(m_steps), b0, q, dq, !m_inValues, stepColour);
  }

  // The step runs between the part's rows: painted at once on paper, a banded part step by step;
  // on the window kept with the column's runs.
  void PaintSteps(const graphics::Surface::Edge& top, const graphics::Surface::Edge& bottom) {
    if (m_printed) {
      for (const StepRun& run : m_stepRuns) {
        const graphics::Color colour = SectionColor(m_frame, m_s.colorType, run.colour);
        if (!m_banded) {
          m_window.FillBox(m_stepEdges[run.from], top, m_stepEdges[run.to], bottom, colour);
          continue;
        }
        for (size_t at = run.from; at < run.to; ++at) m_window.FillBox(m_stepEdges[at + 1], top, m_stepEdges[at], bottom, colour);
      }
      return;
    }
    m_runs.BeginPart();
    for (const StepRun& run : m_stepRuns) {
      m_runs.AddRun(m_stepEdges[run.from], m_stepEdges[run.to], SectionColor(m_frame, m_s.colorType, run.colour));
    }
    m_runs.EndPart(top, bottom);
  }

  const PlotFrame& m_frame;
  graphics::Surface& m_window;
  const int m_item;
  const int m_KT;
  const double m_day;
  const bool m_printed;
  const Window m_win;
  const PlotWindowSettings& m_s;
  const bool m_banded;
  const bool m_superSmooth;
  const bool m_inValues;
  const int m_levels;
  const float m_r;
  const double m_offset;
  int m_steps;  // across a column
  const ColourOf m_colourOf;
  PartCache m_parts;
  // Every part's rows are converted with the scale in use, taken once.
  const graphics::Surface::Edges m_rowEdges;
  ColumnRuns m_runs;
  AnimationTrace& m_trace;
  std::vector<graphics::Surface::Edge> m_stepEdges;
  std::vector<PartRow> m_partRows;
  size_t m_partIndex = 0;
  std::vector<StepRun> m_stepRuns;
};

}  // namespace

void DrawSectionCells(const PlotFrame& frame, graphics::Surface& window, int item, int first, int last, double start,
                      double end, int KT, double day) {
  SmoothedSection(frame, window, item, start, end, KT, day, false).Paint(first, last);
}

void PrintSectionCells(const PlotFrame& frame, graphics::Surface& printer, int item, int first, int last, double start,
                       double end, int KT) {
  SmoothedSection(frame, printer, item, start, end, KT, 0, true).Paint(first, last);
}

}  // namespace vesk
