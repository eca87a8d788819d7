#pragma once
// The one running recording: its start and stop, the frame timer and the grabs on the timer's
// thread, and the writing of the grabbed frames on the window's thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/Bitmap.h"
#include "platform/media/VideoEncoder.h"
#include "platform/sound/WaveInput.h"
#include "platform/timer/FrameTimer.h"
#include "recorder/capture/CaptureHost.h"
#include "recorder/capture/RecorderSettings.h"
#include "recorder/capture/FrameRing.h"
#include "recorder/capture/ScreenSource.h"
#include "recorder/capture/SoundWriting.h"
#include "recorder/engine/AVIOutputFile.h"
#include "recorder/engine/SampleFileIO.h"

namespace reelsp2 {

inline constexpr const char* kNoCompressor = "Couldn't open video compressor";
inline constexpr const char* kCompressorRefused = "Couldn't start video compression";
inline constexpr const char* kCompressionFailure = "video compression failure";

// The capture bitmap of an area: depth the display's bits per pixel, lowered to maxBpp when that
// is non-zero and smaller; 8 bits take the fixed palette.
media::BitmapFormat BuildCaptureBitmapInfo(int32_t width, int32_t height, int32_t maxBpp, int displayBits);

// Makes the sound input the engine records from; the engine makes one and keeps it.
using SoundInputFactory = std::function<std::unique_ptr<sound::SoundInput>()>;
std::unique_ptr<sound::SoundInput> MakeWaveInput();

class CaptureEngine {
 public:
  CaptureEngine(ICaptureHost& host, ScreenSourceFactory screens, const SoundInputFactory& sounds = MakeWaveInput);
  ~CaptureEngine();  // stops a recording that still runs
  CaptureEngine(const CaptureEngine&) = delete;
  CaptureEngine& operator=(const CaptureEngine&) = delete;

  // initialState Recording or Paused. settings.AVIFileName receives the name recorded to; the click
  // sounds are read from soundFolder. True when the recording runs; every failure is shown and
  // leaves nothing behind.
  bool StartRecording(int32_t initialState, RecorderSettings& settings, const std::string& soundFolder = "");
  void StopRecording();

  void OnEngineMessage(const EngineMessage& message);
  // kind 0 a grabbed frame is waiting, 2 a frame was dropped.
  void WriteVideoFrame(int kind);
  // One frame while paused: grabbed, then written. A caller waiting on the grab alone (the
  // automation's single frame) takes the two halves apart: the screen is read before it is
  // answered, and the frame is compressed and written while it draws the next one. Between the
  // halves the engine records with the timer's grabs held off; nothing else may run there.
  void GrabSingleFrame();
  // True when a frame was read.
  bool TakeSingleFrame();
  void WriteSingleFrame();
  void OnSingleShot();
  // The area's corner moved while a recording runs: the next grabs read there.
  void MoveArea(int32_t startX, int32_t startY);
  void OnPaletteChanged();

  // Sound: the window watches these descriptors and calls OnSoundReady when one is ready.
  std::vector<sound::PollDescriptor> SoundDescriptors() const { return m_soundInput->PollDescriptors(); }
  void OnSoundReady();
  // A mouse button went down or up; heard only while recording.
  void NoteMouseClick(MouseClick click);
  int32_t SoundXruns() const { return m_soundInput->Xruns(); }
  // True while the recording writes an audio stream.
  bool HasSound() const { return m_sound != nullptr; }

  // The grabbing thread's work, also called directly by tests that hold the writer back.
  std::optional<int> FrameTimerProc();
  void GrabFrame();

  int32_t RecordState() const { return m_recordState.load(std::memory_order_acquire); }
  void SetRecordState(int32_t state);
  int32_t framesWritten() const { return m_framesWritten.load(); }
  int32_t framesDropped() const { return m_framesDropped.load(); }
  int32_t framesGrabbed() const { return m_framesGrabbed.load(); }
  // The frames' format before compression, and the bytes of one frame in it.
  const media::BitmapFormat& CaptureBitmap() const { return m_captureBitmap; }
  uint32_t frameBytes() const { return m_frameBytes; }
  // The settings of the running (or last) recording, the area where panning left it.
  RecorderSettings Settings() const;
  // The temporary name frames are written to until the recording ends well.
  static std::string PartialFileName(const std::string& aviFileName);

 private:
  bool FailStart(const std::string& text);
  // A recording of that name cut off before its end (the program killed) is finished into a
  // playable file of a name of its own, and the user told.
  void FinishCutOffRecording(const std::string& name, bool incFilename);
  // Ends the recording and gives back what to tell the user about it.
  std::function<void()> FinishRecording();
  void GrabFrameLocked();
  void WriteFailed(const std::string& text);
  // False, with the reason on the status line, when the recording must go without sound.
  bool OpenSound();
  void StartSound(int32_t initialState);
  // The sound's length in sample frames that the video written so far lasts.
  int64_t SoundFramesOfPicture() const;
  // Writes the kept sound as far as the picture goes; a failed write ends the recording.
  void WriteSoundToPicture();
  // At the stop: the rest of the sound, the sound stream made as long as the picture. False when
  // a write failed.
  bool FlushSound();

  ICaptureHost& m_host;
  ScreenSourceFactory m_screens;

  // Shared between the two threads.
  std::atomic<int32_t> m_recordState{Stopped};
  std::atomic<int32_t> m_framesWritten{0};
  std::atomic<int32_t> m_framesDropped{0};
  std::atomic<int32_t> m_framesGrabbed{0};
  std::atomic<int32_t> m_grabEnabled{1};
  std::atomic<int32_t> m_startX{0};
  std::atomic<int32_t> m_startY{0};
  std::atomic<int32_t> m_paletteStamp{0};
  std::atomic<bool> m_timerEnded{false};
  FrameRing m_ring;
  // Held by each grab, so that a single frame taken on the window's thread never overlaps one of
  // the timer's.
  std::mutex m_grabLock;

  // Set at start, read by both threads while the recording runs.
  RecorderSettings m_settings;
  std::unique_ptr<IScreenSource> m_source;
  screen::Rect m_virtualScreen;
  double m_periodMs = 0;
  int32_t m_nominalDelayMs = 0;
  uint32_t m_startTimeMs = 0;
  bool m_frameWindow = false;

  // The grabbing thread's own (and the single frame's, under the grab lock).
  uint32_t m_timerTicks = 0;
  int32_t m_grabIndex = -1;
  int32_t m_panOriginX = 0;
  int32_t m_panOriginY = 0;
  screen::CursorImage m_cursor;

  // The window's thread's own.
  bool m_active = false;
  bool m_writeFailed = false;
  std::string m_fileName;
  bool m_reserveCreated = false;
  media::BitmapFormat m_captureBitmap;
  uint32_t m_fccHandler = 0;
  uint32_t m_frameBytes = 0;
  std::unique_ptr<media::VideoEncoder> m_encoder;
  std::unique_ptr<SampleFileIO> m_file;
  std::unique_ptr<AVIOutputFile> m_writer;
  IMediaOutputStream* m_video = nullptr;
  int32_t m_lastWrittenStamp = -1;
  int32_t m_writeIndex = -1;
  std::vector<uint8_t> m_dib;
  bool m_encodeFromGrab = false;  // the encoder takes the grabbed pixels themselves
  std::vector<uint8_t> m_compressed;
  timer::FrameTimer m_timer;
  std::unique_ptr<SoundTrack> m_sound;
  std::unique_ptr<sound::SoundInput> m_soundInput;
};

}  // namespace reelsp2
