#pragma once
// A capture PCM named "tone", also the default one, that plays back a sox-made 1 kHz tone: an ALSA configuration of its
// own (ALSA_CONFIG_PATH, set for the whole test process) with a file plugin over a null device.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

namespace soundtest {

class ToneDevice {
 public:
  ToneDevice(uint32_t rate, int bits, int channels, double seconds);
  // Empty when the device is ready, else why it is not (for GTEST_SKIP).
  const std::string& Problem() const { return m_problem; }
  static constexpr const char* kName = "tone";

 private:
  testsupport::ScratchFolder m_folder;
  std::string m_problem;
};

// The frequency sox measures in the first channel of raw 16-bit signed sound; 0 when it cannot.
double SoxFrequency(const std::string& rawPath, uint32_t rate, int channels);

// Sign changes per second of the first channel of 16-bit interleaved sound: twice its frequency.
double ToneFrequency(const std::vector<uint8_t>& bytes, uint32_t rate, int channels);

}  // namespace soundtest
