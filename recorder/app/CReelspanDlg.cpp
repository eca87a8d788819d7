/*
 * Turns button clicks, hot keys and numbered commands into OnStartStop and OnPauseResume, which
 * read the engine's state to choose between start, stop, pause and resume. The engine answers
 * through EngineHost, and RecordingStopped then puts the window, the single-frame key and the
 * sound watches back. Mouse, key and sound input reaches the dialog's own loop through descriptor
 * watches. Work that must not run inside the call that asks for it, such as destroying a watch
 * from its own handler, goes through Post. The pages stay null until OnInitDialog has run, and the
 * shared settings carry what the pages, commands and recordings exchange.
 */
#include "recorder/app/CReelspanDlg.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/DesktopOpener.h"
#include "platform/forms/PopupMenu.h"
#include "platform/forms/Screen.h"
#include "platform/forms/UiThread.h"
#include "platform/forms/WindowActivation.h"
#include "platform/screen/HotKeys.h"
#include "platform/system/Process.h"
#include "recorder/app/CAboutDlg.h"
#include "recorder/app/CDlgFrameRateInfo.h"
#include "recorder/app/Icons.h"
#include "recorder/notes/ScreenNotes.h"
#include "recorder/settings/RecorderSettings.h"
#include "recorder/settings/RegistryHelpers.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

// The dialog's layout, in pixels.
constexpr int kInnerWidth = 420;
// The lower button row ends at 34 + 216 + 28 + 26 + 4 + 26 = 334, which leaves 12 pixels below it.
// A change to a page or button height has to be carried into this sum.
constexpr int kInnerHeight = 346;
constexpr int kMargin = 8;
constexpr int kPageTop = 34;
constexpr int kPageHeight = 216;
// Three buttons with two gaps of 4 fill the width between the margins: 3 * 132 + 2 * 4 = 404 = 420
// - 2 * 8.
constexpr int kButtonWidth = 132;
constexpr int kButtonHeight = 26;

constexpr int kKeyEscape = 27;
constexpr int kKeyEnter = 13;

constexpr uint32_t kRecordingFrame = 0xFF0000;

}  // namespace

// Integer division drops the remainder after 1 is added, so only a remainder of 3 is carried up:
// 1278 gives 1279 / 4 = 319 and so 1276, while 1279 gives 1280 / 4 = 320 and so 1280.
int32_t ToMultipleOf4(int32_t value) { return value % 4 == 0 ? value : (value + 1) / 4 * 4; }

struct CReelspanDlg::FrameWindow {
  std::unique_ptr<screen::Display> display;
  // Built on the display above and declared after it, so that it is destroyed first, while the
  // connection is still open.
  std::unique_ptr<screen::FrameOverlay> overlay;
};

// The window side of the engine.
class CReelspanDlg::EngineHost : public ICaptureHost {
 public:
  explicit EngineHost(CReelspanDlg& dialog) : m_dialog(dialog) {}
  // The message is handled later from the dialog's loop, not inside the engine's call, and is
  // dropped when the dialog has gone by then.
  void PostEngineMessage(const EngineMessage& message) override {
    m_dialog.Post([d = &m_dialog, message] { d->m_engine.OnEngineMessage(message); });
  }
  // The engine's number is ignored; -1 makes the dialog derive the status from the record state at
  // this moment.
  void WriteRecordStatus(int32_t) override { m_dialog.WriteRecordStatus(-1); }
  std::string LoadResString(int id) override { return reelsp2::LoadResString(id); }
  void ShowMessage(const std::string& text) override {
    base::MsgBox(text, base::MsgButtons::OK, base::MsgIcon::Exclamation, applicationName);
  }
  void ShowStatus(const std::string& text) override {
    // A recording's result turns the underline off, so each engine message has to turn it on
    // again.
    m_dialog.lblStatus.SetUnderline(true);
    m_dialog.lblStatus.SetCaption(text);
    // Nobody reads the status line of a hidden window.
    if (m_dialog.windowHidden != 0) std::fprintf(stderr, "%s: %s\n", programBaseName.c_str(), text.c_str());
  }
  void ShowFrameRateReport() override {
    CDlgFrameRateInfo report([d = &m_dialog](const std::string& path) { d->OpenWithDesktop(path); });
    report.CentreOn(m_dialog);
    report.ShowModal();
  }
  void ShowRecordResult(int32_t written, int32_t dropped) override { m_dialog.ShowRecordResult(written, dropped); }
  void ShowFrameWindow(const screen::Rect& area, bool recording) override {
    m_dialog.ShowFrameWindow(area, recording);
  }
  void MoveFrameWindow(int32_t x, int32_t y) override { m_dialog.MoveFrameWindow(x, y); }
  void AreaPanned(int32_t x, int32_t y) override { m_dialog.AreaPanned(x, y); }
  void HideFrameWindow() override { m_dialog.HideFrameWindow(); }
  void RecordingStopped() override { m_dialog.RecordingStopped(); }

 private:
  CReelspanDlg& m_dialog;
};

