/*
 * Checks how a station's shift from GMT is chosen and how the source folders are saved and read
 * back. LoadCountryTimeZones reads the country table from fixed columns; ChooseTimeOffset takes a
 * station row, the station's details, that table and the zone list, and tries the country row
 * first, then the zone names, then the longitude. The installed table is loaded as well, so a
 * damaged data file shows up here. The folder tests cover one-line files, read trimmed or as
 * typed.
 */
#include "metdata/finder/TimeZones.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <array>

#include "metdata/finder/SourceFolders.h"
#include "TempFolder.h"

namespace wendlor {
namespace {

TEST(TimeZones, TheListHoldsThirtyZonesInOrder) {
  // A chosen zone is given by its position in this list, so the order counts even where the hours
  // do not ascend: 6.5 stands before 5.5.
  base::Array1<std::string> zones = FillTimeZoneList();
  ASSERT_EQ(zones.Upper(), 30u);
  EXPECT_EQ(zones[1], "0  Greenwich, England");
  EXPECT_EQ(zones[5], "-3.5  Newfoundland Time");
  EXPECT_EQ(zones[21], "6.5 Burma");
  EXPECT_EQ(zones[23], "5.5 India");
  EXPECT_EQ(zones[30], "1  Mid Europe/Africa");
}

TEST(TimeZones, CountryTableByColumnsAndItsFailures) {
  TempFolder folder;
  auto missing = LoadCountryTimeZones(folder.Path());
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, "File not found:\r\r" + folder.File("countries.timezones.txt"));
  // There, but no file: the words say what it is.
  const std::string table = folder.File("countries.timezones.txt");
  // A named pipe exists but is no regular file. Opening it for reading would wait for a writer
  // that never comes, so the loader has to look at the kind of file first.
  ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0);
  auto fifo = LoadCountryTimeZones(folder.Path());
  ASSERT_FALSE(fifo.ok());
  EXPECT_EQ(fifo.error().kind, TimeZoneError::Unreadable);
  EXPECT_EQ(fifo.error().message, "Error reading file:\r\r" + table + "\r\rNot a regular file (a FIFO): " + table);
  std::filesystem::remove(table);

  // The name fills 45 columns and the offset the next 12, "GMT+05:30" and three blanks; what
  // follows is the flag. The blanks around each are trimmed away.
  std::string india = std::string("India") + std::string(40, ' ') + "GMT+05:30   " + "  same   ";
  // With 246 + 3 lines, those past the count are passed over without a warning.
  std::vector<std::string> lines(kCountryTimeZoneCount + 3, india);
  // A line that ends inside the name column must give empty fields rather than fail. It becomes
  // row 2, as the table counts from 1.
  lines[1] = "Nepal";
  folder.Write("countries.timezones.txt", lines);
  auto full = LoadCountryTimeZones(folder.Path());
  ASSERT_TRUE(full.ok());
  const CountryTimeZones& zones = full->value;
  EXPECT_EQ(zones.tzCountryCount, 246);
  EXPECT_EQ(zones.tzCountryName[1], "India");
  EXPECT_EQ(zones.tzCountryOffset[1], "GMT+05:30");
  EXPECT_EQ(zones.tzCountryZoneFlag[1], "same");
  EXPECT_EQ(zones.tzCountryName[2], "Nepal");
  EXPECT_EQ(zones.tzCountryOffset[2], "");
  EXPECT_TRUE(full->warnings.empty());

  // Too few lines still load: the count shrinks to what was read, and a warning says so.
  folder.Write("countries.timezones.txt", {india, india});
  auto shortFile = LoadCountryTimeZones(folder.Path());
  ASSERT_TRUE(shortFile.ok());
  EXPECT_EQ(shortFile->value.tzCountryCount, 2);
  ASSERT_EQ(shortFile->warnings.size(), 1u);
  EXPECT_EQ(shortFile->warnings[0].text, "The file " + folder.File("countries.timezones.txt") +
                                             " holds 2 lines instead of 246; only these countries are known.");
  EXPECT_EQ(shortFile->warnings[0].icon, NoticeIcon::Exclamation);
}

