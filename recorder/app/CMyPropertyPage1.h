#pragma once
// The Hot-keys tab: the four hot keys on their buttons, each changed in the capture dialog, and
// the pan settings.
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "recorder/app/TabPage.h"

namespace reelsp2 {

class CReelspanDlg;

class CMyPropertyPage1 : public TabPage {
 public:
  explicit CMyPropertyPage1(CReelspanDlg& dialog);

  // RefreshHotKeysPage.
  void Refresh() override;
  // Hot key id (1 to 4) changed in the capture dialog, with the keys released meanwhile.
  void ChangeHotKey(int id);

  forms::Label lblStart, lblPause, lblSingleShot, lblLockPan;
  forms::CommandButton cmdStartKey;       // 1015
  forms::CommandButton cmdPauseKey;       // 1016
  forms::CommandButton cmdSingleShotKey;  // 1019
  forms::CommandButton cmdLockPanKey;     // 1017
  forms::Label lblPanModifiers;
  forms::CheckBox chkPanShift;  // 1012: bit 4 of Pan Modifiers
  forms::CheckBox chkPanCtrl;   // 1013: bit 2
  forms::CheckBox chkPanAlt;    // 1014: bit 1
  forms::CheckBox chkPanLocked;  // 1018

 private:
  void SetPanModifier(const forms::CheckBox& box, int32_t bit);

  CReelspanDlg& m_dialog;
  bool ignoreEvents = false;
};

}  // namespace reelsp2
