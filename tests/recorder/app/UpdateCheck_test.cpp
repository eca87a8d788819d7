// The update check against a web server of the test's own (python3's http.server on 127.0.0.1):
// the update file's reading, the new-version bar at the next activation, the interval, the
// dialog's check and its message, and the addresses the recorder will open.
#include "recorder/app/UpdateCheck.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>

#include "AppFixture.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormsImpl.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/app/CVerBarDlg.h"
#include "recorder/app/CVersionCheckDlg.h"
#include "recorder/app/ResourceStrings.h"
#include "tests/recorder/capture/CaptureTestKit.h"

namespace {

namespace fs = std::filesystem;
using reelsp2::updateCheck;

// A port nobody listens on at this moment.
int FreePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  // The port stays 0 here, which asks the kernel to choose a free one at the bind; getsockname
  // then fills in the number chosen.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), size), 0) << std::strerror(errno);
  EXPECT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size), 0) << std::strerror(errno);
  ::close(s);
  // The socket is closed by now and never listened, so a connection to this port is refused at
  // once instead of waiting for an answer. The number is kept in network byte order and is turned
  // round for use in an address.
  return ntohs(address.sin_port);
}

// Serves folder on 127.0.0.1 at a port the server chose itself, for at most two minutes, and is
// stopped with the test.
class LocalWebServer {
 public:
  // Starts the server in a child and returns once its first line of output has been read, so a
  // test that follows can connect straight away. The port is taken from that line.
  explicit LocalWebServer(const std::string& folder) {
    int out[2];
    // Without a pipe no child is started: m_pid stays -1, the port stays 0 and the destructor has
    // nothing to end.
    if (::pipe(out) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      // Its log of requests is not the test's output.
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDERR_FILENO);
      ::close(out[0]);
      ::execlp("timeout", "timeout", "120", "python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
               "--directory", folder.c_str(), static_cast<char*>(nullptr));
      ::_exit(99);
    }
    ::close(out[1]);
    // "Serving HTTP on 127.0.0.1 port N (...) ...": written once the server listens. Its end of
    // the pipe stays open while it runs, so that no write of the server's meets a closed pipe.
    m_out = out[0];
    // Read byte by byte so that nothing after the line end is taken. The parent has closed its own
    // write end, so a child that ends without a line gives end of file here and the loop stops
    // instead of waiting for ever.
    std::string line;
    char c = 0;
    while (c != '\n' && ::read(m_out, &c, 1) == 1) line += c;
    // " port " has six characters, hence the 6: from "... port 43817 (http..." atoi starts at the
    // 4 and stops at the blank, giving 43817. With no such text the port stays 0.
    if (const size_t at = line.find(" port "); at != std::string::npos) m_port = std::atoi(line.c_str() + at + 6);
  }
  ~LocalWebServer() {
    // A pid of -1 or 0 must not reach kill, which would signal every process it may, or this
    // process's own group. Otherwise the pid is that of timeout, which passes SIGTERM on to
    // python3, and waitpid then collects it.
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    ::waitpid(m_pid, nullptr, 0);
    ::close(m_out);
  }
  std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

 private:
  int m_port = 0;
  pid_t m_pid = -1;
  int m_out = -1;
};

// Says yes to every registration and grabs no key, so a dialog starts as if its hot keys were free
// and the keyboard is left alone.
class NoHotKeys : public reelsp2::IHotKeyGrabber {
 public:
  bool Register(int, uint32_t, uint32_t) override { return true; }
  void Unregister(int) override {}
};

