/*
 * Checks the renderer that gives each profile a box of its own. The first tests call its helpers
 * directly: the grid of boxes, the date text and the shortening of a path. The others draw a whole
 * window or PDF page through the fixture and look at the placed boxes, the side file, the
 * statistics and the messages. The window tests switch multiplotFlag on before drawing.
 */
#include "postprocessor/render/ProfilesSeparated.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/portfolio/PlotSideFileWriter.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/render/ProfileFixture.h"

namespace vesk {
namespace {

using SeparatedTest = ProfileTest;

TEST(SeparatedLayoutTest, BoxesFillRowsFromTheLeft) {
  // Up to 5 boxes share one row, up to 12 two rows, and 13 to 15 take three. The columns are the
  // count divided by the rows, rounded up: 7 boxes in 2 rows need 4.
  const int rows[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3};
  const int columns[] = {1, 2, 3, 4, 5, 3, 4, 4, 5, 5, 6, 6, 5, 5, 5};
  for (int n = 1; n <= 15; ++n) {
    EXPECT_EQ(SeparatedGrid(n).rows, rows[n - 1]) << n;
    EXPECT_EQ(SeparatedGrid(n).columns, columns[n - 1]) << n;
  }
  // Counts outside 1 to 15 have no grid, and zero rows says so.
  EXPECT_EQ(SeparatedGrid(0).rows, 0);
  EXPECT_EQ(SeparatedGrid(16).rows, 0);
}

TEST(SeparatedLayoutTest, TheDateShowsTheRecordsMonthAndTheDaysTimeToTheMinute) {
  OutputRecord record;
  // A single digit, to show that the day of the month is padded to 05.
  record.dayOfMonth = 5;
  record.year = 1998;
  struct Case {
    const char* month;
    double day;
    const char* text;
  };
  // English month names are cut to three letters with a capital first, whatever their case. Other
  // names only lose their trailing blanks. The time comes from the fraction of the day: 12.5 / 24
  // gives 12:30.
  const Case cases[] = {
      {"JANUARY  ", 123 + 12.5 / 24, "Jan05 1998 12:30"},
      {"january  ", 123 + (12 + 59.0 / 60 + 50.0 / 3600) / 24, "Jan05 1998 13:00"},  // 12:59:50
      {"September", 123 + (23 + 59.0 / 60 + 50.0 / 3600) / 24, "Sep05 1998 24:00"},  // no day to carry into
      {"Sept     ", 123, "Sept05 1998 00:00"},
      {"janvier  ", 123.25, "janvier05 1998 06:00"},
  };
  for (const Case& c : cases) {
    record.monthName = c.month;
    EXPECT_EQ(ProfileDateText(record, c.day), c.text) << c.month;
  }
}

TEST(SeparatedLayoutTest, FitPathToWidthShortensTheFolderOnly) {
  auto surface = graphics::Surface::ForScreen(100, 100);
  surface->SetFontName("Arial");
  surface->SetFontSize(8);
  const std::string path = "/home/modeller/runs/second/run2.w2p";
  // The path is measured with two extra letters as a margin, so this width is just enough to leave
  // it whole.
  const double wide = surface->TextWidth(path + "XX") + 1;
  EXPECT_EQ(FitPathToWidth(path, wide, *surface), path);
  // Just wide enough for a folder cut to "/home/mod", so the path must be shortened but keep part
  // of its folder.
  const double narrow = surface->TextWidth("/home/mod.../run2.w2pXX") + 0.5;
  const std::string fitted = FitPathToWidth(path, narrow, *surface);
  // The last 12 characters are the dots, the separator and the file name.
  EXPECT_EQ(fitted.substr(fitted.size() - 12), ".../run2.w2p");
  EXPECT_LT(surface->TextWidth(fitted + "XX"), narrow);
  // The file name is never cut, so the result may be wider than asked. A path without a folder
  // comes back unchanged.
  EXPECT_EQ(FitPathToWidth(path, 1, *surface), ".../run2.w2p") << "the whole folder goes";
  EXPECT_EQ(FitPathToWidth("C:\\runs\\run2.w2p", 1, *surface), "...\\run2.w2p");
  EXPECT_EQ(FitPathToWidth("run2.w2p", 1, *surface), "run2.w2p");
}

TEST_F(SeparatedTest, SevenItemsTakeTwoRowsOfFourInTheUpperFourFifths) {
  portfolio.window[1].multiplotFlag = 1;
  for (int n = 1; n <= 7; ++n) AddItem(n);
  Draw(DrawProfilesSeparated);
  const double W = Canvas().Width(), H = Canvas().Height();
  // The window has 16 boxes, numbered from 0, and those beyond the seventh item must stay
  // unplaced.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(window.placed[static_cast<size_t>(k)], k < 7) << k;
  const auto& box4 = window.placement[4];  // the first box of the second row
  EXPECT_DOUBLE_EQ(box4[0], 0);
  // Entries are left, top, width, height. Two rows share 0.8 of the height, so each is 0.4 high
  // and the second starts at 0.4.
  EXPECT_DOUBLE_EQ(box4[1], H * 0.4);
  EXPECT_DOUBLE_EQ(box4[2], W / 4);
  EXPECT_DOUBLE_EQ(box4[3], H * 0.4);
  // Box 6 is the third in its row, two quarter widths from the left.
  EXPECT_DOUBLE_EQ(window.placement[6][0], W / 2);
  // Each box is scaled around the window's axes and framed at yMin and yMax.
  graphics::Surface& box = *window.SubPlotBox(0);
  // The margins are shares of the axis ranges: 8 % of 12 puts the left edge at -0.96, and 30 % of
  // 60 puts the top at 118.
  EXPECT_DOUBLE_EQ(box.ScaleLeft(), 0 - 0.08 * 12);
  EXPECT_DOUBLE_EQ(box.ScaleTop(), 100 + 0.3 * 60);
  EXPECT_EQ(box.Point(6, 40), graphics::kBlack);
  EXPECT_EQ(box.Point(6, 100), graphics::kBlack);
}

TEST_F(SeparatedTest, TheSideFileHoldsTheSecondTitleLineThePointsAndTheField) {
  portfolio.window[1].multiplotFlag = 1;
  portfolio.window[1].statisticsFlag = 1;
  const int i = AddItem(10);
  GiveFieldData(i, "10 2.5 90 3.5\n10 2.5 97 4\n");
  AddItem(20);
  GiveFieldData(2, "5 2.5 90 3.5\n");  // another day: the block stays empty
  Draw(DrawProfilesSeparated);
  const std::vector<std::string> lines = SideFileLines();
  // First item: 2 title lines, 11 points, the field header and 2 observations. Second item: 2, 11
  // and a header alone. That makes 30 lines.
  ASSERT_EQ(lines.size(), 2u + 11 + 3 + 2 + 11 + 1);
  EXPECT_EQ(lines[0], kSideFileCurveHeader);
  EXPECT_EQ(lines[1], "DAY:10.");
  EXPECT_EQ(lines[2], " 2             95 ");
  EXPECT_EQ(lines[12], " 10            50 ");
  EXPECT_EQ(lines[13], kSideFileFieldDataHeader);
  EXPECT_EQ(lines[14], " 3.5           90 ");
  EXPECT_EQ(lines[16], kSideFileCurveHeader);
  EXPECT_EQ(lines[17], "DAY:20.");
  EXPECT_EQ(lines.back(), kSideFileFieldDataHeader);
  EXPECT_EQ(portfolio.window[1].profileTitle[1], "run KM: 12.5");
  // 3.5 against 2.5 and 4 against the surface value 2.
  ASSERT_EQ(CurrentDrawCache().profileStatCount, 2);
  // The differences are 1 and 2, with a mean of 1.5. Elevation 97 is above the water at 95, so the
  // surface value is used.
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatistics.profileStats[1][1], 1.5);
  EXPECT_EQ(CurrentDrawCache().profileStatistics.profileStatLabel[1], "run KM: 12.5");
  // An item whose observations all miss still takes an entry, with a mean of 0.
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatistics.profileStats[2][1], 0);
  EXPECT_TRUE(window.SubPlotBox(0)->SavePng("profiles_separated.png"));

