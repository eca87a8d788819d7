/*
 * Prepares a fake ALSA capture device from a generated tone and measures the frequency of recorded
 * sound. The constructor has sox write raw samples, then writes a configuration that plays them
 * and points the process at it; if sox fails, only the problem text is set. The two measuring
 * functions are independent of the device: one asks sox, the other counts sign changes itself.
 */
#include "tests/platform/sound/ToneDevice.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace soundtest {

ToneDevice::ToneDevice(uint32_t rate, int bits, int channels, double seconds) {
  const std::string raw = m_folder.File("tone.raw");
  // The samples are raw, without a header, so whoever opens the device must ask for this same
  // rate, width and channel count. 8-bit sound is unsigned, as in WAV files.
  const std::string command = "sox -n -r " + std::to_string(rate) + " -b " + std::to_string(bits) + " -c " +
                              std::to_string(channels) + " -e " + (bits == 8 ? "unsigned" : "signed") + " '" + raw +
                              "' synth " + std::to_string(seconds) + " sine 1000 vol 0.5 2>/dev/null";
  if (std::system(command.c_str()) != 0) {
    m_problem = "sox is not installed, so no tone can be made";
    return;
  }
  const std::string conf = m_folder.File("asound.conf");
  const std::string body = " {\n  type file\n  slave.pcm { type null }\n  file \"/dev/null\"\n  infile \"" + raw +
                           "\"\n  format \"raw\"\n}\n";
  // Both names get the same definition. The temporary stream closes at the end of the statement,
  // so the file is complete before the environment names it.
  std::ofstream(conf) << "pcm." << kName << body << "pcm.default" << body;
  setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
}

double SoxFrequency(const std::string& rawPath, uint32_t rate, int channels) {
  // sox prints its statistics on the error stream, which is therefore joined to the pipe.
  const std::string command = "sox -t raw -r " + std::to_string(rate) + " -e signed -b 16 -c " +
                              std::to_string(channels) + " '" + rawPath + "' -n remix 1 stat 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return 0;
  double frequency = 0;
  char line[256];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    // Lines that do not match leave the value alone, so without a match the result stays 0.
    std::sscanf(line, "Rough frequency: %lf", &frequency);
  }
  pclose(pipe);
  return frequency;
}

double ToneFrequency(const std::vector<uint8_t>& bytes, uint32_t rate, int channels) {
  const size_t frame = size_t(channels) * 2;
  const size_t frames = bytes.size() / frame;
  if (frames < 2) return 0;
  int changes = 0;
  bool negative = false;
  for (size_t i = 0; i < frames; ++i) {
    // Low byte first; the cast brings back the sign.
    const auto v = int16_t(bytes[i * frame] | bytes[i * frame + 1] << 8);
    if (i > 0 && (v < 0) != negative) ++changes;
    negative = v < 0;
  }
  // A full wave changes sign twice, so the result is in hertz: 2000 changes in 22050 frames at
  // 22050 Hz give 1000.
  return changes / 2.0 / (double(frames) / rate);
}

}  // namespace soundtest
