#include "platform/graphics/Surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>
#include <limits>
#include <regex>
#include <set>

#include "platform/graphics/FontNames.h"
#include "platform/graphics/SurfaceImage.h"

namespace graphics {
namespace {

std::string RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) return "";
  return process.readAllStandardOutput().toStdString();
}

// A window-sized surface in the scale a plot of 0..100 by 0..10 gets with the default margins.
std::unique_ptr<Surface> PlotSurface() {
  auto surface = Surface::ForScreen(271, 156);
  surface->SetScale(-25, 12, 110, -3.5);
  return surface;
}

TEST(SurfaceTest, UserScaleWithYUpMapsCornersToPixels) {
  auto surface = PlotSurface();
  // 271 pixels over 135 units: x = 0 lies 25 units (about 50 px) from the left edge.
  EXPECT_NEAR(surface->ToPixelX(0), 25 * 271 / 135.0, 1e-9);
  EXPECT_NEAR(surface->ToPixelY(10), 2 * 156 / 15.5, 1e-9);
  EXPECT_NEAR(surface->FromPixelY(surface->ToPixelY(3.25)), 3.25, 1e-9);
  EXPECT_DOUBLE_EQ(surface->ScaleHeight(), -15.5);
  EXPECT_DOUBLE_EQ(surface->ScaleWidth(), 135);
}

TEST(SurfaceTest, BoxOutlinePassesThroughBothCornerPixels) {
  auto surface = PlotSurface();
  surface->Box(0, 0, 100, 10, kBlack, false);
  const int left = static_cast<int>(std::lround(surface->ToPixelX(0)));
  const int right = static_cast<int>(std::lround(surface->ToPixelX(100)));
  const int top = static_cast<int>(std::lround(surface->ToPixelY(10)));
  const int bottom = static_cast<int>(std::lround(surface->ToPixelY(0)));
  surface->SetScaleMode(ScaleMode::Pixels);
  EXPECT_EQ(surface->Point(left, top), kBlack);
  EXPECT_EQ(surface->Point(right, bottom), kBlack);
  const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;  // whole pixels
  EXPECT_EQ(surface->Point(middleX, top), kBlack);
  EXPECT_EQ(surface->Point(middleX, middleY), kWhite);
  EXPECT_EQ(surface->Point(right + 1, bottom), kWhite);
  EXPECT_EQ(surface->Point(-1, 0), -1);
}

TEST(SurfaceTest, ThinSolidLinesCoverBothEndsWithOnePixelPerStep) {
  auto surface = Surface::ForScreen(40, 30);
  surface->SetScaleMode(ScaleMode::Pixels);
  surface->Line(2, 3, 22, 11, kBlack);
  int black = 0;
  for (int x = 0; x < 40; ++x) {
    int inColumn = 0;
    for (int y = 0; y < 30; ++y) inColumn += surface->Point(x, y) == kBlack ? 1 : 0;
    EXPECT_EQ(inColumn, x >= 2 && x <= 22 ? 1 : 0) << x;
    black += inColumn;
  }
  EXPECT_EQ(black, 21);
  EXPECT_EQ(surface->Point(2, 3), kBlack);
  EXPECT_EQ(surface->Point(22, 11), kBlack);
  // A line that leaves the picture is drawn up to its edge.
  surface->Line(30, 20, 60, 35, Rgb(255, 0, 0));
  EXPECT_EQ(surface->Point(30, 20), Rgb(255, 0, 0));
  EXPECT_TRUE(surface->Point(39, 24) == Rgb(255, 0, 0) || surface->Point(39, 25) == Rgb(255, 0, 0));
}

TEST(SurfaceTest, FilledBoxAndFillStyleSolid) {
  auto surface = Surface::ForScreen(40, 40);
  surface->SetScaleMode(ScaleMode::Pixels);
  surface->Box(2, 2, 10, 10, PaletteColor(12), true);
  EXPECT_EQ(surface->Point(6, 6), Rgb(255, 0, 0));
  surface->SetFillStyle(kFillSolid);
  surface->SetFillColor(PaletteColor(14));
  surface->Box(20, 20, 30, 30, kBlack, false);
  EXPECT_EQ(surface->Point(25, 25), Rgb(255, 255, 0));
  EXPECT_EQ(surface->Point(20, 25), kBlack);
}

