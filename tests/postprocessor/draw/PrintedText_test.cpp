#include "postprocessor/draw/PrintedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/base/Prompt.h"

namespace vesk {
namespace {

using graphics::kBlack;
using graphics::ScaleMode;
using graphics::Surface;

struct InkBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int count = 0;
};

InkBox InkOf(Surface& s) {
  s.SetScaleMode(ScaleMode::Pixels);
  InkBox box;
  for (int y = 0; y < s.PixelHeight(); ++y) {
    for (int x = 0; x < s.PixelWidth(); ++x) {
      if (s.Point(x, y) != kBlack) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
      ++box.count;
    }
  }
  return box;
}

// The text as the canvas shows it, to compare the printed dots with.
InkBox CanvasInk(const std::string& text) {
  auto canvas = CreateWorkCanvas();
  canvas->SetFontSize(24);
  canvas->Print(text);
  return InkOf(*canvas);
}

// A screen surface stands in for the page, so that the printed dots can be read back.
struct PageFixture : ::testing::Test {
  std::unique_ptr<Surface> page = Surface::ForScreen(800, 800);
  std::unique_ptr<Surface> work = CreateWorkCanvas();
  PrinterTextState state;
  PrinterText printer{*page, *work, state};

  void SetUp() override {
    work->SetFontSize(24);
    state.printerDotScale = 3;
    page->SetScale(-25, 12, 110, -3.5);  // a page scaled with Y upwards
  }
  void PenAtPixel(double x, double y) {
    page->SetScaleMode(ScaleMode::Pixels);
    page->SetCurrentX(x);
    page->SetCurrentY(y);
    page->SetScale(-25, 12, 110, -3.5);
  }
};

TEST_F(PageFixture, UprightTextIsTheCanvasInkEnlargedByTheDotScale) {
  // Upright strokes only, so that no glyph reaches into its neighbour's cell.
  const InkBox canvas = CanvasInk("HILT");
  PenAtPixel(20, 30);
  PrintTextBitmap(printer, "HILT", -25, 110, -3.5, 12);
  EXPECT_DOUBLE_EQ(page->ScaleWidth(), 135);  // the caller's scale is back
  EXPECT_DOUBLE_EQ(page->ScaleHeight(), -15.5);
  const InkBox printed = InkOf(*page);
  EXPECT_EQ(printed.count, canvas.count * 9);
  EXPECT_EQ(printed.left, 20 + 3 * canvas.left);
  EXPECT_EQ(printed.top, 30 + 3 * canvas.top);
  EXPECT_EQ(printed.right - printed.left + 1, 3 * (canvas.right - canvas.left + 1));
  EXPECT_EQ(printed.bottom - printed.top + 1, 3 * (canvas.bottom - canvas.top + 1));
  // The pen ends just after the text, on its top line.
  EXPECT_NEAR(page->CurrentX(), 20 + 3 * work->TextWidth("HILT"), 3);
  EXPECT_EQ(page->CurrentY(), 30);
  EXPECT_EQ(InkOf(*work).count, 0);  // the canvas is left clean
}

TEST_F(PageFixture, RotatedTextReadsUpwardsCentredOnThePen) {
  const std::string title = "Elevation";
  const InkBox canvas = CanvasInk(title);
  const int w = static_cast<int>(work->TextWidth(title));
  PenAtPixel(100, 400);
  PrintTextRotated(printer, title, -25, 110, -3.5, 12);
  EXPECT_DOUBLE_EQ(page->ScaleHeight(), -15.5);
  const InkBox printed = InkOf(*page);
  EXPECT_EQ(printed.count, canvas.count * 9);
  // Canvas rows run to the right of the pen, canvas columns upwards from y0 + d * w / 2.
  EXPECT_EQ(printed.left, 100 + 3 * canvas.top);
  EXPECT_EQ(printed.right, 100 + 3 * canvas.bottom + 2);
  const long lower = std::lround(400 + 3.0 * w / 2);  // the pen's Y plus half the text, in dots
  EXPECT_EQ(printed.bottom, lower - 3L * canvas.left);
  EXPECT_EQ(printed.top, lower - 3L * canvas.right - 2);
}

TEST_F(PageFixture, FirstTextIsInkedEvenWhenTheCanvasDesignColourIsNotBlack) {
  work->SetForeColor(graphics::Rgb(64, 64, 64));  // a window-text colour other than black
  PenAtPixel(10, 10);
  PrintTextBitmap(printer, "T", -25, 110, -3.5, 12);
  const int upright = InkOf(*page).count;
  EXPECT_GT(upright, 0);
  work->SetForeColor(graphics::Rgb(64, 64, 64));
  PenAtPixel(10, 200);
  PrintTextRotated(printer, "T", -25, 110, -3.5, 12);
  EXPECT_EQ(InkOf(*page).count, 2 * upright);
}

TEST_F(PageFixture, EmptyTextPrintsNothing) {
  page->SetScaleMode(ScaleMode::Pixels);
  PrintTextBitmap(printer, "", -25, 110, -3.5, 12);
  EXPECT_EQ(page->GetScaleMode(), ScaleMode::Pixels);  // scale untouched
  PrintTextRotated(printer, "", -25, 110, -3.5, 12);
  EXPECT_EQ(page->GetScaleMode(), ScaleMode::User);
  EXPECT_EQ(InkOf(*page).count, 0);
}

TEST_F(PageFixture, TextMeasuresArePositiveAndTheHeightIgnoresTheText) {
  // The size read at start-up in portrait; the page has been turned since.
  state.printerWidthPixels = 500;
  state.printerHeightPixels = 1000;
  const double height = PrinterTextHeight(printer, "X");
  EXPECT_GT(height, 0);
  EXPECT_DOUBLE_EQ(PrinterTextHeight(printer, ""), height);
  EXPECT_DOUBLE_EQ(PrinterTextHeight(printer, "gjpqy"), height);
  // 15.5 units over 800 pixels, three pixels per canvas pixel.
  EXPECT_NEAR(height, 15.5 * std::fabs(work->TextHeight("X")) * 3 / 800, 1e-9);
  EXPECT_NEAR(PrinterTextWidth(printer, "Day"), 135 * work->TextWidth("Day") * 3 / 800, 1e-9);
  EXPECT_GT(PrinterTextWidth(printer, "Day"), 0);
}

// A printer whose driver keeps its orientation.
class PortraitOnlyPrinter : public Surface {
 public:
  explicit PortraitOnlyPrinter(const std::string& pdf) : Surface(graphics::PrinterSetup{pdf, "", ""}) {}
  void SetOrientation(int16_t) override {}
};

std::string TempPdf() { return (std::filesystem::temp_directory_path() / ("printed_text_test_" + std::to_string(::getpid()) + ".pdf")).string(); }

TEST(PrinterOrientationTest, PortraitPrinterIsTurnedAndTurnedBack) {
  base::ScriptedPrompter prompter;
  auto printer = Surface::ForPrinter({TempPdf(), "", ""});
  PrinterTextState state;
  EnsureLandscapePrinter(*printer, state);
  EXPECT_EQ(state.printerWasLandscape, 0);
  EXPECT_EQ(state.printerLandscape, 1);
  EXPECT_EQ(printer->Orientation(), graphics::kLandscape);
  RestorePrinterOrientation(*printer, state);
  EXPECT_EQ(printer->Orientation(), graphics::kPortrait);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST(PrinterOrientationTest, LandscapePrinterIsLeftAsItIs) {
  auto printer = Surface::ForPrinter({TempPdf(), "", ""});
  printer->SetOrientation(graphics::kLandscape);
  PrinterTextState state;
  EnsureLandscapePrinter(*printer, state);
  EXPECT_EQ(state.printerWasLandscape, 1);
  EXPECT_EQ(state.printerLandscape, 1);
  RestorePrinterOrientation(*printer, state);
  EXPECT_EQ(printer->Orientation(), graphics::kLandscape);
}

TEST(PrinterOrientationTest, PrinterThatRefusesLandscapeIsReported) {
  base::ScriptedPrompter prompter;
  PortraitOnlyPrinter printer(TempPdf());
  PrinterTextState state;
  const std::optional<std::string> refusal = EnsureLandscapePrinter(printer, state);
  EXPECT_EQ(state.printerLandscape, 0);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(*refusal,
            "Printer must be in landscape mode.\rVesk was unable to change the mode.\r"
            "You must change the orientation from the printer control panel and try again.");
  EXPECT_TRUE(prompter.messages.empty()) << "the caller shows it";
}

}  // namespace
}  // namespace vesk
