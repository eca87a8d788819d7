/*
 * Picks the font by comparing the window height with a third of the screen plus 5.
 */
#include "postprocessor/windows/ProfileFont.h"

#include "postprocessor/state/window_forms.h"

namespace vesk {

FormFont DefaultProfileFont(float screenHeight, float windowHeight) {
  if (screenHeight / 3 + 5 >= windowHeight) return windowForms.plotFormFont;
  return {windowForms.mainFormFont.name, 6.6f};
}

}  // namespace vesk