TEST(SurfaceTest, RefusesADegenerateScaleAndSkipsNonFiniteCoordinates) {
  auto surface = PlotSurface();
  surface->SetScale(5, 3, 5, 0);   // equal X limits
  surface->SetScale(0, 3, 10, 3);  // equal Y limits
  surface->SetScale(0, std::nan(""), 10, 0);
  EXPECT_DOUBLE_EQ(surface->ScaleWidth(), 135);
  EXPECT_DOUBLE_EQ(surface->ScaleHeight(), -15.5);
  const double inf = std::numeric_limits<double>::infinity();
  surface->Line(std::nan(""), 0, 50, 5);
  surface->Line(0, 0, inf, 5);
  surface->PSet(-inf, 0, kBlack);
  surface->Box(0, 0, 1e300, 1e300, kBlack, true);  // clamped, not undefined
  surface->Circle(50, 5, std::nan(""), kBlack);
  EXPECT_EQ(surface->Point(50, 5), kBlack);  // the huge box, clamped to the surface
}

TEST(SurfaceTest, TextMetricsAreSignedByTheScaleAndPrintAdvancesThePen) {
  auto surface = PlotSurface();
  surface->SetFontName("MS Sans Serif");
  surface->SetFontSize(10);
  const double width = surface->TextWidth("Depth");
  const double height = surface->TextHeight("Depth");
  EXPECT_GT(width, 0);
  EXPECT_LT(height, 0);  // Y runs upwards
  EXPECT_DOUBLE_EQ(surface->TextHeight("X"), height);
  surface->SetCurrentX(10);
  surface->SetCurrentY(8);
  surface->Print("Depth");
  EXPECT_NEAR(surface->CurrentX(), 10 + width, 1e-9);
  EXPECT_NEAR(surface->CurrentY(), 8, 1e-9);
  EXPECT_EQ(surface->TextWidth(""), 0);
}

TEST(SurfaceTest, PrintedTextHasOnlyForeAndBackColourPixels) {
  auto surface = Surface::ForScreen(200, 40);
  surface->SetScaleMode(ScaleMode::Pixels);
  surface->SetFontSize(12);
  surface->SetFontBold(true);
  surface->SetForeColor(PaletteColor(4));
  surface->Print("Temperature \xB0" "C");
  std::set<Color> colours;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) colours.insert(surface->Point(x, y));
  EXPECT_EQ(colours, (std::set<Color>{kWhite, PaletteColor(4)}));
}

TEST(SurfaceTest, XorDrawingTwiceRestoresThePicture) {
  auto surface = Surface::ForScreen(30, 30);
  surface->SetScaleMode(ScaleMode::Pixels);
  surface->Box(0, 0, 29, 29, PaletteColor(9), true);
  surface->SetDrawMode(kModeXorPen);
  surface->Line(0, 15, 29, 15, kWhite);
  EXPECT_EQ(surface->Point(10, 15), Rgb(255, 255, 0));  // blue XOR white
  surface->Line(0, 15, 29, 15, kWhite);
  EXPECT_EQ(surface->Point(10, 15), PaletteColor(9));
}

TEST(SurfaceTest, CurrentPointKeepsItsPlaceAcrossScaleModes) {
  auto surface = PlotSurface();
  surface->SetCurrentX(50);
  surface->SetCurrentY(5);
  const double px = surface->ToPixelX(50);
  surface->SetScaleMode(ScaleMode::Pixels);
  EXPECT_NEAR(surface->CurrentX(), px, 1e-9);
  surface->SetScaleMode(ScaleMode::Twips);
  EXPECT_NEAR(surface->CurrentX(), px * 15, 1e-9);
  surface->SetScale(-25, 12, 110, -3.5);
  EXPECT_NEAR(surface->CurrentY(), 5, 1e-9);
}

TEST(SurfaceTest, DottedLineLeavesGaps) {
  auto surface = Surface::ForScreen(60, 5);
  surface->SetScaleMode(ScaleMode::Pixels);
  surface->SetDrawStyle(kDrawDot);
  surface->Line(0, 2, 59, 2, kBlack);
  int ink = 0;
  for (int x = 0; x < 60; ++x) ink += surface->Point(x, 2) == kBlack;
  EXPECT_GT(ink, 10);
  EXPECT_LT(ink, 50);
}

// A white picture drawn with an aliased painter beside a screen surface of the same size in pixel
// units, and the count of pixels where the two differ: the surface writes some shapes itself and
// must set exactly the painter's pixels.
// Pseudo-random numbers, the same on every run.
struct Numbers {
  // One below range.
  int Next(int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  }
  unsigned seed = 7;
};

