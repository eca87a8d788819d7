/*
 * Checks MakeZ2Edovire, which writes w2_con.npt into the folder of the given workbook path from a
 * grid, the form values and the outlet elevations. MakeFixture builds those inputs by formula, so
 * the numbers expected in the cards can be worked out by hand. WriteIn runs the writer and picks
 * up the bytes now on disk, and LinesOf, Card, HasCard and CardNames cut them into pieces to
 * compare. A test that expects a control file must first put qin_br1.npt in the folder, because a
 * title line and the limits of the run period come from it. The tests go from whole files through
 * single cards, notices, failures and version differences to reading the file back and comparing
 * the card order with a public example.
 */
#include "interface/modelfiles/ControlFileWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "interface/modelfiles/ControlFileReader.h"
#include "platform/base/Text.h"
#include "tests/interface/Shown.h"
#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using testing::Shown;

// TEST_DATA_DIR is a macro that the build must define; the expected files and the list of card
// names are found below it.
const std::string kData = TEST_DATA_DIR;

// An inflow file of days 1 to 366 whose pairs are split by blanks, commas and line ends.
const std::string kInflow =
    "Inflow of the fixture reservoir, branch 1\r\n"
    "\r\n"
    "     JDAY     QIN\r\n"
    "     1.0    10.0\r\n"
    "     2.0,20.0\r\n"
    "     3.0 ,  30.0\r\n"
    "   100.0\r\n"
    "    40.0\r\n"
    "   366.0    50.0\r\n";

// A fixture model of branches of `segments` segments each, laid out as a Build File gives them:
// a boundary column before and after every branch. Branch 1 and every branch in `open` end at an
// outlet; the others join branch 1. The downstream segment of branch b is dry below layer
// NLay - 1 - (b - 1) % 3, so the outlet-bottom search meets a different layer per branch.
struct Fixture {
  ModelGrid grid;
  NewBuildValues values;
  // Indexed by branch from 1, with -9999 where a branch has no outlet. It is kept apart from the
  // grid because the writer takes it as a separate argument.
  base::Array1<double> outletElev;
};

// Every number follows from the two counts. Two branches of 4 segments give a stride of 6: branch
// 1 fills columns 2 to 5, branch 2 columns 8 to 11, and NCol is 12. Changing a formula here shifts
// the expected card texts and the stored files.
Fixture MakeFixture(int branches, int segments, std::set<int> open = {}) {
  Fixture f;
  ModelGrid& g = f.grid;
  g.NBr = branches;
  g.NLay = 12;
  g.NCol = branches * (segments + 2);
  // The arrays are sized before the loop, which indexes them from 1 up to and including the branch
  // count.
  for (base::Array1<double>* a : {&g.US, &g.DS, &g.UHS, &g.DHS, &g.NLMIN}) a->Resize(static_cast<size_t>(branches));
  f.outletElev.Resize(static_cast<size_t>(branches));
  g.CWidth.Resize(static_cast<size_t>(g.NCol), static_cast<size_t>(g.NLay));
  // open was passed by value, so adding branch 1 does not touch the caller's set. It makes branch
  // 1 an outlet branch even when the set is empty.
  open.insert(1);
  for (int b = 1; b <= branches; ++b) {
    const size_t j = static_cast<size_t>(b);
    g.US[j] = (b - 1) * (segments + 2) + 2;
    g.DS[j] = g.US[j] + segments - 1;
    // A closed branch points at the second segment of branch 1, which is column 3 whatever the
    // counts, since US[1] is 2.
    g.DHS[j] = open.count(b) ? 0 : g.US[1] + 1;
    g.NLMIN[j] = 2;
    // The elevation carries the branch number, so a value from the wrong branch shows up: branch
    // 12 gets 112.25.
    f.outletElev[j] = open.count(b) ? 100 + b + 0.25 : -9999.0;
    // With 12 layers, branches 1, 2 and 3 end at layers 11, 10 and 9, and branch 4 starts again at
    // 11.
    const int bottom = g.NLay - 1 - (b - 1) % 3;
    for (size_t i = static_cast<size_t>(g.US[j]); i <= static_cast<size_t>(g.DS[j]); ++i) {
      // Widths are set from layer 2 down to bottom and only between the branch's end segments. The
      // boundary columns, layer 1 and the layers below bottom keep what Resize gave them.
      for (int k = 2; k <= bottom; ++k) g.CWidth(i, static_cast<size_t>(k)) = 50.0 * k;
    }
  }
  // The values test the field widths: 1234.567 fills eight columns exactly, and the latitude has
  // more decimals than its field can take.
  f.values.header = {.elBot = 1234.567, .buildTitle = "Fixture reservoir from a Build File", .UType = "SI",
                     .initWse = 130.0, .buildLat = "34.1234567", .buildLong = "-93.25"};
  f.values.form.txtRunName = "fixture";
  // Differs from the 101.25 that outletElev holds for branch 1, so the STR ELEV card shows which
  // of the two was used.
  f.values.form.txtIntakeCLElev = "110.";
  return f;
}

