/*
 * Checks the legend texts made from a window's table of band breaks. FourBreaks prepares a table
 * with gaps, BandLabels turns it into one label per band with its band and break numbers, and
 * BandBreakText writes a single value.
 */
#include "postprocessor/draw/BandLabels.h"

#include <gtest/gtest.h>

#include <vector>

namespace vesk {
namespace {

// A table with breaks 1, 2, 3 and 8 in use at the given values.
PlotWindowSettings FourBreaks(float b1, float b2, float b3, float b8) {
  PlotWindowSettings s;
  // All breaks are switched off first, so that only the four chosen ones count, whatever the
  // defaults are.
  for (int k = 1; k <= kBandBreaks; ++k) s.bandActive[k] = 0;
  const int used[] = {1, 2, 3, 8};
  const float values[] = {b1, b2, b3, b8};
  for (int i = 0; i < 4; ++i) {
    s.bandActive[used[i]] = 1;
    s.bandValue[used[i]] = values[i];
  }
  return s;
}

std::vector<std::string> Texts(const std::vector<BandLabel>& labels) {
  std::vector<std::string> texts;
  for (const BandLabel& l : labels) texts.push_back(l.label);
  return texts;
}

TEST(BandLabelsTest, BreakTextsAreCutNotRounded) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.25f, ".25"}, {1.23456f, "1.234"}, {1234.5678f, "1234.568"}, {-0.9999f, "-.999"}, {6, "6"},
               {1.5E-05f, "1.5E-05"}, {1E20f, "1E+20"}};
  // 1.23456 gives 1.234, where rounding would give 1.235. Very small and very large values keep
  // their exponent form.
  for (const auto& c : cases) EXPECT_EQ(BandBreakText(c.value), c.text) << c.value;
}

TEST(BandLabelsTest, RisingAndFallingTablesReadFromTheFirstBandOn) {
  const PlotWindowSettings rising = FourBreaks(1.5f, 3, 4.5f, 6);
  EXPECT_EQ(Texts(BandLabels(rising)), (std::vector<std::string>{"<1.5", "1.5-3", "3-4.5", "4.5-6", ">6"}));
  const std::vector<BandLabel> labels = BandLabels(rising);
  // Breaks 4 to 7 are unused, so band 8 follows band 3 and runs from break 3 to break 8. Band 9
  // lies beyond the last break and shares number 8.
  const int bands[] = {1, 2, 3, 8, 9}, breaks[] = {1, 2, 3, 8, 8};
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i].band, bands[i]);
    EXPECT_EQ(labels[i].breakNo, breaks[i]);
  }
  const PlotWindowSettings falling = FourBreaks(40, 30, 20, 10);
  // In a falling table the first band lies above the first break, so the signs swap ends, but each
  // range still names its smaller value first.
  EXPECT_EQ(Texts(BandLabels(falling)), (std::vector<std::string>{">40", "30-40", "20-30", "10-20", "<10"}));
}

TEST(BandLabelsTest, BreakEightOutOfUseShowsNoBandBeyondIt) {
  PlotWindowSettings s = FourBreaks(1, 2, 3, 4);
  s.bandActive[8] = 0;
  EXPECT_EQ(Texts(BandLabels(s)), (std::vector<std::string>{"<1", "1-2", "2-3"}));
}

}  // namespace
}  // namespace vesk
