#include "postprocessor/windows/Reelsp2Recorder.h"

#include <utility>
#include <vector>

#include "platform/automation/Reelsp2Application.h"

namespace vesk {

namespace {

using namespace automation;

// The recorder only queues its work on these calls; an answer this late means it hangs.
constexpr int kCallTimeoutMs = 10000;
// StopRec returns once the AVI file is finished, which takes longer for a long recording.
constexpr int kStopTimeoutMs = 60000;
// The compression quality every recording asks for.
constexpr int16_t kFullQuality = 100;

}  // namespace

Reelsp2Recorder::Reelsp2Recorder(std::unique_ptr<AutomationObject> object) : m_object(std::move(object)) {
  m_object->SetCallTimeout(kCallTimeoutMs);
}

std::unique_ptr<Reelsp2Recorder> Reelsp2Recorder::Create() {
  auto created = AutomationObject::Create(Reelsp2Application());
  if (!created) return nullptr;
  return std::unique_ptr<Reelsp2Recorder>(new Reelsp2Recorder(std::move(created.value())));
}

bool Reelsp2Recorder::StartPaused(const RecordingSetup& setup) {
  if (!m_object->Call(kDisableHotKeys)) return false;
  const std::pair<int32_t, Value> puts[] = {
      {kFileName, setup.fileName},   {kStartX, setup.startX},
      {kStartY, setup.startY},       {kWidth, setup.width},
      {kHeight, setup.height},       {kFlashRect, false},
      // Sent as the 16-bit integer it is; the recorder takes it as its floating-point rate.
      {kPlaybackRate, setup.playbackRate}, {kCompQuality, kFullQuality},
      {kIncrementFileName, false},   {kRecordSound, false},
      {kRecordCursor, false},
  };
  for (const auto& [dispid, value] : puts)
    if (!m_object->Put(dispid, value)) return false;
  return static_cast<bool>(m_object->Call(kPauseRec));
}

bool Reelsp2Recorder::CaptureSingleFrame() {
  auto taken = m_object->Call(kCaptureSingleFrame);
  const bool* ok = taken ? std::get_if<bool>(&taken.value()) : nullptr;
  return ok != nullptr && *ok;
}

int16_t Reelsp2Recorder::StopRec() {
  m_object->SetCallTimeout(kStopTimeoutMs);
  auto stopped = m_object->Call(kStopRec);
  m_object->SetCallTimeout(kCallTimeoutMs);
  // A recorder that has ended has nothing left to stop.
  const int16_t* state = stopped ? std::get_if<int16_t>(&stopped.value()) : nullptr;
  return state != nullptr ? *state : int16_t{0};
}

}  // namespace vesk
