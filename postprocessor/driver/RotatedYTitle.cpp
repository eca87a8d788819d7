/*
 * Sets the Y axis title upright along the left of the plot area, centred on the middle of the Y
 * range. Devices other than the screen print it rotated in one call. The screen path scans the
 * title into the shared pixel buffer, sets it turned, and records its hit box, moving between
 * pixels and the plot scale on the way.
 */
#include <optional>

#include "postprocessor/driver/AxisTitles.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/TurnedTitle.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"

namespace vesk {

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
  // ScanTitle leaves the surface in pixels, and the positions below are in plot units.
  surface.SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);

  HitBox& box = CurrentDrawCache().hitBoxes.yTitleBox;
  const double left = leftmostLabelX - pen.Width("xxx");
  box.MinX = left;
  box.MaxX = box.MinX + pen.Width("X");
  // The title rises from y0, so it starts half its length below the middle: with the middle at
  // pixel 200 and a width of 80 it runs from 240 up to 161.
  const double y0 = surface.ToPixelY(middle) + width / 2.0;
  const double x0 = surface.ToPixelX(left);
  box.MinY = surface.FromPixelY(y0);
  // This zero height remains when no pixel is set.
  box.MaxY = box.MinY;

  const std::optional<double> lastY =
      SetTurnedTitle(surface, buffer, width, height, x0, y0, &CurrentDrawCache().overlays);
  surface.SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);
  if (lastY) box.MaxY = surface.FromPixelY(*lastY);
  surface.SetCurrentX(surface.FromPixelX(x0));
  surface.SetCurrentY(box.MaxY);
}

}  // namespace vesk
