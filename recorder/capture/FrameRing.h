#pragma once
// The frames between the grabbing thread and the writing thread: ten slots in rotation, each
// holding one frame, and an eleventh that keeps the last screen read. A slot's busy flag hands it
// over: the grabber fills only a free slot and publishes it (release); the writer reads only a
// published slot (acquire) and frees it. When the next slot is still busy the frame is dropped:
// the ring never waits and never grows.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace reelsp2 {

struct FrameSlot {
  std::atomic<int32_t> busy{0};
  std::span<uint8_t> pixels;  // BGRA, top row first: in storage, or in memory the source gave
  std::vector<uint8_t> storage;
  int32_t paletteStamp = 0;
};

class FrameRing {
 public:
  static constexpr int kRotating = 10;
  static constexpr int kLastScreen = 10;

  // Every slot free, with room for a frame of that many bytes: from memory while it gives some
  // (of that size, outliving the ring's use of it), else of the slot's own.
  void Allocate(size_t frameBytes, const std::function<uint8_t*()>& memory = {});
  void Release();

  FrameSlot& Slot(int index) { return m_slots[size_t(index)]; }
  bool Busy(int index) const { return m_slots[size_t(index)].busy.load(std::memory_order_acquire) != 0; }
  void Publish(int index) { m_slots[size_t(index)].busy.store(1, std::memory_order_release); }
  void Free(int index) { m_slots[size_t(index)].busy.store(0, std::memory_order_release); }
  static int Next(int index) { return index + 1 >= kRotating ? 0 : index + 1; }

 private:
  std::array<FrameSlot, kRotating + 1> m_slots;
};

}  // namespace reelsp2
