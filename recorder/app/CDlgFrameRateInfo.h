#pragma once
// The report shown after a recording stopped itself because too many frames were dropped, with
// the help page on what makes recordings keep up.
#include <functional>
#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace reelsp2 {

class CDlgFrameRateInfo : public forms::Form {
 public:
  // openHelp: shows a help page by its path.
  explicit CDlgFrameRateInfo(std::function<void(const std::string& path)> openHelp);

  forms::Label lblReport;
  forms::CommandButton cmdHelp;  // 1118
  forms::CommandButton cmdOK;

 private:
  std::function<void(const std::string&)> m_openHelp;
};

}  // namespace reelsp2
