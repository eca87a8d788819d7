// The main dialog on an X display: the hot keys pressed with xdotool from outside, a key another
// program holds, and a picture of the dialog.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>

#include "platform/base/Bytes.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormsImpl.h"
#include "platform/screen/HotKeys.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/app/ScreenAreaPicks.h"
#include "recorder/settings/RegistryHelpers.h"
#include "recorder/settings/ResourceStrings.h"
#include "tests/platform/sound/TimedSoundInput.h"
#include "tests/recorder/capture/CaptureTestKit.h"
#include "tests/recorder/engine/AviTestKit.h"
#include "tests/recorder/kit/AppFixture.h"
#include "tests/recorder/kit/EventWaits.h"

namespace {

using reelsp2::CReelspanDlg;
using reelsp2::LoadResString;
using reelsp2::settings;

// Virtual-key codes, the form in which the settings and Register take a key; the names given to
// xdotool are a separate notation for the same keys.
constexpr uint32_t kF2 = 0x71, kF3 = 0x72, kF4 = 0x73;

// The settings are filled before a test builds its dialog, and real key presses then come in
// through the X server. Their effect arrives through the event loop some time later, so the tests
// wait for a state instead of reading it straight after the press.
class DialogOnXTest : public AppStateTest {
 protected:
  void SetUp() override {
    AppStateTest::SetUp();
    forms::EnsureApplication();
    QuietDialogSettings(m_dir + "/keys.avi", 64, 48);
    settings.StartX = 100;
    settings.StartY = 100;
    settings.MaxBpp = 24;
    settings.LockPanDesc = "Shift+F3";
  }
  // True says only that xdotool ran and ended with 0, not that the dialog has seen the key.
  static bool Key(const std::string& key) { return testkit::Run({"xdotool", "key", key}).exitCode == 0; }
  // The default of -1 matches none of the statuses expected here, so a value that was never stored
  // cannot pass for a state.
  static int32_t Status() {
    return reelsp2::ReadRegDword(registry::Root::CurrentUser, reelsp2::RecorderSettingsKey("State"), "Status", -1);
  }
  // Another client of the display, to hold keys or to find them free.
  static std::unique_ptr<screen::HotKeys> OtherProgram() {
    // The callback is empty because this client is never meant to act on a key: whether its
    // Register succeeds is the whole answer. Success means that nobody else held the key at that
    // moment.
    auto keys = screen::HotKeys::Open([](int) {});
    EXPECT_TRUE(keys) << "no X display";
    return keys ? std::move(keys.value()) : nullptr;
  }

