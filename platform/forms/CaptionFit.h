#pragma once
// The captions that a form's controls cannot show whole, measured in the fonts the controls are
// drawn with at the form's design size. The forms were laid out in twips for the Windows fonts;
// this tells whether the installed faces stand in for them closely enough.
#include <string>
#include <vector>

namespace forms {

class Form;

struct ClippedCaption {
  std::string caption;  // Windows-1252, as the control holds it
  std::string what;     // "width" or "height": the way the text runs out of its control
  int needed = 0;       // pixels
  int available = 0;
};

// Every label, command button, check box and option button of the form, shown or hidden, and every
// text printed on its picture boxes. Labels, check boxes and option buttons wrap their captions, so
// they must hold their lines; a label's text ends where a control drawn over it begins.
std::vector<ClippedCaption> CaptionsThatDoNotFit(const Form& form);

}  // namespace forms
