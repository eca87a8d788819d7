#pragma once
// Preparing the drawing surface at the start of a pass: the window at its stored place, its font
// for the Small/Large Font choice, and, when printing, the printer and the text dot size.
#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PlotWindowTarget.h"
#include "postprocessor/state/draw.h"

namespace vesk {

// Moves and sizes the window to its settings with events muted, and hides its map holder.
void PlaceWindow(int window, PlotWindowTarget& form);
// profileFontOption 1: the plot windows' design font; 2: the portfolio window's font at 8 points.
void ApplyWindowFont(int window, graphics::Surface& canvas);
// Solid black pen in pixels on the printer, the canvas `work` at 24 points in pixels, and the dot
// size of printed text from the page width: never below 1, so that text always has a size.
void SetUpPrinter(graphics::Surface& printer, graphics::Surface& work, PrinterTextState& state);

}  // namespace vesk
