/*
 * Describes the "Reelsp2.Application" class as data: one table row for each dispatch identifier,
 * and a ClassInfo that ties the table to the names used on the bus. Nothing is executed here.
 * FindMember searches the rows by identifier or by name, and the types in a row say what a call
 * takes and returns. A new member needs both an enumerator in the header and a row here.
 */
#include "platform/automation/Reelsp2Application.h"

#include <array>

namespace automation {

namespace {

using enum VarType;
constexpr MemberKind P = MemberKind::Property;
constexpr MemberKind M = MemberKind::Method;

// A row gives identifier, bus name, kind, type, parameter types and, where the user is waited for,
// a final true; left out, it is false. SetNoteText, for example, takes an I4 and then text and
// returns a Bool. Properties list no parameters, because a put's value has the property's own
// type. The array size must follow the rows: with too few rows the rest would be filled with
// nameless members of identifier 0. Rows that own vectors are built at program start, so
// initialisers of other files must not read them.
const std::array<Member, 60> kMembers = {{
    {kStartX, "StartX", P, I2, {}},
    {kStartY, "StartY", P, I2, {}},
    {kWidth, "Width", P, I2, {}},
    {kHeight, "Height", P, I2, {}},
    {kFrameRate, "FrameRate", P, R8, {}},
    {kFileName, "FileName", P, Bstr, {}},
    {kPlaybackRate, "PlaybackRate", P, R8, {}},
    {kIncrementFileName, "IncrementFileName", P, Bool, {}},
    {kRecordSound, "RecordSound", P, Bool, {}},
    {kKeyFrames, "KeyFrames", P, I2, {}},
    {kCompQuality, "CompQuality", P, I2, {}},
    {kSoundSampSize, "SoundSampSize", P, I2, {}},
    {kSoundSampRate, "SoundSampRate", P, I4, {}},
    {kFlashRect, "FlashRect", P, Bool, {}},
    {kCompressor, "Compressor", P, Bstr, {}},
    {kRecordCursor, "RecordCursor", P, Bool, {}},
    {kAddClickStarbursts, "AddClickStarbursts", P, Bool, {}},
    {kStarburstSize, "StarburstSize", P, I2, {}},
    {kLeftClickStarColor, "LeftClickStarColor", P, I4, {}},
    {kRightClickStarColor, "RightClickStarColor", P, I4, {}},
    {kClickVolume, "ClickVolume", P, I2, {}},
    {kFlashRectPaused, "FlashRectPaused", P, Bool, {}},
    {kStartRec, "StartRec", M, I2, {}},
    {kStopRec, "StopRec", M, I2, {}},
    {kShowWindow, "ShowWindow", M, Empty, {}},
    {kHideWindow, "HideWindow", M, Empty, {}},
    {kPauseRec, "PauseRec", M, I2, {}},
    {kGetRecordState, "GetRecordState", M, I2, {}},
    {kEnableHotKeys, "EnableHotKeys", M, Empty, {}},
    {kDisableHotKeys, "DisableHotKeys", M, Empty, {}},
    {kCaptureSingleFrame, "CaptureSingleFrame", M, Bool, {}},
    {kListCompressor, "ListCompressor", M, Bstr, {I2}},
    {kConfigureCompressor, "ConfigureCompressor", M, Bool, {I4}, true},
    {kDeleteTab, "DeleteTab", M, Empty, {I2}},
    {kActivateTab, "ActivateTab", M, Empty, {I2}},
    {kRestoreAllTabs, "RestoreAllTabs", M, Empty, {}},
    {kCreateNote, "CreateNote", M, Bool, {Bstr}},
    {kDeleteAllNotes, "DeleteAllNotes", M, Empty, {}},
    {kHideAllNotes, "HideAllNotes", M, Empty, {}},
    {kShowAllNotes, "ShowAllNotes", M, Empty, {}},
    {kReadNotes, "ReadNotes", M, Bool, {Bstr}},
    {kSaveNotes, "SaveNotes", M, Bool, {Bstr}},
    {kGetNumNotes, "GetNumNotes", M, I4, {}},
    {kGetNumNotesVisible, "GetNumNotesVisible", M, I4, {}},
    {kToggleNote, "ToggleNote", M, Bool, {I4}},
    {kIsNoteVisible, "IsNoteVisible", M, Bool, {I4}},
    {kGetNoteText, "GetNoteText", M, Bstr, {I4}},
    {kSetNoteText, "SetNoteText", M, Bool, {I4, Bstr}},
    {kGetNoteWindowHandle, "GetNoteWindowHandle", M, I4, {I4}},
    {kSetNoteBackColor, "SetNoteBackColor", M, Bool, {I4, I4}},
    {kSetNoteTextColor, "SetNoteTextColor", M, Bool, {I4, I4}},
    {kSetNoteFrameColor, "SetNoteFrameColor", M, Bool, {I4, I4}},
    {kSetNoteFrameWidth, "SetNoteFrameWidth", M, Bool, {I4, I4}},
    {kSetNoteFontHeight, "SetNoteFontHeight", M, Bool, {I4, I4}},
    {kTerminate, "Terminate", M, Empty, {}},
    {kSelectRegion, "SelectRegion", M, Empty, {}, true},
    {kSelectWindow, "SelectWindow", M, Empty, {}, true},
    {kMinimizeWindow, "MinimizeWindow", M, Empty, {}},
    {kGetWindowState, "GetWindowState", M, I2, {}},
    {kPlay, "Play", M, I2, {}},
}};

}  // namespace

// Built on the first call and shared by all callers. The span only borrows kMembers, which also
// lasts until the program ends, so member pointers stay valid. The bus name also forms the service
// file's name and its Name line, so changing it calls for registering again.
const ClassInfo& Reelsp2Application() {
  static const ClassInfo info{"Reelsp2.Application", "net.fenmarch.Reelsp2.Application",
                              "/net/fenmarch/Reelsp2/Application", "net.fenmarch.Reelsp2.Application", kMembers};
  return info;
}

}  // namespace automation
