/*
 * Turns a window's axis ranges into the scale its plot is drawn in. SetPlotMargins picks margin
 * fractions for the main item's plot type; SetPlotArea multiplies them by the ranges, widens the
 * result on the printer, applies it to the surface and draws the frame. The edges pass through
 * driverState.values and are also stored in the current form's draw cache, where the overlays and
 * mirrored grid lines find them. The main item must be chosen first, and SetPlotMargins must run
 * before SetPlotArea.
 */
#include "postprocessor/driver/PlotArea.h"

#include <cmath>

#include "postprocessor/draw/OverlayList.h"
#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/WindowItems.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/settings.h"

namespace vesk {

namespace {

constexpr double kPrinterWidening = 0.05;
constexpr double kPrinterLegendRoom = 0.05;

bool HasLegendStrip(int16_t type, const PlotWindowSettings& settings) {
  return (type == kTimeSeries || type == kProfile || type == kDamReleases || type == kTraces) &&
         settings.showLegend == 1;
}

// The height of "X" on the device in its current scale, positive.
double LineHeight(int device, graphics::Surface& surface) {
  if (device == 0) return std::fabs(surface.TextHeight("X"));
  return PrinterTextHeight(CurrentPrinterText(), "X");
}

}  // namespace

void SetPlotMargins(int window, int device) {
  const PlotWindowSettings& settings = portfolio.window[static_cast<size_t>(window)];
  const PlotMargins& m = plotMargins;
  DriverValues& v = driverState.values;
  const int16_t type = MainItem().itemPlotType;
  v.marginLeft = m.plotMargin01;
  v.marginRight = m.plotMargin02;
  v.marginTop = m.plotMargin03;
  v.marginBottom = m.plotMargin04;
  // Later blocks overwrite what earlier ones set, so their order matters: an Animation window with
  // a legend and a type 1 or 2 hydrograph keeps plotMargin05 to plotMargin07 but takes its bottom
  // from plotMargin11.
  if ((type == kTimeDepth || type == kAnimation) && settings.showLegend == 1) {
    v.marginLeft = m.plotMargin05;
    v.marginRight = m.plotMargin06;
    if (device != 0) v.marginRight += kPrinterLegendRoom;
    v.marginTop = m.plotMargin07;
    v.marginBottom = m.plotMargin08;
  }
  if (type == kProfile && settings.statisticsFlag == 1) {
    v.marginLeft = m.plotMargin09;
    v.marginRight = m.plotMargin10;
  }
  if (type == kAnimation && settings.hydrographFlag != 0 &&
      (settings.hydrographType == 1 || settings.hydrographType == 2)) {
    v.marginBottom = m.plotMargin11;
  }
}

bool SetPlotArea(int window, int device) {
  graphics::Surface* surface = DeviceSurface(device);
  if (surface == nullptr) return false;
  const PlotWindowSettings& settings = portfolio.window[static_cast<size_t>(window)];
  DriverValues& v = driverState.values;
  const double xMin = settings.xMin, xMax = settings.xMax;
  const double yMin = settings.yMin, yMax = settings.yMax;
  const double dx = xMax - xMin;
  const double dy = yMax - yMin;
  // A reversed range passes, because the signed dy keeps each margin outside the axis: yMin 50,
  // yMax 0 and marginBottom 0.1 give plotBottom 55.
  if (!std::isfinite(dx) || !std::isfinite(dy) || dx == 0 || dy == 0) return false;

  v.plotLeft = xMin - dx * v.marginLeft;
  v.plotRight = xMax + dx * v.marginRight;
  v.plotBottom = yMin - dy * v.marginBottom;
  v.plotTop = yMax + dy * v.marginTop;
  // The margins change sides because a mirrored window is scaled from right to left; marginLeft
  // then still lies on the left of the screen.
  v.mirrorLeft = xMin - dx * v.marginRight;
  v.mirrorRight = xMax + dx * v.marginLeft;

  // The legend rows lie beyond yMax, also on a depth axis whose values grow downwards; the
  // printer's line height carries that direction already, the window's is a length.
  const double up = device == 0 && dy < 0 ? -1 : 1;
  const int16_t type = MainItem().itemPlotType;
  const bool legendStrip = HasLegendStrip(type, settings);
  if (legendStrip) {
    // LineHeight measures in the current scale, so a provisional scale using the margin's plotTop
    // must be set before the legend strip can replace that edge.
    surface->SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);
    // One row for every two items, rounded up: 2 items give 1 row, 3 give 2.
    v.legendRows = (v.itemsInWindow - 1) / 2 + 1;
    v.plotTop = yMax + up * (v.legendRows + 4) * LineHeight(device, *surface);
  }

  if (device == 0) {
    surface->SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);
    if (settings.hydrographFlag != 2 && settings.multiplotFlag == 0) {
      surface->Box(xMin, yMin, xMax, yMax, graphics::PaletteColor(0), false);
    }
  } else {
    // The spans are taken before any edge moves so that opposite sides grow equally: -10 to 110 is
    // 120 wide and becomes -16 to 116.
    const double width = v.plotRight - v.plotLeft;
    const double height = v.plotTop - v.plotBottom;
    const double mirrorWidth = v.mirrorRight - v.mirrorLeft;
    v.plotLeft -= kPrinterWidening * width;
    v.plotRight += kPrinterWidening * width;
    v.plotBottom -= kPrinterWidening * height;
    v.plotTop += kPrinterWidening * height;
    v.mirrorLeft -= kPrinterWidening * mirrorWidth;
    v.mirrorRight += kPrinterWidening * mirrorWidth;
    surface->SetScale(v.plotLeft, v.plotTop, v.plotRight, v.plotBottom);
    if (settings.hydrographFlag != 2) {
      surface->Box(xMin, yMin, xMax, yMax, graphics::PaletteColor(0), false);
    }
  }

  if (legendStrip && (device != 0 || settings.multiplotFlag == 0)) {
    // Measured again because the scale has changed since the strip's room was reserved.
    const double h = LineHeight(device, *surface);
    surface->Box(xMin, yMax, xMax, yMax + up * (v.legendRows + 1) * h, graphics::PaletteColor(0), false);
  }

  WindowDrawCache& cache = CurrentDrawCache();
  cache.windowScale[1] = v.plotLeft;
  cache.windowScale[2] = v.plotRight;
  cache.windowScale[3] = v.plotBottom;
  cache.windowScale[4] = v.plotTop;
  cache.windowAltScale[1] = v.mirrorLeft;
  cache.windowAltScale[2] = v.mirrorRight;
  cache.windowAltScale[3] = v.plotBottom;
  cache.windowAltScale[4] = v.plotTop;

  // The list is emptied before the axes record their ticks, so a repeated Profile pass does not
  // add a second set.
  if (device == 0) {
    CurrentDrawCache().hitBoxes.xAxisBox.MinX = xMin;
    CurrentDrawCache().hitBoxes.xAxisBox.MaxX = xMax;
    EmptyOverlayList(CurrentDrawCache().overlays);
  }
  v.dateAxisTwoRows = 0;
  v.dateAxisTitle = "Date";
  return true;
}

}  // namespace vesk
