#pragma once
// A click on the velocity key of an Animation window that shows its arrows opens the speeds that
// scale them.
namespace vesk {

namespace dialogs {
class frmvscale;
}

// True when the pointer lies in window w's key and the key is live (an Animation window at rest
// with its legend and arrows shown): the dialog was shown, and the caller's redraw keeps the frame.
bool EditVelocityKey(dialogs::frmvscale& form, int w);

}  // namespace vesk
