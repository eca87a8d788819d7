/*
 * Runs the control file readers on fixture models and on edited copies of them, and compares the
 * values, the error kinds and the full message texts. Opened makes a model that knows only its
 * control file path; ReadW2Con and ReadTribCards return an updated copy together with a report,
 * and Shown turns that report into the notices a user would see. Tests that need a damaged model
 * load the fixture text, change it in memory and write it to a temporary folder, so the fixtures
 * stay as they are. ReadFieldBlock and ReadIcCards fill arrays that the caller has already sized.
 */
#include "interface/modelfiles/ControlFileReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "tests/interface/Shown.h"
#include "tests/interface/TestFolder.h"
#include "tests/support/RefusedPaths.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

const std::string kData = TEST_DATA_DIR;

// Values of the fixtures, by the formulas of data/make_fixtures.py; fields of 8 columns carry
// two decimals, so these compare exactly after reading.
double Rounded(double v) { return std::round(v * 100) / 100; }

// Apart from the path the model keeps its defaults, so other values found after a read come from
// the files, unless the test plants them first.
ModelDescription Opened(const std::string& controlFile) {
  ModelDescription model;
  model.control.controlFilePath = controlFile;
  return model;
}

using testing::Shown;

TEST(ReadW2Con, ReadsOneWaterbodyOfTwoBranches) {
  base::ScriptedPrompter prompter;
  ModelDescription opened = Opened(kData + "/one_wb/w2_con.npt");
  // A left-over value planted on purpose: the read has to reset it, and the check for 0 further
  // down would fail if it survived.
  opened.buildHeader.elBot = 55;
  W2ConRead read = ReadW2Con(opened, "viewbath");
  ASSERT_TRUE(read.report.ok());
  EXPECT_TRUE(Shown(read.report).empty());
  const ModelDescription& model = read.model;
  EXPECT_TRUE(prompter.messages.empty()) << "the caller shows the reader's messages";

  const ModelGrid& g = model.grid;
  EXPECT_EQ(g.NWB, 1);
  EXPECT_EQ(g.NBr, 2);
  EXPECT_EQ(g.IMX, 9);
  EXPECT_EQ(g.KMX, 5);
  EXPECT_EQ(g.NLay, 5);
  EXPECT_EQ(g.NCol, 9);
  EXPECT_EQ(model.buildHeader.elBot, 0);
  EXPECT_EQ(model.control.TMSTRT, 60.5);
  EXPECT_EQ(model.control.TMEND, 300);
  EXPECT_EQ(model.control.YEAR, 2001);
  // The tables count from 1, so the expected arrays carry an unused 0 in front to let the same
  // index serve both sides.
  const double us[] = {0, 2, 7}, ds[] = {0, 4, 8}, uhs[] = {0, 0, 0}, dhs[] = {0, 0, 3};
  ASSERT_EQ(g.US.Upper(), 2u);
  for (size_t j = 1; j <= 2; ++j) {
    EXPECT_EQ(g.US[j], us[j]);
    EXPECT_EQ(g.DS[j], ds[j]);
    EXPECT_EQ(g.UHS[j], uhs[j]);
    EXPECT_EQ(g.DHS[j], dhs[j]) << "the negative DHS is stored as its absolute value";
  }
  EXPECT_EQ(g.LAT[1], 35.5);
  EXPECT_EQ(g.LONG[1], -120.25);
  EXPECT_EQ(g.EBOT[1], 100);
  EXPECT_EQ(g.BS[1], 1);
  EXPECT_EQ(g.BE[1], 2);
  EXPECT_EQ(g.JBDN[1], 1);

  EXPECT_EQ(model.control.bthFiles[1], kData + "/one_wb/bth_wb1.npt");
  // With one waterbody this equals its only bathymetry file. With several it is the file of the
  // last one, as the two-waterbody test checks.
  EXPECT_EQ(model.control.bathFilePath, kData + "/one_wb/bth_wb1.npt");
  EXPECT_EQ(model.control.bathTitle, "Bathymetry of the test reservoir");

  ASSERT_EQ(g.DLX.Upper(), 9u);
  for (size_t i = 1; i <= 9; ++i) {
    const double seg = static_cast<double>(i);
    EXPECT_EQ(g.DLX[i], 1000 + 10 * seg) << i;
    EXPECT_EQ(g.ELWS[i], Rounded(150 + seg / 4)) << i;
    // A sum such as 1.5 + 0.07 can differ from the double nearest to 1.57 in its last bit. Rounded
    // divides the whole number 157 by 100, which gives the same double as reading the text "1.57",
    // so exact comparison works.
    EXPECT_EQ(g.PHI0[i], Rounded(1.5 + seg / 100)) << i;
  }
  // Elevations build up from EBOT at the lowest layer, each adding the height of its own layer to
  // the elevation below: 100, 100 + 3 = 103, 103 + 2.5 = 105.5, 105.5 + 2 = 107.5, 107.5 + 1.5 =
  // 109. The height of layer 5, 3.5, does not enter the sum.
  const double hlay[] = {0, 1.5, 2, 2.5, 3, 3.5}, el[] = {0, 109, 107.5, 105.5, 103, 100};
  ASSERT_EQ(g.HLay.Upper(), 5u);
  ASSERT_EQ(g.EL.Upper(), 5u);
  for (size_t k = 1; k <= 5; ++k) {
    EXPECT_EQ(g.HLay[k], hlay[k]);
    EXPECT_EQ(g.EL[k], el[k]);
  }
  ASSERT_EQ(g.CWidth.UpperColumn(), 9u);
  ASSERT_EQ(g.CWidth.UpperLayer(), 5u);
  for (size_t i = 1; i <= 9; ++i) {
    for (size_t k = 1; k <= 5; ++k) {
      // The active columns are the US to DS ranges of the two branches, 2 to 4 and 7 to 8.
      // Boundary columns and the first and last layers must read as zero.
      const bool active = (i == 2 || i == 3 || i == 4 || i == 7 || i == 8) && k >= 2 && k <= 4;
      EXPECT_EQ(g.CWidth(i, k), active ? 10.0 * i + k : 0) << i << "," << k;
    }
  }
}

