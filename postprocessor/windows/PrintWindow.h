#pragma once
// The plot window's print command: the window drawn on a landscape page by the plot driver and,
// for an Animation window, its section, vectors, zone outline and grid lines added; the document
// ended, the printer's orientation set back and the window drawn again on the screen.
#include "platform/graphics/Surface.h"

namespace vesk {

class window1;

// Prints `window` on `printer`. Returns whether the page was written or sent; a printer that cannot
// take landscape, a document that cannot be written and a section that cannot be read are
// reported, and the document is ended whatever happened. A Time-Depth window showing its map
// picture prints nothing and is only drawn again.
bool PrintPlotWindow(window1& window, graphics::Surface& printer);

}  // namespace vesk
