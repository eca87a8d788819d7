#include "postprocessor/editor/VelocityKeyEditing.h"

#include "postprocessor/dialogs/VelocityScaleDialog.h"
#include "postprocessor/state.h"

namespace vesk {

void EditVelocityKey(dialogs::frmvscale& form, int w) {
  plotCommand.redrawSameFrame = 1;
  dialogs::EditVelocityScale(form, w);
}

}  // namespace vesk
