#pragma once
// The recorder's one settings record under its stored names, with its one list of defaults. The
// dialog, the options file, the command line and the automation interface fill it; a recording
// takes it when it starts and gives back StartX and StartY after it panned. UseLayeredCapture has
// no part in a recording: a grab of the X screen always holds every window on it.
#include <cstdint>
#include <string>

namespace reelsp2 {

struct RecorderSettings {
  // State key
  int32_t Compressor = 0;  // four-character code, little-endian; 0 for the default of the depth
  int32_t StartX = 0;
  int32_t StartY = 0;
  int32_t Width = 320;
  int32_t Height = 240;
  int32_t MaxBpp = 0;
  int32_t WinX = -1000;
  int32_t WinY = -1000;
  int32_t WndHide = 1048;
  int32_t IncFilename = 1;
  int32_t RecSound = 1;
  int32_t ShowRect = 1;
  int32_t BlinkRect = 0;
  int32_t UseLayeredCapture = 1;
  int32_t SoundDevID = -1;
  int32_t SoundChannels = 2;
  int32_t SoundSampRate = 22050;
  int32_t SoundSampSize = 16;
  double FPS = 10.0;
  double FPSPlay = 10.0;
  int32_t Compress = 85;
  int32_t KeyFrames = 100;
  int32_t CursFrame = 1;
  std::string AVIFileName;
  int32_t RecordCursor = 1;
  int32_t AddStarburst = 0;
  int32_t StarSize = 6;
  int32_t LClickColor = 255;  // COLORREF: red in the low byte
  int32_t RClickColor = 16711680;
  int32_t ClickVolume = 0;
  int32_t SizeMult4 = 1;
  // Keys key
  int32_t StartKey = 113;
  int32_t StartMod = 0;
  std::string StartDesc = "F2";
  int32_t PauseKey = 114;
  int32_t PauseMod = 0;
  std::string PauseDesc = "F3";
  int32_t SingleShotKey = 115;
  int32_t SingleShotMod = 0;
  std::string SingleShotDesc = "F4";
  int32_t LockPanKey = 114;
  int32_t LockPanMod = 4;
  std::string LockPanDesc;
  int32_t PanModifiers = 6;
  int32_t PanLocked = 0;
};

}  // namespace reelsp2
