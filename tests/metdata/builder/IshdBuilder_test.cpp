/*
 * Sends hourly ISHD records through the conversion to W2 or RQUAL met files and checks the lines,
 * the skip counts and the error texts. The head line is read first, because it decides the
 * columns, and the same open source is then passed on to the conversion, so those two steps must
 * keep their order. Most records are built in the older fixed-column layout, and one literal pair
 * of lines covers the current one. The model of the last conversion stays in the settings, where
 * the reading of the result needs it to know the length of the head.
 */
#include "metdata/builder/IshdBuilder.h"

#include <gtest/gtest.h>

#include "RecordLine.h"
#include "platform/base/TextFile.h"
#include "tests/metdata/finder/TempFolder.h"

namespace wendlor {
namespace {

// The spacing is part of the test data: labels are found by their column, so one blank more or
// less would move expected places such as TEMP at 84.
const char* const kCurrentHead =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB MW MW MW MW AW AW AW AW W TEMP DEWP    SLP   ALT    "
    "STP MAX MIN PCP01 PCP06 PCP24 PCPXX SD";
const char* const kCurrentRecord =
    "722540 13904 201401081153 ***   0 ***   5 *** * * *  2.0 ** ** ** ** 61 10 ** ** *   40   39 1024.0 30.22 "
    "1005.2  43  40  0.02  0.04  0.04 ***** **";

// A record in the older layout: its last four fields 15 columns further right in 1978.
std::string Older(const char* stamp, const char* dir, const char* spd, const char* sky, const char* temp,
                  const char* dewp, const char* slp, const char* pcp) {
  // In 1978 the temperature moves from column 69 to 84 and the dew point from 74 to 89, while wind
  // and sky stay where they are.
  size_t shift = std::string(stamp).starts_with("1978") ? 15 : 0;
  std::string l = Place("", 1, "723140-13882");
  // The blank fills column 13, which puts the year at 14 to 17 and the month at 18 to 19.
  l = Place(l, 13, std::string(" ") + stamp);
  for (auto [column, text] : {std::pair<size_t, const char*>{27, dir}, {31, spd}, {43, sky}})
    l = Place(l, column, text);
  for (auto [column, text] : {std::pair<size_t, const char*>{69, temp}, {74, dewp}, {92, slp}, {113, pcp}})
    l = Place(l, column + shift, text);
  return l;
}

TEST(IshdColumns, AHeadLineOfTodaysConverterPlacesTheFieldsByTheirLabels) {
  IshdColumns c = IshdColumnsFromHeadLine(kCurrentHead);
  EXPECT_FALSE(c.shifts1978);
  EXPECT_EQ(c.temperature, (SourceColumn{84, 4}));
  EXPECT_EQ(c.pressure, (SourceColumn{94, 6}));
  EXPECT_EQ(c.precip, (SourceColumn{122, 5}));
  EXPECT_EQ(c.windDirection, (SourceColumn{27, 3}));
  EXPECT_EQ(c.year, (SourceColumn{14, 4}));
  EXPECT_EQ(c.temperature.Of(kCurrentRecord), "  40");
  EXPECT_EQ(c.dewPoint.Of(kCurrentRecord), "  39");
  EXPECT_EQ(c.pressure.Of(kCurrentRecord), "1024.0");
  EXPECT_EQ(c.precip.Of(kCurrentRecord), " 0.02");
  // A head line without the labels, or with them in the older places, keeps the older layout.
  EXPECT_EQ(IshdColumnsFromHeadLine("station 723140 hourly data"), StandardIshdColumns());
  // SLP goes to column 95 although its field starts at 92: the label ends at 97, where the six
  // characters of the field end.
  std::string olderHead(120, ' ');
  for (auto [column, label] : {std::pair<size_t, std::string>{27, "DIR"}, {31, "SPD"}, {43, "SKC"}, {69, "TEMP"},
                               {74, "DEWP"}, {95, "SLP"}, {113, "PCP01"}})
    olderHead.replace(column - 1, label.size(), label);
  EXPECT_EQ(IshdColumnsFromHeadLine(olderHead), StandardIshdColumns());
  // These offsets count from 0, so 68 is column 69 and 83 is column 84. Moving TEMP alone is
  // enough to leave the older layout.
  EXPECT_NE(IshdColumnsFromHeadLine(olderHead.replace(68, 4, "    ").replace(83, 4, "TEMP")), StandardIshdColumns());
}

// How the messages name the source: the archive the user chose and its entry.
const std::string kSource = "/ishd/723140.1995-1995.zip: 723140.txt";

class IshdBuilderTest : public ::testing::Test {
 protected:
  // Messages get kSource and not the path of the temporary file. An error from the head line is
  // returned as it is, before any conversion starts.
  base::Result<BuildOutcome, BuildErrorKind> Convert(const std::vector<std::string>& lines, const std::string& year,
                                                     MetModel model = MetModel::W2, bool fill = false) {
    settings.model = model;
    settings.fillEveryHour = fill;
    settings.outputFolder = folder.Path();
    SourceLines in;
    EXPECT_TRUE(in.Open(folder.Write("723140.txt", lines)));
    auto headLine = ReadIshdHeadLine(in, kSource);
    if (!headLine) return headLine.error();
    return ConvertIshdFile(in, headLine.value(), kSource, year, -5, "t", IshdFileNames(folder.Path(), "723140", year, -5),
                           settings);
  }
  std::vector<std::string> DataLines(const std::string& path) {
    // A W2 file has 3 head lines and an RQUAL file 6. The model is that of the latest conversion,
    // so read a result before converting for the other model.
    auto lines = base::ReadLines(path).value();
    return {lines.begin() + (settings.model == MetModel::W2 ? 3 : 6), lines.end()};
  }
  BuildSettings settings;
  TempFolder folder;
};

TEST_F(IshdBuilderTest, OnlyTheChosenYearIsWrittenAndCounted) {
  auto outcome = Convert({"head", Older("199412312300", "270", " 10", "CLR", "  59", "  50", "1013.0", " 0.10"),
                          Older("199501010500", "990", " 10", "BKN", "  59", "  50", "1013.0", " 0.10"),
                          Older("199501010600", "***", " 10", "***", "**59", "  50", "******", " ****"),
                          Older("199501010700", "180", "***", "OVC", "  59", "  50", "******", "*****"),
                          Older("199601010000", "270", " 10", "CLR", "  59", "  50", "1013.0", " 0.10")},
                         "1995");
  ASSERT_TRUE(outcome) << outcome.error().message;
  // The year is compared in GMT, before the shift: the 1996 record would be 19:00 on 31 December
  // 1995 at GMT-5 and is still not counted. The 06:00 record lacks several values but is counted
  // once, under its temperature.
  EXPECT_EQ(outcome->counts.read, 3);
  EXPECT_EQ(outcome->counts.dbt, 1);
  EXPECT_EQ(outcome->counts.wspd, 1);
  // 05:00 GMT is 00:00 at GMT-5; "990" blows from 270 degrees; 10 mph; 59 F; 0.10 inches.
  EXPECT_EQ(DataLines(outcome->resultPath),
            std::vector<std::string>{"  1.0000  15.000  10.000   4.470   4.712   7.500            2.54"});
}

// Asterisks for direction or sky repeat the record before, so 06:00 keeps 270 degrees and the
// 3.125 of SCT. Asterisks for precipitation give 0.00, so rain is not carried on.
TEST_F(IshdBuilderTest, FieldsOf1978AndTheCarriedSkyCode) {
  const std::vector<std::string> lines = {
      "head", Older("197801010500", "270", " 10", "SCT", "  41", "  32", "1000.5", " 0.20"),
      Older("197801010600", "***", "  0", "***", "  50", "  41", "******", " ****"),
      Older("197801010700", "180", "  0", "POB", "  32", "  32", "1001.0", "*****")};
  auto w2 = Convert(lines, "1978");
  ASSERT_TRUE(w2) << w2.error().message;
  // 180 degrees is expected as 3.141, while pi rounded to three decimals is 3.142; a finer
  // conversion factor would change this line.
  EXPECT_EQ(DataLines(w2->resultPath),
            (std::vector<std::string>{"  1.0000   5.000   0.000   4.470   4.712   3.125            5.08",
                                      "  1.0417  10.000   5.000   0.000   4.712   3.125            0.00",
                                      "  1.0833   0.000   0.000   0.000   3.141   5.000            0.00"}));
  // RQUAL keeps the line of a missing pressure, as -999, and the fill keeps it missing.
  auto rqual = Convert(lines, "1978", MetModel::Rqual);
  ASSERT_TRUE(rqual) << rqual.error().message;
  auto rim = DataLines(rqual->resultPath);
  // RQUAL has cloud as a fraction: 3.125 tenths are 0.3125, expected as 0.313. The 07:00 record
  // gives no line here, though it gives one for W2.
  ASSERT_EQ(rim.size(), 2u);
  EXPECT_EQ(rim[0].substr(0, 48), "780101 0   0.313   5.000   0.000  1000.5   4.470");
  EXPECT_EQ(rim[1].substr(0, 16), "780101 1   0.313");
  EXPECT_EQ(rim[1].substr(32, 8), "  -999.0");
}

TEST_F(IshdBuilderTest, AFileOfTodaysConverterReadsItsTemperature) {
  // 40 F is (40 - 32) / 1.8 = 4.444 C, 06:53 is 6.883 / 24 = 0.2868 of a day, and 0.02 inches are
  // 0.508 mm, written as 0.51.
  auto outcome = Convert({kCurrentHead, kCurrentRecord}, "2014");
  ASSERT_TRUE(outcome) << outcome.error().message;
  EXPECT_EQ(outcome->counts.dbt, 0);
  // 40 F at 11:53 GMT on 8 January, 06:53 at GMT-5; calm, its direction taken as 270; no sky code.
  EXPECT_EQ(DataLines(outcome->resultPath),
            std::vector<std::string>{"  8.2868   4.444   3.889   0.000   4.712   0.000            0.51"});
}

TEST_F(IshdBuilderTest, AValueWithoutANumberStopsTheBuildNamingTheSourceLineAndField) {
  const std::string good = Older("199501010500", "270", " 10", "CLR", "  59", "  50", "1013.0", " 0.10");
  struct Case { std::string line; const char* where; };
  const Case cases[] = {
      {Older("199501010500", "270", " 1a", "CLR", "  59", "  50", "1013.0", " 0.10"),
       "field wind speed (columns 31-33)"},
      // A text cut in the middle of a record: the temperature is there, the dew point is not.
      {good.substr(0, 72), "field dew point (columns 74-77)"},
      {Place(good, 18, "x1"), "field month (columns 18-19)"},
  };
  for (const Case& c : cases) {
    auto outcome = Convert({"head", good, c.line}, "1995");
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, BuildErrorKind::TypeMismatch);
    EXPECT_EQ(outcome.error().where, "in file " + kSource + ", line 3, " + c.where);
    EXPECT_EQ(BuildErrorText(outcome.error()), "Error 13\r\rType mismatch\r\rin file " + kSource + ", line 3, " + c.where);
  }
  // A year with no record to fill is refused naming the source, not the intermediate file.
  auto nothing = Convert({"head", good}, "1996", MetModel::W2, true);
  ASSERT_FALSE(nothing);
  EXPECT_EQ(BuildErrorText(nothing.error()),
            "Error 62\r\rInput past end of file: no observation to write\r\rin file " + kSource);
  // With no lines at all the reading of the head already fails, and the conversion is not reached.
  auto empty = Convert({}, "1995");
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error().kind, BuildErrorKind::InputPastEnd);
}

