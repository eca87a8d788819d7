#pragma once
// Drawing state shared by the plot driver, the renderers and the overlays: each window's overlay
// list and the numbers of printed text and printer orientation.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

// The dashed-line pen of curves told apart by style, one for the window and the printer: the
// pattern of each style 0..15 ("-" a dash, "." a dot, " " a gap) and the place in the pattern,
// kept from one segment to the next.
struct DashPen {
  std::array<std::string, 16> dashPatterns{"--", "- ", ". ", "-- . ", "-", "- . . ", "-- ", "-- . . . ",
                                           "---  ", "----  ", "--", "--", "--", "--", "--", "--"};
  int32_t dashCharPos = 0;     // 1-based; 0 at the start of a line
  double dashRemaining = 0;    // twips left of the current character's step
};

// The ink of a title printed upright, 1 per pixel of ink, read back so that the title can be set
// again turned a quarter turn. At least 251 columns by 31 rows; grown to a longer title.
struct TitlePixelBuffer {
  int columns = 251, rows = 31;
  std::vector<int16_t> cells = std::vector<int16_t>(251 * 31);
  int16_t& operator()(int column, int row) { return cells[static_cast<size_t>(row) * columns + column]; }
};

struct DrawState {
  base::Array1<OverlayList> windowOverlays{kPlotWindows};
  PrinterTextState printing;
  DashPen dashPen;
  TitlePixelBuffer titlePixelBuffer;
};

inline DrawState drawState;
inline const StateReset drawStateReset{drawState};

}  // namespace vesk
