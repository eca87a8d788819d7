#pragma once
// The thin bar at the bottom of the main dialog that tells of a newer version: a click on its
// text opens the new version's page, its close button closes it for good.
#include <functional>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace reelsp2 {

class CVerBarDlg {
 public:
  // Opens on the dialog, which grows by the bar; closedForGood: the close button (1100).
  CVerBarDlg(forms::Form& dialog, std::function<void()> closedForGood);
  // The dialog gets its height back, its top staying where it is.
  ~CVerBarDlg();
  CVerBarDlg(const CVerBarDlg&) = delete;
  CVerBarDlg& operator=(const CVerBarDlg&) = delete;

  // A click on 1101 or 1102: NewVerURL when it is longer than 4 characters, else the home page.
  void OnLinkClick();

  forms::Label lblText;          // 1101
  forms::Label lblLink;          // 1102
  forms::CommandButton cmdClose;  // 1100

 private:
  forms::Form& m_dialog;
};

}  // namespace reelsp2