struct Written {
  // Holds the report and the values handed back to the caller; bytes below is what the folder's
  // file held after the call, whether or not the call wrote it.
  ControlFileWrite write;
  std::string bytes;
};

// The workbook path only supplies the folder here; no test creates fixture.xlsx. Calling it again
// with the same folder replaces the earlier control file.
Written WriteIn(const testing::TestFolder& folder, const Fixture& f, std::string_view version = "v4.0") {
  ControlFileWrite write = MakeZ2Edovire(version, folder.File("fixture.xlsx"), f.grid, f.values, f.outletElev);
  // Read must come after the write above. In the failure tests it returns the file that was
  // already there, which is how they see that nothing changed.
  return {write, folder.Read("w2_con.npt")};
}

// Also checks that each line ends in CR LF, so tests that go through here cover the line ends as
// well. EXPECT is used because ASSERT cannot stand in a function that returns a value.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines = base::Split(bytes, '\n');
  // The line end that closes the file leaves an empty piece after the split; it is not a line and
  // would upset the checks on lines.back().
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) {
    EXPECT_TRUE(line.ends_with('\r')) << line;
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

// The data lines of the card whose title line starts with title, up to its separating line.
std::vector<std::string> Card(const std::vector<std::string>& lines, const std::string& title) {
  // The first title with this prefix wins, so a title passed in must be long enough to tell its
  // card from earlier ones.
  auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(title); });
  std::vector<std::string> data;
  // A missing card and a card with a title but no data both come back empty. Use HasCard where the
  // difference matters.
  if (at == lines.end()) return data;
  for (++at; at != lines.end() && !base::Trim(*at).empty(); ++at) data.push_back(*at);
  return data;
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

bool HasCard(const std::vector<std::string>& lines, const std::string& title) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(title); });
}

// A card title is known by its first eight columns, as the model reads it.
std::vector<std::string> CardNames(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  // Starts at the second line because a title is recognised by the blank line before it.
  for (size_t n = 1; n < lines.size(); ++n) {
    if (base::Trim(lines[n - 1]).empty() && !base::Trim(lines[n]).empty()) {
      // Names are trimmed and upper-cased, so the texts they are compared with must be in that
      // form too.
      names.push_back(base::ToUpper(base::Trim(lines[n].substr(0, 8))));
    }
  }
  return names;
}

struct GoldenCase {
  // Both the label in failure messages and the stem of the expected file under new_build, so
  // renaming a case means renaming its file.
  const char* name;
  int branches;
  int segments;
  std::set<int> open;
};

// The whole file, byte for byte, for one branch and for the branch counts where per-branch cards
// wrap their lines.
TEST(MakeZ2Edovire, WritesTheWholeControlFile) {
  const GoldenCase cases[] = {
      {"one_branch", 1, 18, {}}, {"two_branches", 2, 4, {}}, {"nine_branches", 9, 3, {5}},
      {"ten_branches", 10, 3, {}}, {"twelve_branches", 12, 3, {12}},
  };
  for (const GoldenCase& c : cases) {
    testing::TestFolder folder;
    folder.Write("qin_br1.npt", kInflow);
    Fixture f = MakeFixture(c.branches, c.segments, c.open);
    // Only the one-branch case changes two initial concentrations; its expected file depends on
    // these texts.
    if (c.branches == 1) {
      f.values.form.txtIC[0] = "12.34567890";
      f.values.form.txtIC[1] = " 5.0 ";
    }
    Written w = WriteIn(folder, f);
    // The streamed message is evaluated only when the assertion fails, so Failure() is not called
    // on a good report.
    ASSERT_TRUE(w.write.report.ok()) << c.name << ": " << w.write.report.Failure().message;
    EXPECT_TRUE(Shown(w.write.report).empty()) << c.name;
    // A byte comparison also catches trailing blanks and line ends. Any intended change to the
    // output needs new expected files for all five cases.
    EXPECT_EQ(w.bytes, testing::TestFolder::ReadPath(kData + "/new_build/" + c.name + ".npt")) << c.name;
  }
}

