/*
 * Edits one note through working copies: the controls hold the simple values, and members hold the
 * colours, font and hot key. Nothing reaches the note until ApplyNoteSettings has checked both
 * numbers; it then writes the attributes, moves the window if asked and tells ScreenNotes. OK
 * applies and closes, Apply leaves the dialog open, and Cancel only closes, so what was applied
 * before stays. Handlers that set other controls raise ignoreEvents meanwhile, which keeps those
 * changes from being taken for the user's.
 */
#include "recorder/notes/CNoteSetDlg.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "platform/forms/NoteWindow.h"
#include "platform/forms/ScopedFlag.h"
#include "platform/forms/Screen.h"
#include "recorder/hotkey/CHkDlg.h"
#include "recorder/notes/ScreenNotes.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

constexpr int kWidth = 440;
constexpr int kHeight = 400;
constexpr int kKeyBackspace = 8;

bool IsModifier(int key) { return key >= 16 && key <= 18; }

// The first macro description, 193, up to the one that reads "()".
std::vector<std::string> MacroDescriptions() {
  std::vector<std::string> texts;
  // An empty text ends the list too; without that test a missing "()" would let the loop run on
  // for ever.
  for (int id = 193;; ++id) {
    const std::string text = LoadResString(id);
    if (text == "()" || text.empty()) return texts;
    texts.push_back(text);
  }
}

// Dividing by 1000.0 keeps fractions: 1500 ms is shown as 1.5, which ApplyNoteSettings turns back
// into 1500.
std::string SecondsText(int32_t ms) { return base::NumberTextTrimmed(ms / 1000.0); }

}  // namespace