// A country table of the rows given as name, offset and flag.
CountryTimeZones Countries(const std::vector<std::array<std::string, 3>>& rows) {
  CountryTimeZones table;
  // The three arrays are parallel and count from 1, so they are sized alike and rows[k - 1] goes
  // into slot k.
  table.tzCountryCount = static_cast<int>(rows.size());
  table.tzCountryName.Resize(rows.size());
  table.tzCountryOffset.Resize(rows.size());
  table.tzCountryZoneFlag.Resize(rows.size());
  for (size_t k = 1; k <= rows.size(); ++k) {
    table.tzCountryName[k] = rows[k - 1][0];
    table.tzCountryOffset[k] = rows[k - 1][1];
    table.tzCountryZoneFlag[k] = rows[k - 1][2];
  }
  return table;
}

// An ISHD result row in which just the longitude, the seventh field, varies.
std::string IshdRow(const std::string& longitude) {
  return "723140\tGREER\tUS\t12\t296\t34.900\t" + longitude + "\t19730101\t20121231";
}

TEST(TimeZones, TheInstalledCountryTableIsReadWhole) {
  auto installed = LoadCountryTimeZones(SOURCE_ROOT "/metdata/catalogues");
  ASSERT_TRUE(installed.ok());
  EXPECT_TRUE(installed->warnings.empty());
  const CountryTimeZones& zones = installed->value;
  ASSERT_EQ(zones.tzCountryCount, kCountryTimeZoneCount);
  // Rows start at 1, so 0 can stand for a country not found.
  int india = 0, unitedStates = 0;
  for (int k = 1; k <= zones.tzCountryCount; ++k) {
    if (zones.tzCountryName[k] == "INDIA") india = k;
    if (zones.tzCountryName[k] == "UNITED STATES") unitedStates = k;
  }
  ASSERT_NE(india, 0);
  EXPECT_EQ(zones.tzCountryOffset[india], "GMT+05:30");
  EXPECT_EQ(zones.tzCountryZoneFlag[india], "same");
  EXPECT_DOUBLE_EQ(CountryOffsetHours(zones.tzCountryOffset[india]), 5.5);
  ASSERT_NE(unitedStates, 0);
  // Several offsets: the row is never taken for a station's shift.
  EXPECT_NE(zones.tzCountryZoneFlag[unitedStates], "same");
}

TEST(TimeZones, OffsetsOfTheCountryTable) {
  // Minutes are parts of an hour and share the sign: +05:30 is 5 + 30/60 = 5.5, and -03:30 is
  // -3.5, not -2.5. Text without hours gives 0.
  EXPECT_DOUBLE_EQ(CountryOffsetHours("GMT+05:30"), 5.5);
  EXPECT_DOUBLE_EQ(CountryOffsetHours("GMT-03:30"), -3.5);
  EXPECT_DOUBLE_EQ(CountryOffsetHours("GMT-00:30"), -0.5);  // the sign stands before the hours
  EXPECT_DOUBLE_EQ(CountryOffsetHours("GMT+09:00"), 9);
  EXPECT_DOUBLE_EQ(CountryOffsetHours("GMT"), 0);
  EXPECT_DOUBLE_EQ(CountryOffsetHours(""), 0);
}

