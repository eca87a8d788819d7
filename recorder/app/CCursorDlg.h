#pragma once
// The Other-options tab: the one page that stays usable while recording, except for its
// click-volume slider.
#include <functional>

#include "platform/forms/HScrollBar.h"
#include "recorder/app/TabPage.h"

namespace reelsp2 {

class CCursorDlg : public TabPage {
 public:
  explicit CCursorDlg(forms::Container& dialog);

  // Shows the settings and applies the mouse-hook rule.
  void Refresh() override;
  void SetRecordingLock(bool locked) override;
  // Clicks must be seen when starbursts are drawn or click sounds are mixed.
  void ApplyMouseHookRule();

  // The main dialog's hook on the mouse buttons (set by the dialog).
  std::function<void()> SetMouseHook;
  std::function<void()> ResetMouseHook;

  forms::HScrollBar sldClickVolume;  // control 1097: ClickVolume, 0 to 100
};

}  // namespace reelsp2
