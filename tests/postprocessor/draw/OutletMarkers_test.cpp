/*
 * Draws the two triangular markers at a known pen position and probes their corners, inside and
 * surroundings. The red ground separates three results: black outline, white filling and pixels
 * left alone. Expected points are worked out from the width of "X" in the current font, which sets
 * the size of a marker.
 */
#include "postprocessor/draw/OutletMarkers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace vesk {
namespace {

const graphics::Color kRed = graphics::Rgb(200, 0, 0);

// A red window with a white back colour, its pen at pixel (100, 50) from a user scale.
std::unique_ptr<graphics::Surface> Window(double points) {
  auto window = graphics::Surface::ForScreen(200, 120);
  window->SetFontSize(points);
  window->SetScaleMode(graphics::ScaleMode::Pixels);
  window->Box(0, 0, 199, 119, kRed, true);
  window->SetScale(0, 10, 20, 0);
  window->SetCurrentX(10);
  // The scale gives 120 / 10 = 12 pixels per Y unit, counted down from 10 at the top, so this is
  // pixel row 50.
  window->SetCurrentY(10 - 50.0 / 12);
  return window;
}

double MarkerSize(graphics::Surface& window) {
  // Switches the window to pixels, so callers set the user scale again before they draw.
  window.SetScaleMode(graphics::ScaleMode::Pixels);
  return window.TextWidth("X");
}

TEST(OutletMarkersTest, TheOutletPointsLeftWithItsTipOnThePen) {
  auto window = Window(12);
  const double s = MarkerSize(*window);
  window->SetScale(0, 10, 20, 0);
  DrawOutletMarker(*window);
  EXPECT_EQ(window->GetScaleMode(), graphics::ScaleMode::Pixels) << "left in pixels for the caller";
  EXPECT_NEAR(window->CurrentX(), 100, 1e-6);
  EXPECT_NEAR(window->CurrentY(), 50, 1e-6);
  EXPECT_EQ(window->Point(100, 50), graphics::kBlack);
  EXPECT_EQ(window->Point(100 + s, 50 - s / 2), graphics::kBlack);
  EXPECT_EQ(window->Point(100 + s, 50 + s / 2), graphics::kBlack);
  EXPECT_EQ(window->Point(100 + 0.75 * s, 50), graphics::kWhite) << "filled in the back colour";
  // A quarter of the way in, the triangle reaches s / 8 above its axis, well short of 0.4 s.
  EXPECT_EQ(window->Point(100 + 0.25 * s, 50 - 0.4 * s), kRed) << "outside the triangle";
  EXPECT_EQ(window->Point(100 - 2, 50), kRed);
}

TEST(OutletMarkersTest, TheTributaryPointsUpFromItsBaseAndGrowsWithTheFont) {
  for (double points : {8.0, 16.0}) {
    SCOPED_TRACE(points);
    auto window = Window(points);
    const double s = MarkerSize(*window);
    window->SetScale(0, 10, 20, 0);
    DrawTributaryMarker(*window);
    // The pen ends on the left corner of the base, half a marker away from where it started.
    EXPECT_NEAR(window->CurrentX(), 100 - s / 2, 1e-6);
    EXPECT_EQ(window->Point(100 - s / 2, 50), graphics::kBlack);
    EXPECT_EQ(window->Point(100 + s / 2, 50), graphics::kBlack);
    EXPECT_EQ(window->Point(100, 50 - s), graphics::kBlack);
    EXPECT_EQ(window->Point(100, 50 - s / 2), graphics::kWhite);
    EXPECT_EQ(window->Point(100 - s / 2, 50 - s), kRed);
  }
}

}  // namespace
}  // namespace vesk
