#include "postprocessor/editor/VelocityKeyEditing.h"

#include "postprocessor/dialogs/VelocityScaleDialog.h"
#include "postprocessor/state.h"

namespace vesk {

bool EditVelocityKey(dialogs::frmvscale& form, int w) {
  const PlotWindowSettings& s = portfolio.window[w];
  if (!InHitBox(driverState.hitBoxes[w].velKeyBox, pointer.mouseX, pointer.mouseY) || s.windowType != kAnimation || startup.animationRunning != 0 || s.showLegend != 1 || s.arrowOption != 1)
    return false;
  plotCommand.redrawSameFrame = 1;
  dialogs::EditVelocityScale(form, w);
  return true;
}

}  // namespace vesk
