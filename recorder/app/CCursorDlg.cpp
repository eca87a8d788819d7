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
  sldClickVolume.Change = [this] { settings.ClickVolume = sldClickVolume.Value(); };
  Refresh();
}

void CCursorDlg::Refresh() { sldClickVolume.SetValue(settings.ClickVolume); }

void CCursorDlg::SetRecordingLock(bool locked) { sldClickVolume.SetEnabled(!locked); }

}  // namespace reelsp2
