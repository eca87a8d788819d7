/*
 * Builds small monthly zip archives in a temporary folder, has CollectLcdStationFile join one
 * station's months into a single file, and reads that file back line by line. Control runs from
 * Collect through ZipExtractor to the real zip code, so extraction, filtering by station and
 * clean-up are exercised together. A month that fails while others succeed becomes a warning on a
 * good result; when no month is kept, the failure is the result itself. Archives have to be in
 * place before Collect is called, and steps within one test share the same folder.
 */
#include "metdata/builder/LcdStationFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "platform/base/Path.h"
#include "platform/base/TextFile.h"
#include "platform/zip/Archive.h"
#include "tests/metdata/builder/MonthlyZip.h"
#include "tests/metdata/finder/TempFolder.h"

namespace wendlor {
namespace {

namespace fs = std::filesystem;

// An hourly line of the older layout for the station and day.
std::string Hourly(const std::string& wban, const std::string& date, const std::string& time) {
  // The five-character station number, the comma and the first six digits of the date take 12
  // characters, so substr(12) of this line starts at the day: "03927,20030101,0053" becomes
  // "01,0053". The expected station files below rely on that width.
  return wban + "," + date + "," + time + ",0,-,FEW015,10.00,-,50,41,46,71,10,270,-,-,29.92,-,30.01,AA,0,30.00";
}

// Head lines have no station number in their first field, so they must not turn up in the
// collected file.
const std::string kDailyHead = "Wban Number,YearMonthDay,Max Temp,Min Temp";
const std::string kHourlyHead = "Wban Number,YearMonthDay,Time,Station Type,Maintenance Indicator,Sky Conditions";

// Adapts the zip library's call to the extractor type the collector takes. The lambda spells out
// its return type because its two returns, an error and a list of names, have different types and
// none could be deduced.
LcdExtractor ZipExtractor() {
  return [](const std::string& archive, const std::string& folder, const std::string& pattern)
             -> base::Result<std::vector<std::string>, LcdFileErrorKind> {
    auto written = zipfile::ExtractZip(archive, folder, pattern);
    // The library's own message is kept, so the caller still learns the reason, and the archive's
    // path goes with it.
    if (!written) return LcdFileError{LcdFileErrorKind::ArchiveFailed, written.error().message, archive};
    return written.value();
  };
}

// googletest builds a new fixture object for each test, so no test sees another's archives or
// station file.
class LcdStationFileTest : public ::testing::Test {
 protected:
  base::Result<LcdCollected, LcdFileErrorKind> Collect(const std::string& sourceFolder, const std::string& year) {
    LcdCollectRequest r;
    r.folder = sourceFolder;
    r.year = year;
    r.key = "03927";
    r.stationName = "DALLAS-FORT WORTH";
    return CollectLcdStationFile(r, ZipExtractor());
  }
  // Uses EXPECT because ASSERT can only return from a void function. An unreadable file is
  // recorded as a failure and gives an empty list, so the comparison that follows fails too and
  // nothing is dereferenced.
  std::vector<std::string> Lines(const std::string& path) {
    auto lines = base::ReadLines(path);
    EXPECT_TRUE(bool(lines)) << path;
    return lines ? lines.value() : std::vector<std::string>{};
  }
  TempFolder folder;
};

TEST_F(LcdStationFileTest, MonthsInOrderWithTheStationsBlockOnly) {
  std::string src = folder.Path();
  // December is made before January, so the order of the months in the result cannot come from the
  // order in which the archives were created.
  MakeZip(folder.File("200312.zip"), {{"200312daily.txt", {kDailyHead, "03927,20031201,60,40"}},
                                      {"200312hourly.txt", {kHourlyHead, Hourly("03927", "20031201", "0053")}}});
  // The other station's line holds the key in a later field: it is not the station's.
  MakeZip(folder.File("200301.zip"),
          {{"200301daily.txt", {kDailyHead, "03927,20030101,60,40"}},
           {"200301hourly.txt",
            {kHourlyHead, Hourly("03900", "20030101", "0053") + ",03927", Hourly("03927", "20030101", "0053"),
             Hourly("03927", "20030102", "0153"), Hourly("13904", "20030101", "0053")}}});
  // March names only another station, in both entries. The month is then missing from the file,
  // and no warning is given for it.
  MakeZip(folder.File("200303.zip"), {{"200303daily.txt", {kDailyHead, "13904,20030301,60,40"}},
                                      {"200303hourly.txt", {kHourlyHead, Hourly("13904", "20030301", "0053")}}});
  // June has the station in its daily entry but not in its hourly one. It still gets its two
  // heading lines, with no hourly line below them.
  MakeZip(folder.File("200306.zip"), {{"200306daily.txt", {kDailyHead, "03927,20030601,60,40"}},
                                      {"200306hourly.txt", {kHourlyHead, Hourly("13904", "20030601", "0053")}}});
  // Shares the year prefix and the extension with the extracted entries, so a clean-up by name
  // pattern such as 2003*.txt would delete it.
  folder.Write("2003notes.txt", {"the user's own"});

  auto path = Collect(src, "2003");
  ASSERT_TRUE(path) << path.error().message;
  EXPECT_EQ(path->path, folder.File("NCDC.lcd"));
  EXPECT_TRUE(path->warnings.empty());
  // 14 characters of month text, 14 blanks and 11 of format text make the 39 checked below.
  std::string jan = "Month:,01/2003" + std::string(14, ' ') + "Format:,LCD";
  EXPECT_EQ(jan.size(), 39u);
  EXPECT_EQ(Lines(path->path),
            (std::vector<std::string>{
                jan, "Station Name:,DALLAS-FORT WORTH", Hourly("03927", "20030101", "0053").substr(12),
                Hourly("03927", "20030102", "0153").substr(12), "Month:,06/2003" + std::string(14, ' ') + "Format:,LCD",
                "Station Name:,DALLAS-FORT WORTH", "Month:,12/2003" + std::string(14, ' ') + "Format:,LCD",
                "Station Name:,DALLAS-FORT WORTH", Hourly("03927", "20031201", "0053").substr(12)}));
  // Exactly the entries this run extracted are gone.
  EXPECT_EQ(base::ListFiles(src, "*.txt"), (std::vector<std::string>{"2003notes.txt"}));
}

TEST_F(LcdStationFileTest, QualityControlledArchivesFrom2005) {
  fs::create_directories(folder.File("ncdc-QCLCD"));
  EXPECT_EQ(LcdSourceFolder(folder.File("ncdc"), "2004"), folder.File("ncdc"));
  // The trailing slash has to go before the suffix is added, or the result would name a folder
  // inside "ncdc". The call for 2004 above keeps the plain folder, so 2005 is the first year that
  // switches.
  std::string src = LcdSourceFolder(folder.File("ncdc/"), "2005");
  ASSERT_EQ(src, folder.File("ncdc-QCLCD"));
  MakeZip(src + "/200501QcLcd.zip",
          {{"200501daily.linebreaks.txt", {"03927,20050101"}},
           {"200501hourly.linebreaks.txt", {"03927,20050101,0053,0,FEW015"}},
           {"200501station.txt", {"03927|DALLAS"}}});
  auto path = Collect(src, "2005");
  ASSERT_TRUE(path) << path.error().message;
  // The source line "03927,20050101,0053,0,FEW015" loses its first 12 characters, as in the older
  // layout; only the format word in the heading differs.
  EXPECT_EQ(Lines(path->path), (std::vector<std::string>{"Month:,01/2005" + std::string(14, ' ') + "Format:,QCLCD",
                                                          "Station Name:,DALLAS-FORT WORTH", "01,0053,0,FEW015"}));
  // Only the entries read were extracted, and those are gone again.
  EXPECT_EQ(base::ListFiles(src, "*.txt"), std::vector<std::string>{});
}

TEST_F(LcdStationFileTest, EveryMonthLeftOutIsToldWithItsReasonAndTheOthersKept) {
  for (const char* month : {"01", "02", "03"}) {
    std::string yyyymm = std::string("2003") + month;
    MakeZip(folder.File(yyyymm + ".zip"),
            {{yyyymm + "daily.txt", {kDailyHead, "03927," + yyyymm + "01,60,40"}},
             {yyyymm + "hourly.txt", {kHourlyHead, Hourly("03927", yyyymm + "01", "0053")}}});
  }
  // February's archive cut in the middle, as a download that stopped; a FIFO and a folder named
  // like the archives of April and May.
  fs::resize_file(folder.File("200302.zip"), fs::file_size(folder.File("200302.zip")) / 2);
  // Opening a FIFO for reading waits until somebody writes to it, so a collector that opened it
  // before looking at its type would hang here.
  ASSERT_EQ(::mkfifo(folder.File("200304.zip").c_str(), 0600), 0);
  fs::create_directory(folder.File("200305.zip"));
  auto collected = Collect(folder.Path(), "2003");
  ASSERT_TRUE(collected) << collected.error().message;
  std::vector<std::string> lines = Lines(collected->path);
  // January and March give three lines each, two of heading and one hourly, so March starts at
  // index 3.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_TRUE(lines[0].starts_with("Month:,01/2003"));
  EXPECT_TRUE(lines[3].starts_with("Month:,03/2003"));
  ASSERT_EQ(collected->warnings.size(), 3u);
  const std::string leftOut = " is left out of the station file: ";
  // Only the beginning is compared, which leaves the wording of the zip failure open. The next two
  // messages are compared whole.
  EXPECT_TRUE(collected->warnings[0].starts_with("The month 02/2003" + leftOut)) << collected->warnings[0];
  EXPECT_EQ(collected->warnings[1], "The month 04/2003" + leftOut + "Not a regular file (a FIFO): " + folder.File("200304.zip"));
  EXPECT_EQ(collected->warnings[2], "The month 05/2003" + leftOut + "Not a regular file (a folder): " + folder.File("200305.zip"));
}

TEST_F(LcdStationFileTest, FailuresAreReported) {
  auto none = Collect(folder.Path(), "2003");
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().kind, LcdFileErrorKind::NoArchives);
  EXPECT_EQ(none.error().message, "No .zip files found for selected year!");
  EXPECT_FALSE(base::FileExists(folder.File("NCDC.lcd")));