TEST(ReadW2Con, ReadsTwoWaterbodiesIntoOneGrid) {
  W2ConRead read = ReadW2Con(Opened(kData + "/two_wb/w2_con.npt"), "createxls");
  ASSERT_TRUE(read.report.ok());
  EXPECT_TRUE(Shown(read.report).empty());
  const ModelDescription& model = read.model;

  const ModelGrid& g = model.grid;
  EXPECT_EQ(g.NWB, 2);
  EXPECT_EQ(g.NBr, 3);
  EXPECT_EQ(g.NCol, 15);
  EXPECT_EQ(g.NLay, 12);
  EXPECT_EQ(model.control.TMSTRT, 1);
  EXPECT_EQ(model.control.TMEND, 366);
  EXPECT_EQ(model.control.YEAR, 2004);
  EXPECT_EQ(g.UHS[3], 9);
  EXPECT_EQ(g.EBOT[2], 1190);
  EXPECT_EQ(g.BS[2], 2);
  EXPECT_EQ(g.BE[2], 3);
  // The name stands in the control file in other case than on disk.
  EXPECT_EQ(model.control.bthFiles[2], kData + "/two_wb/BTH_WB2.NPT");
  EXPECT_EQ(model.control.bathFilePath, model.control.bthFiles[2]);
  EXPECT_EQ(model.control.bathTitle, "Second waterbody");

  // The loop covers the columns of both waterbodies, so it also shows that reading the second
  // bathymetry file leaves the columns filled from the first one alone.
  for (size_t i = 1; i <= 15; ++i) {
    const double seg = static_cast<double>(i);
    EXPECT_EQ(g.DLX[i], 500 + seg) << i;
    EXPECT_EQ(g.ELWS[i], Rounded(1210 + seg / 10)) << i;
    EXPECT_EQ(g.PHI0[i], Rounded(seg / 10)) << i;
    const bool activeSegment = (i >= 2 && i <= 5) || (i >= 8 && i <= 10) || i == 13 || i == 14;
    for (size_t k = 1; k <= 12; ++k) {
      const bool active = activeSegment && k >= 2 && k <= 11;
      EXPECT_EQ(g.CWidth(i, k), active ? 100.0 * i + k : 0) << i << "," << k;
    }
  }
  // Layer heights and elevations are those of the waterbody read last.
  EXPECT_EQ(g.EL[12], 1190);
  for (size_t k = 1; k <= 12; ++k) EXPECT_EQ(g.HLay[k], k + 0.5) << k;
  // The heights of layers 1 to 11 are k + 0.5, which sum to 66 + 5.5, so the top elevation is 1190
  // + 71.5 = 1261.5. EBOT of the second waterbody, not of the first, is the base.
  EXPECT_EQ(g.EL[1], 1190 + (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11) + 11 * 0.5);
}

