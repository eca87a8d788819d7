/*
 * Checks opening the X display, reading the pointer, keys and cursor, and grabbing screen areas
 * into memory. The tests need a running X server with a 1920 x 1080 screen, except the first,
 * which hides the display through the environment. Input is made with real pointer and key
 * actions, and grabs are compared with a window that shows a known pattern.
 */
#include "platform/screen/Display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/platform/screen/PatternWindow.h"

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  // A null value removes the variable for the scope.
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    // The old text is copied before the change, because setenv may invalidate the pointer from
    // getenv. m_had tells a variable that was empty from one that was not set.
    if (const char* old = std::getenv(name)) m_old = old, m_had = true;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (m_had) setenv(m_name.c_str(), m_old.c_str(), 1);
    else unsetenv(m_name.c_str());
  }

 private:
  std::string m_name, m_old;
  bool m_had = false;
};

TEST(Display, WithoutAnXDisplayOpeningFailsWithAMessageThatNamesWayland) {
  ScopedEnv noX("DISPLAY", nullptr);
  {
    ScopedEnv wayland("WAYLAND_DISPLAY", "wayland-0");
    auto d = screen::Display::Open();
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error().kind, screen::ScreenError::WaylandOnly);
    EXPECT_NE(d.error().message.find("Wayland"), std::string::npos);
  }
  // The inner scope has put back whatever WAYLAND_DISPLAY held before, so it must be removed
  // explicitly for the case with no display at all.
  ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
  auto d = screen::Display::Open();
  ASSERT_FALSE(d);
  EXPECT_EQ(d.error().kind, screen::ScreenError::NoDisplay);
  EXPECT_NE(d.error().message.find("DISPLAY"), std::string::npos);
}

TEST(Display, VirtualScreenPointerButtonsAndKeysAndTheCursorShown) {
  auto d = screen::Display::Open();
  ASSERT_TRUE(d) << d.error().message;
  EXPECT_EQ(d.value()->VirtualScreen(), (screen::Rect{0, 0, 1920, 1080}));
  EXPECT_EQ(d.value()->BitsPerPixel(), 32);

  ASSERT_TRUE(xtest::XDoTool({"mousemove", "123", "45", "keydown", "shift", "mousedown", "1"}));
  screen::PointerState p;
  ASSERT_TRUE(d.value()->QueryPointer(p));
  EXPECT_EQ(p.x, 123);
  EXPECT_EQ(p.y, 45);
  EXPECT_TRUE(p.shift);
  EXPECT_FALSE(p.control);
  EXPECT_TRUE(p.leftButton);
  EXPECT_FALSE(p.rightButton);
  // Releases what was pressed above; the server would otherwise keep the button and Shift down for
  // the tests that follow.
  ASSERT_TRUE(xtest::XDoTool({"mouseup", "1", "keyup", "shift"}));
  ASSERT_TRUE(d.value()->QueryPointer(p));
  EXPECT_FALSE(p.shift);
  EXPECT_FALSE(p.leftButton);

  screen::CursorImage cursor;
  ASSERT_TRUE(d.value()->GetCursorImage(cursor));
  EXPECT_EQ(cursor.x, 123);
  EXPECT_EQ(cursor.y, 45);
  EXPECT_GT(cursor.width, 0);
  EXPECT_EQ(cursor.pixels.size(), size_t(cursor.width) * size_t(cursor.height));
}

TEST(ScreenGrabber, ReadsTheAreaAsShownAndBlackWhereItLeavesTheScreen) {
  auto d = screen::Display::Open();
  ASSERT_TRUE(d) << d.error().message;
  const xtest::Picture pattern = xtest::TestPattern(64, 48);
  xtest::PatternWindow window(pattern, 0, 100);
  // Parks the pointer far from the grabbed area, so that it neither covers the pattern nor affects
  // the window.
  ASSERT_TRUE(xtest::XDoTool({"mousemove", "1900", "1000"}));

  auto g = screen::ScreenGrabber::Open(*d.value(), 64, 48);
  ASSERT_TRUE(g);
  EXPECT_TRUE(g.value()->SharedMemory());
  ASSERT_TRUE(g.value()->Grab(0, 100));
  // Fetched once and read again after the later grabs, so the grabber must keep filling the same
  // buffer.
  const uint8_t* pixels = g.value()->Pixels();
  for (int32_t y = 0; y < 48; ++y) {
    for (int32_t x = 0; x < 64; ++x) {
      const uint8_t* p = pixels + (size_t(y) * 64 + size_t(x)) * 4;
      ASSERT_EQ(uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0], pattern.At(x, y)) << x << "," << y;
    }
  }
  // 16 columns off the left edge: black there, the pattern shifted by 16 beside it.
  ASSERT_TRUE(g.value()->Grab(-16, 100));
  for (int32_t y = 0; y < 48; ++y) {
    for (int32_t x = 0; x < 64; ++x) {
      const uint8_t* p = pixels + (size_t(y) * 64 + size_t(x)) * 4;
      // Screen column -16 + x is on the screen from x = 16, which shows pattern column 0.
      const uint32_t want = x < 16 ? 0 : pattern.At(x - 16, y);
      ASSERT_EQ(uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0], want) << x << "," << y;
    }
  }
  // Wholly off the screen.
  ASSERT_TRUE(g.value()->Grab(5000, 5000));
  EXPECT_EQ(pixels[0] | pixels[1] | pixels[2], 0);
}

}  // namespace
