/*
 * Captures one key combination and translates between two flag layouts: the one the forms deliver
 * with a key and the one the Mod setting stores. The constructor turns Mod into form flags, each
 * key press replaces the key and flags and redraws the field, and GetHotKeyValue turns the flags
 * back into Mod. DoModal blocks until OnOK, OnCancel or closing the window has settled m_ok. The
 * getters do not look at m_ok, so a caller reads them after DoModal has returned true.
 */
#include "recorder/hotkey/CHkDlg.h"

#include "platform/forms/Screen.h"
#include "recorder/settings/ResourceStrings.h"

namespace reelsp2 {

namespace {

// The modifier flags of the field, as the forms give them with a key.
constexpr int32_t kFlagShift = 1;
constexpr int32_t kFlagControl = 2;
constexpr int32_t kFlagAlt = 4;
// The Mod settings.
constexpr int32_t kModAlt = 1;
// Ctrl is 2 in both layouts, but 1 and 4 change places: Alt and Ctrl are 1 + 2 = 3 here and 4 + 2
// = 6 as form flags. Passing one layout where the other is expected swaps Shift and Alt.
constexpr int32_t kModControl = 2;
constexpr int32_t kModShift = 4;

constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;

bool IsModifierKey(int key) { return key == 16 || key == 17 || key == 18; }

}  // namespace

// Letters and digits are their own codes, and the two ranges are counted from their start: 0x74
// gives 0x74 - 0x70 + 1 = 5, so "F5", and 0x63 gives "Num 3". A code found nowhere gives an empty
// string, and the field then shows the modifiers alone.
std::string VirtualKeyName(int32_t vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return std::string(1, char(vk));
  if (vk >= 0x70 && vk <= 0x87) return "F" + std::to_string(vk - 0x70 + 1);
  if (vk >= 0x60 && vk <= 0x69) return "Num " + std::to_string(vk - 0x60);
  static const std::pair<int32_t, const char*> kNames[] = {
      {0x08, "Backspace"}, {0x09, "Tab"},    {0x13, "Pause"},   {0x1B, "Esc"},    {0x20, "Space"},
      {0x21, "Page Up"},   {0x22, "Page Down"}, {0x23, "End"},  {0x24, "Home"},   {0x25, "Left"},
      {0x26, "Up"},        {0x27, "Right"},  {0x28, "Down"},    {0x2C, "Print Screen"}, {0x2D, "Insert"},
      {0x2E, "Delete"},    {0x6A, "Num *"},  {0x6B, "Num +"},   {0x6D, "Num -"},  {0x6E, "Num Del"},
      {0x6F, "Num /"},     {0x91, "Scroll Lock"}, {0xBA, ";"},  {0xBB, "="},      {0xBC, ","},
      {0xBD, "-"},         {0xBE, "."},      {0xBF, "/"},       {0xC0, "`"},      {0xDB, "["},
      {0xDC, "\\"},        {0xDD, "]"},      {0xDE, "'"},
  };
  for (const auto& [code, name] : kNames) {
    if (code == vk) return name;
  }
  return {};
}

CHkDlg::CHkDlg(int32_t virtualKey, int32_t mod, const std::string& title)
    : forms::Form("CHkDlg"),
      lblTitle(*this, title),
      txtHotKey(*this),
      cmdOK(*this, "OK"),
      cmdCancel(*this, "Cancel"),
      m_virtualKey(virtualKey),
      m_keyFlags(((mod & kModAlt) != 0 ? kFlagAlt : 0) + ((mod & kModControl) != 0 ? kFlagControl : 0) +
                 ((mod & kModShift) != 0 ? kFlagShift : 0)) {
  SetCaption(title);
  // One unit is one pixel from here on, so the Move calls below take pixels, while SetInnerSize
  // still takes twips.
  SetTwipsPerUnit(forms::Screen::TwipsPerPixelX());
  SetFixedDialog(true);
  SetInnerSize(int32_t(300 * forms::Screen::TwipsPerPixelX()), int32_t(104 * forms::Screen::TwipsPerPixelY()));
  lblTitle.Move(10, 10, 280, 18);
  txtHotKey.Move(10, 32, 280, 24);
  cmdOK.Move(110, 68, 86, 26);
  cmdCancel.Move(204, 68, 86, 26);
  txtHotKey.KeyDown = [this](int& keyCode, int shift) {
    OnHotKeyPressed(keyCode, shift);
    // The key has been used up; the zero leaves the field nothing to act on.
    keyCode = 0;
  };
  // The field shows the combination, never typed letters.
  txtHotKey.KeyPress = [](int& keyAscii) { keyAscii = 0; };
  cmdOK.Click = [this] { OnOK(); };
  cmdCancel.Click = [this] { OnCancel(); };
  // Closing the window by its own means counts as Cancel, even after a key was pressed.
  QueryUnload = [this](bool&) { m_ok = false; };
  ShowCombination();
}

void CHkDlg::OnHotKeyPressed(int keyCode, int shift) {
  // Enter and Esc end the dialog whatever modifiers are held, so neither can become a hot key
  // here.
  if (keyCode == kKeyEnter) return OnOK();
  if (keyCode == kKeyEscape) return OnCancel();
  m_lastKey = keyCode;
  m_keyFlags = shift & (kFlagShift | kFlagControl | kFlagAlt);
  // Pressing Ctrl and then F5 arrives as two calls: the first clears the key and shows text 115,
  // the second sets F5 with flag 2. F5 alone gets flags 1 + 2 = 3, which GetHotKeyValue returns as
  // Mod 4 + 2 = 6.
  m_virtualKey = IsModifierKey(keyCode) ? 0 : keyCode;
  // A key alone, or with Shift alone, could not be told from typing: it takes Ctrl and Shift.
  if (m_virtualKey != 0 && (m_keyFlags == 0 || m_keyFlags == kFlagShift)) m_keyFlags = kFlagShift | kFlagControl;
  ShowCombination();
}

void CHkDlg::ShowCombination() {
  std::string text;
  if (m_virtualKey != 0) {
    if ((m_keyFlags & kFlagControl) != 0) text += LoadResString(113);
    if ((m_keyFlags & kFlagShift) != 0) text += LoadResString(112);
    if ((m_keyFlags & kFlagAlt) != 0) text += LoadResString(114);
    text += VirtualKeyName(m_virtualKey);
  } else {
    text = LoadResString(115);
  }
  txtHotKey.SetText(text);
}

bool CHkDlg::DoModal() {
  txtHotKey.SetFocus();
  ShowModal();
  return m_ok;
}

void CHkDlg::OnOK() {
  // Must be read before the next line clears m_lastKey. After modifiers alone the dialog still
  // ends with true, but with key 0 and text 115, which is how the user removes a hot key.
  m_ok = m_lastKey != 0;
  if (m_virtualKey == 0) m_lastKey = 0;
  Hide();
}

void CHkDlg::OnCancel() {
  m_ok = false;
  Hide();
}

void CHkDlg::GetHotKeyValue(int32_t& virtualKey, int32_t& mod) const {
  mod = ((m_keyFlags & kFlagAlt) != 0 ? kModAlt : 0) + ((m_keyFlags & kFlagControl) != 0 ? kModControl : 0) +
        ((m_keyFlags & kFlagShift) != 0 ? kModShift : 0);
  virtualKey = m_virtualKey;
}

std::string CHkDlg::GetHotKeyText() const {
  // Also the answer when no key was pressed, even though the field shows the combination the
  // dialog was opened with.
  if (m_lastKey == 0) return LoadResString(115);
  return txtHotKey.Text();
}

}  // namespace reelsp2
