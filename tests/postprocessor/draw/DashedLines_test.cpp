#include "postprocessor/draw/DashedLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace vesk {
namespace {

// A window in a user scale of one unit per pixel, and windowScale holding that scale.
struct DashWindow {
  DashWindow() : surface(graphics::Surface::ForScreen(2000, 40)), scale(4) {
    scale[1] = 0, scale[2] = 2000, scale[3] = 40, scale[4] = 0;
    surface->SetScale(0, 0, 2000, 40);
    surface->SetForeColor(graphics::kBlack);
    // A unit of many pixels, so that a third of it is a gap of several.
    surface->SetFontSize(36);
  }
  // Dash unit in pixels: the width of "_".
  double Unit() const { return surface->TextWidth("_"); }
  // Lengths of the inked and blank runs along row y from x = 0 to `to`, starting with ink.
  std::vector<int> Runs(int y, int to) const {
    std::vector<int> runs;
    bool ink = true;
    int length = 0;
    for (int x = 0; x <= to; ++x) {
      const bool here = surface->Point(x, y) == graphics::kBlack;
      if (here == ink) {
        ++length;
      } else {
        runs.push_back(length);
        ink = here;
        length = 1;
      }
    }
    runs.push_back(length);
    return runs;
  }
  std::unique_ptr<graphics::Surface> surface;
  base::Array1<double> scale;
  DashPen pen;
};

TEST(DashedLines, DashesAndGapsFollowThePatternFromTheStart) {
  struct Case {
    int style;
    double ink, gap;  // in dash units
  };
  for (const Case& c : {Case{1, 1.0, 1.0 / 3}, Case{2, 0.25, 1.0 / 3}}) {
    DashWindow w;
    const double u = w.Unit();
    ASSERT_GT(u, 12);
    StyledMoveTo(w.pen, *w.surface, 0, 10);
    StyledLineTo(w.pen, *w.surface, 10 * u, 10, c.style, w.scale);
    const std::vector<int> runs = w.Runs(10, static_cast<int>(8 * u));
    ASSERT_GT(runs.size(), 4u) << c.style;
    // Ink first; pixel rounding may move an end by one pixel.
    for (size_t k = 0; k + 1 < runs.size(); ++k) {
      EXPECT_NEAR(runs[k], (k % 2 == 0 ? c.ink : c.gap) * u, 1.5) << "style " << c.style << " run " << k;
    }
  }
}

TEST(DashedLines, PatternRunsOnAcrossShortSegments) {
  DashWindow whole, pieces;
  const double u = whole.Unit();
  StyledMoveTo(whole.pen, *whole.surface, 0, 10);
  StyledLineTo(whole.pen, *whole.surface, 12 * u, 10, 3, whole.scale);
  // The same line in segments shorter than a dot.
  StyledMoveTo(pieces.pen, *pieces.surface, 0, 10);
  const int segments = static_cast<int>(std::ceil(12 * u / (u / 5)));
  for (int k = 1; k <= segments; ++k) {
    StyledLineTo(pieces.pen, *pieces.surface, std::min(12 * u, k * u / 5), 10, 3, pieces.scale);
  }
  const std::vector<int> a = whole.Runs(10, static_cast<int>(11 * u));
  const std::vector<int> b = pieces.Runs(10, static_cast<int>(11 * u));
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GE(a.size(), 8u);  // "-- . " twice: dash, dash, gap, dot, gap ...
  for (size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], 1) << k;
}

TEST(DashedLines, ZeroLengthSegmentSetsUpTheFirstStep) {
  DashWindow w;
  StyledMoveTo(w.pen, *w.surface, 50, 10);
  StyledLineTo(w.pen, *w.surface, 50, 10, 2, w.scale);
  EXPECT_EQ(w.pen.dashCharPos, 1);
  EXPECT_NEAR(w.pen.dashRemaining, w.Unit() * 15 / 4, 1e-9);  // "." is a quarter unit, in twips
  EXPECT_EQ(w.surface->Point(50, 10), graphics::kWhite);
}

TEST(DashedLines, StyleZeroIsTwoPixelsWideAndTheScaleIsTheWindowsAfterwards) {
  DashWindow w;
  StyledMoveTo(w.pen, *w.surface, 0, 10);
  StyledLineTo(w.pen, *w.surface, 100, 10, 0, w.scale);
  EXPECT_EQ(w.surface->DrawWidth(), 1);
  int inked = 0;
  for (int y = 7; y <= 13; ++y) inked += w.surface->Point(50, y) == graphics::kBlack;
  EXPECT_EQ(inked, 2);
  // A caller in another scale finds the window's scale after a styled line.
  w.surface->SetScale(0, 0, 100, 4);
  StyledLineTo(w.pen, *w.surface, 50, 2, 6, w.scale);
  EXPECT_EQ(w.surface->ScaleWidth(), 2000);
  EXPECT_NEAR(w.surface->CurrentX(), 1000, 1e-6);
}

TEST(DashedLines, TheUnitComesFromTheDevicesFont) {
  graphics::PrinterSetup setup;
  setup.pdfPath = ::testing::TempDir() + "dash.pdf";
  auto printer = graphics::Surface::ForPrinter(setup);
  printer->SetScale(0, 0, 1000, 1000);
  base::Array1<double> scale(4);
  scale[1] = 0, scale[2] = 1000, scale[3] = 1000, scale[4] = 0;
  DashPen pen;
  auto unitAt = [&](double points) {
    printer->SetFontSize(points);
    StyledMoveTo(pen, *printer, 10, 10);
    StyledLineTo(pen, *printer, 10, 10, 1, scale);
    return pen.dashRemaining;
  };
  const double small = unitAt(8), large = unitAt(24);
  EXPECT_GT(small, 0);
  EXPECT_NEAR(large / small, 3, 0.5);
}

TEST(DashedLines, AFontWithoutWidthStillEnds) {
  DashWindow w;
  w.surface->SetFontSize(0.01);
  StyledMoveTo(w.pen, *w.surface, 0, 10);
  StyledLineTo(w.pen, *w.surface, 1500, 10, 3, w.scale);
  EXPECT_GE(w.pen.dashRemaining, -1e-9);
  EXPECT_GT(w.pen.dashCharPos, 0);
  // Every step, dot and gap included, is at least one device pixel long.
  const double pixelTwips = w.surface->Width() / w.surface->PixelWidth();
  for (int style : {1, 2, 5}) {
    StyledMoveTo(w.pen, *w.surface, 0, 10);
    StyledLineTo(w.pen, *w.surface, 0, 10, style, w.scale);
    EXPECT_GE(w.pen.dashRemaining, pixelTwips - 1e-9) << style;
  }
}

}  // namespace
}  // namespace vesk
