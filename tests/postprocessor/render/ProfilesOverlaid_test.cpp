/*
 * Checks the renderer that draws all profiles of a window into one plot, mostly through what it
 * leaves behind: the side file, the hit boxes of the legend, the shared profile points and the
 * statistics. Each test adds items, draws on the window or a PDF page and compares these with
 * values worked out from the run. Since the constituent equals the layer number, the expected
 * profile is the same on each day and observations can be checked by hand. Messages are expected
 * in the result, never as prompts.
 */
#include "postprocessor/render/ProfilesOverlaid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/portfolio/PlotSideFileWriter.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/render/ProfileFixture.h"

namespace vesk {
namespace {

// The profile of segment 4 on any day: the surface, layers 2 to 10, the bottom.
const char* const kProfileLines[] = {" 2             95 ",   " 2             92.5 ", " 3             87.5 ",
                                     " 4             82.5 ", " 5             77.5 ", " 6             72.5 ",
                                     " 7             67.5 ", " 8             62.5 ", " 9             57.5 ",
                                     " 10            52.5 ", " 10            50 "};

// What one item adds to the side file when its legend is shown: the header, the title and the 11
// profile points.
std::vector<std::string> ProfileBlock(const std::string& title) {
  std::vector<std::string> lines{kSideFileCurveHeader, title};
  lines.insert(lines.end(), std::begin(kProfileLines), std::end(kProfileLines));
  return lines;
}

using OverlaidTest = ProfileTest;

TEST_F(OverlaidTest, EachProfileWritesItsLegendAndPointsToTheSideFile) {
  AddItem(10);
  AddItem(20, 3);
  AddItem(30, 0.5);
  const RenderResult result = Draw(DrawProfilesOverlaid);
  // The titles show the number format: 0.5 loses its leading zero and a whole day keeps its
  // decimal point.
  std::vector<std::string> expected = ProfileBlock(" run KM: 12.5  Day:10.");
  for (const std::string& line : ProfileBlock(" run KM: 3  Day:20.")) expected.push_back(line);
  for (const std::string& line : ProfileBlock(" run KM: .5  Day:30.")) expected.push_back(line);
  EXPECT_EQ(SideFileLines(), expected);
  // Checked on the raw text, because comparing separate lines does not show how they end.
  EXPECT_NE(SideFile().find("\r\n"), std::string::npos);
  EXPECT_TRUE(result.sideFileOpened);
  ASSERT_EQ(result.hitBoxes.size(), 3u);
  // The shared points are those of the item drawn last: the surface, nine layers and the bottom.
  // They are counted from 1, so number 11 is the bottom at 50.
  EXPECT_EQ(sharedDrawData.profilePoints.profilePointCount, 11);
  EXPECT_FLOAT_EQ(sharedDrawData.profilePoints.profilePointElevation[11], 50);
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(CurrentDrawCache().mainItem, 1);
  EXPECT_TRUE(Canvas().SavePng("profiles_overlaid.png"));
}

TEST_F(OverlaidTest, LegendRowsFillTheLeftColumnThenTheMiddleOneAndStopAtTen) {
  struct Case {
    int items;
    std::vector<double> rows;  // each row's text heights above yMax, in drawing order
    std::vector<bool> middle;
  };
  const Case cases[] = {
      {5, {3.5, 2.5, 1.5, 3.5, 2.5}, {false, false, false, true, true}},
      {12, {6.5, 5.5, 4.5, 3.5, 2.5, 1.5, 6.5, 5.5, 4.5, 3.5}, {false, false, false, false, false, false, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    // Starts each case with an empty portfolio; otherwise the second case would have 17 items.
    SetUp();
    for (int n = 1; n <= c.items; ++n) AddItem(n);
    const RenderResult result = Draw(DrawProfilesOverlaid);
    // The absolute value is needed because the scale's y axis points up, which can make a text
    // height negative.
    const double th = std::fabs(Canvas().TextHeight("X"));
    const double tw = Canvas().TextWidth("x");
    ASSERT_EQ(result.hitBoxes.size(), c.rows.size());
    for (size_t r = 0; r < c.rows.size(); ++r) {
      const HitBox& box = result.hitBoxes[r].box;
      EXPECT_EQ(result.hitBoxes[r].row, static_cast<int>(r + 1));
      // The top row's factor is the row count plus a half: 3.5 for the 3 rows of 5 items, 6.5 for
      // the 6 rows of 12. Each further row lies one text height lower.
      EXPECT_NEAR(box.MaxY, 100 + th * c.rows[r], 1e-9);
      EXPECT_NEAR(box.MinY, box.MaxY - th, 1e-9);
      // The second column starts at 6, the middle of the 0 to 12 axis, and the text is set in by
      // the width of one letter in both columns.
      EXPECT_NEAR(box.MinX, (c.middle[r] ? 6 : 0) + tw, 1e-9);
      EXPECT_GT(box.MaxX, box.MinX);
    }
    // Only the first ten items reach the side file.
    size_t headers = 0;
    // One header per curve written, so with 12 items the count shows that items 11 and 12 are left
    // out of the file as well as the legend.
    for (const std::string& line : SideFileLines()) headers += line == kSideFileCurveHeader;
    EXPECT_EQ(headers, c.rows.size());
  }
}

TEST_F(OverlaidTest, AHiddenLegendOrThePrinterWritesPointLinesOnly) {
  const int i = AddItem(1);
  AddItem(2);
  GiveFieldData(i, "1 2.5 90 3.5\n");
  portfolio.window[1].statisticsFlag = 1;
  std::vector<std::string> expected(std::begin(kProfileLines), std::end(kProfileLines));
  // The observation follows the points of its own item and comes before those of the next one.
  expected.push_back(kSideFileFieldDataHeader);
  expected.push_back(" 3.5           90 ");
  expected.insert(expected.end(), std::begin(kProfileLines), std::end(kProfileLines));

  portfolio.window[1].showLegend = 0;
  RenderResult result = Draw(DrawProfilesOverlaid);
  EXPECT_EQ(SideFileLines(), expected);
  EXPECT_TRUE(result.hitBoxes.empty());
  ASSERT_EQ(CurrentDrawCache().profileStatCount, 1);
  EXPECT_EQ(CurrentDrawCache().profileStatistics.profileStatLabel[1], "") << "no legend row, no label";

  portfolio.window[1].showLegend = 1;
  result = Draw(DrawProfilesOverlaid, 1);
  EXPECT_EQ(SideFileLines(), expected);
  EXPECT_TRUE(result.hitBoxes.empty());
  // The window drawing before this left a count of 1, so the print must have set it back.
  EXPECT_EQ(CurrentDrawCache().profileStatCount, 0) << "printing stores no statistics";
  // The difference is 3.5 - 2.5 = 1. A sum of 2 would mean that the window drawing's sums had been
  // carried over into this one.
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatSums[1], 1) << "but sums them";
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatSums[3], 1);
}

// Observations against the profile of day 1 at segment 4 (2 to 3 km), on a Y axis of 40 to 100.
// Field times are single precision: 1.51 is stored just below 1.51 and so lies within half a day
// and 0.01 of day 1, as 1.52 does not.
TEST_F(OverlaidTest, MatchedObservationsAreComparedWithTheProfileAtTheirElevation) {
  const int i = AddItem(1);
  GiveFieldData(i,
                "1.0  2.5  90    3.5\n"    // between layer 2 (92.5, 2) and 3 (87.5, 3): model 2.5
                "1.51 2.0  100   4\n"      // the near edge and the top of the axis, above the surface: 2
                "1.52 2.5  90    9\n"      // too late
                "1.0  3.0  40    13\n"     // the far edge and the bottom of the axis, below the bottom: 10
                "1.0  3.01 90    9\n"      // beyond the segment
                "1.0  2.5  39.9  9\n"      // below the axis
                "1.0  2.5  100.1 9\n");    // above it
  portfolio.window[1].statisticsFlag = 1;
  Draw(DrawProfilesOverlaid);
  const std::vector<std::string> lines = SideFileLines();
  // The last four lines are the field header and the three observations that match out of seven.
  const std::vector<std::string> field(lines.end() - 4, lines.end());
  EXPECT_EQ(field, (std::vector<std::string>{kSideFileFieldDataHeader, " 3.5           90 ", " 4             100 ",
                                             " 13            40 "}));
  // |3.5 - 2.5| + |4 - 2| + |13 - 10| = 6; 1 + 4 + 9 = 14.
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatSums[1], 6);
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatSums[2], 14);
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatSums[3], 3);
  ASSERT_EQ(CurrentDrawCache().profileStatCount, 1);
  // The mean absolute difference, 6 / 3, followed by the root of the mean square, about 2.16.
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatistics.profileStats[1][1], 2);
  EXPECT_NEAR(CurrentDrawCache().profileStatistics.profileStats[1][2], std::sqrt(14.0 / 3), 1e-12);
  // The label is the legend's text, including its leading blank.
  EXPECT_EQ(CurrentDrawCache().profileStatistics.profileStatLabel[1], " run KM: 12.5  Day:1.");
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatistics.profileStatDay[1], 1);
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatistics.profileStatLocation[1], 12.5);
}

