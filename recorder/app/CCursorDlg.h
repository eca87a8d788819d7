#pragma once
// The Other-options tab: the cursor in the frames, the starbursts at clicks, the click-sound
// volume and the screen notes, which it loads when it is made and saves when it goes. The one page
// that stays usable while recording, except for its click-volume slider.
#include <functional>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ColorSwatch.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "recorder/app/TabPage.h"

namespace reelsp2 {

class ScreenNotes;

class CCursorDlg : public TabPage {
 public:
  CCursorDlg(forms::Container& dialog, ScreenNotes& notes);
  // The notes are saved to the Notes key, then removed.
  ~CCursorDlg() override;

  // Shows the settings and applies the mouse-hook rule.
  void Refresh() override;
  void SetRecordingLock(bool locked) override;
  // Clicks must be seen when starbursts are drawn or click sounds are mixed.
  void ApplyMouseHookRule();
  // Button 1109: the notes menu at the pointer.
  void OnNotesButton();
  // A command of the notes menus, from here or from the main dialog's; others are ignored.
  void OnNotesCommand(int id);

  // The main dialog's hook on the mouse buttons (set by the dialog).
  std::function<void()> SetMouseHook;
  std::function<void()> ResetMouseHook;

  forms::CheckBox chkRecordCursor;  // 1091: RecordCursor
  forms::CheckBox chkStarburst;     // 1093: AddStarburst
  forms::Label lblLClickColor, lblRClickColor;
  forms::ColorSwatch cmdLClickColor;  // 1094: LClickColor
  forms::ColorSwatch cmdRClickColor;  // 1095: RClickColor
  forms::Label lblStarSize;
  forms::TextBox txtStarSize;       // 1037: StarSize, 4 to 32
  forms::Label lblClickVolume;
  forms::HScrollBar sldClickVolume;  // control 1097: ClickVolume, 0 to 100
  forms::CommandButton cmdNotes;     // 1109

 private:
  // The colour dialog from the setting's colour; only OK changes it.
  static void ChooseClickColor(forms::ColorSwatch& swatch, int32_t& setting);

  ScreenNotes& m_notes;
  bool ignoreEvents = false;
};

}  // namespace reelsp2
