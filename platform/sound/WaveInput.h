#pragma once
// Sound capture in fixed-size blocks. Nothing here blocks: the owner watches the poll descriptors
// on its own thread and calls ReadBlocks when one is ready, so filled blocks reach that thread as
// owned buffers. WaveInput records from an ALSA PCM; other inputs (a clocked one in the tests)
// stand behind the same SoundInput. WaveInput is paced by a clock: a device without timing of its
// own (ALSA's null plugin) has sound ready at every moment and would hand out without end.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/FileDescriptor.h"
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
  short events = 0;  // poll() events
  bool ForReading() const;
  bool ForWriting() const;
};

// The PCM of a sound input number: -1 the default input, else the card of that number.
std::string CaptureDeviceName(int32_t id);
// The names of the sound cards, by card number from 0 up to the first number without a card.
std::vector<std::string> CaptureDeviceNames();

class SoundInput {
 public:
  virtual ~SoundInput() = default;

  // device names the input ("default", "hw:0", or a PCM of the configuration). Each block handed
  // back holds blockBytes bytes, a whole number of sample frames. With startNow false the input
  // stays stopped until Start.
  virtual base::Result<bool, CaptureError> Open(const std::string& device, const CaptureFormat& format,
                                                size_t blockBytes, bool startNow) = 0;
  virtual bool IsOpen() const = 0;

  // What to watch for the next block; empty while closed.
  virtual std::vector<PollDescriptor> PollDescriptors() const = 0;
  // Every block filled by what the input holds now; a part-filled block waits for more.
  virtual std::vector<std::vector<uint8_t>> ReadBlocks() = 0;
  // At the end: the part-filled block, empty when there is none.
  virtual std::vector<uint8_t> TakePartialBlock() = 0;

  virtual bool Start() = 0;
  virtual bool Stop() = 0;  // drops what the input still holds; the part-filled block is kept
  virtual void Close() = 0;

  // Overruns recovered from since the input was opened.
  virtual int Xruns() const = 0;
};

class WaveInput final : public SoundInput {
 public:
  WaveInput() = default;
  ~WaveInput() override;
  WaveInput(const WaveInput&) = delete;
  WaveInput& operator=(const WaveInput&) = delete;

  base::Result<bool, CaptureError> Open(const std::string& device, const CaptureFormat& format, size_t blockBytes,
                                        bool startNow) override;
  bool IsOpen() const override { return m_pcm != nullptr; }

  // A clock's descriptor that is ready a few times a block while the input runs.
  std::vector<PollDescriptor> PollDescriptors() const override;
  // Waits up to timeoutMs for sound to read; for owners without a loop of their own (tests).
  bool Wait(int timeoutMs) const;
  // An xrun is recovered from and counted, and the sound lost in it is not made up. No more is
  // handed out than the time since the start holds, give or take a block.
  std::vector<std::vector<uint8_t>> ReadBlocks() override;
  std::vector<uint8_t> TakePartialBlock() override;

  bool Start() override;
  bool Stop() override;
  void Close() override;

  int Xruns() const override { return m_xruns; }

 private:
  // Polls the PCM's descriptors and hands what it saw to the PCM.
  unsigned short Revents(int timeoutMs) const;
  // Sample frames the clock still allows in this run.
  int64_t FramesAllowed() const;

  void* m_pcm = nullptr;  // snd_pcm_t
  size_t m_frameBytes = 0;
  size_t m_blockBytes = 0;
  uint32_t m_sampleRate = 0;
  base::FileDescriptor m_clock;  // a timerfd
  std::chrono::steady_clock::time_point m_runStart;
  int64_t m_runFrames = 0;  // read since the run began
  std::vector<uint8_t> m_partial;
  int m_xruns = 0;
};

}  // namespace sound
