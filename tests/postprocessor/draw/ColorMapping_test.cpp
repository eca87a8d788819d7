/*
 * Checks how a value becomes a colour in two ways, and how a palette is loaded into the scale.
 * ColorIndexForValue spreads the levels evenly between two limits, while BandColorForValue looks
 * the value up in a window's table of breaks. SelectColorPalette copies one of two stored palettes
 * into the scale in use. The tests go through both directions of the limits and breaks, and
 * through the inputs that fit no level, band or palette.
 */
#include "postprocessor/draw/ColorMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>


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

// Not-a-number has no place between the limits and falls to level 1, also when the limits are
// equal.
TEST(ColorIndexForValueTest, NotANumberAndOneLevelScales) {
  EXPECT_EQ(ColorIndexForValue(std::nan(""), 0, 10, ScaleOf(5)), 1);
  EXPECT_EQ(ColorIndexForValue(std::nan(""), 3, 3, ScaleOf(5)), 1);
  for (double v : {-1.0, 4.0, 11.0}) EXPECT_EQ(ColorIndexForValue(v, 0, 10, ScaleOf(1)), 1);
  // A count beyond the scale's tables maps to their last level.
  EXPECT_EQ(ColorIndexForValue(11, 0, 10, ScaleOf(30000)), kScaleLevels);
}

TEST(SelectColorPaletteTest, LoadsTheChosenPaletteAndIgnoresOtherOptions) {
  ColorScale scale = ScaleOf(3);
  // A marker above the map palette's two levels, to show that loading a shorter palette does not
  // clear the rest.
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

// The count in the scale bounds later loops and lookups, so it is cut to the last index the
// palette table has.
TEST(SelectColorPaletteTest, ACountBeyondTheTableIsBounded) {
  ColorScale scale;
  scale.greyPaletteCount = 30000;
  SelectColorPalette(1, scale);
  EXPECT_EQ(scale.scaleColorCount, static_cast<int16_t>(scale.greyPaletteColor.Upper()));
}

}  // namespace
}  // namespace vesk

namespace vesk {
namespace {

// Band colours 101..109 so that each band shows by its number.
PlotWindowSettings BandTable(std::initializer_list<std::pair<int, float>> activeBreaks,
                             float break8, bool break8Active) {
  PlotWindowSettings window;
  for (int k = 1; k <= kBandColors; ++k) window.bandColor[k] = static_cast<int16_t>(100 + k);
  for (const auto& [k, value] : activeBreaks) {
    window.bandValue[k] = value;
    window.bandActive[k] = 1;
  }
  // Break 8 is written last and whether or not it is active, because its value closes the table in
  // either case.
  window.bandValue[kBandBreaks] = break8;
  window.bandActive[kBandBreaks] = break8Active ? 1 : 0;
  return window;
}

int16_t BandOf(double value, const PlotWindowSettings& window) {
  // No band has the colour -1, so getting it back shows that the lookup matched nothing and left
  // its argument alone.
  int16_t colour = -1;
  BandColorForValue(value, window, colour);
  return colour;
}

// A value equal to a break belongs to the band beyond it, so 10 gives 102. From the last active
// break up to break 8 the colour is 108 and not 104, as breaks 4 to 7 are inactive; from 40 on it
// is 109.
TEST(BandColorForValueTest, RisingTableTakesTheBandBeyondABreak) {
  const auto window = BandTable({{1, 10}, {2, 20}, {3, 30}}, 40, true);
  const std::pair<double, int16_t> cases[] = {
      {9.99, 101}, {10, 102}, {19.9, 102}, {20, 103}, {29.9, 103}, {30, 108}, {39.9, 108},
      {40, 109},   {1e6, 109}, {-1e6, 101}};
  for (const auto& [value, band] : cases) EXPECT_EQ(BandOf(value, window), band) << value;
}

TEST(BandColorForValueTest, FallingTableIsTheMirrorImage) {
  const auto window = BandTable({{1, 40}, {2, 30}, {3, 20}}, 10, true);
  const std::pair<double, int16_t> cases[] = {
      {41, 101}, {40, 102}, {30.1, 102}, {30, 103}, {20, 108}, {10.1, 108}, {10, 109}, {-5, 109}};
  for (const auto& [value, band] : cases) EXPECT_EQ(BandOf(value, window), band) << value;
}

// With break 8 inactive the stretch from 30 to 50 has no band, where an active one would give it
// 108.
TEST(BandColorForValueTest, GapBeforeAnInactiveBreakEightMatchesNothing) {
  const auto window = BandTable({{1, 10}, {2, 20}, {3, 30}}, 50, false);
  EXPECT_EQ(BandOf(40, window), -1);  // left as it was
  EXPECT_EQ(BandOf(25, window), 103);
  EXPECT_EQ(BandOf(50, window), 109);  // break 8 closes the table even when inactive
}

// With one active break at 10, a value below it takes the first band and one past break 8 the
// last, but 20 lies between them and matches nothing. Without an active break even the first band
// is out of reach.
TEST(BandColorForValueTest, TablesWithoutTwoActiveBreaks) {
  EXPECT_EQ(BandOf(5, BandTable({}, 40, false)), -1);
  const auto single = BandTable({{1, 10}}, 40, false);
  EXPECT_EQ(BandOf(5, single), 101);
  EXPECT_EQ(BandOf(45, single), 109);
  EXPECT_EQ(BandOf(20, single), -1);
}

}  // namespace
}  // namespace vesk
