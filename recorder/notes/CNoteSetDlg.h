#pragma once
// The settings of one screen note: its text with the macro list, its hot key and what the key
// passes on, its timeout, frame, colours and font, its place along the recording area, and whether
// new notes take these settings. Apply and OK store them; OK then closes.
#include <cstdint>
#include <string>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ColorSwatch.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextArea.h"
#include "platform/forms/TextBox.h"
#include "recorder/notes/CNoteDlg.h"

namespace reelsp2 {

class ScreenNotes;

class CNoteSetDlg : public forms::Form {
 public:
  // note: one of notes.
  CNoteSetDlg(ScreenNotes& notes, CNoteDlg& note);

  // Runs the dialog modally; the note is disabled meanwhile.
  void DoModal();
  // False, with the field's range message and nothing stored, when a field is out of range.
  bool ApplyNoteSettings();
  void OnOK();
  // A key pressed in the hot-key field, with its modifiers (1 Shift, 2 Ctrl, 4 Alt).
  void OnHotKeyPressed(int keyCode, int shift);
  void OnMacroChosen();
  void OnFont();

  forms::Label lblText;
  forms::TextArea txtText;     // 1037
  forms::ComboBox cboMacros;   // 1127
  forms::Label lblHotKey;
  forms::TextBox txtHotKey;    // 1121: the hot-key control
  forms::CheckBox chkPassShow;  // 1122: PassKey 1
  forms::CheckBox chkPassHide;  // 1123: PassKey 2
  forms::CheckBox chkTimeout;   // 1120
  forms::OptionButton optTimeoutHide;   // 1124: TimeChk 1
  forms::OptionButton optTimeoutClear;  // 1125: TimeChk 2
  forms::TextBox txtTimeout;   // 1038: seconds
  forms::Label lblTimeout;
  forms::Label lblFrameWidth;
  forms::TextBox txtFrameWidth;  // 1105
  forms::CheckBox chkTopmost;    // 1106
  forms::CheckBox chkMovable;    // 1104
  forms::CheckBox chkPlaceTop;     // 1102
  forms::CheckBox chkPlaceBottom;  // 1103
  forms::CheckBox chkMakeDefault;  // 1108
  forms::CommandButton cmdFrameColor;  // 1101
  forms::CommandButton cmdBackColor;   // 1107
  forms::CommandButton cmdFont;        // 1100
  forms::CommandButton cmdApply;       // 3
  forms::CommandButton cmdHelp;        // 4
  forms::CommandButton cmdOK;
  forms::CommandButton cmdCancel;

  // The combination the hot-key field holds.
  uint16_t HotKey() const { return m_hotKey; }
  uint16_t HotKeyMod() const { return m_hotKeyMod; }

 private:
  void ShowHotKey();
  void FollowTimeout();
  void PlaceAlong(forms::CheckBox& clicked, forms::CheckBox& other);

  ScreenNotes& m_notes;
  CNoteDlg& m_note;
  uint32_t m_frameColor;
  uint32_t m_backColor;
  uint32_t m_fontColor;
  LogFont m_font;
  uint16_t m_hotKey;
  uint16_t m_hotKeyMod;
  int32_t m_storedChoice;
  bool ignoreEvents = false;
};

// Command 32773: the dialog for the note, then its key check.
void RunNoteSettings(ScreenNotes& notes, CNoteDlg& note);

}  // namespace reelsp2
