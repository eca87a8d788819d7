/*
 * Converts station files made of monthly blocks and checks the met files, warnings and refusals
 * that come out. A block is a month line, which also names the layout, a station line and
 * comma-separated hourly lines. The month line must come first, because the hourly lines hold only
 * the day and need its month, year and layout. Direction and sky carry over from one line to the
 * next, so the order of the lines in a test matters, even of those that are dropped. The fixture
 * converts for either model, with or without the every-hour fill, inside one temporary folder.
 */
#include "metdata/builder/LcdConverter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/base/TextFile.h"
#include "tests/metdata/finder/TempFolder.h"

namespace wendlor {
namespace {

// A line of the older hourly layout (WBAN, Date, Time, StationType, MaintenanceIndicator,
// SkyConditions, Visibility, WeatherType, DryBulbTemp, DewPointTemp, WetBulbTemp, RelativeHumidity,
// WindSpeed, WindDirection, WindCharGusts, ValForWindChar, StationPressure, PressureTendency,
// SeaLevelPressure, RecordType, PrecipTotal, Altimeter), as the station file keeps it: without the
// WBAN, its comma and the year and month of the date.
std::string Lcd(const std::string& day, const std::string& time, const std::string& sky, const std::string& dry,
                const std::string& dew, const std::string& speed, const std::string& dir, const std::string& pres,
                const std::string& precip) {
  // The 12 characters "03927,200301" are put in front only to be cut off again, so the line starts
  // with the day, as in "15,0053". The day may have any length, which lets a test pass 1105 or -3.
  std::string full = "03927,200301" + day + "," + time + ",0,-," + sky + ",10.00,-," + dry + "," + dew +
                     ",46,71," + speed + "," + dir + ",-,-," + pres + ",-,30.01,AA," + precip + ",30.00";
  return full.substr(12);
}

// A line of the quality-controlled layout: 44 fields, a flag after each value.
std::string Qclcd(const std::string& day, const std::string& sky, const std::string& dryC, const std::string& dewC,
                  const std::string& mph, const std::string& dir, const std::string& pres, const std::string& precip) {
  // The time is fixed at 0053, and the converter's temperatures are the Celsius ones at 12 and 20.
  // Year and month are cut off with the first 12 characters, so the line also fits a block of
  // another month, such as 02/2003.
  std::vector<std::string> f(44, "");
  f[0] = "03927", f[1] = "200501" + day, f[2] = "0053", f[3] = "0", f[4] = sky, f[6] = "10.00", f[10] = "50";
  f[12] = dryC, f[18] = "41", f[20] = dewC, f[22] = "71", f[24] = mph, f[26] = dir, f[30] = pres;
  f[38] = "AA", f[40] = precip, f[42] = "30.00";
  std::string full;
  for (size_t i = 0; i < f.size(); ++i) full += (i ? "," : "") + f[i];
  return full.substr(12);
}

std::string MonthLine(const std::string& mmyyyy, const std::string& format) {
  return "Month:," + mmyyyy + std::string(14, ' ') + "Format:," + format;
}

// Lines are split at blanks, so an empty column would shift the ones after it. In a W2 row 0 is
// the day, 3 the wind speed, 4 the direction, 5 the cloud and 6 the precipitation. A file that
// cannot be read fails the test and gives no rows.
std::vector<std::vector<std::string>> DataRows(const std::string& path, size_t headLines) {
  auto lines = base::ReadLines(path);
  EXPECT_TRUE(bool(lines)) << path;
  std::vector<std::vector<std::string>> rows;
  if (!lines) return rows;
  for (size_t i = headLines; i < lines.value().size(); ++i) {
    std::istringstream in(lines.value()[i]);
    std::vector<std::string> row;
    for (std::string v; in >> v;) row.push_back(v);
    rows.push_back(row);
  }
  return rows;
}

class LcdConverterTest : public ::testing::Test {
 protected:
  base::Result<BuildOutcome, BuildErrorKind> Convert(const std::vector<std::string>& lines, MetModel model,
                                                     bool fill = false) {
    settings.model = model;
    settings.fillEveryHour = fill;
    settings.outputFolder = folder.Path();
    std::string in = folder.Write("NCDC.lcd", lines);
    // The last six characters of this id, 003927, appear in the names of the every-hour files,
    // while the file the conversion writes is named after the station line.
    return ConvertLcdFile(in, "USW00003927", settings);
  }
  BuildSettings settings;
  TempFolder folder;
};

TEST_F(LcdConverterTest, BothLayoutsInW2UnitsUnderTheCleanedName) {
  auto lcd = Convert({MonthLine("01/2003", "LCD"), "Station Name:,A B, C/D", "",
                      Lcd("15", "0053", "FEW015 BKN250", "50", "41", "10", "270", "29.92", "T")},
                     MetModel::W2);
  ASSERT_TRUE(lcd) << lcd.error().message;
  // In the name blanks become dots, the comma goes and the slash becomes a hyphen, so that "A B,
  // C/D" cannot be taken for a folder path.
  EXPECT_EQ(lcd->resultPath, folder.File("met.NCDC.A.B.C-D.2003.npt"));
  auto head = base::ReadLines(lcd->resultPath);
  ASSERT_TRUE(head);
  EXPECT_EQ(head.value().at(0), "NCDC  A.B.C-D YEAR=2003");
  auto rows = DataRows(lcd->resultPath, 3);
  ASSERT_EQ(rows.size(), 1u);
  // 00:53 is 53 / 1440 = 0.0368 of a day and 50 F is 10 C. The speed of this layout is in knots:
  // 10 * 0.5144 = 5.144. Of the two sky groups BKN counts, and a trace, T, is expected as 0.03.
  EXPECT_EQ(rows[0], (std::vector<std::string>{"15.0368", "10.000", "5.000", "5.144", "4.712", "7.500", "0.03"}));

  auto qc = Convert({MonthLine("01/2005", "QCLCD"), "Station Name:,X",
                     Qclcd("15", "FEW015 BKN250", "10", "5", "11.5", "270", "29.92", "T")},
                    MetModel::W2);
  ASSERT_TRUE(qc) << qc.error().message;
  rows = DataRows(qc->resultPath, 3);
  ASSERT_EQ(rows.size(), 1u);
  // Here the temperatures are already in Celsius and the speed is in miles per hour: 11.5 * 0.447
  // = 5.1405, written as 5.141.
  EXPECT_EQ(rows[0], (std::vector<std::string>{"15.0368", "10.000", "5.000", "5.141", "4.712", "7.500", "0.03"}));
}

TEST_F(LcdConverterTest, DroppedAndCarriedValues) {
  const std::vector<std::string> lines = {
      MonthLine("01/2003", "LCD"), "Station Name:,S",
      Lcd("01", "0100", "VV002", "50", "41", "M", "180", "29.92", "0.10"),     // dropped, yet 180 is remembered
      Lcd("01", "0200", "OVC010", "50", "41", "10", "VRB", "29.92", "-"),      // VRB takes 180
      Lcd("01", "0300", "", "50", "41", "10", "361", "M", ""),                 // W2: over 360; RQUAL: no pressure
      Lcd("01", "0400", "", "50", "41", "10", "360", "29.92", "M"),            // empty sky repeats OVC
  };
  auto w2 = Convert(lines, MetModel::W2);
  ASSERT_TRUE(w2) << w2.error().message;
  // W2 drops the lines of 01:00 and 03:00, so row 0 is 02:00 and row 1 is 04:00.
  auto rows = DataRows(w2->resultPath, 3);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][4], "3.141");
  EXPECT_EQ(rows[0][5], "10.000");
  // A dash for precipitation counts as none; the 0.10 of the dropped line is not carried over as
  // its direction is.
  EXPECT_EQ(rows[0][6], "0.00");
  EXPECT_EQ(rows[1][4], "6.283");
  EXPECT_EQ(rows[1][5], "10.000");