// Gives each test a web server, an update file to serve and an opener that takes notes. The tests
// share the process-wide updateCheck and PATH, so SetUp sets both anew and TearDown puts PATH
// back.
class UpdateCheckTest : public AppStateTest {
 protected:
  void SetUp() override {
    AppStateTest::SetUp();
    forms::EnsureApplication();
    QuietDialogSettings(m_dir + "/clip.avi", 32, 16);
    fs::create_directories(m_dir + "/www/vers");
    reelsp2::InitUpdateCheckState(std::time(nullptr));
    // Set after InitUpdateCheckState, so that this address is the one that stands. The check adds
    // ".txt" to it and so asks for /vers/qz2.txt, the file that Serve writes.
    updateCheck.updateAddress = m_server.Address("/vers/qz2");
    // Kept for TearDown, and for the new PATH, which puts the stub's folder in front so that
    // xdg-open is found there first.
    if (const char* path = std::getenv("PATH")) m_path = path;
    // A desktop opener that notes what it is asked to open.
    fs::create_directories(m_dir + "/bin");
    // The stub appends one line of arguments for each call, so the file shows how often something
    // was opened as well as what. It stays away until the first call.
    testkit::WriteFile(m_dir + "/bin/xdg-open", "#!/bin/sh\necho \"$@\" >> " + m_dir + "/opened\n");
    fs::permissions(m_dir + "/bin/xdg-open", fs::perms::owner_all);
    ::setenv("PATH", (m_dir + "/bin:" + m_path).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", m_path.c_str(), 1);
    AppStateTest::TearDown();
  }
  // The server reads the file at each request, so new text takes effect at the next check without
  // a restart.
  void Serve(const std::string& text) { testkit::WriteFile(m_dir + "/www/vers/qz2.txt", text); }
  // The dialog is never shown here, so its initialisation is called directly.
  std::unique_ptr<reelsp2::CReelspanDlg> Dialog() {
    auto dialog = std::make_unique<reelsp2::CReelspanDlg>(capturetest::FakeScreen(m_screen), std::make_unique<NoHotKeys>());
    dialog->OnInitDialog();
    return dialog;
  }
  // Runs the dialog's thread until the worker has handed its result over, for at most 30 s.
  static bool AwaitHandOver(const reelsp2::UpdateChecker& checker) {
    for (int i = 0; i < 600 && checker.Checking(); ++i) {
      forms::Application::DoEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return !checker.Checking();
  }
  // The opener is a process of its own and may write late, so the file is awaited for up to 40 ×
  // 50 ms, two seconds. A test that expects nothing to be opened spends that whole time and gets
  // an empty text.
  std::string Opened() {
    for (int i = 0; i < 40 && !fs::exists(m_dir + "/opened"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return fs::exists(m_dir + "/opened") ? testkit::ReadFile(m_dir + "/opened") : "";
  }

  base::ScriptedPrompter m_prompter;
  std::shared_ptr<capturetest::FakeScreenState> m_screen = std::make_shared<capturetest::FakeScreenState>();
  // Built with the fixture, before SetUp runs, so m_dir has to be filled by the base's
  // constructor. The www folder is made later, which is early enough because it is looked up at a
  // request.
  LocalWebServer m_server{m_dir + "/www"};
  std::string m_path;
};

TEST(ReadUpdateFile, KeysAtTheLineStartOnlyCommentsSkippedAndFewerNumbersChangeOnlyThose) {
  // The first line is a comment and its 9 9 9 is passed over. Blanks before a key are allowed, so
  // "  Version: 3 4" gives 3 and 4, while the x in front of NewVerURL hides that key. Of two
  // NewVerMsg lines the later one counts, without its trailing blank. What the file does not name
  // stays unset, so that a caller can tell it from a given value.
  const auto values = reelsp2::ReadUpdateFile(
      "; Version: 9 9 9\r\n  Version: 3 4\r\nOther: x\r\nNewVerMsg: first\nNewVerMsg: second \n"
      " x NewVerURL: https://no.example\nMessageURL: https://www.fenmarch.example/news\n");
  EXPECT_EQ(values.major, 3u);
  EXPECT_EQ(values.minor, 4u);
  EXPECT_FALSE(values.fix);
  EXPECT_EQ(values.NewVerMsg, "second");
  EXPECT_FALSE(values.NewVerURL);
  EXPECT_FALSE(values.Message);
  EXPECT_EQ(values.MessageURL, "https://www.fenmarch.example/news");

  reelsp2::UpdateCheckState state;
  EXPECT_EQ(reelsp2::UpdateFileAddress(state), state.updateAddress + ".txt") << "string 27000 is \"EN\"";
}

TEST_F(UpdateCheckTest, ANewerVersionOpensTheBarAtTheNextActivationAnOlderOneDoesNot) {
  ASSERT_EQ(reelsp2::LoadResString(27000), "EN");
  struct Case {
    const char* file;
    bool bar;
  } cases[] = {{"; the latest\nVersion: 2 1 0\n", false}, {"; the latest\nVersion: 2 2 0\n", true}};
  for (const Case& c : cases) {
    Serve(c.file);
    updateCheck.Ltch = 0;
    // Nine minutes back. An attempt of that age does not hold up the check, as the assertion on
    // Checking demands.
    updateCheck.lastAttempt = std::time(nullptr) - 540;
    auto dialog = Dialog();
    // The checker attaches itself to the dialog: the dialog's own calls below reach it. It must
    // exist before them, and being declared later it is destroyed before the dialog it refers to.
    reelsp2::UpdateChecker checker(*dialog);
    dialog->AutomaticUpdateCheck();
    ASSERT_TRUE(checker.Checking()) << "the first deactivation after start checks";
    ASSERT_TRUE(AwaitHandOver(checker));
    // The hand-over stores the version found, newer or not; whether a bar opens is decided in
    // ShowVersionBar.
    EXPECT_EQ(updateCheck.lvMinor, c.bar ? 2u : 1u);
    EXPECT_EQ(checker.VersionBar(), nullptr) << "only at the next activation";
    dialog->ShowVersionBar();
    EXPECT_EQ(checker.VersionBar() != nullptr, c.bar) << c.file;
  }
}

TEST_F(UpdateCheckTest, TheClosedBarStaysClosedUntilALaterCheck) {
  Serve("Version: 2 2 0\n");
  // Called directly, the check runs on this thread and its result is in updateCheck on return, so
  // no hand-over has to be awaited.
  ASSERT_TRUE(reelsp2::UpdateCheckThread());
  auto dialog = Dialog();
  const int32_t height = dialog->Height();
  reelsp2::UpdateChecker checker(*dialog);
  dialog->ShowVersionBar();
  ASSERT_NE(checker.VersionBar(), nullptr);
  EXPECT_GT(dialog->Height(), height);
  checker.VersionBar()->cmdClose.Click();
  // A few rounds of events let the closing finish before the pointer and the height are looked at.
  for (int i = 0; i < 5; ++i) forms::Application::DoEvents();
  EXPECT_EQ(checker.VersionBar(), nullptr);
  EXPECT_EQ(dialog->Height(), height);
  dialog->ShowVersionBar();
  EXPECT_EQ(checker.VersionBar(), nullptr);
  // The same version is found again, yet the bar may open once more: closing it holds until the
  // next successful check, not for the version as such.
  ASSERT_TRUE(reelsp2::UpdateCheckThread());
  dialog->ShowVersionBar();
  EXPECT_NE(checker.VersionBar(), nullptr);
}

TEST_F(UpdateCheckTest, TheLinksOfTheStatusLineAndTheBarShowTheHandPointer) {
  Serve("Version: 2 2 0\n");
  ASSERT_TRUE(reelsp2::UpdateCheckThread());
  auto dialog = Dialog();
  reelsp2::UpdateChecker checker(*dialog);
  dialog->ShowVersionBar();
  ASSERT_NE(checker.VersionBar(), nullptr);
  // Asks the Qt widget behind the control, so the test sees the pointer in effect and not a
  // property of the wrapper.
  const auto shape = [](const forms::Control& control) { return control.Handle().widget->cursor().shape(); };
  EXPECT_EQ(shape(checker.lblUpdateCheck), Qt::PointingHandCursor);
  EXPECT_EQ(shape(checker.VersionBar()->lblText), Qt::PointingHandCursor);
  EXPECT_EQ(shape(checker.VersionBar()->lblLink), Qt::PointingHandCursor);
  EXPECT_EQ(shape(dialog->lblStatus), Qt::ArrowCursor) << "the status text itself is no link";
}

TEST_F(UpdateCheckTest, IntervalZeroOrNegativeMeansNoAutomaticCheckButTheDialogStillChecks) {
  Serve("Version: 2 2 0\nMessage: up to date\n");
  auto dialog = Dialog();
  reelsp2::UpdateChecker checker(*dialog);
  for (int32_t days : {0, -1}) {
    updateCheck.VerCheckDays = days;
    // The same age of the last attempt with which a check does start in the earlier test; the
    // interval is what differs.
    updateCheck.lastAttempt = std::time(nullptr) - 540;
    checker.AutomaticCheck(std::time(nullptr));
    EXPECT_FALSE(checker.Checking()) << days;
  }
  updateCheck.VerCheckDays = 0;
  reelsp2::CVersionCheckDlg check;
  // OnCheckNow has its answer when it returns, so the fields can be read with no wait. A check
  // that succeeds shows no box; the result label carries it.
  check.OnCheckNow();
  EXPECT_TRUE(m_prompter.messages.empty());
  EXPECT_TRUE(check.lblResult.Visible());
  EXPECT_TRUE(check.cmdWebPage.Enabled());
  EXPECT_EQ(updateCheck.lvMinor, 2u);
}

TEST_F(UpdateCheckTest, TheServerDownGivesString27016AndChangesNothing) {
  updateCheck.updateAddress = "http://127.0.0.1:" + std::to_string(FreePort()) + "/vers/qz2";
  // Known values are put in first, so that a failed check that cleared or overwrote them would
  // show.
  updateCheck.lvMajor = 2, updateCheck.lvMinor = 1;
  updateCheck.Ltch = 5;
  reelsp2::CVersionCheckDlg check;
  check.OnCheckNow();
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt, reelsp2::LoadResString(27016));
  EXPECT_EQ(updateCheck.lvMinor, 1u);
  EXPECT_EQ(updateCheck.Ltch, 5);
  EXPECT_FALSE(check.cmdWebPage.Enabled());
}

TEST_F(UpdateCheckTest, OnlyWebAddressesFromTheServerAreOpened) {
  Serve("Version: 3 0 0\nNewVerURL: file:///bin/sh\n");
  ASSERT_TRUE(reelsp2::UpdateCheckThread());
  auto dialog = Dialog();
  reelsp2::UpdateChecker checker(*dialog);
  dialog->ShowVersionBar();
  ASSERT_NE(checker.VersionBar(), nullptr);
  checker.VersionBar()->OnLinkClick();
  EXPECT_EQ(Opened(), "") << "a file address is never opened";
  Serve("Version: 3 0 0\nNewVerURL: https://www.fenmarch.example/new\n");
  ASSERT_TRUE(reelsp2::UpdateCheckThread());
  // The bar is still the one opened with the file address. It takes the address at the click, so
  // the later check's address is used without a new bar.
  checker.VersionBar()->OnLinkClick();
  // The comparison covers the whole file, so it also shows that the first click left no line
  // behind.
  EXPECT_EQ(Opened(), "https://www.fenmarch.example/new\n");
}

}  // namespace
