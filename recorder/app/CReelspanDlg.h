#pragma once
// The recorder's one window: the Start/Stop, Pause, Play, Restore-defaults, Help and Close buttons,
// the status line and the five tab pages. It owns the recording and turns its buttons, the hot
// keys, a second copy's commands and the command line into starts, stops, pauses and resumes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/CommandButton.h"
#include "platform/forms/DescriptorWatch.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TabStrip.h"
#include "platform/screen/KeyHook.h"
#include "platform/screen/MouseButtons.h"
#include "recorder/app/CCursorDlg.h"
#include "recorder/app/CMyPropertyPage1.h"
#include "recorder/app/CMyPropertyPage2.h"
#include "recorder/app/CMyPropertyPage3.h"
#include "recorder/app/CReelspanDlgAutoProxy.h"
#include "recorder/app/CSoundPage.h"
#include "recorder/app/CompressorList.h"
#include "recorder/app/HotKeys.h"
#include "recorder/app/TabPage.h"
#include "recorder/capture/CaptureEngine.h"
#include "recorder/notes/ScreenNotes.h"
#include "recorder/update/UpdateChecker.h"

namespace reelsp2 {

// Commands of the dialog, by the numbers a second copy sends.
inline constexpr int kCmdStartStop = 1000;
inline constexpr int kCmdPauseResume = 1001;
inline constexpr int kCmdPlay = 1002;
inline constexpr int kCmdRestoreDefaults = 1003;
inline constexpr int kCmdTakeWindow = 1005;
inline constexpr int kCmdReload = 1006;
inline constexpr int kCmdClose = 1113;
inline constexpr int kCmdHelp = 57670;
// The About box, from the dialog's menu.
inline constexpr int kCmdAbout = 16;

// The area rounding of "SizeMult4": multiples of 4, to the nearer one (321 and 322 give 320, 323
// gives 324).
int32_t ToMultipleOf4(int32_t value);

class CReelspanDlg : public forms::Form {
 public:
  // screens: where recordings read the screen. grabber: the hot keys; null takes the X display's.
  // sounds: what recordings take their sound from.
  explicit CReelspanDlg(ScreenSourceFactory screens = OpenXScreenSource,
                        std::unique_ptr<IHotKeyGrabber> grabber = nullptr,
                        const SoundInputFactory& sounds = MakeWaveInput);
  ~CReelspanDlg() override;

  // The dialog's initialisation: tabs and pages, the window's place, the icon, the tabs left out
  // by "-t".
  void OnInitDialog();

  // 0 Stopped, 1 Recording, 2 Paused.
  int32_t RecordState() const { return m_engine.RecordState(); }
  // Runs a command as its button or a second copy's message does; true when it was one of ours.
  bool OnCommand(int command, intptr_t lParam = 0);
  void OnStartStop();
  void OnPauseResume();
  // True when the desktop's opener started on the file.
  bool OnPlay();
  void OnRestoreDefaults();
  // With an automation client the window only hides; otherwise the program ends.
  void OnCloseButton();
  // The Close button's end, also while a client holds the object.
  void EndProgram();
  void OnHelp();
  // A hot key pressed, by its id.
  void OnHotKey(int id);
  // The mouse buttons seen anywhere on the display, while a tab's rule wants them.
  void SetMouseHook();
  void ResetMouseHook();
  bool MouseHookSet() const { return m_mouseHook != nullptr; }
  // The keys seen anywhere on the display, while the screen notes need them, and the notes' own hot
  // keys taken: with a display only.
  void SetKeyHook();
  void ResetKeyHook();
  bool KeyHookSet() const { return m_keyHook != nullptr; }
  // The notes' check of the hook: wParam 0 nothing, otherwise the hook set when the notes need the
  // keys and removed when not.
  void OnCheckKeyHook(int wParam);
  // The dialog's menu, opened by the right button at this screen point: the notes and the About
  // box.
  void OnNotesPopup(int x, int y);
  // The About box, modal above the dialog.
  void OnAbout();
  // Panning moved the area: the notes that move with it follow.
  void AreaPanned(int32_t startX, int32_t startY);
  // A button pressed or released: heard in the sound while recording.
  int32_t OnMouseHookMessage(const screen::ButtonEvent& event);
  // Sound to read: the clicks seen so far first, so that they are heard in this block.
  void OnSoundReady();
  // A log-off or shutdown that goes ahead, or the end the process was asked for.
  void OnEndSession();
  // The window is going: a recording still running is finished and the place is kept.
  void OnDestroy();

  // value < 0: RecordState + 1. The "Status" of the State key, for other programs to read.
  void WriteRecordStatus(int32_t value);
  void RemoveTabPage(int position);
  void SelectTabPage(int position);
  void RebuildTabPages();
  void OnTabChange();

