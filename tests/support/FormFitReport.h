#pragma once
// The controls a form cuts off, as the display shows the form, and their report, one to a line,
// for a test's failure message.
#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormFit.h"

namespace testsupport {

inline std::string FormFitReport(const std::vector<forms::OutsideControl>& outside) {
  std::string text;
  for (const forms::OutsideControl& c : outside) {
    text += "\n  " + c.what + " at " + std::to_string(c.left) + "," + std::to_string(c.top) + " ends at " +
            std::to_string(c.right) + "," + std::to_string(c.bottom) + " px, the inner area is " +
            std::to_string(c.innerWidth) + " x " + std::to_string(c.innerHeight);
  }
  return text;
}

// Shows the form without taking the focus, measures it as laid out on the display, and hides it
// again unless it was shown before.
inline std::vector<forms::OutsideControl> OutsideWhenShown(forms::Form& form) {
  const bool wasShown = form.Visible();
  form.ShowWithoutActivating();
  forms::Application::DoEvents();
  std::vector<forms::OutsideControl> outside = forms::ControlsOutsideInnerArea(form);
  if (!wasShown) form.Hide();
  return outside;
}

// The check of a test: form's name and the report when it cuts a control off.
inline std::string FitFailure(forms::Form& form) {
  const std::vector<forms::OutsideControl> outside = OutsideWhenShown(form);
  return outside.empty() ? std::string() : form.Name() + FormFitReport(outside);
}

}  // namespace testsupport
