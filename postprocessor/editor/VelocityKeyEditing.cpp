/*
 * Opens the velocity scale dialog after setting the shared redrawSameFrame flag, which this code
 * leaves set for the caller's redraw.
 */
#include "postprocessor/editor/VelocityKeyEditing.h"

#include "postprocessor/dialogs/VelocityScaleDialog.h"
#include "postprocessor/editor/PlotElementForms.h"
#include "postprocessor/state.h"

namespace vesk {

void EditVelocityKey(int w, PlotElementForms& forms) {
  plotCommand.redrawSameFrame = 1;
  dialogs::EditVelocityScale(forms.VelocityScaleDialog(), w);
}

}  // namespace vesk
