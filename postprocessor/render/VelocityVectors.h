#pragma once
// The velocity field over an Animation frame: one arrow per wet cell of the window's branch, from
// the cell's centre, scaled so that a speed equal to the window's speed factor is a twentieth of
// the axis range. Arrows that leave the plot area are cut at its border and drawn as plain lines.
// Around them the picture is kept clean from frame to frame: the margins and the ground that
// arrows of earlier frames may reach are wiped, the frame and the axis annotations recorded by
// the driver are drawn again, and the outlet and tributary markers on top. Drawn after every
// frame of a window that shows vectors, and after such a window's picture has been printed.
#include "postprocessor/render/Renderer.h"

namespace vesk {

// On the window (device 0) in its user scale, mirrored for orientation 1, or on the printer
// (device 1), where only the arrows and the frame go: the wiping and the markers act on the
// window, and an arrow's colour is read from the window's picture. Nothing at all for a
// command-file run.
RenderResult DrawVelocityVectors(const RenderArea& area);

}  // namespace vesk
