#pragma once
// The capture engine's tests: a window side that keeps what the engine posts and shows, a made-up
// screen, and the frames of a recorded file read back.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "recorder/capture/CaptureEngine.h"

namespace capturetest {

class TestHost : public reelsp2::ICaptureHost {
 public:
  void PostEngineMessage(const reelsp2::EngineMessage& message) override;
  void WriteRecordStatus(int32_t state) override { statuses.push_back(state); }
  std::string LoadResString(int id) override;
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    events.push_back("message");
  }
  void ShowStatus(const std::string& text) override { statusLines.push_back(text); }
  void ShowFrameRateReport() override {
    ++frameRateReports;
    events.push_back("frame-rate report");
  }
  void ShowRecordResult(int32_t written, int32_t dropped) override {
    results.push_back({written, dropped});
    events.push_back("result");
  }
  void ShowFrameWindow(const screen::Rect& area, bool) override { frameWindow = area; }
  void MoveFrameWindow(int32_t x, int32_t y) override { frameWindowMoves.push_back({x, y}); }
  void AreaPanned(int32_t x, int32_t y) override { areaPans.push_back({x, y}); }
  void HideFrameWindow() override { frameWindowHidden = true; }
  void RecordingStopped() override {
    ++stops;
    events.push_back("stopped");
  }

  // The messages posted so far, taken out.
  std::vector<reelsp2::EngineMessage> Take();
  // Hands every posted message to the engine, as the window's loop does; the number handed.
  int Dispatch(reelsp2::CaptureEngine& engine);

  std::vector<int32_t> statuses;
  std::vector<std::string> messages;
  std::vector<std::string> statusLines;
  int frameRateReports = 0;
  std::vector<std::pair<int32_t, int32_t>> results;
  screen::Rect frameWindow;
  std::vector<std::pair<int32_t, int32_t>> frameWindowMoves;
  std::vector<std::pair<int32_t, int32_t>> areaPans;
  bool frameWindowHidden = false;
  int stops = 0;
  // What the user was shown and when the window went idle, in order.
  std::vector<std::string> events;

 private:
  std::mutex m_lock;
  std::vector<reelsp2::EngineMessage> m_posted;
};

// What the made-up screen shows and what was asked of it; shared with the test, which changes the
// pointer between grabs.
struct FakeScreenState {
  screen::Rect virtualScreen{0, 0, 1920, 1080};
  int bitsPerPixel = 32;
  screen::PointerState pointer;
  std::vector<std::pair<int32_t, int32_t>> grabs;  // where each screen read was made
  int cursorReads = 0;
  int xorRectangles = 0;
  std::string openError;  // a source that cannot open
};

// Each screen read fills the frame with the grab's number (1, 2, ...) in every byte; the cursor is
// a 2 × 2 white square with its hot spot at its top left.
reelsp2::ScreenSourceFactory FakeScreen(std::shared_ptr<FakeScreenState> state);

// Settings for a test recording into folder: a rate so low that the timer never fires within a
// test, so that the test drives every grab itself.
reelsp2::RecorderSettings QuietSettings(const std::string& file);

// The data of every video chunk of an AVI file in order, and the key-frame flags of its 'idx1'.
struct AviFrames {
  std::vector<std::string> chunks;
  std::vector<bool> keys;
  std::string strh;  // the video stream header's 56 bytes
  std::string strf;
};
AviFrames ReadAviFrames(const std::string& path);

}  // namespace capturetest
