#include "recorder/capture/FrameRing.h"

namespace reelsp2 {

void FrameRing::Allocate(size_t frameBytes) {
  for (FrameSlot& slot : m_slots) {
    slot.pixels.assign(frameBytes, 0);
    slot.paletteStamp = 0;
    slot.busy.store(0, std::memory_order_release);
  }
}

void FrameRing::Release() {
  for (FrameSlot& slot : m_slots) {
    slot.pixels = {};
    slot.busy.store(0, std::memory_order_release);
  }
}

}  // namespace reelsp2