TEST(ReadW2Con, FindmetReadsTheControlFileOnly) {
  testing::TestFolder folder;
  // Only the control file is copied. The bathymetry file it names is absent from the folder, so a
  // read that tried to open it would fail with error 53 instead of succeeding.
  fs::copy_file(kData + "/one_wb/w2_con.npt", folder.File("w2_con.npt"));
  W2ConRead read = ReadW2Con(Opened(folder.File("w2_con.npt")), "findmet");
  ASSERT_TRUE(read.report.ok());
  EXPECT_TRUE(Shown(read.report).empty());
  const ModelDescription& model = read.model;
  EXPECT_EQ(model.grid.LAT[1], 35.5);
  // The path is still put together from the control file's folder and the name on the card,
  // although nothing is read from it.
  EXPECT_EQ(model.control.bathFilePath, folder.File("bth_wb1.npt"));
  EXPECT_EQ(model.grid.DLX.Upper(), 0u);
}

TEST(ReadW2Con, ABranchLineOfTwoValuesSetsUSAndDHSOnly) {
  testing::TestFolder folder;
  std::string control = testing::TestFolder::ReadPath(kData + "/one_wb/w2_con.npt");
  // This text must match the fixture's branch line exactly, blanks included. If it were not found,
  // the replace call would throw on the npos position.
  const std::string full = "BR2            7       8       0      -3       0       0       1     0.0";
  // The second value stands in the column where DS is on a full line, yet on a line of two values
  // it is taken as DHS, and as an absolute value: -8 becomes 8.
  control.replace(control.find(full), full.size(), "BR2            7      -8");
  folder.Write("w2_con.npt", control);
  ModelDescription opened = Opened(folder.File("w2_con.npt"));
  // Values of an earlier model, 99 and 98, planted to show that a short line does not let them
  // through.
  opened.grid.DS = base::Array1<double>(2, 99);
  opened.grid.UHS = base::Array1<double>(2, 98);
  W2ConRead read = ReadW2Con(opened, "findmet");
  ASSERT_TRUE(read.report.ok());
  const ModelDescription& model = read.model;
  EXPECT_EQ(model.grid.US[2], 7);
  // Not taken from the line: the tables end at branch 1 while branch 1 is read, so an earlier
  // model's values are gone and branch 2 starts from 0.
  EXPECT_EQ(model.grid.DS[2], 0);
  EXPECT_EQ(model.grid.UHS[2], 0);
  EXPECT_EQ(model.grid.DHS[2], 8);
  EXPECT_EQ(model.grid.DS[1], 4);
}

// Closing advice that follows the reports of errors 62 and 75. The reports of errors 9 and 53
// below end without it, so a case must add it only where the reader does.
const std::string kLongReportTail =
    "\r\rFirst make sure that your bathymetry file(s) are in DOS text format. If your w2_con.npt, bth.npt, or w2.inc "
    "files are of Unix origin, you must edit them in the DOS editor (open DOS window, type 'edit filename') and save "
    "them to put the right line feeds and carriage returns in the file.\r\rIn your bathymetry file (bth.npt), make "
    "sure there are no blank fields in your column widths (e.g., blank instead of zero).  Also, make sure fields are "
    "space-delimited.  Make sure that #columns and #layers in control file match that of the bathymetry file "
    "(bth.npt).";

// A broken copy of the one-waterbody model per failure, and the one message it must give.
struct BrokenCase {
  const char* name;
  // Gets both texts as they will be written and changes them in place; a case may leave either of
  // them untouched.
  std::function<void(std::string& control, std::string& bathymetry)> edit;
  W2ConError kind;
  // A function and not a fixed text, because most messages quote paths in the temporary folder,
  // which exists only once the case runs.
  std::function<std::string(const std::string& bthPath)> message;
};

// The control file beside the bathymetry file bth of the broken copies.
std::string ControlBeside(const std::string& bth) { return bth.substr(0, bth.size() - 11) + "w2_con.npt"; }