TEST(MakeZ2Edovire, FillsTheCardsFromTheModelAndTheWindow) {
  testing::TestFolder folder;
  folder.Write("qin_br1.npt", kInflow);
  Fixture one = MakeFixture(1, 18);
  // One text needs rounding to fit and the other has blanks around it. They come out as 12.346 and
  // as "5.0 " with its trailing blank kept.
  one.values.form.txtIC[0] = "12.34567890";
  one.values.form.txtIC[1] = " 5.0 ";
  std::vector<std::string> lines = LinesOf(WriteIn(folder, one).bytes);

  EXPECT_EQ(lines[0], "        W2 v4.0");
  // The fifth line repeats the first line of qin_br1.npt, indented by eight columns.
  EXPECT_EQ(lines[4], "        Inflow of the fixture reservoir, branch 1");
  // The four literals join into one string, so this is a single data line. Days 90 to 120 lie
  // inside the inflow file's 1 to 366 and are therefore left alone.
  EXPECT_EQ(Card(lines, "TIME CON"), std::vector<std::string>{"        " "     90." "    120." "    1980"});
  for (const char* title : {"DLT DATE", "SNP DATE", "SCR DATE"}) {
    ASSERT_EQ(Card(lines, title).size(), 1u) << title;
    EXPECT_EQ(Card(lines, title)[0].substr(8), "     90.") << title;
  }
  // The latitude 34.1234567 is cut to three decimals, and the elevation fills its whole field, so
  // no blank separates it from -93.25.
  EXPECT_EQ(Card(lines, "LOCATION")[0], "Wb 1      34.123  -93.251234.567       1       1       1");
  EXPECT_EQ(Card(lines, "HYD COEF")[0], "Wb 1       1.000   1.000 0.7E-07      14   0.000   0.000   CHEZY   0.001");
  EXPECT_EQ(Card(lines, "INIT CND")[0], "Wb 1        10.0   0.000   FRESH    RECT");
  // The bottom layer of branch 1 is 12 - 1 - 0 = 11.
  EXPECT_EQ(Card(lines, "STR BOT")[0], "Br 1          11");
  EXPECT_EQ(Card(lines, "STR ELEV")[0], "Br 1        110.");

  const std::vector<std::string> active = Card(lines, "CST ACTIVE");
  ASSERT_EQ(active.size(), 42u);
  for (int n = 1; n <= 42; ++n) {
    // Numbers count from 1 as in the file, while the vector counts from 0. Constituents 22 to 27
    // and 34 to 42 are off, which leaves 27 on.
    const bool off = (n >= 22 && n <= 27) || n >= 34;
    EXPECT_EQ(active[n - 1].substr(8, 8), off ? "     OFF" : "      ON") << n;
    // Eight name columns and nine fields of eight make 80, so the numbered remark begins there
    // however few fields are filled.
    EXPECT_EQ(active[n - 1].substr(80), "   !" + std::to_string(n)) << n;
  }
  EXPECT_EQ(active[0].substr(0, 8), "TDS     ");
  EXPECT_EQ(active[32].substr(0, 8), "ALK     ");
  const std::vector<std::string> icon = Card(lines, "CST ICON");
  ASSERT_EQ(icon.size(), 42u);
  EXPECT_EQ(icon[0], "TDS       12.346" + std::string(64, ' ') + "   !1");
  EXPECT_EQ(icon[1].substr(0, 16), "TRACER      5.0 ");
  EXPECT_EQ(icon[21].substr(0, 16), "CBOD1-P      0.0");
  EXPECT_EQ(icon[32].substr(0, 16), "ALK          80.");
  EXPECT_EQ(icon[33].substr(0, 16), "ZOO1         0.1");
  EXPECT_EQ(icon[34].substr(0, 16), "LDOM_P    0.0005");
  EXPECT_EQ(icon[41].substr(0, 16), "RPOM_N     0.008");
  EXPECT_EQ(Card(lines, "CST DERIV")[0], "DOC           ON" + std::string(67, ' ') + "!1");
  EXPECT_EQ(Card(lines, "STOICH 4"), std::vector<std::string>{"ZOO1         1.1"});
  // The blank after the last value is part of the expected line.
  EXPECT_EQ(Card(lines, "ALG EX"), std::vector<std::string>{"Wb 1       0.200   0.200   0.200 "});

  // NCol 20: nine, nine and two values.
  const std::vector<std::string> demand = Card(lines, "S DEMAND");
  ASSERT_EQ(demand.size(), 3u);
  EXPECT_EQ(demand[0], "        " + Repeated("     0.5", 9));
  EXPECT_EQ(demand[2], "             0.5     0.5");
  // The file ends right after the last card's data line, with no blank line behind it.
  EXPECT_TRUE(WriteIn(folder, one).bytes.ends_with("\r\n        wdo.opt\r\n"));
}

