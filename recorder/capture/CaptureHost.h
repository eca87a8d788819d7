#pragma once
// What the capture engine needs of the window that runs it: a message queue into its thread, the
// record status, the texts it shows, and the frame drawn around the area.
#include <cstdint>
#include <string>

#include "platform/screen/Display.h"

namespace reelsp2 {

enum RecordStateValue : int32_t { Stopped = 0, Recording = 1, Paused = 2 };

// Posted by the grabbing thread; the window hands each to CaptureEngine::OnEngineMessage in order.
struct EngineMessage {
  enum Kind { FrameReady, FrameDropped, StopForDrops, AreaMoved, GrabFailed };
  Kind kind = FrameReady;
  int32_t x = 0;  // AreaMoved: the area's new corner, where panning took it
  int32_t y = 0;
  std::string text{};  // GrabFailed: why
};

class ICaptureHost {
 public:
  virtual ~ICaptureHost() = default;
  // From any thread.
  virtual void PostEngineMessage(const EngineMessage& message) = 0;
  // The rest on the window's own thread.
  virtual void WriteRecordStatus(int32_t recordState) = 0;
  virtual std::string LoadResString(int id) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  // A note on the status line that holds nothing up: the recording goes on.
  virtual void ShowStatus(const std::string& text) = 0;
  // After a recording stopped for too many dropped frames.
  virtual void ShowFrameRateReport() = 0;
  // After a recording that kept frames: string 120 with both counts.
  virtual void ShowRecordResult(int32_t framesWritten, int32_t framesDropped) = 0;
  // The frame 2 pixels outside the area: red while recording, black otherwise.
  virtual void ShowFrameWindow(const screen::Rect& area, bool recording) = 0;
  virtual void MoveFrameWindow(int32_t startX, int32_t startY) = 0;
  // Panning moved the area's corner: what follows the area goes along, on the window's thread.
  virtual void AreaPanned(int32_t startX, int32_t startY) = 0;
  virtual void HideFrameWindow() = 0;
  // Last of every stop, whatever ended the recording: the window goes back to idle.
  virtual void RecordingStopped() = 0;
};

}  // namespace reelsp2
