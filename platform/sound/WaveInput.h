#pragma once
// Sound capture from an ALSA PCM in fixed-size blocks. Nothing here blocks: the owner watches the
// poll descriptors on its own thread and calls ReadBlocks when one is ready, so filled blocks
// reach that thread as owned buffers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace sound {

enum class CaptureError { CannotOpen, FormatRefused, CannotStart };

struct CaptureFormat {
  int channels = 1;        // 1 or 2
  uint32_t sampleRate = 11025;
  int bitsPerSample = 8;   // 8 (unsigned) or 16 (signed little-endian)
};

struct PollDescriptor {
  int fd = -1;
  short events = 0;
};

// The PCM of a sound input number: -1 the default input, else the card of that number.
std::string CaptureDeviceName(int32_t id);

class WaveInput {
 public:
  WaveInput() = default;
  ~WaveInput();
  WaveInput(const WaveInput&) = delete;
  WaveInput& operator=(const WaveInput&) = delete;

  // device is a PCM name ("default", "hw:0", or one of the configuration's). Each block handed
  // back holds blockBytes bytes, a whole number of sample frames. With startNow false the device
  // stays stopped until Start.
  base::Result<bool, CaptureError> Open(const std::string& device, const CaptureFormat& format, size_t blockBytes,
                                        bool startNow);
  bool IsOpen() const { return m_pcm != nullptr; }

  // What to watch for the next block; empty while closed.
  std::vector<PollDescriptor> PollDescriptors() const;
  // Waits up to timeoutMs for sound to read; for owners without a loop of their own (tests).
  bool Wait(int timeoutMs) const;
  // Every block filled by what the device holds now; a part-filled block waits for more. An xrun
  // is recovered from and counted, and the sound lost in it is not made up.
  std::vector<std::vector<uint8_t>> ReadBlocks();
  // At the end: the part-filled block, empty when there is none.
  std::vector<uint8_t> TakePartialBlock();

  bool Start();
  bool Stop();  // drops what the device still holds; the part-filled block is kept
  void Close();

  int Xruns() const { return m_xruns; }

 private:
  void* m_pcm = nullptr;  // snd_pcm_t
  size_t m_frameBytes = 0;
  size_t m_blockBytes = 0;
  std::vector<uint8_t> m_partial;
  int m_xruns = 0;
};

}  // namespace sound
