#pragma once
// Starting and ending the animation that the portfolio window's timer drives, and the trace files
// every ending writes.
#include <string>

#include "platform/base/Message.h"

namespace vesk {

// "windowN.dat" in the data folder, the trace or export file of plot window w.
std::string WindowDataFile(int w);

// For every Animation window, its trace file; returns the message of each file that cannot be
// written.
[[nodiscard]] base::Messages WriteAnimationTraces();

// Stepping forward from the frame each window shows; the timer's next tick takes the first step.
void StartAnimation();

// Timer off, the traces of every Animation window written, and the animation marked stopped.
// The tick that is running goes on with its other windows. Returns the traces' messages.
[[nodiscard]] base::Messages StopAnimation();

}  // namespace vesk