struct BesidePainter {
  explicit BesidePainter(int size) : surface(Surface::ForScreen(size, size)), reference(size, size, QImage::Format_RGB32) {
    surface->SetScaleMode(ScaleMode::Pixels);
    reference.fill(Qt::white);
    painter.begin(&reference);
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  int Differing() {
    painter.end();
    const QImage& picture = ImageOf(*surface);
    int differing = 0;
    for (int y = 0; y < reference.height(); ++y)
      for (int x = 0; x < reference.width(); ++x) differing += picture.pixel(x, y) != reference.pixel(x, y);
    return differing;
  }
  int Next(int range) { return numbers.Next(range); }
  std::unique_ptr<Surface> surface;
  QImage reference;
  QPainter painter;
  Numbers numbers;
};

// A point in pixels lands on the pixel its coordinates round to, halves away from zero, as
// std::lround rounds them: the doubles just below a half stay on the lower pixel.
TEST(SurfaceTest, PixelCoordinatesRoundHalfAwayFromZero) {
  const double belowHalf = std::nextafter(0.5, 0.0);
  const double cases[] = {0.0, belowHalf, 0.5, 2.5, std::nextafter(2.5, 0.0), 3.5, std::nextafter(3.5, 9.0),
                          8.25, 8.75, std::nextafter(9.5, 0.0), 9.5};
  for (const double value : cases) {
    auto surface = Surface::ForScreen(12, 12);
    surface->PSetInPixels(value, value, kBlack);
    const int expected = static_cast<int>(std::lround(value));
    EXPECT_EQ(surface->PointInPixels(expected, expected), kBlack) << value;
    int black = 0;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) black += surface->PointInPixels(x, y) == kBlack;
    EXPECT_EQ(black, 1) << value;
  }
}

// Lines and boxes of every kind the surface writes into the image itself (level, upright, to a
// neighbouring pixel, filled boxes, outlines with or without a filled inside, dots) interleaved
// with ones the painter draws, each in its own colour so that a change of order shows: the picture
// is the one the painter alone makes.
TEST(SurfaceTest, PixelsWrittenDirectlyAreThePaintersPixels) {
  constexpr int kSize = 40;
  BesidePainter beside(kSize);
  auto& surface = beside.surface;
  QPainter& painter = beside.painter;
  auto next = [&](int range) { return beside.Next(range); };
  for (int n = 0; n < 3000; ++n) {
    const int x = next(kSize + 6) - 3, y = next(kSize + 6) - 3;
    const int reach = n % 3 == 0 || n % 6 == 5 ? 12 : 1;
    const int x2 = x + next(2 * reach + 1) - reach, y2 = y + next(2 * reach + 1) - reach;
    const int16_t width = n % 7 == 0 ? 3 : 1;
    const Color colour = Rgb(n % 251, (n / 251) % 256, 90);
    const QColor qcolour(RedOf(colour), GreenOf(colour), BlueOf(colour));
    surface->SetDrawWidth(width);
    QPen pen(qcolour);
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const QRect box(QPoint(std::min(x, x2), std::min(y, y2)), QPoint(std::max(x, x2), std::max(y, y2)));
    switch (n % 6) {
      case 5: {
        // Every fill style but the transparent one paints the inside.
        const int16_t styles[] = {kFillTransparent, kFillSolid, 4};
        const int16_t style = styles[(n / 6) % 3];
        const bool inside = style != kFillTransparent;
        const Color fill = Rgb(30, n % 256, 200);
        surface->SetFillStyle(style);
        surface->SetFillColor(fill);
        surface->Box(x, y, x2, y2, colour, false);
        if (inside) painter.fillRect(box, QColor(RedOf(fill), GreenOf(fill), BlueOf(fill)));
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(box.topLeft(), QSize(box.width() - 1, box.height() - 1)));
        break;
      }
      case 3:
        surface->Box(x, y, x2, y2, colour, true);
        painter.fillRect(box, qcolour);
        break;
      case 4:
        surface->PSet(x, y, colour);
        painter.fillRect(QRect(x - (width - 1) / 2, y - (width - 1) / 2, width, width), qcolour);
        break;
      default: {
        surface->Line(x, y, x2, y2, colour);
        painter.setPen(pen);
        painter.drawLine(x, y, x2, y2);
      }
    }
  }
  EXPECT_EQ(beside.Differing(), 0);
}

