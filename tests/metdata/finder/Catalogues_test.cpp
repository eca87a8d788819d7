/*
 * Checks how four station and country catalogues become tables of fixed-width text records. The
 * parser tests give single lines to the line checks and parse functions; the loader tests give
 * whole folders to the Load functions, which return either an error or a table together with its
 * notices. Tables are counted from 1 to Upper(). Numbers are stored as text padded with blanks to
 * six characters, which is why the expected strings carry trailing blanks and positions lose
 * digits.
 */
#include "metdata/finder/Catalogues.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "platform/base/Text.h"
#include "TempFolder.h"

namespace wendlor {
namespace {

// TEST_DATA_DIR has to be defined by the build as a string literal, since it is joined to the next
// literal by the compiler.
const std::string kCatalogues = TEST_DATA_DIR "/catalogues";

// A line with texts placed at their 1-based columns.
std::string Columns(std::initializer_list<std::pair<size_t, std::string>> fields) {
  // The blank line is wide enough for the last field, which ends in column 100. Trailing blanks
  // are cut at the end, so a record may be shorter than its layout, as lines of a text file often
  // are.
  std::string line(110, ' ');
  for (const auto& [first, text] : fields) line.replace(first - 1, text.size(), text);
  return base::RTrim(line);
}

std::string IswoLine(const std::string& lat, const std::string& lon) {
  // Latitude takes columns 59 to 64 and longitude 66 to 71. The elevation follows in column 72
  // with no gap, so a longitude of more than six characters would be overwritten by it.
  return Columns({{1, "722230"}, {8, "OKLAHOMA TEST"}, {53, "OK"}, {56, "US"}, {59, lat}, {66, lon}, {72, "   390"}});
}

std::string IshdLine(const std::string& usaf, const std::string& wban, const std::string& lat,
                     const std::string& lon, const std::string& elev) {
  // The longitude is one character wider than the latitude, columns 66 to 72, because it needs
  // three digits for the degrees.
  return Columns({{1, usaf}, {8, wban}, {14, "TEST STATION"}, {44, "US"}, {50, "TX"}, {59, lat}, {66, lon},
                  {74, elev}, {84, "19900101"}, {93, "19951231"}});
}

// 35 degrees 25 minutes is 35.41666..., stored as "35.416": the text is cut to six characters, not
// rounded. South and west turn negative, while an unknown hemisphere letter leaves the value
// positive. Zero degrees 30 minutes west becomes "-.5", without a zero before the point. The
// latitude and the longitude are judged apart, so one can be blank while the other is filled.
TEST(CatalogueParsers, IswoAnglesFromDegreesMinutesAndHemisphere) {
  struct Case { const char* lat; const char* lon; const char* storedLat; const char* storedLon; };
  const Case cases[] = {
      {" 3525N", "09745W", "35.416", "-97.75"},
      {" 3000S", "01324E", "-30   ", "13.4  "},
      {" 3525X", "09745 ", "35.416", "97.75 "},
      {"   00N", "   30W", "0     ", "-.5   "},
      // Not in the degree-minute-hemisphere form: no position, so the loader leaves the line out.
      {" 35 5N", "09745W", "      ", "-97.75"},
      {" 3575N", "09745W", "      ", "-97.75"},
      {" 9100N", "18100W", "      ", "      "},
      {"ab3525", "0974.W", "      ", "      "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lat);
    StationRecord record;
    ParseIswoStationLine(record, IswoLine(c.lat, c.lon));
    EXPECT_EQ(record.lat, c.storedLat);
    EXPECT_EQ(record.lon, c.storedLon);
  }
  StationRecord record;
  ParseIswoStationLine(record, IswoLine(" 3525N", "09745W"));
  EXPECT_EQ(record.id, "722230");
  EXPECT_EQ(record.name, base::PadRight("OKLAHOMA TEST", 45));
  EXPECT_EQ(record.state, "OK");
  EXPECT_EQ(record.country, "US");
  // The elevation is taken over as it stands, leading blanks included. This list gives no dates,
  // so the date stays eight blanks.
  EXPECT_EQ(record.elev, "   390");
  EXPECT_EQ(record.beginDate, std::string(8, ' '));
  EXPECT_FALSE(IsIswoStationLine("      x"));
}

// A USAF number of 999999 or 999990 stands for none, and the WBAN number padded to six characters
// becomes the id. Positions are thousandths of a degree and elevations tenths of a metre: -097456
// is -97.456, cut to "-97.45" because the sign uses one of the six characters, and -00015 is
// "-1.5".
TEST(CatalogueParsers, IshdIdThousandthsAndTenths) {
  struct Case { const char* usaf; const char* wban; const char* lat; const char* lon; const char* elev;
                const char* id; const char* storedLat; const char* storedLon; const char* storedElev; };
  const Case cases[] = {
      {"999999", "13958", "+35417", "-097456", "+00123", "13958 ", "35.417", "-97.45", "12.3  "},
      {"722230", "13958", "+35417", "-097456", "+00123", "722230", "35.417", "-97.45", "12.3  "},
      {"999990", "00001", "-00500", "+179000", "      ", "00001 ", "-.5   ", "179   ", "      "},
      {"103840", "99999", "+52467", "+013400", "-00015", "103840", "52.467", "13.4  ", "-1.5  "},
      // The list's notes: a USAF number may begin with a letter.
      {"A00008", "12978", "+29908", "-096950", "+00988", "A00008", "29.908", "-96.95", "98.8  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.usaf);
    std::string line = IshdLine(c.usaf, c.wban, c.lat, c.lon, c.elev);
    // The line check comes first, as the parser is meant for lines that passed it.
    ASSERT_TRUE(IsIshdStationLine(line, IshdLayout::Thousandths));
    StationRecord record;
    ParseIshdStationLine(record, line, IshdLayout::Thousandths);
    EXPECT_EQ(record.id, c.id);
    EXPECT_EQ(record.lat, c.storedLat);
    EXPECT_EQ(record.lon, c.storedLon);
    EXPECT_EQ(record.elev, c.storedElev);
    EXPECT_EQ(record.beginDate, "19900101");
    EXPECT_EQ(record.endDate, "19951231");
    EXPECT_EQ(record.country, "US");
    EXPECT_EQ(record.state, "TX");
  }
  // Refused in turn are a blank latitude, a blank longitude, a USAF number of zeros, a number with
  // a letter at its end as well as its start, and the column headings.
  for (const std::string& line : {IshdLine("722230", "13958", "      ", "-097456", "+00123"),
                                   IshdLine("722230", "13958", "+35417", "       ", "+00123"),
                                   IshdLine("000000", "13958", "+35417", "-097456", "+00123"),
                                   IshdLine("A0000X", "13958", "+35417", "-097456", "+00123"),
                                   IshdLine("USAF  ", "WBAN ", "LAT   ", "LON    ", "ELEV  ")})
    EXPECT_FALSE(IsIshdStationLine(line, IshdLayout::Thousandths)) << line;
}

const std::string kPublic = TEST_DATA_DIR "/public";

TEST(CatalogueParsers, ThePublishedIshdLayoutIsReadByItsOwnColumns) {
  std::string noFolder;
  // The "no" switches off the filter by downloaded archives. The folder argument must still be a
  // variable, because the loader can rewrite it.
  auto ishd = LoadIshdStations(kPublic, "no", noFolder);
  ASSERT_TRUE(ishd.ok()) << ishd.error().message;
  // The station without a position is dropped without a notice here, whereas the ISWO and QCLCD
  // loaders count such lines in a warning.
  EXPECT_TRUE(ishd->warnings.empty());
  // The third station has no position and is skipped, as in the older layout.
  ASSERT_EQ(ishd->value.Upper(), 2u);
  const StationRecord& austin = ishd->value[1];
  EXPECT_EQ(austin.id, "722540");
  EXPECT_EQ(base::Trim(austin.name), "AUSTIN-BERGSTROM INTL AIRPORT");
  EXPECT_EQ(austin.country, "US");
  EXPECT_EQ(austin.state, "TX");
  EXPECT_EQ(austin.lat, "30.183");
  EXPECT_EQ(austin.lon, "-97.68");
  EXPECT_EQ(austin.elev, "146.3 ");
  EXPECT_EQ(austin.beginDate, "19990524");
  EXPECT_EQ(austin.endDate, "20191030");
  const StationRecord& wbanOnly = ishd->value[2];
  EXPECT_EQ(wbanOnly.id, "13958 ");
  EXPECT_EQ(wbanOnly.lat, "35.417");
  EXPECT_EQ(wbanOnly.lon, "-97.45");
  EXPECT_EQ(wbanOnly.elev, "-12.3 ");
}

// A proper heading decides even when no station follows it. Without one, the first station that
// has a position decides, so an older line followed by a current one counts as the older layout.
// The short "USAF   WBAN" line is not enough of a heading, and text in neither form gives no
// layout instead of a default.
TEST(CatalogueParsers, TheIshdLayoutIsKnownByTheHeaderElseByTheFirstStation) {
  const std::string decimalHeader =
      "USAF   WBAN  STATION NAME                  CTRY ST CALL  LAT     LON      ELEV(M) BEGIN    END";
  const std::string thousandthsHeader =
      "USAF   WBAN  STATION NAME                  CTRY  ST CALL  LAT    LON     ELEV(.1M) BEGIN    END";
  const std::string decimalLine =
      "722540 13904 AUSTIN-BERGSTROM INTL AIRPORT US   TX KAUS  +30.183 -097.680 +0146.3 19990524 20191030";
  const std::string thousandthsLine = IshdLine("722230", "13958", "+35417", "-097456", "+00123");
  struct Case { const char* name; std::vector<std::string> lines; std::optional<IshdLayout> layout; };
  const Case cases[] = {
      {"current header", {"preamble", decimalHeader}, IshdLayout::Decimal},
      {"older header", {thousandthsHeader, thousandthsLine}, IshdLayout::Thousandths},
      {"no header, current line", {"USAF   WBAN", "", decimalLine}, IshdLayout::Decimal},
      {"no header, older line", {thousandthsLine, decimalLine}, IshdLayout::Thousandths},
      {"a station without a position decides nothing", {IshdLine("722230", "1", "", "", ""), decimalLine},
       IshdLayout::Decimal},
      {"separated values", {"\"USAF\",\"WBAN\",\"ELEV(M)\"", "\"722540\",\"13904\",\"+30.183\""}, std::nullopt},
      {"empty", {}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(IshdLayoutOf(c.lines), c.layout) << c.name;
}

// Guessing a layout would read wrong columns as positions, so the loader refuses the list and
// names the file in the message.
TEST(CatalogueLoaders, AnIshdListInNeitherLayoutIsRefusedByName) {
  TempFolder folder;
  folder.Write("stnlist.ishd.txt", {"\"USAF\",\"WBAN\",\"STATION NAME\",\"LAT\",\"LON\"",
                                    "\"722540\",\"13904\",\"AUSTIN\",\"+30.183\",\"-097.680\""});
  std::string noFolder;
  auto refused = LoadIshdStations(folder.Path(), "no", noFolder);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().kind, CatalogueError::UnknownLayout);
  EXPECT_EQ(refused.error().message, "Error reading file:\r\r" + folder.File("stnlist.ishd.txt") +
                                         "\r\rIts lines are in neither layout of the ISHD station history: "
                                         "positions in thousandths of a degree, or in decimal degrees.");
}

// A code is two letters, after the blanks around it are removed, and its case is kept. "ARK" has
// three letters and "A1" a digit, so both fall back to the last two letters of field 7.
TEST(CatalogueParsers, QclcdStateFromItsOwnFieldWhenThatHoldsACode) {
  struct Case { const char* line; const char* state; };
  const Case cases[] = {
      // The published list: field 7 the city, field 8 the state.
      {"13904|74745|AUS|07|41|0429|AUSTIN/BERGSTROM|TX|AUSTIN-BERGSTROM INTERNATIONAL AIRPORT|30.1831|-97.6799|480|486|491|-6",
       "TX"},
      {"1|2|3|4|5|6|LITTLE ROCK AR| ar |X|34.7|-92.2|257|", "ar"},
      // No code in field 8: the end of field 7, where older lists carried it.
      {"1|2|3|4|5|6|LITTLE ROCK AR||X|34.7|-92.2|257|", "AR"},
      {"1|2|3|4|5|6|LITTLE ROCK AR|ARK|X|34.7|-92.2|257|", "AR"},
      {"1|2|3|4|5|6|LITTLE ROCK AR|A1|X|34.7|-92.2|257|", "AR"},
  };
  for (const Case& c : cases) {
    StationRecord record;
    ParseQclcdStationLine(record, c.line);
    EXPECT_EQ(record.state, c.state) << c.line;
  }
}

TEST(CatalogueLoaders, StationsWithoutAPositionAreLeftOutAndCounted) {
  auto qclcd = LoadQclcdStations(kPublic);
  ASSERT_TRUE(qclcd.ok());
  ASSERT_EQ(qclcd->value.Upper(), 1u);
  const StationRecord& austin = qclcd->value[1];
  EXPECT_EQ(austin.id, "13904 ");
  // The name is put together from the city field and the state field.
  EXPECT_EQ(base::Trim(austin.name), "AUSTIN/BERGSTROM - TX");
  EXPECT_EQ(austin.lat, "30.183");
  // -97.6799 is cut to six characters; rounding would have given -97.68. The elevation is rounded
  // instead: 480 feet times 0.3048 is 146.304 metres, stored as 146.3.
  EXPECT_EQ(austin.lon, "-97.67");
  EXPECT_EQ(austin.elev, "146.3 ");
  ASSERT_EQ(qclcd->warnings.size(), 1u);
  EXPECT_EQ(qclcd->warnings[0],
            (Notice{"The file " + kPublic + "/stnlist.qclcd.txt holds stations without a latitude and longitude: "
                    "1 are left out.",
                    NoticeIcon::Exclamation}));
}

// Blanks around the first field are dropped before the id is padded to six characters. 2165 feet
// are 659.892 metres, rounded to 659.9, while -82.538 is cut to -82.53.
TEST(CatalogueParsers, QclcdFieldsAndFeetToMetres) {
  StationRecord record;
  ParseQclcdStationLine(record, "  A|B|C|D|E|F|ASHEVILLE NC|NC|X|35.432|-82.538|2165|  ");
  EXPECT_EQ(record.id, "A     ");
  EXPECT_EQ(base::Trim(record.name), "ASHEVILLE NC - NC");
  EXPECT_EQ(record.state, "NC");
  EXPECT_EQ(record.country, "US");
  EXPECT_EQ(record.lat, "35.432");
  EXPECT_EQ(record.lon, "-82.53");
  EXPECT_EQ(record.elev, "659.9 ");

  // The text after the last "|" is no field, so a short line leaves the position blank.
  StationRecord shortRecord;
  // 34.7 is the tenth field and counts because a bar follows it. The longitude after the last bar
  // does not, and the absent elevation becomes 0.0 instead of blanks.
  ParseQclcdStationLine(shortRecord, "13963|1|2|3|4|5|X|Y|Z|34.7|-92.2");
  EXPECT_EQ(shortRecord.lat, "34.7  ");
  EXPECT_EQ(shortRecord.lon, std::string(6, ' '));
  EXPECT_EQ(shortRecord.elev, "0.0   ");
}

TEST(CatalogueParsers, CountryRowsAreLinesWithANonZeroFirstNumber) {
  // Headings, rulers and blank lines have no number in front. The row starting at 000000 has one,
  // but zero is not accepted as the start of a range.
  const std::pair<std::string, bool> lines[] = {
      {"      ", false}, {"FROM   TO", false}, {"------ ------", false}, {"000000 009999", false},
      {"010000 019999 EUROPE", true}};
  for (const auto& [line, isRow] : lines) {
    EXPECT_EQ(IsCountryLine(line), isRow) << line;
  }
  CountryRange range;
  // Blanks inside the columns are trimmed before the text is padded to its stored width, so the
  // indented names compare equal to plain ones.
  ParseCountryLine(range, Columns({{1, "010000"}, {8, "019999"}, {15, "  EUROPE   "}, {46, "  NORWAY"}}));
  EXPECT_EQ(range.idLow, "010000");
  EXPECT_EQ(range.idHigh, "019999");
  EXPECT_EQ(range.group, base::PadRight("EUROPE", 30));
  EXPECT_EQ(range.countryName, base::PadRight("NORWAY", 60));
}

// The counts and ids depend on the fixture files, so a change to those files has to be matched
// here.
TEST(CatalogueLoaders, LoadTheFixtureFolder) {
  auto iswo = LoadIswoStations(kCatalogues);
  ASSERT_TRUE(iswo.ok()) << iswo.error().message;
  ASSERT_EQ(iswo->value.Upper(), 4u);
  EXPECT_EQ(iswo->value[3].id, "103840");

  auto qclcd = LoadQclcdStations(kCatalogues);
  ASSERT_TRUE(qclcd.ok());
  ASSERT_EQ(qclcd->value.Upper(), 2u);
  EXPECT_EQ(qclcd->value[1].id, "13963 ");
  EXPECT_EQ(qclcd->value[2].lat, "35.432");

  std::string noFolder;
  auto ishd = LoadIshdStations(kCatalogues, "no", noFolder);
  ASSERT_TRUE(ishd.ok());
  ASSERT_EQ(ishd->value.Upper(), 3u);
  EXPECT_EQ(ishd->value[2].id, "13958 ");

  auto countries = LoadCountries(kCatalogues);
  ASSERT_TRUE(countries.ok());
  ASSERT_EQ(countries->value.Upper(), 3u);
  EXPECT_EQ(base::Trim(countries->value[3].countryName), "UNITED STATES");
  for (const Notices* warnings : {&iswo->warnings, &qclcd->warnings, &ishd->warnings, &countries->warnings})
    EXPECT_TRUE(warnings->empty());
}

// Goes from no file at all, through names that are not regular files, to files with no station and
// one with too many. An error is returned only where nothing can be read; an empty or overfull
// list still loads.
TEST(CatalogueLoaders, MissingHeaderOnlyAndOverfullFiles) {
  TempFolder folder;
  std::string ishdFolder;
  struct Missing { base::Error<CatalogueError> error; const char* file; };
  const Missing missing[] = {
      {LoadIswoStations(folder.Path()).error(), "stnlist.iswo.txt"},
      {LoadQclcdStations(folder.Path()).error(), "stnlist.qclcd.txt"},
      {LoadIshdStations(folder.Path(), "no", ishdFolder).error(), "stnlist.ishd.txt"},
      {LoadCountries(folder.Path()).error(), "ctrylist.txt"},
  };
  for (const Missing& m : missing) {
    EXPECT_EQ(m.error.kind, CatalogueError::NotFound);
    EXPECT_EQ(m.error.message, "File not found:\r\r" + folder.File(m.file));
  }

  // A catalogue that is there but is no file is not "not found": the words say what it is.
  const std::string iswo = folder.File("stnlist.iswo.txt");
  // The three share one path, so each is made inside the loop after the one before is removed. The
  // link to /dev/null is followed, which is why it is reported as a device and not as a link.
  const std::pair<std::function<void()>, std::string> special[] = {
      {[&] { ASSERT_EQ(::mkfifo(iswo.c_str(), 0600), 0); }, "a FIFO"},
      {[&] { std::filesystem::create_symlink("/dev/null", iswo); }, "a device"},
      {[&] { std::filesystem::create_directory(iswo); }, "a folder"},
  };
  for (const auto& [make, kind] : special) {
    SCOPED_TRACE(kind);
    // Works for each of the kinds and also when nothing is there. For a symbolic link it removes
    // the link and leaves its target alone.
    std::filesystem::remove_all(iswo);
    make();
    // A loader that opened the FIFO without checking its type would wait here for a writer.
    const auto refused = LoadIswoStations(folder.Path());
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, CatalogueError::Unreadable);
    EXPECT_EQ(refused.error().message,
              "Error reading file:\r\r" + iswo + "\r\rNot a regular file (" + kind + "): " + iswo);
  }
  std::filesystem::remove_all(iswo);

  // A list with headings but no stations is an empty table, not an error, and so is a file without
  // lines.
  folder.Write("stnlist.qclcd.txt", {"WBAN|WMO|Name|"});
  auto headerOnly = LoadQclcdStations(folder.Path());
  ASSERT_TRUE(headerOnly.ok());
  EXPECT_EQ(headerOnly->value.Upper(), 0u);
  folder.Write("stnlist.qclcd.txt", {});
  ASSERT_TRUE(LoadQclcdStations(folder.Path()).ok());

  // One line more than the table holds. The last one gets a different id, so finding 722230 in the
  // last slot shows that the extra station was dropped and did not overwrite the one before it.
  std::vector<std::string> lines(kIswoCapacity + 1, IswoLine(" 3525N", "09745W"));
  lines.back() = Columns({{1, "999999"}, {59, " 1000N"}, {66, " 1000E"}});
  folder.Write("stnlist.iswo.txt", lines);
  auto full = LoadIswoStations(folder.Path());
  ASSERT_TRUE(full.ok());
  EXPECT_EQ(full->value.Upper(), static_cast<size_t>(kIswoCapacity));
  EXPECT_EQ(full->value[kIswoCapacity].id, "722230");
  ASSERT_EQ(full->warnings.size(), 1u);
  EXPECT_EQ(full->warnings[0].text, "The file " + folder.File("stnlist.iswo.txt") +
                                        " holds more than 6000 stations; only the first 6000 are used.");
  EXPECT_EQ(full->warnings[0].icon, NoticeIcon::Exclamation);
}

// An archive belongs to the station whose id stands before the first dot of its name, so
// 13958.1990-1995.zip keeps the station stored as "13958 " with its padding blank. The .txt file
// is no archive and is missing from the count of 2. The stations keep the order of the catalogue.
TEST(CatalogueLoaders, IshdFilterKeepsStationsWithADownloadedArchive) {
  TempFolder archives;
  archives.Write("13958.1990-1995.zip", {});
  archives.Write("103840.1973-2012.zip", {});
  archives.Write("723403.txt", {});
  // The leading blank and the trailing slash are there to be cleaned: the loader writes the tidied
  // path back into this variable, as checked below.
  std::string folder = " " + archives.Path() + "/";
  auto ishd = LoadIshdStations(kCatalogues, "yes", folder);
  ASSERT_TRUE(ishd.ok());
  ASSERT_EQ(ishd->value.Upper(), 2u);
  EXPECT_EQ(ishd->value[1].id, "13958 ");
  EXPECT_EQ(ishd->value[2].id, "103840");
  EXPECT_EQ(folder, archives.Path());
  ASSERT_EQ(ishd->warnings.size(), 1u);
  // The count is reported through the warnings although nothing is wrong, so it carries no icon.
  EXPECT_EQ(ishd->warnings[0], (Notice{"2 zip files found in: \r\r" + archives.Path(), NoticeIcon::None}));

  TempFolder empty;
  std::string emptyFolder = empty.Path();
  // With the filter on and no archive found, no station is left, yet the load succeeds and reports
  // the zero.
  auto none = LoadIshdStations(kCatalogues, "yes", emptyFolder);
  ASSERT_TRUE(none.ok());
  EXPECT_EQ(none->value.Upper(), 0u);
  ASSERT_EQ(none->warnings.size(), 1u);
  EXPECT_EQ(none->warnings[0].text, "0 zip files found in: \r\r" + empty.Path());
}

TEST(CatalogueLoaders, IswoLinesWithoutDegreesMinutesAndHemisphereAreLeftOutAndCounted) {
  TempFolder folder;
  // Only the first line has a usable position. The prose and the row of digits hold no latitude in
  // columns 59 to 64, and the last line has a blank among the digits of its longitude. These three
  // are counted in one warning.
  folder.Write("stnlist.iswo.txt",
               {IswoLine(" 3525N", "09745W"),
                "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut",
                "0123456789012345678901234567890123456789012345678901234567890123456789012345678",
                IswoLine(" 3525N", "0974 W")});
  auto iswo = LoadIswoStations(folder.Path());
  ASSERT_TRUE(iswo.ok());
  ASSERT_EQ(iswo->value.Upper(), 1u);
  EXPECT_EQ(iswo->value[1].lat, "35.416");
  ASSERT_EQ(iswo->warnings.size(), 1u);
  EXPECT_EQ(iswo->warnings[0].text, "The file " + folder.File("stnlist.iswo.txt") +
                                        " holds stations without a latitude and longitude: 3 are left out.");
}

TEST(CatalogueLoaders, TheInstalledCataloguesLoadWithoutAWord) {
  // The converter's outputs, as the build puts them beside the programs.
  const std::string installed = SOURCE_ROOT "/metdata/catalogues";
  auto iswo = LoadIswoStations(installed);
  auto qclcd = LoadQclcdStations(installed);
  auto countries = LoadCountries(installed);
  std::string noFolder;
  auto ishd = LoadIshdStations(installed, "no", noFolder);
  // Checked together before the results are used, since reading the table of a failed load is not
  // allowed.
  ASSERT_TRUE(iswo.ok() && qclcd.ok() && countries.ok() && ishd.ok());
  for (const Notices* warnings : {&iswo->warnings, &qclcd->warnings, &ishd->warnings, &countries->warnings})
    EXPECT_TRUE(warnings->empty());
  // NOAA's counts: 7178 ISD stations less the 104 without a position and the 19 placeholders.
  EXPECT_EQ(ishd->value.Upper(), 7055u);
  EXPECT_EQ(iswo->value.Upper(), 2186u);
  EXPECT_EQ(qclcd->value.Upper(), 2476u);
  ASSERT_EQ(countries->value.Upper(), 3u);
  EXPECT_EQ(base::Trim(countries->value[2].countryName), "UNITED STATES");
  EXPECT_EQ(base::Trim(countries->value[2].group), "US");

  // Returns a pointer into the table, valid only while that table lives, or null when the id is
  // absent. Callers assert on null before using it. Ids are compared with their padding, so a WBAN
  // number has to be given as "13904 ".
  auto find = [](const StationTable& table, const std::string& id) -> const StationRecord* {
    for (size_t k = 1; k <= table.Upper(); ++k)
      if (table[k].id == id) return &table[k];
    return nullptr;
  };
  // Austin-Bergstrom: +30.183 -097.680 +0146.3 in the ISD list, 30.1831 -97.6799 480 ft in QCLCD's.
  const StationRecord* bergstrom = find(ishd->value, "722540");
  ASSERT_NE(bergstrom, nullptr);
  EXPECT_EQ(base::Trim(bergstrom->name), "AUSTIN-BERGSTROM INTL AIRPORT");
  EXPECT_EQ(bergstrom->lat, "30.183");
  EXPECT_EQ(bergstrom->lon, "-97.68");
  EXPECT_EQ(bergstrom->elev, "146.3 ");
  EXPECT_EQ(bergstrom->endDate, "20250528");
  const StationRecord* fayette = find(ishd->value, "A00008");
  ASSERT_NE(fayette, nullptr);
  EXPECT_EQ(fayette->lat, "29.908");
  const StationRecord* qcBergstrom = find(qclcd->value, "13904 ");
  ASSERT_NE(qcBergstrom, nullptr);
  EXPECT_EQ(qcBergstrom->lat, "30.183");
  EXPECT_EQ(qcBergstrom->state, "TX");
  // Austin Mueller (722540/13958, 1973-1997) on the discs: +30.321 -097.760 is 30 19' N, 97 46' W.
  const StationRecord* mueller = find(iswo->value, "722540");
  ASSERT_NE(mueller, nullptr);
  // 19 minutes are 0.31666... of a degree, cut to 30.316, and 46 minutes give 97.7666..., cut to
  // "-97.76" with its sign. The difference from the 30.321 in the other list comes from the whole
  // minutes of this one.
  EXPECT_EQ(mueller->lat, "30.316");
  EXPECT_EQ(mueller->lon, "-97.76");
  EXPECT_EQ(mueller->elev, "   201");
}

}  // namespace
}  // namespace wendlor
