// Screen notes on an X display: a note in the recorded frame, the key macro and the notes' hot
// keys pressed with xdotool from outside, a key that reaches a program or not, notes that follow a
// panned area, and pictures of a note and of its settings.
#include <xcb/xcb.h>

#include <cstdlib>

#include <QImage>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormsImpl.h"
#include "platform/screen/Display.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/notes/CNoteSetDlg.h"
#include "recorder/notes/ScreenNotes.h"
#include "tests/recorder/capture/CaptureTestKit.h"
#include "tests/recorder/kit/AppFixture.h"
#include "tests/recorder/kit/EventWaits.h"
#include "tests/recorder/kit/TestKit.h"

namespace {

using namespace reelsp2;

// Another program with the keyboard's focus: it counts the key presses that reach it.
class FocusedClient {
 public:
  // Returns only once the window is mapped, because the X server refuses the focus to a window
  // that is not viewable. The wait also ends when the connection breaks, as xcb then returns null.
  FocusedClient() {
    m_conn = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
    m_window = xcb_generate_id(m_conn);
    const uint32_t events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, m_window, screen->root, 1200, 600, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    xcb_map_window(m_conn, m_window);
    xcb_flush(m_conn);
    while (xcb_generic_event_t* e = xcb_wait_for_event(m_conn)) {
      // The top bit marks events sent by another client and is masked off before the type is
      // compared.
      const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY;
      free(e);
      if (mapped) break;
    }
    xcb_set_input_focus(m_conn, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
    xcb_flush(m_conn);
  }
  ~FocusedClient() { xcb_disconnect(m_conn); }
  // Empties the queue without waiting, so each call counts the presses since the last one. Callers
  // let events run first, or a press still under way would be missed.
  int TakePresses() {
    int presses = 0;
      while (xcb_generic_event_t* e = xcb_poll_for_event(m_conn)) {
      if ((e->response_type & 0x7F) == XCB_KEY_PRESS) ++presses;
      free(e);
    }
    return presses;
  }

 private:
  xcb_connection_t* m_conn;
  xcb_window_t m_window = 0;
};

// Gives each test a dialog over a 64 by 48 area at (100, 100). It is built after the settings are
// filled in and destroyed before the base class clears the shared state.
class NotesOnXTest : public AppStateTest {
 protected:
  void SetUp() override {
    AppStateTest::SetUp();
    // The notes must be windows of the display that is recorded, whatever the tests run with.
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    forms::EnsureApplication();
    QuietDialogSettings(m_dir + "/notes.avi", 64, 48);
    settings.StartX = 100;
    settings.StartY = 100;
    settings.MaxBpp = 24;
    settings.ShowRect = 0;
    m_dialog = std::make_unique<CReelspanDlg>();
    m_dialog->OnInitDialog();
  }
  void TearDown() override {
    m_dialog.reset();
    AppStateTest::TearDown();
  }
  static bool XDo(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return testkit::Run(command).exitCode == 0;
  }
  // The colour the screen shows at a point, 0x00BBGGRR.
  static uint32_t OnScreen(int32_t x, int32_t y) {
    auto display = screen::Display::Open();
    // No colour has its top byte set, so this value matches none and an Await on a colour goes on
    // trying.
    if (!display) return 0xFFFFFFFF;
    auto grabber = screen::ScreenGrabber::Open(*display.value(), 1, 1);
    if (!grabber || !grabber.value()->Grab(x, y)) return 0xFFFFFFFF;
    const uint8_t* p = grabber.value()->Pixels();
    // The grabbed bytes are blue, green, red, and red goes into the low byte: a pure red point
    // gives 0x0000FF, the same form as the notes' colours.
    return uint32_t(p[2]) | uint32_t(p[1]) << 8 | uint32_t(p[0]) << 16;
  }
  // Text and place are set before the window is shown. The note comes from the dialog's notes and
  // is not freed here.
  CNoteDlg& Shown(const std::string& text, NoteRect place) {
    CNoteDlg* note = m_dialog->notes.CreateNote();
    note->Text = text;
    note->PosSize = place;
    m_dialog->notes.ShowNoteWindow(*note);
    return *note;
  }

