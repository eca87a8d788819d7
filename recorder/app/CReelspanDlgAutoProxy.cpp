/*
 * Serves a client's automation calls by reading and writing the global settings and by running
 * commands on the main dialog. Invoke sorts a call by its access: Get and Put look the member up
 * by dispid, and CallMethod runs the commands, handing ids it does not list to CallNoteMethod. Put
 * stores a value first and then refreshes the tab page that shows it, so the page is redrawn from
 * the settings. Several members act according to the record state, which is asked from the dialog
 * anew for each call. Methods send their own reply, and its place before or after the command is
 * part of their behaviour.
 */
#include "recorder/app/CReelspanDlgAutoProxy.h"

#include "platform/automation/Reelsp2Application.h"
#include "platform/base/TextFile.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/app/HotKeys.h"
#include "recorder/app/ScreenAreaPicks.h"
#include "recorder/notes/ScreenNotes.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

using namespace automation;

// A request of 12 is stored as 8 and one of 24 as 16, so the setting holds one of the two sizes
// that the Sound tab can select.
int32_t AutomationSampleSize(int32_t bits) { return bits < 16 ? 8 : 16; }

// The tests run upwards and the first limit that fits wins: 8001 becomes 11025 and 30000 becomes
// 44100. The four results must stay the same as kSampleRates in the Sound tab, which shows a rate
// it does not find there as 44100.
int32_t AutomationSampleRate(int32_t rate) {
  if (rate <= 8000) return 8000;
  if (rate <= 11025) return 11025;
  if (rate <= 22050) return 22050;
  return 44100;
}

// Packs the characters with the first one in the lowest byte: "DIB" is filled up with a blank and
// gives 0x20424944.
int32_t CompressorCode(const std::string& name) {
  // Without this return an empty name would become four blanks, 0x20202020, instead of 0.
  if (name.empty()) return 0;
  uint32_t code = 0;
  // The cast to uint8_t keeps a character above 127 from being sign-extended over the bytes of the
  // later characters.
  for (size_t i = 0; i < 4; ++i) code |= uint32_t(uint8_t(i < name.size() ? name[i] : ' ')) << (8 * i);
  return int32_t(code);
}

// Takes the bytes out lowest first, undoing CompressorCode. Filling blanks are kept, so a name put
// as "DIB" reads back with a fourth character, a blank.
std::string CompressorName(int32_t code) {
  std::string name;
  for (int i = 0; i < 4; ++i) {
    const char c = char((uint32_t(code) >> (8 * i)) & 0xFF);
    // Code 0 stops at its first byte and gives the empty name, the counterpart of the early return
    // in CompressorCode.
    if (c == 0) break;
    name += c;
  }
  return name;
}

namespace {

// Accepts the two integer types and bool, with true as 1. A value that holds something else, such
// as a double or a string, counts as 0 and raises no error.
int32_t AsInt(const Value& value) {
  if (const auto* v = std::get_if<int16_t>(&value)) return *v;
  if (const auto* v = std::get_if<int32_t>(&value)) return *v;
  if (const auto* v = std::get_if<bool>(&value)) return *v ? 1 : 0;
  return 0;
}

}  // namespace

CReelspanDlgAutoProxy::CReelspanDlgAutoProxy(CReelspanDlg& dialog) : m_dialog(dialog) { m_dialog.autoProxy = this; }

CReelspanDlgAutoProxy::~CReelspanDlgAutoProxy() {
  // A proxy made later for the same dialog has already replaced the pointer; the test keeps this
  // one from clearing the newer entry.
  if (m_dialog.autoProxy == this) m_dialog.autoProxy = nullptr;
}

void CReelspanDlgAutoProxy::Invoke(const std::shared_ptr<IncomingCall>& call) {
  switch (call->access()) {
    case Access::Get: call->Reply(Get(call->member().dispid)); return;
    case Access::Put:
      // The setting is stored before the empty reply goes out, so a client that has its answer can
      // read the new value back. The reply is the same when Put leaves the value out.
      Put(call->member().dispid, call->arguments().at(0));
      call->Reply();
      return;
    // Nothing is replied here, because CallMethod answers on its own paths, for some members only
    // from a later callback.
    case Access::Call: CallMethod(call); return;
  }
}