  // With dates in the legend the box shows the date, and the side file still the day.
  portfolio.window[1].legendDateFlag = 1;
  Draw(DrawProfilesSeparated);
  EXPECT_EQ(SideFileLines()[1], "DAY:10.");
}

TEST_F(SeparatedTest, BlackAndWhiteDrawsTheNeighbouringDaysInBlackPatterns) {
  portfolio.window[1].multiplotFlag = 1;
  portfolio.window[1].multidayFlag = 1;
  AddItem(10);
  auto colouredPixels = [&] {
    graphics::Surface& box = *window.SubPlotBox(0);
    int n = 0;
    for (int y = 0; y < box.PixelHeight(); ++y)
      for (int x = 0; x < box.PixelWidth(); ++x) {
        const graphics::Color c = box.Point(box.FromPixelX(x), box.FromPixelY(y));
        n += c == graphics::PaletteColor(12) || c == graphics::PaletteColor(9);
      }
    return n;
  };
  Draw(DrawProfilesSeparated);
  EXPECT_GT(colouredPixels(), 0) << "yesterday light red, tomorrow light blue";
  portfolio.window[1].colorOption = 1;
  Draw(DrawProfilesSeparated);
  // The box is not cleared here, so a count of zero also needs the second drawing to remove the
  // colours of the first.
  EXPECT_EQ(colouredPixels(), 0);
  graphics::Surface& box = *window.SubPlotBox(0);
  int black = 0;
  // Elevation 75 is half way between layer 5 at 77.5 and layer 6 at 72.5, so the curve passes x =
  // 5.5 there. The scan covers 1 m on both sides.
  for (double y = 74; y <= 76; y += 0.1) black += box.Point(5.5, y) == graphics::kBlack;
  EXPECT_GT(black, 0) << "the profile is drawn";
  EXPECT_TRUE(box.SavePng("profiles_separated_bw.png"));
}

