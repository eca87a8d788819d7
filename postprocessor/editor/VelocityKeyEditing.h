#pragma once
// A click on the velocity key of an Animation window that shows its arrows opens the speeds that
// scale them.
namespace vesk {

namespace dialogs {
class frmvscale;
}

// The dialog for window w; the caller's redraw keeps the frame shown.
void EditVelocityKey(dialogs::frmvscale& form, int w);

}  // namespace vesk