CReelspanDlg::CReelspanDlg(ScreenSourceFactory screens, std::unique_ptr<IHotKeyGrabber> grabber,
                           const SoundInputFactory& sounds)
    : forms::Form("CReelspanDlg"),
      tabOptions(*this),
      lblStatus(*this, ""),
      lblAbout(*this, "About..."),
      cmdStartStop(*this, reelsp2::LoadResString(124)),
      cmdPause(*this, reelsp2::LoadResString(127)),
      cmdPlay(*this, "&Play"),
      cmdRestoreDefaults(*this, "&Defaults"),
      cmdHelp(*this, "&Help"),
      cmdClose(*this, "&Close"),
      m_engineHost(std::make_unique<EngineHost>(*this)),
      m_engine(*m_engineHost, std::move(screens), sounds),
      m_hotKeys(std::move(grabber)) {
  // A grabber passed in is used as it is, with no callback connected here; whoever made it has to
  // call OnHotKey itself.
  if (!m_hotKeys) {
    std::weak_ptr<bool> alive = m_alive;
    // Keys arrive on the grabber's thread; the dialog takes them on its own.
    m_hotKeys = OpenHotKeyGrabber([this, alive](int id) {
      // The check for a living dialog is made inside the posted task, on the dialog's thread. Made
      // on the grabber's thread, it could pass just before the dialog is destroyed.
      forms::PostToUiThread([this, alive, id] {
        if (alive.lock()) OnHotKey(id);
      });
    });
  }
  // Makes one unit of the form one pixel, so the Move calls below take the layout constants as
  // they are. SetInnerSize still takes twips, hence its multiplications.
  SetTwipsPerUnit(forms::Screen::TwipsPerPixelX());
  SetFixedDialog(true);
  SetInnerSize(int32_t(kInnerWidth * forms::Screen::TwipsPerPixelX()),
               int32_t(kInnerHeight * forms::Screen::TwipsPerPixelY()));
  tabOptions.Move(kMargin, kMargin, kInnerWidth - 2 * kMargin, kPageTop - kMargin);
  constexpr int kAboutWidth = 48;
  lblStatus.Move(kMargin, kPageTop + kPageHeight + 6, kInnerWidth - 2 * kMargin - kAboutWidth - 4, 18);
  // Messages of the engine stand out underlined; a recording's result is plain.
  lblStatus.SetUnderline(true);
  lblAbout.Move(kInnerWidth - kMargin - kAboutWidth, lblStatus.Top(), kAboutWidth, lblStatus.Height());
  lblAbout.SetAlignment(forms::Alignment::Right);
  lblAbout.SetForeColor(128 * 65536);  // dark blue, as a web link
  lblAbout.SetUnderline(true);
  lblAbout.SetMousePointer(forms::MousePointer::Hand);
  lblAbout.Click = [this] { OnAbout(); };
  const int row1 = kPageTop + kPageHeight + 28, row2 = row1 + kButtonHeight + 4;
  forms::CommandButton* buttons[] = {&cmdStartStop, &cmdPause, &cmdPlay, &cmdRestoreDefaults, &cmdHelp, &cmdClose};
  // The index gives column and row: cmdHelp is number 4, so column 1 of the lower row, at x = 8 +
  // 1 * 136 = 144.
  for (int i = 0; i < 6; ++i) {
    buttons[i]->Move(kMargin + (i % 3) * (kButtonWidth + 4), i < 3 ? row1 : row2, kButtonWidth, kButtonHeight);
  }
  cmdStartStop.Click = [this] { OnCommand(kCmdStartStop); };
  cmdPause.Click = [this] { OnCommand(kCmdPauseResume); };
  cmdPlay.Click = [this] { OnCommand(kCmdPlay); };
  cmdRestoreDefaults.Click = [this] { OnCommand(kCmdRestoreDefaults); };
  cmdHelp.Click = [this] { OnCommand(kCmdHelp); };
  cmdClose.Click = [this] { OnCommand(kCmdClose); };
  tabOptions.Click = [this] { OnTabChange(); };

  // Escape never closes the dialog, and Enter has no default button to press.
  SetKeyPreview(true);
  KeyDown = [](int& keyCode, int) {
    if (keyCode == kKeyEscape || keyCode == kKeyEnter) keyCode = 0;
  };
  // The close box ends the dialog as its Close button does.
  QueryUnload = [this](bool& cancel) {
    // The close is always refused here, because OnCloseButton decides whether the window only
    // hides for an automation client or the program ends.
    cancel = true;
    OnCloseButton();
  };
  ActiveChanged = [this](bool active) {
    if (!active && RecordState() == Stopped) {
      if (updateHooks.AutomaticUpdateCheck) updateHooks.AutomaticUpdateCheck();
    } else if (updateHooks.ShowVersionBar) {
      updateHooks.ShowVersionBar();
    }
    // No page is current before OnInitDialog, and activation can change before that.
    if (currentPage != nullptr) currentPage->Window().SetFocus();
  };

  // The notes menu, in place of a system menu the window manager keeps to itself.
  MouseUp = [this](int button, int, double, double) {
    if (button == 2) {
      const forms::CursorPoint at = forms::CursorPosition();
      OnNotesPopup(at.x, at.y);
    }
  };

  // Writes 1 for a program that runs but does not record. The pages are not made yet, so
  // SetAppearance locks and unlocks none of them here.
  WriteRecordStatus(-1);
  SetAppearance(Stopped);
}