// Reads the settings directly, in every record state. Flags are stored as integers and become bool
// through the comparison with 0; an unknown dispid gives an empty Value.
Value CReelspanDlgAutoProxy::Get(int32_t dispid) const {
  const RecorderSettings& s = settings;
  // 16-bit values are their low 16 bits.
  const auto i2 = [](int32_t v) { return Value(int16_t(v)); };
  switch (dispid) {
    case kStartX: return i2(s.StartX);
    case kStartY: return i2(s.StartY);
    case kWidth: return i2(s.Width);
    case kHeight: return i2(s.Height);
    case kFrameRate: return s.FPS;
    case kFileName: return s.AVIFileName;
    case kPlaybackRate: return s.FPSPlay;
    case kIncrementFileName: return s.IncFilename != 0;
    case kRecordSound: return s.RecSound != 0;
    case kKeyFrames: return i2(s.KeyFrames);
    case kCompQuality: return i2(s.Compress);
    case kSoundSampSize: return i2(s.SoundSampSize);
    case kSoundSampRate: return s.SoundSampRate;
    case kFlashRect: return s.ShowRect != 0;
    case kCompressor: return CompressorName(s.Compressor);
    case kRecordCursor: return s.RecordCursor != 0;
    case kAddClickStarbursts: return s.AddStarburst != 0;
    case kStarburstSize: return i2(s.StarSize);
    case kLeftClickStarColor: return s.LClickColor;
    case kRightClickStarColor: return s.RClickColor;
    case kClickVolume: return i2(s.ClickVolume);
    case kFlashRectPaused: return s.BlinkRect != 0;
    default: return {};
  }
}

// The outer cases may change in any record state, the inner ones only while stopped. The value is
// converted to both number forms up front, and each case takes the one it needs; the string cases
// use std::get, which throws if the value holds another type.
void CReelspanDlgAutoProxy::Put(int32_t dispid, const Value& value) {
  RecorderSettings& s = settings;
  const bool stopped = m_dialog.RecordState() == Stopped;
  const int32_t n = AsInt(value);
  // The two frame rates have to arrive as a double, since any other type counts as 0 here.
  const double real = std::holds_alternative<double>(value) ? std::get<double>(value) : 0;
  TabPage* page = nullptr;
  switch (dispid) {
    case kStartX:
    case kStartY:
      (dispid == kStartX ? s.StartX : s.StartY) = n;
      // A recording that runs takes the new corner at its next frame.
      m_dialog.Engine().MoveArea(s.StartX, s.StartY);
      page = m_dialog.screenAreaPage.get();
      break;
    case kRecordCursor: s.RecordCursor = n; page = m_dialog.otherOptionsPage.get(); break;
    case kAddClickStarbursts: s.AddStarburst = n; page = m_dialog.otherOptionsPage.get(); break;
    case kStarburstSize: s.StarSize = n; page = m_dialog.otherOptionsPage.get(); break;
    case kLeftClickStarColor: s.LClickColor = n; page = m_dialog.otherOptionsPage.get(); break;
    case kRightClickStarColor: s.RClickColor = n; page = m_dialog.otherOptionsPage.get(); break;
    case kClickVolume: s.ClickVolume = n; page = m_dialog.otherOptionsPage.get(); break;
    case kCompressor:
      s.Compressor = CompressorCode(std::get<std::string>(value));
      page = m_dialog.aviFilePage.get();
      break;
    default:
      // During a recording or a pause the members below keep their old value, and no page is
      // refreshed.
      if (!stopped) return;
      switch (dispid) {
        case kWidth: s.Width = n; page = m_dialog.screenAreaPage.get(); break;
        case kHeight: s.Height = n; page = m_dialog.screenAreaPage.get(); break;
        case kFlashRect: s.ShowRect = n; page = m_dialog.screenAreaPage.get(); break;
        case kFlashRectPaused: s.BlinkRect = n; page = m_dialog.screenAreaPage.get(); break;
        // Sets both rates, so an earlier playback rate is lost. To record at 10 and play at 25,
        // put kFrameRate first and kPlaybackRate after it.
        case kFrameRate: s.FPS = s.FPSPlay = real; page = m_dialog.aviFilePage.get(); break;
        case kFileName: s.AVIFileName = std::get<std::string>(value); page = m_dialog.aviFilePage.get(); break;
        case kPlaybackRate: s.FPSPlay = real; page = m_dialog.aviFilePage.get(); break;
        case kIncrementFileName: s.IncFilename = n; page = m_dialog.aviFilePage.get(); break;
        case kRecordSound: s.RecSound = n; page = m_dialog.aviFilePage.get(); break;
        case kKeyFrames: s.KeyFrames = n; page = m_dialog.aviFilePage.get(); break;
        case kCompQuality: s.Compress = n; page = m_dialog.aviFilePage.get(); break;
        // The rounded size is what gets stored, so a client that puts 12 reads back 8.
        case kSoundSampSize: s.SoundSampSize = AutomationSampleSize(n); page = m_dialog.soundPage.get(); break;
        case kSoundSampRate: s.SoundSampRate = AutomationSampleRate(n); page = m_dialog.soundPage.get(); break;
        default: return;
      }
  }
  // Comes after the store because a page fills its controls from the settings, as
  // CSoundPage::Refresh does.
  if (page != nullptr) page->Refresh();
}