TEST(MakeZ2Edovire, BranchesWithAndWithoutAnOutlet) {
  testing::TestFolder folder;
  folder.Write("qin_br1.npt", kInflow);
  std::vector<std::string> lines = LinesOf(WriteIn(folder, MakeFixture(2, 4)).bytes);
  EXPECT_EQ(Card(lines, "IN/OUTFLOW")[0], "               0       1       0       0       0       0       0       0");
  EXPECT_EQ(Card(lines, "N STRUC"), (std::vector<std::string>{"Br 1           1", "Br 2           0"}));
  // A closed branch gets only its padded name here and in STR TOP, but a full blank field in STR
  // SINK and STR ELEV. The expected strings therefore differ in length.
  EXPECT_EQ(Card(lines, "STR INT"), (std::vector<std::string>{"Br 1          ON", "Br 2    "}));
  EXPECT_EQ(Card(lines, "STR TOP"), (std::vector<std::string>{"Br 1           2", "Br 2    "}));
  // The bottom layer is written for a closed branch too: 12 - 1 - 1 = 10 for branch 2.
  EXPECT_EQ(Card(lines, "STR BOT"), (std::vector<std::string>{"Br 1          11", "Br 2          10"}));
  EXPECT_EQ(Card(lines, "STR SINK"), (std::vector<std::string>{"Br 1       POINT", "Br 2            "}));
  EXPECT_EQ(Card(lines, "STR ELEV"), (std::vector<std::string>{"Br 1        110.", "Br 2            "}));
  // The 8 and 11 are the branch's end columns, 3 is the segment of branch 1 it joins, and 2 is its
  // NLMIN.
  EXPECT_EQ(Card(lines, "BRANCH G")[1], "Br 2           8      11       0       3       0       0       2     0.0     0.0");
  EXPECT_EQ(Card(lines, "SNP SEG"), std::vector<std::string>{"Wb 1           5      11"});
  EXPECT_EQ(Card(lines, "CIN CON")[0], "TDS           ON      ON" + std::string(56, ' ') + "   !1");
  EXPECT_EQ(Card(lines, "CIN CON")[2].substr(0, 24), "AGE          OFF     OFF");
  EXPECT_EQ(Card(lines, "QIN FILE"), (std::vector<std::string>{"Br 1    qin_br1.npt", "Br 2    qin_br2.npt"}));
  EXPECT_EQ(Card(lines, "QOT FILE"), (std::vector<std::string>{"Br 1    qot_br1.npt", "Br 2    qot_br2.npt"}));

  // Branch 1 takes the window's box whatever its outlet; another open branch its own elevation.
  Fixture twelve = MakeFixture(12, 3, {12});
  // The text is trimmed and given a decimal point, so " 95 " is written as "95." in place of the
  // 101.25 in outletElev.
  twelve.values.form.txtIntakeCLElev = " 95 ";
  lines = LinesOf(WriteIn(folder, twelve).bytes);
  const std::vector<std::string> elev = Card(lines, "STR ELEV");
  ASSERT_EQ(elev.size(), 12u);
  EXPECT_EQ(elev[0], "Br 1         95.");
  EXPECT_EQ(elev[11], "Br 12     112.25");
  const std::vector<std::string> cin = Card(lines, "CIN CON");
  // Twelve branches need nine fields on one line and three on the next. The second line repeats
  // the name and the remark, with the mark in the same column, 83.
  EXPECT_EQ(cin[0], "TDS     " + Repeated("      ON", 9) + "   !1");
  EXPECT_EQ(cin[1], "TDS           ON      ON      ON" + std::string(48, ' ') + "   !1");
  EXPECT_EQ(cin[1].find('!'), 83u);
  for (const char* title : {"CDT CON", "CPR CON"}) {
    const std::vector<std::string> card = Card(lines, title);
    // 42 constituents with two lines each make 84, so the last entry is the second line of
    // constituent 42.
    ASSERT_EQ(card.size(), 84u) << title;
    EXPECT_EQ(card[83], "RPOM_N       OFF     OFF     OFF" + std::string(48, ' ') + "   !42") << title;
  }
  const std::vector<std::string> snp = Card(lines, "SNP SEG");
  ASSERT_EQ(snp.size(), 2u);
  // The last three of the twelve end segments; with a stride of 5, branch 12 runs from 57 to 59.
  EXPECT_EQ(snp[1], "Wb 1          49      54      59");
}

