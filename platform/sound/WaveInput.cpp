#include "platform/sound/WaveInput.h"

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace sound {
namespace {

snd_pcm_t* Pcm(void* p) { return static_cast<snd_pcm_t*>(p); }

base::Error<CaptureError> Fail(CaptureError kind, const std::string& message, int err) {
  return {kind, message + ": " + snd_strerror(err), ""};
}

// Half a second of buffering keeps a busy window thread from losing sound.
constexpr unsigned kLatencyUs = 500000;

}  // namespace

bool PollDescriptor::ForReading() const { return (events & POLLIN) != 0; }
bool PollDescriptor::ForWriting() const { return (events & POLLOUT) != 0; }

std::string CaptureDeviceName(int32_t id) { return id < 0 ? "default" : "plughw:" + std::to_string(id); }

std::vector<std::string> CaptureDeviceNames() {
  std::vector<std::string> names;
  for (int card = 0;; ++card) {
    char* name = nullptr;
    if (snd_card_get_name(card, &name) < 0) break;
    names.emplace_back(name);
    free(name);  // allocated by the library with malloc
  }
  return names;
}

WaveInput::~WaveInput() { Close(); }

base::Result<bool, CaptureError> WaveInput::Open(const std::string& device, const CaptureFormat& format,
                                                 size_t blockBytes, bool startNow) {
  Close();
  if ((format.bitsPerSample != 8 && format.bitsPerSample != 16) || format.channels < 1 || format.channels > 2 ||
      format.sampleRate == 0) {
    return base::Error<CaptureError>{CaptureError::FormatRefused, "only 8- or 16-bit sound of one or two channels", ""};
  }
  snd_pcm_t* pcm = nullptr;
  int err = snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK);
  if (err < 0) return Fail(CaptureError::CannotOpen, "cannot open the sound input " + device, err);
  err = snd_pcm_set_params(pcm, format.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE,
                           SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(format.channels), format.sampleRate, 1, kLatencyUs);
  if (err < 0) {
    snd_pcm_close(pcm);
    return Fail(CaptureError::FormatRefused, "the sound input " + device + " refuses the format", err);
  }
  m_clock = base::FileDescriptor(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC));
  if (!m_clock.IsOpen()) {
    snd_pcm_close(pcm);
    return base::Error<CaptureError>{CaptureError::CannotOpen, "no clock for the sound input " + device, ""};
  }
  m_pcm = pcm;
  m_sampleRate = format.sampleRate;
  m_frameBytes = size_t(format.channels) * size_t(format.bitsPerSample / 8);
  m_blockBytes = std::max(m_frameBytes, blockBytes - blockBytes % m_frameBytes);
  m_partial.clear();
  m_partial.reserve(m_blockBytes);
  m_xruns = 0;
  if (startNow && !Start()) {
    Close();
    return base::Error<CaptureError>{CaptureError::CannotStart, "the sound input " + device + " does not start", ""};
  }
  return true;
}

std::vector<PollDescriptor> WaveInput::PollDescriptors() const {
  if (m_pcm == nullptr) return {};
  return {{m_clock.Get(), POLLIN}};
}

unsigned short WaveInput::Revents(int timeoutMs) const {
  const int count = snd_pcm_poll_descriptors_count(Pcm(m_pcm));
  if (count <= 0) return 0;
  std::vector<pollfd> fds(static_cast<size_t>(count));
  const int got = snd_pcm_poll_descriptors(Pcm(m_pcm), fds.data(), unsigned(count));
  if (got <= 0 || poll(fds.data(), nfds_t(got), timeoutMs) <= 0) return 0;
  unsigned short revents = 0;
  snd_pcm_poll_descriptors_revents(Pcm(m_pcm), fds.data(), unsigned(got), &revents);
  return revents;
}

bool WaveInput::Wait(int timeoutMs) const {
  if (m_pcm == nullptr) return false;
  pollfd clock{m_clock.Get(), POLLIN, 0};
  return poll(&clock, 1, timeoutMs) > 0;
}

int64_t WaveInput::FramesAllowed() const {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_runStart).count();
  // A block ahead, and a hundredth, for a device whose clock runs a little fast against ours.
  const auto byClock = int64_t(seconds * m_sampleRate * 1.01) + int64_t(m_blockBytes / m_frameBytes);
  return std::max<int64_t>(0, byClock - m_runFrames);
}

