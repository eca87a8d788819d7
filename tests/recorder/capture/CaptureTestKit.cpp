/*
 * Backs the capture engine's tests with a host, an invented screen and a reader for finished AVI
 * files. What the engine posts waits in a locked queue until Dispatch hands it back to the engine.
 * FakeSource answers from a FakeScreenState that the test holds too, so a test can change the
 * pointer or count grabs while recording.
 */
#include "tests/recorder/capture/CaptureTestKit.h"

#include <cstring>

#include "platform/base/Bytes.h"
#include "tests/recorder/engine/AviTestKit.h"

namespace capturetest {

void TestHost::PostEngineMessage(const reelsp2::EngineMessage& message) {
  std::lock_guard lock(m_lock);
  m_posted.push_back(message);
}

std::string TestHost::LoadResString(int id) {
  return id == 117 ? "Cannot create the reserve file %s" : "string " + std::to_string(id);
}

std::vector<reelsp2::EngineMessage> TestHost::Take() {
  std::lock_guard lock(m_lock);
  return std::exchange(m_posted, {});
}

// Take has released the lock before the engine runs, so a handler may post again without
// deadlocking on the non-recursive mutex. Such messages land in the next batch, and the loop ends
// only at an empty one.
int TestHost::Dispatch(reelsp2::CaptureEngine& engine) {
  int n = 0;
  for (;;) {
    const std::vector<reelsp2::EngineMessage> batch = Take();
    if (batch.empty()) return n;
    for (const reelsp2::EngineMessage& m : batch) engine.OnEngineMessage(m);
    n += int(batch.size());
  }
}

namespace {

class FakeSource : public reelsp2::IScreenSource {
 public:
  FakeSource(std::shared_ptr<FakeScreenState> state, int32_t width, int32_t height)
      : m_state(std::move(state)), m_width(width), m_height(height) {}
  screen::Rect VirtualScreen() override { return m_state->virtualScreen; }
  int BitsPerPixel() override { return m_state->bitsPerPixel; }
  bool Pointer(screen::PointerState& p) override {
    p = m_state->pointer;
    return true;
  }
  bool Cursor(screen::CursorImage& image) override {
    ++m_state->cursorReads;
    image = {m_state->pointer.x, m_state->pointer.y, 0, 0, 2, 2, std::vector<uint32_t>(4, 0xFFFFFFFFu)};
    return true;
  }
  bool Grab(int32_t x, int32_t y, uint8_t* bgra) override {
    // The grab is recorded first, so the first frame is filled with 1 and not 0. memset keeps only
    // the low byte: grab 256 would fill with 0.
    m_state->grabs.push_back({x, y});
    std::memset(bgra, int(m_state->grabs.size()), size_t(m_width) * size_t(m_height) * 4);
    return true;
  }
  void XorRectangle(const screen::Rect&, int) override { ++m_state->xorRectangles; }

 private:
  std::shared_ptr<FakeScreenState> m_state;
  int32_t m_width, m_height;
};

}  // namespace

reelsp2::ScreenSourceFactory FakeScreen(std::shared_ptr<FakeScreenState> state) {
  return [state](int32_t width, int32_t height)
             -> base::Result<std::unique_ptr<reelsp2::IScreenSource>, screen::ScreenError> {
    // Looked at on each opening, so a test can still set openError after the factory is made.
    if (!state->openError.empty()) {
      return base::Error<screen::ScreenError>{screen::ScreenError::NoDisplay, state->openError, {}};
    }
    return std::unique_ptr<reelsp2::IScreenSource>(std::make_unique<FakeSource>(state, width, height));
  };
}

reelsp2::RecorderSettings QuietSettings(const std::string& file) {
  reelsp2::RecorderSettings s;
  s.AVIFileName = file;
  s.IncFilename = 0;
  s.Width = 32;
  s.Height = 16;
  s.FPS = 0.01;
  s.FPSPlay = 0.01;
  s.ShowRect = 0;
  s.RecSound = 0;
  return s;
}

AviFrames ReadAviFrames(const std::string& path) {
  const std::string bytes = testkit::ReadFile(path);
  AviFrames out;
  for (const avitest::Chunk& c : avitest::WalkRiff(bytes)) {
    const std::string body = bytes.substr(size_t(c.pos + 8), c.size);
    // Only the first header is kept, so that of a later stream does not replace it.
    if (c.id == "strh" && out.strh.empty()) out.strh = body;
    if (c.id == "strf" && out.strf.empty()) out.strf = body;
    if (c.id.size() == 4 && c.id.substr(0, 2) == "00" && (c.id.substr(2) == "db" || c.id.substr(2) == "dc")) {
      out.chunks.push_back(body);
    }
    if (c.id == "idx1") {
      // An index entry is 16 bytes with its flags at offset 4, where 0x10 marks a key frame.
      // Entries are taken whatever their id, so keys match chunks one to one only in a file
      // without sound.
      for (size_t at = 0; at + 16 <= body.size(); at += 16) {
        out.keys.push_back((base::LoadU32(reinterpret_cast<const unsigned char*>(body.data()) + at + 4) & 0x10) != 0);
      }
    }
  }
  return out;
}

}  // namespace capturetest
