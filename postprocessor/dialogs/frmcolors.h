#pragma once
// "Pick Category Color": the 39 cells of the category palette; a click gives the band being
// recoloured that cell's number.
#include <array>
#include <memory>
#include <optional>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace vesk::dialogs {

class frmcolors : public forms::Form {
 public:
  frmcolors();

  // Shown modal; the cell clicked, nullopt after Cancel.
  std::optional<int> PickColor();

  std::array<std::unique_ptr<forms::Label>, 39> lblcolor;
  forms::CommandButton cmdcancel;

 private:
  std::optional<int> m_picked;
};

}  // namespace vesk::dialogs
