// The program itself on an X display: a second start that drives the first over the user's
// channel, "-getstat", and the end asked for by the system while recording.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/recorder/engine/AviTestKit.h"
#include "tests/recorder/kit/TestKit.h"
#include "tests/support/Await.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// An X display that turns its first client away and passes the later ones on to the test's own
// display, as a display does that a moment's trouble kept from answering.
class OnceRefusingDisplay {
 public:
  OnceRefusingDisplay() {
    // DISPLAY is ":N" or ":N.S" here: the test's own X server.
    const std::string real = std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : ":0";
    m_realSocket = "/tmp/.X11-unix/X" + real.substr(1, real.find('.') - 1);
    for (int number = 600; number < 700 && m_listener < 0; ++number) {
      const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
      if (fs::exists(path)) continue;
      m_listener = Listen(path);
      if (m_listener >= 0) {
        m_path = path;
        m_name = ":" + std::to_string(number);
      }
    }
    m_thread = std::thread([this] { Serve(); });
  }
  ~OnceRefusingDisplay() {
    m_stop = true;
    m_thread.join();
    if (m_listener >= 0) ::close(m_listener);
    if (!m_path.empty()) ::unlink(m_path.c_str());
  }
  OnceRefusingDisplay(const OnceRefusingDisplay&) = delete;
  OnceRefusingDisplay& operator=(const OnceRefusingDisplay&) = delete;

  // Empty when no display number was free.
  const std::string& Name() const { return m_name; }

