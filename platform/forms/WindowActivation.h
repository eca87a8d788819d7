#pragma once
// Bringing a form's window to the user: restored when minimised, shown, raised above the other
// windows and given the focus.
namespace forms {

class Form;

void BringToFront(Form& form);

}  // namespace forms