  // This archive stays in the folder for the steps below. It holds nothing of station 03927, so it
  // never turns a later failure into a success with warnings.
  MakeZip(folder.File("200301.zip"), {{"200301daily.txt", {"13904,20030101"}}, {"200301hourly.txt", {"13904,x"}}});
  auto nodata = Collect(folder.Path(), "2003");
  ASSERT_FALSE(nodata);
  EXPECT_EQ(nodata.error().kind, LcdFileErrorKind::NoData);
  EXPECT_EQ(nodata.error().message, "No data found for station 03927 in year 2003");
  // Unlike the case without archives, the station file has been created by now and is left empty.
  EXPECT_EQ(Lines(folder.File("NCDC.lcd")), std::vector<std::string>{});

  // The archive has a daily entry for the station but no hourly one.
  MakeZip(folder.File("200302.zip"), {{"200302daily.txt", {"03927,20030201"}}});
  auto missing = Collect(folder.Path(), "2003");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, LcdFileErrorKind::EntryMissing);

  // The archive with the missing entry is removed first, so that the error can only come from the
  // new file, which is plain text under a .zip name.
  fs::remove(folder.File("200302.zip"));
  folder.Write("200303.zip", {"not an archive"});
  auto broken = Collect(folder.Path(), "2003");
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error().kind, LcdFileErrorKind::ArchiveFailed);
  EXPECT_EQ(base::ListFiles(folder.Path(), "*.txt"), std::vector<std::string>{});
}

// A month's file of one line far longer than any station file's says why it cannot be read.
TEST_F(LcdStationFileTest, AMonthOfOneEndlessLineIsLeftOutSayingWhy) {
  // 3 << 20 is 3145728 characters, three times the limit in the message. The error names the
  // extracted text file and its line rather than the archive.
  MakeZip(folder.File("200301.zip"), {{"200301daily.txt", {std::string(size_t(3) << 20, '0')}},
                                      {"200301hourly.txt", {kHourlyHead}}});
  auto collected = Collect(folder.Path(), "2003");
  ASSERT_FALSE(collected);
  EXPECT_EQ(collected.error().kind, LcdFileErrorKind::ArchiveFailed);
  const std::string daily = folder.File("200301daily.txt");
  EXPECT_EQ(collected.error().message, "Cannot read " + daily + ": Line 1 is longer than the 1048576 characters a "
                                       "line of a station file may have.");
}

}  // namespace
}  // namespace wendlor
