/*
 * Turns one grid layer into rectangles on a plan and works out the extent a view of them needs.
 * LayOutPlanSegments first has GridIndex check the grid's numbers, then Layout chains the segments
 * in column order and shifts whole branches until they meet at their head segments. Chaining must
 * come first, since the shifts are measured from the chained corners and angles. NearestSegment
 * and AutoPlanExtent work on the finished outlines, and AutoPlanExtent relies on the index checks
 * the layout has already made.
 */
#include "interface/grid/PlanOutlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/base/Numbers.h"

namespace tez {
namespace {

struct Point {
  double x = 0, y = 0;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
Point Mid(Point a, Point b) { return 0.5 * (a + b); }
// Sine comes first because angles run clockwise from up: pi / 2 gives (1, 0), to the right.
Point Bearing(double a) { return {std::sin(a), std::cos(a)}; }

// Head segments of 0 or below join no segment of the grid (a negative one names an outside link).
constexpr int kNoHead = std::numeric_limits<int32_t>::min();

// The grid's branch and waterbody numbers as whole numbers, each checked against the arrays it
// indexes, so that the layout reads no cell outside the grid.
struct GridIndex {
  int NWB = 0, NBr = 0, NCol = 0;
  std::vector<int> US, DS, UHS, DHS, BS, BE;  // [0] unused

  static base::Result<GridIndex, RunError> From(const ModelGrid& g, int layer) {
    GridIndex x{g.NWB, g.NBr, g.NCol, {}, {}, {}, {}, {}, {}};
    const auto fail = [] { return base::Error<RunError>{ErrSubscript(), ErrorText(ErrSubscript()), ""}; };
    // At least two columns, because AutoPlanExtent starts from column 2.
    if (x.NCol < 2 || x.NWB < 1 || x.NBr < 1 || layer < 1) return fail();
    const auto cols = static_cast<size_t>(x.NCol);
    // The other views read every layer of the grid and each waterbody's bottom as well.
    const auto layers = static_cast<size_t>(std::max(g.NLay, layer));
    if (g.DLX.Upper() < cols || g.PHI0.Upper() < cols || g.CWidth.UpperColumn() < cols ||
        g.CWidth.UpperLayer() < layers || g.HLay.Upper() < layers || g.EBOT.Upper() < static_cast<size_t>(x.NWB)) {
      return fail();
    }
    // Copies entries 1..count as whole numbers and fails at the first one outside low..high. Heads
    // get no real lower limit, so 0 and negative ones pass here and later match no branch, as US
    // is at least 1.
    const auto read = [](const base::Array1<double>& from, int count, int low, int high, std::vector<int>& to) {
      if (from.Upper() < static_cast<size_t>(count)) return false;
      to.assign(static_cast<size_t>(count) + 1, 0);
      for (int i = 1; i <= count; ++i) {
        int32_t v = 0;
        if (!base::ToInt32(from[static_cast<size_t>(i)], v) || v < low || v > high) return false;
        to[static_cast<size_t>(i)] = v;
      }
      return true;
    };
    if (!read(g.US, x.NBr, 1, x.NCol, x.US) || !read(g.DS, x.NBr, 1, x.NCol, x.DS) ||
        !read(g.UHS, x.NBr, kNoHead, x.NCol, x.UHS) || !read(g.DHS, x.NBr, kNoHead, x.NCol, x.DHS) ||
        !read(g.BS, x.NWB, 1, x.NBr, x.BS) || !read(g.BE, x.NWB, 1, x.NBr, x.BE)) {
      return fail();
    }
    return x;
  }
};

// The working corners and flow angles of one layout.
class Layout {
 public:
  Layout(const ModelGrid& g, const GridIndex& x, int layer, double pi)
      : m_g(g), m_x(x), m_layer(static_cast<size_t>(layer)), m_pi(pi),
        m_P(static_cast<size_t>(x.NCol) + 1), m_theta(static_cast<size_t>(x.NCol) + 1, 0.0) {}

