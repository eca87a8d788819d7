#include "recorder/capture/CaptureEngine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <thread>

#include "platform/media/MsVideo1Encoder.h"
#include "recorder/capture/CaptureRules.h"
#include "recorder/capture/CursorDrawing.h"
#include "recorder/capture/FileNaming.h"
#include "recorder/capture/FrameTiming.h"
#include "recorder/engine/PartialAviFile.h"
#include "recorder/engine/ReserveFile.h"

namespace reelsp2 {

namespace {
constexpr uint32_t kDib = FourCC("DIB ");
constexpr uint32_t kMsvc = FourCC("MSVC");
constexpr uint32_t kMrle = FourCC("MRLE");
}  // namespace

media::BitmapFormat BuildCaptureBitmapInfo(int32_t width, int32_t height, int32_t maxBpp, int displayBits) {
  const int depth = maxBpp != 0 && maxBpp < displayBits ? maxBpp : displayBits;
  media::BitmapFormat b;
  b.biWidth = width;
  b.biHeight = height;
  b.biBitCount = uint16_t(depth);
  b.biCompression = media::kBiRgb;
  b.biSizeImage = depth >= 8 ? media::DibStride(width, depth) * uint32_t(height) : 0;
  if (depth == 8) b.colors = media::FixedPalette();
  return b;
}

std::unique_ptr<sound::SoundInput> MakeWaveInput() { return std::make_unique<sound::WaveInput>(); }

CaptureEngine::CaptureEngine(ICaptureHost& host, ScreenSourceFactory screens, const SoundInputFactory& sounds)
    : m_host(host), m_screens(std::move(screens)), m_soundInput(sounds()) {}

CaptureEngine::~CaptureEngine() { StopRecording(); }

std::string CaptureEngine::PartialFileName(const std::string& aviFileName) { return aviFileName + ".recording"; }

RecorderSettings CaptureEngine::Settings() const {
  RecorderSettings s = m_settings;
  s.StartX = m_startX.load();
  s.StartY = m_startY.load();
  return s;
}

void CaptureEngine::SetRecordState(int32_t state) {
  // The pause stops the sound and the resume starts it again; the start of a recording starts it
  // once its timer runs.
  const int32_t was = RecordState();
  if (m_soundInput->IsOpen() && was != Stopped && state != was) {
    if (state == Paused) {
      // What was recorded up to the pause is kept; a failed write has ended the recording.
      OnSoundReady();
      if (!m_active) return;
      m_soundInput->Stop();
    } else if (state == Recording) {
      m_soundInput->Start();
    }
  }
  m_recordState.store(state, std::memory_order_release);
  m_host.WriteRecordStatus(state);
}

bool CaptureEngine::FailStart(const std::string& text) {
  StopRecording();
  m_host.ShowMessage(text);
  return false;
}

bool CaptureEngine::StartRecording(int32_t initialState, RecorderSettings& settings, const std::string& soundFolder) {
  if (m_active) return false;
  if (const std::string problem = CaptureSettingsProblem(settings); !problem.empty()) {
    m_host.ShowMessage(problem);
    return false;
  }
  auto source = m_screens(settings.Width, settings.Height);
  if (!source) {
    m_host.ShowMessage(source.error().message);
    return false;
  }
  m_source = std::move(source.value());
  m_active = true;
  m_settings = settings;
  m_startX = settings.StartX;
  m_startY = settings.StartY;
  m_virtualScreen = m_source->VirtualScreen();
  m_framesDropped = 0;
  m_framesGrabbed = 0;
  m_framesWritten = 0;
  m_grabEnabled = 1;
  m_timerEnded = false;
  m_writeFailed = false;
  m_encodeFromGrab = false;

  m_captureBitmap = BuildCaptureBitmapInfo(settings.Width, settings.Height, settings.MaxBpp, m_source->BitsPerPixel());
  const int depth = m_captureBitmap.biBitCount;
  if (depth != 8 && depth != 16 && depth != 24 && depth != 32) {
    return FailStart("Frames can be captured at 8, 16, 24 or 32 bits per pixel only.");
  }
  const uint32_t defaultCode = depth > 8 ? kMsvc : depth == 8 ? kMrle : kDib;

  std::string name = AviFileName(settings.AVIFileName);
  FinishCutOffRecording(name, settings.IncFilename != 0);
  if (settings.IncFilename != 0) {
    auto numbered = NextNumberedFileName(name, FileExists);
    if (!numbered) return FailStart(numbered.error().message);
    name = numbered.value();
    settings.AVIFileName = name;
    m_settings.AVIFileName = name;
  }
  // An older file of this name stays as it is until this recording has frames to replace it.
  m_fileName = name;

  // Marked first: a reserve file that could be begun but not written whole goes at the stop too.
  m_reserveCreated = true;
  if (!CreateReserveFile(name)) {
    std::string text = m_host.LoadResString(117);
    const size_t at = text.find("%s");
    if (at == std::string::npos) text = ReserveFileName(name);
    else text.replace(at, 2, ReserveFileName(name));
    return FailStart(text);
  }

  try {
    m_file = std::make_unique<SampleFileIO>(PartialFileName(name));
  } catch (const std::exception& e) {
    return FailStart(e.what());
  }
  m_writer = std::make_unique<AVIOutputFile>();

  m_fccHandler = settings.Compressor != 0 ? uint32_t(settings.Compressor) : defaultCode;
  // Uncompressed frames are written without the fourth byte, which readers take for alpha: opaque,
  // and a quarter less to write.
  if (depth == 32 && (m_fccHandler == kMsvc || m_fccHandler == kDib)) {
    m_captureBitmap.biBitCount = 24;
    m_captureBitmap.biSizeImage = media::DibStride(settings.Width, 24) * uint32_t(settings.Height);
  }
  if (m_fccHandler != kDib) {
    m_encoder = media::OpenVideoEncoder(m_fccHandler);
    if (!m_encoder) return FailStart(kNoCompressor);
    // Frames at the screen's own depth, and the 24-bit frames of our Video 1 (whose colours a
    // 32-bit pixel holds whole), go to the encoder as grabbed, top row first: no turned or
    // narrowed copy.
    const bool ownVideo1 = dynamic_cast<media::MsVideo1Encoder*>(m_encoder.get()) != nullptr;
    m_encodeFromGrab = m_captureBitmap.biBitCount == 32 || (m_captureBitmap.biBitCount == 24 && ownVideo1);
    media::BitmapFormat input = m_captureBitmap;
    if (m_encodeFromGrab) {
      input.biBitCount = 32;
      input.biHeight = -settings.Height;
      input.biSizeImage = media::DibStride(settings.Width, 32) * uint32_t(settings.Height);
    }
    if (!m_encoder->Start(input, settings.Compress * 100, settings.KeyFrames)) {
      return FailStart(kCompressorRefused);
    }
  }

  m_video = m_writer->CreateVideoStream();
  const std::string format = m_encoder ? m_encoder->OutputFormat().Bytes() : m_captureBitmap.Bytes();
  m_video->SetFormat(format.data(), int32_t(format.size()));
  m_video->SetStreamInfo(VideoStreamHeader(m_encoder ? m_fccHandler : kDib, settings.FPS, settings.FPSPlay,
                                           settings.Compress, settings.Width, settings.Height));
  if (settings.RecSound != 0) {
    // A format the device cannot take records at the default one.
    CWave wave;
    wave.SetWaveFormat(settings.SoundDevID, settings.SoundChannels, settings.SoundSampRate, settings.SoundSampSize);
    m_sound = std::make_unique<SoundTrack>(wave.Format(), settings.ClickVolume, soundFolder);
    // A file with an audio stream that never gets a block would claim a sound it does not have.
    if (OpenSound()) m_sound->Setup(*m_writer);
    else m_sound.reset();
  }
  try {
    if (!m_writer->Init(m_file.get())) return FailStart(kFileWriteFailure);
  } catch (const std::exception& e) {
    return FailStart(e.what());
  }

  m_frameBytes = media::DibStride(settings.Width, m_captureBitmap.biBitCount) * uint32_t(settings.Height);
  m_paletteStamp = 0;
  m_lastWrittenStamp = -1;
  m_grabIndex = -1;
  m_writeIndex = -1;
  // The source's own frame memory spares a copy of every frame grabbed.
  m_ring.Allocate(size_t(settings.Width) * size_t(settings.Height) * 4, [this] { return m_source->FrameMemory(); });
  // Only frames that are converted need a buffer of their own.
  if (!m_encodeFromGrab) m_dib.assign(m_frameBytes, 0);

  screen::PointerState pointer;
  m_source->Pointer(pointer);
  m_panOriginX = pointer.x;
  m_panOriginY = pointer.y;
  SetRecordState(initialState);

  m_periodMs = 1000.0 / settings.FPS;
  m_nominalDelayMs = int32_t(std::lround(m_periodMs));
  m_timerTicks = 0;
  m_startTimeMs = timer::MonotonicMilliseconds();
  // Set before the timer's thread starts, which reads it.
  m_frameWindow = settings.ShowRect != 0 && settings.BlinkRect == 0;
  if (!m_timer.Start(m_nominalDelayMs, [this] { return FrameTimerProc(); })) {
    return FailStart("The frame timer could not be started.");
  }
  StartSound(initialState);

  if (m_frameWindow) {
    m_host.ShowFrameWindow({settings.StartX, settings.StartY, settings.StartX + settings.Width,
                            settings.StartY + settings.Height},
                           initialState == Recording);
  }
  return true;
}

// Told on the status line: a box would hold up the recording starting now, which a hidden
// recorder's command line or an automation client waits for.
void CaptureEngine::FinishCutOffRecording(const std::string& name, bool incFilename) {
  const std::string partial = PartialFileName(name);
  if (!FileExists(partial)) return;
  // Its reserve file holds nothing; a new recording of another number would leave it behind.
  DeleteReserveFile(name);
  auto target = RecoveredFileName(name, incFilename, FileExists);
  if (!target) {
    m_host.ShowStatus("A recording cut off before its end is kept as " + partial + ": " + target.error().message);
    return;
  }
  auto finished = FinishPartialAvi(partial, target.value());
  if (finished) {
    std::remove(partial.c_str());
    m_host.ShowStatus("A recording cut off before its end is finished as " + target.value() + " (" +
                      std::to_string(finished.value()) + " frames).");
    return;
  }
  std::remove(target.value().c_str());
  // Nothing to keep; the new recording writes over it.
  if (finished.error().kind == PartialAviError::NoFrames) return;
  // Out of the way of the new recording, as it is: it may still play.
  const std::string kept = target.value() + ".recording";
  const bool moved = std::rename(partial.c_str(), kept.c_str()) == 0;
  m_host.ShowStatus("A recording cut off before its end could not be finished (" + finished.error().message +
                    ") and is kept as " + (moved ? kept : partial) + ".");
}

void CaptureEngine::StopRecording() {
  if (!m_active) return;
  const std::function<void()> report = FinishRecording();
  // Idle before anything is shown: while a box waits for its answer, a second copy asking for the
  // state hears that the recording has ended.
  m_host.RecordingStopped();
  report();
}

std::function<void()> CaptureEngine::FinishRecording() {
  m_recordState.store(Stopped, std::memory_order_release);
  m_timer.Kill();
  m_host.WriteRecordStatus(Stopped);

  m_encoder.reset();
  if (m_frameWindow) m_host.HideFrameWindow();
  m_frameWindow = false;
  if (m_reserveCreated) DeleteReserveFile(m_fileName);
  m_reserveCreated = false;

  // Every block recorded before the stop belongs in the file, unless a write has failed already:
  // its message is the one the user gets.
  const bool soundWritten = m_writeFailed || FlushSound();
  m_soundInput->Close();

  std::string finishFailure;
  bool finished = m_file == nullptr;
  if (m_file != nullptr) {
    try {
      m_writer->Finalize();
      finished = true;
    } catch (const std::exception& e) {
      finishFailure = e.what();
    }
  }
  m_video = nullptr;
  m_sound.reset();
  m_writer.reset();
  m_file.reset();
  m_ring.Release();  // before the source, which may own the frames' memory
  m_source.reset();
  m_dib = {};
  m_compressed = {};
  m_active = false;

  const std::string soundFailure = soundWritten ? "" : m_host.LoadResString(kSoundWriteFailureString);
  const std::string partial = PartialFileName(m_fileName);
  const int32_t written = m_framesWritten.load();
  std::string failure;
  if (!finished) {
    // What was written may not play: keep it apart, and an older file of the name whole.
    failure = finishFailure + ": the recording could not be finished and is kept as " + partial + ".";
  } else if (written == 0) {
    std::remove(partial.c_str());
  } else if (std::rename(partial.c_str(), m_fileName.c_str()) != 0) {
    failure = "The recording could not be named " + m_fileName + " and is kept as " + partial + ".";
  }
  const int32_t dropped = m_framesDropped.load();
  return [this, soundFailure, failure, finished, written, dropped] {
    if (!soundFailure.empty()) m_host.ShowMessage(soundFailure);
    if (!failure.empty()) return m_host.ShowMessage(failure);
    if (!finished || written == 0) return;
    if (written < 0) m_host.ShowFrameRateReport();
    else m_host.ShowRecordResult(written, dropped);
  };
}

void CaptureEngine::OnEngineMessage(const EngineMessage& message) {
  switch (message.kind) {
    case EngineMessage::FrameReady: WriteVideoFrame(0); break;
    case EngineMessage::FrameDropped: WriteVideoFrame(2); break;
    case EngineMessage::StopForDrops: StopRecording(); break;
    case EngineMessage::GrabFailed: WriteFailed(message.text); break;
    case EngineMessage::AreaMoved:
      if (m_frameWindow) m_host.MoveFrameWindow(message.x, message.y);
      m_host.AreaPanned(message.x, message.y);
      break;
  }
}

void CaptureEngine::WriteFailed(const std::string& text) {
  m_writeFailed = true;
  StopRecording();
  m_host.ShowMessage(text);
}

void CaptureEngine::WriteVideoFrame(int kind) {
  if (m_framesWritten.load() < 0 || RecordState() == Stopped || m_video == nullptr) return;
  if (kind == 2) {
    try {
      m_video->Write(0, nullptr, 0, 1);
    } catch (const std::exception& e) {
      return WriteFailed(e.what());
    }
    ++m_framesWritten;
    return WriteSoundToPicture();
  }
  const int start = std::max(m_writeIndex, 0);
  int index = m_writeIndex;
  do {
    index = FrameRing::Next(index);
  } while (!m_ring.Busy(index) && index != start);
  m_writeIndex = index;
  if (!m_ring.Busy(index)) return;

  FrameSlot& slot = m_ring.Slot(index);
  if (RecordState() == Recording) {
    if (slot.paletteStamp > m_lastWrittenStamp) {
      const std::string format = m_captureBitmap.Bytes();
      m_video->SetFormat(format.data(), int32_t(format.size()));
      m_lastWrittenStamp = slot.paletteStamp;
    }
    try {
      if (!m_encodeFromGrab) {
        media::BgraToDib(slot.pixels.data(), m_settings.Width, m_settings.Height, m_captureBitmap.biBitCount,
                         m_dib.data());
      }
      if (m_encoder) {
        bool key = false;
        const uint8_t* frame = m_encodeFromGrab ? slot.pixels.data() : m_dib.data();
        if (!m_encoder->Compress(frame, m_compressed, key)) return WriteFailed(kCompressionFailure);
        m_video->Write(key ? 1 : 0, m_compressed.data(), uint32_t(m_compressed.size()), 1);
      } else {
        m_video->Write(1, m_dib.data(), m_frameBytes, 1);
      }
    } catch (const std::exception& e) {
      return WriteFailed(e.what());
    }
    ++m_framesWritten;
    m_ring.Free(index);
    return WriteSoundToPicture();
  }
  m_ring.Free(index);
}

std::optional<int> CaptureEngine::FrameTimerProc() {
  if (RecordState() == Stopped) return std::nullopt;
  ++m_timerTicks;
  const int64_t elapsed = int64_t(uint32_t(timer::MonotonicMilliseconds() - m_startTimeMs));
  const int64_t error = elapsed - int64_t(std::llround(m_timerTicks * m_periodMs));
  const int32_t delay = NextFrameDelay(error, m_nominalDelayMs);
  try {
    std::lock_guard lock(m_grabLock);
    if (m_grabEnabled.load() != 0) GrabFrameLocked();
  } catch (const std::exception& e) {
    // The recording stops on the window's thread, which tells the user; the chain ends here.
    m_timerEnded = true;
    m_host.PostEngineMessage({EngineMessage::GrabFailed, 0, 0, e.what()});
    return std::nullopt;
  }
  if (m_timerEnded.load()) return std::nullopt;
  return delay;
}

void CaptureEngine::GrabFrame() {
  std::lock_guard lock(m_grabLock);
  GrabFrameLocked();
}

void CaptureEngine::GrabFrameLocked() {
  if (m_source == nullptr) return;
  const RecorderSettings& s = m_settings;
  screen::PointerState pointer;
  if (!m_source->Pointer(pointer)) {
    pointer.x = m_panOriginX;
    pointer.y = m_panOriginY;
  }
  int32_t startX = m_startX.load(), startY = m_startY.load();
  const bool panning = PanningOn(s.PanLocked, s.PanModifiers, pointer);
  const int32_t dx = pointer.x - m_panOriginX, dy = pointer.y - m_panOriginY;
  if (panning) {
    PanArea(startX, startY, s.Width, s.Height, dx, dy, m_virtualScreen);
    m_startX = startX;
    m_startY = startY;
  }
  // The windows that follow the area are moved by the window's thread, which owns them.
  if (panning && (dx != 0 || dy != 0)) m_host.PostEngineMessage({EngineMessage::AreaMoved, startX, startY});
  m_panOriginX = pointer.x;
  m_panOriginY = pointer.y;

  const bool flash = FlashShows(s, startX, startY, m_virtualScreen);
  const auto t0 = std::chrono::steady_clock::now();
  const screen::Rect flashRect{startX - 2, startY - 2, startX + s.Width + 2, startY + s.Height + 2};
  const int penWidth = RecordState() == Recording ? 3 : 0;
  if (flash) m_source->XorRectangle(flashRect, penWidth);

  if (RecordState() != Paused) {
    const bool drawCursor = s.RecordCursor == 1 && CursorOnArea(pointer.x, pointer.y, startX, startY, s.Width, s.Height);
    const int next = FrameRing::Next(m_grabIndex);
    if (m_ring.Busy(next)) {
      const int32_t dropped = ++m_framesDropped;
      const int32_t counted = ++m_framesWritten;
      // Judged on its first few frames, a recording that would keep nearly all of them stops at a
      // start-up stall: the rule waits for a second's worth of frames.
      const bool aSecondCounted = m_framesGrabbed.load() + dropped >= std::ceil(s.FPS);
      if (aSecondCounted && 2 * dropped > counted) {
        m_timerEnded = true;
        m_framesWritten = -10;
        m_host.PostEngineMessage({EngineMessage::StopForDrops});
      } else {
        m_host.PostEngineMessage({EngineMessage::FrameDropped});
      }
    } else if (RecordState() == Recording) {
      m_grabIndex = next;
      FrameSlot& slot = m_ring.Slot(next);
      slot.paletteStamp = m_paletteStamp.load();
      FrameSlot& last = m_ring.Slot(FrameRing::kLastScreen);
      const int32_t every = std::max(s.CursFrame, 1);
      if (m_framesGrabbed.load() % every != 0) {
        std::memcpy(slot.pixels.data(), last.pixels.data(), slot.pixels.size());
      } else {
        if (!m_source->Grab(startX, startY, slot.pixels.data())) std::memset(slot.pixels.data(), 0, slot.pixels.size());
        if (every > 1) std::memcpy(last.pixels.data(), slot.pixels.data(), slot.pixels.size());
      }
      ++m_framesGrabbed;
      if (drawCursor) {
        const FrameView view{slot.pixels.data(), s.Width, s.Height};
        if (m_source->Cursor(m_cursor)) {
          DrawCursor(view, m_cursor, pointer.x - m_cursor.xHot - startX, pointer.y - m_cursor.yHot - startY);
        }
        if (s.AddStarburst != 0 && s.StarSize != 0 && (pointer.leftButton || pointer.rightButton)) {
          DrawStarburst(view, pointer.x - startX, pointer.y - startY, s.StarSize,
                        uint32_t(pointer.leftButton ? s.LClickColor : s.RClickColor));
        }
      }
      if (RecordState() != Paused) m_ring.Publish(next);
      m_host.PostEngineMessage({EngineMessage::FrameReady});
    }
  }

  if (flash) {
    std::this_thread::sleep_until(t0 + std::chrono::milliseconds(15));
    m_source->XorRectangle(flashRect, penWidth);
  }
}

void CaptureEngine::GrabSingleFrame() {
  TakeSingleFrame();
  WriteSingleFrame();
}

bool CaptureEngine::TakeSingleFrame() {
  // Frames grabbed before the pause and still waiting are discarded now rather than when their
  // messages come, so that the ring has room and the single frame is never dropped.
  for (int i = 0; i < FrameRing::kRotating; ++i) {
    if (m_ring.Busy(i)) m_ring.Free(i);
  }
  std::lock_guard lock(m_grabLock);
  m_grabEnabled = 0;
  m_recordState.store(Recording, std::memory_order_release);
  // With the ring empty, every single frame goes through its first slot: one frame's memory,
  // still in the cache when the frame is compressed, rather than ten in turn.
  m_grabIndex = -1;
  m_writeIndex = -1;
  const int32_t before = m_framesGrabbed.load();
  GrabFrameLocked();
  return m_framesGrabbed.load() > before;
}

void CaptureEngine::WriteSingleFrame() {
  WriteVideoFrame(0);
  SetRecordState(Paused);
  m_grabEnabled = 1;
  if (m_sound == nullptr || RecordState() == Stopped) return;
  m_sound->AddSilence(m_settings.FPSPlay);
  WriteSoundToPicture();
}

int64_t CaptureEngine::SoundFramesOfPicture() const {
  const AVIStreamHeader& h = m_video->GetStreamInfo();
  if (h.dwRate == 0) return 0;
  return int64_t(h.dwLength) * h.dwScale * m_sound->Format().nSamplesPerSec / h.dwRate;
}

void CaptureEngine::WriteSoundToPicture() {
  if (m_sound == nullptr || m_video == nullptr || m_writeFailed) return;
  try {
    m_sound->WriteUpTo(SoundFramesOfPicture());
  } catch (const std::exception&) {
    WriteFailed(m_host.LoadResString(kSoundWriteFailureString));
  }
}

bool CaptureEngine::OpenSound() {
  const WaveFormatEx& f = m_sound->Format();
  const size_t bytes = size_t(std::max<uint32_t>(1, f.nSamplesPerSec / 11025)) * (f.wBitsPerSample / 8) * 4096;
  const std::string device = sound::CaptureDeviceName(m_settings.SoundDevID);
  auto opened = m_soundInput->Open(device, {f.nChannels, f.nSamplesPerSec, f.wBitsPerSample}, bytes, false);
  if (opened) return true;
  // Short enough for the status line; the device's own words add nothing a user can act on.
  const char* why = opened.error().kind == sound::CaptureError::FormatRefused ? " refuses the format." : " cannot be opened.";
  m_host.ShowStatus("No sound: the sound input " + device + why);
  return false;
}

void CaptureEngine::StartSound(int32_t initialState) {
  if (m_sound == nullptr || initialState != Recording || m_soundInput->Start()) return;
  m_host.ShowStatus("No sound: the sound input " + sound::CaptureDeviceName(m_settings.SoundDevID) +
                    " does not start.");
}

void CaptureEngine::OnSoundReady() {
  if (!m_active) return;
  std::vector<std::vector<uint8_t>> blocks = m_soundInput->ReadBlocks();
  if (m_sound == nullptr) return;
  for (auto& block : blocks) m_sound->TakeBlock(block);
  WriteSoundToPicture();
}

bool CaptureEngine::FlushSound() {
  if (!m_soundInput->IsOpen() || m_sound == nullptr) return true;
  for (auto& block : m_soundInput->ReadBlocks()) m_sound->TakeBlock(block);
  std::vector<uint8_t> last = m_soundInput->TakePartialBlock();
  m_sound->TakeBlock(last);
  try {
    m_sound->Finish(SoundFramesOfPicture());
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void CaptureEngine::NoteMouseClick(MouseClick click) {
  if (m_sound != nullptr && RecordState() == Recording) m_sound->NoteMouseClick(click);
}

void CaptureEngine::MoveArea(int32_t startX, int32_t startY) {
  if (!m_active) return;
  m_startX = startX;
  m_startY = startY;
  if (m_frameWindow) m_host.MoveFrameWindow(startX, startY);
}

void CaptureEngine::OnSingleShot() {
  if (RecordState() == Paused) GrabSingleFrame();
}

void CaptureEngine::OnPaletteChanged() {
  // The capture palette is fixed, so a palette change only renews the stream format.
  if (RecordState() != Stopped) ++m_paletteStamp;
}

}  // namespace reelsp2
