/*
 * Draws the cells of one column as a stack of centred boxes and hands their edges back, so that
 * the viewer can find the layer under a press and recolour a single box. The edges are worked out
 * from the top layer down before anything but the clearing touches the surface. The scale then
 * follows from the top width and the grid's depth, and boxes, frame, width bar and elevation axis
 * are drawn in it.
 */
#include "interface/viewer/SectionView.h"

#include <cmath>

#include "interface/grid/AxisStep.h"
#include "interface/grid/ElevationAxis.h"
#include "interface/grid/GridFigures.h"
#include "interface/viewer/PlanView.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Surface.h"

namespace tez {

// The corners go round from the top left. A layer without a width has equal left and right edges,
// so its box shrinks to a vertical line on the centre.
void DrawLayerBox(graphics::Surface& s, const SectionCells& c, size_t k, graphics::Color color) {
  DrawFourSides(s, {c.layLeft[k], c.layTop[k], c.layRight[k], c.layTop[k], c.layRight[k], c.layBottom[k], c.layLeft[k],
                    c.layBottom[k]},
                color);
}

base::Result<SectionCells, RunError> DrawSegLayersLabeled(graphics::Surface& s, const ModelGrid& g,
                                                          const SectionRequest& r) {
  const auto nlay = static_cast<size_t>(g.NLay);
  SectionCells cells{base::Array1<double>(nlay), base::Array1<double>(nlay), base::Array1<double>(nlay),
                     base::Array1<double>(nlay), 0};
  s.Cls();
  const int w = FirstWaterbodyOf(g, r.branch);
  if (w == 0) {
    return base::Error<RunError>{ErrSubscript(),
                                 "DrawSegLayersLabeled:  Could not determine which waterbody!  Branch = " +
                                     std::to_string(r.branch) + " NWB=" + std::to_string(g.NWB),
                                 ""};
  }
  const double ebot = g.EBOT[static_cast<size_t>(w)];
  const auto c = static_cast<size_t>(r.column);
  // The centre shifts the boxes and the scale together, so distances along x remain metres of
  // width.
  const double xc = r.centre;
  // Starts the chain of tops one layer above the grid, which puts layer 2's top at ebot +
  // gridDepth.
  cells.layTop[1] = ebot + r.gridDepth + g.HLay[1];
  for (size_t k = 2; k + 1 <= nlay; ++k) {
    const double half = g.CWidth(c, k) / 2;
    cells.layLeft[k] = xc - half;
    cells.layTop[k] = cells.layTop[k - 1] - g.HLay[k - 1];
    cells.layRight[k] = xc + half;
    cells.layBottom[k] = cells.layTop[k] - g.HLay[k];
    if (half > 0) ++cells.activeLayers;
  }

  // A column 200 wide in a grid whose widest top is 800 fills the scale when unlocked, and a
  // quarter of it when locked.
  const double h0 = r.lockWidth ? r.maxTopWidth / 2 : g.CWidth(c, 2) / 2;
  const double W = 2 * h0, H = r.gridDepth;
  // A column without a top cell, or a grid without depth, gives the view no scale.
  if (!(W > 0) || !(H > 0)) {
    return base::Error<RunError>{ErrDivisionByZero(), ErrorText(ErrDivisionByZero()) + msgBreak + "drawing segment layers.",
                                 ""};
  }
  // The left margin is the wider one, for the elevation labels: xc 1000 and W 200 put the boxes
  // between 900 and 1100 and the view between 864 and 1120.
  const double xR = (xc - h0) + 1.1 * W, xL = xR - 1.28 * W;
  const double yT = ebot + 1.1 * H, yB = yT - 1.2 * H;
  s.SetScale(xL, yT, xR, yB);
  const double Wp = xR - xL, Hp = yT - yB;

  for (size_t k = 2; k + 1 <= nlay; ++k) DrawLayerBox(s, cells, k, graphics::kBlack);

  // In the same example the frame runs from about 892 to 1112, just outside the widest box when
  // the top layer is the widest.
  const double x0 = xL + 0.11 * Wp, y0 = yB + 0.03 * Hp, fw = 0.86 * Wp, fh = 0.94 * Hp;
  s.Line(x0, y0, x0, y0 + fh);
  s.Line(x0, y0 + fh, x0 + fw, y0 + fh);
  s.Line(x0 + fw, y0 + fh, x0 + fw, y0);
  s.Line(x0 + fw, y0, x0, y0);

  // The width scale bar, in metres, over the first interval.
  const double step = 1000 * ChooseAxisStep(0, fw / 1000, 6).step;
  for (int i = 1; i <= 5; ++i) {
    const double x = x0 + i * step;
    if (x > x0 + fw) break;
    s.Line(x, y0, x, y0 + 0.015 * fh);
    s.Line(x, y0 + fh, x, y0 + fh - 0.015 * fh);
  }
  const std::string bar = base::NumberTextTrimmed(step) + " m";
  s.SetCurrentX(x0 + step / 2 - std::abs(s.TextWidth(bar)) / 2);
  s.SetCurrentY(y0 + std::abs(s.TextHeight(bar)));
  s.Print(bar);

  DrawElevationAxis(s, {yB, yT, x0, y0, fw, fh, 0.015, 9});
  return cells;
}

}  // namespace tez
