/*
 * Builds the legend to the right of the plot: up to three title lines, then a fixed table of four
 * factors, each a filled box with its name beside it. Layout only records elements and a hit box;
 * the drawing function passes it to the shared legend routine, which supplies the pen and paints.
 */
#include "postprocessor/render/LimitingFactorLegend.h"


namespace vesk {

namespace {

struct Factor {
  const char* text;
  int colour;  // of the 16-colour palette
};
constexpr Factor kFactors[] = {{" Light", 0}, {" Phosphorus", 2}, {" Nitrogen", 9}, {" Carbon", 12}};

}  // namespace

LegendPicture LayOutLimitingFactorLegend(const RenderArea& area, const DevicePen& pen, RenderResult& result) {
  LegendPicture picture;
  if (area.window < 1 || area.window > kPlotWindows || area.mainItem < 1 || area.mainItem > kEditSlot) return picture;
  const PlotWindowSettings& s = area.frame.settings;
  const double xMin = s.xMin, xMax = s.xMax, yMin = s.yMin, yMax = s.yMax;
  const double top = yMax - 0.1 * (yMax - yMin) - 3 * pen.Height("x");
  HitBox box;
  box.MaxY = top;
  box.MinY = yMin;
  box.MinX = xMax + 0.15 * (xMax - xMin);
  box.MaxX = xMax + 0.2 * (xMax - xMin);
  const double xc = (box.MinX + box.MaxX) / 2;
  const FrameItem* main = area.frame.Item(area.mainItem);
  // Without a main item q is 0, which skips the titles; the factor rows are still laid out.
  const int q = main != nullptr ? main->item.itemConstituent : 0;
  if (q >= 1 && q <= kCmdRunConstRows) {
    AddLegendTitles(picture, pen, area.frame.tables.constituents.cmdRunConstLegendTitle[static_cast<size_t>(q)], xc, top);
  }
  const double xb = xc - pen.Width("XXX"), boxWidth = pen.Width("x"), boxHeight = pen.Height("x");
  int row = 0;
  for (const Factor& factor : kFactors) {
    // The row number is raised before use. With top 10 and letter height 2, the first box spans 7
    // to 9 and the second 4 to 6, half a height apart.
    const double yr = top - 1.5 * ++row * boxHeight;
    picture.Fill(xb, yr, xb + boxWidth, yr + boxHeight, graphics::PaletteColor(factor.colour));
    picture.Text(factor.text, xb + boxWidth, yr + boxHeight);
  }
  // The hit box is recorded only for the window; a printed legend leaves none.
  if (area.device == 0) result.hitBoxes.push_back({RenderedBox::ColorLegend, 0, box});
  return picture;
}

RenderResult DrawLimitingFactorLegend(const RenderArea& area) {
  return DrawLaidOutLegend(area, LayOutLimitingFactorLegend);
}

}  // namespace vesk
