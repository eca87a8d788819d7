/*
 * Checks which folder may hold the channel between copies of a program, and that a request sent
 * over it comes back answered. The folder is looked up from the environment, so each test points
 * XDG_RUNTIME_DIR at a scratch folder first. Client and server share one process here, so the
 * asking runs on its own thread while the main thread turns the event loop.
 */
#include "platform/instance/InstanceChannel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/forms/Application.h"
#include "tests/support/Await.h"
#include "tests/support/ScratchFolder.h"

namespace instance {
namespace {

TEST(InstanceChannel, OnlyAFolderOfTheUsersOwnClosedToOthersHoldsTheChannel) {
  testsupport::ScratchFolder runtime;
  const std::string fallback = "/tmp/runtime-" + std::to_string(::geteuid());
  struct Case {
    mode_t mode;
    bool used;
  } cases[] = {{0700, true}, {0755, false}, {0770, false}};
  for (const Case& c : cases) {
    ::chmod(runtime.Path().c_str(), c.mode);
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    EXPECT_EQ(ChannelFolder(), c.used ? runtime.Path() : fallback) << std::oct << c.mode;
  }
  // A link to a private folder is not taken either.
  ::chmod(runtime.Path().c_str(), 0700);
  std::filesystem::create_directory(runtime.File("real"));
  ::chmod(runtime.File("real").c_str(), 0700);
  std::filesystem::create_directory_symlink(runtime.File("real"), runtime.File("link"));
  setenv("XDG_RUNTIME_DIR", runtime.File("link").c_str(), 1);
  EXPECT_EQ(ChannelFolder(), fallback);
  struct stat st {};
  ASSERT_EQ(::stat(fallback.c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries, leaving the permissions: the
  // fallback must be as closed to others as a runtime folder.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(InstanceChannel, ALaterCopyAsksAndTheFirstAnswersEachLine) {
  forms::EnsureApplication();
  testsupport::ScratchFolder runtime;
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  EXPECT_EQ(InstanceClient::Connect("prog"), nullptr) << "nobody answers yet";
  InstanceServer first("prog");
  first.Answer = [](const std::string& request) { return "got " + request; };
  ASSERT_TRUE(first.Listen());
  InstanceServer second("prog");
  EXPECT_FALSE(second.Listen()) << "one copy answers";

  // The answering copy needs its loop running while the asking one waits.
  std::optional<std::string> one, two;
  std::atomic<bool> done{false};
  std::thread later([&] {
    if (auto client = InstanceClient::Connect("prog")) {
      one = client->Ask("caption 1000");
      two = client->Ask("post 1000 0");
    }
    // Set even when Connect gave nothing, so the wait below still ends; one and two then stay
    // empty and the comparisons fail.
    done = true;
  });
  testsupport::Await([&] { return done.load(); }, forms::Application::DoEvents);
  // Joined before one and two are read, as the thread writes them.
  later.join();
  EXPECT_EQ(one, "got caption 1000");
  EXPECT_EQ(two, "got post 1000 0");
}

}  // namespace
}  // namespace instance
