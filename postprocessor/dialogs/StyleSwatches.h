#pragma once
// The swatches of "Legend Options" from which a curve's style is picked: in a window drawn with
// the colour palette each shows its colour, in one drawn in grey each shows its dash pattern.
namespace vesk {
struct DashPen;
}

namespace vesk::dialogs {

class frmchange;

// Paints swatches 0..14 of form for the current window with pen, the plots' dash pen, which keeps
// where the last swatch left its pattern.
void FillStyleSwatches(frmchange& form, DashPen& pen);

}  // namespace vesk::dialogs