  // Filled on every hour, the W2 file written stays beside the every-hour file under its own name.
  std::filesystem::remove(w2->resultPath);
  // The file of the first run is gone by now, so finding the same rows again shows that this run
  // wrote them.
  auto filled = Convert(lines, MetModel::W2, true);
  ASSERT_TRUE(filled) << filled.error().message;
  EXPECT_EQ(filled->resultPath, folder.File("met.NCDC.003927.03.everyhr.npt"));
  EXPECT_EQ(DataRows(folder.File("met.NCDC.S.2003.npt"), 3), rows);

  auto rqual = Convert(lines, MetModel::Rqual, true);
  ASSERT_TRUE(rqual) << rqual.error().message;
  // The every-hour file takes its year from the first month line, not from the window.
  EXPECT_EQ(rqual->resultPath, folder.File("met.NCDC.003927.03.rim"));
  // The file the conversion wrote stays beside the every-hour file.
  auto written = base::ReadLines(folder.File("met.NCDC.S.2003.tmp"));
  ASSERT_TRUE(written) << "the written file is gone";
  EXPECT_EQ(written.value().size(), 6u + 2u) << "the head and the two observations RQUAL keeps";
  auto rim = base::ReadLines(rqual->resultPath);
  ASSERT_TRUE(rim);
  std::vector<std::string> stamps;
  for (const std::string& l : rim.value())
    if (l.starts_with("03")) stamps.push_back(l.substr(0, 8));
  // 03:00 was dropped for its missing pressure; the fill puts the hour back between 02:00 and
  // 04:00. 01:00 lies before the first observation kept and stays out.
  EXPECT_EQ(stamps, (std::vector<std::string>{"030101 2", "030101 3", "030101 4"}));
}

