/*
 * Checks how the data of a chosen station is found on disk and which years it offers. The disc
 * lookup goes from the station lists to the part inventories and then to the data files, and its
 * failure test breaks these steps one after the other. The archive lookup takes the years from zip
 * names. A failed lookup gives an error with a kind and a full message, while an archive without
 * readable years gives a warning beside a good result.
 */
#include "metdata/finder/StationData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"

namespace wendlor {
namespace {

namespace fs = std::filesystem;

// Two discs listing 722230: the later one holds it, its part folder and data written in capitals
// as a copied disc has them.
class IswoDiscs : public ::testing::Test {
 protected:
  // cd1 lists 722230 too and has a data file for it, but its inventory names 725000 alone, so a
  // lookup that stopped at the first disc would find no part folder.
  void SetUp() override {
    discs.Write("cd1/docs/stnlist.txt", {"722230 MOBILE", "725000 NEW YORK"});
    discs.Write("cd1/part1/inv/725000.min", {});
    discs.Write("cd1/part1/data/72223093.gz", {});
    discs.Write("cd2/DOCS/STNLIST.TXT", {"STATION LIST", "722230 MOBILE/BATES FIELD"});
    discs.Write("cd2/PART1/INV/725000.MIN", {});
    discs.Write("cd2/PART2/INV/722230.MIN", {});
    // Year 94 is written before 93, yet the years must come out ascending. The year is the two
    // digits after the six of the code, so 72223093.GZ gives 93; 72500094 belongs to another
    // station and the .txt file must not count.
    for (const char* name : {"72223094.GZ", "72223093.GZ", "72500094.GZ", "72223095.txt"})
      discs.Write(std::string("cd2/PART2/DATA/") + name, {});
  }
  TempFolder discs;
};

TEST_F(IswoDiscs, TheLastDiscListingTheStationGivesItsDataFolderAndYears) {
  auto data = FindIswoStationData(discs.Path() + "/ ", "722230");
  ASSERT_TRUE(data.ok()) << data.error().message;
  EXPECT_EQ(data->stationDataPath, discs.File("cd2/PART2/DATA"));
  EXPECT_EQ(data->years, (std::vector<std::string>{"93", "94"}));
  EXPECT_TRUE(data->warnings.empty());
}

TEST_F(IswoDiscs, EachWayTheLookupFailsHasItsMessage) {
  auto notListed = FindIswoStationData(discs.Path(), "999999");
  ASSERT_FALSE(notListed.ok());
  EXPECT_EQ(notListed.error().kind, StationDataError::NotOnAnyDisc);
  EXPECT_EQ(notListed.error().message, "Station code 999999 not found in any of these folders:\r\r" +
                                           discs.File("cd1/docs") + "\r" + discs.File("cd2/docs") + "\r");
  EXPECT_EQ(IconOf(notListed.error().kind), NoticeIcon::None);

  // Listed on the disc, but no part folder's inventory names it.
  discs.Write("cd2/DOCS/STNLIST.TXT", {"723140 GREER"});
  auto noPart = FindIswoStationData(discs.Path(), "723140");
  ASSERT_FALSE(noPart.ok());
  EXPECT_EQ(noPart.error().kind, StationDataError::NoPartFolder);
  // The docs folder is named along with the part folders, in the letter case it has on the disc.
  EXPECT_EQ(noPart.error().message, "Station code 723140 not found in any of these subfolders:\r\r" +
                                        discs.File("cd2/DOCS") + "\r" + discs.File("cd2/PART1") + "\r" +
                                        discs.File("cd2/PART2") + "\r");

  // cd1 still lists 722230, yet a missing list on another disc ends the lookup with an error
  // instead of that disc being passed over.
  fs::remove(discs.File("cd2/DOCS/STNLIST.TXT"));
  auto noList = FindIswoStationData(discs.Path(), "722230");
  ASSERT_FALSE(noList.ok());
  EXPECT_EQ(noList.error().kind, StationDataError::StationListError);
  EXPECT_EQ(noList.error().message, "Error 53\r\rFile not found: " + discs.File("cd2/DOCS/stnlist.txt"));

  // The list on cd2 is still missing here, so this also shows that the disc without docs is
  // reported ahead of it.
  fs::create_directory(discs.File("cd0"));  // a disc without its docs folder
  auto noDocs = FindIswoStationData(discs.Path(), "722230");
  ASSERT_FALSE(noDocs.ok());
  EXPECT_EQ(noDocs.error().kind, StationDataError::NoDocsFolder);
  EXPECT_EQ(noDocs.error().message,
            "Error... Could not find \\docs folder containing stnlist.txt\r\rPlease specify your ISWO CDs folder below.");
  EXPECT_EQ(IconOf(noDocs.error().kind), NoticeIcon::Exclamation);

  TempFolder empty;
  auto noDiscs = FindIswoStationData(empty.Path() + "/", "722230");
  ASSERT_FALSE(noDiscs.ok());
  EXPECT_EQ(noDiscs.error().kind, StationDataError::NoSubfolders);
  EXPECT_EQ(noDiscs.error().message, "No subfolders under selected directory:\r\r" + empty.Path() +
                                         "\r\rPlease specify path to top folder where ISWO CDs\r"
                                         "reside using directory dialog (below).");
}

TEST(IshdArchives, EveryMatchingArchiveAddsItsYearsAndTheLastGivesThePath) {
  TempFolder archives;
  // Both ends of a range count: 1990-1995 gives six years and 2011-2012 two, eight in all. The
  // archive of 13958 and the .txt file must add nothing.
  for (const char* name : {"723140.1990-1995.zip", "723140.2011-2012.zip", "13958.1990-1995.zip", "723140.txt"})
    archives.Write(name, {});
  auto data = FindIshdStationData(archives.Path(), "723140");
  ASSERT_TRUE(data.ok());
  EXPECT_EQ(data->stationDataPath, archives.File("723140.2011-2012.zip"));
  EXPECT_EQ(data->years,
            (std::vector<std::string>{"1990", "1991", "1992", "1993", "1994", "1995", "2011", "2012"}));
  EXPECT_TRUE(data->warnings.empty());

  // A folder with zip files for other stations alone is no error: the result is good but has an
  // empty path and no years, and a caller has to look at those to see that nothing was found.
  auto none = FindIshdStationData(archives.Path(), "722230");
  ASSERT_TRUE(none.ok());
  EXPECT_EQ(none->stationDataPath, "");
  EXPECT_TRUE(none->years.empty());
}

TEST(IshdArchives, AnArchiveNamingNoYearsIsReportedAndListsNone) {
  TempFolder archives;
  // Each archive is removed at the end of its round, so one warning is due per round and the
  // folder holds no zip after the loop, which the last check needs.
  for (const char* name : {"13958.zip", "13958.19x0-1995.zip"}) {
    SCOPED_TRACE(name);
    archives.Write(name, {});
    auto data = FindIshdStationData(archives.Path(), "13958");
    ASSERT_TRUE(data.ok());
    EXPECT_TRUE(data->years.empty());
    ASSERT_EQ(data->warnings.size(), 1u);
    EXPECT_EQ(data->warnings[0].text, "The ISHD file " + archives.File(name) +
                                          " does not name its years (as in 13958.1973-2012.zip): no years are "
                                          "listed for it.");
    fs::remove(archives.File(name));
  }

  auto noZips = FindIshdStationData(archives.Path(), "13958");
  ASSERT_FALSE(noZips.ok());
  EXPECT_EQ(noZips.error().kind, StationDataError::NoZipFiles);
  EXPECT_EQ(noZips.error().message, "No zip files found in selected folder:\r\r" + archives.Path() +
                                        "\r\rPlease specify path to folder where ISHD files\r"
                                        "reside using Options... Paths... .");
}

TEST(LcdYears, From1996ToTheCurrentYear) {
  std::vector<std::string> years = LcdYears(2024);
  // Both ends count: 2024 - 1996 + 1 = 29.
  ASSERT_EQ(years.size(), 29u);
  EXPECT_EQ(years.front(), "1996");
  EXPECT_EQ(years[1], "1997");
  EXPECT_EQ(years.back(), "2024");
}

}  // namespace
}  // namespace wendlor