 private:
  static int Listen(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
      ::close(fd);
      return -1;
    }
    return fd;
  }
  static int Connect(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd);
      return -1;
    }
    return fd;
  }
  // One client at a time: the programs here open their connections one after another.
  void Serve() {
    bool refused = false;
    while (!m_stop) {
      pollfd wait{m_listener, POLLIN, 0};
      if (m_listener < 0 || ::poll(&wait, 1, 100) <= 0) continue;
      const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      if (!refused) {
        refused = true;
        ::close(client);
        continue;
      }
      const int server = Connect(m_realSocket);
      if (server >= 0) Relay(client, server);
      ::close(client);
      if (server >= 0) ::close(server);
    }
  }
  void Relay(int a, int b) {
    char buffer[65536];
    while (!m_stop) {
      pollfd ends[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
      if (::poll(ends, 2, 100) <= 0) continue;
      for (int i = 0; i < 2; ++i) {
        if ((ends[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
        const ssize_t got = ::recv(ends[i].fd, buffer, sizeof buffer, 0);
        if (got <= 0 || ::send(ends[1 - i].fd, buffer, size_t(got), MSG_NOSIGNAL) != got) return;
      }
    }
  }

  std::string m_realSocket, m_path, m_name;
  int m_listener = -1;
  std::atomic<bool> m_stop = false;
  std::thread m_thread;
};

class ProgramTest : public ::testing::Test {
 protected:
  // "--program" and a path first runs that program in place of the one built.
  std::vector<std::string> Command(std::vector<std::string> arguments) {
    std::string program = REELSP2_PROGRAM;
    if (!arguments.empty() && arguments[0] == "--program") {
      program = arguments[1];
      arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    std::vector<std::string> c{"env",
                               "HOME=" + m_home.Path(),
                               "XDG_CONFIG_HOME=" + m_home.File("config"),
                               "XDG_RUNTIME_DIR=" + m_home.Path(),
                               "QT_QPA_PLATFORM=" + m_platform,
                               "PATH=" + StubFolder() + ":" + std::getenv("PATH"),
                               program};
    c.insert(c.end(), arguments.begin(), arguments.end());
    return c;
  }
  // The first recorder, running on its own until it is ended; its standard error goes to said
  // when given.
  pid_t Start(const std::vector<std::string>& arguments, const std::string& said = "") {
    const std::vector<std::string> command = Command(arguments);
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (!said.empty() && std::freopen(said.c_str(), "w", stderr) == nullptr) ::_exit(98);
      std::vector<char*> argv;
      for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execvp(argv[0], argv.data());
      ::_exit(99);
    }
    return pid;
  }
  int Run(const std::vector<std::string>& arguments) { return testkit::Run(Command(arguments)).exitCode; }
  // -getstat until it gives state.
  bool AwaitState(int state) {
    return testsupport::Await([&] { return Run({"-getstat"}) == state; });
  }
  static int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A desktop opener that notes what it was asked to open in "opened".
  std::string StubFolder() {
    const std::string folder = m_home.File("bin");
    if (!fs::exists(folder)) {
      fs::create_directory(folder);
      testkit::WriteFile(folder + "/xdg-open", "#!/bin/sh\necho \"$@\" >> " + m_home.File("opened") + "\n");
      fs::permissions(folder + "/xdg-open", fs::perms::owner_all);
    }
    return folder;
  }
  static bool AwaitFile(const std::string& path) {
    return testsupport::Await([&] { return fs::exists(path); });
  }

  testsupport::ScratchFolder m_home;
  // Where the recorders' windows go: "xcb" puts them on the test's X display.
  std::string m_platform = "offscreen";
};

TEST_F(ProgramTest, ASecondStartDrivesTheFirstAndTheSystemsEndFinishesTheRecording) {
  EXPECT_EQ(Run({"-getstat"}), 0) << "none runs";
  const pid_t first = Start({"-x10", "-y10", "-w64", "-h48", "-f5", "-i-", "-a", m_home.File("first.avi")});
  ASSERT_TRUE(AwaitState(1)) << "idle";
  EXPECT_EQ(Run({}), 0) << "an idle recorder is raised";
  EXPECT_EQ(Run({"-na"}), 0);
  EXPECT_EQ(Run({"-getstat"}), 1);

  // The file name travels through the store: a bare name goes into the folder of the first's.
  EXPECT_EQ(Run({"-rec", "-a", "second.avi", "-i-", "-s+"}), 0);
  ASSERT_TRUE(AwaitState(2)) << "recording";
  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(Run({"-getstat"}), 2) << "a recording one is unchanged";
  EXPECT_EQ(Run({"-rec"}), 0);
  ASSERT_TRUE(AwaitState(3)) << "the same command pauses";
  EXPECT_EQ(Run({"-rec"}), 0);
  ASSERT_TRUE(AwaitState(2)) << "and resumes";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  ::kill(first, SIGTERM);
  EXPECT_EQ(Wait(first), 0);
  const std::string probe = avitest::ProbeVideo(m_home.File("second.avi"));
  EXPECT_NE(probe.find("width=64"), std::string::npos) << probe;
  EXPECT_FALSE(fs::exists(m_home.File("second.avi.bak")));
  EXPECT_EQ(Run({"-getstat"}), 0);
}

TEST_F(ProgramTest, HiddenRecordsAtOnceAndRemembersTheSwitchesSettings) {
  const pid_t first = Start({"-hidden", "-rec", "-x10", "-y10", "-w64", "-h48", "-f5", "-i-", "-a",
                             m_home.File("hidden.avi")});
  ASSERT_TRUE(AwaitState(2));
  // Some frames first, as a user's recording has them.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(Run({"-stop"}), 0);
  ASSERT_TRUE(AwaitState(1));
  // Looked at before a second recorder, which takes the remembered file name, is started; the
  // idle state can be stored a moment before the file is closed.
  std::string probe;
  testsupport::Await([&] {
    probe = avitest::ProbeVideo(m_home.File("hidden.avi"));
    return probe.find("height=48") != std::string::npos;
  });
  EXPECT_NE(probe.find("height=48"), std::string::npos) << probe;
  EXPECT_EQ(Run({"-stop"}), 0) << "an idle recorder plays its file";
  ASSERT_TRUE(AwaitFile(m_home.File("opened")));
  EXPECT_EQ(testkit::ReadFile(m_home.File("opened")), m_home.File("hidden.avi") + "\n");

  // -newwin alone starts a second recorder beside the first.
  const pid_t second = Start({"-newwin", "-hidden"});
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_EQ(::waitpid(second, nullptr, WNOHANG), 0) << "the second runs";
  EXPECT_EQ(Run({"-newwin", "-exit"}), 0);
  EXPECT_EQ(Wait(first), 0);
  ::kill(second, SIGTERM);
  EXPECT_EQ(Wait(second), 0);
}

TEST_F(ProgramTest, TheInstalledDesktopEntryStartsTheDialog) {
  // Installed below a folder of the test's own, the entry names where the program then lies.
  const std::string root = m_home.File("installed");
  ASSERT_EQ(testkit::Run({"env", "DESTDIR=" + root, "cmake", "--install", BUILD_ROOT}).exitCode, 0);
  const std::string entry = testkit::ReadFile(root + INSTALL_PREFIX "/share/applications/reelsp2.desktop");
  const size_t exec = entry.find("\nExec=\"");
  ASSERT_NE(exec, std::string::npos) << entry;
  const std::string program = entry.substr(exec + 7, entry.find('"', exec + 7) - exec - 7);
  EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(root + INSTALL_PREFIX "/share/icons/hicolor/scalable/apps/reelsp2.svg"));
  EXPECT_TRUE(fs::exists(root + fs::path(program).parent_path().string() + "/help/Hot_Keys.html"));
  const pid_t started = Start({"--program", root + program});
  ASSERT_TRUE(AwaitState(1)) << "the dialog runs";
  EXPECT_EQ(Run({"-newwin", "-exit"}), 0);
  EXPECT_EQ(Wait(started), 0);
}

// On the X display, where a box would wait for a click: the recording after a killed one starts
// at once, and the recovery is told on standard error, the hidden window's only line to the user.
TEST_F(ProgramTest, ADisplayThatTurnsTheFirstLookAwaySaysSoAndEnds) {
  OnceRefusingDisplay display;
  ASSERT_FALSE(display.Name().empty()) << "no display number free";
  m_platform = "xcb";
  std::vector<std::string> command = Command({"-hidden"});
  command.insert(command.begin() + 1, "DISPLAY=" + display.Name());
  const testkit::ProgramRun run = testkit::Run(command);
  EXPECT_EQ(run.exitCode, 1);
  const std::string said = "Reelsp2: There is no display to show windows on: no X server lets this program in at "
                           "DISPLAY " + display.Name();
  EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
}

TEST_F(ProgramTest, AfterAKilledRecordingTheNextHiddenOneStartsAtOnceAndTellsOfTheRecovery) {
  m_platform = "xcb";
  const std::vector<std::string> record{"-hidden", "-rec", "-x10", "-y10", "-w64", "-h48", "-f5", "-i-", "-a",
                                        m_home.File("cut.avi")};
  const std::string firstSaid = m_home.File("first.txt");
  const pid_t killed = Start(record, firstSaid);
  ASSERT_TRUE(AwaitState(2)) << "not recording: " << testkit::ReadFile(firstSaid);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ::kill(killed, SIGKILL);
  Wait(killed);

  const std::string said = m_home.File("said.txt");
  const pid_t next = Start(record, said);
  ASSERT_TRUE(AwaitState(2)) << "not recording: " << testkit::ReadFile(said);
  // The state says recording as soon as the start begins; the file shows it has.
  ASSERT_TRUE(AwaitFile(m_home.File("cut.avi.recording"))) << "nothing recorded: " << testkit::ReadFile(said);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(Run({"-stop"}), 0);
  ASSERT_TRUE(AwaitState(1));
  EXPECT_EQ(Run({"-newwin", "-exit"}), 0);
  EXPECT_EQ(Wait(next), 0);
  const std::string recovered = m_home.File("cut-recovered0001.avi");
  EXPECT_NE(testkit::ReadFile(said).find("Reelsp2: A recording cut off before its end is finished as " + recovered),
            std::string::npos)
      << testkit::ReadFile(said);
  EXPECT_NE(avitest::ProbeVideo(recovered).find("width=64"), std::string::npos);
  EXPECT_NE(avitest::ProbeVideo(m_home.File("cut.avi")).find("width=64"), std::string::npos);
}

}  // namespace