  base::Result<PlanOutlines, RunError> Run() {
    if (auto chained = Chain(); !chained.ok()) return chained.error();
    if (m_x.NBr > 1) {
      if (auto placed = Place(); !placed.ok()) return placed.error();
    }
    PlanOutlines out;
    for (auto* a : {&out.planX0, &out.planX1, &out.planX2, &out.planX3, &out.planY0, &out.planY1, &out.planY2,
                    &out.planY3}) {
      a->Resize(static_cast<size_t>(m_x.NCol));
    }
    for (size_t i = 1; i <= static_cast<size_t>(m_x.NCol); ++i) {
      const auto& p = m_P[i];
      out.planX0[i] = p[0].x, out.planX1[i] = p[1].x, out.planX2[i] = p[2].x, out.planX3[i] = p[3].x;
      out.planY0[i] = p[0].y, out.planY1[i] = p[1].y, out.planY2[i] = p[2].y, out.planY3[i] = p[3].y;
    }
    return out;
  }

 private:
  using Corners = std::array<Point, 4>;
  enum class Join { None, Inflow, Outflow, ReverseInflow, ReverseOutflow };

  double Width(int i) const { return m_g.CWidth(static_cast<size_t>(i), m_layer); }
  base::Result<SegmentAngles, RunError> Angles(int i) const {
    const auto s = static_cast<size_t>(i);
    return ComputeSegmentAngles(m_g.PHI0[s], m_g.DLX[s], Width(i), m_pi);
  }
  Corners& P(int i) { return m_P[static_cast<size_t>(i)]; }
  double Theta(int i) const { return m_theta[static_cast<size_t>(i)]; }
  Point Left(int s) { return Mid(P(s)[0], P(s)[1]); }
  Point Right(int s) { return Mid(P(s)[3], P(s)[2]); }

  // The segments of every waterbody in order; a segment without a cell breaks the chain, and two
  // of them in a row (the boundary segments between branches) start the next one at the origin.
  base::Status<RunError> Chain() {
    // Counts segments without a cell and goes back to 0 only when a segment starts at the origin.
    int n = 0;
    for (int w = 1; w <= m_x.NWB; ++w) {
      for (int i = m_x.US[static_cast<size_t>(m_x.BS[static_cast<size_t>(w)])];
           i <= m_x.DS[static_cast<size_t>(m_x.BE[static_cast<size_t>(w)])]; ++i) {
        if (Width(i) == 0) {
          ++n;
          P(i) = Corners{};
          continue;
        }
        const auto a = Angles(i);
        if (!a.ok()) return a.error();
        m_theta[static_cast<size_t>(i)] = a->theta;
        Point p0;
        if (i == 1 || n == 2) {
          n = 0;
        } else {
          const Corners& before = P(i - 1);
          // Centres the upstream edge on the middle of the previous downstream edge, so segments
          // of unequal width share a centre line: a segment 20 wide has its P0 10 to the left of
          // that middle.
          p0 = Mid(before[1], before[2]) - (a->W / 2) * Bearing(a->psi);
        }
        P(i) = {p0, p0 + a->L * Bearing(a->theta), p0 + a->D * Bearing(a->phi), p0 + a->W * Bearing(a->psi)};
      }
    }
    return {};
  }

  bool InBranch(int segment, int branch) const {
    const auto j = static_cast<size_t>(branch);
    return m_x.US[j] <= segment && segment <= m_x.DS[j];
  }

