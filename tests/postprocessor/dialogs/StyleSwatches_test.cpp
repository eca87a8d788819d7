// The swatches of "Legend Options": colour fields under the colour palette, dash patterns drawn
// across them under the grey one.
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/dialogs/StyleSwatches.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/Application.h"
#include "postprocessor/dialogs/frmchange.h"
#include "postprocessor/dialogs/frmtime.h"
#include "postprocessor/state.h"

namespace vesk::dialogs {
namespace {

class StyleSwatchesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    programFlags.currentWindow = 2;
  }
  // Inked pixels of swatch k in each row and along the row of the sample line.
  struct Ink {
    int rows = 0;            // rows holding any black pixel
    std::vector<int> runs;   // lengths of the black and non-black runs along the line's row
  };
  Ink InkOf(int k) {
    const graphics::Surface& s = form.Swatch(k);
    Ink ink;
    int lineRow = -1, most = 0;
    for (int y = 0; y < s.PixelHeight(); ++y) {
      int black = 0;
      for (int x = 0; x < s.PixelWidth(); ++x) black += s.PointInPixels(x, y) == graphics::kBlack ? 1 : 0;
      if (black > 0) ++ink.rows;
      if (black > most) most = black, lineRow = y;
    }
    if (lineRow < 0) return ink;
    bool inked = true;
    int length = 0;
    for (int x = 7; x <= 57; ++x) {  // inside the sample line, 100 to 875 twips
      const bool here = s.PointInPixels(x, lineRow) == graphics::kBlack;
      if (here == inked) {
        ++length;
      } else {
        ink.runs.push_back(length);
        inked = here;
        length = 1;
      }
    }
    ink.runs.push_back(length);
    return ink;
  }

  bool application = (forms::EnsureApplication(), true);
  frmtime timeForm;
  frmchange form{timeForm};
};

TEST_F(StyleSwatchesTest, TheGreyPaletteDrawsEachSwatchsDashPattern) {
  portfolio.window[2].colorOption = 1;
  FillStyleSwatches(form, sharedDrawData.dashPen);
  const Ink thick = InkOf(0), solid = InkOf(4), dotted = InkOf(2);
  EXPECT_EQ(thick.rows, 2);
  EXPECT_EQ(thick.runs.size(), 1u);  // one unbroken line
  EXPECT_EQ(solid.rows, 1);
  EXPECT_EQ(solid.runs.size(), 1u);
  for (int k = 10; k <= 14; ++k) EXPECT_EQ(InkOf(k).runs, solid.runs) << k;
  EXPECT_EQ(dotted.rows, 1);
  // Dots a quarter and gaps a third of the underscore's width, a pixel or two each: the line is
  // broken again and again (a gap of under two pixels may vanish where both dots round onto it).
  EXPECT_GE(dotted.runs.size(), 20u);
  EXPECT_EQ(form.Swatch(3).PointInPixels(2, 2), static_cast<graphics::Color>(form.BackColor()));

  // For a person to judge: the fifteen swatches in their three rows.
  auto sheet = graphics::Surface::ForScreen(5 * 69, 3 * 29);
  sheet->SetScaleMode(graphics::ScaleMode::Pixels);
  for (int k = 0; k < kSwatches; ++k) {
    const int row = k / 5, column = k % 5;
    sheet->PaintPicture(form.Swatch(k), column * 69, row * 29);
  }
  EXPECT_TRUE(sheet->SavePng("style_swatches_grey.png"));
}

TEST_F(StyleSwatchesTest, TheColourPaletteShowsPlainFieldsAfterTheGreyOne) {
  portfolio.window[2].colorOption = 1;
  FillStyleSwatches(form, sharedDrawData.dashPen);
  portfolio.window[2].colorOption = 0;
  FillStyleSwatches(form, sharedDrawData.dashPen);
  for (int k = 0; k < kSwatches; ++k) {
    EXPECT_EQ(InkOf(k).rows, k == 0 ? form.Swatch(0).PixelHeight() : 0) << k;  // black fills swatch 0
    EXPECT_EQ(form.Swatch(k).PointInPixels(32, 12), graphics::PaletteColor(k)) << k;
  }
}

}  // namespace
}  // namespace vesk::dialogs