  base::ScriptedPrompter m_prompter;
  std::unique_ptr<CReelspanDlg> m_dialog;
};

TEST_F(NotesOnXTest, AShownNoteIsInTheRecordedFrameInItsColourAtItsPlace) {
  CNoteDlg& note = Shown(" ", {120, 110, 150, 140});
  m_dialog->notes.ApplyNoteBackColor(note, 0x00FF00);
  m_dialog->notes.ApplyNoteFrameColor(note, 0x0000FF);
  m_dialog->notes.ApplyNoteFrameWidth(note, 2);
  // A loaded display may take a while to draw the new window.
  ASSERT_TRUE(Await([] { return OnScreen(135, 125) == 0x00FF00u; })) << "the note on the screen";
  m_dialog->OnPauseResume();  // a paused start: every frame is a single one
  ASSERT_EQ(m_dialog->RecordState(), Paused);
  m_dialog->Engine().OnSingleShot();
  m_dialog->OnStartStop();
  const capturetest::AviFrames avi = capturetest::ReadAviFrames(settings.AVIFileName);
  ASSERT_EQ(avi.chunks.size(), 1u);
  const std::string& frame = avi.chunks[0];
  // A row of 64 * 3 = 192 bytes is a multiple of 4 and needs no padding, so the frame is exactly
  // 192 * 48 = 9216 bytes.
  const int stride = 64 * 3, height = 48;
  ASSERT_EQ(frame.size(), size_t(stride * height));
  // Screen (x, y) in the bottom-up frame of the area at (100, 100): blue, green, red.
  const auto at = [&](int x, int y) {
    // For (135, 125) the row is 47 - 25 = 22 and the column 35, so the pixel starts at 22 * 192 +
    // 35 * 3 = 4329.
    const size_t p = size_t(height - 1 - (y - 100)) * stride + size_t(x - 100) * 3;
    return uint32_t(uint8_t(frame[p + 2])) | uint32_t(uint8_t(frame[p + 1])) << 8 |
           uint32_t(uint8_t(frame[p])) << 16;
  };
  EXPECT_EQ(at(135, 125), 0x00FF00u) << "the background";
  EXPECT_EQ(at(120, 125), 0x0000FFu) << "the frame on its left edge";
  // The right and bottom of the rectangle lie outside it: with 150 and 140 given, the last pixel
  // is (149, 139).
  EXPECT_EQ(at(149, 139), 0x0000FFu) << "the frame at its bottom right corner";
  EXPECT_NE(at(119, 125), 0x0000FFu) << "nothing of the note left of it";
  EXPECT_NE(at(155, 125), 0x00FF00u) << "nor right of it";
}

TEST_F(NotesOnXTest, AKeyPressedAnywhereShowsInAKeyNote) {
  CNoteDlg& note = Shown("Key: %key%", {300, 300, 500, 360});
  m_dialog->OnCheckKeyHook(1);
  ASSERT_TRUE(m_dialog->KeyHookSet());
  ASSERT_TRUE(XDo({"key", "a"}));
  EXPECT_TRUE(Await([&] { return note.ShownText() == "Key: A"; })) << note.ShownText();
  ASSERT_TRUE(XDo({"key", "ctrl+F7"}));
  EXPECT_TRUE(Await([&] { return note.ShownText() == "Key: Ctrl+F7"; })) << note.ShownText();
  m_dialog->notes.HideNoteWindow(note);
  // The same call that set the hook takes it away once no shown note has the key macro.
  m_dialog->OnCheckKeyHook(1);
  EXPECT_FALSE(m_dialog->KeyHookSet()) << "no note needs the keys any more";
}

TEST_F(NotesOnXTest, ANotesHotKeyTogglesItAndReachesTheFocusedProgramOnlyWhenPassed) {
  FocusedClient client;
  ASSERT_TRUE(XDo({"key", "b"}));
  // Checked before any hook is set, so a count of 0 further down means that the key was held back
  // and not that the focus was missing.
  ASSERT_TRUE(Await([&] { return client.TakePresses() == 1; })) << "the client has the focus";

  CNoteDlg& note = Shown("toggled by B", {300, 300, 500, 360});
  note.HotKey = 'B';
  m_dialog->OnCheckKeyHook(1);
  ASSERT_TRUE(m_dialog->KeyHookSet());
  // The note is shown at the start, so the first press hides it and each further one toggles it.
  // PassKey 0 holds back both kinds of press and 3 passes both; with 1 the hiding press is held
  // back and the showing press gets through. reaching is the number of presses the client sees.
  struct Step {
    int32_t passKey;
    bool shownAfter;
    int reaching;
  } steps[] = {{0, false, 0}, {0, true, 0}, {3, false, 1}, {3, true, 1}, {1, false, 0}, {1, true, 1}};
  for (const Step& s : steps) {
    note.PassKey = s.passKey;
    ASSERT_TRUE(XDo({"key", "b"}));
    ASSERT_TRUE(Await([&] { return (note.Window() != nullptr) == s.shownAfter; })) << "PassKey " << s.passKey;
    // That a key does not arrive cannot be awaited, so a fixed time passes before the count.
    Settle();
    EXPECT_EQ(client.TakePresses(), s.reaching) << "PassKey " << s.passKey << (s.shownAfter ? ", shown" : ", hidden");
  }
  ASSERT_TRUE(XDo({"key", "shift+b"}));
  Settle();
  // The last step left the note shown, so a toggle by Shift+B would have closed its window.
  EXPECT_NE(note.Window(), nullptr) << "another modifier is another key";
  EXPECT_EQ(client.TakePresses(), 2) << "and Shift and B both reach the program";
}

TEST_F(NotesOnXTest, PanningMovesTheNotesThatMoveWithTheArea) {
  settings.FPS = settings.FPSPlay = 25;
  settings.PanLocked = 1;
  CNoteDlg& moving = Shown("moves", {120, 120, 180, 160});
  moving.Movable = 1;
  CNoteDlg& staying = Shown("stays", {400, 120, 460, 160});
  // Gives the notes the area's starting place, from which later moves are measured.
  m_dialog->notes.MoveNotesWithArea({100, 100, 164, 148}, false);
  // Puts the pointer at a known place before the recording starts, so that the next move has a
  // known distance.
  ASSERT_TRUE(XDo({"mousemove", "500", "500"}));
  Settle();
  m_dialog->OnStartStop();
  ASSERT_EQ(m_dialog->RecordState(), Recording);
  // The pointer moves by (60, 30) and the area goes along from (100, 100) to (160, 130). The
  // movable note shifts by the same amount, from (120, 120) to (180, 150), and the other one
  // stays.
  ASSERT_TRUE(XDo({"mousemove", "560", "530"}));
  EXPECT_TRUE(Await([&] { return moving.WindowRect().left == 180; })) << moving.WindowRect().left;
  m_dialog->OnStartStop();
  EXPECT_EQ(settings.StartX, 160);
  EXPECT_EQ(moving.WindowRect(), (NoteRect{180, 150, 240, 190}));
  EXPECT_EQ(staying.WindowRect(), (NoteRect{400, 120, 460, 160}));
  EXPECT_EQ(m_dialog->notes.LastAreaRect, (NoteRect{160, 130, 224, 178}));
}

TEST_F(NotesOnXTest, PicturesOfANoteAndOfItsSettings) {
  CNoteDlg& note = Shown("Recording by %uname%\r\nLast key: %key%", {40, 40, 300, 110});
  LogFont font = note.Font;
  font.SetFaceName("Arial");
  font.lfHeight = -16;
  font.lfWeight = 700;
  m_dialog->notes.ApplyNoteFont(note, font, 0x800000);
  m_dialog->notes.ApplyNoteBackColor(note, 0xC0FFFF);
  m_dialog->notes.ApplyNoteFrameColor(note, 0x0000C0);
  m_dialog->notes.ApplyNoteFrameWidth(note, 3);
  // Hands a key straight to the notes, so that %key% has something to show without a hook or
  // xdotool.
  m_dialog->notes.HandleNoteKey('S', false, 2);
  // The point lies inside the 3 pixel frame, near the note's bottom right corner, so it shows the
  // background once the note is drawn.
  ASSERT_TRUE(Await([] { return OnScreen(290, 100) == 0xC0FFFFu; })) << "the note on the screen";
  Settle();
  auto display = screen::Display::Open();
  ASSERT_TRUE(display);
  auto grabber = screen::ScreenGrabber::Open(*display.value(), 300, 100);
  ASSERT_TRUE(grabber);
  // The picture spans (20, 25) to (320, 125), which leaves 20 pixels beside the note and 15 above
  // and below it.
  ASSERT_TRUE(grabber.value()->Grab(20, 25));
  // The image only refers to the grabber's pixels, 4 bytes each, so the grabber has to outlive it.
  const QImage shot(grabber.value()->Pixels(), 300, 100, qsizetype{300} * 4, QImage::Format_RGB32);
  ASSERT_TRUE(shot.copy().save("reelsp2_note.png"));
  std::cout << "note picture: " << std::filesystem::absolute("reelsp2_note.png") << "\n";

  CNoteSetDlg dialog(m_dialog->notes, note);
  dialog.Show();
  Settle();
  // The dialog's widget draws itself into the picture, so windows lying over it on the screen do
  // not show.
  ASSERT_TRUE(dialog.WindowHandle().widget->grab().save("reelsp2_note_settings.png"));
  std::cout << "settings picture: " << std::filesystem::absolute("reelsp2_note_settings.png") << "\n";
  dialog.Hide();
}

}  // namespace
