// The update check against a web server of the test's own (python3's http.server on 127.0.0.1):
// the update file's reading, the new-version bar at the next activation, the interval, the
// dialog's check and its message, and the addresses the recorder will open.
#include "recorder/update/UpdateCheck.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormsImpl.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/update/CVerBarDlg.h"
#include "recorder/update/CVersionCheckDlg.h"
#include "tests/recorder/capture/CaptureTestKit.h"
#include "tests/recorder/kit/AppFixture.h"
#include "tests/support/Await.h"

namespace {

namespace fs = std::filesystem;
using reelsp2::updateCheck;

// A port nobody listens on at this moment.
int FreePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), size), 0) << std::strerror(errno);
  EXPECT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size), 0) << std::strerror(errno);
  ::close(s);
  return ntohs(address.sin_port);
}

// Serves folder on 127.0.0.1 at a port the server chose itself, for at most two minutes, and is
// stopped with the test.
class LocalWebServer {
 public:
  explicit LocalWebServer(const std::string& folder) {
    int out[2];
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
    std::string line;
    char c = 0;
    while (c != '\n' && ::read(m_out, &c, 1) == 1) line += c;
    if (const size_t at = line.find(" port "); at != std::string::npos) m_port = std::atoi(line.c_str() + at + 6);
  }
  ~LocalWebServer() {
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

class NoHotKeys : public reelsp2::IHotKeyGrabber {
 public:
  bool Register(int, uint32_t, uint32_t) override { return true; }
  void Unregister(int) override {}
};

class UpdateCheckTest : public AppStateTest {
 protected:
  void SetUp() override {
    AppStateTest::SetUp();
    forms::EnsureApplication();
    QuietDialogSettings(m_dir + "/clip.avi", 32, 16);
    fs::create_directories(m_dir + "/www/vers");
    reelsp2::InitUpdateCheckState(std::time(nullptr));
    updateCheck.updateAddress = m_server.Address("/vers/qz2");
    if (const char* path = std::getenv("PATH")) m_path = path;
    // A desktop opener that notes what it is asked to open.
    fs::create_directories(m_dir + "/bin");
    testkit::WriteFile(m_dir + "/bin/xdg-open", "#!/bin/sh\necho \"$@\" >> " + m_dir + "/opened\n");
    fs::permissions(m_dir + "/bin/xdg-open", fs::perms::owner_all);
    ::setenv("PATH", (m_dir + "/bin:" + m_path).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", m_path.c_str(), 1);
    AppStateTest::TearDown();
  }
  void Serve(const std::string& text) { testkit::WriteFile(m_dir + "/www/vers/qz2.txt", text); }
  std::unique_ptr<reelsp2::CReelspanDlg> Dialog() {
    auto dialog = std::make_unique<reelsp2::CReelspanDlg>(capturetest::FakeScreen(m_screen), std::make_unique<NoHotKeys>());
    dialog->OnInitDialog();
    return dialog;
  }
  // Runs the dialog's thread until the worker has handed its result over.
  static bool AwaitHandOver(const reelsp2::UpdateChecker& checker) {
    return testsupport::Await([&] { return !checker.Checking(); }, forms::Application::DoEvents);
  }
  // What the opener was asked to open, once it has noted a whole line; empty when it never was.
  std::string Opened() {
    const std::string file = m_dir + "/opened";
    testsupport::Await([&] { return fs::exists(file) && testkit::ReadFile(file).ends_with('\n'); });
    return fs::exists(file) ? testkit::ReadFile(file) : "";
  }

  base::ScriptedPrompter m_prompter;
  std::shared_ptr<capturetest::FakeScreenState> m_screen = std::make_shared<capturetest::FakeScreenState>();
  LocalWebServer m_server{m_dir + "/www"};
  std::string m_path;
};

TEST(UpdateFileAddress, EnglishAddsNoLanguageSuffixBeforeTxt) {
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
    updateCheck.lastAttempt = std::time(nullptr) - 540;
    auto dialog = Dialog();
    reelsp2::UpdateChecker checker = dialog->MakeUpdateChecker();
    dialog->updateHooks.AutomaticUpdateCheck();
    ASSERT_TRUE(checker.Checking()) << "the first deactivation after start checks";
    ASSERT_TRUE(AwaitHandOver(checker));
    EXPECT_EQ(updateCheck.lvMinor, c.bar ? 2u : 1u);
    EXPECT_EQ(checker.VersionBar(), nullptr) << "only at the next activation";
    dialog->updateHooks.ShowVersionBar();
    EXPECT_EQ(checker.VersionBar() != nullptr, c.bar) << c.file;
  }
}

TEST_F(UpdateCheckTest, TheClosedBarStaysClosedUntilALaterCheck) {
  Serve("Version: 2 2 0\n");
  ASSERT_TRUE(reelsp2::UpdateCheckThread());
  auto dialog = Dialog();
  const int32_t height = dialog->Height();
  reelsp2::UpdateChecker checker = dialog->MakeUpdateChecker();
  dialog->updateHooks.ShowVersionBar();
  ASSERT_NE(checker.VersionBar(), nullptr);
  EXPECT_GT(dialog->Height(), height);
  checker.VersionBar()->cmdClose.Click();
  for (int i = 0; i < 5; ++i) forms::Application::DoEvents();
  EXPECT_EQ(checker.VersionBar(), nullptr);
  EXPECT_EQ(dialog->Height(), height);
  dialog->updateHooks.ShowVersionBar();
  EXPECT_EQ(checker.VersionBar(), nullptr);
  ASSERT_TRUE(reelsp2::UpdateCheckThread());
  dialog->updateHooks.ShowVersionBar();
  EXPECT_NE(checker.VersionBar(), nullptr);
}

TEST_F(UpdateCheckTest, TheLinksOfTheStatusLineAndTheBarShowTheHandPointer) {
  Serve("Version: 2 2 0\n");
  ASSERT_TRUE(reelsp2::UpdateCheckThread());
  auto dialog = Dialog();
  reelsp2::UpdateChecker checker = dialog->MakeUpdateChecker();
  dialog->updateHooks.ShowVersionBar();
  ASSERT_NE(checker.VersionBar(), nullptr);
  const auto shape = [](const forms::Control& control) { return control.Handle().widget->cursor().shape(); };
  EXPECT_EQ(shape(checker.lblUpdateCheck), Qt::PointingHandCursor);
  EXPECT_EQ(shape(checker.VersionBar()->lblText), Qt::PointingHandCursor);
  EXPECT_EQ(shape(checker.VersionBar()->lblLink), Qt::PointingHandCursor);
  EXPECT_EQ(shape(dialog->lblStatus), Qt::ArrowCursor) << "the status text itself is no link";
}

TEST_F(UpdateCheckTest, IntervalZeroOrNegativeMeansNoAutomaticCheckButTheDialogStillChecks) {
  Serve("Version: 2 2 0\nMessage: up to date\n");
  auto dialog = Dialog();
  reelsp2::UpdateChecker checker = dialog->MakeUpdateChecker();
  for (int32_t days : {0, -1}) {
    updateCheck.VerCheckDays = days;
    updateCheck.lastAttempt = std::time(nullptr) - 540;
    checker.AutomaticCheck(std::time(nullptr));
    EXPECT_FALSE(checker.Checking()) << days;
  }
  updateCheck.VerCheckDays = 0;
  reelsp2::CVersionCheckDlg check;
  check.OnCheckNow();
  EXPECT_TRUE(m_prompter.messages.empty());
  EXPECT_TRUE(check.lblResult.Visible());
  EXPECT_TRUE(check.cmdWebPage.Enabled());
  EXPECT_EQ(updateCheck.lvMinor, 2u);
}

TEST_F(UpdateCheckTest, TheServerDownGivesString27016AndChangesNothing) {
  updateCheck.updateAddress = "http://127.0.0.1:" + std::to_string(FreePort()) + "/vers/qz2";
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
  reelsp2::UpdateChecker checker = dialog->MakeUpdateChecker();
  dialog->updateHooks.ShowVersionBar();
  ASSERT_NE(checker.VersionBar(), nullptr);
  checker.VersionBar()->OnLinkClick();
  // The web address clicked next is opened, and is the only one: the opener would have been
  // started for the file address first.
  Serve("Version: 3 0 0\nNewVerURL: https://www.fenmarch.example/new\n");
  ASSERT_TRUE(reelsp2::UpdateCheckThread());
  checker.VersionBar()->OnLinkClick();
  EXPECT_EQ(Opened(), "https://www.fenmarch.example/new\n") << "a file address is never opened";
}

}  // namespace
