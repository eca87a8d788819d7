#pragma once
// What the animation timer asks of the screen recorder while it records an animation frame by
// frame: one frame now, and stop. The recorder's automation client implements it.
#include <cstdint>

namespace vesk {

class RecorderClient {
 public:
  virtual ~RecorderClient() = default;
  // Grabs one frame into the recording; false when the recorder refuses (it is not paused).
  virtual bool CaptureSingleFrame() = 0;
  // Stops and finishes the recording; 0 when the recorder was idle.
  virtual int16_t StopRec() = 0;
};

}  // namespace vesk