TEST_F(OverlaidTest, APrintedWindowShowsTheLegendAndTheStatisticsRows) {
  // The three matching observations of the test above, so the same statistics can be expected on
  // paper.
  GiveFieldData(AddItem(1), "1.0 2.5 90 3.5\n1.51 2.0 100 4\n1.0 3.0 40 13\n");
  AddItem(2);  // no field data: its row shows dashes
  portfolio.window[1].statisticsFlag = 1;
  Draw(DrawProfilesOverlaid, 1);
  const std::string text = PdfText();
  // ABS 6 / 3 and RMS the root of 14 / 3, as above; pdftotext gives a run of blanks as one.
  for (const char* shown : {"run KM: 12.5 Day:1.", "run KM: 12.5 Day:2.", "2.000", "2.160", "-------"}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " in:\n" << text;
  }
}

TEST_F(OverlaidTest, ADayBetweenOutputsWarnsAndComparesNothing) {
  AddItem(1);
  // Outputs are one day apart, so day 1.5 is no closer to one than to the other and no record is
  // taken for it.
  const int late = AddItem(1.5);  // exactly half an interval from days 1 and 2
  GiveFieldData(late, "1.5 2.5 90 3.5\n");
  portfolio.window[1].statisticsFlag = 1;
  const RenderResult result = Draw(DrawProfilesOverlaid);
  EXPECT_TRUE(prompter.messages.empty()) << "the driver shows the renderer's warnings";
  EXPECT_EQ(result.messages, std::vector<std::string>{"irec1 error, iday, i,ii 1.5  2  2"});
  // Without this reset the 11 points of day 1 would still be there, and the observation would be
  // compared with the wrong day.
  EXPECT_EQ(sharedDrawData.profilePoints.profilePointCount, 0) << "the first item's points are not compared";
  // The legend row stays; the observation is drawn and written but not counted.
  EXPECT_EQ(result.hitBoxes.size(), 2u);
  std::vector<std::string> tail = SideFileLines();
  tail.erase(tail.begin(), tail.end() - 4);
  // The field header comes straight after the title, as the curve has no points between them.
  EXPECT_EQ(tail, (std::vector<std::string>{kSideFileCurveHeader, " run KM: 12.5  Day:1.5", kSideFileFieldDataHeader,
                                            " 3.5           90 "}));
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatSums[3], 0);
  // Only the second item has field data, so its statistics are entry 1: entries count the items
  // compared, not the slots.
  ASSERT_EQ(CurrentDrawCache().profileStatCount, 1);
  // With no observation compared the mean is stored as 0, not as the result of 0 / 0.
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatistics.profileStats[1][1], 0);
}

