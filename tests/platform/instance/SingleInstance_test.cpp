#include "platform/instance/SingleInstance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/forms/Application.h"
#include "tests/support/ScratchFolder.h"

namespace instance {
namespace {

TEST(SingleInstance, ALaterCopyFindsTheFirstWhichIsAskedToComeForward) {
  forms::EnsureApplication();
  testsupport::ScratchFolder runtime;
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  int activations = 0;
  {
    SingleInstance first("prog");
    first.Activate = [&] { ++activations; };
    EXPECT_FALSE(first.EarlierInstanceFound());
    for (int round = 1; round <= 2; ++round) {
      SingleInstance later("prog");
      EXPECT_TRUE(later.EarlierInstanceFound()) << round;
      for (int i = 0; i < 100 && activations < round; ++i) {
        forms::Application::DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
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

TEST(SingleInstance, ASocketLeftBehindByACopyThatDiedIsTakenOver) {
  forms::EnsureApplication();
  testsupport::ScratchFolder runtime;
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  // A plain file where the socket was: nobody answers on it.
  { std::FILE* f = std::fopen((runtime.Path() + "/prog.instance").c_str(), "w"); std::fclose(f); }
  SingleInstance copy("prog");
  EXPECT_FALSE(copy.EarlierInstanceFound());
  SingleInstance later("prog");
  EXPECT_TRUE(later.EarlierInstanceFound());
}

}  // namespace
}  // namespace instance
