#include "postprocessor/render/VelocityArrows.h"

#include <gtest/gtest.h>

#include "tests/support/NullPlotWindow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/forms/Screen.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

constexpr double kPi = 3.14159;

// One arrow of the current window, in its main scale or, with alt, in its mirrored one when its
// orientation is 1.
void DrawVectorArrow(graphics::Surface& surface, double x1, double y1, double x2, double y2, graphics::Color colour,
                     int device, bool alt = false) {
  const PlotFrame frame = PlotFrameOf(programFlags.currentWindow);
  const bool mirrored = alt && frame.window != 0 && frame.settings.orientation == 1;
  ArrowPen(surface, device, frame, mirrored).Draw(x1, y1, x2, y2, colour);
}
void DrawVectorArrowAlt(graphics::Surface& surface, double x1, double y1, double x2, double y2, graphics::Color colour,
                        int device) {
  DrawVectorArrow(surface, x1, y1, x2, y2, colour, device, true);
}

// Window 1 drawn 0..100 by 0..100 on 400 x 300 pixels (4 and 3 pixels a unit), its y axis from
// 10 up and its DAY label's lower edge at 80.
class ArrowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    plotDevices.currentPlotForm = &plotWindow;
    programFlags.currentWindow = 1;
    PlotWindowSettings& s = portfolio.window[1];
    s.yMin = 10;
    s.windowWidth = 6000;
    auto& scale = plotWindow.DrawCache().windowScale;
    scale[1] = 0, scale[2] = 100, scale[3] = 0, scale[4] = 100;
    auto& alt = plotWindow.DrawCache().windowAltScale;
    alt[1] = 0, alt[2] = 100;
    HitBox& label = plotWindow.DrawCache().hitBoxes.dayLabelBox;
    label.MinY = 80, label.MaxY = 90;
    Fresh();
  }
  void Fresh(int width = 400) {
    surface = graphics::Surface::ForScreen(width, 300);
    surface->SetScale(0, 100, 100, 0);
  }
  bool Black(double x, double y) const { return surface->Point(x, y) == graphics::kBlack; }
  int BlackPixels() const {
    int n = 0;
    for (int py = 0; py < surface->PixelHeight(); ++py)
      for (int px = 0; px < surface->PixelWidth(); ++px) {
        surface->SetScaleMode(graphics::ScaleMode::Pixels);
        n += surface->Point(px, py) == graphics::kBlack ? 1 : 0;
      }
    surface->SetScale(0, 100, 100, 0);
    return n;
  }
  // How far left of a tip pointing right, in pixels, black reaches off the shaft's row.
  int HeadReach(double tipX, double y) const {
    const int tx = static_cast<int>(std::lround(surface->ToPixelX(tipX)));
    const int ty = static_cast<int>(std::lround(surface->ToPixelY(y)));
    surface->SetScaleMode(graphics::ScaleMode::Pixels);
    int reach = 0;
    for (int dx = 0; dx <= 40; ++dx)
      for (int dy : {-8, -7, -6, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5, 6, 7, 8})
        if (surface->Point(tx - dx, ty + dy) == graphics::kBlack) reach = std::max(reach, dx);
    surface->SetScale(0, 100, 100, 0);
    return reach;
  }

  std::unique_ptr<graphics::Surface> surface;
  // The plot window drawn, whose draw cache the frames lend.
  testsupport::NullPlotWindow plotWindow{400, 300};
};

TEST_F(ArrowTest, OnTheWindowArrowsLeavingTheWaterAreCutWithoutAHead) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    double cutX, cutY;      // where the line ends, or negative for nothing drawn
    double blackX, blackY;  // a point of the line
    double whiteX, whiteY;  // a point the arrow would reach uncut
  };
  const Case cases[] = {
      {"tip and tail above the label", 20, 85, 30, 95, -1, -1, 0, 0, 25, 90},
      {"tip above the label", 20, 70, 40, 90, 30, 80, 28, 78, 35, 85},
      {"tip below the axis", 50, 20, 60, 0, 55, 10, 54, 12, 58, 4},
      {"tip and tail below the axis", 50, 5, 60, 0, -1, -1, 0, 0, 55, 2.5},
      {"vertical, cut at the label", 70, 50, 70, 95, 70, 80, 70, 79, 70, 85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    DrawVectorArrow(*surface, c.x1, c.y1, c.x2, c.y2, graphics::kBlack, 0);
    if (c.cutX < 0) {
      EXPECT_EQ(BlackPixels(), 0);
    } else {
      EXPECT_TRUE(Black(c.blackX, c.blackY));
      EXPECT_TRUE(Black(c.cutX, c.cutY)) << "the line ends at the cut";
      // A plain line: as many pixels as its longer pixel extent, and nothing of a head.
      const double dx = std::fabs(surface->ToPixelX(c.cutX) - surface->ToPixelX(c.x1));
      const double dy = std::fabs(surface->ToPixelY(c.cutY) - surface->ToPixelY(c.y1));
      EXPECT_LE(BlackPixels(), static_cast<int>(std::max(dx, dy)) + 2);
    }
    EXPECT_FALSE(Black(c.whiteX, c.whiteY));
  }
}