// The recording is stopped while the pages and the hot keys still exist, because RecordingStopped
// uses both. m_alive is set to false before that, so the stop does not bring the dying window to
// the front.
CReelspanDlg::~CReelspanDlg() {
  *m_alive = false;
  // The engine calls back into this dialog while it stops.
  m_engine.StopRecording();
  ResetKeyHook();
  // The pages go while the hooks they reset are still there; the Other-options tab saves the notes.
  otherOptionsPage.reset();
  soundPage.reset();
  aviFilePage.reset();
  screenAreaPage.reset();
  hotKeysPage.reset();
  // Both functions hold this dialog's pointer. The notes outlive this body as a member, and
  // openHelpTopic is not a member at all, so either could otherwise call into a destroyed dialog.
  notes.notesOwnerWindow = nullptr;
  openHelpTopic = nullptr;
}

// The weak pointer expires when m_alive goes with the dialog's other members, so a task still
// queued then is discarded without being run. It looks at the pointer's lifetime, not at the bool,
// which RecordingStopped reads.
void CReelspanDlg::Post(std::function<void()> task) {
  std::weak_ptr<bool> alive = m_alive;
  forms::PostToUiThread([alive, task = std::move(task)] {
    if (alive.lock()) task();
  });
}

UpdateChecker CReelspanDlg::MakeUpdateChecker() {
  return {*this, lblStatus, updateHooks, [this](std::function<void()> task) { Post(std::move(task)); }};
}

void CReelspanDlg::OnInitDialog() {
  // A second call would make new pages while m_tabs and currentPage still point at the old ones.
  if (m_initialised) return;
  m_initialised = true;
  // The notes post their checks of the keyboard hook here; loaded by the Other-options tab.
  notes.notesOwnerWindow = [this](int wParam) { OnCheckKeyHook(wParam); };
  openHelpTopic = [this](const std::string& topic) { OpenWithDesktop(helpFolder + topic + ".html"); };
  hotKeysPage = std::make_unique<CMyPropertyPage1>(*this);
  screenAreaPage = std::make_unique<CMyPropertyPage2>(*this);
  // The sound page before the AVI-file page, whose rates decide whether sound can be recorded.
  soundPage = std::make_unique<CSoundPage>(*this);
  aviFilePage = std::make_unique<CMyPropertyPage3>(*this);
  otherOptionsPage = std::make_unique<CCursorDlg>(*this, notes);
  // The two hook functions are set before ApplyMouseHookRule, so that the rule can already switch
  // the hook.
  otherOptionsPage->SetMouseHook = [this] { SetMouseHook(); };
  otherOptionsPage->ResetMouseHook = [this] { ResetMouseHook(); };
  otherOptionsPage->ApplyMouseHookRule();
  for (TabPage* page : AllPages()) {
    page->Window().Move(kMargin, kPageTop, kInnerWidth - 2 * kMargin, kPageHeight);
  }
  RebuildTabPages();
  PlaceWindow();
  // Asked only now, since the notes are loaded when the Other-options page is made.
  if (notes.NotesUseKeyMacro()) SetKeyHook();
  SetIcon(windowIcon);
  // Runs from the highest position down, because each removal moves the later tabs one place
  // forward: with 1 and 3 marked, 3 goes first and 1 still means the same tab. Positions beyond
  // the five tabs are ignored, and RemoveTabPage keeps the last tab even when all are marked.
  for (int d = 9; d >= 0; --d) {
    if (removedTabs[size_t(d)] != 0) RemoveTabPage(d);
  }
  lblStatus.SetCaption("");
}

std::vector<TabPage*> CReelspanDlg::AllPages() const {
  return {screenAreaPage.get(), hotKeysPage.get(), aviFilePage.get(), soundPage.get(), otherOptionsPage.get()};
}

TabPage* CReelspanDlg::PageAt(int position) const {
  return position >= 0 && position < int(m_tabs.size()) ? m_tabs[size_t(position)] : nullptr;
}

void CReelspanDlg::PlaceWindow() {
  // A stored place of -500 or less on either axis means none is used, and the window stays where
  // it is.
  if (settings.WinX <= -500 || settings.WinY <= -500) return;
  const double tx = forms::Screen::TwipsPerPixelX(), ty = forms::Screen::TwipsPerPixelY();
  const int32_t width = int32_t(Width() / tx), height = int32_t(Height() / ty);
  int32_t left = std::max(settings.WinX, 1), top = std::max(settings.WinY, 1);
  const int32_t desktopWidth = int32_t(forms::Screen::Width() / tx);
  const int32_t desktopHeight = int32_t(forms::Screen::Height() / ty);
  // Pushes the window back by as much as it sticks out: on a desktop 1920 wide, a window 430 wide
  // stored at 1800 sticks out by 310 and goes to 1490.
  if (left + width > desktopWidth) left -= left + width - desktopWidth;
  if (top + height > desktopHeight) top -= top + height - desktopHeight;
  SetLeft(int32_t(left * tx));
  SetTop(int32_t(top * ty));
}

