/*
 * Draws one branch from the side, with x counted in metres upstream from its downstream end, so
 * upstream lies to the right. Column and layer edges are worked out first, then the scale is set
 * from the branch's length and the grid's depth, and the cells, frame, axes and column numbers
 * follow in those units. The edge colours are decided in a function of their own, so that the
 * viewer can give a marked cell its former look by drawing over it.
 */
#include "interface/viewer/ProfileView.h"

#include <cmath>
#include <string>
#include <vector>

#include "interface/grid/AxisStep.h"
#include "interface/grid/ElevationAxis.h"
#include "platform/graphics/Surface.h"

namespace tez {
namespace {

constexpr int kGreen = 2, kLightBlue = 9, kLightRed = 12;

}  // namespace

// The DS test comes second and wins, so a branch of one column has light blue as its base colour.
// The first branch whose DHS or UHS is this column decides the junction; without one, both edges
// keep the base colour.
CellEdgeColors ProfileEdgeColors(const ModelGrid& g, const GridFigures& f, int branch, int column, int layer) {
  const auto b = static_cast<size_t>(branch);
  graphics::Color base = graphics::kBlack;
  if (column == g.US[b]) base = graphics::PaletteColor(kGreen);
  if (column == g.DS[b]) base = graphics::PaletteColor(kLightBlue);
  graphics::Color edge = base;
  size_t junction = 0;
  for (size_t i = 1; i <= static_cast<size_t>(g.NBr); ++i) {
    // Branch i meets this column with its downstream end, so the depth of its DS column tells how
    // far down the light red goes. For UHS below it is the US column.
    if (column == g.DHS[i]) {
      edge = graphics::PaletteColor(kLightRed), junction = static_cast<size_t>(g.DS[i]);
      break;
    }
    if (column == g.UHS[i]) {
      edge = graphics::PaletteColor(kLightRed), junction = static_cast<size_t>(g.US[i]);
      break;
    }
  }
  // Light red down to the bottom layer of the joining branch's column, the base colour below.
  CellEdgeColors colors{edge, edge};
  // With a bottom layer of 10, layer 10 is light red on both edges, layer 11 on its top alone, and
  // layer 12 on neither. Layer 11's top is the same line as layer 10's bottom, so the two must
  // agree or the later one would overdraw the earlier.
  if (junction > 0 && layer > f.bottomLayer[junction]) colors.bottom = base;
  if (junction > 0 && layer > f.bottomLayer[junction] + 1) colors.top = base;
  return colors;
}

base::Status<RunError> DrawReservoirLabeled(graphics::Surface& s, const ModelGrid& g, const GridFigures& f,
                                            int branch) {
  s.Cls();
  const auto b = static_cast<size_t>(branch);
  const auto us = static_cast<size_t>(g.US[b]), ds = static_cast<size_t>(g.DS[b]);
  std::vector<double> xUp(static_cast<size_t>(g.NCol) + 1, 0), xDn(static_cast<size_t>(g.NCol) + 1, 0);
  // Seeds the chain of edges, since each column starts where the one before it ended. Lengths 500,
  // 300 and 200 in a branch of 1000 give upstream edges 1000, 500, 200 and downstream edges 500,
  // 200, 0.
  xDn[us - 1] = f.branchLength[b];
  for (size_t col = us; col <= ds; ++col) {
    xUp[col] = xDn[col - 1];
    xDn[col] = xUp[col] - g.DLX[col];
  }
  const int w = LastWaterbodyOf(g, branch);
  if (w == 0) {
    return base::Error<RunError>{ErrSubscript(),
                                 "DrawReservoirLabeled:  Cannot determine which waterbody.  Branch = " +
                                     std::to_string(branch),
                                 ""};
  }
  const double ebot = g.EBOT[static_cast<size_t>(w)];
  const auto nlay = static_cast<size_t>(g.NLay);
  std::vector<double> top(nlay + 1, 0), bot(nlay + 1, 0);
  // Layer 1 lies above the grid's top, so that subtracting its height puts layer 2's top at ebot +
  // gridDepth. Layers 1 and NLay get no box.
  top[1] = ebot + f.gridDepth + g.HLay[1];
  for (size_t k = 2; k + 1 <= nlay; ++k) {
    top[k] = top[k - 1] - g.HLay[k - 1];
    bot[k] = top[k] - g.HLay[k];
  }

  // The test below asks for "not greater than zero", which refuses a NaN as well.
  const double L = xUp[us] - xDn[ds], H = f.gridDepth;
  // A branch of no length, or a grid without depth, gives the view no scale.
  if (!(L > 0) || !(H > 0)) {
    return base::Error<RunError>{ErrDivisionByZero(), ErrorText(ErrDivisionByZero()) + msgBreak +
                                                          "drawing the branch profile.",
                                 ""};
  }
  // Room for the axes: L 1000 gives x from -120 to 1060, and ebot 100 with H 50 gives y from 89.5
  // to 156.
  const double xR = xDn[ds] + 1.06 * L, xL = xR - 1.18 * L;
  const double yT = ebot + 1.12 * H, yB = yT - 1.33 * H;
  s.SetScale(xL, yT, xR, yB);
  const double Lp = xR - xL, Hp = yT - yB;

  for (size_t col = us; col <= ds; ++col) {
    const double xu = xUp[col], xd = xDn[col];
    for (size_t k = 2; k + 1 <= nlay; ++k) {
      // The column ends at its first cell without a width; LayerAt in the viewer stops at the same
      // place.
      if (!(g.CWidth(col, k) > 0)) break;
      const CellEdgeColors c = ProfileEdgeColors(g, f, branch, static_cast<int>(col), static_cast<int>(k));
      s.Line(xu, top[k], xd, top[k], c.top);
      s.Line(xd, top[k], xd, bot[k], graphics::kBlack);
      s.Line(xd, bot[k], xu, bot[k], c.bottom);
      s.Line(xu, bot[k], xu, top[k], graphics::kBlack);
    }
  }

  // With the figures above the frame runs from about -43 to 1042 in x and 97.5 to 154 in y, so it
  // encloses the cells.
  const double x0 = xL + 0.065 * Lp, y0 = yB + 0.12 * Hp, fw = 0.92 * Lp, fh = 0.85 * Hp;
  s.Line(x0, y0, x0, y0 + fh);
  s.Line(x0, y0 + fh, x0 + fw, y0 + fh);
  s.Line(x0 + fw, y0 + fh, x0 + fw, y0);
  s.Line(x0 + fw, y0, x0, y0);

  // Kilometres from the downstream end along the bottom.
  const AxisRange km = ChooseAxisStep(0, fw / 1000, 20);
  const double step = 1000 * km.step, m0 = km.lower;
  // Ends as the first tick that is not left of the frame. If m0 is 0, that is x = 0, the
  // downstream end, because x0 is negative.
  double xt1 = m0;
  for (int j = 0; j <= 20; ++j) {
    xt1 = m0 + j * step;
    if (xt1 >= x0) break;
  }
  for (int j = 1; j <= 20; ++j) {
    const double x = xt1 + (j - 1) * step;
    if (x > x0 + fw) break;
    s.Line(x, y0, x, y0 + 0.025 * fh);
  }
  DrawElevationAxis(s, {yB, yT, x0, y0, fw, fh, 0.01, 10});
  const double tw0 = std::abs(s.TextWidth("0"));
  int lastX = 0;
  for (int j = 1; j <= 20; ++j) {
    const double x = xt1 + (j - 1) * step;
    if (x > x0 + fw) break;
    const double h = std::abs(s.TextHeight("0"));
    PrintLabel(s, x / 1000, x - LabelWidth(s, x / 1000) / 2 - tw0 / 2, y0 - h / 2);
    lastX = j;
  }
  // The unit sits between the middle label and the next.
  const int middleLabel = lastX / 2;
  // With 11 labels the middle one is the fifth, at 4 steps from xt1, and the unit is placed around
  // 4.5 steps.
  s.SetCurrentX(xt1 + (middleLabel - 0.5) * step - 0.4 * std::abs(s.TextWidth("km")));
  s.SetCurrentY(y0 - std::abs(s.TextHeight("km")));
  s.Print("km");

  // Every fourth column's number above its middle, on the top of layer 2.
  for (size_t col = us; col <= ds; col += 4) {
    const double h = std::abs(s.TextHeight("0"));
    PrintLabel(s, static_cast<double>(col), (xUp[col] - g.DLX[col] / 2) - 0.85 * LabelWidth(s, static_cast<double>(col)),
               ebot + f.gridDepth + h);
  }
  return {};
}

}  // namespace tez