// A new case has to reply on each of its paths, since Invoke does not reply for methods.
void CReelspanDlgAutoProxy::CallMethod(const std::shared_ptr<IncomingCall>& call) {
  CReelspanDlg& d = m_dialog;
  const std::vector<Value>& args = call->arguments();
  // The at call throws when the client left the argument out, so this suits required arguments
  // only.
  const auto arg = [&](size_t i) { return AsInt(args.at(i)); };
  // Taken once, before a command can change the state; cases that need the state afterwards ask
  // the dialog again.
  const bool stopped = d.RecordState() == Stopped;
  switch (call->member().dispid) {
    case kStartRec:
      if (!stopped) return call->Reply(int16_t(0));
      d.automationStarted = 1;
      // Answered first, as a posted start would be; the start runs before the next call.
      call->Reply(int16_t(1));
      d.OnCommand(kCmdStartStop);
      return;
    case kStopRec:
      // Keeps a stop request from reaching OnStartStop while nothing is being recorded; the client
      // gets 0 instead.
      if (stopped) return call->Reply(int16_t(0));
      d.OnStartStop();  // the file is finished before the answer
      d.automationStarted = 0;
      return call->Reply(int16_t(1));
    case kPauseRec:
      if (stopped) {
        d.automationStarted = 1;
        // The paused start runs right after the answer, before the next call is served.
        call->Reply(int16_t(0));
        d.OnCommand(kCmdPauseResume);
        return;
      }
      d.OnPauseResume();
      // The state is read after the command, so the answer tells what the recorder is doing now.
      return call->Reply(int16_t(d.RecordState()));
    case kGetRecordState: return call->Reply(int16_t(d.RecordState()));
    case kCaptureSingleFrame: {
      // Single frames are taken only in a paused recording, which kPauseRec can start directly
      // from the stopped state.
      if (d.RecordState() != Paused) return call->Reply(false);
      // The screen is read before the answer, so the caller may draw its next frame at once;
      // the frame is compressed and written while it does. A frame that cannot be written
      // ends the recording, and the next call is refused.
      call->Reply(d.Engine().TakeSingleFrame());
      return d.Engine().WriteSingleFrame();
    }
    case kShowWindow:
      d.windowHidden = 0;
      d.SetState(forms::WindowState::Normal);
      d.Show();
      return call->Reply();
    case kHideWindow:
      d.windowHidden = 1;
      d.Hide();
      return call->Reply();
    case kMinimizeWindow:
      d.windowHidden = 0;
      d.SetState(forms::WindowState::Minimized);
      // Showing without activation leaves the focus where it is, with the client for example.
      d.ShowWithoutActivating();
      return call->Reply();
    case kGetWindowState: {
      // Tested before the window state, since a hidden window still has one. The answers are 0
      // hidden, 1 normal, 2 minimized and 3 maximized.
      if (d.windowHidden != 0) return call->Reply(int16_t(0));
      const forms::WindowState state = d.State();
      return call->Reply(int16_t(state == forms::WindowState::Minimized   ? 2
                                 : state == forms::WindowState::Maximized ? 3
                                                                          : 1));
    }
    case kEnableHotKeys:
      // Hot keys change only while stopped; at other times the call gets the same empty reply and
      // has no effect.
      if (stopped) {
        d.hotKeysDisabled = 0;
        RegisterHotKeys(d);
      }
      return call->Reply();
    case kDisableHotKeys:
      if (stopped) {
        UnregisterHotKeys(d);
        d.hotKeysDisabled = 1;
      }
      return call->Reply();
    case kListCompressor:
      // A negative index needs no list, which takes a while to fill.
      return call->Reply(arg(0) < 0 ? ListCompressorEntry({}, int16_t(arg(0)))
                                    : ListCompressorEntry(d.CompressorList(), int16_t(arg(0))));
    case kConfigureCompressor:
      // The handler is optional, and without one the answer is false.
      return call->Reply(d.ConfigureCompressor ? d.ConfigureCompressor(intptr_t(arg(0))) : false);
    case kDeleteTab: d.RemoveTabPage(arg(0)); return call->Reply();
    case kActivateTab: d.SelectTabPage(arg(0)); return call->Reply();
    case kRestoreAllTabs: d.RebuildTabPages(); return call->Reply();
    case kTerminate:
      // The order matters: the recording is finished first, then the client is answered, and only
      // then does the program end.
      if (d.RecordState() != Stopped) d.OnStartStop();
      call->Reply();
      d.EndProgram();
      return;
    // The answer waits for the user's choice, however long it takes; other calls are served
    // meanwhile.
    case kSelectRegion: return OnSelectRegion(d, [call] { call->Reply(); });
    // The lambda holds the shared call by value, so the call outlives this function until the
    // choice is made.
    case kSelectWindow: return OnSelectWindow(d, [call] { call->Reply(); });
    case kPlay: return call->Reply(int16_t(d.OnPlay() ? 1 : 0));
    case kCreateNote: {
      // The list holds at most 256 notes: a further one is refused.
      CNoteDlg* note = d.notes.NewNote();
      // The text is optional. The count is tested before at(0), which would throw on an empty
      // list.
      if (note != nullptr && !args.empty() && !std::get<std::string>(args.at(0)).empty()) {
        d.notes.SetNoteTextValue(*note, std::get<std::string>(args.at(0)));
      }
      return call->Reply(note != nullptr);
    }
    case kDeleteAllNotes: d.notes.RemoveAllNotes(false); return call->Reply();
    case kHideAllNotes: d.notes.HideAllNoteWindows(); return call->Reply();
    case kShowAllNotes: d.notes.ShowAllNoteWindows(); return call->Reply();
    case kReadNotes: {
      const auto bytes = base::ReadBytes(std::get<std::string>(args.at(0)));
      // A file that cannot be read leaves the notes as they were. True means that the file was
      // read and tells nothing about what the parser found in it.
      if (!bytes) return call->Reply(false);
      d.notes.ParseNotesFile(bytes.value());
      return call->Reply(true);
    }
    case kSaveNotes: return call->Reply(d.notes.WriteNotesFile(std::get<std::string>(args.at(0))));
    case kGetNumNotes: return call->Reply(int32_t(d.notes.NoteCount()));
    case kGetNumNotesVisible: return call->Reply(int32_t(d.notes.CountVisibleNotes()));
    default: return CallNoteMethod(call);
  }
}

