#pragma once
// What the plot windows' Animation menu and keys do to the animation as a whole.
#include <cstdint>

namespace vesk {

// Animation window w made current and its frame drawn (a step, or its output time again while
// redrawSameFrame is 1) with the overlays, and shown; a record that cannot be read is reported.
void DrawAnimationWindowFrame(int w);

// Every Animation window one frame step in `direction` (1 forward, -1 back) with the overlays of
// its frame, as a tick of the animation timer draws them, but without showing the windows or
// taking a recorder frame. Window 6 is current afterwards.
void StepAnimationWindows(int16_t direction);

// Reset: the animation stopped, the windows' placement kept, and every window rebuilt and drawn
// anew, each Animation window back at its starting day.
void ResetAnimation();

}  // namespace vesk