TEST(TimeZones, TheShiftComesFromTheCountryRowElseTheZoneNamesAndLongitude) {
  const base::Array1<std::string> zones = FillTimeZoneList();
  const CountryTimeZones countries = Countries({{"Nepal", "GMT+05:45", "same"},
                                                {"India", "GMT+05:30", "same"},
                                                {"Canada", "GMT-03:30", "many"},
                                                {"Newfoundland", "GMT-03:30", "same"}});
  struct Case {
    const char* what;
    std::string details, longitude;
    int listIndex;
    const char* adjustment;
    const char* check;
  };
  // listIndex counts from 0 while the list counts from 1: GMT5.5 is zones[23], so 22. By longitude
  // the hours are degrees / 15 cut toward zero: -84 / 15 = -5.6 gives -5, and 78 / 15 = 5.2 gives
  // 5. Nepal's 5.75 has no entry in the list, and the choice is then -1 and "None" rather than the
  // nearest zone or the 5 its longitude would give.
  const Case cases[] = {
      {"a same row", "ASIA IN     India", "78.0", 22, "GMT5.5", "(accurate)"},
      {"the name may hold the details", "Newfoundland", "-84.0", 4, "GMT-3.5", "(accurate)"},
      {"by longitude", "US     United States", "-84.0", 6, "GMT-5", "(check it)"},
      {"a zone name beats the longitude", "ASIA JA     Japan", "-84.0", 17, "GMT9", "(check it)"},
      {"letter case counts", "ASIA IN     INDIA", "78.0", 23, "GMT5", "(check it)"},
      {"a row not flagged same is passed over", "NORTH AMERICA     Canada", "-52.7", 3, "GMT-3", "(check it)"},
      {"an offset outside the list", "ASIA NP     Nepal", "85.3", -1, "None", "(check it)"},
      {"a longitude of 180 degrees", "no details found", "180.0", -1, "None", "(check it)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TimeOffsetChoice choice = ChooseTimeOffset(IshdRow(c.longitude), c.details, countries, zones);
    EXPECT_EQ(choice.listIndex, c.listIndex);
    EXPECT_EQ(choice.zoneAdjustment, c.adjustment);
    EXPECT_EQ(choice.checkText, c.check);
  }
}

TEST(TimeZones, TheLabelOfAZoneIsGmtAndItsHours) {
  // The label takes the number in front of the name as it is written and drops the blanks after
  // it.
  EXPECT_EQ(ZoneAdjustment("0  Greenwich, England"), "GMT0");
  EXPECT_EQ(ZoneAdjustment("-3.5  Newfoundland Time"), "GMT-3.5");
  EXPECT_EQ(ZoneAdjustment("9.5  Mid Australia"), "GMT9.5");
  EXPECT_DOUBLE_EQ(ZoneHours("6.5 Burma"), 6.5);
}

TEST(SourceFolders, FirstLineTrimmedOrEmpty) {
  TempFolder folder;
  folder.Write("folder.ISHD.txt", {"  /data/ishd archives  ", "second"});
  // An empty file and a missing one, as for ISWO below, both read as an empty string here;
  // ReadFolderFileLine can tell a missing file apart.
  folder.Write("folder.NCDC.txt", {});
  EXPECT_EQ(ReadFolderFile(folder.Path(), kIshdFolderFile), "/data/ishd archives");
  EXPECT_EQ(ReadFolderFile(folder.Path(), kNcdcFolderFile), "");
  EXPECT_EQ(ReadFolderFile(folder.Path(), kIswoFolderFile), "");
}

TEST(SourceFolders, TheWindowWritesTheLineAsTypedAndStartUpTrimsIt) {
  TempFolder folder;
  EXPECT_EQ(ReadFolderFileLine(folder.Path(), kIswoFolderFile), std::nullopt);
  // An empty folder name still leaves a file with one blank line, which is not the same as having
  // no file.
  ASSERT_TRUE(WriteFolderFile(folder.Path(), kIswoFolderFile, "").ok());
  EXPECT_EQ(base::ReadBytes(folder.File("folder.ISWO.txt")).value(), "\r\n");
  ASSERT_TRUE(WriteFolderFile(folder.Path(), kIswoFolderFile, "/data/iswo  ").ok());
  EXPECT_EQ(base::ReadBytes(folder.File("folder.ISWO.txt")).value(), "/data/iswo  \r\n");
  EXPECT_EQ(ReadFolderFileLine(folder.Path(), kIswoFolderFile), "/data/iswo  ");
  EXPECT_EQ(ReadFolderFile(folder.Path(), kIswoFolderFile), "/data/iswo");

  const std::string missing = folder.File("no such folder");
  auto failed = WriteFolderFile(missing, kIshdFolderFile, "/data/ishd");
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().kind, FolderFileError::CannotWrite);
  // Searching backwards from position 0 matches the start of the message alone; the reason after
  // the line ends is left open.
  EXPECT_EQ(failed.error().message.rfind("The folder could not be saved in " + missing + "/folder.ISHD.txt:\r\r", 0), 0u)
      << failed.error().message;
}

}  // namespace
}  // namespace wendlor
