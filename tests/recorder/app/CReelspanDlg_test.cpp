// The main dialog offscreen, on a made-up screen and hot keys that only record what is asked of
// them: its look in each recording state, the status it stores, its tabs, its place and the
// commands a second copy sends.
#include "recorder/app/CReelspanDlg.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <map>
#include <set>

#include "DialogFixture.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/FormsImpl.h"
#include "platform/forms/ModalScript.h"
#include "platform/forms/PopupMenu.h"
#include "platform/forms/Screen.h"
#include "recorder/app/CAboutDlg.h"
#include "recorder/app/RunningInstance.h"
#include "recorder/notes/ScreenNotes.h"
#include "recorder/settings/RegistryHelpers.h"
#include "recorder/settings/ResourceStrings.h"
#include "tests/platform/sound/TimedSoundInput.h"
#include "tests/recorder/capture/CaptureTestKit.h"
#include "tests/recorder/engine/AviTestKit.h"
#include "tests/support/Await.h"
#include "tests/support/CaptionReport.h"

namespace {

using reelsp2::CReelspanDlg;
using reelsp2::LoadResString;
using reelsp2::settings;

TEST_F(DialogTest, EachRecordingStateHasItsCaptionsIconTitleAndStatus) {
  auto dialog = Make();
  // The rows below give, in order, the event, the state, the strings of the start and pause
  // buttons, the icon, the title's string and the stored status. Buttons and title are compared
  // with the string resources, so a change of wording does not break the test.
  const auto expect = [&](const Look& l) {
    EXPECT_EQ(dialog->RecordState(), l.state) << l.event;
    EXPECT_EQ(dialog->cmdStartStop.Caption(), LoadResString(l.startCaption)) << l.event;
    EXPECT_EQ(dialog->cmdPause.Caption(), LoadResString(l.pauseCaption)) << l.event;
    EXPECT_EQ(dialog->IconId(), l.icon) << l.event;
    EXPECT_EQ(dialog->Caption(), LoadResString(l.title)) << l.event;
    EXPECT_EQ(Status(), l.status) << l.event;
    // Paused counts as locked as well: the recording is still open, and its area, file and sound
    // must not change under it.
    const bool locked = l.state != reelsp2::Stopped;
    EXPECT_EQ(dialog->cmdPlay.Enabled(), !locked) << l.event;
    for (reelsp2::TabPage* page : std::initializer_list<reelsp2::TabPage*>{
             dialog->screenAreaPage.get(), dialog->hotKeysPage.get(), dialog->aviFilePage.get(),
             dialog->soundPage.get()}) {
      EXPECT_EQ(page->Window().Enabled(), !locked) << l.event << " " << page->TabText();
    }
    // The other options stay usable while recording, but for the click volume.
    EXPECT_TRUE(dialog->otherOptionsPage->Window().Enabled()) << l.event;
    EXPECT_EQ(dialog->otherOptionsPage->sldClickVolume.Enabled(), !locked) << l.event;
  };
  // The commands walk through the states so that Recording is reached from Stopped and from
  // Paused, and Paused both from a running recording and directly from Stopped. The captions must
  // depend on the state alone and not on the way to it.
  expect({"built", reelsp2::Stopped, 124, 127, 145, 148, 1});
  dialog->OnCommand(reelsp2::kCmdStartStop);
  expect({"started", reelsp2::Recording, 123, 125, 129, 149, 2});
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  expect({"paused", reelsp2::Paused, 123, 126, 128, 150, 3});
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  expect({"resumed", reelsp2::Recording, 123, 125, 129, 149, 2});
  dialog->OnCommand(reelsp2::kCmdStartStop);
  expect({"stopped", reelsp2::Stopped, 124, 127, 145, 148, 1});
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  expect({"started paused", reelsp2::Paused, 123, 126, 128, 150, 3});
  // The recording is still paused here, so Close has to finish it before it ends the dialog.
  // Status 0 is left for a program that is not running, apart from 1 for one that is merely
  // stopped.
  dialog->OnCommand(reelsp2::kCmdClose);
  EXPECT_EQ(dialog->RecordState(), reelsp2::Stopped);
  EXPECT_TRUE(dialog->Ended());
  EXPECT_EQ(Status(), 0) << "after Close";
}

TEST_F(DialogTest, NoCaptionIsCutOffInAnyRecordingState) {
  auto dialog = Make();
  // The commands build on each other: 0 stands for none and leaves the dialog stopped, the next
  // starts the recording and the last pauses it. Captions change with the state, so one that fits
  // when stopped may be too long later.
  for (int command : {0, reelsp2::kCmdStartStop, reelsp2::kCmdPauseResume}) {
    if (command != 0) dialog->OnCommand(command);
    const auto clipped = forms::CaptionsThatDoNotFit(*dialog);
    EXPECT_TRUE(clipped.empty()) << dialog->RecordState() << testsupport::CaptionReport(clipped);
  }
  dialog->OnCommand(reelsp2::kCmdStartStop);
}

TEST_F(DialogTest, AFinishedRecordingShowsItsFrameCountsInTheStatusLine) {
  auto dialog = Make();
  EXPECT_EQ(dialog->lblStatus.Caption(), "");
  EXPECT_TRUE(dialog->lblStatus.Underline());
  // Starting in the paused state keeps the count exact: the two frames are the ones taken by hand
  // below.
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  dialog->Engine().OnSingleShot();
  dialog->Engine().OnSingleShot();
  dialog->OnCommand(reelsp2::kCmdStartStop);
  char expected[128];
  std::snprintf(expected, sizeof expected, LoadResString(120).c_str(), 2, 0);
  EXPECT_EQ(dialog->lblStatus.Caption(), expected);
  EXPECT_FALSE(dialog->lblStatus.Underline()) << "the result is plain";
  // The file itself is read back as well, since the status line repeats only what the engine
  // counted.
  EXPECT_EQ(capturetest::ReadAviFrames(settings.AVIFileName).chunks.size(), 2u);
}

// The sound tab is still to come: the stored settings choose the sound.
TEST_F(DialogTest, TheStoredSoundSettingsGiveTheRecordingItsSoundWhichStopsWhilePaused) {
  // Both turns use the same device and format, so that RecSound alone makes the difference between
  // them.
  for (const int32_t recSound : {1, 0}) {
    SCOPED_TRACE(recSound);
    settings.RecSound = recSound;
    settings.SoundDevID = 2;
    settings.SoundChannels = 1;
    settings.SoundSampRate = 11025;
    settings.SoundSampSize = 8;
    soundtest::TimedSoundInput* timed = nullptr;
    // The dialog owns the input that the factory returns. The factory is called even when no sound
    // is recorded, and so the test can look at timed in both turns.
    auto dialog = Make({}, [&] {
      auto input = std::make_unique<soundtest::TimedSoundInput>(4.0);
      timed = input.get();
      return input;
    });
    dialog->OnCommand(reelsp2::kCmdStartStop);
    ASSERT_EQ(dialog->RecordState(), reelsp2::Recording);
    EXPECT_EQ(timed->Running(), recSound == 1);
    // One frame, so that the file is kept.
    dialog->Engine().GrabFrame();
    // Long enough for several blocks to come through the window's own loop.
    for (int i = 0; i < 100; ++i) {
      forms::Application::DoEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    dialog->OnCommand(reelsp2::kCmdPauseResume);
    // A pause stops the input itself, so sound made during the pause never gets into the file.
    EXPECT_FALSE(timed->Running());
    dialog->OnCommand(reelsp2::kCmdStartStop);

    const std::string bytes = testkit::ReadFile(settings.AVIFileName);
    std::vector<std::string> formats;
    size_t soundBytes = 0;
    for (const avitest::Chunk& c : avitest::WalkRiff(bytes)) {
      // There is one format chunk for each stream, the picture's first and the sound's second. The
      // 8 bytes skipped are the chunk's id and size.
      if (c.id == "strf") formats.push_back(bytes.substr(size_t(c.pos + 8), c.size));
      if (c.id == "01wb") soundBytes += c.size;
    }
    if (recSound == 0) {
      EXPECT_EQ(formats.size(), 1u);
      EXPECT_EQ(timed->device, "");
      continue;
    }
    EXPECT_EQ(timed->device, "plughw:2");
    ASSERT_EQ(formats.size(), 2u);
    // One channel of 8 bits is one byte for each sample, so here bytes and samples are the same
    // count: 100 seconds at 11025 are 1102500 bytes.
    EXPECT_EQ(formats[1], avitest::WaveFormat(1, 11025, 8));
    EXPECT_GE(timed->FramesMade(), 2 * 4096) << "at least two blocks";
    // As long as the picture: one frame at a hundredth of a frame a second lasts 100 s.
    EXPECT_EQ(soundBytes, 100u * 11025);
  }
}

TEST_F(DialogTest, TheSingleFrameKeyIsHeldOnlyWhilePausedAndNotAfterDisableHotKeys) {
  auto dialog = Make();
  reelsp2::RegisterHotKeys(*dialog);
  // The numbers are the hot keys' ids: 1 starts and stops, 2 pauses, 3 takes a single frame and 4
  // locks the panning. Trying key 3 at the start brings out a conflict at once and not at the
  // first pause.
  EXPECT_EQ(m_grabber->tried, (std::vector<int>{1, 2, 3, 4})) << "the single-frame key is tried at start";
  EXPECT_EQ(m_held, (std::set<int>{1, 2, 4})) << "and released";
  dialog->OnCommand(reelsp2::kCmdStartStop);
  EXPECT_EQ(m_held.count(3), 0u);
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  EXPECT_EQ(m_held.count(3), 1u) << "paused";
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  EXPECT_EQ(m_held.count(3), 0u) << "resumed";
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  // Stopping straight from the pause is a separate way out of it, and it has to give key 3 back
  // just as resuming does.
  dialog->OnCommand(reelsp2::kCmdStartStop);
  EXPECT_EQ(m_held.count(3), 0u) << "stopped while paused";
  // The flag keeps a later pause from taking key 3. Keys already held stay so until
  // UnregisterHotKeys, which releases them in spite of the flag.
  dialog->hotKeysDisabled = 1;
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  EXPECT_EQ(m_held.count(3), 0u) << "hot keys disabled";
  reelsp2::UnregisterHotKeys(*dialog);
  EXPECT_TRUE(m_held.empty());
}

TEST_F(DialogTest, AKeyInUseIsToldAndStopsTheRegistrationUnlessTheWindowIsHidden) {
  {
    auto dialog = Make({1});
    reelsp2::RegisterHotKeys(*dialog);
    ASSERT_EQ(m_prompter.messages.size(), 1u);
    EXPECT_EQ(m_prompter.messages[0].prompt, "F2\n" + LoadResString(116));
    EXPECT_EQ(m_prompter.messages[0].title, "Reelspan 2");
    EXPECT_TRUE(m_held.empty()) << "F3, F4 and Shift+F3 stay unregistered";
  }
  m_prompter.messages.clear();
  auto hidden = Make({1});
  hidden->windowHidden = 1;
  reelsp2::RegisterHotKeys(*hidden);
  EXPECT_TRUE(m_prompter.messages.empty());
  // A hidden program goes on past the refused key. Key 3 was tried as well but is held only during
  // a pause, which leaves 2 and 4.
  EXPECT_EQ(m_held, (std::set<int>{2, 4}));
  EXPECT_EQ(m_grabber->tried, (std::vector<int>{1, 2, 3, 4}));

  // A key of 0 is no hot key, and no message.
  settings.PauseKey = 0;
  reelsp2::UnregisterHotKeys(*hidden);
  hidden->windowHidden = 0;
  m_grabber->tried.clear();
  auto noPause = Make();
  reelsp2::RegisterHotKeys(*noPause);
  // The pause key is passed over without an attempt, and the other keys keep their own ids.
  EXPECT_EQ(m_grabber->tried, (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(m_prompter.messages.empty());
}

TEST_F(DialogTest, HotKeyOneWhileStoppedStartsOnlyAfterTheKeyIsHandledAndStopsAtOnce) {
  auto dialog = Make();
  // A start is put off until the key's own handling is over, while a stop takes effect inside the
  // call. RunPosted carries out what was put off.
  dialog->OnHotKey(1);
  EXPECT_EQ(dialog->RecordState(), reelsp2::Stopped) << "posted, not run";
  RunPosted();
  EXPECT_EQ(dialog->RecordState(), reelsp2::Recording);
  dialog->OnHotKey(1);
  EXPECT_EQ(dialog->RecordState(), reelsp2::Stopped) << "at once";

  // The pause key follows the same rule: from Stopped it is posted and starts the recording
  // paused, while during a recording it acts at once.
  dialog->OnHotKey(2);
  EXPECT_EQ(dialog->RecordState(), reelsp2::Stopped);
  RunPosted();
  EXPECT_EQ(dialog->RecordState(), reelsp2::Paused);
  dialog->OnHotKey(2);
  EXPECT_EQ(dialog->RecordState(), reelsp2::Recording);
  // The single-frame key on its way when the recording resumed takes nothing.
  dialog->OnHotKey(3);
  EXPECT_EQ(dialog->RecordState(), reelsp2::Recording);
  // The lock key is a toggle, and it works in the middle of a recording.
  dialog->OnHotKey(4);
  EXPECT_EQ(settings.PanLocked, 1);
  dialog->OnHotKey(4);
  EXPECT_EQ(settings.PanLocked, 0);
}

TEST_F(DialogTest, PauseWithWndHide1050ShowsTheWindowAndResumeHidesItUnlessItRunsHidden) {
  // This value hides the window while a recording runs. A pause brings it back, so that the user
  // can reach its buttons, and resuming hides it again.
  settings.WndHide = 1050;
  auto dialog = Make();
  dialog->Show();
  dialog->OnCommand(reelsp2::kCmdStartStop);
  EXPECT_FALSE(dialog->Visible()) << "hidden while recording";
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  EXPECT_TRUE(dialog->Visible()) << "paused";
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  EXPECT_FALSE(dialog->Visible()) << "resumed";
  dialog->OnCommand(reelsp2::kCmdStartStop);

  auto hidden = Make();
  // A program that was started hidden must never show itself, so this flag outweighs the showing
  // at a pause and at the stop.
  hidden->windowHidden = 1;
  hidden->OnCommand(reelsp2::kCmdStartStop);
  hidden->OnCommand(reelsp2::kCmdPauseResume);
  EXPECT_FALSE(hidden->Visible());
  hidden->OnCommand(reelsp2::kCmdStartStop);
  EXPECT_FALSE(hidden->Visible()) << "nor shown at the stop";
}

TEST_F(DialogTest, TabsArePagesThatRemoveTabPageTakesOutButNeverTheLast) {
  // Set before the dialog is made, because the tabs are built then. Index 3 is the sound tab,
  // which is why strings 141, 142, 143 and 169 remain.
  reelsp2::removedTabs[3] = 1;
  reelsp2::removedTabs[7] = 1;  // beyond the tabs: ignored
  auto dialog = Make();
  ASSERT_EQ(dialog->tabOptions.Count(), 4);
  const std::vector<std::string> left = {LoadResString(141), LoadResString(142), LoadResString(143),
                                         LoadResString(169)};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog->tabOptions.Caption(i), left[size_t(i)]);
  EXPECT_EQ(dialog->currentPage, dialog->screenAreaPage.get());
  EXPECT_TRUE(dialog->screenAreaPage->Window().Visible());

  dialog->tabOptions.UserSelected(2);
  EXPECT_EQ(dialog->currentPage, dialog->aviFilePage.get());
  EXPECT_FALSE(dialog->screenAreaPage->Window().Visible());
  EXPECT_TRUE(dialog->aviFilePage->Window().Visible());

  // The third tab was showing. Taking out the first one moves the display to whatever is now at
  // index 0, the hot keys.
  dialog->RemoveTabPage(0);
  EXPECT_EQ(dialog->currentPage, dialog->hotKeysPage.get()) << "the new tab 0 is shown";
  EXPECT_EQ(dialog->tabOptions.SelectedIndex(), 0);
  // Three tabs are left here, so the first two calls take out one each and the other three find a
  // single tab and leave it.
  for (int i = 0; i < 5; ++i) dialog->RemoveTabPage(0);
  EXPECT_EQ(dialog->tabOptions.Count(), 1);
  // A rebuild brings back the full set, even the sound tab that was left out when the dialog was
  // made.
  dialog->RebuildTabPages();
  EXPECT_EQ(dialog->tabOptions.Count(), 5);
  EXPECT_EQ(dialog->currentPage, dialog->screenAreaPage.get());
  dialog->SelectTabPage(4);
  EXPECT_EQ(dialog->currentPage, dialog->otherOptionsPage.get());
}

TEST_F(DialogTest, TheStoredPlaceIsKeptOnTheScreenAndTheDefaultLeavesTheWindowAlone) {
  const double tx = forms::Screen::TwipsPerPixelX();
  struct Case {
    int32_t winX, winY;
    int32_t left;  // pixels; -1 where the window is not moved
  } cases[] = {{-499, 40, 1}, {-1000, -1000, -1}, {100, 40, 100}, {100000, 40, -2}};
  // The stored place is in pixels and the form's own measures are in twips, hence the divisions
  // below. A window off the left side is brought in to 1, and -1000 stands for no stored place.
  // The mark -2 expects the right edges of window and screen to meet.
  for (const Case& c : cases) {
    settings.WinX = c.winX;
    settings.WinY = c.winY;
    // Made anew for each case, since the stored place is applied when the dialog is built.
    auto dialog = Make();
    const int32_t left = int32_t(dialog->Left() / tx);
    if (c.left == -1) EXPECT_EQ(dialog->Left(), 0) << c.winX;
    else if (c.left == -2) EXPECT_EQ(left + int32_t(dialog->Width() / tx), int32_t(forms::Screen::Width() / tx)) << c.winX;
    else EXPECT_EQ(left, c.left) << c.winX;
  }
}

TEST_F(DialogTest, EscapeAndEnterDoNotCloseTheDialog) {
  auto dialog = Make();
  dialog->Show();
  QWidget* window = dialog->WindowHandle().widget;
  for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // The key goes straight to the window, as it would with no control taking it first. A dialog
    // commonly treats Escape as Cancel and Enter as OK, either of which would end the whole
    // program here.
    QCoreApplication::sendEvent(window, &press);
  }
  // A close could also have been posted, so what is waiting is run before the checks.
  RunPosted();
  EXPECT_TRUE(dialog->Visible());
  EXPECT_FALSE(dialog->Ended());
}

TEST_F(DialogTest, ClosingWhileRecordingFinishesTheFileAndKeepsThePlace) {
  auto dialog = Make();
  dialog->OnCommand(reelsp2::kCmdPauseResume);
  dialog->Engine().OnSingleShot();
  // Unload answers false because the dialog does not let itself be unloaded from outside. It goes
  // through its own closing instead, which finishes the recording first.
  EXPECT_FALSE(dialog->Unload()) << "the close box ends the dialog its own way";
  EXPECT_TRUE(dialog->Ended());
  EXPECT_EQ(dialog->RecordState(), reelsp2::Stopped);
  EXPECT_EQ(capturetest::ReadAviFrames(settings.AVIFileName).chunks.size(), 1u);
  // No second file with this ending may be left beside the finished recording.
  EXPECT_FALSE(std::filesystem::exists(settings.AVIFileName + ".bak"));
  EXPECT_EQ(Status(), 0);
}

TEST_F(DialogTest, WithAnAutomationClientCloseHidesTheWindowAndTheEndOfTheSessionStillEndsAndStoresTheSettings) {
  auto dialog = Make();
  dialog->Show();
  {
    // The proxy enters itself in the dialog when it is made and takes itself out when it goes, so
    // the block decides how long the dialog counts as being used by a client.
    reelsp2::CReelspanDlgAutoProxy proxy(*dialog);
    EXPECT_EQ(dialog->autoProxy, &proxy);
    // A client may still be using the dialog, so Close only takes the window off the screen. The
    // recording command below shows that the dialog goes on working unseen.
    dialog->OnCommand(reelsp2::kCmdClose);
    EXPECT_FALSE(dialog->Ended());
    EXPECT_FALSE(dialog->Visible());
    dialog->OnCommand(reelsp2::kCmdPauseResume);
    settings.Width = 640;
    // The end of the session cannot wait for the client. It stops the paused recording, stores the
    // settings and ends the dialog although the proxy is still there.
    dialog->OnEndSession();
    EXPECT_TRUE(dialog->Ended());
    EXPECT_EQ(dialog->RecordState(), reelsp2::Stopped);
    // Read while the dialog still exists, so the value cannot have come from a later clean-up. The
    // default of 0 keeps a missing value from passing.
    EXPECT_EQ(reelsp2::ReadRegDword(registry::Root::CurrentUser, reelsp2::RecorderSettingsKey("State"), "Width", 0),
              640)
        << "the settings are stored at once";
  }
  EXPECT_EQ(dialog->autoProxy, nullptr) << "the object's end clears the dialog's pointer";
}

TEST_F(DialogTest, ReloadTakesTheValuesASecondCopyWroteIntoTheStateKey) {
  auto dialog = Make();
  const std::string key = reelsp2::RecorderSettingsKey("State");
  struct Case {
    std::string stored;
    std::string expected;
  } names[] = {{"next.avi", m_dir + "/next.avi"},       // a bare name goes into the current folder
               {"/elsewhere/b.avi", "/elsewhere/b.avi"},  // a path replaces the name
               {"c:\\films\\c.avi", "c:\\films\\c.avi"},
               {"", "c:\\films\\c.avi"}};                 // nothing changes nothing
  // The cases run in order on one dialog and each starts from the name the last one left: the
  // empty name keeps the third case's result.
  for (const Case& c : names) {
    ASSERT_TRUE(reelsp2::WriteRegString(key, c.stored, "AVIFileName"));
    dialog->OnCommand(reelsp2::kCmdReload, 1);
    EXPECT_EQ(settings.AVIFileName, c.expected) << c.stored;
  }
  reelsp2::WriteRegDword(key, "IncFilename", 1);
  reelsp2::WriteRegDword(key, "RecSound", 0);
  // The second argument of the reload command chooses what is taken from the key: 1 took the file
  // name above, and 2 and 3 together bring the two switches.
  dialog->OnCommand(reelsp2::kCmdReload, 2);
  dialog->OnCommand(reelsp2::kCmdReload, 3);
  EXPECT_EQ(settings.IncFilename, 1);
  EXPECT_EQ(settings.RecSound, 0);

  settings.StartX = 100;
  settings.StartY = 50;
  // Cursor and click volume are given values other than 0 first, so that the zeros checked below
  // can only come from the command.
  settings.RecordCursor = 1;
  settings.ClickVolume = 60;
  reelsp2::WriteRegDword(key, "RelStartX", 10);
  reelsp2::WriteRegDword(key, "RelStartY", -5);
  reelsp2::WriteRegDword(key, "Width", 322);
  reelsp2::WriteRegDword(key, "Height", 323);
  // The stored start is an offset from the current one: 100 + 10 is 110 and 50 - 5 is 45. The
  // sizes go to a multiple of 4, where 322, halfway between two, goes down to 320 and 323 goes up
  // to 324.
  dialog->OnCommand(reelsp2::kCmdReload, 4);
  EXPECT_EQ(settings.StartX, 110);
  EXPECT_EQ(settings.StartY, 45);
  EXPECT_EQ(settings.Width, 320);
  EXPECT_EQ(settings.Height, 324);
  EXPECT_EQ(settings.RecordCursor, 0);
  EXPECT_EQ(settings.ClickVolume, 0);
}

TEST_F(DialogTest, TheChannelAnswersCaptionsAndRunsCommandsPostedOrSent) {
  auto dialog = Make();
  EXPECT_EQ(reelsp2::AnswerInstanceRequest(*dialog, "caption 1000"), LoadResString(124));
  EXPECT_EQ(reelsp2::AnswerInstanceRequest(*dialog, "caption 1001"), LoadResString(127));
  // A request is a verb, a command number and an argument. With post the answer comes before the
  // command has run, with send only afterwards, so a caller that needs the new state has to use
  // send.
  EXPECT_EQ(reelsp2::AnswerInstanceRequest(*dialog, "post 1000 0"), "ok");
  EXPECT_EQ(dialog->RecordState(), reelsp2::Stopped) << "posted";
  RunPosted();
  EXPECT_EQ(dialog->RecordState(), reelsp2::Recording);
  EXPECT_EQ(reelsp2::AnswerInstanceRequest(*dialog, "send 1000 0"), "ok");
  EXPECT_EQ(dialog->RecordState(), reelsp2::Stopped) << "sent";
  // A missing argument, a word in place of a number, something left over at the end, an unknown
  // verb and no verb at all: each is answered with nothing, and no command may run from the part
  // that could be read.
  for (const char* bad : {"send 1000", "post x 0", "send 1000 0 0x", "run rm", "", "caption"}) {
    EXPECT_EQ(reelsp2::AnswerInstanceRequest(*dialog, bad), "") << bad;
  }
  EXPECT_EQ(dialog->RecordState(), reelsp2::Stopped);
}

TEST_F(DialogTest, PlayAndHelpOpenTheFileAndTheShownPageThroughTheDesktopOpener) {
  // An opener of our own on the PATH writes down what it was given.
  const std::string bin = m_dir + "/bin", log = m_dir + "/opened.txt";
  std::filesystem::create_directories(bin);
  // The script adds the one argument it is given as a line to the log, so that the test can see
  // what would have been opened.
  testkit::WriteFile(bin + "/xdg-open", "#!/bin/sh\necho \"$1\" >> " + log + "\n");
  std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  // The folder goes in front of the old path, so that this opener is found first while the shell
  // and other programs can still be reached.
  setenv("PATH", (bin + ":" + path).c_str(), 1);
  reelsp2::helpFolder = m_dir + "/help/";
  auto dialog = Make();
  dialog->OnCommand(reelsp2::kCmdPlay);
  // With the first tab gone the hot keys page shows, and Help follows the page and not the tab's
  // number. Index 3 below is then the last of the four tabs left, the other options.
  dialog->RemoveTabPage(0);
  dialog->OnCommand(reelsp2::kCmdHelp);
  dialog->SelectTabPage(3);
  dialog->OnCommand(reelsp2::kCmdHelp);
  std::string opened;
  // The openers run as separate processes, so their lines arrive later. Counting line ends makes
  // sure the third line is complete and not half written.
  testsupport::Await([&] {
    if (std::filesystem::exists(log)) opened = testkit::ReadFile(log);
    return std::count(opened.begin(), opened.end(), '\n') >= 3;
  });
  setenv("PATH", path.c_str(), 1);
  // The openers run side by side: their lines come in any order.
  for (const std::string& line : {settings.AVIFileName, m_dir + "/help/Hot_Keys.html", m_dir + "/help/Other_Options.html"}) {
    EXPECT_NE(opened.find(line + "\n"), std::string::npos) << line << " in " << opened;
  }
}

TEST_F(DialogTest, PlayAndHelpSayWhatTheOpenerCouldNotOpen) {
  // An opener that finds no program for the file ends with 3, as the desktop's does.
  const std::string bin = m_dir + "/bin";
  std::filesystem::create_directories(bin);
  testkit::WriteFile(bin + "/xdg-open", "#!/bin/sh\nexit 3\n");
  std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  setenv("PATH", (bin + ":" + path).c_str(), 1);
  reelsp2::helpFolder = m_dir + "/help/";
  auto dialog = Make();
  settings.AVIFileName = m_dir + "/clip.avi";
  // Handles the dialog's events while it waits, because the message comes only after the opener
  // has ended and the dialog has noticed it. It returns the count really reached, so a message too
  // many fails the test as well.
  const auto shown = [&](size_t count) {
    testsupport::Await([&] { return m_prompter.messages.size() >= count; }, forms::Application::DoEvents);
    return m_prompter.messages.size();
  };
  dialog->OnCommand(reelsp2::kCmdPlay);
  // Waiting for the first message before asking for help fixes the order: the film's message is
  // number 0 and the help page's number 1.
  ASSERT_EQ(shown(1), 1u);
  dialog->OnCommand(reelsp2::kCmdHelp);
  ASSERT_EQ(shown(2), 2u);
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(m_prompter.messages[0].prompt,
            "The desktop's opener could not open " + m_dir + "/clip.avi (it ended with code 3).");
  EXPECT_EQ(m_prompter.messages[1].prompt,
            "The desktop's opener could not open " + m_dir + "/help/Screen_Area.html (it ended with code 3).");
  EXPECT_EQ(m_prompter.messages[1].icon, base::MsgIcon::Exclamation);
}

TEST_F(DialogTest, RestoreDefaultsAsksFirst) {
  auto dialog = Make();
  settings.Width = 640;
  // The answer is laid ready before the command, which asks its question and reads the reply
  // within the call.
  m_prompter.AnswerMessage(base::MsgResult::No);
  dialog->OnCommand(reelsp2::kCmdRestoreDefaults);
  EXPECT_EQ(settings.Width, 640);
  m_prompter.AnswerMessage(base::MsgResult::Yes);
  dialog->OnCommand(reelsp2::kCmdRestoreDefaults);
  // 320 is the default width, so the Yes has replaced the 640 that the No had left alone.
  EXPECT_EQ(settings.Width, 320);
  ASSERT_EQ(m_prompter.messages.size(), 2u);
  EXPECT_EQ(m_prompter.messages[0].prompt, LoadResString(136));
}

TEST(AboutVersionText, NamesTheVersionAndABetaBuild) {
  const struct {
    // The second and third numbers are written with two digits, so 1 becomes 01, and the fourth
    // appears only when it is not 0.
    reelsp2::ProgramVersion version;
    const char* text;
  } cases[] = {{{2, 1, 0, 0}, "Version 2.01.00"}, {{2, 10, 7, 3}, "Version 2.10.07 Beta 3"}};
  for (const auto& c : cases) EXPECT_EQ(reelsp2::AboutVersionText(c.version), c.text);
}

TEST_F(DialogTest, TheDialogsMenuAndItsAboutLinkOpenTheAboutBoxAboveTheDialog) {
  std::vector<std::vector<forms::PopupItem>> menus;
  // Stands in for the user at a menu: it keeps a copy of the items and picks the About command.
  forms::SetPopupAnswerer([&](const std::vector<forms::PopupItem>& items) {
    menus.push_back(items);
    return std::optional<int>(reelsp2::kCmdAbout);
  });
  auto dialog = Make();
  // Must be ready before a box opens, since a modal box holds up its caller until it is closed.
  // Two steps are laid in, one for the menu and one for the link, and each presses OK to let the
  // caller go on.
  forms::ModalScript script;
  std::vector<std::string> versions;
  for (int i = 0; i < 2; ++i) {
    script.Then([&](forms::Form& form) {
      auto& about = static_cast<reelsp2::CAboutDlg&>(form);
      versions.push_back(about.lblVersion.Caption());
      const auto clipped = forms::CaptionsThatDoNotFit(about);
      EXPECT_TRUE(clipped.empty()) << testsupport::CaptionReport(clipped);
      about.cmdOK.Press();
      EXPECT_FALSE(about.Visible());
    });
  }
  dialog->OnNotesPopup(10, 10);
  // The answerer refers to this test's own variables, so it is taken away before they go.
  forms::SetPopupAnswerer(nullptr);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].back().caption, LoadResString(101));
  EXPECT_EQ(menus[0].back().id, reelsp2::kCmdAbout);
  // The menu only posts its command, and the box opens with RunPosted. The link further down opens
  // it within the click.
  EXPECT_TRUE(script.shownNames.empty()) << "opened after the menu has gone";
  RunPosted();
  dialog->lblAbout.Click();
  EXPECT_EQ(script.shownNames, (std::vector<std::string>{"CAboutDlg", "CAboutDlg"}));
  EXPECT_EQ(script.shownCaptions.at(0), "About Reelspan 2");
  const std::string version = reelsp2::AboutVersionText(reelsp2::CurrentVersion());
  EXPECT_EQ(versions, (std::vector<std::string>{version, version}));
  EXPECT_EQ(dialog->lblAbout.GetMousePointer(), forms::MousePointer::Hand);
}

