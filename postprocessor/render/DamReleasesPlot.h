#pragma once
// The Dam Releases plot: per item of the window, at most ten, the temperature (constituent 22) or
// the constituent value of the water the dam releases over the window's time range, read from
// the first record of every output time, with a gap wherever nothing is released; legend rows,
// field observations, the curve store and the side file as the other curve plots.
#include "postprocessor/render/Renderer.h"

namespace vesk {

inline constexpr float kNoReleaseValue = -99;

// The renderer of plot type 4. The window is busy while it draws and, on the screen, its caption
// shows " working..." and the day read while a curve is read; Esc ends the curve being read and
// leaves later curves empty. The curves are always read anew. A run file whose header cannot be
// read is reported in the result's messages; its item keeps its legend row and has no curve.
RenderResult DrawDamReleasesPlot(const RenderArea& area);

}  // namespace vesk