void CReelspanDlg::KeepWindowPlace() {
  settings.WinX = int32_t(Left() / forms::Screen::TwipsPerPixelX());
  settings.WinY = int32_t(Top() / forms::Screen::TwipsPerPixelY());
}

void CReelspanDlg::SetIcon(int id) {
  windowIcon = id;
  const IconPixels icon = LoadIcon(id);
  forms::Form::SetIcon(icon.width, icon.height, icon.argb);
}

void CReelspanDlg::SetTabPagesLocked(bool locked) {
  for (TabPage* page : AllPages()) {
    if (page != nullptr) page->SetRecordingLock(locked);
  }
}

// Brings captions, Play, the page locks, the icon, the title and the frame's colour in line with
// the given state. It takes the state as an argument because the callers show the new look before
// the engine has started.
void CReelspanDlg::SetAppearance(int32_t state) {
  static const struct {
    int startCaption, pauseCaption, icon, title;
  } kLooks[] = {{124, 127, 145, 148}, {123, 125, 129, 149}, {123, 126, 128, 150}};
  // The rows of kLooks are in the order of the states: Stopped, Recording, Paused. The clamp keeps
  // any other number inside the table.
  const auto& look = kLooks[std::clamp(state, 0, 2)];
  cmdStartStop.SetCaption(reelsp2::LoadResString(look.startCaption));
  cmdPause.SetCaption(reelsp2::LoadResString(look.pauseCaption));
  cmdPlay.SetEnabled(state == Stopped);
  SetTabPagesLocked(state != Stopped);
  SetIcon(look.icon);
  SetCaption(reelsp2::LoadResString(look.title));
  if (m_frame && m_frame->overlay) m_frame->overlay->SetColor(state == Recording ? kRecordingFrame : 0);
}

void CReelspanDlg::WriteRecordStatus(int32_t value) {
  // Stopped, Recording and Paused become 1, 2 and 3, which leaves 0 for the end of the program,
  // written by EndProgram.
  if (value < 0) value = RecordState() + 1;
  WriteRegDword(RecorderSettingsKey("State"), "Status", value);
}

// Only the window and reload commands use lParam. kCmdAbout is not among these commands and gives
// false; the menu and the label call OnAbout themselves.
bool CReelspanDlg::OnCommand(int command, intptr_t lParam) {
  switch (command) {
    case kCmdStartStop: OnStartStop(); return true;
    case kCmdPauseResume: OnPauseResume(); return true;
    case kCmdPlay: OnPlay(); return true;
    case kCmdRestoreDefaults: OnRestoreDefaults(); return true;
    case kCmdClose: OnCloseButton(); return true;
    case kCmdHelp: OnHelp(); return true;
    case kCmdTakeWindow: TakeWindowArea(lParam); return true;
    case kCmdReload: ReloadFromStore(lParam); return true;
    default: return false;
  }
}

bool CReelspanDlg::StartRecording(int32_t initialState) {
  // The name recorded to is kept only when the recording runs. The click sounds are shipped beside
  // the program.
  RecorderSettings recording = settings;
  // The engine works on the copy and may change its file name. On failure the copy is dropped, the
  // settings keep the old name, and the look the caller has already set goes back to Stopped.
  if (!m_engine.StartRecording(initialState, recording, programFolder)) {
    SetAppearance(Stopped);
    return false;
  }
  settings.AVIFileName = recording.AVIFileName;
  // The sound descriptors are asked for only once the engine has started.
  WatchSound();
  if (windowHidden == 0) {
    // 1048 minimizes the window; 1049 and 1050 also hide it, unless the recording starts paused.
    // They differ later: with 1050 the window comes back on each pause and hides again on resume.
    if (settings.WndHide == 1048) {
      SetState(forms::WindowState::Minimized);
    } else if (settings.WndHide == 1049 || settings.WndHide == 1050) {
      SetState(forms::WindowState::Minimized);
      if (initialState != Paused) Hide();
    }
  }
  return true;
}

void CReelspanDlg::OnStartStop() {
  cmdStartStop.SetFocus();
  // Only the stop is asked for here; the look, keys and watches are put back by RecordingStopped,
  // so stops that begin elsewhere end the same way.
  if (RecordState() != Stopped) {
    m_engine.StopRecording();
    return;
  }
  SetAppearance(Recording);
  StartRecording(Recording);
}

// Hot key 3 is held only while a recording is paused, so at other times the key stays free for
// other programs. A key of 0 means none is set.
void CReelspanDlg::TakeSingleFrameKey() {
  if (hotKeysDisabled == 0 && settings.SingleShotKey != 0) {
    m_hotKeys->Register(3, uint32_t(settings.SingleShotMod), uint32_t(settings.SingleShotKey));
  }
}