  // Two passes over branches 2..NBr, each moved to meet the first placed branch it joins.
  base::Status<RunError> Place() {
    // Branch 1 is the fixed reference. Only placed branches can be hosts, so a branch whose host
    // has a higher number may find none in the first pass and gets another chance in the second.
    // One that joins nothing keeps its chained position.
    std::vector<bool> placed(static_cast<size_t>(m_x.NBr) + 1, false);
    placed[1] = true;
    for (int pass = 0; pass < 2; ++pass) {
      for (int b = 2; b <= m_x.NBr; ++b) {
        const auto bi = static_cast<size_t>(b);
        Join join = Join::None;
        int s = 0, e = 0;
        bool endOn = false;
        // The branch's own heads are tried first: a downstream head inside j means b flows into j,
        // an upstream head that b flows out of it. s is the host's segment and e the end segment
        // of b; endOn marks a meeting at the host's end instead of its side.
        for (int j = 1; j <= m_x.NBr && join == Join::None; ++j) {
          const auto ji = static_cast<size_t>(j);
          if (j == b || !placed[ji]) continue;
          if (InBranch(m_x.DHS[bi], j)) {
            join = Join::Inflow, s = m_x.DHS[bi], e = m_x.DS[bi], endOn = m_x.DHS[bi] == m_x.US[ji];
          } else if (InBranch(m_x.UHS[bi], j)) {
            join = Join::Outflow, s = m_x.UHS[bi], e = m_x.US[bi], endOn = m_x.UHS[bi] == m_x.DS[ji];
          }
        }
        // Failing that, the heads of placed branches are searched for one inside b. Here s belongs
        // to b, which moves, and e to the placed branch, which stays.
        for (int j = 1; j <= m_x.NBr && join == Join::None; ++j) {
          const auto ji = static_cast<size_t>(j);
          if (j == b || !placed[ji]) continue;
          if (InBranch(m_x.DHS[ji], b)) {
            join = Join::ReverseInflow, s = m_x.DHS[ji], e = m_x.DS[ji];
          } else if (InBranch(m_x.UHS[ji], b)) {
            join = Join::ReverseOutflow, s = m_x.UHS[ji], e = m_x.US[ji];
          }
        }
        placed[bi] = join != Join::None;
        if (join == Join::None) continue;
        const auto offset = Offset(join, s, e, endOn);
        if (!offset.ok()) return offset.error();
        for (int i = m_x.US[bi]; i <= m_x.DS[bi]; ++i) {
          for (Point& p : P(i)) p = p - offset.value();
        }
      }
    }
    return {};
  }

  // What is subtracted from branch b's corners so that it meets its host. Angles are compared as
  // plain numbers, without wrapping.
  base::Result<Point, RunError> Offset(Join join, int s, int e, bool endOn) {
    // Width and directions are those of e: half its width separates the middle of its edge from
    // its left corner.
    const auto a = Angles(e);
    if (!a.ok()) return a.error();
    const Point u = Bearing(a->theta), v = Bearing(a->psi);
    const double ts = Theta(s), te = Theta(e);
    // True when e flows towards the left of s and so arrives at its right bank. With ts = pi and
    // te = pi / 2, s runs down the plan and e runs to the right, meeting the right-hand side of s.
    const auto between = [&](double t) { return ts - m_pi < t && t < ts; };
    switch (join) {
      case Join::Inflow: {
        Point host;
        if (endOn) {
          host = Mid(P(s)[0], P(s)[3]);
        } else {
          // With equal angles e points to neither side, so the segment before it decides.
          const bool right = te == ts ? between(Theta(e - 1)) : between(te);
          host = right ? Right(s) : Left(s);
        }
        // Aims P1 at half a width left of the host point, which puts the middle of e's downstream
        // edge on that point.
        return P(e)[1] - (host - (a->W / 2) * v);
      }
      case Join::Outflow: {
        const Point host = endOn ? Mid(P(s)[1], P(s)[2]) : (te > ts ? Right(s) : Left(s));
        return P(e)[0] - (host - (a->W / 2) * v);
      }
      case Join::ReverseInflow: {
        const Point bank = between(te) ? Right(s) : Left(s);
        // The terms change places because the side of s is what moves: after the subtraction it
        // lies at the middle of e's downstream edge.
        return (bank - (a->W / 2) * v) - P(e)[1];
      }
      case Join::ReverseOutflow: {
        const Point bank = te > ts ? Right(s) : Left(s);
        return (bank + a->L * u) - P(e)[1];
      }
      case Join::None:
        break;
    }
    return Point{};
  }

