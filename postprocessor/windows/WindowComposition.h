#pragma once
// All plot windows composed onto the borderless form `bigform`: each window's picture (or only
// its visible sub-plot boxes, or the place of its map picture) at the window's place on the
// screen, 690 twips lower to allow for the caption and menu bar the composite leaves out.
namespace vesk {

// For a recording: runs during the animation too.
void ComposeWindowsForRecording();
// For Hide and Copy All: does nothing while an animation runs.
void ComposeWindowsForCopy();

}  // namespace vesk
