#include "metdata/builder/MetCalendar.h"

#include <gtest/gtest.h>

#include "metdata/builder/SolarRadiation.h"
#include "platform/base/Numbers.h"

namespace wendlor {
namespace {

const MetTables kTables = BuildMetTables();

TEST(MetCalendar, TablesOfTheBuild) {
  EXPECT_EQ(kTables.cumulativeDays[1], 31);
  EXPECT_EQ(kTables.cumulativeDays[2], 59);
  EXPECT_EQ(kTables.cumulativeDays[12], 365);
  EXPECT_DOUBLE_EQ(kTables.equationOfTime[2], -0.23);
  EXPECT_DOUBLE_EQ(kTables.equationOfTime[11], 0.25);
}

TEST(MetCalendar, GetDay) {
  struct Case { int year, month, day, hour, minute; const char* expected; };
  const Case cases[] = {{1995, 3, 1, 0, 0, "60.0000"},   {1996, 3, 1, 0, 0, "61.0000"},
                        {1995, 12, 31, 23, 30, "365.9792"}, {1995, 1, 1, 0, 0, "1.0000"},
                        {1996, 2, 29, 12, 0, "60.5000"},  {1900, 3, 1, 0, 0, "61.0000"}};  // every fourth year leaps
  for (const Case& c : cases)
    EXPECT_EQ(base::FormatPattern(GetDay(c.year, c.month, c.day, c.hour, c.minute, kTables.cumulativeDays), "0.0000"),
              c.expected)
        << c.year << "-" << c.month << "-" << c.day;
  EXPECT_FALSE(GetDayRangeMessage(366.9));
  EXPECT_EQ(*GetDayRangeMessage(-0.5), "GetDay:  Error... day = -0.5 is out of range 0-366\r\rContinuing...");
}

TEST(MetCalendar, DayToStamp) {
  struct Case { const char* yy; const char* day; const char* stamp; const char* hour; };
  const Case cases[] = {
      {"95", "  1.0000", "950101", "0"},  {"96", " 60.5000", "960229", "12"}, {"05", " 32.2083", "050201", "5"},
      {"39", " 60.0000", "390301", "0"},  {"40", " 60.0000", "400229", "0"},
      {"95", "365.9583", "951231", "23"},
      // A shift across the turn of the year dates the hour in the year next to it.
      {"95", "  0.7917", "941231", "19"}, {"95", "366.0417", "960101", "1"}, {"96", "367.0000", "970101", "0"},
  };
  for (const Case& c : cases) {
    DayStamp s = DayToStamp(c.yy, c.day, kTables.cumulativeDays);
    EXPECT_EQ(s.stamp, c.stamp) << c.yy << " " << c.day;
    EXPECT_EQ(s.hourText, c.hour) << c.yy << " " << c.day;
  }
  EXPECT_EQ(StampFullYear("39"), 2039);
  EXPECT_EQ(StampFullYear("40"), 1940);
  EXPECT_EQ(StampFullYear("05"), 2005);
}

TEST(SolarRadiation, AltitudeAndRadiation) {
  // The sun's altitude at 35 N 85 W at 17:00 UTC on 21 June 1995 (noon on the 75 W meridian),
  // computed once with PyEphem 4.1.4 (Debian python3-ephem, geometric altitude, no refraction).
  const double kReferenceAltitude = 75.308;
  EXPECT_NEAR(SolarAltitude(172.5, 6, kTables.equationOfTime, 35, 85), kReferenceAltitude, 1.0);
  // The figure the method is documented with for this case, given to the tenth.
  EXPECT_NEAR(SolarAltitude(172.5, 6, kTables.equationOfTime, 35, 85), 75.5, 0.05);
  auto radiation = [](double day, double cloud) {
    return SolarRadiation(day, 6, kTables.equationOfTime, kTables.lossFraction, kTables.factor, 35, 85, cloud);
  };
  EXPECT_NEAR(radiation(172.5, 0), 775.9, 0.05);
  EXPECT_NEAR(radiation(172.5, 10), 271.6, 0.05);
  EXPECT_EQ(radiation(1.0, 0), 0);
}

TEST(SolarRadiation, TheStandardMeridianIsTheFifteenDegreesWestOfTheLongitude) {
  // 10 E (-10) keeps its clock on 15 E (-15): its sun stands where 15 E's stood 20 minutes earlier.
  double east10 = SolarAltitude(100.5, 4, kTables.equationOfTime, 45, -10);
  double east15 = SolarAltitude(100.5 - 20.0 / 1440, 4, kTables.equationOfTime, 45, -15);
  EXPECT_NEAR(east10, east15, 1e-3);
  // 85 W keeps its clock on 75 W: 40 minutes after 75 W's.
  EXPECT_NEAR(SolarAltitude(100.5, 4, kTables.equationOfTime, 45, 85),
              SolarAltitude(100.5 - 40.0 / 1440, 4, kTables.equationOfTime, 45, 75), 1e-3);
}

}  // namespace
}  // namespace wendlor