void CReelspanDlg::OnPauseResume() {
  cmdStartStop.SetFocus();
  switch (RecordState()) {
    case Recording:
      m_engine.SetRecordState(Paused);
      SetSoundWatched(false);
      if (windowHidden == 0 && settings.WndHide == 1050) ShowWithoutActivating();
      SetAppearance(Paused);
      TakeSingleFrameKey();
      break;
    case Paused:
      m_hotKeys->Unregister(3);
      m_engine.SetRecordState(Recording);
      SetSoundWatched(true);
      if (windowHidden == 0 && settings.WndHide == 1050) Hide();
      SetAppearance(Recording);
      break;
    default:
      // From Stopped, the pause command starts a recording that is paused from its first moment,
      // so that frames can be taken one by one with hot key 3.
      SetAppearance(Paused);
      TakeSingleFrameKey();
      StartRecording(Paused);
      break;
  }
}

void CReelspanDlg::OnHotKey(int id) {
  switch (id) {
    case 1:
      // Stopped, the start runs after the key has been handled.
      if (RecordState() == Stopped) Post([this] { OnCommand(kCmdStartStop); });
      else OnStartStop();
      break;
    case 2:
      if (RecordState() == Stopped) Post([this] { OnCommand(kCmdPauseResume); });
      else OnPauseResume();
      break;
    case 3:
      // A key that was on its way when the recording resumed takes no frame.
      m_engine.OnSingleShot();
      break;
    case 4:
      settings.PanLocked = settings.PanLocked != 0 ? 0 : 1;
      if (hotKeysPage) hotKeysPage->Refresh();
      break;
    default: break;
  }
}

void CReelspanDlg::SetMouseHook() {
  // Callers may ask again while the hook is set; the open connection and its watch are kept.
  if (m_mouseHook) return;
  auto hook = screen::MouseButtons::Open();
  // Without XInput the recording goes on; its clicks are not heard.
  if (!hook) return;
  m_mouseHook = std::move(hook.value());
  m_mouseWatch = std::make_unique<forms::DescriptorWatch>(m_mouseHook->Descriptor(), forms::DescriptorWatch::Kind::Read);
  m_mouseWatch->Ready = [this] { TakeMouseClicks(); };
}

void CReelspanDlg::ResetMouseHook() {
  // The watch goes first, as it waits on a descriptor that belongs to the hook.
  m_mouseWatch.reset();
  m_mouseHook.reset();
}

void CReelspanDlg::TakeMouseClicks() {
  // OnSoundReady calls this whether or not a hook is set.
  if (!m_mouseHook) return;
  for (const screen::ButtonEvent& event : m_mouseHook->TakeEvents()) OnMouseHookMessage(event);
  if (m_mouseHook->Descriptor() < 0) {
    // A lost connection stays readable; the watch goes after its own call has ended.
    m_mouseWatch->SetEnabled(false);
    Post([this] { ResetMouseHook(); });
  }
}

void CReelspanDlg::SetKeyHook() {
  // Later calls keep the connection and only hand over a freshly built list of grabs, so a changed
  // or deleted note is taken into account.
  if (!m_keyHook) {
    auto hook = screen::KeyHook::Open();
    // Without XInput the notes show no keys and their hot keys do nothing.
    if (!hook) return;
    m_keyHook = std::move(hook.value());
    m_keyWatch = std::make_unique<forms::DescriptorWatch>(m_keyHook->Descriptor(), forms::DescriptorWatch::Kind::Read);
    m_keyWatch->Ready = [this] { TakeKeys(); };
  }
  std::vector<screen::KeyHook::Grab> grabs;
  for (int i = 0; i < notes.NoteCount(); ++i) {
    const CNoteDlg& note = *notes.GetNoteAt(i);
    // A note without a hot key takes no key from other programs.
    if (note.HotKey == 0) continue;
    // The note's modifiers are those of its key field: 1 Shift, 2 Ctrl, 4 Alt.
    const uint32_t mods = ((note.HotKeyMod & 1) != 0 ? screen::kModShift : 0) +
                          ((note.HotKeyMod & 2) != 0 ? screen::kModControl : 0) +
                          ((note.HotKeyMod & 4) != 0 ? screen::kModAlt : 0);
    // A note with modifiers 5, which is 1 + 4, is grabbed with Shift and Alt.
    grabs.push_back({note.HotKey, mods});
  }
  m_keyHook->SetGrabs(grabs);
  // Events that came in with the grabs' answers are in the connection's queue already.
  Post([this] { TakeKeys(); });
}

void CReelspanDlg::ResetKeyHook() {
  m_keyWatch.reset();
  m_keyHook.reset();
}