// Works in two steps. Members with an answer of their own for a missing note come first; then a
// null note ends the call, so the setters in the last switch can use it freely.
void CReelspanDlgAutoProxy::CallNoteMethod(const std::shared_ptr<IncomingCall>& call) {
  const std::vector<Value>& args = call->arguments();
  const int32_t dispid = call->member().dispid;
  ScreenNotes& notes = m_dialog.notes;
  // Notes are numbered from 1 in list order.
  CNoteDlg* note = args.empty() ? nullptr : notes.GetNoteAt(AsInt(args.at(0)) - 1);
  // A lambda, so that the second argument is looked up only by the colour members; read at once,
  // it would throw for members called with one argument.
  const auto colour = [&args] { return uint32_t(AsInt(args.at(1))); };
  switch (dispid) {
    case kToggleNote:
      if (note == nullptr) return call->Reply(false);
      // Takes the index from 0, not the note, so the client's number is reduced by one again.
      notes.ToggleNoteWindow(AsInt(args.at(0)) - 1);
      return call->Reply(true);
    case kIsNoteVisible: return call->Reply(note != nullptr && note->Visible != 0);
    case kGetNoteText: return call->Reply(note != nullptr ? note->Text : std::string());
    case kGetNoteWindowHandle:
      // The answer is 0 both for an unknown note and for one that has no window.
      return call->Reply(int32_t(note != nullptr && note->Window() != nullptr ? note->Window()->WindowId() : 0));
    default: break;
  }
  if (note == nullptr) {
    const bool noteMember = dispid == kSetNoteText || dispid == kSetNoteBackColor || dispid == kSetNoteTextColor ||
                            dispid == kSetNoteFrameColor || dispid == kSetNoteFrameWidth || dispid == kSetNoteFontHeight;
    // A setter reports the missing note with false; an id that is no note member gets an empty
    // reply.
    return noteMember ? call->Reply(false) : call->Reply();
  }
  switch (dispid) {
    case kSetNoteText: notes.SetNoteTextValue(*note, std::get<std::string>(args.at(1))); break;
    case kSetNoteBackColor: notes.ApplyNoteBackColor(*note, colour()); break;
    case kSetNoteTextColor: notes.ApplyNoteFont(*note, note->Font, colour()); break;
    case kSetNoteFrameColor: notes.ApplyNoteFrameColor(*note, colour()); break;
    case kSetNoteFrameWidth: notes.ApplyNoteFrameWidth(*note, AsInt(args.at(1))); break;
    case kSetNoteFontHeight: {
      // Works on a copy so that only the height differs. ApplyNoteFont takes font and colour
      // together, so the present colour is passed along, just as kSetNoteTextColor passes the
      // present font.
      LogFont font = note->Font;
      font.lfHeight = AsInt(args.at(1));
      notes.ApplyNoteFont(*note, font, note->FontColor);
      break;
    }
    default: return call->Reply();
  }
  return call->Reply(true);
}

}  // namespace reelsp2
