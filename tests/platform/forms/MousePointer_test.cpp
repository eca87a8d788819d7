// The screen's mouse pointer: the hourglass over the whole program while work runs.
#include "platform/forms/MousePointer.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <stdexcept>

#include "platform/forms/Application.h"

namespace {

using forms::MousePointer;
namespace Screen = forms::Screen;

TEST(MousePointer, TheHourglassStandsUntilTheOutermostWaitEnds) {
  forms::EnsureApplication();
  ASSERT_EQ(Screen::Pointer(), MousePointer::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  {
    forms::WaitPointer outer;
    EXPECT_EQ(Screen::Pointer(), MousePointer::Hourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    { forms::WaitPointer inner; }
    EXPECT_EQ(Screen::Pointer(), MousePointer::Hourglass) << "an inner wait leaves the outer one's hourglass";
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(Screen::Pointer(), MousePointer::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // Work that ends by an exception puts the pointer back as well.
  try {
    forms::WaitPointer wait;
    throw std::runtime_error("stopped");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Screen::Pointer(), MousePointer::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // From one pointer to another the override changes; back to the default it goes.
  Screen::SetPointer(MousePointer::Hourglass);
  Screen::SetPointer(MousePointer::Hand);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
  Screen::SetPointer(MousePointer::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // Setting the pointer that is shown changes nothing.
  Screen::SetPointer(MousePointer::Hourglass);
  Screen::SetPointer(MousePointer::Hourglass);
  Screen::SetPointer(MousePointer::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
