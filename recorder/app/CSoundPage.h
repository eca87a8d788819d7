#pragma once
// The Sound tab: whether sound is recorded, and from which input in which format.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Label.h"
#include "recorder/app/TabPage.h"

namespace reelsp2 {

class CSoundPage : public TabPage {
 public:
  // deviceNames: the sound inputs by number (the system's when not given).
  explicit CSoundPage(forms::Container& dialog, std::function<std::vector<std::string>()> deviceNames = {});

  // RefreshSoundPage.
  void Refresh() override;
  // The check box follows RecSound while both frame rates are equal; otherwise it is cleared and
  // disabled, and the note says why (RecSound itself stays).
  void ShowRecordSound(bool ratesEqual);

  forms::CheckBox chkRecordSound;  // 1024
  forms::Label lblNote;            // 1084
  forms::Label lblDevice, lblChannels, lblSampleSize, lblSampleRate;
  forms::ComboBox cboDevice;      // 1135
  forms::ComboBox cboChannels;    // 1136
  forms::ComboBox cboSampleSize;  // 1138
  forms::ComboBox cboSampleRate;  // 1137

 private:
  std::function<std::vector<std::string>()> m_deviceNames;
  bool ignoreEvents = false;
};

}  // namespace reelsp2
