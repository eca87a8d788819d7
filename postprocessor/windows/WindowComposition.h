#pragma once
// All plot windows composed onto the borderless form `bigform`: each window's picture (or only
// its visible sub-plot boxes, or its map picture) at the window's place on the screen, 690 twips
// lower to allow for the caption and menu bar the composite leaves out.
#include "platform/graphics/Surface.h"

namespace vesk {

// For a recording: runs during the animation too.
void ComposeWindowsForRecording();
// For Hide and Copy All: does nothing while an animation runs.
void ComposeWindowsForCopy();

// Window k is a Time-Depth window whose item shows its map picture in place of a drawn plot.
bool ShowsMapPicture(int k);

// The parts of one window k's picture that a composition copies, also used by Copy. Its visible
// sub-plot boxes onto target, at their places in the window shifted by (left, top) twips and the
// caption's height; their scales stay.
void ComposeSubPlotBoxes(int k, graphics::Surface& target, double left, double top);
// The window's whole picture into bigform's box k - 1, placed at the window's place on the screen
// lowered by the caption's height, the window's plot scale set again afterwards.
void ComposeWholeWindow(int k);

}  // namespace vesk
