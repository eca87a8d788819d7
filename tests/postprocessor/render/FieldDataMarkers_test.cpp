#include "postprocessor/render/FieldDataMarkers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace vesk {
namespace {

// A 400 x 300 pixel window (15 twips a pixel) in the user scale x 0..40, y 0..10 upwards: a
// marker of size 2 has a radius of 20 pixels along X, whatever the Y scale.
class MarkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scale[1] = 0, scale[2] = 40, scale[3] = 0, scale[4] = 10;
    surface->SetScale(0, 10, 40, 0);
  }
  bool Black(double px, double py) const {
    // A pixel of the outline or one of its neighbours, for the rounding of the drawing.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const double x = surface->FromPixelX(px + dx), y = surface->FromPixelY(py + dy);
        if (surface->Point(x, y) == graphics::kBlack) return true;
      }
    return false;
  }
  bool Blank() const {
    for (int y = 0; y < surface->PixelHeight(); ++y)
      for (int x = 0; x < surface->PixelWidth(); ++x)
        if (surface->Point(surface->FromPixelX(x), surface->FromPixelY(y)) != graphics::kWhite) return false;
    return true;
  }

  std::unique_ptr<graphics::Surface> surface = graphics::Surface::ForScreen(400, 300);
  base::Array1<double> scale{4};
};

TEST_F(MarkerTest, TheTriangleHasItsVerticesOnTheCircleAlongXAndTheScaleIsRestored) {
  surface->SetScale(-5, 20, 50, -3);  // another scale than the window's
  const double cx = surface->ToPixelX(20), cy = surface->ToPixelY(5);
  DrawMarker(0, *surface, 2, 20, 5, kMarkerTriangle, 0, scale);
  // The centre is placed in the scale in use, the size measured in the window's: 20 pixels.
  const double r = 20;
  for (double degrees : {90.0, 210.0, 330.0}) {
    const double a = degrees * 3.14159 / 180;
    EXPECT_TRUE(Black(cx + r * std::cos(a), cy - r * std::sin(a))) << degrees;
  }
  EXPECT_FALSE(Black(cx, cy + r)) << "no vertex below the centre";
  EXPECT_DOUBLE_EQ(surface->ScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(surface->ScaleTop(), 10);
  EXPECT_DOUBLE_EQ(surface->ScaleWidth(), 40);
  EXPECT_DOUBLE_EQ(surface->ScaleHeight(), -10);
  EXPECT_NEAR(surface->ToPixelX(surface->CurrentX()), cx, 1);
  EXPECT_NEAR(surface->ToPixelY(surface->CurrentY()), cy, 1);
}

TEST_F(MarkerTest, TheSquareHasAHalfSideOfTheRadiusAndTheCircleKeepsTheScale) {
  DrawMarker(0, *surface, 2, 20, 5, kMarkerSquare, 0, scale);
  const double cx = surface->ToPixelX(20), cy = surface->ToPixelY(5);
  EXPECT_TRUE(Black(cx - 20, cy - 20));
  EXPECT_TRUE(Black(cx + 20, cy + 20));
  EXPECT_TRUE(Black(cx + 20, cy));
  EXPECT_FALSE(Black(cx, cy));
  surface->Cls();
  surface->SetScale(-5, 20, 50, -3);
  // A circle is drawn in the scale in use and leaves it: 2.75 of its 55 units are 20 pixels.
  DrawMarker(0, *surface, 2.75, 20, 5, kMarkerCircle, 0, scale);
  EXPECT_DOUBLE_EQ(surface->ScaleLeft(), -5);
  EXPECT_TRUE(Black(surface->ToPixelX(20) + 20, surface->ToPixelY(5)));
}

TEST_F(MarkerTest, OtherSymbolsAndDevicesDrawNothing) {
  struct Case {
    int device, symbol;
  };
  for (const Case c : {Case{0, 0}, Case{0, kMarkerLine}, Case{0, 5}, Case{2, kMarkerSquare}, Case{2, kMarkerCircle}}) {
    surface->SetScale(-5, 20, 50, -3);
    DrawMarker(c.device, *surface, 2, 20, 5, c.symbol, 0, scale);
    EXPECT_TRUE(Blank()) << c.device << " " << c.symbol;
    EXPECT_DOUBLE_EQ(surface->ScaleLeft(), -5);
  }
}

}  // namespace
}  // namespace vesk
