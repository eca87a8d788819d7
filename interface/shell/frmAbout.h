#pragma once
// The About box "About the Tez-VESK Interfaces for W2": the program, post-processor and model
// versions.
#include <memory>

#include "interface/ProgramSettings.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace tez {

class frmAbout {
 public:
  explicit frmAbout(const ProgramSettings& s);

  // Writes the three version labels afresh.
  void Form_Load();
  void cmdClose_Click();

  forms::Form form{"frmAbout"};
  std::unique_ptr<forms::Label> lblHeading, lblSubheading, lblTezLine, lblVerTez, lblVESKLine, lblVerVESK, lblW2Line,
      lblVerW2, lblCredit;
  std::unique_ptr<forms::CommandButton> cmdClose;

 private:
  const ProgramSettings& m_settings;
};

}  // namespace tez
