#pragma once
// Drawing state shared by the plot driver, the renderers and the overlays: each window's overlay
// list and the numbers of printed text and printer orientation.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/RunLimits.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

inline constexpr int kOverlayCapacity = 1500;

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

struct DrawState {
  base::Array1<OverlayList> windowOverlays{kPlotWindows};
  PrinterTextState printing;
};

inline DrawState drawState;
inline const StateReset drawStateReset{drawState};

}  // namespace vesk