TEST(MakeZ2Edovire, FitsTheRunPeriodToTheInflowFile) {
  testing::TestFolder folder;
  folder.Write("qin_br1.npt", kInflow);
  Fixture f = MakeFixture(1, 3);
  // Both days lie outside the file's 1 to 366, so each end is moved and reported once. The year
  // text has a stray letter, and 2001 is still read from it.
  f.values.form.txtJDayStart = "0.5";
  f.values.form.txtJDayEnd = "400";
  f.values.form.txtYr = "2001x";
  Written w = WriteIn(folder, f);
  // Moving the run period gives notices but is not a failure.
  ASSERT_TRUE(w.write.report.ok());
  EXPECT_EQ(Shown(w.write.report), (std::vector<Notice>{{"Changing start day from 0.5 to 1 due to Qin file start."},
                                                        {"Changing end day from 400 to 366 due to Qin file end."}}));
  const std::vector<std::string> lines = LinesOf(w.bytes);
  EXPECT_EQ(Card(lines, "TIME CON")[0], "              1.    366.    2001");
  EXPECT_EQ(Card(lines, "DLT DATE")[0], "              1.");
  // The caller gets the adjusted start day, not the 0.5 typed into the form.
  EXPECT_EQ(w.write.startDayText, "1.");
  EXPECT_EQ(w.write.YEAR, 2001);
}

// A blank temperature stops the file after LOCATION; a demand too long for its field leaves the
// S DEMAND card its title and the rest of the file whole. Either way the file is there and the
// caller learns that it is not complete.
TEST(MakeZ2Edovire, IncompleteFilesAreWrittenAndReportedAsSuch) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*change)(NewBuildFields&);
    ControlFileError kind;
    std::string notice;  // the start of the one message shown
    bool plain;
    std::string lastCard;  // the title of the file's last card
  };
  const Case cases[] = {
      {"blank temperature", [](NewBuildFields& f) { f.txtICTemp = "   "; }, ControlFileError::TemperatureMissing,
       "Initial Condition:  Temperature is missing.   Aborting...", true, "LOCATION"},
      {"demand too long", [](NewBuildFields& f) { f.txtSOD = "1000000"; }, ControlFileError::DemandDoesNotFit,
       "Error in PrintFields routine... Length of scalar > length of field available for scalar:\r\r1000000.",
       false, "WDO FILE"},
  };
  for (const Case& c : cases) {
    testing::TestFolder folder;
    folder.Write("qin_br1.npt", kInflow);
    Fixture f = MakeFixture(2, 4);
    c.change(f.values.form);
    Written w = WriteIn(folder, f);
    ASSERT_FALSE(w.write.report.ok()) << c.name;
    EXPECT_EQ(w.write.report.Failure().kind, c.kind) << c.name;
    // ok() and FileWritten() answer different questions: here the report has failed although a
    // file is on disk.
    EXPECT_TRUE(w.write.FileWritten()) << c.name;
    const std::vector<Notice> shown = Shown(w.write.report);
    ASSERT_EQ(shown.size(), 1u) << c.name;
    EXPECT_TRUE(shown[0].text.starts_with(c.notice)) << c.name << ": " << shown[0].text;
    EXPECT_EQ(shown[0].plain, c.plain) << c.name;
    const std::vector<std::string> lines = LinesOf(w.bytes);
    const std::vector<std::string> names = CardNames(lines);
    ASSERT_FALSE(names.empty()) << c.name;
    // WDO FILE as the last card shows that writing went on past the failed S DEMAND card; LOCATION
    // shows that it stopped there.
    EXPECT_EQ(names.back(), c.lastCard) << c.name;
    // Taken with the next check, this tells a card without data from a card that was never
    // reached.
    EXPECT_TRUE(HasCard(lines, "S DEMAND") == (c.kind == ControlFileError::DemandDoesNotFit)) << c.name;
    EXPECT_TRUE(Card(lines, "S DEMAND").empty()) << c.name;
  }
  // The file stops with the empty line after LOCATION's data line.
  testing::TestFolder folder;
  folder.Write("qin_br1.npt", kInflow);
  Fixture f = MakeFixture(1, 3);
  f.values.form.txtICTemp = "";
  EXPECT_TRUE(WriteIn(folder, f).bytes.ends_with("\r\nWb 1      34.123  -93.251234.567       1       1       1\r\n\r\n"));
}