TEST_F(LcdConverterTest, LaterMonthsKeepTheirFirstLineAndShortLinesReadEmptyFields) {
  // The second month line switches the layout for the lines below it, and the column heading among
  // them gives no row. The last line stops at field 26, the wind direction, so it has neither
  // pressure nor precipitation, and W2 still takes it.
  auto outcome = Convert({MonthLine("01/2003", "LCD"), "Station Name:,S",
                          Lcd("31", "2300", "CLR", "50", "41", "10", "270", "29.92", "0.50"),
                          MonthLine("02/2003", "QCLCD"), "Station Name:,S",
                          Qclcd("01", "FEW", "10", "5", "11.5", "90", "29.92", "0.20"),
                          "Wban,Date,Time,StationType",
                          "01,0100,0,FEW,10.00,-,-,-,-,-,-,10,-,-,-,-,-,-,-,5,-,-,-,11.5,-,90"},
                         MetModel::W2);
  ASSERT_TRUE(outcome) << outcome.error().message;
  auto rows = DataRows(outcome->resultPath, 3);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], "31.9583");
  // Days run on through the year: after the 31 days of January, 1 February is day 32.
  EXPECT_EQ(rows[1][0], "32.0368");
  // 0.20 inches * 25.4 = 5.08 mm.
  EXPECT_EQ(rows[1][6], "5.08");
  EXPECT_EQ(rows[2][0], "32.0417");
  EXPECT_EQ(rows[2][6], "0.00");  // no precipitation field on the line: not the line before's
}

TEST_F(LcdConverterTest, NonNumericWindSpeedsAreToldOnceWithTheirCountAndFirstLine) {
  // The text "1O" ends in a letter, not a zero. Three lines fail for their speed, yet one warning
  // covers them, quoting the first text and its line, 4, counted from the month line.
  auto outcome = Convert({MonthLine("01/2003", "LCD"), "Station Name:,S",
                          Lcd("01", "0100", "CLR", "50", "41", "10", "270", "29.92", "0"),
                          Lcd("01", "0200", "CLR", "50", "41", "1O", "270", "29.92", "0"),
                          Lcd("01", "0300", "CLR", "50", "41", "x", "270", "29.92", "0"),
                          Lcd("31", "2300", "CLR", "50", "41", "?", "270", "29.92", "0")},
                         MetModel::W2);
  ASSERT_TRUE(outcome) << outcome.error().message;
  EXPECT_EQ(DataRows(outcome->resultPath, 3).size(), 1u);
  // At least one and not exactly one, because these data end in January and the early end of a
  // year brings a warning of its own.
  ASSERT_GE(outcome->warnings.size(), 1u);
  EXPECT_EQ(outcome->warnings[0], "non-numeric windspeed = \r\r1O\r\rskipping this record\r\r3 lines skipped so, "
                                  "the first in file " + folder.File("NCDC.lcd") + ", line 4.");
}

