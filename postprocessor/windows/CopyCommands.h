#pragma once
// The Edit menu of a plot window: Copy puts the window's picture on the clipboard, Copy All the
// whole screen with all windows composed in front. Both first wait a moment, events running, so
// that the menu has closed and the windows have repainted before anything is read.
#include <chrono>
#include <functional>

namespace vesk {

// What the wait reads and does; tests put in their own.
struct CopyWaitClock {
  std::function<std::chrono::steady_clock::time_point()> monotonic;
  // How far the wall clock is into its present second.
  std::function<std::chrono::nanoseconds()> intoSecond;
  std::function<void()> letEventsRun;
};
CopyWaitClock& CopyClock();

// Until the wall clock's second boundary that lies 2 seconds after the start second, measured on
// the monotonic clock: more than 1 and at most 2 seconds, events running at least once.
void WaitBeforeCopy();

// Copy and Copy All of plot window w; nothing while an animation runs or a window draws.
void CopyPlotWindow(int w);
void CopyAllWindows();

}  // namespace vesk
