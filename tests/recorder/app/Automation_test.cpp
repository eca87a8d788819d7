// The recorder as the session bus starts it when a client creates its object: each test runs on a
// bus of its own, which starts the build tree's recorder with the test's own home folder.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/automation/AutomationClient.h"
#include "platform/automation/Reelsp2Application.h"
#include "platform/forms/Application.h"
#include "tests/recorder/engine/AviTestKit.h"
#include "tests/recorder/kit/TestKit.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace automation;
namespace fs = std::filesystem;

// Drives the recorder over the session bus: a test creates an AutomationObject, sets properties
// with Put, reads and calls members by dispatch number, then looks at the files and processes that
// result. SetUp has to run before the first creation, because the bus hands its activation
// environment to the recorders it starts. Where a test watches a recorder end, it takes the
// process id while the connection is there to ask about, and polls that id afterwards. One test
// creates its object in a forked child so that the client can be killed, and one works through
// gdbus and dbus-send.
constexpr const char* kBusName = "net.fenmarch.Reelsp2.Application";
constexpr const char* kPath = "/net/fenmarch/Reelsp2/Application";

// gtest builds a new fixture for each test, so every test starts with a folder of its own. The
// static helpers keep no state; the process id and the object pass through the test body.
class AutomationTest : public ::testing::Test {
 protected:
  // Qt expects XDG_RUNTIME_DIR to be open to its owner alone, hence mode 0700 first. The variables
  // reach the recorders started later, not this process. A failed assertion here keeps the test
  // body from running.
  void SetUp() override {
    ::chmod(m_home.Path().c_str(), 0700);
    // What the recorders the bus starts from now on run with.
    ASSERT_EQ(testkit::Run({"dbus-update-activation-environment", "HOME=" + m_home.Path(),
                            "XDG_CONFIG_HOME=" + m_home.File("config"), "XDG_RUNTIME_DIR=" + m_home.Path(),
                            "QT_QPA_PLATFORM=offscreen"})
                  .exitCode,
              0);
  }