TEST_F(LcdConverterTest, DataThatEndBeforeTheYearDoesAreTold) {
  const std::vector<std::string> january = {MonthLine("01/2003", "LCD"), "Station Name:,S",
                                            Lcd("01", "0100", "CLR", "50", "41", "10", "270", "29.92", "0"),
                                            Lcd("14", "0100", "CLR", "50", "41", "10", "270", "29.92", "0")};
  auto cut = Convert(january, MetModel::W2);
  ASSERT_TRUE(cut) << cut.error().message;
  EXPECT_EQ(cut->warnings, (std::vector<std::string>{
                               "The data of " + folder.File("NCDC.lcd") +
                               " end on 01/14/2003, before the last day of the year: the met file ends there."}));
  std::vector<std::string> whole = january;
  whole.insert(whole.end(), {MonthLine("12/2003", "LCD"), "Station Name:,S",
                             Lcd("30", "2300", "CLR", "50", "41", "10", "270", "29.92", "0"),
                             Lcd("31", "2300", "CLR", "50", "41", "10", "270", "29.92", "0")});
  // Only the last date is looked at: February to November are absent from this file and no warning
  // is expected.
  auto complete = Convert(whole, MetModel::W2);
  ASSERT_TRUE(complete) << complete.error().message;
  EXPECT_TRUE(complete->warnings.empty());
}

TEST_F(LcdConverterTest, FilesThatAreNotStationFilesAreRefused) {
  struct Case {
    std::vector<std::string> lines;
    BuildErrorKind kind;
  };
  // An input of blank lines counts as empty. The month line has to stand first and name a known
  // format. Month 13 and year 9E99 both read as numbers and are refused for their range and their
  // size.
  const Case cases[] = {
      {{"", "  "}, BuildErrorKind::InputPastEnd},
      {{"Station Name:,S", MonthLine("01/2003", "LCD")}, BuildErrorKind::TypeMismatch},
      {{MonthLine("01/2003", "ISD"), "Station Name:,S"}, BuildErrorKind::TypeMismatch},
      {{MonthLine("13/2003", "LCD"), "Station Name:,S"}, BuildErrorKind::SubscriptOutOfRange},
      {{MonthLine("01/9E99", "LCD"), "Station Name:,S"}, BuildErrorKind::Overflow},
  };
  for (const Case& c : cases) {
    auto outcome = Convert(c.lines, MetModel::W2);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, c.kind) << c.lines[0];
  }
  // The refusals leave no result under the name that station S and the year 2003 would give.
  EXPECT_FALSE(std::filesystem::exists(folder.File("met.NCDC.S.2003.npt")));
}

TEST_F(LcdConverterTest, DaysOutsideTheirMonthAreRefused) {
  struct Case {
    std::string month, day;
    bool refused;
  };
  // 29 February is a day of every year divisible by 4, as the met files count.
  const Case cases[] = {{"01/2003", "31", false}, {"01/2003", "1105", true}, {"02/2004", "29", false},
                        {"02/2003", "29", true},  {"04/2003", "0", true},     {"04/2003", "-3", true},
                        {"04/2003", "x", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month + " day " + c.day);
    // The first record is good, so a refusal can only come from the second. With the fill switched
    // on, day 1105 let through would ask for 1104 days of hours, about 26,500 lines.
    auto outcome = Convert({MonthLine(c.month, "LCD"), "Station Name:,S",
                            Lcd("01", "0100", "CLR", "50", "41", "10", "270", "29.92", "0"),
                            Lcd(c.day, "0200", "CLR", "50", "41", "10", "270", "29.92", "0")},
                           MetModel::W2, true);
    EXPECT_EQ(!outcome, c.refused);
    if (!outcome) EXPECT_EQ(outcome.error().kind, BuildErrorKind::SubscriptOutOfRange);
  }
  auto outcome = Convert({MonthLine("01/2003", "LCD"), "Station Name:,S",
                          Lcd("1105", "0100", "CLR", "50", "41", "10", "270", "29.92", "0")},
                         MetModel::Rqual, true);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(BuildErrorText(outcome.error()), "Error 9\r\rSubscript out of range: day 1105 is not a day of 01/2003, "
                                             "which has 31 days\r\rin file " +
                                                 folder.File("NCDC.lcd") + ", line 3, field day");
  // The refused RQUAL conversion leaves neither its written file nor the every-hour file.
  EXPECT_FALSE(std::filesystem::exists(folder.File("met.NCDC.S.2003.tmp")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("met.NCDC.003927.03.rim")));
}

}  // namespace
}  // namespace wendlor