std::string MissingCardMessage(const std::string& bth, const std::string& card) {
  return "The control file\r\r" + ControlBeside(bth) + "\r\rhas no " + card +
         " card, which reading the bathymetry needs.";
}

// Changes the first match only. The assertion leaves this helper but not the calling test, which
// then goes on with the unedited text. Card names are swapped for words of the same eight
// characters, so the fields after them keep their columns.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

TEST(ReadW2Con, ReportsEachBrokenModelAndFails) {
  // The lambdas of two cases hold this string by reference, so it has to stay alive, in this
  // scope, for as long as the cases are used.
  const std::string branchMessage =
      "Error in W2 control file...\r\r#branches under GRID does not match\r#branches found under BRANCH G.\r\rIf you "
      "have no GRID field in your w2_con.npt file,\ryour w2_con.npt file is obsolete and needs updating.\rSee W2 "
      "v3.11 input stream requirements.";
  const BrokenCase cases[] = {
      {"bathymetry file ends inside a block",
       [](std::string&, std::string& b) { b.resize(b.find("SEGMENT 4") + 20); },
       W2ConError::RunTime, [](const std::string& bth) {
         return "Error 62 Input past end of file\r\rreading bathymetry file:\r\r" + bth +
                "\r\rreading BTH file for waterbody 1\r\rInput past end of bathymetry file: \r\r" + bth + kLongReportTail;
       }},
      {"bathymetry file in the comma-separated form",
       [](std::string&, std::string& b) {
         // The text stops after the DLX values, with no layer heights or widths. The
         // comma-separated form must therefore be recognised before the reader runs out of lines,
         // or the case would end in error 62.
         b = "$Bathymetry of the test reservoir\r\n\r\nDLX\r\n1010.,1020.,1030.,1040.,1050.,1060.,1070.,1080.,1090.\r\n";
       },
       W2ConError::CommaSeparated, [](const std::string& bth) {
         return "The bathymetry file is in the comma-separated form, which cannot be read here: save it in the "
                "fixed-width form of ten fields of 8 characters a line.\r\rreading bathymetry file:\r\r" +
                bth + "\r\rreading BTH file for waterbody 1";
       }},
      {"BS beyond the branches",
       [](std::string& c, std::string&) { Replace(c, "100.0       1       2", "100.0       3       2"); },
       W2ConError::Location, [](const std::string&) { return std::string("Error...  BS > NBr on LOCATION line in w2_con.npt"); }},
      {"BE beyond the branches",
       [](std::string& c, std::string&) { Replace(c, "100.0       1       2", "100.0       1       4"); },
       W2ConError::Location, [](const std::string&) { return std::string("Error...  BE > NBr on LOCATION line in w2_con.npt"); }},
      {"JBDN beyond the branches",
       [](std::string& c, std::string&) { Replace(c, "       2       1\r\n\r\nINIT", "       2       5\r\n\r\nINIT"); },
       W2ConError::Location, [](const std::string&) { return std::string("Error... JBDN > NBr on LOCATION line in w2_con.npt"); }},
      {"branch count differs from GRID",
       [](std::string& c, std::string&) { Replace(c, "      1       2       9", "      1       3       9"); },
       W2ConError::BranchCount, [&](const std::string&) { return branchMessage; }},
      {"no GRID card", [](std::string& c, std::string&) { Replace(c, "GRID    ", "GRIDDED "); },
       W2ConError::BranchCount, [&](const std::string&) { return branchMessage; }},
      {"segments past IMX",
       [](std::string& c, std::string&) { Replace(c, "BR2            7       8", "BR2            7       9"); },
       W2ConError::RunTime, [](const std::string& bth) {
         // A DS of 9 is still within 0 to IMX, so it passes the range check that the next case
         // trips. The failure comes later: with its downstream boundary the branch needs column 10
         // of 9.
         return "Error 9 Subscript out of range\r\rreading bathymetry file:\r\r" + bth +
                "\r\rreading BTH file for waterbody 1";
       }},
      {"a segment beyond any whole number",
       [](std::string& c, std::string&) { Replace(c, "BR2            7       8", "BR2            7   1E+43"); },
       W2ConError::RunTime, [](const std::string& bth) {
         // The number fits its eight-character field but no integer type, so it has to be compared
         // with the range while still a double. The message then names the branch and the value as
         // well.
         return "Error 9 Subscript out of range: DS of branch 2 of 1E+43 is outside 0 to 9\r\rreading bathymetry "
                "file:\r\r" + bth + "\r\rreading BTH file for waterbody 1";
       }},
      {"bathymetry file missing", [](std::string& c, std::string&) { Replace(c, "bth_wb1.npt", "bth_none.npt"); },
       W2ConError::RunTime, [](const std::string& bth) {
         return "Error 53 File not found\r\rreading bathymetry file:\r\r" + bth.substr(0, bth.size() - 11) + "bth_none.npt" +
                "\r\rreading BTH file for waterbody 1";
       }},
      {"more segments than can be held",
       [](std::string& c, std::string&) { Replace(c, "      2       9       5", "      2  999999       5"); },
       W2ConError::RunTime, [](const std::string& bth) {
         // The limit is checked before a bathymetry name has been read, which is why the place for
         // that path is empty and two pairs of carriage returns follow each other.
         return "Error 9 Subscript out of range: IMX of 999999 is outside 0 to 100000\r\rreading bathymetry file:\r\r"
                "\r\ropening control file = " + bth.substr(0, bth.size() - 11) + "w2_con.npt";
       }},
      {"control file ends inside BRANCH G",
       [](std::string& c, std::string&) { c.resize(c.find("BR2") + 72); },
       W2ConError::RunTime, [](const std::string&) {
         // The cut keeps the whole BR2 line, a label of 8 characters and eight fields of 8, 72 in
         // all, and nothing after it. The error therefore comes from reading on past the last
         // branch line. No bathymetry path is known yet, so both places for it are empty.
         return "Error 62 Input past end of file\r\rreading bathymetry file:\r\r\r\rreading BRANCH G records in "
                "control file\r\rInput past end of bathymetry file: \r\r" + kLongReportTail;
       }},
      {"no LOCATION card", [](std::string& c, std::string&) { Replace(c, "LOCATION", "PLACES  "); },
       W2ConError::MissingCard, [](const std::string& bth) { return MissingCardMessage(bth, "LOCATION"); }},
      {"no BTH FILE card", [](std::string& c, std::string&) { Replace(c, "BTH FILE", "BTHFILES"); },
       W2ConError::MissingCard, [](const std::string& bth) { return MissingCardMessage(bth, "BTH FILE"); }},
  };
  for (const BrokenCase& c : cases) {
    // Each case gets a folder of its own, so files of an earlier case cannot satisfy a later one.
    testing::TestFolder folder;
    std::string control = testing::TestFolder::ReadPath(kData + "/one_wb/w2_con.npt");
    std::string bathymetry = testing::TestFolder::ReadPath(kData + "/one_wb/bth_wb1.npt");
    c.edit(control, bathymetry);
    folder.Write("w2_con.npt", control);
    folder.Write("bth_wb1.npt", bathymetry);

    base::ScriptedPrompter prompter;
    W2ConRead read = ReadW2Con(Opened(folder.File("w2_con.npt")), "viewbath");
    EXPECT_TRUE(prompter.messages.empty()) << c.name << ": the caller shows the reader's messages";
    ASSERT_FALSE(read.report.ok()) << c.name;
    EXPECT_EQ(read.report.Failure().kind, c.kind) << c.name;
    const std::vector<Notice> shown = Shown(read.report);
    // Stops here on a wrong count, since the next lines index the first notice. One fault must
    // give one message, not a chain of them.
    ASSERT_EQ(shown.size(), 1u) << c.name;
    EXPECT_EQ(shown[0].text, c.message(folder.File("bth_wb1.npt"))) << c.name;
    EXPECT_FALSE(shown[0].plain) << c.name << ": a warning, with the exclamation icon";
  }
}

