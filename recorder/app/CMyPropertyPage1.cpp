/*
 * Shows the key combinations as button captions and the pan settings as check boxes, all read from
 * the shared settings. A button leads through ChangeHotKey, which frees the registered keys, runs
 * the capture dialog, stores an accepted result and registers the keys again. The check boxes
 * write their settings directly, except while Refresh is filling them.
 */
#include "recorder/app/CMyPropertyPage1.h"

#include "platform/forms/ScopedFlag.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/app/HotKeys.h"
#include "recorder/hotkey/CHkDlg.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

CMyPropertyPage1::CMyPropertyPage1(CReelspanDlg& dialog)
    : TabPage(dialog, LoadResString(142), "Hot_Keys"),
      lblStart(Window(), "Start/Stop:"),
      lblPause(Window(), "Pause/Resume:"),
      lblSingleShot(Window(), "Single frame:"),
      lblLockPan(Window(), "Pan lock:"),
      cmdStartKey(Window(), ""),
      cmdPauseKey(Window(), ""),
      cmdSingleShotKey(Window(), ""),
      cmdLockPanKey(Window(), ""),
      lblPanModifiers(Window(), "Held down, these keys invert the pan lock:"),
      chkPanShift(Window(), "&Shift"),
      chkPanCtrl(Window(), "&Ctrl"),
      chkPanAlt(Window(), "&Alt"),
      chkPanLocked(Window(), "Pan &locked"),
      m_dialog(dialog) {
  Window().SetTwipsPerUnit(15);
  forms::Label* labels[] = {&lblStart, &lblPause, &lblSingleShot, &lblLockPan};
  forms::CommandButton* buttons[] = {&cmdStartKey, &cmdPauseKey, &cmdSingleShotKey, &cmdLockPanKey};
  for (int i = 0; i < 4; ++i) {
    labels[i]->Move(12, 14 + i * 30, 110, 18);
    buttons[i]->Move(122, 10 + i * 30, 200, 26);
    // The index is captured by value, since the loop variable is gone when the click comes. Ids
    // start at 1, so the first button passes 1 and the last 4.
    buttons[i]->Click = [this, i] { ChangeHotKey(i + 1); };
  }
  lblPanModifiers.Move(12, 134, 380, 18);
  chkPanShift.Move(20, 154, 80, 20);
  chkPanCtrl.Move(100, 154, 80, 20);
  chkPanAlt.Move(180, 154, 80, 20);
  chkPanLocked.Move(12, 184, 380, 20);
  chkPanShift.Click = [this] { SetPanModifier(chkPanShift, 4); };
  chkPanCtrl.Click = [this] { SetPanModifier(chkPanCtrl, 2); };
  chkPanAlt.Click = [this] { SetPanModifier(chkPanAlt, 1); };
  chkPanLocked.Click = [this] {
    if (!ignoreEvents) settings.PanLocked = chkPanLocked.Value();
  };
  Refresh();
}

void CMyPropertyPage1::SetPanModifier(const forms::CheckBox& box, int32_t bit) {
  if (ignoreEvents) return;
  // Only the one bit changes. From 5 (Shift and Alt), clearing Shift gives 5 & ~4 = 1, and then
  // ticking Ctrl gives 1 | 2 = 3.
  settings.PanModifiers = box.Value() != 0 ? settings.PanModifiers | bit : settings.PanModifiers & ~bit;
}

void CMyPropertyPage1::ChangeHotKey(int id) {
  // The id must be 1 to 4. The table entry holds member pointers, so the same code reads and
  // writes whichever key was asked for.
  const HotKeySetting& f = HotKeySettings()[size_t(id - 1)];
  // The old combination pressed in the dialog must not start anything.
  UnregisterHotKeys(m_dialog);
  CHkDlg capture(settings.*f.key, settings.*f.modifiers, LoadResString(f.titleString));
  capture.CentreOn(m_dialog);
  if (capture.DoModal()) {
    capture.GetHotKeyValue(settings.*f.key, settings.*f.modifiers);
    settings.*f.description = capture.GetHotKeyText();
    // Puts the new description on the button.
    Refresh();
  }
  // Reached after a cancel too. Otherwise the unchanged keys would stay unregistered.
  RegisterHotKeys(m_dialog);
}

void CMyPropertyPage1::Refresh() {
  forms::ScopedFlag guard(ignoreEvents, true);
  chkPanShift.SetValue((settings.PanModifiers & 4) != 0 ? 1 : 0);
  chkPanCtrl.SetValue((settings.PanModifiers & 2) != 0 ? 1 : 0);
  chkPanAlt.SetValue((settings.PanModifiers & 1) != 0 ? 1 : 0);
  chkPanLocked.SetValue(settings.PanLocked != 0 ? 1 : 0);
  cmdStartKey.SetCaption(settings.StartDesc);
  cmdPauseKey.SetCaption(settings.PauseDesc);
  cmdSingleShotKey.SetCaption(settings.SingleShotDesc);
  cmdLockPanKey.SetCaption(settings.LockPanDesc);
}

}  // namespace reelsp2
