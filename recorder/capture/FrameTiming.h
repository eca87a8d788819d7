#pragma once
// The frame schedule: the wait before each next grab, and the rates the file plays at.
#include <cstdint>

#include "recorder/engine/AVIOutputFileStream.h"

namespace reelsp2 {

// error: how far the schedule start + ticks × period lags (positive) or leads (negative) the clock,
// in milliseconds. More than 5 late shortens the wait by 10; more than 5 early lengthens it by the
// lead.
int32_t NextFrameDelay(int64_t errorMs, int32_t nominalDelayMs);

// The 'vids' header of a recording: dwScale trunc(1000 × FPS / FPSPlay), dwRate trunc(1000 × FPS
// + 0.5), dwQuality Compress × 100, the frame rectangle of the area.
AVIStreamHeader VideoStreamHeader(uint32_t fccHandler, double fps, double fpsPlay, int32_t compress,
                                  int32_t width, int32_t height);

}  // namespace reelsp2