TEST_F(DialogTest, TheNotesMenusOfTheDialogAndOfItsTabRunTheNotesCommandsAndTheNotesOutliveTheRun) {
  std::vector<std::vector<forms::PopupItem>> shown;
  // The answerer reads this by reference each time, so a new value here changes what the next menu
  // picks.
  int answer = reelsp2::kCmdNewNote;
  forms::SetPopupAnswerer([&](const std::vector<forms::PopupItem>& items) {
    shown.push_back(items);
    return std::optional<int>(answer);
  });
  auto dialog = Make();
  dialog->OnNotesPopup(10, 10);
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].size(), 3u) << "the notes, a separator and the About box";
  EXPECT_EQ(shown[0][0].caption, reelsp2::LoadResString(174));
  EXPECT_EQ(shown[0][0].submenu.at(0).caption, "&Show/Hide Note") << "without the commands of one note";
  EXPECT_EQ(dialog->notes.NoteCount(), 0) << "carried out after the menu";
  RunPosted();
  ASSERT_EQ(dialog->notes.NoteCount(), 1);
  EXPECT_EQ(dialog->notes.CountVisibleNotes(), 1);

  answer = reelsp2::kCmdHideAllNotes;
  dialog->otherOptionsPage->cmdNotes.Press();
  // No RunPosted is needed here: the button on the tab carries out the chosen command before Press
  // returns, unlike the dialog's own menu above.
  EXPECT_EQ(dialog->notes.CountVisibleNotes(), 0);
  answer = reelsp2::kCmdDeleteNote;
  dialog->otherOptionsPage->cmdNotes.Press();
  EXPECT_EQ(dialog->notes.NoteCount(), 1) << "a command of one note has no note here";
  dialog->notes.GetNoteAt(0)->Text = "kept for the next run";

  // The dialog's notes go with it; the Other-options tab, which goes first, stores and removes them.
  dialog->otherOptionsPage.reset();
  EXPECT_EQ(dialog->notes.NoteCount(), 0) << "removed when the dialog goes";
  // The first dialog has to be gone before the next is made, so that the note found there can only
  // have come from what was stored.
  dialog.reset();
  dialog = Make();
  ASSERT_EQ(dialog->notes.NoteCount(), 1) << "and back with the next";
  EXPECT_EQ(dialog->notes.GetNoteAt(0)->Text, "kept for the next run");
  dialog.reset();
  forms::SetPopupAnswerer(nullptr);
}

}  // namespace