  // The process behind a connection of the bus.
  static pid_t ProcessOf(const std::string& connection) {
    // The bus daemon answers this itself, so the recorder need not be idle or respond.
    const std::string out = testkit::Run({"gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                                          "--object-path", "/org/freedesktop/DBus", "--method",
                                          "org.freedesktop.DBus.GetConnectionUnixProcessID", connection})
                                .out;
    // "(uint32 1234,)"
    const size_t at = out.find(' ');
    // For "(uint32 1234,)" the space is at index 7; atol reads from index 8 and stops at the
    // comma, giving 1234. An answer without a space gives 0.
    return at == std::string::npos ? 0 : pid_t(std::atol(out.c_str() + at + 1));
  }
  // Gone, or ended and waiting for the bus to collect it, within 30 s: a sanitized recorder on a
  // loaded machine takes seconds to end.
  static bool Gone(pid_t pid) {
    // 600 polls with 50 ms between them make up the 30 s.
    for (int i = 0; i < 600; ++i) {
      // The file disappears once the process has been collected, so a failed open or read means it
      // is gone.
      std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
      std::string pidText, name, state;
      // The first three fields of stat are the id, the name in brackets and the state; Z marks a
      // process that has ended but has not been collected. The split at white space relies on a
      // process name without spaces.
      if (!(stat >> pidText >> name >> state) || state == "Z") return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // One call by an outside peer: gdbus, which reads the member's types from the object.
  static std::string Gdbus(const std::string& member, const std::vector<std::string>& arguments = {}) {
    // A recorder that starts on a loaded machine may take longer than the bus's usual wait.
    std::vector<std::string> command{"gdbus", "call", "--session", "--timeout", "120", "--dest", kBusName,
                                     "--object-path", kPath, "--method", member.find('.') != std::string::npos
                                                                             ? member
                                                                             : std::string(kBusName) + "." + member,
                                     "--"};
    // The "--" ahead of the arguments keeps gdbus from taking "-1" for an option. A member with a
    // dot is passed as it stands; any other gets the bus name as its interface, so ToggleNote
    // becomes net.fenmarch.Reelsp2.Application.ToggleNote.
    command.insert(command.end(), arguments.begin(), arguments.end());
    return testkit::Run(command).out;
  }

  // A failed read is reported with its dispatch number and yields an empty Value, so the test goes
  // on. EXPECT is needed here, as gtest's ASSERT macros return from a void function only. The
  // error is read only when the check fails, because gtest evaluates the streamed text only then.
  static Value Get(AutomationObject& object, int32_t dispid) {
    auto value = object.Get(dispid);
    EXPECT_TRUE(value) << dispid << ": " << value.error().message;
    return value ? value.value() : Value{};
  }
  // Reports a failure as Get does. A test that wants the call itself to fail uses object.Call
  // directly, so that the error is not counted against it.
  static Value Call(AutomationObject& object, int32_t dispid, const std::vector<Value>& arguments = {}) {
    auto value = object.Call(dispid, arguments);
    EXPECT_TRUE(value) << dispid << ": " << value.error().message;
    return value ? value.value() : Value{};
  }

  // As a member it outlives the locals of the test body, so the client objects are destroyed
  // before the folder object is.
  testsupport::ScratchFolder m_home;
};

// Takes one recording from its settings through a paused start and ten single frames to the stop,
// then drops the object.
TEST_F(AutomationTest, AClientRecordsFrameByFrameFromPausedAndItsReleaseEndsTheRecorder) {
  forms::EnsureApplication();
  auto created = AutomationObject::Create(Reelsp2Application());
  ASSERT_TRUE(created) << created.error().message;
  // Ownership is moved out of the result so that the reset further down destroys the object at a
  // chosen point.
  std::unique_ptr<AutomationObject> object = std::move(created.value());
  const pid_t recorder = ProcessOf(object->ServerName());
  ASSERT_GT(recorder, 0);

  const std::string file = m_home.File("frames.avi");
  Call(*object, kDisableHotKeys);
  // The casts choose the integer type the Value carries. The sample rate of 16000 and the sample
  // size of 12 are there to be replaced.
  const std::pair<int32_t, Value> puts[] = {
      {kFileName, file},       {kStartX, int16_t(10)},         {kStartY, int16_t(20)},
      {kWidth, int16_t(64)},   {kHeight, int16_t(48)},         {kFlashRect, false},
      {kPlaybackRate, 10.0},   {kCompQuality, int16_t(85)},    {kIncrementFileName, false},
      {kRecordSound, false},   {kRecordCursor, false},         {kSoundSampRate, int32_t(16000)},
      {kSoundSampSize, int16_t(12)}, {kCompressor, std::string("DIB ")},
  };
  for (const auto& [dispid, value] : puts) EXPECT_TRUE(object->Put(dispid, value)) << dispid;
  // Put accepted 16000 and 12, yet 22050 and 8 are read back: success of a Put does not mean that
  // the value was kept as given.
  EXPECT_EQ(Get(*object, kSoundSampRate), Value(int32_t(22050)));
  EXPECT_EQ(Get(*object, kSoundSampSize), Value(int16_t(8)));
  EXPECT_EQ(Get(*object, kFileName), Value(file));
  EXPECT_EQ(Get(*object, kCompressor), Value(std::string("DIB ")));

  EXPECT_EQ(Call(*object, kPauseRec), Value(int16_t(0))) << "the paused start runs after the answer";
  // In these tests state 0 is stopped, 1 recording and 2 paused.
  EXPECT_EQ(Call(*object, kGetRecordState), Value(int16_t(2))) << "and before the next call";
  // While the recording runs, the area moves but keeps its size.
  EXPECT_TRUE(object->Put(kWidth, int16_t(640)));
  // Again Put succeeds without taking the value, so a client has to read the width to learn that
  // 640 was not used.
  EXPECT_EQ(Get(*object, kWidth), Value(int16_t(64)));
  EXPECT_TRUE(object->Put(kStartX, int16_t(12)));
  EXPECT_EQ(Get(*object, kStartX), Value(int16_t(12)));
  // Each call adds one frame, and the probe of the file looks for these ten.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Call(*object, kCaptureSingleFrame), Value(true)) << i;
  EXPECT_EQ(Call(*object, kStopRec), Value(int16_t(1)));
  EXPECT_EQ(Call(*object, kStopRec), Value(int16_t(0))) << "stopped already";
  // The file is probed only after the stop has been answered.
  const std::string probe = avitest::ProbeVideo(file);
  EXPECT_NE(probe.find("width=64\nheight=48\nnb_read_frames=10"), std::string::npos) << probe;

  object.reset();
  EXPECT_TRUE(Gone(recorder)) << "the release ends the recorder";
}

// Asks for a single frame while stopped and while recording, both refused. The client object stays
// alive to the end, so here it is kTerminate that ends the recorder, not a release.
TEST_F(AutomationTest, ASingleFrameOnlyWhilePausedAndTerminateFinishesTheFile) {
  forms::EnsureApplication();
  auto created = AutomationObject::Create(Reelsp2Application());
  ASSERT_TRUE(created) << created.error().message;
  AutomationObject& object = *created.value();
  const pid_t recorder = ProcessOf(object.ServerName());
  const std::string file = m_home.File("running.avi");
  // Only kFrameRate is put, never kPlaybackRate, so the 20.0 read from the latter must come from
  // the former.
  for (const auto& [dispid, value] : std::initializer_list<std::pair<int32_t, Value>>{
           {kFileName, file}, {kWidth, int16_t(32)}, {kHeight, int16_t(32)}, {kFrameRate, 20.0},
           {kIncrementFileName, false}, {kRecordSound, false}, {kFlashRect, false}}) {
    EXPECT_TRUE(object.Put(dispid, value));
  }
  EXPECT_EQ(Get(object, kPlaybackRate), Value(20.0)) << "the frame rate sets both rates";
  EXPECT_EQ(Call(object, kCaptureSingleFrame), Value(false)) << "stopped";
  EXPECT_EQ(Call(object, kStartRec), Value(int16_t(1)));
  EXPECT_EQ(Call(object, kGetRecordState), Value(int16_t(1)));
  EXPECT_EQ(Call(object, kCaptureSingleFrame), Value(false)) << "recording, not paused";
  // A second start during a recording answers 0, where the first answered 1.
  EXPECT_EQ(Call(object, kStartRec), Value(int16_t(0)));
  // At 20 frames a second, 600 ms leaves time for about 12 frames, so there is something to
  // finish.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  // No kStopRec comes before this, so the recorder has to complete the file on its way out.
  EXPECT_TRUE(object.Call(kTerminate));
  EXPECT_TRUE(Gone(recorder));
  // Read once the process has ended, when nothing more can be written by it.
  const std::string probe = avitest::ProbeVideo(file);
  EXPECT_NE(probe.find("width=32"), std::string::npos) << probe;
  EXPECT_FALSE(fs::exists(file + ".bak"));
  EXPECT_FALSE(object.Call(kGetRecordState)) << "the recorder is gone";
}

// Notes are numbered from 1 in the order they are made, here "first" as 1 and the empty one as 2.
// Later steps build on earlier ones: note 1 is hidden before the save, and that must survive the
// round trip.
TEST_F(AutomationTest, AClientMakesChangesSavesAndReadsScreenNotesByTheirNumbers) {
  forms::EnsureApplication();
  auto created = AutomationObject::Create(Reelsp2Application());
  ASSERT_TRUE(created) << created.error().message;
  AutomationObject& object = *created.value();
  const pid_t recorder = ProcessOf(object.ServerName());
  EXPECT_EQ(Call(object, kGetNumNotes), Value(int32_t(0)));
  EXPECT_EQ(Call(object, kCreateNote, {std::string("first")}), Value(true));
  // An empty text still makes a note, as the count of 2 shows.
  EXPECT_EQ(Call(object, kCreateNote, {std::string("")}), Value(true));
  EXPECT_EQ(Call(object, kGetNumNotes), Value(int32_t(2)));
  EXPECT_EQ(Call(object, kGetNumNotesVisible), Value(int32_t(2)));
  EXPECT_EQ(Call(object, kGetNoteText, {int32_t(1)}), Value(std::string("first")));
  EXPECT_EQ(Call(object, kSetNoteText, {int32_t(2), std::string("second")}), Value(true));
  EXPECT_EQ(Call(object, kSetNoteText, {int32_t(3), std::string("none")}), Value(false));
  // These members take the same arguments, a note number and a value, so 4 serves as colour, width
  // and height alike. Number 0 lies just below the first note and is refused.
  for (const int32_t dispid : {kSetNoteBackColor, kSetNoteTextColor, kSetNoteFrameColor, kSetNoteFrameWidth,
                               kSetNoteFontHeight}) {
    EXPECT_EQ(Call(object, dispid, {int32_t(2), int32_t(4)}), Value(true)) << dispid;
    EXPECT_EQ(Call(object, dispid, {int32_t(0), int32_t(4)}), Value(false)) << dispid << " of note 0";
  }
  EXPECT_NE(Call(object, kGetNoteWindowHandle, {int32_t(1)}), Value(int32_t(0)));
  EXPECT_EQ(Call(object, kToggleNote, {int32_t(0)}), Value(false));
  EXPECT_EQ(Call(object, kToggleNote, {int32_t(3)}), Value(false));
  EXPECT_EQ(Call(object, kToggleNote, {int32_t(1)}), Value(true));
  EXPECT_EQ(Call(object, kIsNoteVisible, {int32_t(1)}), Value(false));
  EXPECT_EQ(Call(object, kGetNoteWindowHandle, {int32_t(1)}), Value(int32_t(0))) << "hidden: no window";
  // Of the two visible notes only note 1 was toggled; the refused calls for 0 and 3 hid nothing.
  EXPECT_EQ(Call(object, kGetNumNotesVisible), Value(int32_t(1)));

  const std::string file = m_home.File("notes.scn");
  EXPECT_EQ(Call(object, kSaveNotes, {file}), Value(true));
  EXPECT_EQ(Call(object, kSaveNotes, {m_home.File("no/such/folder/notes.scn")}), Value(false));
  // The list is emptied first, so the two notes counted after the reading can only come from the
  // file.
  Call(object, kDeleteAllNotes);
  EXPECT_EQ(Call(object, kGetNumNotes), Value(int32_t(0)));
  EXPECT_EQ(Call(object, kReadNotes, {m_home.File("missing.scn")}), Value(false));
  EXPECT_EQ(Call(object, kReadNotes, {file}), Value(true));
  EXPECT_EQ(Call(object, kGetNumNotes), Value(int32_t(2)));
  // The text set after the note was made is the one saved, not the empty text it began with.
  EXPECT_EQ(Call(object, kGetNoteText, {int32_t(2)}), Value(std::string("second")));
  EXPECT_EQ(Call(object, kIsNoteVisible, {int32_t(1)}), Value(false)) << "hidden when it was saved";
  Call(object, kShowAllNotes);
  EXPECT_EQ(Call(object, kGetNumNotesVisible), Value(int32_t(2)));
  Call(object, kHideAllNotes);
  EXPECT_EQ(Call(object, kGetNumNotesVisible), Value(int32_t(0)));
  EXPECT_TRUE(object.Call(kTerminate));
  EXPECT_TRUE(Gone(recorder));
}

// SIGKILL lets no destructor run in the client, so the recorder gets no orderly release and must
// end all the same.
TEST_F(AutomationTest, TheRecorderEndsWithAClientThatIsKilled) {
  // Carries the recorder's connection name from the child to this process.
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t client = ::fork();
  // The child must not return into gtest, or the remaining tests would run twice; it waits in
  // pause with the object alive until it is killed.
  if (client == 0) {
    ::close(pipe[0]);
    // Called after the fork, so the application object belongs to the child.
    forms::EnsureApplication();
    auto object = AutomationObject::Create(Reelsp2Application());
    // If the creation fails, a lone zero byte is sent; the parent then stops reading and fails on
    // the empty name instead of waiting.
    const std::string name = object ? object.value()->ServerName() : "";
    (void)!::write(pipe[1], name.c_str(), name.size() + 1);
    ::pause();
    ::_exit(0);
  }
  ::close(pipe[1]);
  char name[256] = {};
  ssize_t got = 0;
  // A pipe may deliver the name in pieces, so reading goes on to its zero byte or the end of the
  // pipe. At most 255 bytes are taken, which leaves the last byte of the zeroed buffer as
  // terminator.
  for (ssize_t n; got < ssize_t(sizeof name) - 1 && (n = ::read(pipe[0], name + got, sizeof name - 1 - size_t(got))) > 0;) {
    got += n;
    if (name[got - 1] == 0) break;
  }
  ::close(pipe[0]);
  ASSERT_GT(std::strlen(name), 0u) << "the client created the object";
  // Asked before the kill, while the recorder's connection is still on the bus.
  const pid_t recorder = ProcessOf(name);
  ASSERT_GT(recorder, 0);
  ::kill(client, SIGKILL);
  ::waitpid(client, nullptr, 0);
  EXPECT_TRUE(Gone(recorder));
}

// The call blocks this thread until a region is chosen, so a second thread plays the user with
// xdotool.
TEST_F(AutomationTest, SelectRegionAnswersWhenTheUserHasChosenEvenAfterTheBusTimeout) {
  // The recorder on the test's X display, where the pick's cover takes the pointer.
  ASSERT_EQ(testkit::Run({"dbus-update-activation-environment", "QT_QPA_PLATFORM=xcb"}).exitCode, 0);
  forms::EnsureApplication();
  auto created = AutomationObject::Create(Reelsp2Application());
  ASSERT_TRUE(created) << created.error().message;
  AutomationObject& object = *created.value();
  // The user drags the region after more than the bus's usual 25 s wait. On a loaded machine the
  // cover can come up after the first drag, which then lands nowhere: the drag is made again
  // until the answer is there.
  std::atomic<bool> answered{false};
  std::thread user([&answered] {
    std::this_thread::sleep_for(std::chrono::seconds(26));
    // Up to 30 attempts, each followed by at most 3 s of waiting in steps of 100 ms, so the thread
    // ends soon after the answer.
    for (int drag = 0; drag < 30 && !answered; ++drag) {
      // The two clicks mark opposite corners, and both count as part of the area: 21 - 10 + 1 = 12
      // wide and 17 - 10 + 1 = 8 high, as checked below.
      testkit::Run({"xdotool", "mousemove", "10", "10", "click", "1", "mousemove", "21", "17", "click", "1"});
      for (int wait = 0; wait < 30 && !answered; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  const auto start = std::chrono::steady_clock::now();
  const auto answer = object.Call(kSelectRegion);
  const auto waited = std::chrono::steady_clock::now() - start;
  // Set before the join, which would otherwise wait for all remaining attempts.
  answered = true;
  // A std::thread destroyed while joinable ends the program, and this one refers to a local, so it
  // is joined before the checks.
  user.join();
  EXPECT_TRUE(answer) << answer.error().message;
  EXPECT_GE(waited, std::chrono::seconds(26));
  EXPECT_EQ(Get(object, kStartX), Value(int16_t(10)));
  EXPECT_EQ(Get(object, kStartY), Value(int16_t(10)));
  EXPECT_EQ(Get(object, kWidth), Value(int16_t(12)));
  EXPECT_EQ(Get(object, kHeight), Value(int16_t(8)));
  // A recorder of a client's own shows no window, before or after the pick.
  EXPECT_NE(testkit::Run({"xdotool", "search", "--onlyvisible", "--name", "Reelspan 2"}).exitCode, 0);
}

// No typed client is used; the answers are compared as the text the tools print.
TEST_F(AutomationTest, OutsidePeersCreateAndCallThroughTheBusAlone) {
  // Each call is a creation of its own: a recorder starts, answers and ends with the caller.
  EXPECT_EQ(Gdbus("GetRecordState"), "(int16 0,)\n");
  // An entry is a four-character code, a star and a name, as in "MSVC*Video 1". Index -1 gives
  // four blanks and an empty name, while an index past the end gives an empty string.
  EXPECT_EQ(Gdbus("ListCompressor", {"-1"}), "('    *',)\n");
  EXPECT_EQ(Gdbus("ListCompressor", {"1000"}), "('',)\n");
  EXPECT_EQ(Gdbus("ListCompressor", {"0"}), "('    *(Automatic)',)\n") << "the automatic choice, code 0";
  EXPECT_EQ(Gdbus("ListCompressor", {"1"}), "('MSVC*Video 1',)\n");
  EXPECT_EQ(Gdbus("ToggleNote", {"0"}), "(false,)\n");
  const testkit::ProgramRun sent =
      testkit::Run({"dbus-send", "--session", "--reply-timeout=120000", "--print-reply=literal",
                    std::string("--dest=") + kBusName, kPath, std::string(kBusName) + ".ListCompressor", "int16:-1"});
  // Seven blanks: three that dbus-send prints ahead of a literal string and the four of the code.
  EXPECT_EQ(sent.out, "       *") << sent.err;
  // The member table, with each member's type and dispatch number, as the object describes it.
  const std::string introspected = Gdbus("org.freedesktop.DBus.Introspectable.Introspect");
  // gdbus shows the text's line ends as "\n".
  EXPECT_NE(introspected.find("<method name=\"CaptureSingleFrame\">\\n"
                              "    <arg name=\"result\" type=\"b\" direction=\"out\"/>\\n"
                              "    <annotation name=\"net.fenmarch.Automation.DispatchId\" value=\"31\"/>"),
            std::string::npos)
      << introspected;
}

}  // namespace
