#include "interface/grid/PlanOutlines.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <map>

#include "tests/interface/grid/ViewerGrid.h"

namespace tez {
namespace {

using testing::Grid;
using testing::Values;

constexpr double pi = 3.1415926536;  // the program's own constant, not the exact one

struct P {
  double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double k, P a) { return {k * a.x, k * a.y}; }
P Dir(double a) { return {std::sin(a), std::cos(a)}; }
P Mid(P a, P b) { return 0.5 * (a + b); }

using Outline = std::array<P, 4>;

// A rectangle from its upstream-left corner: along the flow by L, across to the right by W, the
// far corner along the diagonal (with this pi the cross direction is not quite square to the flow,
// so the diagonal, not the two sides, places it).
Outline Rect(P p0, double L, double W, double theta) {
  const P u = Dir(theta), v = Dir(theta + pi / 2);
  return {p0, p0 + L * u, p0 + std::hypot(L, W) * Dir(theta + std::atan(W / L)), p0 + W * v};
}
// The next segment of a chain: its upstream edge centred on the downstream edge of the one before.
Outline Next(const Outline& before, double L, double W, double theta) {
  return Rect(Mid(before[1], before[2]) - (W / 2) * Dir(theta + pi / 2), L, W, theta);
}
Outline Moved(Outline o, P by) {
  for (P& p : o) p = p - by;
  return o;
}

void ExpectOutline(const PlanOutlines& o, int i, const Outline& e) {
  const auto s = static_cast<size_t>(i);
  const double xs[] = {o.planX0[s], o.planX1[s], o.planX2[s], o.planX3[s]};
  const double ys[] = {o.planY0[s], o.planY1[s], o.planY2[s], o.planY3[s]};
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(xs[c], e[static_cast<size_t>(c)].x, 1e-9) << "segment " << i << " P" << c << ".x";
    EXPECT_NEAR(ys[c], e[static_cast<size_t>(c)].y, 1e-9) << "segment " << i << " P" << c << ".y";
  }
}

// Two waterbodies, three branches: branch 2 flows laterally into segment 3 of branch 1, branch 3
// (the second waterbody) leaves end-on from branch 1's last segment.
ModelGrid ThreeBranches() {
  ModelGrid g = Grid(15, {{2, {1000, 100, 0}}, {3, {1000, 100, 0}}, {4, {1000, 100, 0}}, {5, {1000, 100, 0}},
                          {8, {500, 50, pi / 2}}, {9, {500, 50, pi / 2}},
                          {12, {2000, 80, 0.3}}, {13, {2000, 80, 0.3}}, {14, {2000, 80, 0.3}}});
  g.NWB = 2;
  g.NBr = 3;
  g.US = Values({2, 8, 12});
  g.DS = Values({5, 9, 14});
  g.DHS = Values({0, 3, 0});
  g.UHS = Values({0, 0, 5});
  g.BS = Values({1, 3});
  g.BE = Values({2, 3});
  g.EBOT = Values({100, 90});
  return g;
}

TEST(LayOutPlanSegments, ChainsEachBranchAndMovesItOntoItsHost) {
  const auto laid = LayOutPlanSegments(ThreeBranches(), 2, pi);
  ASSERT_TRUE(laid.ok()) << laid.error().message;

  // Branch 1 flows down (PHI0 0 turns to pi); its first upstream edge is centred on the origin.
  const double t1 = pi;
  std::map<int, Outline> e;
  e[2] = Rect(-50 * Dir(t1 + pi / 2), 1000, 100, t1);
  for (int i = 3; i <= 5; ++i) e[i] = Next(e[i - 1], 1000, 100, t1);

  // Branch 2 starts at the origin after the two boundary segments, flows left, and its last
  // downstream edge is centred on the left side of segment 3 (flow angles 3pi/2 against pi).
  const double t2 = 1.5 * pi;
  const Outline b8 = Rect({0, 0}, 500, 50, t2), b9 = Next(b8, 500, 50, t2);
  const P bank = Mid(e[3][0], e[3][1]);
  const P inflow = b9[1] - (bank - 25 * Dir(t2 + pi / 2));
  e[8] = Moved(b8, inflow);
  e[9] = Moved(b9, inflow);

  // Branch 3 begins with its upstream edge centred on the origin and is moved so that it stands
  // on the downstream edge of segment 5.
  const double t3 = pi + 0.3;
  Outline b3[3];
  b3[0] = Rect(-40 * Dir(t3 + pi / 2), 2000, 80, t3);
  b3[1] = Next(b3[0], 2000, 80, t3);
  b3[2] = Next(b3[1], 2000, 80, t3);
  const P outflow = b3[0][0] - (Mid(e[5][1], e[5][2]) - 40 * Dir(t3 + pi / 2));
  for (int k = 0; k < 3; ++k) e[12 + k] = Moved(b3[k], outflow);

  for (const auto& [i, outline] : e) ExpectOutline(laid.value(), i, outline);
  for (int i : {1, 6, 7, 10, 11, 15}) ExpectOutline(laid.value(), i, Outline{});
  // The meeting points themselves.
  EXPECT_NEAR(Mid(e[9][1], e[9][2]).x, bank.x, 1e-9);
  EXPECT_NEAR(Mid(e[9][1], e[9][2]).y, bank.y, 1e-9);
}

TEST(LayOutPlanSegments, ABranchWithoutHeadSegmentsIsPlacedByTheBranchThatFlowsIntoIt) {
  ModelGrid g = Grid(9, {{2, {1000, 60, pi / 2}}, {3, {1000, 60, pi / 2}}, {5, {1000, 120, 0}},
                         {6, {1000, 120, 0}}, {7, {1000, 120, 0}}, {8, {1000, 120, 0}}});
  g.NWB = 1;
  g.NBr = 2;
  g.US = Values({2, 5});
  g.DS = Values({3, 8});
  g.DHS = Values({6, 0});
  g.UHS = Values({0, 0});
  g.BS = Values({1});
  g.BE = Values({2});
  g.EBOT = Values({100});
  const auto laid = LayOutPlanSegments(g, 2, pi);
  ASSERT_TRUE(laid.ok()) << laid.error().message;

  const double t1 = 1.5 * pi, t2 = pi;
  const Outline s2 = Rect(-30 * Dir(t1 + pi / 2), 1000, 60, t1), s3 = Next(s2, 1000, 60, t1);
  // One boundary segment only since the start: branch 2's upstream edge is centred on the origin.
  Outline b2[4];
  b2[0] = Rect(-60 * Dir(t2 + pi / 2), 1000, 120, t2);
  for (int k = 1; k < 4; ++k) b2[k] = Next(b2[k - 1], 1000, 120, t2);
  // Branch 1 comes in from the left side of segment 6: that side's midpoint lands on the centre
  // of branch 1's downstream edge.
  const P bank = Mid(b2[1][0], b2[1][1]);
  const P offset = (bank - 30 * Dir(t1 + pi / 2)) - s3[1];
  ExpectOutline(laid.value(), 2, s2);
  ExpectOutline(laid.value(), 3, s3);
  for (int k = 0; k < 4; ++k) ExpectOutline(laid.value(), 5 + k, Moved(b2[k], offset));
  const auto& o = laid.value();
  EXPECT_NEAR((o.planX0[6] + o.planX1[6]) / 2, Mid(s3[1], s3[2]).x, 1e-9);
  EXPECT_NEAR((o.planY0[6] + o.planY1[6]) / 2, Mid(s3[1], s3[2]).y, 1e-9);
}

TEST(LayOutPlanSegments, RefusesGridsItCannotDraw) {
  ModelGrid zeroLength = ThreeBranches();
  zeroLength.DLX[13] = 0;
  const auto division = LayOutPlanSegments(zeroLength, 2, pi);
  ASSERT_FALSE(division.ok());
  EXPECT_EQ(division.error().kind.number, 11);

  ModelGrid outside = ThreeBranches();
  outside.DS[3] = 16;  // beyond NCol
  const auto index = LayOutPlanSegments(outside, 2, pi);
  ASSERT_FALSE(index.ok());
  EXPECT_EQ(index.error().kind.number, 9);
  EXPECT_EQ(LayOutPlanSegments(ThreeBranches(), 5, pi).error().kind.number, 9);  // no such layer

  // A segment without a cell in another layer is simply not drawn there.
  const auto dry = LayOutPlanSegments(ThreeBranches(), 3, pi);
  ASSERT_TRUE(dry.ok());
  EXPECT_FALSE(ViewPlanExtent(AutoPlanExtent(ThreeBranches(), dry.value())).ok());
}

TEST(ViewPlanExtent, SquaresAboutTheCentreThenAddsFifteenPercentEachSide) {
  // A dragged rectangle taller than wide is widened to a square first.
  const auto tall = ViewPlanExtent({1000, 2000, 0, 2000});
  ASSERT_TRUE(tall.ok());
  EXPECT_NEAR(tall->xmin, 500 - 300, 1e-9);
  EXPECT_NEAR(tall->xmax, 2500 + 300, 1e-9);
  EXPECT_NEAR(tall->ymin, -300, 1e-9);
  EXPECT_NEAR(tall->ymax, 2300, 1e-9);

  const auto wide = ViewPlanExtent({0, 4000, 100, 200});
  ASSERT_TRUE(wide.ok());
  EXPECT_NEAR(wide->ymin, 150 - 2000 - 600, 1e-9);
  EXPECT_NEAR(wide->ymax, 150 + 2000 + 600, 1e-9);
  EXPECT_NEAR(wide->xmax - wide->xmin, 5200, 1e-9);

  const auto point = ViewPlanExtent({5, 5, 7, 7});
  ASSERT_FALSE(point.ok());
  EXPECT_EQ(point.error().kind.number, 11);
}

}  // namespace
}  // namespace tez
