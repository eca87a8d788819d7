#include "recorder/app/CCursorDlg.h"

#include "recorder/app/ResourceStrings.h"
#include "recorder/app/state.h"

namespace reelsp2 {

CCursorDlg::CCursorDlg(forms::Container& dialog)
    : TabPage(dialog, LoadResString(169), "Other_Options"), sldClickVolume(Window()) {
  Window().SetTwipsPerUnit(15);
  sldClickVolume.Move(16, 16, 200, 20);
  sldClickVolume.SetMin(0);
  sldClickVolume.SetMax(100);
  sldClickVolume.SetLargeChange(10);
  sldClickVolume.Change = [this] {
    settings.ClickVolume = sldClickVolume.Value();
    ApplyMouseHookRule();
  };
  Refresh();
}

void CCursorDlg::Refresh() {
  sldClickVolume.SetValue(settings.ClickVolume);
  ApplyMouseHookRule();
}

void CCursorDlg::ApplyMouseHookRule() {
  const std::function<void()>& hook = settings.AddStarburst != 0 || settings.ClickVolume != 0 ? SetMouseHook
                                                                                              : ResetMouseHook;
  if (hook) hook();
}

void CCursorDlg::SetRecordingLock(bool locked) { sldClickVolume.SetEnabled(!locked); }

}  // namespace reelsp2