// Columns of boxes given together fill what the same boxes filled one by one fill, whatever the
// boxes' order down a column, shared or reversed edges, edges outside the image or not numbers.
TEST(SurfaceTest, ColumnsOfBoxesFillWhatTheirBoxesFillOneByOne) {
  constexpr int kSize = 120;
  Numbers seeds;
  auto batched = Surface::ForScreen(kSize, kSize), single = Surface::ForScreen(kSize, kSize);
  for (auto* surface : {batched.get(), single.get()}) surface->SetScale(-10, 130, 110, -10);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int frame = 0; frame < 40; ++frame) {
    std::vector<std::vector<Surface::ColumnBox>> boxes(12);
    std::vector<Surface::BoxColumn> columns;
    for (size_t c = 0; c < boxes.size(); ++c) {
      double left = seeds.Next(130) - 15;
      const double right = left + (frame % 3 == 0 ? -1 : 1) * seeds.Next(20);
      if (c == 5) left = nan;
      const int order = seeds.Next(3);  // down the image, up it, or anywhere
      double y = order == 1 ? -15 : 135;
      for (int b = 0; b < 25; ++b) {
        const double height = seeds.Next(12) * 0.7;
        double top = y, bottom = order == 1 ? y + height : y - height;
        if (order == 2) top = seeds.Next(150) - 15, bottom = top - height;
        y = bottom;
        if (seeds.Next(40) == 0) bottom = nan;
        boxes[c].push_back({batched->EdgeY(top), batched->EdgeY(bottom), Rgb(frame * 5, static_cast<int>(c) * 20, b * 9)});
        single->FillBox(single->EdgeX(left), single->EdgeY(top), single->EdgeX(right), single->EdgeY(bottom),
                        boxes[c].back().color);
      }
      columns.push_back({batched->EdgeX(left), batched->EdgeX(right), boxes[c]});
    }
    batched->FillColumns(columns);
    EXPECT_EQ(batched->CurrentX(), single->CurrentX());
    EXPECT_EQ(batched->CurrentY(), single->CurrentY());
  }
  const QImage& a = ImageOf(*batched);
  const QImage& b = ImageOf(*single);
  int differing = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

// Long strokes step in wide fixed-point values, and ones starting or ending at the image's edge
// round to its first and last pixels.
TEST(SurfaceTest, LongThinLinesAreThePaintersPixels) {
  constexpr int kSize = 1100;
  BesidePainter beside(kSize);
  for (int n = 0; n < 400; ++n) {
    const bool edge = n % 4 == 0;
    const int x = edge ? 0 : beside.Next(kSize), y = beside.Next(kSize);
    const int x2 = edge ? kSize - 1 : beside.Next(kSize), y2 = beside.Next(kSize);
    const Color colour = Rgb(n % 251, 40, 200);
    beside.surface->Line(x, y, x2, y2, colour);
    QPen pen(QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)));
    pen.setCapStyle(Qt::SquareCap);
    beside.painter.setPen(pen);
    beside.painter.drawLine(x, y, x2, y2);
  }
  EXPECT_EQ(beside.Differing(), 0);
}

