/*
 * Checks the small settings files that adjust colors, plot margins and the portfolio folder. The
 * color and margin readers work on top of defaults: the caller fills the structure first, and a
 * missing or short file changes only what it has data for. A color map that is read replaces the
 * scale and its palette copy together, so the two keep the same count.
 */
#include "postprocessor/portfolio/PaletteFiles.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace vesk {
namespace {

// The components move in steps of 8. Blue climbs from 127 to 255 at color 17, as 127 + 16 * 8,
// then green rises, blue falls as red rises, green falls, and red drops to 191 at color 121. The
// missing file leaves this map in place.
TEST(PaletteFiles, DefaultColorMapWithoutAFile) {
  ColorScale scale;
  BuildDefaultColorMap(scale);
  ReadColorMap("/nonexistent/colormap.dat", scale);
  ASSERT_EQ(scale.scaleColorCount, 121);
  EXPECT_EQ(scale.scaleColor[1], RgbColor(63, 63, 127));
  EXPECT_EQ(scale.scaleColor[17], RgbColor(63, 63, 255));
  EXPECT_EQ(scale.scaleColor[18], RgbColor(63, 71, 255));
  EXPECT_EQ(scale.scaleColor[42], RgbColor(63, 255, 247));
  EXPECT_EQ(scale.scaleColor[65], RgbColor(63, 255, 63));
  EXPECT_EQ(scale.scaleColor[66], RgbColor(71, 255, 63));
  EXPECT_EQ(scale.scaleColor[90], RgbColor(255, 247, 63));
  EXPECT_EQ(scale.scaleColor[114], RgbColor(247, 63, 63));
  EXPECT_EQ(scale.scaleColor[121], RgbColor(191, 63, 63));
  EXPECT_EQ(scale.mapPaletteCount, 121);
  EXPECT_EQ(scale.mapPaletteColor[90], scale.scaleColor[90]);
  EXPECT_EQ(scale.mapPaletteBlue[1], 127);
}

TEST(PaletteFiles, ColorMapFileReplacesTheScale) {
  TempFolder dir;
  ColorScale scale;
  BuildDefaultColorMap(scale);
  ReadColorMap(dir.Write("colormap.dat", "3\r\n0, 0, 255\r\n  127.6,128,0\r\n255,0,0\r\n"), scale);
  ASSERT_EQ(scale.scaleColorCount, 3);
  EXPECT_EQ(scale.scaleColor[2], RgbColor(128, 128, 0)) << "components rounded";
  // The scale keeps the unrounded 127.6 beside the color, whose red is rounded to 128.
  EXPECT_DOUBLE_EQ(scale.scaleRed[2], 127.6);
  EXPECT_EQ(scale.mapPaletteCount, 3);
  EXPECT_EQ(scale.mapPaletteColor[3], RgbColor(255, 0, 0));

  // More levels announced than given, or than the palette holds, read what is there.
  ColorScale shortScale;
  BuildDefaultColorMap(shortScale);
  ReadColorMap(dir.Write("short.dat", "500\n1,2,3\n4,5,6\n7,8"), shortScale);
  // The header announces 500 colors, but "7,8" lacks its third component, so only two complete
  // lines count.
  EXPECT_EQ(shortScale.scaleColorCount, 2);
  EXPECT_EQ(shortScale.mapPaletteCount, 2);
}

// Color i of the file goes to cell 14 + i, so 24 colors fill cells 15 to 38 and the last six of
// the 30 are not used. Cell 14 keeps its earlier color.
TEST(PaletteFiles, DiscreteColorsRecolourCellsFromFifteen) {
  TempFolder dir;
  CategoryColors colors;
  colors.fill(RgbColor(0, 0, 128));
  std::string text = "30\n";
  for (int i = 1; i <= 30; ++i) text += std::to_string(i) + ",0,0\n";
  ReadDiscreteColors(dir.Write("discretecolors.dat", text), colors);
  EXPECT_EQ(colors[14], RgbColor(0, 0, 128));
  EXPECT_EQ(colors[15], RgbColor(1, 0, 0));
  EXPECT_EQ(colors[38], RgbColor(24, 0, 0)) << "at most 24 groups";
}

// The checked greys fit steps of 3 up to color 31, as 1 + 30 * 3 = 91, and steps of 1 after it, as
// 91 + 149 = 240 at color 180.
TEST(PaletteFiles, GreyPalette) {
  ColorScale scale;
  BuildGreyPalette(scale);
  ASSERT_EQ(scale.greyPaletteCount, 180);
  EXPECT_EQ(scale.greyPaletteColor[1], RgbColor(1, 1, 1));
  EXPECT_EQ(scale.greyPaletteColor[30], RgbColor(88, 88, 88));
  EXPECT_EQ(scale.greyPaletteColor[31], RgbColor(91, 91, 91));
  EXPECT_EQ(scale.greyPaletteColor[180], RgbColor(240, 240, 240));
}

TEST(PaletteFiles, WhiteSpaceLinesStoreEachPanelPairUpperEdgeFirst) {
  TempFolder dir;
  std::string text;
  for (int line = 1; line <= 15; ++line) text += " " + std::to_string(line) + ".5\r\n";
  PlotMargins margins;
  ReadWhiteSpace(dir.Write("whitespace.dat", text), margins);
  EXPECT_DOUBLE_EQ(margins.plotMargin01, 1.5);
  EXPECT_DOUBLE_EQ(margins.plotMargin11, 11.5);
  EXPECT_DOUBLE_EQ(margins.plotMargin13, 12.5);
  EXPECT_DOUBLE_EQ(margins.plotMargin12, 13.5);
  EXPECT_DOUBLE_EQ(margins.plotMargin15, 14.5);
  EXPECT_DOUBLE_EQ(margins.plotMargin14, 15.5);

  PlotMargins partial;
  ReadWhiteSpace(dir.Write("partial.dat", ".3\n.4\n"), partial);
  EXPECT_DOUBLE_EQ(partial.plotMargin02, 0.4);
  EXPECT_DOUBLE_EQ(partial.plotMargin03, 0.2) << "missing lines keep their defaults";
}

TEST(PaletteFiles, PortfolioFolderAndMarker) {
  TempFolder program;
  // The folder names itself here because the path must exist to be accepted; only the first line
  // is used, without its line end.
  program.Write("portfoliofolder.dat", program.Path() + "\r\nignored\r\n");
  EXPECT_EQ(ReadPortfolioFolder(program.Path()), program.Path());
  program.Write("portfoliofolder.dat", "/nonexistent/folder\r\n");
  EXPECT_EQ(ReadPortfolioFolder(program.Path()), "");

  EXPECT_EQ(TestAutoConvert(program.Path()), 0);
  // An empty file is enough: its presence gives 1, not its content.
  program.Write("autoconvert.dat", "");
  EXPECT_EQ(TestAutoConvert(program.Path()), 1);
}

}  // namespace
}  // namespace vesk
