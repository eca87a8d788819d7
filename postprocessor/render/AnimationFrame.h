#pragma once
// The frame step of an Animation window: the window moves by the frame skip (or shows its output
// time again) and is repainted in place, and the animation ends at the end of the run.
#include <optional>

#include "postprocessor/render/Renderer.h"

namespace vesk {

enum class FrameOutcome {
  Drawn,      // the new output time is shown
  Framed,     // the window has no Animation item of a plot file: frame, markers and grid lines only
  Ended,      // the run has no further output time this way: the animation is to stop
  Corrupt,    // the record cannot be drawn: the animation is to stop and the user to be told
  Unread,     // the run's file cannot be opened: nothing is drawn
};

// A step's outcome, and what the caller reports: animationEnds when the run ended or the record
// could not be drawn, with the messages to show once the animation has stopped; then, when the
// run's file could not be opened, that file, which the caller reports as a draw's unread file.
struct FrameStep {
  FrameOutcome outcome = FrameOutcome::Framed;
  RenderResult reports;
  std::optional<PlotDrawError> unreadRun;
};

// Steps the frame's window on its form by the frame skip in the animation's direction, or redraws
// its output time when the frame's redrawSameFrame is set.
FrameStep DrawAnimationFrame(const PlotFrame& frame);

// The same as the plot driver's renderer of a same-frame redraw.
RenderResult DrawAnimationFrameRenderer(const RenderArea& area);

}  // namespace vesk
