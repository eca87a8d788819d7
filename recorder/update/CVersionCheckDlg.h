#pragma once
// The update-check dialog: the running version, the check on request with its result, the page
// of the result, and the days between automatic checks.
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace reelsp2 {

class CVersionCheckDlg : public forms::Form {
 public:
  CVersionCheckDlg();

  void OnCheckNow();
  // The new version's page when the server's version is newer, else the message's; an address
  // of fewer than 8 characters gives the home page. Then OK.
  void OnWebPage();
  // false, with the dialog left open, for an interval outside 0 to 365.
  bool OnOK();

  forms::Label lblMaker;          // 27328
  forms::Label lblVersion;        // 27315
  forms::Label lblEvery;          // 27329
  forms::TextBox txtDays;         // 27319
  forms::Label lblDays;           // 27330
  forms::CommandButton cmdCheckNow;  // 27320
  forms::Label lblResult;         // 27316
  forms::Label lblResultText;     // 27317
  forms::CommandButton cmdWebPage;   // 27318
  forms::CommandButton cmdOK;        // 1
};

}  // namespace reelsp2
