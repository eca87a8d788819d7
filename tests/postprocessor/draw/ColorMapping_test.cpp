#include "postprocessor/draw/ColorMapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk {
namespace {

ColorScale ScaleOf(int16_t levels) {
  ColorScale scale;
  scale.scaleColorCount = levels;
  return scale;
}

TEST(ColorIndexForValueTest, RisingFallingAndEqualLimits) {
  const ColorScale five = ScaleOf(5);
  const struct {
    double value, start, end;
    int level;
  } cases[] = {
      // rising 0..10
      {-1, 0, 10, 1}, {0, 0, 10, 1}, {10, 0, 10, 5}, {12, 0, 10, 5}, {5, 0, 10, 3},
      {1.25, 0, 10, 2}, {1.24, 0, 10, 1},
      // falling 10..0
      {0, 10, 0, 5}, {-3, 10, 0, 5}, {10, 10, 0, 1}, {11, 10, 0, 1}, {7.5, 10, 0, 2},
      // equal limits: no division
      {3, 3, 3, 5}, {2, 3, 3, 5}, {3.01, 3, 3, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColorIndexForValue(c.value, c.start, c.end, five), c.level)
        << c.value << " on " << c.start << ".." << c.end;
  }
}

TEST(ColorIndexForValueTest, NotANumberAndOneLevelScales) {
  EXPECT_EQ(ColorIndexForValue(std::nan(""), 0, 10, ScaleOf(5)), 1);
  EXPECT_EQ(ColorIndexForValue(std::nan(""), 3, 3, ScaleOf(5)), 1);
  for (double v : {-1.0, 4.0, 11.0}) EXPECT_EQ(ColorIndexForValue(v, 0, 10, ScaleOf(1)), 1);
}

TEST(SelectColorPaletteTest, LoadsTheChosenPaletteAndIgnoresOtherOptions) {
  ColorScale scale = ScaleOf(3);
  scale.scaleColor[3] = 333;
  scale.mapPaletteCount = 2;
  scale.mapPaletteColor[1] = 11;
  scale.mapPaletteColor[2] = 12;
  scale.mapPaletteRed[2] = 200;
  scale.mapPaletteShownColor[2] = 1212;
  scale.greyPaletteCount = 4;
  for (int i = 1; i <= 4; ++i) {
    scale.greyPaletteColor[i] = 100 + i;
    scale.greyPaletteGreen[i] = 10 * i;
  }

  SelectColorPalette(2, scale);  // not a palette: the scale in use stays
  EXPECT_EQ(scale.scaleColorCount, 3);
  EXPECT_EQ(scale.scaleColor[3], 333);

  SelectColorPalette(0, scale);
  EXPECT_EQ(scale.scaleColorCount, 2);
  EXPECT_EQ(scale.scaleColor[2], 12);
  EXPECT_EQ(scale.scaleRed[2], 200);
  EXPECT_EQ(scale.scaleShownColor[2], 1212);
  EXPECT_EQ(scale.scaleColor[3], 333);  // levels above the count keep what they held

  SelectColorPalette(1, scale);
  EXPECT_EQ(scale.scaleColorCount, 4);
  EXPECT_EQ(scale.scaleColor[4], 104);
  EXPECT_EQ(scale.scaleGreen[3], 30);
}

TEST(SelectColorPaletteTest, ACountBeyondTheTableIsBounded) {
  ColorScale scale;
  scale.greyPaletteCount = 30000;
  SelectColorPalette(1, scale);
  EXPECT_EQ(scale.scaleColorCount, static_cast<int16_t>(scale.greyPaletteColor.Upper()));
}

}  // namespace
}  // namespace vesk
