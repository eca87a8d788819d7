/*
 * Works through the form for state and visibility, then on its Qt widget for stacking and focus.
 */
#include "platform/forms/WindowActivation.h"

#include "platform/forms/Form.h"
#include "platform/forms/FormsImpl.h"

namespace forms {

void BringToFront(Form& form) {
  if (form.State() == WindowState::Minimized) form.SetState(WindowState::Normal);
  form.Show();
  QWidget* window = form.WindowHandle().widget;
  window->raise();
  window->activateWindow();
}

}  // namespace forms
