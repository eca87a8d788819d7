/*
 * Runs the two location readers on real files and checks what they return: a location with a table
 * entry for each waterbody, a list of warnings, and an error that may be unset. A warning leaves
 * the other waterbodies readable, whereas an error ends the reading but keeps what was read before
 * it. The broken inputs are written to a TempFolder, so the expected messages can be built from
 * its paths.
 */
#include "metdata/finder/ReferenceLocation.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace wendlor {
namespace {

// The build must define TEST_DATA_DIR as a string literal, since it is joined to the next literal
// at compile time.
const std::string kModel = TEST_DATA_DIR "/model";

TEST(ReadW2Location, ReadsEveryWaterbodyOfTheControlFileAndItsBathymetry) {
  LocationReading reading = ReadW2Location(kModel + "/w2_con.npt");
  EXPECT_FALSE(reading.error);
  EXPECT_TRUE(reading.warnings.empty());
  const ReferenceLocation& location = reading.location;
  EXPECT_EQ(location.title, "Test Lake three-branch model, invented for the finder's tests");
  ASSERT_EQ(location.waterbodyCount, 3);
  const char* lat[] = {"35.417", "35.42", "36.00"};
  const char* lon[] = {"-92.3", "-93.35", "-94"};
  const char* bottom[] = {"100.00", "101.50", "99.00"};
  // The second file is named "Bth_WB2.npt" in the control file and "BTH_WB2.NPT" on disk.
  const char* surface[] = {"165.50", "170.25", "180.00"};
  // The tables count from 1 and the expected arrays from 0. Values are compared as text, so
  // trailing zeros matter.
  for (size_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(location.wbLat[i], lat[i - 1]);
    EXPECT_EQ(location.wbLon[i], lon[i - 1]);
    EXPECT_EQ(location.wbBottomElev[i], bottom[i - 1]);
    EXPECT_EQ(location.wbSurfaceElev[i], surface[i - 1]);
  }
}

// A control file around the given cards, with bathymetry names for each waterbody.
std::vector<std::string> ControlFile(const std::string& nwb, const std::vector<std::string>& locations,
                                     const std::vector<std::string>& bathymetry) {
  std::vector<std::string> lines = {"TITLE C ......", "   Lake  "};
  if (!nwb.empty()) {
    lines.push_back("GRID       NWB     NBR");
    // Cards are laid out in fields of eight characters: the blanks fill the first field, and nwb,
    // right-aligned in eight, is the second.
    lines.push_back("        " + nwb);
  }
  lines.push_back("LOCATION     LAT    LONG    EBOT");
  lines.insert(lines.end(), locations.begin(), locations.end());
  lines.push_back("BTH FILE.......BTHFN");
  for (const std::string& name : bathymetry) lines.push_back("WB      " + name);
  return lines;
}

TEST(ReadW2Location, MissingBathymetryIsNamedAndTheNextWaterbodyStillReads) {
  TempFolder folder;
  folder.Write("b1.npt", {"ELWS", "  165.50"});
  // ELWS and WSE both work as the label, with the elevation on the line below. b2.npt is not
  // written at all and b4.npt has no label, so waterbodies 2 and 4 give the warnings.
  folder.Write("b3.npt", {"WSE  label", "   99.10"});
  folder.Write("b4.npt", {"no label here"});
  std::string control = folder.Write(
      "w2_con.npt", ControlFile("       4", {"WB 1       35.42   93.35     100", "WB 2          36      94     101",
                                            "WB 3          37      95     102", "WB 4          38      96     103"},
                                {"  b1.npt", "b2.npt", "b3.npt", "b4.npt"}));
  LocationReading reading = ReadW2Location(control);
  const ReferenceLocation& location = reading.location;
  EXPECT_FALSE(reading.error);
  EXPECT_EQ(location.title, "Lake");
  EXPECT_EQ(location.wbLat[1], "35.42");
  // Longitude is positive on the card and negative in the result: 93.35 becomes -93.35.
  EXPECT_EQ(location.wbLon[1], "-93.35");
  EXPECT_EQ(location.wbSurfaceElev[1], "165.50");
  EXPECT_EQ(location.wbSurfaceElev[2], "");
  EXPECT_EQ(location.wbSurfaceElev[3], "99.10");
  ASSERT_EQ(reading.warnings.size(), 2u);
  // Names in the control file are looked up in its own folder, so the message shows the full path.
  EXPECT_EQ(reading.warnings[0].text, "Bathymetry file not found:\r\r" + folder.File("b2.npt"));
  EXPECT_EQ(reading.warnings[1].text, "No ELWS or WSE string found in file: \r\r" + folder.File("b4.npt"));
  EXPECT_EQ(reading.warnings[1].icon, NoticeIcon::Exclamation);
}

TEST(ReadW2Location, BrokenControlFilesAreReportedAndKeepWhatWasRead) {
  TempFolder folder;
  folder.Write("b.npt", {"ELWS", "  165.50"});
  struct Case {
    const char* name; std::vector<std::string> lines; int count; const char* lat1; LocationError kind;
    std::string message;
  };
  // The tables take 100 waterbodies: the first 100 are kept, and the 101st stops the reading.
  std::vector<std::string> locations(101, "WB         36.10   94.20");
  locations.front() = "WB 1       35.42   93.35";
  // Index 99 is the 100th card, the last that fits; its own values show that the table is filled
  // to its end.
  locations[99] = "WB 100     37.00   95.00";
  std::vector<std::string> tooMany = ControlFile("     101", locations, {"b.npt"});
  // With no GRID card the count is 1, so the one location reads well and the search for BTH FILE
  // then meets the end of the file.
  std::vector<std::string> noBth = {"TITLE", "  T  ", "LOCATION     LAT    LONG", "WB 1       35.42   93.35"};
  // GRID announces 2 waterbodies but one location card follows; the count is already 2 when
  // reading the second fails.
  std::vector<std::string> cutShort = {"GRID", "               2", "LOCATION     LAT    LONG", "WB 1       35.42   93.35"};
  const Case cases[] = {
      {"many.npt", tooMany, 100, "35.42", LocationError::TooManyWaterbodies,
       "Error 9 Subscript out of range\r\r while reading file:\r\r" + folder.File("many.npt") +
           "\r\rThe file has 101 waterbodies; at most 100 can be read."},
      {"nobth.npt", noBth, 1, "35.42", LocationError::NoBathymetryCard,
       "Problems encountered reading your w2_con.npt file: \r\r" + folder.File("nobth.npt") +
           "\r\rPossibly no 'BTH FILE' string found."},
      {"short.npt", cutShort, 2, "35.42", LocationError::PastEnd,
       "Error 62 Input past end of file\r\r while reading file:\r\r" + folder.File("short.npt")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocationReading reading = ReadW2Location(folder.Write(c.name, c.lines));
    EXPECT_EQ(reading.location.waterbodyCount, c.count);
    EXPECT_EQ(reading.location.wbLat[1], c.lat1);
    EXPECT_TRUE(reading.warnings.empty());
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(reading.error->kind, c.kind);
    EXPECT_EQ(reading.error->message, c.message);
    if (c.count == 100) {
      EXPECT_EQ(reading.location.wbLat[100], "37.00");
      // The card has 95.00: the longitude loses its zeros on the way to -95, while the latitude
      // 37.00 keeps its text.
      EXPECT_EQ(reading.location.wbLon[100], "-95");
    }
  }

  // Without a GRID card there is one waterbody; a missing file reads nothing and says nothing.
  LocationReading one =
      ReadW2Location(folder.Write("nogrid.npt", ControlFile("", {"WB 1       35.42   93.35"}, {"b.npt"})));
  EXPECT_EQ(one.location.waterbodyCount, 1);
  EXPECT_EQ(one.location.wbSurfaceElev[1], "165.50");
  LocationReading none = ReadW2Location(folder.File("absent.npt"));
  EXPECT_EQ(none.location.waterbodyCount, 0);
  for (const LocationReading* quiet : {&one, &none}) {
    EXPECT_FALSE(quiet->error);
    EXPECT_TRUE(quiet->warnings.empty());
  }
}

TEST(ReadRicLocation, ReadsTitleAndTheFreeFormatLocationRecord) {
  TempFolder folder;
  // The title is the second line and the location record starts on the seventh; the texts 3 to 6
  // just fill the lines between.
  std::vector<std::string> lines = {"RQUAL", "  Test river  ", "3", "4", "5", "6", "34.5, 92.1, 1.0, 2.0"};
  LocationReading reading = ReadRicLocation(folder.Write("test.ric", lines));
  const ReferenceLocation& location = reading.location;
  EXPECT_EQ(location.waterbodyCount, 1);
  EXPECT_EQ(location.title, "Test river");
  EXPECT_EQ(location.wbLat[1], "34.5");
  EXPECT_EQ(location.wbLon[1], "-92.1");

  // The record may use blanks or commas and run on to the next line.
  LocationReading split = ReadRicLocation(folder.Write("split.ric", {"", "t", "", "", "", "", "  34.5  92.1", "1.0,2.0"}));
  EXPECT_EQ(split.location.wbLon[1], "-92.1");
  EXPECT_FALSE(reading.error);
  EXPECT_FALSE(split.error);

  // A single value before the end of the file is too few: the reader looks for more and runs past
  // the end.
  LocationReading cut = ReadRicLocation(folder.Write("cut.ric", {"", "t", "", "", "", "", "34.5"}));
  ASSERT_TRUE(cut.error);
  EXPECT_EQ(cut.error->kind, LocationError::PastEnd);
  EXPECT_EQ(cut.error->message, "Error 62 while reading file:\r\r" + folder.File("cut.ric"));

  LocationReading absent = ReadRicLocation(folder.File("absent.ric"));
  // A missing .ric file still counts one waterbody with empty fields, unlike a missing control
  // file, which counts none.
  EXPECT_EQ(absent.location.waterbodyCount, 1);
  EXPECT_EQ(absent.location.wbLat[1], "");
  EXPECT_FALSE(absent.error);
}

}  // namespace
}  // namespace wendlor
