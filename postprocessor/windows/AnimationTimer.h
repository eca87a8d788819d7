#pragma once
// One tick of the portfolio window's animation timer: every Animation window one frame step with
// its overlays, all six windows shown, and one frame for a running AVI recording.
#include <functional>

#include "postprocessor/draw/PlotWindowTarget.h"

namespace vesk {

// The overlays of window w drawn again over its new frame on the current plot form, in the
// mirrored range of a mirrored window and the main scale after.
void DrawFrameOverlays(int w);

// plotWindow(w) gives plot window w = 1..6; letEventsRun lets pending window events run.
void AnimationTick(const std::function<PlotWindowTarget&(int)>& plotWindow, const std::function<void()>& letEventsRun);

}  // namespace vesk
