/*
 * Plays several copies of a program as SingleInstance objects in one process and checks which of
 * them counts as the first. Each copy settles this when it is constructed, from its program name,
 * the runtime folder and the display variables, so the environment has to be set before. A copy
 * holds its place for as long as the object lives.
 */
#include "platform/instance/SingleInstance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/forms/Application.h"
#include "tests/support/Await.h"
#include "tests/support/ScratchFolder.h"

namespace instance {
namespace {

TEST(SingleInstance, ALaterCopyFindsTheFirstWhichIsAskedToComeForward) {
  forms::EnsureApplication();
  testsupport::ScratchFolder runtime;
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  setenv("DISPLAY", ":71", 1);
  int activations = 0;
  {
    // The inner scope ends this copy before next is made below.
    SingleInstance first("prog");
    first.Activate = [&] { ++activations; };
    EXPECT_FALSE(first.EarlierInstanceFound());
    for (int round = 1; round <= 2; ++round) {
      SingleInstance later("prog");
      EXPECT_TRUE(later.EarlierInstanceFound()) << round;
      // The request to come forward arrives through the event loop, which has to turn here; the
      // exact count afterwards also catches one request activating twice.
      testsupport::Await([&] { return activations >= round; }, forms::Application::DoEvents);
      EXPECT_EQ(activations, round);
    }
    // Another program's name is another instance.
    SingleInstance other("other");
    EXPECT_FALSE(other.EarlierInstanceFound());
  }
  // Once the first has ended, the next copy is the first again.
  SingleInstance next("prog");
  EXPECT_FALSE(next.EarlierInstanceFound());
}

TEST(SingleInstance, ACopyOnAnotherDisplayIsAnInstanceOfItsOwn) {
  forms::EnsureApplication();
  testsupport::ScratchFolder runtime;
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("DISPLAY", ":71", 1);
  SingleInstance first("prog");
  EXPECT_FALSE(first.EarlierInstanceFound());
  // Screen 0 of the same display is the same display.
  setenv("DISPLAY", ":71.0", 1);
  EXPECT_TRUE(SingleInstance("prog").EarlierInstanceFound());
  setenv("DISPLAY", ":72", 1);
  SingleInstance other("prog");
  EXPECT_FALSE(other.EarlierInstanceFound());
  // With :72 still set, this finds other, not first.
  EXPECT_TRUE(SingleInstance("prog").EarlierInstanceFound());
  unsetenv("DISPLAY");
}

// A screen number after the display is dropped, and colons and slashes become underscores while
// other dots stay: ":0.1" gives "tez@_0", and "../../x:1" gives a plain file name that cannot lead
// out of the folder. The Wayland name counts just when there is no X display.
TEST(SingleInstance, TheChannelIsNamedByProgramAndDisplay) {
  const struct {
    const char *display, *wayland, *channel;
  } cases[] = {
      {nullptr, nullptr, "tez"},
      {"", nullptr, "tez"},
      {":0", nullptr, "tez@_0"},
      {":0.1", nullptr, "tez@_0"},
      {"localhost:10.0", nullptr, "tez@localhost_10"},
      {"host.example:3", "wayland-0", "tez@host.example_3"},
      {nullptr, "wayland-1", "tez@wayland-1"},
      {"../../x:1", nullptr, "tez@.._.._x_1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SingleInstance::ChannelName("tez", c.display, c.wayland), c.channel)
        << (c.display ? c.display : "(none)") << " " << (c.wayland ? c.wayland : "(none)");
  }
}

TEST(SingleInstance, ASocketLeftBehindByACopyThatDiedIsTakenOver) {
  forms::EnsureApplication();
  testsupport::ScratchFolder runtime;
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  // With neither display set the channel is named "prog" alone, matching the file made below.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // A plain file where the socket was: nobody answers on it.
  { std::FILE* f = std::fopen((runtime.Path() + "/prog.instance").c_str(), "w"); std::fclose(f); }
  SingleInstance copy("prog");
  EXPECT_FALSE(copy.EarlierInstanceFound());
  SingleInstance later("prog");
  // Shows that copy really listens in place of the dead file, rather than merely having found
  // nobody.
  EXPECT_TRUE(later.EarlierInstanceFound());
}

}  // namespace
}  // namespace instance