// A bathymetry file that is no file to read keeps the access error's report and says what it is.
TEST(ReadW2Con, ABathymetryFileThatIsNoReadableFileIsNamedForWhatItIs) {
  for (testsupport::RefusedKind kind : testsupport::kRefusedKinds) {
    SCOPED_TRACE(testsupport::RefusedName(kind));
    testing::TestFolder folder;
    fs::copy_file(kData + "/one_wb/w2_con.npt", folder.File("w2_con.npt"));
    const std::string bth = folder.File("bth_wb1.npt");
    // The text handed over is the valid fixture bathymetry, so the contents give the reader no
    // reason to fail.
    testsupport::MakeRefused(kind, bth, testing::TestFolder::ReadPath(kData + "/one_wb/bth_wb1.npt"));
    // The lambda returns a string because the fatal assertions of the test library work only in
    // functions returning void. A successful read or several notices give a placeholder text that
    // cannot equal the expected report.
    const std::string said = testsupport::ReadAsUser(kind, [&] {
      W2ConRead read = ReadW2Con(Opened(folder.File("w2_con.npt")), "viewbath");
      const std::vector<Notice> shown = Shown(read.report);
      return read.report.ok() || shown.size() != 1 ? std::string("no single failure") : shown[0].text;
    });
    EXPECT_EQ(said, "Error 75 Path/File access error: " + testsupport::RefusedWords(kind, bth) +
                        "\r\rreading bathymetry file:\r\r" + bth +
                        "\r\rreading BTH file for waterbody 1\r\rInput past end of bathymetry file: \r\r" + bth +
                        kLongReportTail);
  }
}

