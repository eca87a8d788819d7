/*
 * Pins the exact text the builders write: fixed-width data lines for the W2 and RQUAL models, the
 * report on skipped records, output file names and the station caption. Values go in as numbers
 * and come back as whole lines, so one shifted column or one lost decimal fails a comparison.
 * Lines that can be refused return a result that has to be checked before its value is read.
 */
#include "metdata/builder/MetFormats.h"

#include <gtest/gtest.h>

#include "metdata/builder/MetCalendar.h"

namespace wendlor {
namespace {

// Six columns of 8 characters and a last one of 16 make the 64. The direction goes in as radians:
// 270 / 57.3 is 4.712.
TEST(MetFormats, W2DataLineHasTheColumnsOfTheLayout) {
  auto line = W2DataLine({1.0417, 5.25, -1.5, 3.6, 270 / 57.3, 7.5, -99});
  ASSERT_TRUE(line);
  EXPECT_EQ(line.value(), "  1.0417   5.250  -1.500   3.600   4.712   7.500          -99.00");
  EXPECT_EQ(line.value().size(), 64u);
  EXPECT_EQ(kW2ColumnHead.size(), 64u);
  EXPECT_EQ(kRqualColumnHead.size(), 72u);
}

// Date and hour share the first 8 characters, so a one-digit hour is padded with a blank. The day
// is cut to four decimals first: 5/24 gives 1.2083, whose fraction times 24 is 4.9992, and the
// stamp must still say hour 5.
TEST(MetFormats, RqualLinesBeginWithTheDateAndTheHour) {
  const MetTables tables = BuildMetTables();
  struct Case { double day; const char* begins; };
  for (Case c : {Case{1 + 5 / 24.0, "950101 5"}, Case{1 + 23 / 24.0, "95010123"}}) {
    DayStamp stamp = DayToStamp("95", "  " + std::to_string(c.day).substr(0, 6), tables.cumulativeDays);
    auto line = RqualDataLine(stamp.stamp, stamp.hourText, {c.day, 0.75, 15, -3.2, 1013.2, 3.6, 0, 0});
    ASSERT_TRUE(line);
    EXPECT_EQ(line.value().substr(0, 8), c.begins);
    EXPECT_EQ(line.value(), std::string(c.begins) + "   0.750  15.000  -3.200  1013.2   3.600     0.0            0.00");
  }
}

// The same values give different text per builder: 45.678 becomes 45.68 or 45.7. At one decimal
// 1013.25 is an exact tie and has to go up to 1013.3.
TEST(MetFormats, TheRqualIntermediateLineWritesPressureAndRadiationInTheBuildersPattern) {
  const RqualValues v{1.0417, 0.75, 15, -3.2, 1013.25, 3.6, 45.678, 2.54};
  struct Case { MetBuilder builder; const char* line; };
  const Case cases[] = {
      {MetBuilder::Iswo, "  1.0417   0.750  15.000  -3.200 1013.25   3.600   45.68            2.54"},
      {MetBuilder::Ishd, "  1.0417   0.750  15.000  -3.200 1013.25   3.600   45.68            2.54"},
      // The LCD builder's pattern "#####0.0".
      {MetBuilder::Lcd, "  1.0417   0.750  15.000  -3.200  1013.3   3.600    45.7            2.54"},
  };
  for (const Case& c : cases) EXPECT_EQ(RqualIntermediateLine(v, c.builder).value(), c.line);
}

// With three decimals the value needs 13 characters and the column has 8. Writing it anyway would
// push the later columns out of place.
TEST(MetFormats, AValueTooWideForItsColumnIsRefused) {
  auto line = W2DataLine({1, 123456789.5, 0, 0, 0, 0, 0});
  ASSERT_FALSE(line);
  EXPECT_EQ(line.error().kind, BuildErrorKind::FieldRefused);
  EXPECT_NE(line.error().message.find("does not fit"), std::string::npos);
}

TEST(MetFormats, SkippedRecordsReport) {
  // W2 adds 400 and 38 to 438, exactly 5% of 8760. RQUAL also counts the 5 for pressure, giving
  // 443, which still rounds to 5%.
  SkipCounts counts;
  counts.read = 8760;
  counts.dbt = 400;
  counts.wspd = 38;
  counts.pres = 5;  // listed for RQUAL only
  EXPECT_EQ(SkippedRecordsReport(counts, MetModel::W2),
            "# records skipped due to data missing or out-of-range:\r\r438/8760 = 5%\r\r  #bad (dbt) = 400\r  "
            "#bad (dpt) = 0\r  #bad (cld) = 0\r  #bad (wspd) = 38\r  #bad (wdir) = 0\r\rFile will now open in editor.");
  EXPECT_NE(SkippedRecordsReport(counts, MetModel::Rqual).find("443/8760 = 5%"), std::string::npos);
  EXPECT_NE(SkippedRecordsReport(counts, MetModel::Rqual).find("#bad (pres) = 5\r\r"), std::string::npos);
  // 12 of 8760 is about 0.14%, which shows no digit before the percent sign. With nothing read the
  // text is 0%, and no division by zero may happen.
  SkipCounts few;
  few.read = 8760;
  few.dpt = 12;
  EXPECT_NE(SkippedRecordsReport(few, MetModel::W2).find("\r\r12/8760 = %\r\r"), std::string::npos);
  SkipCounts none;
  EXPECT_NE(SkippedRecordsReport(none, MetModel::W2).find("\r\r0/0 = 0%\r\r"), std::string::npos);
}

TEST(MetFormats, FileNames) {
  MetFileNames iswo = IswoFileNames("/p/temp", "723140", "95");
  EXPECT_EQ(iswo.direct, "/p/temp/met.ISWO.723140.95.npt");
  EXPECT_EQ(iswo.intermediate, "/p/temp/met.ISWO.723140.95.tmp");
  EXPECT_EQ(iswo.everyHour, "/p/temp/met.ISWO.723140.95.everyhr.npt");
  EXPECT_EQ(iswo.rim, "/p/temp/met.ISWO.723140.95.rim");
  // The hour shift appears in the every-hour and rim names but not in the direct one. A shift of
  // zero is still written, as GMT0hr.
  MetFileNames ishd = IshdFileNames("/p/temp", "723140", "1995", -5);
  EXPECT_EQ(ishd.direct, "/p/temp/met.ISHD.723140.1995.npt");
  EXPECT_EQ(ishd.everyHour, "/p/temp/met.ISHD.723140.GMT-5hr.1995.everyhr.npt");
  EXPECT_EQ(ishd.rim, "/p/temp/met.ISHD.723140.GMT-5hr.1995.rim");
  EXPECT_EQ(IshdFileNames("/p/temp", "723140", "1995", 0).everyHour, "/p/temp/met.ISHD.723140.GMT0hr.1995.everyhr.npt");
  EXPECT_EQ(IshdFileNames("/p/temp", "723140", "1995", 5.5).rim, "/p/temp/met.ISHD.723140.GMT5.5hr.1995.rim");
}

// Tabs become single blanks, and a row with fewer than three tabs is used whole.
TEST(MetFormats, StationTextIsTheRowUpToItsThirdTab) {
  EXPECT_EQ(StationText("723140\tCHATTANOOGA\tUS\t12.3\t210"), "723140 CHATTANOOGA US");
  EXPECT_EQ(StationText("723140\tCHATTANOOGA"), "723140 CHATTANOOGA");
}

}  // namespace
}  // namespace wendlor
