#pragma once
// The hot-key capture dialog: the user presses the new combination in its field. A key without
// modifiers, or with Shift alone, is taken with Ctrl and Shift; modifiers alone clear the key.
#include <cstdint>
#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace reelsp2 {

// The name of a virtual key as a hot key's text shows it ("F5", "A", "Page Up").
std::string VirtualKeyName(int32_t virtualKey);

class CHkDlg : public forms::Form {
 public:
  // virtualKey and mod: the hot key's Key and Mod settings.
  CHkDlg(int32_t virtualKey, int32_t mod, const std::string& title);

  // Runs the dialog; true when it ended with OK after a key was pressed.
  bool DoModal();
  void GetHotKeyValue(int32_t& virtualKey, int32_t& mod) const;
  std::string GetHotKeyText() const;

  // A key pressed in the field: keyCode as the field sees it, shift its modifier flags (1 Shift,
  // 2 Ctrl, 4 Alt).
  void OnHotKeyPressed(int keyCode, int shift);
  void OnOK();
  void OnCancel();

  forms::Label lblTitle;      // 1017
  forms::TextBox txtHotKey;   // 1016: the hot-key control
  forms::CommandButton cmdOK;
  forms::CommandButton cmdCancel;

 private:
  void ShowCombination();

  int32_t m_virtualKey;
  int32_t m_keyFlags;
  // 0 until a key other than Enter was pressed in the field.
  int32_t m_lastKey = 0;
  bool m_ok = false;
};

}  // namespace reelsp2