TEST_F(OverlaidTest, AModelInputFileAsFieldDataMatchesNoProfile) {
  // A real inflow-temperature file of the model: its observations have location -99 and depth 0.
  const int i = AddItem(2);
  portfolio.item[1].itemPlotFieldData = 1;
  portfolio.item[1].itemFieldDataFile = SOURCE_ROOT "/tests/postprocessor/portfolio/data/ce-qual-w2/tin_br1.npt";
  portfolio.window[1].statisticsFlag = 1;
  Draw(DrawProfilesOverlaid);
  // Shows that the file was really read, so the empty result below comes from the matching and not
  // from a failed read.
  EXPECT_GT(sharedDrawData.fieldObservations.fieldCount, 100);
  // The header being the last line means that not one observation was written: location -99 is
  // outside the segment's 2 to 3 km.
  EXPECT_EQ(SideFileLines().back(), kSideFileFieldDataHeader);
  EXPECT_EQ(CurrentDrawCache().profileStatistics.profileStats[static_cast<size_t>(i)][1], 0);
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatSums[3], 0);
}

TEST_F(OverlaidTest, TheProfileDayIsMovedIntoTheRunAndStoredBack) {
  AddItem(-5);
  AddItem(80);
  Draw(DrawProfilesOverlaid);
  // Days outside the run go to its nearest end, -5 to day 1 and 80 to day 50, and the portfolio
  // item itself is changed. The title then shows the moved day.
  EXPECT_DOUBLE_EQ(portfolio.item[1].itemPlotOptions[2].Number(), 1);
  EXPECT_DOUBLE_EQ(portfolio.item[2].itemPlotOptions[2].Number(), 50);
  EXPECT_NE(SideFile().find(" run KM: 12.5  Day:50."), std::string::npos);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(OverlaidTest, AnUnreadableRunIsReportedInTheResultAndTheNextItemIsDrawn) {
  AddItem(1);
  // Changed after the item was added, so the renderer looks for missing.w2p, which was never
  // written.
  portfolio.item[1].itemRunName = "missing";
  AddItem(2);
  const RenderResult result = Draw(DrawProfilesOverlaid);
  EXPECT_TRUE(prompter.messages.empty()) << "the driver shows the renderer's messages";
  EXPECT_EQ(result.messages, std::vector<std::string>{"Fatal Error reading geometry in file: " +
                                                      folder.File("missing.w2p") + "\rCould not open file"});
  EXPECT_EQ(result.hitBoxes.size(), 2u) << "both legend rows";
  // The unread run keeps its legend but has no points.
  std::vector<std::string> expected{kSideFileCurveHeader, " missing KM: 12.5  Day:1."};
  for (const std::string& line : ProfileBlock(" run KM: 12.5  Day:2.")) expected.push_back(line);
  EXPECT_EQ(SideFileLines(), expected);
}

TEST_F(OverlaidTest, BlackAndWhiteDrawsEveryCurveInBlack) {
  // Each item gets one observation on its own day, so the markers are drawn as well and must also
  // turn black.
  for (int n = 1; n <= 3; ++n) GiveFieldData(AddItem(n * 10), std::to_string(n * 10) + " 2.5 70 " + std::to_string(n) + "\n");
  auto colours = [&] {
    int coloured = 0;
    for (int y = 0; y < Canvas().PixelHeight(); ++y)
      for (int x = 0; x < Canvas().PixelWidth(); ++x) {
        // Point takes scale coordinates, so each pixel index is converted first.
        const graphics::Color c = Canvas().Point(Canvas().FromPixelX(x), Canvas().FromPixelY(y));
        coloured += c != graphics::kBlack && c != graphics::kWhite;
      }
    return coloured;
  };
  Draw(DrawProfilesOverlaid);
  EXPECT_GT(colours(), 0) << "red, green and blue curves";
  // The coloured pixels of the first drawing would otherwise remain and be counted again.
  Canvas().Cls();
  portfolio.window[1].colorOption = 1;
  Draw(DrawProfilesOverlaid);
  EXPECT_EQ(colours(), 0);
  EXPECT_TRUE(Canvas().SavePng("profiles_overlaid_bw.png"));
}

}  // namespace
}  // namespace vesk
