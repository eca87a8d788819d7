#pragma once
// The AVI recording's set-up: the file the recorder writes and the screen rectangle it records,
// in screen pixels. The switch (recordingOn), the replay rate and the recorder itself are kept
// with the start-up and animation state that the timer reads.
#include <cstdint>
#include <string>

#include "postprocessor/state/state_reset.h"

namespace vesk {

struct AviRecordingState {
  std::string aviFileName;  // full path of the AVI file
  int16_t recStartX = 0, recStartY = 0, recWidth = 0, recHeight = 0;
};

inline AviRecordingState aviRecording;
inline const StateReset aviRecordingReset{aviRecording};

}  // namespace vesk
