#include <algorithm>
#include <cmath>

#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/driver/AxisTitles.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"

namespace vesk {

namespace {

using graphics::ScaleMode;

// Prints the title upright at the window's top-left pixel, keeps its exactly black pixels in the
// buffer and erases it again. The buffer grows to a title larger than its 251 x 31, so no pixel is
// ever kept outside it.
void ScanTitle(graphics::Surface& window, const std::string& title, TitlePixelBuffer& buffer, int& width,
               int& height) {
  window.SetScaleMode(ScaleMode::Pixels);
  window.SetCurrentX(0);
  window.SetCurrentY(0);
  window.SetForeColor(graphics::PaletteColor(0));
  window.Print(title);
  width = static_cast<int>(std::lround(window.TextWidth(title)));
  height = static_cast<int>(std::lround(std::fabs(window.TextHeight(title))));
  if (title.empty()) width = 0;
  if (width > buffer.columns || height > buffer.rows) {
    buffer.columns = std::max(buffer.columns, width);
    buffer.rows = std::max(buffer.rows, height);
    buffer.cells.assign(static_cast<size_t>(buffer.columns) * buffer.rows, 0);
  }
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < height; ++j) buffer(i, j) = window.Point(i, j) == graphics::kBlack ? 1 : 0;
  }
  if (width > 0 && height > 0) window.Box(0, 0, width - 1, height - 1, window.BackColor(), true);
}

}  // namespace

void DrawRotatedYTitle(int window, int device, double leftmostLabelX) {
  const size_t w = static_cast<size_t>(window);
  const PlotWindowSettings& s = portfolio.window[w];
  if (s.hydrographFlag == 2) return;
  DevicePen pen = DriverPen(device);
  const double middle = (static_cast<double>(s.yMin) + s.yMax) / 2;
  if (device != 0) {
    pen.MoveTo(leftmostLabelX - pen.Width("xxx"), middle);
    pen.PrintRotated(s.yTitle);
    return;
  }
  if (s.multiplotFlag != 0) return;
  const DriverValues& v = driverState.values;
  graphics::Surface& surface = pen.Surface();
  TitlePixelBuffer& buffer = drawState.titlePixelBuffer;
  int width = 0, height = 0;
  ScanTitle(surface, s.yTitle, buffer, width, height);
  surface.SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);

  HitBox& box = driverState.hitBoxes[w].yTitleBox;
  const double left = leftmostLabelX - pen.Width("xxx");
  box.MinX = left;
  box.MaxX = box.MinX + pen.Width("X");
  const double y0 = surface.ToPixelY(middle) + width / 2.0;
  const double x0 = surface.ToPixelX(left);
  box.MinY = surface.FromPixelY(y0);
  box.MaxY = box.MinY;

  OverlayList& overlay = drawState.windowOverlays[w];
  // Text column i rises from y0 and text row j runs rightwards: the letters' tops face left.
  surface.SetScaleMode(ScaleMode::Pixels);
  double lastY = y0;
  bool anySet = false;
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < height; ++j) {
      if (buffer(i, j) == 0) continue;
      surface.PSet(x0 + j, y0 - i, graphics::PaletteColor(0));
      AppendOverlayPixel(overlay, x0 + j, y0 - i);
      lastY = y0 - i;
      anySet = true;
    }
  }
  surface.SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);
  if (anySet) box.MaxY = surface.FromPixelY(lastY);
  surface.SetCurrentX(surface.FromPixelX(x0));
  surface.SetCurrentY(box.MaxY);
}

}  // namespace vesk