// Nothing is written when the run period cannot be had or the file cannot be made; an earlier
// control file stays as it was.
TEST(MakeZ2Edovire, FailuresThatWriteNothing) {
  struct Case {
    const char* name;
    const char* inflow;  // nullptr: no inflow file
    ControlFileError kind;
    const char* inMessage;
  };
  const Case cases[] = {
      {"missing", nullptr, ControlFileError::InflowFile, "Error 53 File not found"},
      {"headings only", "title\r\n\r\n  JDAY  QIN\r\n", ControlFileError::InflowFile, "holds no day and flow values"},
      {"truncated", "title\r\n\r\n", ControlFileError::InflowFile, "Error 62 Input past end of file"},
      {"odd count", "t\r\n\r\nh\r\n1 10\r\n2\r\n", ControlFileError::InflowFile, "the last day has no flow"},
      {"not a number", "t\r\n\r\nh\r\n1 10\r\n2 x20\r\n", ControlFileError::InflowFile,
       "holds \"x20\" on line 5 where a day or a flow should stand."},
  };
  for (const Case& c : cases) {
    testing::TestFolder folder;
    if (c.inflow) folder.Write("qin_br1.npt", c.inflow);
    // The earlier file is there to show that a failed run neither empties nor replaces it.
    folder.Write("w2_con.npt", "earlier\r\n");
    Written w = WriteIn(folder, MakeFixture(1, 3));
    ASSERT_FALSE(w.write.report.ok()) << c.name;
    EXPECT_EQ(w.write.report.Failure().kind, c.kind) << c.name;
    EXPECT_NE(w.write.report.Failure().message.find(c.inMessage), std::string::npos)
        << c.name << ": " << w.write.report.Failure().message;
    EXPECT_NE(w.write.report.Failure().message.find("w2_con.npt has not been written."), std::string::npos);
    EXPECT_FALSE(w.write.FileWritten());
    EXPECT_EQ(w.bytes, "earlier\r\n") << c.name;
  }

  testing::TestFolder folder;
  folder.Write("qin_br1.npt", kInflow);
  // A folder bearing the control file's name makes creating the file fail, although the inflow
  // file is good.
  fs::create_directory(folder.File("w2_con.npt"));
  Written w = WriteIn(folder, MakeFixture(1, 3));
  ASSERT_FALSE(w.write.report.ok());
  EXPECT_EQ(w.write.report.Failure().kind, ControlFileError::CannotCreate);
  EXPECT_TRUE(w.write.report.Failure().message.starts_with("Error 75 Path/File access error\r\rwriting the control file:"));
  EXPECT_FALSE(w.write.FileWritten());

  Fixture noBranches = MakeFixture(1, 3);
  // Only the outlet list is emptied; the grid still describes one branch, so the two no longer
  // agree.
  noBranches.outletElev = base::Array1<double>();
  EXPECT_EQ(WriteIn(folder, noBranches).write.report.Failure().kind, ControlFileError::IncompleteModel);
  // w2_con.npt is still a folder at this point, yet neither call reports CannotCreate: the model
  // and the version are found wanting before the file is made.
  EXPECT_EQ(WriteIn(folder, MakeFixture(1, 3), "v5.0").write.report.Failure().kind, ControlFileError::UnknownVersion);
  // A bare file name has no folder part. NoFolder is reported even though the outlet list is empty
  // as well, so the path is judged first.
  const ControlFileWrite noFolder = MakeZ2Edovire("v4.0", "fixture.xlsx", noBranches.grid, noBranches.values, {});
  EXPECT_EQ(noFolder.report.Failure().kind, ControlFileError::NoFolder);
}

