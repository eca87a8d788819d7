#pragma once
// The About box: the program's name and version, and its maker.
#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "recorder/settings/ProgramVersion.h"

namespace reelsp2 {

// "Version" with major, minor and fix, and " Beta" with the build number for a beta build.
std::string AboutVersionText(const ProgramVersion& version);

class CAboutDlg : public forms::Form {
 public:
  CAboutDlg();

  forms::Label lblName;
  forms::Label lblVersion;  // 1066
  forms::Label lblMaker;
  forms::CommandButton cmdOK;
};

}  // namespace reelsp2