TEST(ReadW2Con, ACardMissingFromTheFileIsNotTakenFromTheModelOpenBefore) {
  W2ConRead before = ReadW2Con(Opened(kData + "/two_wb/w2_con.npt"), "viewbath");
  ASSERT_TRUE(before.report.ok());
  // Both models have these cards, so the earlier model holds usable values for each of them. A
  // reader that fell back on those values would not report the card as missing.
  for (const char* card : {"BRANCH G", "LOCATION", "BTH FILE"}) {
    testing::TestFolder folder;
    std::string control = testing::TestFolder::ReadPath(kData + "/one_wb/w2_con.npt");
    Replace(control, card, "OTHER   ");
    folder.Write("w2_con.npt", control);
    // The bathymetry file is present, so its absence cannot be mistaken for the missing card.
    fs::copy_file(kData + "/one_wb/bth_wb1.npt", folder.File("bth_wb1.npt"));

    ModelDescription next = before.model;
    next.control.controlFilePath = folder.File("w2_con.npt");
    W2ConRead read = ReadW2Con(next, "viewbath");
    ASSERT_FALSE(read.report.ok()) << card;
    // Without BRANCH G the branches found would also disagree with the count under GRID, so the
    // missing card has to be noticed before the counts are compared.
    EXPECT_EQ(read.report.Failure().kind, W2ConError::MissingCard) << card;
    EXPECT_EQ(Shown(read.report), (std::vector<Notice>{{MissingCardMessage(folder.File("bth_wb1.npt"), card)}}))
        << card;
  }
}

TEST(ReadW2Con, AControlFileOfTheCommaFormIsRefusedByName) {
  // The head of a control file as the model's newer versions write it (data/comma_form/README.md).
  const std::string path = kData + "/comma_form/w2_con.csv";
  // Unlike a missing bathymetry file, the wrong form stops "findmet" too, because both keys start
  // from the control file.
  for (const char* key : {"viewbath", "findmet"}) {
    W2ConRead read = ReadW2Con(Opened(path), key);
    ASSERT_FALSE(read.report.ok()) << key;
    EXPECT_EQ(read.report.Failure().kind, W2ConError::NotFixedColumn) << key;
    EXPECT_EQ(read.report.Failure().where, path) << key;
    EXPECT_EQ(Shown(read.report),
              (std::vector<Notice>{{"The control file\r\r" + path +
                                    "\r\rhas no GRID card: it is not in the fixed-column form of w2_con.npt, the only "
                                    "form that can be read here. A control file of the comma-separated form "
                                    "(w2_con.csv) cannot be read."}}))
        << key;
  }
}