TEST(MakeZ2Edovire, WritesTheCardVariantsOfEveryVersion) {
  struct Case {
    const char* version;
    // Each flag stands for one difference in the text. tsrCsv and tsrOpt are never both set, and
    // with neither, as for v3.2, the TSR FILE card is absent.
    bool nproc, generic, tsrCsv, tsrOpt, algaeOxygenFirst;
    size_t constituents;
    // The algae-to-chlorophyll ratios of the three algal groups and the epiphyte group.
    std::vector<std::string> ratios;
    bool macrophytes;
  };
  const std::vector<std::string> perMg = {"   275.0", "   138.0", "    90.0", "  150.00"};
  // A thousandth of the values above, 275.0 becoming 0.275; in this table only v4.0 uses them.
  const std::vector<std::string> perUg = {"   0.275", "   0.138", "   0.090", "   0.150"};
  const Case cases[] = {
      {"v3.11", false, true, false, true, false, 27, perMg, false},
      {"v3.2", false, false, false, false, false, 27, perMg, false},
      {"v3.5", false, true, false, true, false, 36, perMg, true},
      {"v3.6", true, true, false, true, true, 36, perMg, true},
      {"v3.71", true, true, false, true, true, 42, perMg, true},
      {"v3.72", true, true, false, true, true, 42, perMg, true},
      {"v4.0", true, true, true, false, false, 42, perUg, true},
  };
  testing::TestFolder folder;
  folder.Write("qin_br1.npt", kInflow);
  for (const Case& c : cases) {
    Written w = WriteIn(folder, MakeFixture(2, 4), c.version);
    ASSERT_TRUE(w.write.report.ok()) << c.version;
    const std::vector<std::string> lines = LinesOf(w.bytes);
    EXPECT_EQ(lines[0], std::string("        W2 ") + c.version);
    EXPECT_EQ(HasCard(lines, "GRID         NWB     NBR     IMX     KMX   NPROC"), c.nproc) << c.version;
    // NCol is 2 * (4 + 2) = 12, the same as NLay, so this line would not reveal the two being
    // swapped. The read-back test, with 60 columns, does.
    EXPECT_EQ(Card(lines, "GRID")[0], c.nproc ? "               1       2      12      12       2     OFF"
                                              : "               1       2      12      12")
        << c.version;
    EXPECT_EQ(HasCard(lines, "GENERIC"), c.generic) << c.version;
    // Counts whole lines, so the name must stand alone behind eight blanks and occur exactly once
    // or not at all.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "        tsr.csv"), c.tsrCsv ? 1 : 0) << c.version;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "        tsr.opt"), c.tsrOpt ? 1 : 0) << c.version;
    EXPECT_EQ(HasCard(lines, "TSR FILE"), c.tsrCsv || c.tsrOpt) << c.version;
    const std::vector<std::string> flux = Card(lines, "CST FLUX");
    // The number of fluxes is the same for all versions; the order is what varies, seen here at
    // the 56th entry.
    ASSERT_EQ(flux.size(), 73u) << c.version;
    EXPECT_EQ(flux[55].substr(0, 4), c.algaeOxygenFirst ? "DOAR" : "DOEP") << c.version;
    for (const char* title : {"CST ACTIVE", "CST ICON", "CST PRINT", "CTR CON"}) {
      EXPECT_EQ(Card(lines, title).size(), c.constituents) << c.version << " " << title;
    }
    EXPECT_EQ(Card(lines, "CST ACTIVE").back().substr(80), "   !" + std::to_string(c.constituents));
    const std::vector<std::string> algae = Card(lines, "ALG STOICH"), epiphytes = Card(lines, "EPI STOICH");
    ASSERT_EQ(algae.size(), 3u) << c.version;
    ASSERT_EQ(epiphytes.size(), 1u) << c.version;
    // Column 40 is the fifth field: eight name columns and four fields of eight come before it.
    EXPECT_EQ((std::vector<std::string>{algae[0].substr(40, 8), algae[1].substr(40, 8), algae[2].substr(40, 8),
                                        epiphytes[0].substr(40, 8)}),
              c.ratios)
        << c.version;
    // No macrophyte group is computed (NMC 0), so none is switched on or printed.
    for (const char* title : {"MACROPHYT", "MAC PRINT"}) {
      EXPECT_EQ(Card(lines, title), c.macrophytes ? std::vector<std::string>{"Mac1         OFF     OFF     OFF"}
                                                  : std::vector<std::string>{})
          << c.version << " " << title;
    }
    EXPECT_EQ(lines.back(), "        wdo.opt") << c.version;
  }
}

