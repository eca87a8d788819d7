/*
 * Checks that mouse button presses and releases made anywhere on the display are reported in order
 * through a pollable descriptor. The input comes from xdotool, and without it the test is skipped.
 */
#include "platform/screen/MouseButtons.h"

#include <gtest/gtest.h>
#include <poll.h>

#include "tests/recorder/kit/TestKit.h"
#include "tests/support/Await.h"

namespace {

// The events that come until there are as many as wanted, once the descriptor is ready.
std::vector<screen::ButtonEvent> Collect(screen::MouseButtons& buttons, size_t wanted) {
  std::vector<screen::ButtonEvent> events;
  testsupport::Await([&] {
    // Each poll waits at most 10 ms, so the condition is tried again soon. Events beyond the
    // wanted number are kept, and a surplus then fails the comparison.
    pollfd fd{buttons.Descriptor(), POLLIN, 0};
    if (poll(&fd, 1, 10) > 0)
      for (const screen::ButtonEvent& e : buttons.TakeEvents()) events.push_back(e);
    return events.size() >= wanted;
  });
  return events;
}

TEST(MouseButtons, PressesAndReleasesAnywhereOnTheDisplayArriveInOrderWithoutWaiting) {
  if (!testkit::HaveProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  auto opened = screen::MouseButtons::Open();
  ASSERT_TRUE(opened) << opened.error().message;
  screen::MouseButtons& buttons = *opened.value();
  ASSERT_GE(buttons.Descriptor(), 0);
  EXPECT_TRUE(buttons.TakeEvents().empty());

  ASSERT_EQ(testkit::Run({"xdotool", "mousemove", "300", "200", "click", "1", "click", "3", "mousedown", "2"}).exitCode,
            0);
  // Button 2 is still held here, so its release must arrive only in the second round.
  const std::vector<screen::ButtonEvent> expected{{1, true}, {1, false}, {3, true}, {3, false}, {2, true}};
  EXPECT_EQ(Collect(buttons, expected.size()), expected);
  ASSERT_EQ(testkit::Run({"xdotool", "mouseup", "2"}).exitCode, 0);
  EXPECT_EQ(Collect(buttons, 1), (std::vector<screen::ButtonEvent>{{2, false}}));
}

}  // namespace