// The note is held by reference and must outlive the dialog. The copies taken here are what the
// colour, font and key handlers change.
CNoteSetDlg::CNoteSetDlg(ScreenNotes& notes, CNoteDlg& note)
    : forms::Form("CNoteSetDlg"),
      lblText(*this, "Note text:"),
      txtText(*this),
      cboMacros(*this),
      lblHotKey(*this, "Hot key:"),
      txtHotKey(*this),
      chkPassShow(*this, "Pass the key on when it shows the note"),
      chkPassHide(*this, "Pass the key on when it hides the note"),
      chkTimeout(*this, "Timeout after (seconds):"),
      optTimeoutHide(*this, "Hide the note"),
      optTimeoutClear(*this, "Clear the key text"),
      txtTimeout(*this),
      lblTimeout(*this, "0 to 3600"),
      lblFrameWidth(*this, "Frame width (0 to 16):"),
      txtFrameWidth(*this),
      chkTopmost(*this, "Always on top"),
      chkMovable(*this, "Move with the recording area"),
      chkPlaceTop(*this, "Along the top of the recording area"),
      chkPlaceBottom(*this, "Along the bottom of the recording area"),
      chkMakeDefault(*this, "Make these the settings of new notes"),
      cmdFrameColor(*this, "F&rame Colour..."),
      cmdBackColor(*this, "&Background..."),
      cmdFont(*this, "&Font..."),
      cmdApply(*this, "&Apply"),
      cmdHelp(*this, "&Help"),
      cmdOK(*this, "OK"),
      cmdCancel(*this, "Cancel"),
      m_notes(notes),
      m_note(note),
      m_frameColor(note.FrameColor),
      m_backColor(note.BackColor),
      m_fontColor(note.FontColor),
      m_font(note.Font),
      m_hotKey(note.HotKey),
      m_hotKeyMod(note.HotKeyMod),
      m_storedChoice(note.TimeChk) {
  SetCaption("Screen Note Settings");
  // Makes one layout unit a pixel, so the Move calls take pixels within the 440 by 400 area.
  SetTwipsPerUnit(forms::Screen::TwipsPerPixelX());
  SetFixedDialog(true);
  SetInnerSize(int32_t(kWidth * forms::Screen::TwipsPerPixelX()), int32_t(kHeight * forms::Screen::TwipsPerPixelY()));
  lblText.Move(10, 8, 200, 18);
  cboMacros.Move(230, 4, 200, 24);
  txtText.Move(10, 30, 420, 80);
  lblHotKey.Move(10, 122, 70, 18);
  txtHotKey.Move(80, 118, 150, 24);
  chkPassShow.Move(10, 146, 420, 20);
  chkPassHide.Move(10, 168, 420, 20);
  chkTimeout.Move(10, 196, 190, 20);
  txtTimeout.Move(200, 194, 60, 22);
  lblTimeout.Move(268, 196, 80, 18);
  optTimeoutHide.Move(30, 220, 180, 20);
  optTimeoutClear.Move(220, 220, 200, 20);
  lblFrameWidth.Move(10, 250, 150, 18);
  txtFrameWidth.Move(160, 248, 50, 22);
  cmdFrameColor.Move(220, 246, 100, 26);
  cmdBackColor.Move(326, 246, 104, 26);
  chkTopmost.Move(10, 276, 200, 20);
  chkMovable.Move(220, 276, 210, 20);
  chkPlaceTop.Move(10, 298, 420, 20);
  chkPlaceBottom.Move(10, 320, 420, 20);
  chkMakeDefault.Move(10, 342, 300, 20);
  cmdFont.Move(330, 338, 100, 26);
  const int row = kHeight - 32;
  cmdOK.Move(10, row, 100, 26);
  cmdCancel.Move(116, row, 100, 26);
  cmdApply.Move(222, row, 100, 26);
  cmdHelp.Move(330, row, 100, 26);

  for (const std::string& text : MacroDescriptions()) cboMacros.AddItem(text);
  {
    forms::ScopedFlag guard(ignoreEvents, true);
    cboMacros.SetListIndex(0);
    txtText.SetText(note.Text);
    chkTopmost.SetValue(note.Topmost != 0 ? 1 : 0);
    chkMovable.SetValue(note.Movable != 0 ? 1 : 0);
    chkTimeout.SetValue(note.TimeChk != 0 ? 1 : 0);
    // TimeChk is 0 for no timeout, 1 for hiding the note and 2 for clearing the key text; with 0
    // the first option is preselected.
    if (note.TimeChk == 2) optTimeoutClear.SetValue(true);
    else optTimeoutHide.SetValue(true);
    txtTimeout.SetText(SecondsText(note.Timeout));
    txtFrameWidth.SetText(std::to_string(note.FrameWidth));
    // PassKey is a pair of bits: 1 passes the key on when showing, 2 when hiding, 3 does both.
    chkPassShow.SetValue((note.PassKey & 1) != 0 ? 1 : 0);
    chkPassHide.SetValue((note.PassKey & 2) != 0 ? 1 : 0);
  }
  ShowHotKey();
  FollowTimeout();
  // Placing along the area needs an area.
  const NoteRect& last = m_notes.LastAreaRect;
  // A rectangle without width or height means there is no area yet; both boxes then stay disabled
  // and unticked, so applying cannot use it.
  const bool area = last.right != last.left && last.bottom != last.top;
  chkPlaceTop.SetEnabled(area);
  chkPlaceBottom.SetEnabled(area);

  cboMacros.Click = [this] { OnMacroChosen(); };
  txtHotKey.KeyDown = [this](int& keyCode, int shift) {
    OnHotKeyPressed(keyCode, shift);
    keyCode = 0;
  };
  txtHotKey.KeyPress = [](int& keyAscii) { keyAscii = 0; };
  chkTimeout.Click = [this] {
    if (ignoreEvents) return;
    if (chkTimeout.Value() != 0) {
      forms::ScopedFlag guard(ignoreEvents, true);
      // Ticking the box again brings back the choice the note had when the dialog opened, not the
      // one last clicked.
      if (m_storedChoice == 2) optTimeoutClear.SetValue(true);
      else optTimeoutHide.SetValue(true);
    }
    FollowTimeout();
  };
  chkPlaceTop.Click = [this] { PlaceAlong(chkPlaceTop, chkPlaceBottom); };
  chkPlaceBottom.Click = [this] { PlaceAlong(chkPlaceBottom, chkPlaceTop); };
  cmdFrameColor.Click = [this] {
    // An empty result leaves the colour as it was; a chosen one waits in the copy until it is
    // applied.
    if (const auto c = base::ChooseColor(m_frameColor)) m_frameColor = *c;
  };
  cmdBackColor.Click = [this] {
    if (const auto c = base::ChooseColor(m_backColor)) m_backColor = *c;
  };
  cmdFont.Click = [this] { OnFont(); };
  cmdApply.Click = [this] { ApplyNoteSettings(); };
  cmdOK.Click = [this] { OnOK(); };
  cmdCancel.Click = [this] { Hide(); };
  cmdHelp.Click = [] {
    // The help function may not be set, and the button then does nothing.
    if (openHelpTopic) openHelpTopic("Note_Settings");
  };
}

