#include "postprocessor/draw/StatsHeader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace vesk {
namespace {

TEST(StatsHeader, HeadsStandBeyondTheXAxisAHalfLineAboveTheTenth) {
  auto window = graphics::Surface::ForScreen(600, 400);
  window->SetScale(-2, 120, 30, -10);
  PlotWindowSettings s;
  s.xMin = 0, s.xMax = 20, s.yMin = 0, s.yMax = 100;
  DevicePen pen(*window);
  DrawStatsHeader(pen, s);
  const double h = std::fabs(window->TextHeight("x"));
  // The pen ends at the right end of "RMS", which starts at 24.6 on the line 90 + h / 2.
  EXPECT_NEAR(window->CurrentX(), 24.6 + window->TextWidth("RMS"), 1e-9);
  EXPECT_NEAR(window->CurrentY(), 90 + 0.5 * h, 1e-9);
  // "ABS" starts at 21: ink in its column, none just before it.
  window->SetScaleMode(graphics::ScaleMode::Pixels);
  auto inkBetween = [&](double from, double to) {
    window->SetScale(-2, 120, 30, -10);
    const int a = static_cast<int>(window->ToPixelX(from)), b = static_cast<int>(window->ToPixelX(to));
    const int top = static_cast<int>(window->ToPixelY(90 + 0.5 * h)), bottom = static_cast<int>(window->ToPixelY(90 - h));
    window->SetScaleMode(graphics::ScaleMode::Pixels);
    int ink = 0;
    for (int x = a; x < b; ++x) {
      for (int y = top; y <= bottom; ++y) ink += window->Point(x, y) == graphics::kBlack;
    }
    return ink;
  };
  EXPECT_EQ(inkBetween(19, 20.95), 0);
  EXPECT_GT(inkBetween(21, 22.5), 0);
}

}  // namespace
}  // namespace vesk
