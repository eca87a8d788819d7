#pragma once
// The frame step of an Animation window: the window moves by the frame skip (or shows its output
// time again) and is repainted in place, and the animation ends at the end of the run.
#include "postprocessor/render/Renderer.h"

namespace vesk {

enum class FrameOutcome {
  Drawn,      // the new output time is shown
  Framed,     // the window has no Animation item of a plot file: frame, markers and grid lines only
  Ended,      // the run has no further output time this way: the animation stopped
  Corrupt,    // the record cannot be drawn: the animation stopped and the user was told
};

// Steps the current window (programFlags.currentWindow) on the current plot form by frameSkip in
// the direction animationDirection, or redraws its output time when redrawSameFrame is 1; the
// overlays it draws take the window's frame.
FrameOutcome DrawAnimationFrame(const PlotFrame& frame);

// The same as the plot driver's renderer of a same-frame redraw.
RenderResult DrawAnimationFrameRenderer(const RenderArea& area);

}  // namespace vesk
