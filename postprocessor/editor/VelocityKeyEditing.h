#pragma once
// A click on the velocity key of an Animation window that shows its arrows opens the speeds that
// scale them.
namespace vesk {

class PlotElementForms;

// The dialog for window w; the caller's redraw keeps the frame shown.
void EditVelocityKey(int w, PlotElementForms& forms);

}  // namespace vesk
