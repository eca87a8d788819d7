/*
 * Gives every slot its pixel memory and marks it free, or takes the memory away again.
 */
#include "recorder/capture/FrameRing.h"

namespace reelsp2 {

void FrameRing::Allocate(size_t frameBytes, const std::function<uint8_t*()>& memory) {
  for (FrameSlot& slot : m_slots) {
    // Asked anew for each slot, so some may use the source's memory and others their own.
    uint8_t* given = memory ? memory() : nullptr;
    if (given != nullptr) {
      slot.storage = {};
      slot.pixels = {given, frameBytes};
    } else {
      slot.storage.assign(frameBytes, 0);
      slot.pixels = slot.storage;
    }
    slot.paletteStamp = 0;
    slot.busy.store(0, std::memory_order_release);
  }
}

void FrameRing::Release() {
  for (FrameSlot& slot : m_slots) {
    slot.pixels = {};
    slot.storage = {};
    slot.busy.store(0, std::memory_order_release);
  }
}

}  // namespace reelsp2