TEST_F(SeparatedTest, APrintedWindowLaysTheBoxesOutOnThePage) {
  portfolio.window[1].multiplotFlag = 1;
  portfolio.window[1].statisticsFlag = 1;
  GiveFieldData(AddItem(10), "10 2.5 90 3.5\n10 2.5 97 4\n");
  GiveFieldData(AddItem(20), "5 2.5 90 3.5\n");
  Draw(DrawProfilesSeparated, 1);
  const std::vector<std::string> lines = SideFileLines();
  EXPECT_EQ(lines[0], " 2             95 ") << "no curve headers on paper";
  EXPECT_EQ(CurrentDrawCache().profileStatCount, 0);
  // The absolute differences 1 and 2 from the first item; the second has no match and adds
  // nothing.
  EXPECT_DOUBLE_EQ(CurrentDrawCache().profileStatSums[1], 3);
  const std::string text = PdfText();
  // The text layer of the page may join a run of hyphens into fewer.
  for (const char* shown : {"run KM: 12.5", "DAY:10.", "DAY:20.", "A:1.50", "R:1.58", "A:------", "R:------"}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " in:\n" << text;
  }
}

TEST_F(SeparatedTest, AnUnreadableSecondRunIsReportedInTheResultAfterTheFirstRunsProfile) {
  PlotWindowSettings& s = portfolio.window[1];
  s.multiplotFlag = 1;
  s.multidayFlag = 1;
  s.secondProfileFlag = 1;
  // This file is never written, so reading the second run fails after the first one has been
  // drawn.
  s.secondModelFile = folder.File("second.w2p");
  AddItem(10);
  const RenderResult result = Draw(DrawProfilesSeparated);
  EXPECT_TRUE(prompter.messages.empty()) << "the driver shows the renderer's messages";
  EXPECT_EQ(result.messages, std::vector<std::string>{"Fatal Error reading geometry in file: " +
                                                      s.secondModelFile + "\rCould not open file"});
  EXPECT_TRUE(result.settingChanges.multidayOff);
  // s refers to the stored settings, so this shows that the change in the result was also kept by
  // Draw.
  EXPECT_EQ(s.multidayFlag, 0) << "a second run turns the neighbouring days off for good";
  EXPECT_EQ(s.profileTitle[1], "run KM: 12.5");
  const std::vector<std::string> lines = SideFileLines();
  // One block only: the second run adds neither a title nor points.
  ASSERT_EQ(lines.size(), 2u + 11);
  EXPECT_EQ(lines[2], " 2             95 ") << "the first run's profile";
}

TEST_F(SeparatedTest, AWindowWithoutItemsLeavesAnEmptySideFile) {
  portfolio.window[1].multiplotFlag = 1;
  Draw(DrawProfilesSeparated);
  // An empty text and not the fixture's placeholder, so the side file was created even though
  // nothing was drawn.
  EXPECT_EQ(SideFile(), "");
  EXPECT_FALSE(window.placed[0]);
}

}  // namespace
}  // namespace vesk