  // Runs task on this thread later, after what runs now, unless the dialog is gone by then.
  void Post(std::function<void()> task);

  // Ended by Close: the program's loop ends.
  bool Ended() const { return m_ended; }
  IHotKeyGrabber& HotKeyGrabber() { return *m_hotKeys; }
  CaptureEngine& Engine() { return m_engine; }
  // The page at a tab position; null beyond the tabs.
  TabPage* PageAt(int position) const;
  int IconId() const { return windowIcon; }

  forms::TabStrip tabOptions;      // 1065
  forms::Label lblStatus;          // 1075
  forms::Label lblAbout;           // opens the About box, as the menu's item 16 does
  forms::CommandButton cmdStartStop;        // 1000
  forms::CommandButton cmdPause;            // 1001
  forms::CommandButton cmdPlay;             // 1002
  forms::CommandButton cmdRestoreDefaults;  // 1003
  forms::CommandButton cmdHelp;             // 57670
  forms::CommandButton cmdClose;            // 1113

  // The screen notes of this run: the Other-options tab loads them and saves them when it goes,
  // before them.
  ScreenNotes notes;
  // The automation object while a client holds it.
  CReelspanDlgAutoProxy* autoProxy = nullptr;
  int32_t automationStarted = 0;
  int32_t hotKeysDisabled = 0;
  int32_t windowHidden = 0;
  // "-recx": the program ends when the recording stops.
  bool closeAfterRecording = false;
  std::unique_ptr<CMyPropertyPage2> screenAreaPage;
  std::unique_ptr<CMyPropertyPage1> hotKeysPage;
  std::unique_ptr<CMyPropertyPage3> aviFilePage;
  std::unique_ptr<CSoundPage> soundPage;
  std::unique_ptr<CCursorDlg> otherOptionsPage;
  TabPage* currentPage = nullptr;

  // The update check: run when the idle dialog is left, and its new-version bar shown on the
  // other activation changes (set by the update check).
  UpdateCheckHooks updateHooks;
  // The update check of this dialog, hooked into it while the checker lives.
  UpdateChecker MakeUpdateChecker();
  // The AVI-file tab's compressor list, filled when it is first asked for (the compressors that
  // take the capture format of the settings at that moment).
  const std::vector<CompressorItem>& CompressorList();
  // The capture depth changed: the list is filled again when next asked for.
  void EmptyCompressorList() { m_compressorList.clear(); }
  // Opens the file or folder with the desktop's opener; a failure to start or to open is shown.
  bool OpenWithDesktop(const std::string& path);
  // The AVI-file tab's Configure button: true when it is enabled and the compressor's dialog ran,
  // with parent as its parent window (set by the tab).
  std::function<bool(intptr_t parent)> ConfigureCompressor;

 private:
  // The window side of the engine.
  class EngineHost;
  void ShowRecordResult(int32_t written, int32_t dropped);
  void ShowFrameWindow(const screen::Rect& area, bool recording);
  void MoveFrameWindow(int32_t x, int32_t y);
  void HideFrameWindow();
  void RecordingStopped();

  static void ShowOpenerFailure(const std::string& path, const std::string& why);
  bool StartRecording(int32_t initialState);
  void SetAppearance(int32_t state);
  void SetTabPagesLocked(bool locked);
  void SetIcon(int id);
  void TakeSingleFrameKey();
  void ShowPage(TabPage* page);
  // In the order of their tabs; null for pages not made yet.
  std::vector<TabPage*> AllPages() const;
  void PlaceWindow();
  void TakeWindowArea(intptr_t window);
  void ReloadFromStore(intptr_t what);
  void KeepWindowPlace();
  void EndDialog();

  void TakeMouseClicks();
  void WatchSound();
  void SetSoundWatched(bool watched);
  void DropSoundWatches();

  std::unique_ptr<EngineHost> m_engineHost;  // before the engine, which holds on to it
  CaptureEngine m_engine;
  std::vector<std::unique_ptr<forms::DescriptorWatch>> m_soundWatches;
  std::unique_ptr<screen::MouseButtons> m_mouseHook;
  std::unique_ptr<forms::DescriptorWatch> m_mouseWatch;
  std::unique_ptr<screen::KeyHook> m_keyHook;
  std::unique_ptr<forms::DescriptorWatch> m_keyWatch;
  void TakeKeys();
  std::unique_ptr<IHotKeyGrabber> m_hotKeys;
  std::vector<TabPage*> m_tabs;  // the page of each tab, by position
  std::vector<CompressorItem> m_compressorList;
  int windowIcon = 145;
  bool m_initialised = false;
  bool m_ended = false;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  struct FrameWindow;
  std::unique_ptr<FrameWindow> m_frame;
};

}  // namespace reelsp2