// Lines ended by CR alone read as the same lines ended by CR LF.
TEST(ReadW2Con, ReadsAModelWhoseLinesEndWithCarriageReturnsAlone) {
  testing::TestFolder folder;
  for (const char* name : {"w2_con.npt", "bth_wb1.npt"}) {
    std::string bytes = testing::TestFolder::ReadPath(kData + "/one_wb/" + name);
    // Only the line feed is erased and the search resumes at the same carriage return. For a blank
    // line, "\r\n\r\n" first becomes "\r\r\n", and the next search finds the second pair one
    // character further on.
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at)) bytes.erase(at + 1, 1);
    ASSERT_EQ(bytes.find('\n'), std::string::npos);
    folder.Write(name, bytes);
  }
  const W2ConRead crOnly = ReadW2Con(Opened(folder.File("w2_con.npt")), "viewbath");
  const W2ConRead crLf = ReadW2Con(Opened(kData + "/one_wb/w2_con.npt"), "viewbath");
  ASSERT_TRUE(crOnly.report.ok()) << crOnly.report.Failure().message;
  ASSERT_TRUE(crLf.report.ok());
  const ModelGrid &a = crOnly.model.grid, &b = crLf.model.grid;
  EXPECT_EQ(a.NBr, b.NBr);
  EXPECT_EQ(a.IMX, b.IMX);
  EXPECT_EQ(a.KMX, b.KMX);
  EXPECT_EQ(crOnly.model.control.TMEND, crLf.model.control.TMEND);
  for (size_t i = 1; i <= static_cast<size_t>(b.IMX); ++i) {
    EXPECT_EQ(a.DLX[i], b.DLX[i]) << i;
    for (size_t k = 1; k <= static_cast<size_t>(b.KMX); ++k) EXPECT_EQ(a.CWidth(i, k), b.CWidth(i, k)) << i << "," << k;
  }
}

TEST(ReadFieldBlock, ReadsWholeLinesOfFieldsAndShortLinesAsZero) {
  std::vector<std::string> lines;
  for (int l = 0; l < 3; ++l) {
    std::string line;
    for (int f = 1; f <= 10; ++f) line += base::PadLeft(std::to_string(l * 10 + f), 8);
    lines.push_back(line);
  }
  // 44 characters hold five whole fields and the first four characters of the sixth. Value 16 is
  // right-aligned, so those four are blanks and it reads as 0, as do 17 to 20, which are missing
  // altogether.
  lines[1].resize(44);  // fields 11 to 15 and half of 16
  lines.push_back("next");
  base::LineCursor file(lines);
  base::Array1<double> values(21);
  ASSERT_TRUE(ReadFieldBlock(file, 21, 10, 8, values, 0).ok());
  for (size_t n = 1; n <= 21; ++n) EXPECT_EQ(values[n], n <= 15 ? double(n) : n == 21 ? 21 : 0) << n;
  // Twenty-one values at ten a line take three lines. The third line holds values 21 to 30, of
  // which only the first is stored, but the whole line is used up, so the cursor now stands on
  // "next".
  ASSERT_NE(file.Next(), nullptr);
  EXPECT_TRUE(file.AtEnd());

  // The last argument skips the eight label columns. Text fields keep their blanks, "DISTR   ",
  // while a field cut short by the end of the line comes back at its shorter length, "SPECIFY"
  // with seven characters.
  base::LineCursor texts({"LABEL   DISTR   SPECIFY"});
  base::Array1<std::string> fields(2);
  ASSERT_TRUE(ReadFieldBlock(texts, 2, 9, 8, fields, 8).ok());
  EXPECT_EQ(fields[1], "DISTR   ");
  EXPECT_EQ(fields[2], "SPECIFY");

  base::LineCursor empty({});
  // A count of 0 takes no line and so succeeds even at the end of the file; a count of 1 needs a
  // line and gives error 62.
  EXPECT_TRUE(ReadFieldBlock(empty, 0, 10, 8, values, 0).ok());
  auto pastEnd = ReadFieldBlock(empty, 1, 10, 8, values, 0);
  ASSERT_FALSE(pastEnd.ok());
  EXPECT_EQ(pastEnd.error().kind.number, 62);
}