void CReelspanDlg::TakeKeys() {
  if (!m_keyHook) return;
  for (const screen::KeyEvent& key : m_keyHook->TakeEvents()) {
    // Handling a key can make the notes check the hook, and OnCheckKeyHook may then remove it.
    // That is why m_keyHook is tested again before the answer and before the next key.
    const int swallow = notes.HandleNoteKey(key.virtualKey, key.released, key.shift);
    // Only the notes' own keys wait for the answer.
    if (key.grabbed && m_keyHook) m_keyHook->Answer(swallow == 0);
    if (!m_keyHook) return;
  }
  if (m_keyHook->Descriptor() < 0) {
    m_keyWatch->SetEnabled(false);
    Post([this] { ResetKeyHook(); });
  }
}

void CReelspanDlg::OnCheckKeyHook(int wParam) {
  if (wParam == 0) return;
  if (notes.NotesUseKeyMacro()) SetKeyHook();
  else ResetKeyHook();
}

void CReelspanDlg::OnNotesPopup(int x, int y) {
  const std::optional<int> id = forms::TrackPopupMenu(
      {forms::PopupItem::Submenu(reelsp2::LoadResString(174), notes.NotesMenu(nullptr)), forms::PopupItem::Separator(),
       forms::PopupItem::Command(reelsp2::LoadResString(101), kCmdAbout)},
      x, y);
  // A menu closed without a choice gives an empty value, which equals no command and also fails
  // the test below.
  if (id == kCmdAbout) {
    Post([this] { OnAbout(); });
    return;
  }
  // The Other-options tab carries the notes commands out, after the menu has gone.
  if (id && *id >= kFirstNoteCommand && *id <= kLastNoteCommand && otherOptionsPage) {
    const int command = *id;
    Post([this, command] {
      if (otherOptionsPage) otherOptionsPage->OnNotesCommand(command);
    });
  }
}

void CReelspanDlg::OnAbout() {
  CAboutDlg about;
  about.CentreOn(*this);
  about.ShowModal();
}

void CReelspanDlg::AreaPanned(int32_t startX, int32_t startY) {
  // Width and height come from the engine's settings, not the dialog's, so they are those of the
  // area being recorded. A start of 100, 50 with a size of 320 by 240 gives the rectangle 100, 50,
  // 420, 290.
  const RecorderSettings s = m_engine.Settings();
  notes.MoveNotesWithArea({startX, startY, startX + s.Width, startY + s.Height}, true);
}

int32_t CReelspanDlg::OnMouseHookMessage(const screen::ButtonEvent& event) {
  // Clicks made while paused or stopped are taken off the queue and dropped, so they are not heard
  // after a resume.
  if (RecordState() == Recording) m_engine.NoteMouseClick(MouseClickOfButton(event.button, event.pressed));
  return 0;
}

void CReelspanDlg::OnSoundReady() {
  TakeMouseClicks();
  m_engine.OnSoundReady();
}

void CReelspanDlg::WatchSound() {
  // Watches of an earlier recording hold descriptors of an input that is no longer used.
  DropSoundWatches();
  for (const sound::PollDescriptor& d : m_engine.SoundDescriptors()) {
    // A descriptor wanted for both reading and writing gets two watches, one of each kind.
    for (const auto kind : {forms::DescriptorWatch::Kind::Read, forms::DescriptorWatch::Kind::Write}) {
      if (kind == forms::DescriptorWatch::Kind::Read ? !d.ForReading() : !d.ForWriting()) continue;
      auto watch = std::make_unique<forms::DescriptorWatch>(d.fd, kind);
      watch->Ready = [this] { OnSoundReady(); };
      m_soundWatches.push_back(std::move(watch));
    }
  }
  // A recording that starts paused has its watches made but switched off; OnPauseResume turns them
  // on.
  SetSoundWatched(RecordState() == Recording);
}

void CReelspanDlg::SetSoundWatched(bool watched) {
  // A paused input has nothing to give, and some inputs' descriptors stay readable all the same.
  for (auto& watch : m_soundWatches) watch->SetEnabled(watched);
}

void CReelspanDlg::DropSoundWatches() {
  if (m_soundWatches.empty()) return;
  SetSoundWatched(false);
  // The stop may come from a watch's own call (a failed write); it goes once that call has ended.
  Post([old = std::make_shared<decltype(m_soundWatches)>(std::move(m_soundWatches))] {});
  m_soundWatches.clear();
}

bool CReelspanDlg::OpenWithDesktop(const std::string& path) {
  // The user hears of an opener that found no program once it has ended, while the dialog lives.
  std::weak_ptr<bool> alive = m_alive;
  // A return of true only tells that the opener was started. A failure it meets later comes
  // through this callback, which keeps its own copy of the path for the message.
  const sys::StartResult result = forms::OpenWithDesktop(path, [alive, path](int exitCode) {
    if (alive.lock()) ShowOpenerFailure(path, "it ended with code " + std::to_string(exitCode));
  });
  if (!result.started) ShowOpenerFailure(path, "xdg-open cannot be started: " + result.errorText);
  return result.started;
}

void CReelspanDlg::ShowOpenerFailure(const std::string& path, const std::string& why) {
  base::MsgBox("The desktop's opener could not open " + path + " (" + why + ").", base::MsgButtons::OK,
               base::MsgIcon::Exclamation, applicationName);
}