// The two places exclude each other, but both may be off. The guard keeps clearing the other box
// from running this handler again for it.
void CNoteSetDlg::PlaceAlong(forms::CheckBox& clicked, forms::CheckBox& other) {
  if (ignoreEvents) return;
  forms::ScopedFlag guard(ignoreEvents, true);
  if (clicked.Value() != 0) other.SetValue(0);
}

void CNoteSetDlg::FollowTimeout() {
  const bool on = chkTimeout.Value() != 0;
  txtTimeout.SetEnabled(on);
  optTimeoutHide.SetEnabled(on);
  optTimeoutClear.SetEnabled(on);
}

// The bits here follow the forms' layout, 1 Shift, 2 Ctrl, 4 Alt, not the Mod setting of CHkDlg: 6
// means Ctrl and Alt here, but Ctrl and Shift there. Without a key there is nothing to pass on, so
// both boxes are disabled.
void CNoteSetDlg::ShowHotKey() {
  std::string text;
  if (m_hotKey != 0) {
    if ((m_hotKeyMod & 2) != 0) text += LoadResString(113);
    if ((m_hotKeyMod & 1) != 0) text += LoadResString(112);
    if ((m_hotKeyMod & 4) != 0) text += LoadResString(114);
    text += VirtualKeyName(m_hotKey);
  } else {
    text = LoadResString(115);
  }
  txtHotKey.SetText(text);
  chkPassShow.SetEnabled(m_hotKey != 0);
  chkPassHide.SetEnabled(m_hotKey != 0);
}

void CNoteSetDlg::OnHotKeyPressed(int keyCode, int shift) {
  // Modifiers alone leave the present key in place, where CHkDlg would clear it.
  if (IsModifier(keyCode)) return;
  // Backspace alone empties the field, as the control does.
  if (keyCode == kKeyBackspace && (shift & 7) == 0) {
    m_hotKey = 0;
    m_hotKeyMod = 0;
  } else {
    // A key without modifiers is taken as it is: F5 alone is stored with modifiers 0, with no Ctrl
    // and Shift added.
    m_hotKey = uint16_t(keyCode & 0xFF);
    m_hotKeyMod = uint16_t(shift & 7);
  }
  ShowHotKey();
}

void CNoteSetDlg::OnMacroChosen() {
  if (ignoreEvents) return;
  const int i = cboMacros.ListIndex();
  // Entry i is described by text 193 + i and inserted as text 205 + i, so index 2 shows 195 and
  // inserts 207. The list must keep the order it was filled in.
  if (i >= 0) txtText.ReplaceSelection(LoadResString(205 + i));
  txtText.SetFocus();
  // Setting the list back lets the same macro be chosen twice running; unguarded, the change could
  // come back here and insert another text.
  forms::ScopedFlag guard(ignoreEvents, true);
  cboMacros.SetListIndex(0);
}

void CNoteSetDlg::OnFont() {
  // The colour is chosen together with the font, so both copies change or neither does.
  const auto chosen = forms::ChooseNoteFont({ToNoteFont(m_font), m_fontColor});
  if (!chosen) return;
  m_font = ToLogFont(chosen->font, m_font);
  m_fontColor = chosen->color;
}

