#include "recorder/app/ScreenAreaPicks.h"

#include <memory>

#include "platform/forms/Timer.h"
#include "platform/forms/UiThread.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/app/CTxCoverWin.h"
#include "recorder/app/HotKeys.h"
#include "recorder/app/PageFields.h"
#include "recorder/notes/ScreenNotes.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

// The picture of the screen should not show the dialog: a visible one is minimised first and
// given half a second to go.
void ClearTheScreen(CReelspanDlg& dialog, std::function<void()> then) {
  UnregisterHotKeys(dialog);
  if (!dialog.Visible()) return then();
  dialog.SetState(forms::WindowState::Minimized);
  auto wait = std::make_shared<forms::Timer>(500, false);
  wait->Tick = [wait, then = std::move(then)]() mutable {
    wait->SetEnabled(false);
    auto run = std::move(then);
    // The timer goes after its tick, once nothing holds it.
    forms::PostToUiThread([wait] { wait->Tick = nullptr; });
    run();
  };
  wait->SetEnabled(true);
}

void TakeArea(CReelspanDlg& dialog, screen::CoverPoint first, screen::CoverPoint second) {
  // An area that would round to nothing is refused; the one there was stays.
  const auto width = AreaSize(second.x - first.x);
  const auto height = width ? AreaSize(second.y - first.y) : std::nullopt;
  if (!height) return;
  settings.StartX = first.x;
  settings.StartY = first.y;
  settings.Width = *width;
  settings.Height = *height;
  if (dialog.screenAreaPage) dialog.screenAreaPage->Refresh();
  dialog.notes.MoveNotesWithArea({settings.StartX, settings.StartY, settings.StartX + settings.Width,
                     settings.StartY + settings.Height},
                    false);
}

// Whatever the pick gave: the window back, unless it is kept hidden, and the hot keys taken
// again.
void AfterPick(CReelspanDlg& dialog) {
  if (dialog.windowHidden == 0) {
    dialog.SetState(forms::WindowState::Normal);
    dialog.Show();
  }
  RegisterHotKeys(dialog);
}

}  // namespace

void OnSelectRegion(CReelspanDlg& dialog, std::function<void()> done) {
  ClearTheScreen(dialog, [&dialog, done = std::move(done)] {
    PickScreenRegion(1, [&dialog, done](bool picked, screen::CoverPoint first, screen::CoverPoint second) {
      if (picked) TakeArea(dialog, first, second);
      AfterPick(dialog);
      done();
    });
  });
}

void OnSelectWindow(CReelspanDlg& dialog, std::function<void()> done) {
  ClearTheScreen(dialog, [&dialog, done = std::move(done)] {
    PickScreenWindow([&dialog, done](uint32_t window, screen::CoverPoint first, screen::CoverPoint second) {
      if (window != 0) TakeArea(dialog, first, second);
      AfterPick(dialog);
      done();
    });
  });
}

}  // namespace reelsp2