// Convex polygons outlined in their fill colour are written row by row: each row from the
// leftmost to the rightmost crossing of its edges, both rounded half away from zero. The crossings
// are stepped in integers; here they are worked out afresh per row and edge in doubles, for
// polygons reaching past every side of the picture.
TEST(SurfaceTest, ConvexPolygonRowsSpanTheRoundedEdgeCrossings) {
  constexpr int kSize = 60;
  BesidePainter beside(kSize);
  beside.surface->SetFillStyle(kFillSolid);
  auto both = [&](const std::vector<PixelPoint>& corners, Color colour) {
    beside.surface->SetForeColor(colour);
    beside.surface->SetFillColor(colour);
    beside.surface->Polygon(corners);
    for (int y = 0; y < kSize; ++y) {
      double left = 1e9, right = -1e9;
      for (size_t k = 0; k < corners.size(); ++k) {
        const PixelPoint& a = corners[k];
        const PixelPoint& b = corners[(k + 1) % corners.size()];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        const double x = a.y == b.y ? a.x : a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y);
        const double other = a.y == b.y ? b.x : x;
        left = std::min({left, x, other});
        right = std::max({right, x, other});
      }
      if (left > right) continue;
      const int from = std::max(static_cast<int>(std::lround(left)), 0);
      const int to = std::min(static_cast<int>(std::lround(right)), kSize - 1);
      const QRgb rgb = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
      for (int x = from; x <= to; ++x) beside.reference.setPixel(x, y, rgb);
    }
  };
  // Its right side crosses row 11 at x = -0.5, which rounds to -1: pixel 0 stays white there.
  both({{-1, 10}, {0, 12}, {-5, 12}, {-5, 10}}, Rgb(200, 0, 0));
  // A steep edge stepping many rows per pixel and a flat one many pixels per row.
  both({{3, 1}, {9, 50}, {4, 50}}, Rgb(0, 200, 0));
  both({{10, 20}, {58, 23}, {10, 25}}, Rgb(0, 0, 200));
  // Upright rectangles, which are filled as their boxes: level or upright edge first, past the
  // picture's sides, one pixel high, and one pixel in all.
  both({{-3, 30}, {12, 30}, {12, 41}, {-3, 41}}, Rgb(120, 0, 0));
  both({{50, 45}, {50, 70}, {65, 70}, {65, 45}}, Rgb(0, 120, 0));
  both({{25, 55}, {40, 55}, {40, 55}, {25, 55}}, Rgb(0, 0, 120));
  both({{30, 2}, {30, 2}, {30, 2}, {30, 2}}, Rgb(120, 120, 0));
  for (int n = 0; n < 1500; ++n) {
    const int cx = beside.Next(kSize + 20) - 10, cy = beside.Next(kSize + 20) - 10;
    const int reach = n % 4 == 0 ? 30 : 5;
    // One corner per quadrant around (cx, cy), kept when they turn one way.
    const std::vector<PixelPoint> corners{{cx + beside.Next(reach) + 1, cy + beside.Next(reach)},
                                          {cx - beside.Next(reach), cy + beside.Next(reach) + 1},
                                          {cx - beside.Next(reach) - 1, cy - beside.Next(reach)},
                                          {cx + beside.Next(reach), cy - beside.Next(reach) - 1}};
    bool convex = true;
    for (size_t k = 0; k < corners.size(); ++k) {
      const PixelPoint& a = corners[k];
      const PixelPoint& b = corners[(k + 1) % 4];
      const PixelPoint& c = corners[(k + 2) % 4];
      convex = convex && (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < 0;
    }
    if (convex) both(corners, Rgb(n % 251, (n / 251) % 256, 30));
  }
  EXPECT_EQ(beside.Differing(), 0);
}

// A copy of the picture handed to the window layer keeps what it showed: spans written later go
// into the surface's own pixels only.
TEST(SurfaceTest, APictureHandedOutIsNotWrittenIntoLater) {
  auto surface = Surface::ForScreen(20, 20);
  surface->SetScaleMode(ScaleMode::Pixels);
  surface->Box(0, 0, 19, 19, PaletteColor(9), true);
  const QImage shown = ImageOf(*surface);
  surface->Box(5, 5, 10, 10, PaletteColor(12), true);
  EXPECT_EQ(shown.pixel(7, 7), qRgb(0, 0, 255));
  EXPECT_EQ(surface->Point(7, 7), PaletteColor(12));
}

TEST(SurfaceTest, PolygonAndCircleAndPictureCopy) {
  auto surface = Surface::ForScreen(50, 50);
  surface->SetScaleMode(ScaleMode::Pixels);
  surface->SetFillStyle(kFillSolid);
  surface->SetFillColor(PaletteColor(10));
  const std::vector<PixelPoint> square{{5, 5}, {20, 5}, {20, 20}, {5, 20}};
  surface->Polygon(square);
  EXPECT_EQ(surface->Point(12, 12), PaletteColor(10));
  surface->SetFillStyle(kFillTransparent);
  surface->Circle(35, 35, 8, PaletteColor(12));
  EXPECT_EQ(surface->Point(43, 35), PaletteColor(12));
  EXPECT_EQ(surface->Point(35, 35), kWhite);

  auto target = Surface::ForScreen(100, 100);
  target->SetScaleMode(ScaleMode::Pixels);
  target->PaintPicture(*surface, 50, 50);
  EXPECT_EQ(target->Point(62, 62), PaletteColor(10));
  EXPECT_EQ(target->Point(12, 12), kWhite);
}

TEST(SurfaceTest, ClsFillsWithBackColourAndHomesThePen) {
  auto surface = Surface::ForScreen(10, 10);
  surface->SetScaleMode(ScaleMode::Pixels);
  surface->SetCurrentX(5);
  surface->SetBackColor(PaletteColor(7));
  surface->Cls();
  EXPECT_EQ(surface->Point(3, 3), Rgb(192, 192, 192));
  EXPECT_EQ(surface->CurrentX(), 0);
}