  const ModelGrid& m_g;
  const GridIndex& m_x;
  const size_t m_layer;
  const double m_pi;
  std::vector<Corners> m_P;     // [column]: P0..P3
  std::vector<double> m_theta;  // [column]: flow angle, 0 where none was computed
};

}  // namespace

base::Result<SegmentAngles, RunError> ComputeSegmentAngles(double PHI0, double L, double W, double pi) {
  if (L == 0) return base::Error<RunError>{ErrDivisionByZero(), ErrorText(ErrDivisionByZero()), ""};
  SegmentAngles a;
  a.L = L;
  a.W = W;
  a.D = std::sqrt(L * L + W * W);
  // One reduction is enough for PHI0 within 0..2 pi: 3 pi / 2 gives 5 pi / 2, which comes back to
  // pi / 2.
  a.theta = pi + PHI0;
  if (a.theta > 2 * pi) a.theta -= 2 * pi;
  a.phi = a.theta + std::atan(W / L);
  a.psi = a.theta + pi / 2;
  return a;
}

base::Result<PlanOutlines, RunError> LayOutPlanSegments(const ModelGrid& grid, int layer, double pi) {
  const auto index = GridIndex::From(grid, layer);
  if (!index.ok()) return index.error();
  return Layout(grid, index.value(), layer, pi).Run();
}

int NearestSegment(const PlanOutlines& o, int NCol, double x, double y) {
  int best = 1;
  double dmin = 1e12;
  // Writing i + 1 <= NCol avoids the unsigned wrap of NCol - 1 at 0. A point 1e12 or more from
  // every centre also gives 1.
  for (size_t i = 2; i + 1 <= static_cast<size_t>(NCol) && i <= o.planX0.Upper(); ++i) {
    const double d = std::hypot(x - (o.planX0[i] + o.planX2[i]) / 2, y - (o.planY0[i] + o.planY2[i]) / 2);
    if (d < dmin) dmin = d, best = static_cast<int>(i);
  }
  return best;
}

PlanExtent AutoPlanExtent(const ModelGrid& grid, const PlanOutlines& o) {
  PlanExtent e{o.planX0[2], o.planX0[2], o.planY0[2], o.planY0[2]};
  const auto take = [&](double x, double y) {
    e.xmin = std::min(e.xmin, x), e.xmax = std::max(e.xmax, x);
    e.ymin = std::min(e.ymin, y), e.ymax = std::max(e.ymax, y);
  };
  for (int w = 1; w <= grid.NWB; ++w) {
    // These subscripts are whole and in range only because the layout accepted the same grid.
    const auto first = static_cast<size_t>(grid.US[static_cast<size_t>(grid.BS[static_cast<size_t>(w)])]);
    const auto last = static_cast<size_t>(grid.DS[static_cast<size_t>(grid.BE[static_cast<size_t>(w)])]);
    // Segments without a cell have their corners at (0, 0), so they draw the origin into the
    // extent.
    for (size_t i = first; i <= last; ++i) {
      take(o.planX1[i], o.planY1[i]);
      take(o.planX2[i], o.planY2[i]);
      take(o.planX3[i], o.planY3[i]);
    }
  }
  return e;
}

base::Result<PlanExtent, RunError> ViewPlanExtent(PlanExtent e) {
  const double Wx = e.xmax - e.xmin, Hy = e.ymax - e.ymin;
  // For 0..100 by 0..40, y becomes -30..70: the short side grows about its centre.
  if (Wx > Hy) {
    e.ymax = (e.ymin + e.ymax) / 2 + Wx / 2;
    e.ymin = e.ymax - Wx;
  } else if (Hy > Wx) {
    e.xmax = (e.xmin + e.xmax) / 2 + Hy / 2;
    e.xmin = e.xmax - Hy;
  }
  const double sx = e.xmax - e.xmin, sy = e.ymax - e.ymin;
  // All cells dry in the layer, or one segment of no width: nothing to scale the view by.
  if (!(sx > 0) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy)) {
    return base::Error<RunError>{ErrDivisionByZero(), ErrorText(ErrDivisionByZero()), ""};
  }
  // Each second line uses the bound just moved, so the order matters: for 0..100 xmax becomes 115,
  // then xmin 115 - 130 = -15.
  e.xmax = e.xmin + 1.15 * sx;
  e.xmin = e.xmax - 1.3 * sx;
  e.ymax = e.ymin + 1.15 * sy;
  e.ymin = e.ymax - 1.3 * sy;
  return e;
}

}  // namespace tez
