#pragma once
// The screen recorder as AVI recording drives it: an automation object of a recorder process of
// this program's own, set up for one recording and paused, then asked for one frame at a time.
// Every call goes to that process alone and waits a bounded time; a call that fails counts as
// refused, so a recorder that has ended or hangs stops the recording rather than the program.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/AutomationClient.h"
#include "postprocessor/state/RecorderClient.h"

namespace vesk {

struct RecordingSetup {
  std::string fileName;
  int16_t startX = 0, startY = 0, width = 0, height = 0;
  int16_t playbackRate = 10;
};

class Reelsp2Recorder : public RecorderClient {
 public:
  // Starts a recorder process for this program; null when the recorder is missing or cannot be
  // started. Releasing the object lets the process end.
  static std::unique_ptr<Reelsp2Recorder> Create();

  // The calls of a recording start, DisableHotKeys to PauseRec, with the area, file and replay
  // rate; nothing else of the recorder's settings is touched. False at the first failed call.
  bool StartPaused(const RecordingSetup& setup);
  bool CaptureSingleFrame() override;
  int16_t StopRec() override;

 private:
  explicit Reelsp2Recorder(std::unique_ptr<automation::AutomationObject> object);
  std::unique_ptr<automation::AutomationObject> m_object;
};

}  // namespace vesk
