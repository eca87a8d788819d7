/*
 * Corrects the wait between grabs towards the schedule and turns the two frame rates into the
 * video stream's header.
 */
#include "recorder/capture/FrameTiming.h"

#include <cmath>

namespace reelsp2 {

int32_t NextFrameDelay(int64_t errorMs, int32_t nominalDelayMs) {
  if (errorMs > 5) return nominalDelayMs - 10;
  if (errorMs < -5) return int32_t(nominalDelayMs - errorMs);
  return nominalDelayMs;
}

AVIStreamHeader VideoStreamHeader(uint32_t fccHandler, double fps, double fpsPlay, int32_t compress,
                                  int32_t width, int32_t height) {
  AVIStreamHeader h;
  h.fccType = FourCC("vids");
  h.fccHandler = fccHandler;
  // dwRate / dwScale is the playback rate: FPS 10 with FPSPlay 20 gives 10000 / 500.
  h.dwScale = uint32_t(1000.0 * fps / fpsPlay);
  h.dwRate = uint32_t(std::lround(1000.0 * fps));
  h.dwQuality = uint32_t(compress * 100);
  h.rcFrameRight = int16_t(width);
  h.rcFrameBottom = int16_t(height);
  return h;
}

}  // namespace reelsp2
