#include "postprocessor/windows/CopyCommands.h"

#include <algorithm>
#include <thread>

#include "platform/forms/Application.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/Clipboard.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/DrawingGuard.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/WindowComposition.h"
#include "postprocessor/windows/bigform.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

namespace {

bool CopyRefused() { return startup.animationRunning != 0 || AnyWindowBusy(); }

}  // namespace

CopyWaitClock& CopyClock() {
  static CopyWaitClock clock{
      [] { return std::chrono::steady_clock::now(); },
      [] {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch % std::chrono::seconds(1));
      },
      [] {
        forms::Application::DoEvents();
        // The user interface stays live without spinning a core.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }};
  return clock;
}

void WaitBeforeCopy() {
  const CopyWaitClock& clock = CopyClock();
  const auto into = std::clamp(clock.intoSecond(), std::chrono::nanoseconds(0), std::chrono::nanoseconds(999'999'999));
  const auto end = clock.monotonic() + (std::chrono::seconds(2) - into);
  do {
    clock.letEventsRun();
  } while (clock.monotonic() < end);
}

void CopyPlotWindow(int n) {
  if (n < 1 || n > kPlotWindows || CopyRefused()) return;
  WaitBeforeCopy();
  // The wait let other commands run: one may have started an animation or a draw.
  if (CopyRefused()) return;
  FormsOfPlotWindows& forms = PlotWindowForms();
  vesk::bigform& big = forms.CompositionForm();
  big.Form_Load();
  big.Move(0, 0, forms::Screen::Width(), forms::Screen::Height());
  window1& w = forms.PlotWindow(n);
  const int box = n - 1;
  if (portfolio.window[static_cast<size_t>(n)].multiplotFlag != 0) {
    // A canvas of the window's outer size where the box stands; the sub-plot boxes at their places
    // in the window, below the caption's band.
    const forms::SurfaceView& b = *big.window1[static_cast<size_t>(box)];
    big.PlaceBox(box, b.Left(), b.Top(), w.Width(), w.Height());
    ComposeSubPlotBoxes(n, big.BoxPicture(box), 0, 0);
  } else {
    ComposeWholeWindow(n);
  }
  graphics::PutPictureOnClipboard(big.BoxPicture(box));
  forms::Application::DoEvents();
  big.BoxPicture(box).Cls();
}

void CopyAllWindows() {
  if (CopyRefused()) return;
  vesk::bigform& big = PlotWindowForms().CompositionForm();
  big.bigformSnapshotPending = true;
  WaitBeforeCopy();
  if (CopyRefused()) {
    big.bigformSnapshotPending = false;
    return;
  }
  ComposeWindowsForCopy();
}

}  // namespace vesk
