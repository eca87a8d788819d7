#pragma once
// The Other-options tab: the one page that stays usable while recording, except for its
// click-volume slider.
#include "platform/forms/HScrollBar.h"
#include "recorder/app/TabPage.h"

namespace reelsp2 {

class CCursorDlg : public TabPage {
 public:
  explicit CCursorDlg(forms::Container& dialog);

  void Refresh() override;
  void SetRecordingLock(bool locked) override;

  forms::HScrollBar sldClickVolume;  // control 1097: ClickVolume, 0 to 100
};

}  // namespace reelsp2
