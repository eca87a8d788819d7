/*
 * Each control's handler writes its value straight into the shared settings, and Refresh carries
 * the settings back to the controls with ignoreEvents raised, so that showing a value is not taken
 * for a change by the user. Starbursts and click volume also decide whether the mouse hook is
 * wanted, so their handlers and Refresh end in ApplyMouseHookRule. The hook functions are supplied
 * from outside after construction. The notes belong to the caller and must outlive the page, whose
 * destructor still saves them.
 */
#include "recorder/app/CCursorDlg.h"

#include "platform/base/Prompt.h"
#include "platform/forms/PopupMenu.h"
#include "platform/forms/ScopedFlag.h"
#include "platform/registry/Registry.h"
#include "recorder/app/PageFields.h"
#include "recorder/notes/ScreenNotes.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

CCursorDlg::CCursorDlg(forms::Container& dialog, ScreenNotes& notes)
    : TabPage(dialog, LoadResString(169), "Other_Options"),
      chkRecordCursor(Window(), "Record the mouse &cursor"),
      chkStarburst(Window(), "Draw a &starburst at each mouse click"),
      lblLClickColor(Window(), "Left click:"),
      lblRClickColor(Window(), "Right click:"),
      cmdLClickColor(Window()),
      cmdRClickColor(Window()),
      lblStarSize(Window(), "Starburst size (4 to 32):"),
      txtStarSize(Window()),
      lblClickVolume(Window(), "Click sound volume:"),
      sldClickVolume(Window()),
      cmdNotes(Window(), "Screen &Notes..."),
      m_notes(notes) {
  Window().SetTwipsPerUnit(15);
  chkRecordCursor.Move(12, 12, 380, 20);
  chkStarburst.Move(12, 40, 380, 20);
  lblStarSize.Move(30, 68, 170, 18);
  txtStarSize.Move(200, 66, 50, 22);
  lblLClickColor.Move(270, 60, 70, 18);
  cmdLClickColor.Move(342, 58, 40, 20);
  lblRClickColor.Move(270, 82, 70, 18);
  cmdRClickColor.Move(342, 80, 40, 20);
  // The swatch handlers share ChooseClickColor and hand it the setting by reference, so the choice
  // lands in the settings without a further step.
  cmdLClickColor.Click = [this] { ChooseClickColor(cmdLClickColor, settings.LClickColor); };
  cmdRClickColor.Click = [this] { ChooseClickColor(cmdRClickColor, settings.RClickColor); };
  lblClickVolume.Move(12, 102, 380, 18);
  sldClickVolume.Move(12, 124, 380, 20);
  sldClickVolume.SetMin(0);
  sldClickVolume.SetMax(100);
  sldClickVolume.SetLargeChange(10);
  chkRecordCursor.Click = [this] {
    if (!ignoreEvents) settings.RecordCursor = chkRecordCursor.Value();
  };
  chkStarburst.Click = [this] {
    if (ignoreEvents) return;
    settings.AddStarburst = chkStarburst.Value();
    ApplyMouseHookRule();
  };
  txtStarSize.LostFocus = [this] {
    if (ignoreEvents) return;
    // Without a value from ReadIntField the setting keeps its earlier size.
    if (auto v = ReadIntField(txtStarSize, settings.StarSize, 4, 32)) settings.StarSize = *v;
  };
  sldClickVolume.Change = [this] {
    if (ignoreEvents) return;
    settings.ClickVolume = sldClickVolume.Value();
    ApplyMouseHookRule();
  };
  cmdNotes.Move(12, 156, 160, 26);
  cmdNotes.Click = [this] { OnNotesButton(); };
  // SetMouseHook and ResetMouseHook are still empty here, so this Refresh fills the controls but
  // changes no hook. The rule has to be applied again once they are set.
  Refresh();
  // The notes of the last run come back, those that were shown on the screen again.
  if (registry::Key::Open(registry::Root::CurrentUser, NotesKeyPath()).IsOpen()) {
    m_notes.LoadNotesFromRegistry(NotesKeyPath());
  }
}

CCursorDlg::~CCursorDlg() {
  if (registry::Key::Create(registry::Root::CurrentUser, NotesKeyPath()).IsOpen()) {
    m_notes.SaveNotesToRegistry(NotesKeyPath());
  }
  // The notes go only after the save above, which needs them still present.
  m_notes.RemoveAllNotes(false);
  if (ResetMouseHook) ResetMouseHook();
}

void CCursorDlg::OnNotesButton() {
  const forms::CursorPoint at = forms::CursorPosition();
  // A menu closed without a choice gives no id, and nothing is run.
  if (const std::optional<int> id = forms::TrackPopupMenu(m_notes.NotesMenu(nullptr), at.x, at.y)) OnNotesCommand(*id);
}

void CCursorDlg::OnNotesCommand(int id) {
  // A note's own commands need their note: none here.
  if (id >= kCmdHideNote && id <= kCmdDeleteNote) return;
  m_notes.OnNoteCommand(id, nullptr);
}

void CCursorDlg::Refresh() {
  {
    // The guard covers just the setters. The handlers it silences skip the hook rule as well,
    // hence the explicit call after the block.
    forms::ScopedFlag guard(ignoreEvents, true);
    chkRecordCursor.SetValue(settings.RecordCursor != 0 ? 1 : 0);
    chkStarburst.SetValue(settings.AddStarburst != 0 ? 1 : 0);
    txtStarSize.SetText(std::to_string(settings.StarSize));
    cmdLClickColor.SetColor(uint32_t(settings.LClickColor));
    cmdRClickColor.SetColor(uint32_t(settings.RClickColor));
    sldClickVolume.SetValue(settings.ClickVolume);
  }
  ApplyMouseHookRule();
}

void CCursorDlg::ChooseClickColor(forms::ColorSwatch& swatch, int32_t& setting) {
  if (const auto chosen = base::ChooseColor(uint32_t(setting))) {
    setting = int32_t(*chosen);
    swatch.SetColor(*chosen);
  }
}

void CCursorDlg::ApplyMouseHookRule() {
  // Either use is enough: with no starbursts and a volume of 40 the hook is set, and only with
  // both at 0 is it reset.
  const std::function<void()>& hook = settings.AddStarburst != 0 || settings.ClickVolume != 0 ? SetMouseHook
                                                                                              : ResetMouseHook;
  // Calling an empty std::function would throw, and during construction both are empty.
  if (hook) hook();
}

void CCursorDlg::SetRecordingLock(bool locked) { sldClickVolume.SetEnabled(!locked); }

}  // namespace reelsp2
