#pragma once
// Text on the printed page is drawn in a screen font on the hidden canvas `work` and copied to the
// printer dot by dot, each canvas pixel as a square of printerDotScale printer pixels, upright or
// turned a quarter turn. Also the two routines that put the printer into landscape and back.
#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/Surface.h"
#include "postprocessor/portfolio/PlotElements.h"

namespace vesk {

struct PrinterText {
  graphics::Surface& printer;
  graphics::Surface& work;
  PrinterTextState& state;
};

// The canvas `work` as designed: pixels, "MS Sans Serif" 12 point bold, black on white. It is wider
// than the form it stands for so that a long title is never cut off.
std::unique_ptr<graphics::Surface> CreateWorkCanvas();

// Text measures on the printer in its current scale units; the height is positive on a page
// scaled with Y upwards and does not depend on the text.
double PrinterTextWidth(const PrinterText& p, const std::string& text);
double PrinterTextHeight(const PrinterText& p, const std::string& text);

// Upright text with its top-left corner at the printer's current point, which ends just after the
// text; the printer's user scale (left, right, bottom, top) is set again afterwards.
void PrintTextBitmap(const PrinterText& p, const std::string& text, double scale1, double scale2,
                     double scale3, double scale4);
// Text reading upwards, from the printer's current X and centred on its current Y.
void PrintTextRotated(const PrinterText& p, const std::string& text, double scale1, double scale2,
                      double scale3, double scale4);

// Turns the printer to landscape; the message to show when it stays upright.
std::optional<std::string> EnsureLandscapePrinter(graphics::Surface& printer, PrinterTextState& state);
void RestorePrinterOrientation(graphics::Surface& printer, const PrinterTextState& state);

}  // namespace vesk
