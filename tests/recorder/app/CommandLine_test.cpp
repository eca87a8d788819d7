// The program's options-file switches, run as their own process from a folder of their own.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "recorder/app/CReelspanApp.h"
#include "recorder/app/CommandLine.h"
#include "recorder/app/StartupOptions.h"
#include "recorder/settings/RegistryHelpers.h"
#include "recorder/settings/ResourceStrings.h"
#include "tests/recorder/kit/AppFixture.h"
#include "tests/support/RefusedPaths.h"

namespace {

namespace fs = std::filesystem;

// Runs a copy of the real program in a child process that shares its settings store with the test,
// so a test can prepare values, run a switch and read the outcome. The switches that need no
// process of their own are called directly.
class CommandLineTest : public AppStateTest {
 protected:
  void SetUp() override {
    AppStateTest::SetUp();
    // Others may read and enter the folder because one test gives up root in its child and must
    // still reach the program there.
    fs::permissions(m_dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    m_program = m_dir + "/prog/Reelsp2";
    fs::copy_file(REELSP2_PROGRAM, m_program);
    fs::create_directories(m_dir + "/home");
    // The program's store is the one this test reads.
    registry::SetStoreFiles(m_dir + "/config/w2suite/registry", m_dir + "/system/registry");
    // These send the child's home and settings folders into the test folder. The config folder
    // must match the store path set above, or the program and the test would look at different
    // stores.
    m_env = {"HOME=" + m_dir + "/home", "XDG_CONFIG_HOME=" + m_dir + "/config",
             "XDG_CONFIG_DIRS=" + m_dir + "/system-config"};
  }

  // Returns the program's exit code. A successful execl never returns, so 99 can only mean that
  // the program was not started.
  int RunProgram(const std::string& option) {
    return testkit::InChild([&] {
      // putenv keeps the pointer instead of copying the text; the strings belong to m_env, which
      // stays alive until execl replaces the process.
      for (const std::string& e : m_env) ::putenv(const_cast<char*>(e.c_str()));
      ::execl(m_program.c_str(), m_program.c_str(), option.c_str(), static_cast<char*>(nullptr));
      return 99;
    });
  }

  std::string m_program;
  std::vector<std::string> m_env;
};

TEST_F(CommandLineTest, DumpoptsWritesTheOptionsFileBesideTheProgramKeepingItsLines) {
  const uint32_t width = 640;
  registry::Key state = registry::Key::Create(registry::Root::CurrentUser, "SOFTWARE\\Fenmarch\\Reelspan 2\\State");
  ASSERT_EQ(state.SetValue("Width", registry::kRegDword, &width, 4), 0);
  // The four lines cover an unknown name, a comment, a known name in other case with an old value,
  // and another unknown name.
  ASSERT_TRUE(base::WriteLines(Ini(), {"\"Custom\"  \"mine\"", "; a note", "\"width\"  1", "\"Later\"  2"}).ok());

  ASSERT_EQ(RunProgram("-dumpopts"), 0);
  const std::string text = testkit::ReadFile(Ini());
  // rfind with position 0 matches only at the start of the text. The width line keeps its place
  // and its spelling but gets the stored 640, both unknown lines stay, the comment goes, and the
  // options not yet in the file follow from Compressor on.
  EXPECT_EQ(text.rfind("\"Custom\"  \"mine\"\r\n\"width\"  640\r\n\"Later\"  2\r\n\"Compressor\"  0\r\n", 0), 0u)
      << text;
  // The rate is written in thousandths: the default of 10 frames becomes 10000.
  EXPECT_NE(text.find("\r\n\"FPS\"  10000\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n\"AVIFileName\"  \"" + m_dir + "/home/clip.avi\"\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n\"LockPan Desc\"  \"Shift+F3\"\r\n"), std::string::npos);
  EXPECT_EQ(text.find("; a note"), std::string::npos);
}

TEST_F(CommandLineTest, DumpoptsIntoAReadOnlyFolderExits1) {
  // Without write permission no file can be created in the folder, while read and execute for
  // others still let the unprivileged child start the program.
  fs::permissions(m_dir + "/prog", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
  const int code = testkit::InChild([&] {
    // Root writes anywhere: run as an ordinary user.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 98;
    for (const std::string& e : m_env) ::putenv(const_cast<char*>(e.c_str()));
    ::execl(m_program.c_str(), m_program.c_str(), "-dumpopts", static_cast<char*>(nullptr));
    return 99;
  });
  EXPECT_EQ(code, 1);
  EXPECT_FALSE(fs::exists(Ini()));
  // Gives the write permission back, so that the folder's contents can be deleted again.
  fs::permissions(m_dir + "/prog", fs::perms::owner_all);
}

TEST_F(CommandLineTest, ReadoptsImportsTheFileOrExits1WithoutOne) {
  // With no file to read, the run fails and does not even create the State key.
  EXPECT_EQ(RunProgram("-readopts"), 1);
  EXPECT_FALSE(StateKey().IsOpen());

  ASSERT_TRUE(base::WriteLines(Ini(), {"\"fps\"  15000", "\"Start Key\"  120"}).ok());
  EXPECT_EQ(RunProgram("-readopts"), 0);
  const registry::Key state = StateKey();
  int32_t fps = 0;
  uint32_t size = 4;
  // The file spells the name "fps" and the value is found under "FPS": names are matched without
  // regard to case.
  ASSERT_EQ(state.QueryValue("FPS", nullptr, &fps, &size), 0);
  EXPECT_EQ(fps, 15000);
  const registry::Key keys =
      registry::Key::Open(registry::Root::CurrentUser, "SOFTWARE\\Fenmarch\\Reelspan 2\\Keys");
  int32_t key = 0;
  ASSERT_EQ(keys.QueryValue("Start Key", nullptr, &key, &size), 0);
  EXPECT_EQ(key, 120);
  EXPECT_TRUE(fs::exists(Ini())) << "the file stays";
}

TEST_F(CommandLineTest, InitfromMakesTheFileTheStoreOfTheRunWhenItCanBeRead) {
  const std::string file = m_dir + "/run.ini";
  ASSERT_TRUE(base::WriteLines(file, {"\"Width\"  800"}).ok());
  // nullopt means that no exit code was decided and the program goes on to start; a number would
  // end the run with it.
  EXPECT_EQ(reelsp2::HandleOptionsFileSwitches({"Reelsp2", "-initfrom", file}), std::nullopt);
  EXPECT_EQ(reelsp2::optionsFilePath, file);
  ASSERT_NE(reelsp2::FindOption("Width"), nullptr);
  // The path from the call before is still set here, so this also checks that a file that cannot
  // be read clears it.
  EXPECT_EQ(reelsp2::HandleOptionsFileSwitches({"Reelsp2", "-initfrom", m_dir + "/none.ini"}), std::nullopt);
  EXPECT_EQ(reelsp2::optionsFilePath, "") << "falls back to the registry";
  EXPECT_EQ(reelsp2::HandleOptionsFileSwitches({"Reelsp2", "-initfrom"}), std::nullopt);
  EXPECT_EQ(reelsp2::HandleOptionsFileSwitches({"Reelsp2", "x", "-dumpopts"}), std::nullopt)
      << "only the first argument is a switch";
}

// The run falls back to the registry, and the user is told which file was not used and why.
TEST_F(CommandLineTest, InitfromNamingNoReadableFileSaysSoNamingIt) {
  for (testsupport::RefusedKind kind : testsupport::kRefusedKinds) {
    SCOPED_TRACE(testsupport::RefusedName(kind));
    const std::string file = m_dir + "/special" + std::to_string(int(kind)) + ".ini";
    testsupport::MakeRefused(kind, file, "\"Width\"  800\r\n");
    // The outcome is folded into one string: the words of the box, or a short marker if the run
    // ended, a path was left set, the number of boxes was not one, or the box had another icon or
    // title. One comparison then covers all of it.
    const std::string said = testsupport::ReadAsUser(kind, [&] {
      base::ScriptedPrompter prompter;
      const bool goesOn = reelsp2::HandleOptionsFileSwitches({"Reelsp2", "-initfrom", file}) == std::nullopt;
      if (!goesOn || !reelsp2::optionsFilePath.empty() || prompter.messages.size() != 1) return std::string("not told");
      const base::MessageRequest& box = prompter.messages[0];
      return box.icon == base::MsgIcon::Exclamation && box.title == "Reelspan 2" ? box.prompt : "another box";
    });
    EXPECT_EQ(said, testsupport::RefusedWords(kind, file));
  }
  base::ScriptedPrompter prompter;
  EXPECT_EQ(reelsp2::HandleOptionsFileSwitches({"Reelsp2", "-initfrom", m_dir + "/none.ini"}), std::nullopt);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "No such file or directory: " + m_dir + "/none.ini");
}

TEST_F(CommandLineTest, InitfromTakesARelativePathFromTheFolderTheCommandWasStartedIn) {
  // Start-up has made the personal folder current by then.
  ASSERT_TRUE(base::WriteLines(m_dir + "/run.ini", {"\"Width\"  800"}).ok());
  // startFolder is global, so it is set for this one call and cleared right after it, before the
  // checks.
  reelsp2::startFolder = m_dir;
  EXPECT_EQ(reelsp2::HandleOptionsFileSwitches({"Reelsp2", "-initfrom", "run.ini"}), std::nullopt);
  // The path kept is the joined, full one, so it stays valid whatever folder is current later.
  reelsp2::startFolder.clear();
  EXPECT_EQ(reelsp2::optionsFilePath, m_dir + "/run.ini");
  EXPECT_NE(reelsp2::FindOption("Width"), nullptr);
}

TEST_F(CommandLineTest, WithoutADisplayTheProgramSaysSoAndEndsWithOne) {
  const std::string said = m_dir + "/stderr.txt";
  const int code = testkit::InChild([&] {
    for (const std::string& e : m_env) ::putenv(const_cast<char*>(e.c_str()));
    // QT_QPA_PLATFORM goes too, since it could choose a Qt platform that needs no display, and the
    // program would then start.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(name);
    // Open descriptors survive execl, so redirecting stderr here catches what the program itself
    // prints.
    FILE* err = std::freopen(said.c_str(), "w", stderr);
    if (err == nullptr) return 98;
    ::execl(m_program.c_str(), m_program.c_str(), static_cast<char*>(nullptr));
    return 99;
  });
  EXPECT_EQ(code, 1);
  EXPECT_EQ(testkit::ReadFile(said),
            "Reelsp2: There is no display to show windows on: DISPLAY is not set. Start the program in a "
            "desktop session, or set DISPLAY to an X display.\n");
}

TEST_F(CommandLineTest, AnOptionsFileNewerThanTheLastImportIsImportedOnce) {
  ASSERT_TRUE(base::WriteLines(Ini(), {"\"FPS\"  15000", "\"AVIFileName\"  \"\""}).ok());
  reelsp2::settings.AVIFileName = "kept.avi";
  reelsp2::ImportNewerOptionsFile();
  const auto fps = [] {
    return reelsp2::ReadRegDword(registry::Root::CurrentUser, reelsp2::RecorderSettingsKey("State"), "FPS", -1);
  };
  EXPECT_EQ(fps(), 15000);
  EXPECT_EQ(reelsp2::ReadRegString(registry::Root::CurrentUser, reelsp2::RecorderSettingsKey("State"), "AVIFileName"),
            "kept.avi") << "an empty name keeps the current one";
  // The import leaves a read time behind, which the second call has to find in order to skip the
  // file.
  EXPECT_GT(reelsp2::ReadProfileIntValue("Window", "IniReadTime", 0), 0);
  // A value that differs from the file's 15000 shows whether the second call imports: a repeated
  // import would bring 15000 back.
  reelsp2::WriteRegDword(reelsp2::RecorderSettingsKey("State"), "FPS", 20000);
  reelsp2::ImportNewerOptionsFile();
  EXPECT_EQ(fps(), 20000) << "the same file is not imported again";
}

TEST(FindArgument, AnOptionIsFoundOnlyWhereNoLetterFollowsIt) {
  // The order matters: "-recx" stands before "-rec" and "-install" after "-i+". Looking for "-rec"
  // must pass over index 1 and stop at 4, while "-i" is found at 2 because a plus sign is not a
  // letter. Index 0 is the program's own place, so it doubles as the answer for not found.
  const std::vector<std::string> args = {"Reelsp2", "-recx", "-i+", "-install", "-rec", "-a"};
  struct Case {
    const char* option;
    size_t at;
  } cases[] = {{"-rec", 4}, {"-recx", 1}, {"-i", 2}, {"-a", 5}, {"-s", 0}, {"-newwin", 0}};
  for (const Case& c : cases) EXPECT_EQ(reelsp2::FindArgument(args, c.option), c.at) << c.option;
  EXPECT_EQ(reelsp2::FindArgument({"-rec"}, "-rec"), 0u) << "the program itself is no argument";
}

TEST(StartupOptions, TAndADigitLeavesThatTabOut) {
  struct Case {
    const char* argument;
    // One character after -t names the tab, so "-t12" with two and "-t" with none remove nothing.
    // A single character that is no digit counts as 0, which is why "-tx" leaves out tab 0.
    int removed;  // -1: none
  } cases[] = {{"-t3", 3}, {"-t0", 0}, {"-t9", 9}, {"-t", -1}, {"-t12", -1}, {"-tx", 0}};
  for (const Case& c : cases) {
    reelsp2::RecorderSettings s;
    const reelsp2::StartupOptions o = reelsp2::ApplyStartupOptions({"Reelsp2", c.argument}, s);
    // All ten flags are compared, so a case also fails if some other tab is left out.
    for (int d = 0; d < 10; ++d) EXPECT_EQ(o.removedTabs[size_t(d)], d == c.removed ? 1 : 0) << c.argument << " " << d;
  }
}

TEST(StartupOptions, EachOptionSetsItsSettingsAndASizeBelowOneIsRefused) {
  // The window 77 lies at (5, 6) and is 300 x 200; no other window exists.
  const reelsp2::WindowRectOf windows = [](uint32_t id) -> std::optional<screen::Rect> {
    // Right and bottom are edges, not sizes: 305 - 5 gives the width 300 and 206 - 6 the height
    // 200.
    if (id == 77) return screen::Rect{5, 6, 305, 206};
    return std::nullopt;
  };
  // Each row gives the arguments and the full set of values expected after them. A refused option
  // leaves the defaults, 0, 0, 320, 240 and 10, untouched. Negative positions are accepted,
  // negative sizes are not; -f sets the recording and the playback rate together; and "-hidden"
  // must not be taken for a height, so the "-h50" after it still counts.
  struct Case {
    std::vector<std::string> arguments;
    int32_t startX, startY, width, height;
    double fps, fpsPlay;
  } cases[] = {
      {{"-x100", "-y-20"}, 100, -20, 320, 240, 10, 10},
      {{"-w640", "-h480"}, 0, 0, 640, 480, 10, 10},
      {{"-f7.5"}, 0, 0, 320, 240, 7.5, 7.5},
      {{"-help"}, 0, 0, 320, 240, 10, 10},  // read as -h with no number: refused
      {{"-w0", "-h-3"}, 0, 0, 320, 240, 10, 10},
      {{"-hw77"}, 5, 6, 300, 200, 10, 10},
      {{"-hw0x4D"}, 5, 6, 300, 200, 10, 10},  // the form X tools print
      {{"-hw78"}, 0, 0, 320, 240, 10, 10},     // no such window
      {{"-hw0"}, 0, 0, 320, 240, 10, 10},
      {{"-hidden", "-h50"}, 0, 0, 320, 50, 10, 10},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"Reelsp2"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    // Fresh settings for each row, so that no value carries over from the row before.
    reelsp2::RecorderSettings s;
    reelsp2::ApplyStartupOptions(arguments, s, windows);
    const std::string name = c.arguments.front();
    EXPECT_EQ(s.StartX, c.startX) << name;
    EXPECT_EQ(s.StartY, c.startY) << name;
    EXPECT_EQ(s.Width, c.width) << name;
    EXPECT_EQ(s.Height, c.height) << name;
    EXPECT_DOUBLE_EQ(s.FPS, c.fps) << name;
    EXPECT_DOUBLE_EQ(s.FPSPlay, c.fpsPlay) << name;
  }
  reelsp2::RecorderSettings s;
  // "-recx" alone sets both recordAtStart and closeAfterRecording, "-a" takes the argument after
  // it as the file name, and a trailing minus switches a setting off.
  const auto o = reelsp2::ApplyStartupOptions({"Reelsp2", "-recx", "-nocursor", "-k7", "-a", "x.avi", "-s-", "-i-",
                                               "-regonly"},
                                              s);
  EXPECT_TRUE(o.recordAtStart && o.closeAfterRecording && o.registerOnly);
  EXPECT_EQ(s.RecordCursor, 0);
  EXPECT_EQ(s.KeyFrames, 7);
  EXPECT_EQ(s.AVIFileName, "x.avi");
  EXPECT_EQ(s.RecSound, 0);
  EXPECT_EQ(s.IncFilename, 0);
}

}  // namespace

namespace {

// The installation steps replaced by doubles that note their calls, over a runtime folder of the
// test's own so that no other recorder is found and closed.
class SelfSetupTest : public AppStateTest {
 protected:
  void SetUp() override {
    AppStateTest::SetUp();
    // Remembers whether the variable was set at all: an empty optional makes TearDown unset it
    // instead of restoring a value.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) m_runtime = runtime;
    ::setenv("XDG_RUNTIME_DIR", m_dir.c_str(), 1);
    // target is null when the command line names no folder, and the noted call then ends after the
    // program's folder. installFails is read at the time of the call, so a test can set it after
    // SetUp.
    steps.SelfInstall = [this](const std::string& folder, const std::string* target) {
      calls.push_back("install " + folder + (target != nullptr ? " " + *target : ""));
      return !installFails;
    };
    steps.SelfUninstall = [this] { calls.push_back("uninstall"); };
  }
  void TearDown() override {
    // The steps are shared by the whole process and the doubles hold a pointer to this fixture, so
    // they must be emptied before it is destroyed.
    steps = {};
    if (m_runtime) ::setenv("XDG_RUNTIME_DIR", m_runtime->c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
    AppStateTest::TearDown();
  }

  // A reference, not a copy: assigning to it changes the steps HandleCommandLine uses.
  reelsp2::SelfSetup& steps = reelsp2::SelfSetupSteps();
  std::vector<std::string> calls;
  bool installFails = false;
  base::ScriptedPrompter prompter;
  std::optional<std::string> m_runtime;
};

TEST_F(SelfSetupTest, InstallRunsTheInstallationAndTakesInTheOptionsFileBesideTheProgramOnce) {
  ASSERT_TRUE(base::WriteLines(Ini(), {"\"fps\"  15000"}).ok());
  EXPECT_EQ(reelsp2::HandleCommandLine({"Reelsp2", "-install"}), 0);
  // The first call has already consumed the options file, so this one also shows that an
  // installation succeeds without it.
  EXPECT_EQ(reelsp2::HandleCommandLine({"Reelsp2", "-install", "/opt/rec"}), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"install " + m_dir + "/prog", "install " + m_dir + "/prog /opt/rec"}));
  EXPECT_EQ(reelsp2::ReadRegDword(registry::Root::CurrentUser, reelsp2::RecorderSettingsKey("State"), "FPS", -1), 15000);
  EXPECT_FALSE(fs::exists(Ini())) << "taken in and deleted";
  EXPECT_TRUE(prompter.messages.empty());
  // "-install" further on is the installed recorder's own start: it goes on to start.
  EXPECT_EQ(reelsp2::HandleCommandLine({"Reelsp2", "-regonly", "-install"}), std::nullopt);
  // Still the two earlier calls: the switch in second place started no installation.
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SelfSetupTest, AFailedInstallationEndsWith1AndTakesInNoOptionsFile) {
  ASSERT_TRUE(base::WriteLines(Ini(), {"\"fps\"  15000"}).ok());
  installFails = true;
  EXPECT_EQ(reelsp2::HandleCommandLine({"Reelsp2", "-install", "/opt/rec"}), 1);
  // The file is deleted only after an installation that worked, so a later attempt can still
  // import it.
  EXPECT_TRUE(fs::exists(Ini()));
}

TEST_F(SelfSetupTest, UninstallAsksAndExits0OnlyAfterTheRemoval) {
  // Answers are scripted before the call that asks. After No the exit code is 1 and the removal
  // step has not been called.
  prompter.AnswerMessage(base::MsgResult::No);
  EXPECT_EQ(reelsp2::HandleCommandLine({"Reelsp2", "-uninstall"}), 1);
  EXPECT_TRUE(calls.empty());
  prompter.AnswerMessage(base::MsgResult::Yes);
  EXPECT_EQ(reelsp2::HandleCommandLine({"Reelsp2", "-uninstall"}), 0);
  EXPECT_EQ(calls, std::vector<std::string>{"uninstall"});
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].prompt, reelsp2::LoadResString(129));
  EXPECT_EQ(prompter.messages[0].buttons, base::MsgButtons::YesNo);
}

TEST_F(SelfSetupTest, WithoutTheStepsNeitherSwitchClaimsSuccess) {
  steps = {};
  // A Yes stands ready, so a question would be answered with consent; even then the result has to
  // be 1, as nothing can be removed.
  prompter.AnswerMessage(base::MsgResult::Yes);
  EXPECT_EQ(reelsp2::HandleCommandLine({"Reelsp2", "-uninstall"}), 1);
  EXPECT_EQ(reelsp2::HandleCommandLine({"Reelsp2", "-install"}), 1);
  // One box for each switch, so the failed installation is reported as well.
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].buttons, base::MsgButtons::OK) << "told, not asked";
}

}  // namespace
