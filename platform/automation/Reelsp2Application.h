#pragma once
// The recorder's automation class "Reelsp2.Application": what the recorder serves and what the
// post-processor and scripts call. The dispatch identifiers and the order of the members are
// part of the interface.
#include "platform/automation/Members.h"

namespace automation {

enum Reelsp2Member : int32_t {
  // Properties
  kStartX = 1, kStartY, kWidth, kHeight, kFrameRate, kFileName, kPlaybackRate, kIncrementFileName,
  kRecordSound, kKeyFrames, kCompQuality, kSoundSampSize, kSoundSampRate, kFlashRect, kCompressor,
  kRecordCursor, kAddClickStarbursts, kStarburstSize, kLeftClickStarColor, kRightClickStarColor,
  kClickVolume, kFlashRectPaused,
  // Methods
  kStartRec = 23, kStopRec, kShowWindow, kHideWindow, kPauseRec, kGetRecordState, kEnableHotKeys,
  kDisableHotKeys, kCaptureSingleFrame, kListCompressor, kConfigureCompressor, kDeleteTab, kActivateTab,
  kRestoreAllTabs, kCreateNote, kDeleteAllNotes, kHideAllNotes, kShowAllNotes, kReadNotes, kSaveNotes,
  kGetNumNotes, kGetNumNotesVisible, kToggleNote, kIsNoteVisible, kGetNoteText, kSetNoteText,
  kGetNoteWindowHandle, kSetNoteBackColor, kSetNoteTextColor, kSetNoteFrameColor, kSetNoteFrameWidth,
  kSetNoteFontHeight, kTerminate,
  kSelectRegion = 56, kSelectWindow, kMinimizeWindow, kGetWindowState, kPlay,
};

const ClassInfo& Reelsp2Application();

}  // namespace automation