TEST(ReadTribCards, ReadsTwelveTributariesOverTwoLinesAndWarnsOfMissingElevations) {
  base::ScriptedPrompter prompter;
  TribRead read = ReadTribCards(Opened(kData + "/one_wb/w2_con.npt").control);
  EXPECT_TRUE(prompter.messages.empty()) << "the caller shows the reader's warnings";
  // Missing elevations are warnings: the report stays ok although it carries two notices.
  ASSERT_TRUE(read.report.ok());
  const ControlFileData& control = read.control;
  ASSERT_EQ(control.NTR, 12);
  ASSERT_EQ(control.tribs.Upper(), 12u);
  const TribInfo& second = control.tribs[2];
  EXPECT_EQ(second.placement, "SPECIFY ");
  EXPECT_EQ(second.segment, 3);
  EXPECT_EQ(second.top, 0);
  EXPECT_EQ(second.bottom, 92);
  // The last entry shows that numbering continues across the two lines. Its lower-case placement
  // is kept as written, yet it draws the same warning as the upper-case one, so the comparison
  // ignores case.
  const TribInfo& last = control.tribs[12];
  EXPECT_EQ(last.placement, "specify ");
  EXPECT_EQ(last.segment, 7);
  EXPECT_EQ(last.top, 12);
  EXPECT_EQ(last.bottom, 0);
  EXPECT_EQ(control.tribs[11].placement, "DISTR   ");
  EXPECT_EQ(control.tribs[11].bottom, 89);
  EXPECT_EQ(control.tribs[10].top, 110);
  // Tributary 2 (SPECIFY) lacks its top and tributary 12 (specify) its bottom; a zero of any
  // other placement is no fault.
  const std::vector<Notice> shown = Shown(read.report);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Error... No top elevation specified for Tributary 2\r\rin your W2 control "
                           "file:\r\r" + control.controlFilePath);
  EXPECT_EQ(shown[1].text, "Error... No bottom elevation specified for Tributary 12\r\rin your W2 "
                           "control file:\r\r" + control.controlFilePath);
  EXPECT_FALSE(shown[0].plain);
  EXPECT_FALSE(shown[1].plain);
}

TEST(ReadTribCards, NoTributariesLeavesTheTableAndStops) {
  testing::TestFolder folder;
  std::string control = testing::TestFolder::ReadPath(kData + "/one_wb/w2_con.npt");
  Replace(control, "              12       1", "               0       1");
  folder.Write("w2_con.npt", control);
  ModelDescription opened = Opened(folder.File("w2_con.npt"));
  // An entry from an earlier read. With a count of 0 the reader returns before it touches the
  // table, so segment 42 must still be there.
  opened.control.tribs = base::Array1<TribInfo>(1);
  opened.control.tribs[1].segment = 42;
  TribRead read = ReadTribCards(opened.control);
  ASSERT_TRUE(read.report.ok());
  EXPECT_EQ(read.control.NTR, 0);
  EXPECT_EQ(read.control.tribs[1].segment, 42);
  EXPECT_TRUE(Shown(read.report).empty());
}

TEST(ReadIcCards, ReadsTheTemperatureAndTwentyOneValues) {
  ModelDescription model = Opened(kData + "/one_wb/w2_con.npt");
  double temperature = 0;
  base::Array1<double> values(21);
  ASSERT_TRUE(ReadIcCards(model, temperature, values).ok());
  EXPECT_EQ(temperature, 5.5);
  const double expected[] = {0,   1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.1,
                             2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8, 2.9, 3.1, 3.2, 3.3};
  for (size_t i = 1; i <= 21; ++i) EXPECT_EQ(values[i], expected[i]) << i;

  // The model's own layout: a label before the values, one constituent a line, found by its name
  // (the fixture's 22 lines stop before ALG1 and DO).
  ModelDescription labelled = Opened(kData + "/labelled_ic/w2_con.npt");
  // The array still holds the numbers of the first read, so what is checked next also shows that
  // old values are replaced.
  ASSERT_TRUE(ReadIcCards(labelled, temperature, values).ok());
  EXPECT_EQ(temperature, -1.0);
  const std::pair<size_t, double> named[] = {{1, 17.5},  {2, 18.5},  {3, 18.0},  {4, 17.25},  {5, 20.75},
                                             {6, 21.0},  {8, 21.25}, {9, 19.25}, {10, 19.5},  {11, 19.75},
                                             {20, 20.5}, {21, 21.75}};
  for (const auto& [r, value] : named) EXPECT_EQ(values[r], value) << r;
  // These nine and the twelve named above make up all 21. A constituent the file does not name
  // becomes NaN and not 0, which would pass for a real concentration; isnan is needed because NaN
  // equals nothing, itself included.
  for (size_t r : {7, 12, 13, 14, 15, 16, 17, 18, 19}) EXPECT_TRUE(std::isnan(values[r])) << r;

  ModelDescription missing = Opened(kData + "/one_wb/none.npt");
  auto status = ReadIcCards(missing, temperature, values);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().kind.number, 53);
}

}  // namespace
}  // namespace tez