TEST(FontNamesTest, WindowsNamesMapToInstalledFaces) {
  struct Case {
    const char* windowsName;
    const char* family;
    double size;
  };
  // The sans serif stand-in is drawn 9/8.25 as large; the metric-compatible faces at the size.
  const Case cases[] = {{"MS Sans Serif", "Liberation Sans Narrow", 9},
                        {"small fonts", "Liberation Sans Narrow", 9},
                        {"Arial", "Liberation Sans", 8.25},
                        {"Arial Narrow", "Liberation Sans Narrow", 8.25},
                        {"Courier New", "Liberation Mono", 8.25},
                        {"courier", "Liberation Mono", 8.25},
                        {"Verdana", "Verdana", 8.25}};
  for (const Case& c : cases) {
    const InstalledFont font = InstalledFontFor(c.windowsName, 8.25);
    EXPECT_EQ(font.family, c.family) << c.windowsName;
    EXPECT_DOUBLE_EQ(font.pointSize, c.size) << c.windowsName;
  }
}

// The stand-in measures as the original: MS Sans Serif 8 at 96 dpi has an "x" of 5 pixels, a
// 13-pixel line, and letters whose mean lies between 5.5 and 6.5 pixels (its dialog base unit is 6).
TEST(FontNamesTest, TheStandInForMsSansSerifMeasuresLikeIt) {
  auto surface = Surface::ForScreen(10, 10);
  surface->SetScaleMode(ScaleMode::Pixels);
  surface->SetFontName("MS Sans Serif");
  surface->SetFontSize(8.25);
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  EXPECT_NEAR(surface->TextWidth(letters) / 52, 6, 0.5);
  EXPECT_NEAR(surface->TextWidth("xxxxxxxxxx") / 10, 5, 0.25);
  EXPECT_NEAR(surface->TextHeight(letters), 13, 1);
}

TEST(PrinterSurfaceTest, LandscapePdfPageWithSearchableText) {
  const auto pdf = std::filesystem::temp_directory_path() / ("graphics_printer_test_" + std::to_string(::getpid()) + ".pdf");
  std::filesystem::remove(pdf);
  auto printer = Surface::ForPrinter({pdf.string(), "", "test page"});
  ASSERT_TRUE(printer->IsPrinter());
  EXPECT_EQ(printer->Orientation(), kPortrait);
  EXPECT_GT(printer->Height(), printer->Width());
  printer->SetOrientation(kLandscape);
  EXPECT_EQ(printer->Orientation(), kLandscape);
  EXPECT_LT(printer->Height(), printer->Width());
  EXPECT_EQ(printer->Point(0, 0), -1);

  printer->SetScale(-25, 12, 110, -3.5);
  printer->Box(0, 0, 100, 10, kBlack, false);
  printer->AddTextLayer("Water Temperature", 100, 100, 800, 60);
  ASSERT_TRUE(printer->EndDoc());

  const std::string info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
  std::smatch pages, size;
  ASSERT_TRUE(std::regex_search(info, pages, std::regex(R"(Pages:\s+(\d+))"))) << info;
  EXPECT_EQ(pages[1], "1");
  ASSERT_TRUE(std::regex_search(info, size, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+))")));
  EXPECT_GT(std::stod(size[1]), std::stod(size[2])) << info;  // landscape: wider than high
  const std::string text = RunTool("pdftotext", {QString::fromStdString(pdf.string()), "-"});
  EXPECT_NE(text.find("Water Temperature"), std::string::npos) << text;
  std::filesystem::remove(pdf);
}

TEST(PrinterSurfaceTest, PrinterUnitsFollowItsResolution) {
  auto printer = Surface::ForPrinter({"/nonexistent-folder/x.pdf", "", ""});
  printer->SetScaleMode(ScaleMode::Twips);
  EXPECT_NEAR(printer->ScaleWidth(), printer->PixelWidth() * 1440.0 / 600, 1e-6);  // a 600 dpi PDF
  EXPECT_NEAR(printer->Width(), 8.3 * 1440, 0.3 * 1440);  // A4 or Letter paper, in twips
  // A PDF that cannot be written reports it at the end.
  printer->Line(0, 0, 100, 100);
  EXPECT_FALSE(printer->EndDoc());
}

}  // namespace
}  // namespace graphics
