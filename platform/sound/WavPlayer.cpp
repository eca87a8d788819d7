#include "platform/sound/WavPlayer.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/sound/WavFile.h"

namespace sound {
namespace {

using Clock = std::chrono::steady_clock;

// ALSA writes its complaints (no card, no configuration) to standard error; a missing device is
// normal here.
void Silent(const char*, int, const char*, int, const char*, ...) {}

struct PcmCloser {
  void operator()(snd_pcm_t* pcm) const {
    snd_pcm_drop(pcm);
    snd_pcm_close(pcm);
  }
};
using Pcm = std::unique_ptr<snd_pcm_t, PcmCloser>;

Pcm OpenOutput(const WavSound& s) {
  snd_lib_error_set_handler(Silent);
  snd_pcm_t* raw = nullptr;
  // Non-blocking, so that a busy or absent device never holds the program.
  if (snd_pcm_open(&raw, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  Pcm pcm(raw);
  const snd_pcm_format_t format = s.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
  if (snd_pcm_set_params(pcm.get(), format, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(s.channels),
                         s.sampleRate, 1, 100000) < 0) {
    return nullptr;
  }
  return pcm;
}

// Writes the sound and waits for it to be heard, until stop is set or the sound's own length
// and a margin have passed.
void Play(const WavSound& s, const std::atomic<bool>& stop) {
  {
    Pcm pcm = OpenOutput(s);
    if (pcm) {
      const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(s.Seconds() * 1000) + 1000);
      const size_t frame = s.FrameBytes();
      const snd_pcm_uframes_t total = s.data.size() / frame;
      snd_pcm_uframes_t done = 0;
      while (done < total && !stop && Clock::now() < deadline) {
        const snd_pcm_sframes_t n = snd_pcm_writei(pcm.get(), s.data.data() + done * frame, total - done);
        if (n == -EAGAIN) {
          snd_pcm_wait(pcm.get(), 20);
        } else if (n < 0) {
          if (snd_pcm_recover(pcm.get(), static_cast<int>(n), 1) < 0) break;
        } else {
          done += static_cast<snd_pcm_uframes_t>(n);
        }
      }
      snd_pcm_sframes_t delay = 0;
      while (!stop && Clock::now() < deadline && snd_pcm_delay(pcm.get(), &delay) == 0 && delay > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  }
  snd_config_update_free_global();
}

// The one sound output of the process: the thread of an asynchronous sound is joined before the
// next sound and at the end of the program.
class Player {
 public:
  ~Player() { Stop(); }

  void Start(WavSound sound, PlayMode mode) {
    std::lock_guard lock(m_mutex);
    Stop();
    m_stop = false;
    if (mode == PlayMode::Sync) {
      Play(sound, m_stop);
      return;
    }
    m_thread = std::thread([this, s = std::move(sound)] { Play(s, m_stop); });
  }

  std::atomic<uint32_t> volume{0xFFFFFFFF};

 private:
  void Stop() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
  }

  std::mutex m_mutex;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

Player& ThePlayer() {
  static Player player;
  return player;
}

}  // namespace

void SetVolume(uint32_t volumeWord) { ThePlayer().volume = volumeWord; }
uint32_t Volume() { return ThePlayer().volume; }

void PlayWavFile(const std::string& path, PlayMode mode) {
  auto sound = ReadWav(path);
  if (!sound) return;
  ApplyVolume(sound.value(), Volume());
  ThePlayer().Start(std::move(sound.value()), mode);
}

}  // namespace sound
