#pragma once
// The running animation: which way it steps, the portfolio window's timer that drives it (not
// owned; the frame step switches it off at the end of a run) and the recorder that takes a frame
// on every tick while an AVI recording runs.
#include <cstdint>
#include <memory>

#include "postprocessor/state/state_reset.h"
#include "postprocessor/state/RecorderClient.h"

namespace forms {
class Timer;
}

namespace vesk {

struct AnimationState {
  int16_t animationDirection = 1;  // 1 forward, any other value back
  forms::Timer* animationTimer = nullptr;
  std::unique_ptr<RecorderClient> recorder;  // the automation object; none while not recording
};

inline AnimationState animation;
inline const StateReset animationReset{animation};

}  // namespace vesk
