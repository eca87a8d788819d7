#include "metdata/finder/TimeZones.h"

#include <gtest/gtest.h>

#include "metdata/finder/SourceFolders.h"
#include "TempFolder.h"

namespace wendlor {
namespace {

TEST(TimeZones, TheListHoldsThirtyZonesInOrder) {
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

  std::string india = std::string("India") + std::string(40, ' ') + "GMT+05:30   " + "  same   ";
  std::vector<std::string> lines(kCountryTimeZoneCount + 3, india);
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

  folder.Write("countries.timezones.txt", {india, india});
  auto shortFile = LoadCountryTimeZones(folder.Path());
  ASSERT_TRUE(shortFile.ok());
  EXPECT_EQ(shortFile->value.tzCountryCount, 2);
  ASSERT_EQ(shortFile->warnings.size(), 1u);
  EXPECT_EQ(shortFile->warnings[0].text, "The file " + folder.File("countries.timezones.txt") +
                                             " holds 2 lines instead of 246; only these countries are known.");
  EXPECT_EQ(shortFile->warnings[0].icon, NoticeIcon::Exclamation);
}

TEST(SourceFolders, FirstLineTrimmedOrEmpty) {
  TempFolder folder;
  folder.Write("folder.ISHD.txt", {"  /data/ishd archives  ", "second"});
  folder.Write("folder.NCDC.txt", {});
  EXPECT_EQ(ReadFolderFile(folder.Path(), kIshdFolderFile), "/data/ishd archives");
  EXPECT_EQ(ReadFolderFile(folder.Path(), kNcdcFolderFile), "");
  EXPECT_EQ(ReadFolderFile(folder.Path(), kIswoFolderFile), "");
}

}  // namespace
}  // namespace wendlor