TEST_F(ArrowTest, ThePrinterIsNeverCutAndEveryArrowGetsItsHead) {
  // A screen picture in the printer's part: device 1 cuts nothing.
  DrawVectorArrow(*surface, 20, 70, 40, 90, graphics::kBlack, 1);
  EXPECT_TRUE(Black(35, 85));
  EXPECT_TRUE(Black(40, 90));
  DrawVectorArrow(*surface, 50, 20, 80, 20, graphics::kBlack, 1);
  EXPECT_GT(HeadReach(80, 20), 0);
  // Any other device draws nothing.
  Fresh();
  DrawVectorArrow(*surface, 20, 50, 40, 50, graphics::kBlack, 2);
  DrawVectorArrowAlt(*surface, 20, 50, 40, 50, graphics::kBlack, -1);
  EXPECT_EQ(BlackPixels(), 0);
}

TEST_F(ArrowTest, HeadLengthFollowsTheWindowUnderAScreenCapAndThePageOnPaper) {
  const double cap = forms::Screen::Width() / 200.0;  // twips
  auto reachOf = [](double headTwips) { return headTwips * std::cos(20 * kPi / 180) / 15; };
  struct Case {
    const char* name;
    int width;          // of the picture, pixels
    double windowWidth;  // twips
    int device;
    double head;  // twips
  };
  const Case cases[] = {
      {"a narrow window", 400, cap * 50, 0, cap / 2},
      {"a wide window", 400, cap * 400, 0, cap},
      {"the page", 1600, 0, 1, 1600 * 15 / 100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh(c.width);
    portfolio.window[1].windowWidth = static_cast<int32_t>(c.windowWidth);
    DrawVectorArrow(*surface, 10, 50, 60, 50, graphics::kBlack, c.device);
    EXPECT_NEAR(HeadReach(60, 50), reachOf(c.head), 1.0);
  }
}

TEST_F(ArrowTest, AnArrowFromFarBeyondThePictureKeepsItsHead) {
  // The tail so far off that the squares of its distance in twips overflow.
  DrawVectorArrow(*surface, -1e200, 50, 60, 50, graphics::kBlack, 0);
  EXPECT_TRUE(Black(30, 50));
  EXPECT_GT(HeadReach(60, 50), 2);
}

TEST_F(ArrowTest, AZeroLengthArrowIsAPointWithItsHeadCollapsed) {
  DrawVectorArrow(*surface, 50, 50, 50, 50, graphics::kBlack, 0);
  EXPECT_TRUE(Black(50, 50));
  EXPECT_LE(BlackPixels(), 4);
}

TEST_F(ArrowTest, TheAlternateRoutineTurnsTheHeadAlongAMirroredShaftAndStaysMirrored) {
  portfolio.window[1].orientation = 1;
  surface->SetScale(100, 100, 0, 0);  // x grows to the left
  DrawVectorArrowAlt(*surface, 20, 50, 60, 50, graphics::kBlack, 0);
  EXPECT_EQ(surface->ScaleLeft(), 100);
  // The tip at x = 60 lies left of the tail on the picture: the barbs reach right of it.
  const int tip = static_cast<int>(std::lround(surface->ToPixelX(60)));
  const int row = static_cast<int>(std::lround(surface->ToPixelY(50)));
  surface->SetScaleMode(graphics::ScaleMode::Pixels);
  int right = 0, left = 0;
  for (int dx = 1; dx <= 10; ++dx)
    for (int dy : {-2, -1, 1, 2}) {
      right += surface->Point(tip + dx, row + dy) == graphics::kBlack ? 1 : 0;
      left += surface->Point(tip - dx, row + dy) == graphics::kBlack ? 1 : 0;
    }
  EXPECT_GT(right, 0);
  EXPECT_EQ(left, 0);
  // The main routine leaves the main scale.
  DrawVectorArrow(*surface, 20, 50, 60, 50, graphics::kBlack, 0);
  EXPECT_EQ(surface->ScaleLeft(), 0);
}

// The head as the surface itself builds it: switched to twips at the tip, back to the restored
// scale, the pen put on the tail and read in twips again.
void HeadBySwitchingScales(graphics::Surface& d, double x1, double y1, double x2, double y2, double head, bool mirrored) {
  const auto& main = CurrentDrawCache().windowScale;
  const auto& alt = CurrentDrawCache().windowAltScale;
  const auto restore = [&] {
    if (mirrored) d.SetScale(alt[2], main[4], alt[1], main[3]);
    else d.SetScale(main[1], main[4], main[2], main[3]);
  };
  d.Line(x1, y1, x2, y2, graphics::kBlack);
  d.SetScaleMode(graphics::ScaleMode::Twips);
  const double tx = d.CurrentX(), ty = d.CurrentY();
  restore();
  d.SetCurrentX(x1);
  d.SetCurrentY(y1);
  d.SetScaleMode(graphics::ScaleMode::Twips);
  const double sx = d.CurrentX() - tx, sy = d.CurrentY() - ty;
  const double D = std::hypot(sx, sy);
  const double u = D > 0 ? sx * head / D : 0, v = D > 0 ? sy * head / D : 0;
  const double a = 20 * kPi / 180, sinA = std::sin(a), cosA = std::cos(a);
  d.Line(tx, ty, tx + u * cosA - v * sinA + 0.5, ty + u * sinA + v * cosA + 0.5, graphics::kBlack);
  d.Line(tx, ty, tx + u * cosA + v * sinA + 0.5, ty + v * cosA - u * sinA + 0.5, graphics::kBlack);
  restore();
}

// Many arrows, each on a clean picture, set the pixels and leave the scale and the pen that the
// scale switches they stand for would: in the main scale, the mirrored one, and with the shaft
// drawn in a scale of its own as the legend's key draws it. A pen kept from arrow to arrow, as
// the overlay keeps one, draws the same though the scale changes between its arrows.
TEST_F(ArrowTest, HeadsArePixelForPixelThoseOfSwitchingTheScales) {
  struct Case {
    const char* name;
    bool mirrored;
    double shaftLeft, shaftTop, shaftRight, shaftBottom;
  };
  const Case cases[] = {{"main scale", false, 0, 100, 100, 0},
                        {"mirrored", true, 100, 100, 0, 0},
                        {"shaft in another scale", false, -7.3, 130, 91.1, -3.7}};
  plotWindow.DrawCache().windowAltScale[1] = -3.1, plotWindow.DrawCache().windowAltScale[2] = 97.9;
  for (const Case& c : cases) {
    portfolio.window[1].orientation = c.mirrored ? 1 : 0;
    unsigned seed = 11;
    const auto next = [&](double range) {
      seed = seed * 1103515245u + 12345u;
      return range * static_cast<double>((seed >> 8) % 10000u) / 10000;
    };
    const double head = std::min(6000 / 100.0, forms::Screen::Width() / 200.0);
    auto reference = graphics::Surface::ForScreen(400, 300);
    auto kept = graphics::Surface::ForScreen(400, 300);
    const PlotFrame frame = PlotFrameOf(1);
    ArrowPen pen(*kept, 0, frame, c.mirrored);
    for (int n = 0; n < 150; ++n) {
      // Tails and tips inside the water, so that no arrow is cut: the head is what is compared.
      const double x1 = 20 + next(60), y1 = 30 + next(30), x2 = x1 - 12 + next(24), y2 = y1 - 12 + next(24);
      for (graphics::Surface* d : {surface.get(), reference.get(), kept.get()}) {
        d->Cls();
        d->SetScale(c.shaftLeft, c.shaftTop, c.shaftRight, c.shaftBottom);
      }
      const double left = std::min(surface->ToPixelX(x1), surface->ToPixelX(x2)) - 6;
      const double right = std::max(surface->ToPixelX(x1), surface->ToPixelX(x2)) + 6;
      const double top = std::min(surface->ToPixelY(y1), surface->ToPixelY(y2)) - 6;
      const double bottom = std::max(surface->ToPixelY(y1), surface->ToPixelY(y2)) + 6;
      DrawVectorArrowAlt(*surface, x1, y1, x2, y2, graphics::kBlack, 0);
      HeadBySwitchingScales(*reference, x1, y1, x2, y2, head, c.mirrored);
      pen.Draw(x1, y1, x2, y2, graphics::kBlack);
      ASSERT_EQ(surface->ScaleLeft(), reference->ScaleLeft()) << c.name;
      ASSERT_EQ(surface->ScaleWidth(), reference->ScaleWidth()) << c.name;
      // The head is worked out in another order than the switches take, so the pen left at the
      // last barb's end may differ in the last bits.
      ASSERT_NEAR(surface->CurrentX(), reference->CurrentX(), 1e-9) << c.name;
      ASSERT_NEAR(surface->CurrentY(), reference->CurrentY(), 1e-9) << c.name;
      int differing = 0, black = 0;
      for (graphics::Surface* d : {surface.get(), reference.get(), kept.get()}) {
        d->SetScaleMode(graphics::ScaleMode::Pixels);
      }
      for (double py = top; py <= bottom; ++py)
        for (double px = left; px <= right; ++px) {
          differing += surface->Point(px, py) != reference->Point(px, py) ? 1 : 0;
          differing += kept->Point(px, py) != surface->Point(px, py) ? 1 : 0;
          black += surface->Point(px, py) == graphics::kBlack ? 1 : 0;
        }
      ASSERT_EQ(differing, 0) << c.name << ", arrow " << n;
      ASSERT_GT(black, 0) << c.name << ", arrow " << n;
    }
  }
}

TEST_F(ArrowTest, BeforeTheFirstDayLabelArrowsAreNotCutAtItsEmptyBox) {
  plotWindow.DrawCache().hitBoxes.dayLabelBox = HitBox();
  DrawVectorArrow(*surface, 20, 50, 40, 90, graphics::kBlack, 0);
  EXPECT_TRUE(Black(39, 88));
}

}  // namespace
}  // namespace vesk
