#pragma once
// The plain records of a window's drawing that the program state keeps between draws and the draw
// path fills: the Scale rectangles, the clickable boxes, the overlay list, the dashed pen and the
// printed-text numbers. Values only; who holds them is the state's business.
#include <array>
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

inline constexpr int kScaleElements = 4;
inline constexpr int kLegendRowBoxes = 10;
inline constexpr int kOverlayCapacity = 1500;

// The Scale rectangles of the windows' last draws, indexed (window 0..6, element 1..4).
struct PlotScales {
  // left x (plotLeft), right x (plotRight), bottom y (plotBottom), top y (plotTop)
  base::Array1<base::Array1<double>> windowScale{kPlotWindows, base::Array1<double>(kScaleElements)};
  // mirrorLeft, mirrorRight, plotBottom, plotTop
  base::Array1<base::Array1<double>> windowAltScale{kPlotWindows,
                                                    base::Array1<double>(kScaleElements)};
  base::Array1<base::Array1<double>> hydrographScale{kPlotWindows,
                                                     base::Array1<double>(kScaleElements)};
};

// A clickable element of a plot, in the window's user units.
struct HitBox {
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};
// A point on a box's edge is in it; a box whose minimum lies above its maximum holds nothing.
inline bool InHitBox(const HitBox& box, double x, double y) {
  return box.MinX <= x && x <= box.MaxX && box.MinY <= y && y <= box.MaxY;
}

struct WindowHitBoxes {
  HitBox xAxisBox, vAxisBox, yAxisBox, xTitleBox, criteriaBox, yTitleBox, plotTitleBox;
  HitBox hgPlotBox, hgXAxisBox, hgYAxisBox, hgXTitleBox, hgYTitleBox, hgTitleBox;
  HitBox colorLegendBox, velKeyBox, dayLabelBox;
  base::Array1<HitBox> legendItemBox{kLegendRowBoxes};
};

// One recorded axis decoration. "LINE" uses x1, y1, x2, y2 and "TEXT" x1, y1 and text, both in the
// window's user scale; "PIXEL" uses x1, y1 as a pixel of the window's drawing area.
struct OverlayElement {
  std::string kind;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
};

struct OverlayList {
  int32_t windowOverlayCount = 0;
  base::Array1<OverlayElement> windowOverlayElements{kOverlayCapacity};
};

struct PrinterTextState {
  // Printer pixels per pixel of the text canvas; never below 1 (0 would print text of no size).
  int16_t printerDotScale = 1;
  // The printer's page size in printer pixels, read at start-up; text is measured on the page
  // as it is oriented when printing.
  float printerWidthPixels = 0;
  float printerHeightPixels = 0;
  int16_t printerLandscape = 0;
  int16_t printerWasLandscape = 0;
};

// The dashed-line pen of curves told apart by style, one for the window and the printer: the
// pattern of each style 0..15 ("-" a dash, "." a dot, " " a gap) and the place in the pattern,
// kept from one segment to the next.
struct DashPen {
  std::array<std::string, 16> dashPatterns{"--", "- ", ". ", "-- . ", "-", "- . . ", "-- ", "-- . . . ",
                                           "---  ", "----  ", "--", "--", "--", "--", "--", "--"};
  int32_t dashCharPos = 0;     // 1-based; 0 at the start of a line
  double dashRemaining = 0;    // twips left of the current character's step
};

}  // namespace vesk
