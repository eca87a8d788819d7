#pragma once
// "Pick Category Color": the 39 cells of the category palette; a click gives the band being
// recoloured that cell's number.
#include <array>
#include <memory>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace vesk::dialogs {

class frmcolors : public forms::Form {
 public:
  frmcolors();

  void ShowModal() { Form::ShowModal(); }
  void Hide() { Form::Hide(); }

  std::array<std::unique_ptr<forms::Label>, 39> lblcolor;
  forms::CommandButton cmdcancel;
};

}  // namespace vesk::dialogs