// The model's own reader takes the written file back into the grid it was written from.
TEST(MakeZ2Edovire, ReadsBackIntoTheSameGrid) {
  testing::TestFolder folder;
  folder.Write("qin_br1.npt", kInflow);
  // Twelve branches make the per-branch cards wrap, so the reader has to join the continued lines
  // correctly.
  const Fixture f = MakeFixture(12, 3, {12});
  ASSERT_TRUE(WriteIn(folder, f).write.report.ok());
  ModelDescription opened;
  opened.control.controlFilePath = folder.File("w2_con.npt");
  W2ConRead read = ReadW2Con(opened, "findmet");
  ASSERT_TRUE(read.report.ok()) << read.report.Failure().message;
  const ModelGrid& g = read.model.grid;
  EXPECT_EQ(g.NWB, 1);
  EXPECT_EQ(g.NBr, f.grid.NBr);
  EXPECT_EQ(g.IMX, f.grid.NCol);
  EXPECT_EQ(g.KMX, f.grid.NLay);
  // These arrays count from 1 in both grids. Branch 12 is open, so zero as well as nonzero DHS
  // values are compared.
  for (size_t jb = 1; jb <= 12; ++jb) {
    EXPECT_EQ(g.US[jb], f.grid.US[jb]) << jb;
    EXPECT_EQ(g.DS[jb], f.grid.DS[jb]) << jb;
    EXPECT_EQ(g.DHS[jb], f.grid.DHS[jb]) << jb;
  }
  EXPECT_DOUBLE_EQ(g.LAT[1], 34.123);  // the field holds the three-decimal text
  EXPECT_DOUBLE_EQ(g.EBOT[1], 1234.567);
  EXPECT_EQ(g.BE[1], 12);
  EXPECT_EQ(read.model.control.TMSTRT, 90);
  EXPECT_EQ(read.model.control.TMEND, 120);
  EXPECT_EQ(read.model.control.YEAR, 1980);
  ASSERT_EQ(read.model.control.bthFiles.Upper(), 1u);
  // Only the file name is compared, so the check does not depend on the folder in the stored path.
  EXPECT_EQ(fs::path(read.model.control.bthFiles[1]).filename(), "bth_wb1.npt");
}

// Every card of a control file of the model's own examples (data/public_example/README.md) is
// written, in the example's order; the cards between them are the template's own.
TEST(MakeZ2Edovire, CardsComeInTheOrderOfThePublicExample) {
  testing::TestFolder folder;
  folder.Write("qin_br1.npt", kInflow);
  const std::vector<std::string> ours = CardNames(LinesOf(WriteIn(folder, MakeFixture(1, 18)).bytes));
  std::vector<std::string> example = base::Split(testing::TestFolder::ReadPath(kData + "/public_example/card_names.txt"), '\n');
  // The list is split at LF alone and nothing strips a CR, so the stored file must use bare LF
  // line ends.
  if (!example.empty() && example.back().empty()) example.pop_back();
  // Guards the comparison below: with a shortened or missing list, fewer cards would be checked
  // without anyone noticing.
  ASSERT_EQ(example.size(), 195u);
  const std::set<std::string> inExample(example.begin(), example.end());
  std::vector<std::string> shared;
  // copy_if keeps the written order, and the set is used only for lookup. A missing, repeated or
  // misplaced card therefore makes the final comparison fail, while cards not in the example are
  // ignored.
  std::copy_if(ours.begin(), ours.end(), std::back_inserter(shared), [&](const auto& n) { return inExample.count(n); });
  EXPECT_EQ(shared, example);
}

}  // namespace
}  // namespace tez