std::vector<std::vector<uint8_t>> WaveInput::ReadBlocks() {
  std::vector<std::vector<uint8_t>> blocks;
  if (m_pcm == nullptr) return blocks;
  snd_pcm_t* pcm = Pcm(m_pcm);
  uint64_t expirations = 0;
  while (::read(m_clock.Get(), &expirations, sizeof expirations) > 0) {
  }
  // A plugin whose descriptors stand for a state of its own (a pipe, a timer) is told that the
  // owner saw them ready; without that some stay ready for ever.
  Revents(0);
  // Only what is there now, and no more than the clock allows.
  snd_pcm_sframes_t avail = snd_pcm_avail_update(pcm);
  if (avail > 0) avail = snd_pcm_sframes_t(std::min<int64_t>(avail, FramesAllowed()));
  for (int recoveries = 0; recoveries < 2;) {
    if (avail < 0) {
      if (avail == -EAGAIN) break;
      if (avail == -EPIPE || avail == -ESTRPIPE) ++m_xruns;
      if (snd_pcm_recover(pcm, int(avail), 1) < 0) break;
      // A recovered capture device is prepared but not running.
      snd_pcm_start(pcm);
      ++recoveries;
      avail = snd_pcm_avail_update(pcm);
      if (avail > 0) avail = snd_pcm_sframes_t(std::min<int64_t>(avail, FramesAllowed()));
      continue;
    }
    if (avail == 0) break;
    const size_t room = m_blockBytes - m_partial.size();
    const size_t at = m_partial.size();
    m_partial.resize(m_blockBytes);
    const snd_pcm_uframes_t want = std::min<snd_pcm_uframes_t>(room / m_frameBytes, snd_pcm_uframes_t(avail));
    const snd_pcm_sframes_t got = snd_pcm_readi(pcm, m_partial.data() + at, want);
    if (got < 0) {
      m_partial.resize(at);
      avail = got;
      continue;
    }
    m_partial.resize(at + size_t(got) * m_frameBytes);
    m_runFrames += got;
    avail -= got;
    if (m_partial.size() < m_blockBytes) {
      if (got == 0) break;
      continue;
    }
    blocks.push_back(std::move(m_partial));
    m_partial = {};
    m_partial.reserve(m_blockBytes);
  }
  return blocks;
}

std::vector<uint8_t> WaveInput::TakePartialBlock() {
  std::vector<uint8_t> out = std::move(m_partial);
  m_partial = {};
  m_partial.reserve(m_blockBytes);
  return out;
}

bool WaveInput::Start() {
  if (m_pcm == nullptr) return false;
  snd_pcm_t* pcm = Pcm(m_pcm);
  if (snd_pcm_state(pcm) == SND_PCM_STATE_RUNNING) return true;
  if (snd_pcm_state(pcm) != SND_PCM_STATE_PREPARED && snd_pcm_prepare(pcm) < 0) return false;
  if (snd_pcm_start(pcm) < 0) return false;
  m_runStart = std::chrono::steady_clock::now();
  m_runFrames = 0;
  // Four looks a block, at least every 100 ms: a device's own buffer holds half a second.
  const auto blockFrames = m_blockBytes / m_frameBytes;
  const double blockSeconds = double(blockFrames) / m_sampleRate;
  const auto period = std::chrono::nanoseconds(int64_t(std::clamp(blockSeconds / 4, 0.005, 0.1) * 1e9));
  itimerspec every{};
  every.it_interval.tv_sec = time_t(period.count() / 1000000000);
  every.it_interval.tv_nsec = long(period.count() % 1000000000);
  every.it_value = every.it_interval;
  return timerfd_settime(m_clock.Get(), 0, &every, nullptr) == 0;
}

bool WaveInput::Stop() {
  if (m_pcm == nullptr) return false;
  const itimerspec never{};
  timerfd_settime(m_clock.Get(), 0, &never, nullptr);
  return snd_pcm_drop(Pcm(m_pcm)) >= 0;
}

void WaveInput::Close() {
  if (m_pcm == nullptr) return;
  snd_pcm_close(Pcm(m_pcm));
  m_pcm = nullptr;
  m_clock = base::FileDescriptor();
}

}  // namespace sound
