#pragma once
// The plot driver: the one procedure that (re)draws a plot window, on its window or the printer.
#include "platform/base/Message.h"
#include "postprocessor/render/Renderer.h"

namespace vesk {

namespace dialogs {
class frmcheck;
}

// The renderers of the program by plot type: the table every draw uses unless told otherwise.
Renderers ProgramRenderers();

// Draws window currentWindow on currentPlotForm (device 0) or on the printer (any other value):
// menus, placement, fonts, the first item's data ranges and difference run, scales, plot area,
// axes, titles and legends, the renderer of the window's plot type and the grid lines, in that
// order. The check of a difference run reports on compatibilityReport. The window's busy flag is
// cleared on every way out; a failing phase adds its message and the draw goes on or ends. Returns
// the messages of the draw, in their order, for the caller to show.
[[nodiscard]] base::Messages DrawPlotWindow(int& device, dialogs::frmcheck& compatibilityReport,
                                            const Renderers& renderers = ProgramRenderers());

// What a renderer reported, as the messages to show: the animation is ended first when the result
// asks, so that no tick steps a frame while a message waits; then the traces' messages of that
// ending, the renderer's warnings and its notes.
[[nodiscard]] base::Messages RenderReports(const RenderResult& result);

// What a draw of window w decided for later draws and the item editor, kept in the program's state:
// the run it showed, a request to read the items' data again and the window's settings it changed.
// The driver keeps it after each renderer; the animation's steps and a printed page, drawn outside
// the driver, keep it the same way.
void KeepDrawChanges(int w, const RenderResult& result);

}  // namespace vesk