  // Collects the messages that would otherwise wait for a person. It belongs to the fixture, so it
  // outlives the dialogs that the tests make as locals.
  base::ScriptedPrompter m_prompter;
};

TEST_F(DialogOnXTest, TheHotKeysStartPauseTakeSingleFramesAndStopFromOutside) {
  CReelspanDlg dialog;
  dialog.OnInitDialog();
  dialog.Show();
  reelsp2::RegisterHotKeys(dialog);
  // A refused key would have been told in a message. The text after the check is evaluated only
  // when the check fails, so messages[0] is not read from an empty list.
  ASSERT_TRUE(m_prompter.messages.empty()) << m_prompter.messages[0].prompt;

  ASSERT_TRUE(Key("F2"));
  ASSERT_TRUE(Await([&] { return dialog.RecordState() == reelsp2::Recording; }));
  EXPECT_EQ(dialog.Caption(), LoadResString(149));
  EXPECT_EQ(Status(), 2);
  ASSERT_TRUE(Key("F2"));
  ASSERT_TRUE(Await([&] { return dialog.RecordState() == reelsp2::Stopped; }));
  EXPECT_EQ(Status(), 1);

  // From the stopped state the pause key starts a recording that is paused from the beginning,
  // which is why the status goes from 1 to 3 without passing Recording here.
  ASSERT_TRUE(Key("F3"));
  ASSERT_TRUE(Await([&] { return dialog.RecordState() == reelsp2::Paused; }));
  EXPECT_EQ(Status(), 3);
  const auto frames = [&] { return dialog.Engine().framesWritten(); };
  ASSERT_TRUE(Key("F4"));
  ASSERT_TRUE(Await([&] { return frames() == 1; }));
  ASSERT_TRUE(Key("F3"));
  ASSERT_TRUE(Await([&] { return dialog.RecordState() == reelsp2::Recording; }));
  ASSERT_TRUE(Key("F4"));
  // The condition never holds, so this waits out the full time and gives a wrongly taken frame the
  // chance to appear. The exact count after it also needs a recording that takes no timed frame of
  // its own in that time.
  Await([] { return false; });
  EXPECT_EQ(frames(), 1) << "F4 while recording";
  // The other client is a temporary that ends with this statement, so that it does not stand in
  // the way when the pause below takes F4 again.
  EXPECT_TRUE(OtherProgram()->Register(1, 0, kF4)) << "F4 is free while recording";
  ASSERT_TRUE(Key("F3"));
  ASSERT_TRUE(Await([&] { return dialog.RecordState() == reelsp2::Paused; }));
  EXPECT_FALSE(OtherProgram()->Register(1, 0, kF4)) << "F4 is taken while paused";
  ASSERT_TRUE(Key("F4"));
  ASSERT_TRUE(Await([&] { return frames() == 2; }));
  ASSERT_TRUE(Key("F2"));
  ASSERT_TRUE(Await([&] { return dialog.RecordState() == reelsp2::Stopped; }));
  char expected[128];
  // The first number is 2 although F4 was pressed three times: the press made while recording
  // counts for nothing.
  std::snprintf(expected, sizeof expected, LoadResString(120).c_str(), 2, 0);
  EXPECT_EQ(dialog.lblStatus.Caption(), expected);
  EXPECT_NE(avitest::ProbeVideo(settings.AVIFileName).find("nb_read_frames=2"), std::string::npos);
  reelsp2::UnregisterHotKeys(dialog);
  EXPECT_TRUE(OtherProgram()->Register(1, 0, kF2)) << "released at the end";
}

TEST_F(DialogOnXTest, ClicksAnywhereAreHeardInTheSoundWhileTheOtherOptionsWantThem) {
  // The click sounds as the build lays them beside the program.
  reelsp2::programFolder = std::filesystem::path(REELSP2_PROGRAM).parent_path().string() + "/";
  // Only borrowed: the factory below hands the input itself to the dialog, so this pointer is good
  // while the dialog lives. It is declared first because the factory writes to it by reference.
  soundtest::TimedSoundInput* timed = nullptr;
  CReelspanDlg dialog(reelsp2::OpenXScreenSource, nullptr, [&] {
    auto input = std::make_unique<soundtest::TimedSoundInput>();
    timed = input.get();
    return input;
  });
  dialog.OnInitDialog();
  struct Rule { int32_t starburst, volume; bool hooked; };
  // The mouse hook is wanted when either the starburst or the click volume is on. The return to 0,
  // 0 in the middle shows that the hook is also taken away again, and the last rule leaves the
  // volume at 100 for the recording below.
  for (const Rule& r : {Rule{0, 0, false}, Rule{1, 0, true}, Rule{0, 0, false}, Rule{0, 40, true}, Rule{0, 100, true}}) {
    settings.AddStarburst = r.starburst;
    settings.ClickVolume = r.volume;
    dialog.otherOptionsPage->Refresh();
    EXPECT_EQ(dialog.MouseHookSet(), r.hooked) << r.starburst << " " << r.volume;
  }

  settings.RecSound = 1;
  settings.SoundChannels = 2;
  settings.SoundSampRate = 22050;
  settings.SoundSampSize = 16;
  dialog.OnCommand(reelsp2::kCmdStartStop);
  ASSERT_TRUE(timed != nullptr && timed->Running());
  dialog.Engine().GrabFrame();
  // Runs the event loop for at least the given time, in steps of 10 ms: pump(300) makes 30 rounds.
  // A plain sleep would not do, since the sound and the click are handled through this loop.
  const auto pump = [&](int ms) {
    for (int i = 0; i < ms / 10; ++i) {
      forms::Application::DoEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  pump(300);
  // Away from the dialog, so that the click presses none of its buttons.
  ASSERT_EQ(testkit::Run({"xdotool", "mousemove", "1900", "1060", "click", "1"}).exitCode, 0);
  // Leaves time for the click to be heard and its sound to be mixed in before the stop. With the
  // 300 ms before the click the recording is about 900 ms long, well over the half second asked
  // for below.
  pump(600);
  dialog.OnCommand(reelsp2::kCmdStartStop);

  const std::string bytes = testkit::ReadFile(settings.AVIFileName);
  int loudest = 0;
  size_t values = 0;
  // Goes through the stored samples of the sound stream, whose chunks carry the id 01wb. The data
  // starts 8 bytes after the chunk's position, behind the id and the size.
  for (const avitest::Chunk& c : avitest::WalkRiff(bytes)) {
    if (c.id != "01wb") continue;
    for (uint32_t at = 0; at + 2 <= c.size; at += 2, ++values) {
      // The sample is widened to int before its absolute value is taken, as the lowest one,
      // -32768, has no positive counterpart in 16 bits.
      loudest = std::max(loudest, std::abs(int(base::LoadI16(reinterpret_cast<const uint8_t*>(bytes.data()) + c.pos + 8 + at))));
    }
  }
  // Two channels of 22050 samples a second for half a second are 22050 values. The check also
  // keeps an empty sound stream from reaching the loudness test.
  ASSERT_GT(values, 2u * 22050 / 2) << "half a second of stereo sound at least";
  // The tone alone never passes 16384; the click's down sound is added on top of it.
  EXPECT_GT(loudest, 20000);
}

TEST_F(DialogOnXTest, AKeyAnotherProgramHoldsIsToldAndTheRestWaitUnlessHidden) {
  auto other = OtherProgram();
  // The other client must hold F2 before the dialog asks for it, since a key goes to the first one
  // that takes it.
  ASSERT_TRUE(other->Register(1, 0, kF2));
  {
    // The block ends this dialog and its probe before the second part. The probe takes F3, F4 and
    // Shift+F3 itself, and the hidden dialog would find them in use if it were still there.
    CReelspanDlg dialog;
    dialog.OnInitDialog();
    reelsp2::RegisterHotKeys(dialog);
    ASSERT_EQ(m_prompter.messages.size(), 1u);
    // The message names the key by its description on the first line, followed by the text of
    // string 116.
    EXPECT_EQ(m_prompter.messages[0].prompt, "F2\n" + LoadResString(116));
    auto probe = OtherProgram();
    EXPECT_TRUE(probe->Register(2, 0, kF3)) << "F3 not registered";
    EXPECT_TRUE(probe->Register(3, 0, kF4)) << "F4 not registered";
    EXPECT_TRUE(probe->Register(4, screen::kModShift, kF3)) << "Shift+F3 not registered";
  }
  m_prompter.messages.clear();
  CReelspanDlg hidden;
  hidden.OnInitDialog();
  // Set before the registration, which looks at it to choose between telling the user and passing
  // over the refused key in silence.
  hidden.windowHidden = 1;
  reelsp2::RegisterHotKeys(hidden);
  EXPECT_TRUE(m_prompter.messages.empty());
  auto probe = OtherProgram();
  EXPECT_FALSE(probe->Register(2, 0, kF3)) << "F3 registered";
  EXPECT_FALSE(probe->Register(4, screen::kModShift, kF3)) << "Shift+F3 registered";
  EXPECT_TRUE(probe->Register(3, 0, kF4)) << "F4 released until a pause";
  // With NumLock on the key still works.
  ASSERT_TRUE(Key("Num_Lock"));
  hidden.Show();
  ASSERT_TRUE(Key("F3"));
  // The result is kept and checked only after the second press has switched NumLock back: the lock
  // belongs to the display and would stay on for the tests that follow.
  const bool paused = Await([&] { return hidden.RecordState() == reelsp2::Paused; });
  ASSERT_TRUE(Key("Num_Lock"));
  EXPECT_TRUE(paused);
  hidden.OnCommand(reelsp2::kCmdStartStop);
}

TEST_F(DialogOnXTest, TakeWindowGivesTheAreaOfWhatShowsAtTheWindowsMiddle) {
  // A window with a smaller child in its middle: the child's area is taken.
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  ASSERT_FALSE(xcb_connection_has_error(x));
  const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const xcb_window_t outer = xcb_generate_id(x), inner = xcb_generate_id(x);
  // The outer window's middle is at 300 + 200 and 200 + 150, so 500, 350. The inner window starts
  // at 350, 240 on the screen and is 301 by 202, so it covers that point.
  xcb_create_window(x, XCB_COPY_FROM_PARENT, outer, root->root, 300, 200, 400, 300, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    root->root_visual, 0, nullptr);
  xcb_create_window(x, XCB_COPY_FROM_PARENT, inner, outer, 50, 40, 301, 202, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    root->root_visual, 0, nullptr);
  xcb_map_window(x, inner);
  xcb_map_window(x, outer);
  // Requests are only queued on this connection, and the dialog looks at the windows through
  // another one. Waiting for any reply makes sure the server has carried out everything sent
  // before it; the reply is the caller's to free.
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // the server has them now
  CReelspanDlg dialog;
  dialog.OnInitDialog();
  EXPECT_TRUE(dialog.OnCommand(reelsp2::kCmdTakeWindow, intptr_t(outer)));
  EXPECT_EQ(settings.StartX, 350);
  EXPECT_EQ(settings.StartY, 240);
  EXPECT_EQ(settings.Width, 300) << "to a multiple of 4";
  EXPECT_EQ(settings.Height, 200);
  // The notes get the true rectangle, not the rounded one: 350 + 301 is 651 and 240 + 202 is 442,
  // while the settings hold 300 by 200.
  EXPECT_EQ(dialog.notes.LastAreaRect, (reelsp2::NoteRect{350, 240, 651, 442})) << "the notes know the area";
  // A handle that is no window changes nothing.
  EXPECT_TRUE(dialog.OnCommand(reelsp2::kCmdTakeWindow, 0x7FFFFFF));
  EXPECT_EQ(settings.StartX, 350);
  xcb_disconnect(x);
}

// The picks on the still picture of the screen, driven with xdotool: each runs until the user ends
// it, and the pointer moves as xdotool moves it.
class PickOnXTest : public DialogOnXTest {
 protected:
  // With SizeMult4 at 0 a picked size is kept to the pixel, and the tests below count on that with
  // areas 10, 11 and 30 pixels wide. The dialog is built but not shown, so the first pick of a
  // test starts without a window to hide.
  void SetUp() override {
    DialogOnXTest::SetUp();
    settings.SizeMult4 = 0;
    m_dialog = std::make_unique<CReelspanDlg>();
    m_dialog->OnInitDialog();
  }
  // Runs the pick, then the xdotool commands; true when the pick ended.
  bool Pick(bool region, const std::vector<std::vector<std::string>>& user) {
    bool done = false;
    // Read before the pick begins, because the pick itself takes the window off the screen. The
    // first pick leaves the window showing, so a later one in the same test has the wait.
    const bool shown = m_dialog->Visible();
    (region ? reelsp2::OnSelectRegion : reelsp2::OnSelectWindow)(*m_dialog, [&] { done = true; });
    // A dialog on the screen is given half a second to go before the picture is taken.
    for (auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(shown ? 800 : 0);
         std::chrono::steady_clock::now() < until;) {
      forms::Application::DoEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Each command is a process of its own, and the events are handled after each one, so that the
    // pick sees the pointer's moves and the clicks one after the other.
    for (const auto& command : user) {
      std::vector<std::string> args{"xdotool"};
      args.insert(args.end(), command.begin(), command.end());
      EXPECT_EQ(testkit::Run(args).exitCode, 0);
      forms::Application::DoEvents();
    }
    // A cancelled pick calls back too, so true does not tell whether an area was taken; the tests
    // compare Area for that.
    return Await([&] { return done; });
  }
  std::vector<int32_t> Area() const { return {settings.StartX, settings.StartY, settings.Width, settings.Height}; }

  std::unique_ptr<CReelspanDlg> m_dialog;
};

TEST_F(PickOnXTest, ARegionIsDraggedInEitherDirectionAndItsCornerMovedByTheKeys) {
  const std::vector<std::string> click{"click", "1"};
  ASSERT_TRUE(Pick(true, {{"mousemove", "10", "10"}, click, {"mousemove", "19", "19"}, click}));
  // Both corners belong to the region: from 10 to 19 are 19 - 10 + 1 = 10 pixels.
  EXPECT_EQ(Area(), (std::vector<int32_t>{10, 10, 10, 10}));
  ASSERT_TRUE(Pick(true, {{"mousemove", "59", "49"}, click, {"mousemove", "30", "20"}, click}));
  // The smaller coordinates become the start whichever corner came first: 59 - 30 + 1 and 49 - 20
  // + 1 both give 30.
  EXPECT_EQ(Area(), (std::vector<int32_t>{30, 20, 30, 30})) << "dragged up and to the left";
  // Tab swaps the corners: the arrows then move the first one; Enter accepts.
  ASSERT_TRUE(Pick(true, {{"mousemove", "10", "10"}, click, {"mousemove", "19", "19"}, {"key", "Tab", "Left", "Up", "Return"}}));
  // Left and Up moved the first corner from 10, 10 to 9, 9 while the second stayed at 19, 19,
  // which makes 11 pixels each way.
  EXPECT_EQ(Area(), (std::vector<int32_t>{9, 9, 11, 11}));
  EXPECT_TRUE(m_dialog->Visible()) << "the window is back after the pick";
}

TEST_F(PickOnXTest, EscapeOrARightClickCancelsAndKeepsTheArea) {
  const std::vector<int32_t> before = Area();
  ASSERT_TRUE(Pick(true, {{"mousemove", "10", "10"}, {"key", "Escape"}}));
  EXPECT_EQ(Area(), before);
  // Here the first corner is already set when button 3 cancels, and still nothing of the half-made
  // region reaches the settings.
  ASSERT_TRUE(Pick(true, {{"mousemove", "10", "10"}, {"click", "1"}, {"mousemove", "40", "40"}, {"click", "3"}}));
  EXPECT_EQ(Area(), before);
  ASSERT_TRUE(Pick(false, {{"key", "Escape"}}));
  EXPECT_EQ(Area(), before);
  // The fixture never registers the keys, so it is the end of a pick that has taken F2.
  EXPECT_FALSE(OtherProgram()->Register(1, 0, kF2)) << "the hot keys are taken again after a cancelled pick";
  reelsp2::UnregisterHotKeys(*m_dialog);
}

TEST_F(PickOnXTest, AWindowIsPickedByPointingAtIt) {
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  ASSERT_FALSE(xcb_connection_has_error(x));
  const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const xcb_window_t window = xcb_generate_id(x);
  xcb_create_window(x, XCB_COPY_FROM_PARENT, window, root->root, 200, 150, 120, 80, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    root->root_visual, 0, nullptr);
  xcb_map_window(x, window);
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // the server has it now
  // The pointer first rests away from the window and then moves into it, 50 pixels right and 40
  // below its corner. The window has no border, so the area is exactly the rectangle it was
  // created with.
  ASSERT_TRUE(Pick(false, {{"mousemove", "5", "5"}, {"mousemove", "250", "190"}, {"click", "1"}}));
  EXPECT_EQ(Area(), (std::vector<int32_t>{200, 150, 120, 80}));
  xcb_disconnect(x);
}

// Under a window manager that frames its clients the pick gives the client's rectangle, not the
// frame's.
TEST_F(PickOnXTest, UnderAWindowManagerAWindowPickGivesItsClientAreaWithoutTheFrame) {
  // The server has only its built-in fonts; twm's own default font would end it.
  const std::string rc = m_dir + "/twmrc";
  testkit::WriteFile(rc, "TitleFont \"fixed\"\nResizeFont \"fixed\"\nMenuFont \"fixed\"\nIconFont \"fixed\"\n"
                         "IconManagerFont \"fixed\"\n");
  const pid_t manager = fork();
  if (manager == 0) {
    setenv("LC_ALL", "C", 1);
    execlp("twm", "twm", "-f", rc.c_str(), static_cast<char*>(nullptr));
    // Reached only when twm could not be started. It ends the copied process at once, without
    // running the test program's exit handlers a second time.
    _exit(127);
  }
  // This has to come before the guard below: with a failed fork's -1, kill would address every
  // process the user may signal.
  ASSERT_GT(manager, 0);
  // The manager goes with the test, whatever ends it.
  const std::unique_ptr<const pid_t, void (*)(const pid_t*)> stopManager(&manager, [](const pid_t* pid) {
    kill(*pid, SIGTERM);
    // Collects the ended manager, so that the next test starts without it on the display and no
    // dead process is left behind.
    waitpid(*pid, nullptr, 0);
  });
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  ASSERT_FALSE(xcb_connection_has_error(x));
  const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  // Wait for the manager to take the root window's redirection.
  testsupport::Await([&] {
    // A window manager is known by this event mask on the root window, which one client at a time
    // can hold. A window mapped earlier would go onto the screen without being passed to the
    // manager. A missing reply simply leads to another try.
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> a(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, root->root), nullptr), &std::free);
    return a != nullptr && (a->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
  });
  const xcb_window_t window = xcb_generate_id(x);
  xcb_create_window(x, XCB_COPY_FROM_PARENT, window, root->root, 300, 200, 120, 80, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    root->root_visual, 0, nullptr);
  // A position the user gave: the manager puts the window there without asking.
  uint32_t hints[18] = {1 | 2, 300, 200, 120, 80};
  // The hints must be on the window before it is mapped, since the manager reads them when the map
  // request reaches it. The flags 1 and 2 mark the position and the size as the user's own; fields
  // not given stay 0.
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                      hints);
  xcb_map_window(x, window);
  xcb_flush(x);
  int16_t left = 0, top = 0;
  // The window counts as framed once its parent is no longer the root and it can be seen. Its
  // place is read then and not assumed, because the frame's title and border shift the client by
  // an amount that is up to the manager.
  const bool framed = testsupport::Await([&] {
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr), &std::free);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> a(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr), &std::free);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, window, root->root, 0, 0), nullptr), &std::free);
    if (tree == nullptr || tree->parent == root->root || a == nullptr || a->map_state != XCB_MAP_STATE_VIEWABLE ||
        at == nullptr)
      return false;
    left = at->dst_x, top = at->dst_y;
    return true;
  });
  ASSERT_TRUE(framed) << "twm (scripts/packages.txt) did not frame the window";
  // 60 and 40 are half of 120 by 80, so the click lands in the middle of the client and not on its
  // frame.
  ASSERT_TRUE(Pick(false, {{"mousemove", std::to_string(left + 60), std::to_string(top + 40)}, {"click", "1"}}));
  EXPECT_EQ(Area(), (std::vector<int32_t>{left, top, 120, 80}));
  xcb_disconnect(x);
}

