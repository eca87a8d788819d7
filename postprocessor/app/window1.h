#pragma once
// The plot-window form, six instances from start-up on. Here: what start-up, the portfolio files
// and the exit need of it; the plot windows' own commands extend it.
#include <array>
#include <memory>
#include <string>

#include "platform/forms/Form.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/PictureBox.h"

namespace vesk {

class window1 : public forms::Form {
 public:
  window1(const std::string& name, int number);

  int Number() const { return m_number; }
  void Form_QueryUnload(bool& cancel);
  // "E&xit": hides every plot window and shows the portfolio window again.
  void cmdexit_Click();

  std::array<std::unique_ptr<forms::PictureBox>, 16> Picture1;
  forms::MenuItem mnuFile, cmdPrint, cmdqp, cmdexit;

 private:
  int m_number;
};

}  // namespace vesk