TEST(IshdZone, LabelQuestionAndTitle) {
  ZoneShift none = ReadZoneAdjustment("None");
  EXPECT_TRUE(none.none);
  EXPECT_EQ(none.hours, 0);
  ZoneShift west = ReadZoneAdjustment("GMT-5");
  EXPECT_FALSE(west.none);
  EXPECT_EQ(west.hours, -5);
  // The offset in days is -5 / 24, shown with 15 decimals.
  EXPECT_EQ(ZoneShiftQuestion(west),
            "GMT time offset assumed to be = -5 hrs. = -0.208333333333333 day.\r\rContinue?");
  EXPECT_EQ(ReadZoneAdjustment("GMT5.5").hours, 5.5);
  // Tabs of the station row become blanks and its fourth field is dropped. An offset of 0 is still
  // written out, as GMT0hr.
  EXPECT_EQ(IshdTitle("723140\tCHATTANOOGA\tUS\t1.0", "1995", -5), "ISHD 723140 CHATTANOOGA US YEAR=1995 time offset=GMT-5hr");
  EXPECT_EQ(IshdTitle("723140\tCHATTANOOGA\tUS", "1995", 0), "ISHD 723140 CHATTANOOGA US YEAR=1995 time offset=GMT0hr");
}

}  // namespace
}  // namespace wendlor