bool CReelspanDlg::OnPlay() { return OpenWithDesktop(settings.AVIFileName); }

void CReelspanDlg::OnRestoreDefaults() {
  if (base::MsgBox(reelsp2::LoadResString(136), base::MsgButtons::YesNo, base::MsgIcon::Question, applicationName) !=
      base::MsgResult::Yes) {
    return;
  }
  RestoreDefaultSettings();
  // Pages whose tabs were removed are refreshed too, as they still exist and show the same
  // settings.
  for (TabPage* page : AllPages()) {
    if (page != nullptr) page->Refresh();
  }
}

void CReelspanDlg::EndDialog() {
  m_ended = true;
  Hide();
  forms::Application::Quit(0);
}

void CReelspanDlg::OnCloseButton() {
  if (autoProxy != nullptr) {
    Hide();
    return;
  }
  EndProgram();
}

void CReelspanDlg::EndProgram() {
  // Stopped before the place is read and the window hidden, so the file is finished while the
  // dialog is still whole.
  if (RecordState() != Stopped) OnStartStop();
  KeepWindowPlace();
  EndDialog();
  // Comes last, because stopping the recording can write a status of its own over the 0.
  WriteRecordStatus(0);
}

void CReelspanDlg::OnEndSession() {
  EndProgram();
  // The session may end the process before the program's own end stores them.
  SaveStateSettings();
  SaveKeySettings();
}

void CReelspanDlg::OnDestroy() {
  if (RecordState() != Stopped) OnStartStop();
  KeepWindowPlace();
}

void CReelspanDlg::OnHelp() {
  // The topic of the page shown, also when tabs before it were left out.
  const std::string topic = currentPage != nullptr ? currentPage->HelpTopic() : screenAreaPage->HelpTopic();
  OpenWithDesktop(helpFolder + topic + ".html");
}

void CReelspanDlg::ShowPage(TabPage* page) {
  if (page == nullptr) return;
  currentPage = page;
  page->Window().SetVisible(true);
  page->Window().SetFocus();
}

void CReelspanDlg::OnTabChange() {
  // The tab strip has already changed its selection, so all pages are hidden instead of looking
  // for the one left.
  for (TabPage* page : m_tabs) page->Window().SetVisible(false);
  ShowPage(PageAt(tabOptions.SelectedIndex()));
}

// Takes the tab out of the strip and out of m_tabs together, since PageAt relies on both having
// the same positions. The page itself lives on and is still locked and refreshed through AllPages.
// The last tab is never removed.
void CReelspanDlg::RemoveTabPage(int position) {
  if (position < 0 || position >= tabOptions.Count() || tabOptions.Count() < 2) return;
  if (currentPage != nullptr) currentPage->Window().SetVisible(false);
  tabOptions.RemoveTab(position);
  m_tabs.erase(m_tabs.begin() + position);
  tabOptions.SetSelectedIndex(0);
  ShowPage(PageAt(0));
}

void CReelspanDlg::SelectTabPage(int position) {
  if (position < 0 || position >= tabOptions.Count() || tabOptions.Count() < 2) return;
  if (currentPage != nullptr) currentPage->Window().SetVisible(false);
  tabOptions.SetSelectedIndex(position);
  ShowPage(PageAt(position));
}

void CReelspanDlg::RebuildTabPages() {
  tabOptions.RemoveAll();
  // Starts again from all five pages, so tabs removed earlier come back.
  m_tabs = AllPages();
  for (size_t i = 0; i < m_tabs.size(); ++i) {
    tabOptions.InsertTab(int(i), m_tabs[i]->TabText());
    m_tabs[i]->Window().SetVisible(false);
  }
  tabOptions.SetSelectedIndex(0);
  ShowPage(screenAreaPage.get());
}

const std::vector<CompressorItem>& CReelspanDlg::CompressorList() {
  // An empty list stands for one not filled yet, so an empty result is worked out again at the
  // next call. The reference returned shows the change when EmptyCompressorList clears the list.
  if (m_compressorList.empty()) {
    auto display = screen::Display::Open();
    // Without a display nothing is recorded; the list then is that of a true-colour screen.
    const int bits = display ? display.value()->BitsPerPixel() : 32;
    m_compressorList = FillCompressorList(
        UsableCompressors(BuildCaptureBitmapInfo(settings.Width, settings.Height, settings.MaxBpp, bits)));
  }
  return m_compressorList;
}

void CReelspanDlg::TakeWindowArea(intptr_t window) {
  auto display = screen::Display::Open();
  if (!display) return;
  // When the display or the window's area cannot be had, the method leaves before any setting has
  // changed.
  const std::optional<screen::Rect> area = display.value()->TargetWindowArea(uint32_t(window));
  if (!area) return;
  settings.StartX = area->left;
  settings.StartY = area->top;
  settings.Width = area->right - area->left;
  settings.Height = area->bottom - area->top;
  // Only the size is rounded and the top left corner stays: a window of 645 by 482 is recorded as
  // 644 by 480.
  if (settings.SizeMult4 != 0) {
    settings.Width = ToMultipleOf4(settings.Width);
    settings.Height = ToMultipleOf4(settings.Height);
  }
  if (screenAreaPage) {
    screenAreaPage->Refresh();
    notes.MoveNotesWithArea({area->left, area->top, area->right, area->bottom}, false);
  }
}

