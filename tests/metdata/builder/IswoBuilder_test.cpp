#include "metdata/builder/IswoBuilder.h"

#include <gtest/gtest.h>

#include "RecordLine.h"
#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "tests/metdata/finder/TempFolder.h"

namespace wendlor {
namespace {

// An ISWO record of 1 January 1995 in the columns of the archive discs.
std::string Iswo(const char* hour, const char* dir, const char* spd, const char* sky, const char* dbt,
                 const char* dpt, const char* pres) {
  // Column 7 stays blank, so the year is at 8 to 11, the month at 12 to 13 and the hour at 16 to
  // 17. Measured values are whole tenths: 2882 is 288.2 K and 0036 is 3.6 m/s.
  std::string l = Place("", 1, "723140");
  l = Place(l, 7, " 19950101");
  l = Place(l, 16, std::string(hour) + "00");
  for (auto [column, text] : {std::pair<size_t, const char*>{21, dir}, {25, spd}, {41, sky}, {95, dbt}, {100, dpt},
                              {105, pres}})
    l = Place(l, column, text);
  return l;
}

class IswoBuilderTest : public ::testing::Test {
 protected:
  base::Result<BuildOutcome, BuildErrorKind> Convert(const std::vector<std::string>& lines, MetModel model) {
    settings.model = model;
    settings.fillEveryHour = false;
    settings.outputFolder = folder.Path();
    std::string in = folder.Write("72314095", lines);
    return ConvertIswoFile(in, "/discs/723140/72314095.gz", "ISWO title", IswoFileNames(folder.Path(), "723140", "95"), settings);
  }
  BuildSettings settings;
  TempFolder folder;
};

TEST_F(IswoBuilderTest, LinesAreSkippedUnderTheirFirstFailedField) {
  // Records with two bad fields fix the order of the checks: temperature, dew point, wind speed,
  // then cloud.
  const std::vector<std::string> lines = {
      Iswo("00", "270", "0036", " 6", "2882", "2700", "10132"),  // kept
      Iswo("01", "270", "0036", " 9", "9999", "2700", "10132"),  // dbt, not cld
      Iswo("02", "999", "0036", " 6", "2882", "2700", "10132"),  // wdir for W2 only
      Iswo("03", "270", "0036", " 6", "2882", "2700", "99999"),  // pres for RQUAL only
      Iswo("04", "270", "9999", " 6", "2882", "9999", "10132"),  // dpt
      Iswo("05", "270", "9999", " 9", "2882", "2700", "10132"),  // wspd
      Iswo("06", "270", "0036", " 9", "2882", "2700", "10132"),  // cld
  };
  struct Case { MetModel model; SkipCounts counts; };
  // Both models skip five of the seven records, but not the same five: 02:00 fails only for W2 and
  // 03:00 only for RQUAL.
  for (Case c : {Case{MetModel::W2, {7, 1, 1, 1, 1, 1, 0}}, Case{MetModel::Rqual, {7, 1, 1, 1, 1, 0, 1}}}) {
    auto outcome = Convert(lines, c.model);
    ASSERT_TRUE(outcome) << outcome.error().message;
    const SkipCounts& got = outcome->counts;
    EXPECT_EQ((std::vector<long>{got.read, got.dbt, got.dpt, got.wspd, got.cld, got.wdir, got.pres}),
              (std::vector<long>{c.counts.read, c.counts.dbt, c.counts.dpt, c.counts.wspd, c.counts.cld,
                                 c.counts.wdir, c.counts.pres}));
  }
}

TEST_F(IswoBuilderTest, UnitsOfTheW2File) {
  // 288.2 - 273.2 gives 15.000 and 270.0 - 273.2 gives -3.200; subtracting 273.15 would give
  // 15.050 and fail here. Precipitation is written as the marker -99.00.
  auto outcome = Convert({Iswo("01", "270", "0036", " 6", "2882", "2700", "10132")}, MetModel::W2);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->resultPath, folder.File("met.ISWO.723140.95.npt"));
  EXPECT_EQ(base::ReadLines(outcome->resultPath).value(),
            (std::vector<std::string>{"ISWO title", "", kW2ColumnHead,
                                      "  1.0417  15.000  -3.200   3.600   4.712   7.500          -99.00"}));
}

TEST_F(IswoBuilderTest, AFieldWithoutANumberOrAMonthOutOfTheYearStopsTheBuild) {
  // Filler nines lead to a skip, but blanks are no number and stop the build, even in the
  // pressure, for which W2 skips nothing.
  std::string blankPressure = Place(Iswo("00", "270", "0036", " 6", "2882", "2700", "10132"), 105, "     ");
  std::string month13 = Place(Iswo("00", "270", "0036", " 6", "2882", "2700", "10132"), 12, "14");
  // 9E99 fits the four columns and reads as a number, but one far too large for an int, hence an
  // overflow and not a type mismatch.
  std::string yearBeyondInt = Place(Iswo("00", "270", "0036", " 6", "2882", "2700", "10132"), 8, "9E99");
  struct Case { std::string line; BuildErrorKind kind; const char* where; };
  for (const Case& c : {Case{blankPressure, BuildErrorKind::TypeMismatch,
                             "in file /discs/723140/72314095.gz, line 2, field pressure (columns 105-109)"},
                        Case{month13, BuildErrorKind::SubscriptOutOfRange,
                             "in file /discs/723140/72314095.gz, line 2, field month (columns 12-13)"},
                        Case{yearBeyondInt, BuildErrorKind::Overflow,
                             "in file /discs/723140/72314095.gz, line 2, field year (columns 8-11)"}}) {
    auto outcome = Convert({Iswo("00", "270", "0036", " 6", "2882", "2700", "10132"), c.line}, MetModel::W2);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, c.kind);
    EXPECT_EQ(outcome.error().where, c.where);
  }
  // A good record precedes the bad one in each case, and still no result file may be left behind.
  EXPECT_FALSE(base::FileExists(folder.File("met.ISWO.723140.95.npt")));
}

}  // namespace
}  // namespace wendlor
