#pragma once
// AVI recording of an animation through the screen recorder: the plot windows' "&AVI
// Recording..." command with its set-up dialog, the one frame taken after every animation step,
// and the end of a recording.
#include <functional>

namespace vesk {

class window1;

// The message when no recorder can be started or it fails while being set up.
inline constexpr const char* kRecorderMissingMessage =
    "The Reelspan application required for AVI recording is missing or not properly set up.";
// The message when the recorder refuses a frame or no longer answers.
inline constexpr const char* kRecorderFailureMessage = "Reelspan failure";

// Click of `cmdavi` of window: checked, sets up a recording and starts the animation;
// unchecked, finishes the recording.
void AviRecordingCommand(window1& window);

// Click of the set-up dialog's file name: the program's chooser, from the folder of the default
// name (the data folder when that folder is gone).
void ChooseAviFile();

// The frame of the step just drawn, while recording: composed first when Borderless is checked;
// a refused frame ends the recording, the animation goes on.
void RecordAnimationFrame(const std::function<void()>& letEventsRun);

// Ends an AVI recording: the recorder finishes its file and is let go.
void StopRecording();

}  // namespace vesk
