#pragma once
// The Screen-area tab: the recording area typed or picked on the screen, what the main window
// does while recording, and the frame around the area.
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "recorder/app/TabPage.h"

namespace reelsp2 {

class CReelspanDlg;

class CMyPropertyPage2 : public TabPage {
 public:
  explicit CMyPropertyPage2(CReelspanDlg& dialog);

  // RefreshScreenAreaPage.
  void Refresh() override;

  forms::Label lblLeft, lblTop, lblWidth, lblHeight;
  forms::TextBox txtLeft;    // 1023: StartX
  forms::TextBox txtTop;     // 1024: StartY
  forms::TextBox txtWidth;   // 1025: Width
  forms::TextBox txtHeight;  // 1026: Height
  forms::CommandButton cmdSelectRegion;  // 1019
  forms::CommandButton cmdSelectWindow;  // 1020
  forms::Label lblWindow;
  forms::OptionButton opt1047;  // the window stays as it is
  forms::OptionButton opt1048;  // minimised while recording
  forms::OptionButton opt1050;  // hidden while recording, shown while paused
  forms::CheckBox chkShowRect;   // 1076
  forms::CheckBox chkBlinkRect;  // 1077
  forms::CheckBox chkLayered;    // 1111: UseLayeredCapture

 private:
  void AreaChanged();
  void SetWndHide(int32_t id);

  CReelspanDlg& m_dialog;
  bool ignoreEvents = false;
};

}  // namespace reelsp2
