#pragma once
// The picture of an Animation window at its current frame on the printed page, after the plot
// driver has drawn the window's axes, titles and frame there: the date and day label, the time
// marker of the hydrograph panel, the cells (or a riverine run's polygons), a difference's two
// water surfaces and the outlet and tributary markers.
#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/render/Renderer.h"

namespace vesk {

// Prints window currentWindow from its first item, when that is an Animation item, in the printer's
// user scale of the window (mirrored for orientation 1, and left so). The run's records are read
// before anything is printed: a file that cannot be opened or a record not wholly inside it stops
// the section, with nothing of the record on the page: the result then asks for the animation to
// end and holds the message naming the file, for the caller to show.
RenderResult PrintAnimationWindow(const PlotFrame& frame, const PrinterText& printer);

}  // namespace vesk
