/*
 * Draws one grid layer from above and words the message for a drawing that failed. The layout of
 * the segments comes first, because both the automatic extent and the outlines need it; then the
 * extent is chosen and set as the surface's scale. Everything drawn after that is placed in plan
 * metres, from the segment outlines to the frame, legend and branch labels. The laid-out outlines
 * go back to the caller, which needs them to find and recolour segments later.
 */
#include "interface/viewer/PlanView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "interface/grid/AxisStep.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Surface.h"

namespace tez {
namespace {

constexpr int kGreen = 2, kLightBlue = 9, kLightRed = 12;

// Turns a grid entry into an array index. The fraction is dropped, and a negative value has no
// defined result.
size_t At(double index) { return static_cast<size_t>(index); }

// A text with its top edge at top and its centre at xc; heights are taken as lengths.
void PrintCentred(graphics::Surface& s, const std::string& text, double xc, double top) {
  s.SetCurrentX(xc - std::abs(s.TextWidth(text)) / 2);
  s.SetCurrentY(top);
  s.Print(text);
}

}  // namespace

// With NLay 30 the text "29" gives layer 29, while "30" and "1" give none.
std::optional<int> PlanLayer(const std::string& text, int NLay) {
  const double layer = base::ReadNumber(text);
  if (layer > NLay - 1 || layer <= 1) return std::nullopt;
  return base::ClampInt32(layer);
}

std::string PlanLayerRangeMessage(int NLay) {
  return "Plan view layer choice must be in range 2-" + std::to_string(NLay - 1) + ".";
}

// Within one branch US is tested before DS, so a branch of a single segment comes out green. A
// column that is US of branch 1 and DHS of branch 3 is green too, because branch 1 is reached
// first.
graphics::Color SegmentColor(const ModelGrid& g, int column) {
  const double i = column;
  for (size_t b = 1; b <= static_cast<size_t>(g.NBr); ++b) {
    if (i == g.US[b]) return graphics::PaletteColor(kGreen);
    if (i == g.DS[b]) return graphics::PaletteColor(kLightBlue);
    if (i == g.DHS[b] || i == g.UHS[b]) return graphics::PaletteColor(kLightRed);
  }
  return graphics::kBlack;
}

void DrawFourSides(graphics::Surface& s, const std::array<double, 8>& xy, graphics::Color color) {
  for (size_t c = 0; c < 4; ++c) {
    // The remainder closes the outline: after corner 3 comes corner 0.
    const size_t n = (c + 1) % 4;
    s.Line(xy[2 * c], xy[2 * c + 1], xy[2 * n], xy[2 * n + 1], color);
  }
}

void DrawSegmentOutline(graphics::Surface& s, const PlanOutlines& o, size_t i, graphics::Color color) {
  DrawFourSides(s, {o.planX0[i], o.planY0[i], o.planX1[i], o.planY1[i], o.planX2[i], o.planY2[i], o.planX3[i],
                    o.planY3[i]},
                color);
}

base::Result<PlanOutlines, RunError> DrawPlanView(graphics::Surface& s, const ModelGrid& g,
                                                  const PlanViewRequest& request, PlanExtent& kept) {
  s.Cls();
  auto laid = LayOutPlanSegments(g, request.layer, request.pi);
  if (!laid.ok()) return laid.error();
  const PlanOutlines& o = laid.value();

  PlanExtent extent;
  // A zoom outranks the lock, and neither writes to kept, so a locked view returns to its earlier
  // extent after a zoom.
  if (request.zoom) {
    extent = *request.zoom;
  } else if (request.lockScale) {
    extent = kept;
  } else {
    extent = kept = AutoPlanExtent(g, o);
  }
  const auto view = ViewPlanExtent(extent);
  if (!view.ok()) return view.error();
  const PlanExtent& v = view.value();
  // Passing ymax as the top makes y grow upward. Text heights are therefore taken through abs
  // below.
  s.SetScale(v.xmin, v.ymax, v.xmax, v.ymin);

  const auto layer = static_cast<size_t>(request.layer);
  for (size_t w = 1; w <= static_cast<size_t>(g.NWB); ++w) {
    // The run goes from the first branch's US to the last branch's DS, so it also crosses columns
    // lying between two branches. With branches 2-10 and 13-20 it visits 11 and 12, and the width
    // test drops a column that has no cell in this layer.
    for (size_t i = At(g.US[At(g.BS[w])]); i <= At(g.DS[At(g.BE[w])]); ++i) {
      if (g.CWidth(i, layer) == 0) continue;
      DrawSegmentOutline(s, o, i, SegmentColor(g, static_cast<int>(i)));
    }
  }

  // The frame, with ticks counted from its lower left corner at one step on both axes.
  const double W = v.xmax - v.xmin, H = v.ymax - v.ymin;
  // The frame leaves 3% of the view free on each side: a width of 10000 m gives margins of 300 m
  // and a frame of 9400 m.
  const double x0 = v.xmin + 0.03 * W, y0 = v.ymin + 0.03 * H, ax = 0.94 * W, ay = 0.94 * H;
  s.Line(x0, y0, x0, y0 + ay);
  s.Line(x0, y0 + ay, x0 + ax, y0 + ay);
  s.Line(x0 + ax, y0 + ay, x0 + ax, y0);
  s.Line(x0 + ax, y0, x0, y0);
  // The step is chosen in kilometres from the frame's width and converted back to plan metres for
  // drawing.
  const double stepKm = ChooseAxisStep(0, ax / 1000, 10).step, step = 1000 * stepKm;
  const double tx = 0.015 * ax, ty = 0.015 * ay;
  for (int k = 1; k <= 9; ++k) {
    const double x = x0 + k * step;
    if (x > x0 + ax) break;
    s.Line(x, y0, x, y0 + ty);
    s.Line(x, y0 + ay, x, y0 + ay - ty);
  }
  for (int k = 1; k <= 9; ++k) {
    const double y = y0 + k * step;
    if (y > y0 + ay) break;
    s.Line(x0, y, x0 + tx, y);
    s.Line(x0 + ax, y, x0 + ax - tx, y);
  }

  // Scale and legend standing on the bottom frame line.
  const auto onFrame = [&](const std::string& text, double xc, graphics::Color color) {
    s.SetForeColor(color);
    // Text hangs down from its top edge, so a top one text height above y0 makes it stand on the
    // line: y0 100 and height 40 put it between 140 and 100.
    PrintCentred(s, text, xc, y0 + std::abs(s.TextHeight(text)));
  };
  // A text joined with its unit keeps the zero before the point: "0.5 km".
  const std::string km = base::NumberTextTrimmed(stepKm);
  // Centred in the first tick interval, whose length it names; the legend uses the middles of the
  // third to sixth.
  onFrame((km.front() == '.' ? "0" + km : km) + " km", x0 + 0.5 * step, graphics::kBlack);
  onFrame("US", x0 + 2.5 * step, graphics::PaletteColor(kGreen));
  onFrame("DS", x0 + 3.5 * step, graphics::PaletteColor(kLightBlue));
  onFrame("DHS", x0 + 4.5 * step, graphics::PaletteColor(kLightRed));
  onFrame("UHS", x0 + 5.5 * step, graphics::PaletteColor(kLightRed));
  s.SetForeColor(graphics::kBlack);

  // Each branch's label beside its upstream end, on the side away from its downstream end.
  for (size_t b = 1; b <= static_cast<size_t>(g.NBr); ++b) {
    const std::string label = "Br " + std::to_string(b);
    const size_t u = At(g.US[b]), d = At(g.DS[b]);
    const double h = std::abs(s.TextHeight(label));
    const double ylo = std::min({o.planY0[u], o.planY1[u], o.planY2[u], o.planY3[u]});
    const double yhi = std::max({o.planY0[u], o.planY1[u], o.planY2[u], o.planY3[u]});
    // With yhi 500, h 80 and yd 300 the label's top is 580 and it stands on the segment. With yd
    // 900 and ylo 400 its top is 400 and it hangs below. The min and max keep that top edge within
    // the frame's height.
    const double yd = o.planY0[d];
    // Above the upstream segment when the downstream end lies within its height, else under it.
    const double top = yd <= yhi ? std::min(yhi + h, y0 + ay) : std::max(ylo, y0);
    s.SetCurrentX(o.planX0[u] - std::abs(s.TextWidth(label)) / 2);
    s.SetCurrentY(top);
    s.Print(label);
  }
  return laid;
}

std::string PlanViewFailure(const RunError& error) {
  std::string text = ErrorText(error) + msgBreak;
  // The fault is recognised by its number alone; two numbers get advice on the likely cause, and
  // the rest fall through to the general text.
  if (error.number == ErrSubscript().number) {
    return text + "attempting to draw connections." + msgBreak +
           "Bad layer choice for plan view segment connections (reduce the selected layer number).";
  }
  if (error.number == ErrDivisionByZero().number) {
    return text + "attempting to draw connections." + msgBreak +
           "Bad layer choice for plan view, or your bathymetry file may still have Shading coefficients in it.\r" +
           "These should now be in a separate shd.npt file.";
  }
  return text + "attempting to draw connections, possibly due to previous error.";
}

}  // namespace tez