void CReelspanDlg::ReloadFromStore(intptr_t what) {
  const std::string key = RecorderSettingsKey("State");
  if (!registry::Key::Open(registry::Root::CurrentUser, key).IsOpen()) return;
  // A value missing from the key leaves the current setting as it was.
  const auto number = [&](const char* name, int32_t current) {
    return ReadRegDword(registry::Root::CurrentUser, key, name, current);
  };
  switch (what) {
    case 1: {
      const std::string name = ReadRegString(registry::Root::CurrentUser, key, "AVIFileName");
      if (name.empty()) break;
      // With /tmp/clips/old.avi as the current file, new.avi becomes /tmp/clips/new.avi. A name
      // with a slash, backslash or colon replaces the whole path.
      const auto folderEnd = settings.AVIFileName.find_last_of("/\\");
      // A bare name goes into the folder of the current one.
      if (name.find_first_of("/\\:") == std::string::npos && folderEnd != std::string::npos) {
        settings.AVIFileName = settings.AVIFileName.substr(0, folderEnd + 1) + name;
      } else {
        settings.AVIFileName = name;
      }
      break;
    }
    case 2: settings.IncFilename = number("IncFilename", settings.IncFilename); break;
    case 3: settings.RecSound = number("RecSound", settings.RecSound); break;
    case 4: {
      settings.Width = number("Width", settings.Width);
      settings.Height = number("Height", settings.Height);
      // The stored numbers are offsets from the current corner, not positions: a StartX of 100
      // with -20 gives 80, and a missing offset moves nothing.
      settings.StartX += number("RelStartX", 0);
      settings.StartY += number("RelStartY", 0);
      if (settings.SizeMult4 != 0) {
        settings.Width = ToMultipleOf4(settings.Width);
        settings.Height = ToMultipleOf4(settings.Height);
      }
      if (screenAreaPage) {
        screenAreaPage->Refresh();
        notes.MoveNotesWithArea({settings.StartX, settings.StartY, settings.StartX + settings.Width,
                           settings.StartY + settings.Height},
                          false);
        settings.RecordCursor = 0;
        settings.ClickVolume = 0;
      }
      break;
    }
    default: break;
  }
}

void CReelspanDlg::ShowRecordResult(int32_t written, int32_t dropped) {
  // The program is about to end, so nobody would read the result.
  if (closeAfterRecording) return;
  char text[256];
  // String 120 is a format of exactly two integers.
  std::snprintf(text, sizeof text, reelsp2::LoadResString(120).c_str(), int(written), int(dropped));
  lblStatus.SetUnderline(false);
  lblStatus.SetCaption(text);
}

void CReelspanDlg::ShowFrameWindow(const screen::Rect& area, bool recording) {
  if (!m_frame) m_frame = std::make_unique<FrameWindow>();
  // The connection is opened for the first frame and kept for the later ones. If it cannot be
  // opened there is no overlay, and the other frame methods test for that.
  if (!m_frame->display) {
    auto display = screen::Display::Open();
    if (!display) return;
    m_frame->display = std::move(display.value());
  }
  m_frame->overlay = std::make_unique<screen::FrameOverlay>(*m_frame->display, area);
  m_frame->overlay->SetColor(recording ? kRecordingFrame : 0);
}

void CReelspanDlg::MoveFrameWindow(int32_t x, int32_t y) {
  if (m_frame && m_frame->overlay) m_frame->overlay->MoveTo(x, y);
}

void CReelspanDlg::HideFrameWindow() {
  // Only the overlay goes; the display stays open for the next recording.
  if (m_frame) m_frame->overlay.reset();
}

void CReelspanDlg::RecordingStopped() {
  // The window is brought back only when the program goes on, was not started hidden and is not
  // being destroyed. Under automation it appears without taking the focus from the client.
  if (!closeAfterRecording && windowHidden == 0 && *m_alive) {
    if (automationStarted != 0) {
      ShowWithoutActivating();
    } else {
      SetState(forms::WindowState::Normal);
      forms::BringToFront(*this);
    }
  }
  // The stop may come out of a pause, when the single-frame key is still held.
  m_hotKeys->Unregister(3);
  DropSoundWatches();
  SetAppearance(Stopped);
  // Panning may have moved the area during the recording, so its last corner goes back into the
  // settings and onto the page.
  const RecorderSettings after = m_engine.Settings();
  settings.StartX = after.StartX;
  settings.StartY = after.StartY;
  if (screenAreaPage) screenAreaPage->Refresh();
  // Posted, because the engine is still inside its stop when it calls this method, and closing
  // looks at the record state again.
  if (closeAfterRecording) Post([this] { OnCloseButton(); });
}

}  // namespace reelsp2
