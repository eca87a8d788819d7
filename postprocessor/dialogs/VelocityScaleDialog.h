#pragma once
// The velocity key's dialog: the two speeds that scale an Animation window's arrows.
namespace vesk::dialogs {

class frmvscale;

// Fills the dialog with window w's two speeds ("#0.0###"), shows it and stores what it holds when
// both are above 0; otherwise says which is not, and nothing changes.
void EditVelocityScale(frmvscale& form, int w);

}  // namespace vesk::dialogs