// Both numbers are checked before the first attribute is written, so a refused entry leaves the
// note untouched and puts the focus on the field to correct.
bool CNoteSetDlg::ApplyNoteSettings() {
  int32_t frameWidth = 0;
  // The last comparison reads the text as a fraction too, which keeps 2.5 from passing as 2. Both
  // ends, 0 and 16, are allowed.
  if (!base::IsNumberText(txtFrameWidth.Text()) || !base::ReadInt32(txtFrameWidth.Text(), frameWidth) ||
      frameWidth < 0 || frameWidth > 16 || base::ReadNumber(txtFrameWidth.Text()) != frameWidth) {
    base::MsgBox("Please enter an integer between 0 and 16.", base::MsgButtons::OK, base::MsgIcon::Exclamation,
                 applicationName);
    txtFrameWidth.SetFocus();
    return false;
  }
  // Checked even while the timeout is switched off, because its value is stored either way.
  const double seconds = base::ReadNumber(txtTimeout.Text());
  if (!base::IsNumberText(txtTimeout.Text()) || seconds < 0 || seconds > 3600) {
    base::MsgBox("Please enter a number between 0 and 3600.", base::MsgButtons::OK, base::MsgIcon::Exclamation,
                 applicationName);
    txtTimeout.SetFocus();
    return false;
  }
  CNoteDlg& n = m_note;
  n.Text = txtText.Text();
  n.FrameWidth = frameWidth;
  n.FrameColor = m_frameColor;
  m_notes.ApplyNoteBackColor(n, m_backColor);
  m_notes.ApplyNoteFont(n, m_font, m_fontColor);
  m_notes.SetNoteTopmost(n, chkTopmost.Value());
  n.Movable = chkMovable.Value();
  if (chkMakeDefault.Value() != 0) {
    m_notes.DefaultNote = n;
    // New notes start as copies of the default note, so this note's text and place are emptied
    // there; otherwise each new note would repeat them.
    m_notes.DefaultNote.Text.clear();
    m_notes.DefaultNote.PosSize = {};
  }
  // The window's present rectangle gives the height, so a size the user has just dragged is kept;
  // a hidden note falls back on PosSize.
  const NoteRect now = n.WindowRect();
  const int32_t height = now.bottom - now.top;
  const NoteRect& area = m_notes.LastAreaRect;
  if (chkPlaceTop.Value() != 0) {
    // The note takes the area's full width and keeps its height. With an area of 100, 100, 900,
    // 700 and a height of 60 it gets 100, 100, 900, 160 along the top, or 100, 640, 900, 700 along
    // the bottom.
    n.PosSize = {area.left, area.top, area.right, area.top + height};
    n.MoveWindowTo(n.PosSize);
  } else if (chkPlaceBottom.Value() != 0) {
    n.PosSize = {area.left, area.bottom - height, area.right, area.bottom};
    n.MoveWindowTo(n.PosSize);
  }
  n.TimeChk = chkTimeout.Value() == 0 ? 0 : optTimeoutClear.Value() ? 2 : 1;
  // Rounded, not cut: 1.005 * 1000 comes out just below 1005 and would lose a millisecond. The
  // largest value, 3600 seconds, is 3600000 and fits easily.
  n.Timeout = int32_t(std::lround(seconds * 1000));
  n.HotKey = m_hotKey;
  n.HotKeyMod = m_hotKeyMod;
  n.PassKey = (chkPassHide.Value() != 0 ? 2 : 0) + (chkPassShow.Value() != 0 ? 1 : 0);
  m_notes.NotesModified = true;
  // Only the shown text is expanded; n.Text keeps the macros, so they can be edited and expanded
  // again later.
  m_notes.ShowKeyText(n, ExpandNoteMacros(n.Text), true);
  m_notes.PostCheckKeyHook(1);
  return true;
}

void CNoteSetDlg::OnOK() {
  // After a refused number the dialog stays open for the user to correct it.
  if (ApplyNoteSettings()) Hide();
}

void CNoteSetDlg::DoModal() {
  // A third of the note into it, kept on the screen.
  const NoteRect r = m_note.WindowRect();
  const double tx = forms::Screen::TwipsPerPixelX(), ty = forms::Screen::TwipsPerPixelY();
  // In pixels: a note at 40, 40, 240, 100 puts the dialog at 40 + 66 = 106 and 40 + 20 = 60.
  int32_t left = r.left + (r.right - r.left) / 3, top = r.top + (r.bottom - r.top) / 3;
  const int32_t width = int32_t(Width() / tx), height = int32_t(Height() / ty);
  // A dialog that would stick out moves back by its whole width: at 1600 with width 450 on a 1920
  // screen it goes to 1150. The limit of 0 below keeps its top left corner visible on a small
  // screen.
  if (left + width > int32_t(forms::Screen::Width() / tx)) left -= width;
  if (top + height > int32_t(forms::Screen::Height() / ty)) top -= height;
  SetLeft(int32_t(std::max(0, left) * tx));
  SetTop(int32_t(std::max(0, top) * ty));
  // The note takes no clicks while its settings are open, so a double-click cannot start editing
  // the text under the dialog.
  if (m_note.Window() != nullptr) m_note.Window()->SetEnabled(false);
  ShowModal();
  // Asked again rather than remembered, because the window may have been destroyed or created
  // while the dialog ran.
  if (m_note.Window() != nullptr) m_note.Window()->SetEnabled(true);
}

void RunNoteSettings(ScreenNotes& notes, CNoteDlg& note) {
  CNoteSetDlg dialog(notes, note);
  dialog.DoModal();
}

}  // namespace reelsp2