TEST_F(DialogOnXTest, AHotKeyCapturedInTheDialogIsGrabbedOnTheDisplayAndStartsTheNextRecording) {
  CReelspanDlg dialog;
  dialog.OnInitDialog();
  dialog.Show();
  reelsp2::RegisterHotKeys(dialog);
  Settle();
  // The capture dialog runs modally; F5 and Enter reach its field as the toolkit's key events (the
  // tests' windows are offscreen), then the display's own keys are pressed with xdotool.
  QTimer watch;
  // Press further down does not return until the capture dialog closes, so the keys must come from
  // a timer that runs inside that modal loop. Until a field has the focus a tick does nothing, and
  // the next one tries again.
  QObject::connect(&watch, &QTimer::timeout, [] {
    QWidget* capture = QApplication::activeModalWidget();
    if (capture == nullptr || capture->focusWidget() == nullptr) return;
    for (const int key : {int(Qt::Key_F5), int(Qt::Key_Return)}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QCoreApplication::sendEvent(capture->focusWidget(), &press);
    }
  });
  watch.start(50);
  dialog.hotKeysPage->cmdStartKey.Press();
  watch.stop();
  EXPECT_EQ(settings.StartKey, 0x74);
  // The key event carried no modifier, so Ctrl and Shift come from the capture dialog itself.
  EXPECT_EQ(settings.StartMod, 6);
  EXPECT_EQ(settings.StartDesc, "Ctrl+Shift+F5");
  ASSERT_TRUE(Key("F2"));
  // Time for a wrong reaction to show. The test does not register the keys again after the
  // capture, so the change from F2 to the new key is the dialog's own work.
  Settle();
  EXPECT_EQ(dialog.RecordState(), reelsp2::Stopped) << "the old key is free";
  ASSERT_TRUE(Key("ctrl+shift+F5"));
  ASSERT_TRUE(Await([&] { return dialog.RecordState() == reelsp2::Recording; }));
  ASSERT_TRUE(Key("ctrl+shift+F5"));
  ASSERT_TRUE(Await([&] { return dialog.RecordState() == reelsp2::Stopped; }));
  reelsp2::UnregisterHotKeys(dialog);
}

TEST_F(DialogOnXTest, APictureOfEachTab) {
  CReelspanDlg dialog;
  dialog.OnInitDialog();
  dialog.Show();
  EXPECT_EQ(dialog.tabOptions.Count(), 5);
  for (int tab = 0; tab < dialog.tabOptions.Count(); ++tab) {
    dialog.SelectTabPage(tab);
    // Lets the newly shown page be laid out and painted before its picture is taken.
    Settle();
    const std::string picture = "reelsp2_tab_" + std::to_string(tab + 1) + ".png";
    // The pictures are for a person to look at: the test checks that each is saved, in the working
    // directory, and compares nothing.
    ASSERT_TRUE(dialog.WindowHandle().widget->grab().save(QString::fromStdString(picture)));
    std::cout << "tab picture: " << std::filesystem::absolute(picture) << "\n";
  }
}

}  // namespace
