/*
 * Switches the animation timer and saves what the Animation windows have traced. Starting sets the
 * direction before the timer is enabled; stopping disables the timer, writes the traces and only
 * then clears the running mark.
 */
#include "postprocessor/driver/AnimationControl.h"

#include <algorithm>
#include <vector>

#include "platform/base/Path.h"
#include "platform/forms/Timer.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/portfolio/AnimationTraces.h"
#include "postprocessor/state.h"

namespace vesk {

std::string WindowDataFile(int w) {
  return base::JoinPath(programSettings.dataFolder, "window" + std::to_string(w) + ".dat");
}

base::Messages WriteAnimationTraces() {
  base::Messages messages;
  const AnimationTrace& trace = sharedDrawData.sections.trace;
  for (int w = 1; w <= kPlotWindows; ++w) {
    const size_t sw = static_cast<size_t>(w);
    if (portfolio.window[sw].windowType != kAnimation) continue;
    std::vector<TraceColumn> columns;
    // Limits the stored range to the columns the trace arrays hold. If first ends up past last, no
    // columns are collected and the file is still written, with an empty list.
    const int first = std::max(trace.animationTraceFirst[sw], 1);
    const int last = std::min(trace.animationTraceLast[sw], kTraceColumns);
    for (int c = first; c <= last; ++c) {
      const size_t sc = static_cast<size_t>(c);
      columns.push_back({trace.animationTraceLocation(sc, sw), trace.animationTraceValue(sc, sw),
                         trace.animationTraceTime(sc, sw)});
    }
    // A failed file only adds a warning; the remaining windows still get theirs.
    if (auto written = WriteAnimationTraceFile(WindowDataFile(w), columns); !written) {
      messages.push_back(base::Warning(written.error().message));
    }
  }
  return messages;
}

void StartAnimation() {
  animation.animationDirection = 1;
  // Without a timer the direction and the running mark are set all the same.
  if (animation.animationTimer != nullptr) animation.animationTimer->SetEnabled(true);
  startup.animationRunning = 1;
}

base::Messages StopAnimation() {
  if (animation.animationTimer != nullptr) animation.animationTimer->SetEnabled(false);
  base::Messages unwritten = WriteAnimationTraces();
  startup.animationRunning = 0;
  return unwritten;
}

}  // namespace vesk
