#pragma once
// The settings a recording takes when it starts, under their stored names. The caller copies them
// from the recorder's settings and takes StartX and StartY back after a recording that panned.
// UseLayeredCapture has no part here: a grab of the X screen always holds every window on it.
#include <cstdint>
#include <string>

namespace reelsp2 {

struct CaptureSettings {
  std::string AVIFileName;
  int32_t IncFilename = 1;
  int32_t Width = 320;
  int32_t Height = 240;
  int32_t StartX = 0;
  int32_t StartY = 0;
  int32_t MaxBpp = 0;
  int32_t Compressor = 0;  // four-character code, little-endian; 0 for the default of the depth
  int32_t Compress = 85;
  int32_t KeyFrames = 100;
  double FPS = 10.0;
  double FPSPlay = 10.0;
  int32_t ShowRect = 1;
  int32_t BlinkRect = 0;
  int32_t RecordCursor = 1;
  int32_t AddStarburst = 0;
  int32_t StarSize = 6;
  int32_t LClickColor = 255;  // COLORREF: red in the low byte
  int32_t RClickColor = 16711680;
  int32_t CursFrame = 1;
  int32_t PanModifiers = 6;
  int32_t PanLocked = 0;
  int32_t RecSound = 0;
  int32_t SoundDevID = -1;
  int32_t SoundChannels = 2;
  int32_t SoundSampRate = 22050;
  int32_t SoundSampSize = 16;
  int32_t ClickVolume = 0;
  std::string SoundFolder;  // where the click sounds are: the program's own folder
};

}  // namespace reelsp2
