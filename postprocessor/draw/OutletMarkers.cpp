/*
 * Draws outlet and tributary triangles by filling them with one-pixel scan lines and then tracing
 * three black edges. The run-level entry points place the device's pen in user units, and the
 * marker routine switches to pixels, takes the pen and size there and draws. The window's scale
 * must then be set again before the next marker is placed, so the shared loop does that after each
 * one.
 */
#include "postprocessor/draw/OutletMarkers.h"

#include <algorithm>


namespace vesk {

namespace {

struct Pen {
  double x0, y0, s;
};

// Switches the device to pixels and takes the pen there; s is measured by the caller afterwards.
Pen PenInPixels(graphics::Surface& device) {
  // The mode is switched before the pen is read, so the position comes back in pixels; callers
  // measure "X" after this for the same reason.
  device.SetScaleMode(graphics::ScaleMode::Pixels);
  return {device.CurrentX(), device.CurrentY(), 0};
}

void Outlet(graphics::Surface& device, const Pen& p, graphics::Color fill) {
  const double half = p.s / 2;
  double mirror = p.y0 + half;
  // Two scan lines per pass close in on the middle row from above and below, each running left
  // from the right edge. With s = 8 and y0 = 100, y goes 96 to 100, mirror 104 to 100, and length
  // 0, 2, 4, 6, 8, so the last pass reaches the tip at x0.
  for (double y = p.y0 - half; y <= p.y0; y += 1, mirror -= 1) {
    const double length = 2 * (y - p.y0 + half);
    device.Line(p.x0 + p.s, y, p.x0 + p.s - length, y, fill);
    device.Line(p.x0 + p.s, mirror, p.x0 + p.s - length, mirror, fill);
  }
  const graphics::Color black = graphics::PaletteColor(0);
  device.Line(p.x0, p.y0, p.x0 + p.s, p.y0 - half, black);
  device.Line(p.x0 + p.s, p.y0 - half, p.x0 + p.s, p.y0 + half, black);
  device.Line(p.x0 + p.s, p.y0 + half, p.x0, p.y0, black);
}

void Tributary(graphics::Surface& device, const Pen& p, graphics::Color fill) {
  const double half = p.s / 2;
  double mirror = p.x0 + half;
  // The same fill turned upright: columns close in from both base corners, and height grows from 0
  // to s at the centre. Pixel Y runs downwards, so subtracting height goes up.
  for (double x = p.x0 - half; x <= p.x0; x += 1, mirror -= 1) {
    const double height = 2 * (x - p.x0 + half);
    device.Line(x, p.y0, x, p.y0 - height, fill);
    device.Line(mirror, p.y0, mirror, p.y0 - height, fill);
  }
  const graphics::Color black = graphics::PaletteColor(0);
  device.Line(p.x0 - half, p.y0, p.x0 + half, p.y0, black);
  device.Line(p.x0 + half, p.y0, p.x0, p.y0 - p.s, black);
  device.Line(p.x0, p.y0 - p.s, p.x0 - half, p.y0, black);
}

Pen WindowPen(graphics::Surface& window) {
  Pen p = PenInPixels(window);
  p.s = window.TextWidth("X");
  return p;
}

Pen PrinterPen(const PrinterText& printer) {
  Pen p = PenInPixels(printer.printer);
  p.s = PrinterTextWidth(printer, "X");
  return p;
}

}  // namespace

void DrawOutletMarker(graphics::Surface& window) { Outlet(window, WindowPen(window), window.BackColor()); }

void DrawTributaryMarker(graphics::Surface& window) { Tributary(window, WindowPen(window), window.BackColor()); }

void PrintOutletMarker(const PrinterText& printer) { Outlet(printer.printer, PrinterPen(printer), graphics::kWhite); }

void PrintTributaryMarker(const PrinterText& printer) {
  Tributary(printer.printer, PrinterPen(printer), graphics::kWhite);
}

namespace {

// The markers at the device's pen, the device's scale set again after each one.
template <class Outlet, class Tributary>
void RunMarkers(graphics::Surface& device, const PlotWindowSettings& s, const PortfolioItem& item, const RunHeader& run,
                const ScaleCorners& scale, Outlet outlet, Tributary tributary) {
  // Keeps the index inside the per-branch tables; a branch of 0 or less counts as branch 1 and so
  // also gets the outlets.
  const int b = std::clamp(static_cast<int>(item.itemBranch), 1, kMaxBranches);
  if (s.outletOption == 1 && b == 1) {
    for (int k = 1; k <= std::min<int>(run.outletCount, kMaxOutlets); ++k) {
      const float e = run.outletElevation[static_cast<size_t>(k)];
      if (e < s.yMin || e > s.yMax) continue;
      device.SetCurrentX(s.xMin);
      device.SetCurrentY(e);
      outlet();
      // The marker left the device in pixels; without this the next xMin and elevation would be
      // taken as pixel positions.
      SetWindowScale(device, scale);
    }
  }
  if (s.tribOption == 1) {
    const size_t sb = static_cast<size_t>(b);
    for (int k = 1; k <= std::min<int>(run.tributaryCount[sb], kMaxTributariesPerBranch); ++k) {
      const float x = run.tributaryLocation[sb][static_cast<size_t>(k)];
      if (x < s.xMin || x > s.xMax) continue;
      device.SetCurrentX(x);
      device.SetCurrentY(s.yMin);
      tributary();
      SetWindowScale(device, scale);
    }
  }
}

}  // namespace

void DrawRunMarkers(graphics::Surface& window, const PlotWindowSettings& s, const PortfolioItem& item,
                    const RunHeader& run, const ScaleCorners& scale) {
  RunMarkers(window, s, item, run, scale, [&] { DrawOutletMarker(window); }, [&] { DrawTributaryMarker(window); });
}

void PrintRunMarkers(const PrinterText& printer, const PlotWindowSettings& s, const PortfolioItem& item,
                     const RunHeader& run, const ScaleCorners& scale) {
  RunMarkers(printer.printer, s, item, run, scale, [&] { PrintOutletMarker(printer); },
             [&] { PrintTributaryMarker(printer); });
}

}  // namespace vesk
