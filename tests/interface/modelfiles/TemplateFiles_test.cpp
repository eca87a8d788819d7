/*
 * Runs the functions that turn the .def templates of a program folder into the .npt inputs of a
 * build folder, and checks both the bytes on disk and the TemplateCopies each call returns. The
 * fixture writes templates with known flows, a small grid built in memory says which branch joins
 * which, and the copier under test reads the first folder and writes the second. Outflows take the
 * most work, since an outlet's file is either a plain copy of one inflow template or the sum of
 * several. Files stay in the build folder between calls of one test, so a later call can meet an
 * earlier call's output.
 */
#include "interface/modelfiles/TemplateFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "interface/modelfiles/FlowRecords.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextFile.h"

#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

using testing::TestFolder;

// Branches 1..NBr of three segments each, branch b on columns 5b - 3 to 5b - 1; each branch of
// joins[b] flows into segment 3 of the branch given.
ModelGrid Branches(int NBr, std::map<int, int> joins) {
  // UHS is left at its default here, so these grids describe downstream joins only; Layout below
  // fills both ends.
  ModelGrid g;
  g.NBr = NBr;
  for (base::Array1<double>* a : {&g.US, &g.DS, &g.DHS}) a->Resize(static_cast<size_t>(NBr));
  for (size_t b = 1; b <= static_cast<size_t>(NBr); ++b) {
    // Branch 1 gets columns 2 to 4 and branch 2 columns 7 to 9, which leaves two columns between
    // neighbours for their boundary columns.
    g.US[b] = 5.0 * static_cast<double>(b) - 3;
    g.DS[b] = g.US[b] + 2;
  }
  // The middle column of the receiving branch: a join into branch 1 gives 3, one into branch 2
  // gives 8. Branches without an entry are not assigned a join, which makes them outlets.
  for (auto [b, into] : joins) g.DHS[static_cast<size_t>(b)] = 5.0 * into - 2;
  return g;
}

// A flow template of days 1 to 3.
std::string FlowTemplate(const std::string& title, double first) {
  // Three heading lines come before the records: the title, an empty line and the column names.
  std::string bytes = title + "\r\n\r\n    JDAY     QIN\r\n";
  for (int day = 1; day <= 3; ++day) {
    // The flow grows with the day, so 1.5 gives 1.500, 3.000 and 4.500, and a sum that mixed up
    // days would show.
    bytes += "    " + std::to_string(day) + ".00" + base::FormatPattern(first * day, "0.000").insert(0, 3, ' ') + "\r\n";
  }
  return bytes;
}

// Gives each test a fresh pair of folders. There is no Qin_br3.def or Tin_br2.def on purpose, as
// later branches share the last template there is.
class TemplateFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(m_folder.File("program"));
    std::filesystem::create_directories(m_folder.File("build"));
    // Each template's bytes name it, CR LF and a 0xB3 included, so a copy from the wrong one shows;
    // the inflows are flow files, as outflows add them up.
    for (const char* name : {"Tin_br1.def", "Cin_br1.def", "Met.def"}) {
      m_folder.Write(std::string("program/") + name, std::string(name) + "\r\nm\xB3/s\r\n");
    }
    m_folder.Write("program/Qin_br1.def", FlowTemplate("Qin_br1.def m\xB3/s", 10.125));
    m_folder.Write("program/Qin_br2.def", FlowTemplate("Qin_br2.def m\xB3/s", 1.5));
  }
  std::string Program() const { return m_folder.File("program"); }
  std::string Build() const { return m_folder.File("build"); }
  std::string Copied(const std::string& name) const { return m_folder.Read("build/" + name); }
  std::string Template(const std::string& name) const { return m_folder.Read("program/" + name); }
  // Takes the names by value and overwrites them with full paths. Comparing the result with a
  // written list checks the order too, not just the set of files.
  std::vector<std::string> Paths(std::vector<std::string> names) const {
    for (std::string& name : names) name = m_folder.File("build/" + name);
    return names;
  }
  TestFolder m_folder;
};

// Branch 3 has no inflow template of its own and gets that of branch 2, while temperatures and
// concentrations come from the branch 1 template for branches 2 and 3 as well.
TEST_F(TemplateFilesTest, EachBranchGetsItsCopyUnderTheControlFilesName) {
  const ModelGrid grid = Branches(3, {{2, 1}, {3, 1}});
  const TemplateCopies outflow = MakeW2Outflow(Program(), Build(), grid);
  const TemplateCopies inflow = MakeW2Inflow(Program(), Build(), grid);
  const TemplateCopies temp = MakeW2InflowTemp(Program(), Build(), grid);
  const TemplateCopies wq = MakeW2InflowWQ(Program(), Build(), grid);
  const TemplateCopies met = MakeW2Met(Program(), Build());
  for (const TemplateCopies* c : {&outflow, &inflow, &temp, &wq, &met}) EXPECT_FALSE(c->failure);
  EXPECT_EQ(outflow.written, Paths({"qot_br1.npt"}));
  EXPECT_EQ(inflow.written, Paths({"qin_br1.npt", "qin_br2.npt", "qin_br3.npt"}));
  EXPECT_EQ(met.written, Paths({"met_wb1.npt"}));
  const std::pair<const char*, const char*> copies[] = {
      {"qin_br1.npt", "Qin_br1.def"}, {"qin_br2.npt", "Qin_br2.def"},
      {"qin_br3.npt", "Qin_br2.def"}, {"tin_br3.npt", "Tin_br1.def"}, {"cin_br2.npt", "Cin_br1.def"},
      {"met_wb1.npt", "Met.def"}};
  for (const auto& [copy, from] : copies) EXPECT_EQ(Copied(copy), Template(from)) << copy;

  // Two open branches: each outflow is its own inflow.
  const TemplateCopies bothOpen = MakeW2Outflow(Program(), Build(), Branches(2, {}));
  // The first call left a summed qot_br1.npt in the same folder, so the comparison below also
  // shows that an existing file is replaced.
  EXPECT_EQ(bothOpen.written, Paths({"qot_br1.npt", "qot_br2.npt"}));
  EXPECT_EQ(Copied("qot_br1.npt"), Template("Qin_br1.def"));
  EXPECT_EQ(Copied("qot_br2.npt"), Template("Qin_br2.def"));
}

TEST_F(TemplateFilesTest, AnOutletLetsOutEveryInflowThatReachesIt) {
  // Branch 3 joins branch 2, which joins branch 1; branch 4 has an outlet of its own, which
  // branch 5 joins; branch 6 joins a column of no branch, so its water reaches no outlet.
  ModelGrid grid = Branches(6, {{2, 1}, {3, 2}, {5, 4}});
  // The six branches end at column 29, so 99 lies in none of them. Branch 6 then counts neither as
  // an outlet nor towards another branch's sum.
  grid.DHS[6] = 99;
  const TemplateCopies outflow = MakeW2Outflow(Program(), Build(), grid);
  ASSERT_FALSE(outflow.failure) << outflow.failure->message;
  EXPECT_EQ(outflow.written, Paths({"qot_br1.npt", "qot_br4.npt"}));
  // Day 1 is 10.125 + 1.5 + 1.5 = 13.125: branch 3 has to be followed through branch 2 to be
  // counted. The title is made anew, unlike that of a plain copy.
  EXPECT_EQ(Copied("qot_br1.npt"),
            "Outflow of branch 1: the inflows of branches 1, 2 and 3\r\n\r\n    JDAY     QOT\r\n"
            "    1.00  13.125\r\n    2.00  26.250\r\n    3.00  39.375\r\n");
  EXPECT_EQ(Copied("qot_br4.npt"),
            "Outflow of branch 4: the inflows of branches 4 and 5\r\n\r\n    JDAY     QOT\r\n"
            "    1.00   3.000\r\n    2.00   6.000\r\n    3.00   9.000\r\n");

  // Joins that run in a circle reach no outlet and add nothing up.
  const TemplateCopies circle = MakeW2Outflow(Program(), Build(), Branches(3, {{2, 3}, {3, 2}}));
  // With branches 2 and 3 feeding each other, only branch 1's own inflow is left, and a single
  // inflow is copied byte for byte with its template's title. Following the joins must also come
  // to an end for this call to return.
  EXPECT_EQ(Copied("qot_br1.npt"), Template("Qin_br1.def"));
  EXPECT_EQ(circle.written, Paths({"qot_br1.npt"}));
}

// A branch's first and last segment and its upstream and downstream joins, as a BRANCH G line.
struct BranchLine {
  double US, DS, UHS, DHS;
};

ModelGrid Layout(const std::vector<BranchLine>& lines) {
  ModelGrid g;
  g.NBr = static_cast<int>(lines.size());
  for (base::Array1<double>* a : {&g.US, &g.DS, &g.UHS, &g.DHS}) a->Resize(lines.size());
  // The grid arrays count from 1 and the vector from 0, hence b - 1.
  for (size_t b = 1; b <= lines.size(); ++b) {
    g.US[b] = lines[b - 1].US;
    g.DS[b] = lines[b - 1].DS;
    g.UHS[b] = lines[b - 1].UHS;
    g.DHS[b] = lines[b - 1].DHS;
  }
  return g;
}

TEST_F(TemplateFilesTest, AnOutletLetsOutTheInflowFilesTheModelOpens) {
  // The model opens the inflow file of a branch with UHS 0 only. Each outlet lists the branches
  // whose inflow it must let out; the templates give 10.125 x day (branch 1) and 1.5 x day (others).
  struct Case {
    const char* layout;
    std::vector<BranchLine> branches;
    std::map<int, std::vector<int>> outlets;
  };
  // A branch that starts at another one has a nonzero UHS, so its own template must not be added.
  // For the last layout day 1 is 10.125 + 1.5 = 11.625, from branches 1 and 3. An empty list, as
  // for branch 2 leaving from inside branch 1, still expects a file, with zero flows.
  const Case cases[] = {
      {"a head branch", {{2, 4, 0, 0}}, {{1, {1}}}},
      {"branch 2 continues branch 1", {{2, 4, 0, 7}, {7, 10, 4, 0}}, {{2, {1}}}},
      {"branch 2 joins the side of branch 1", {{2, 4, 0, 0}, {7, 10, 0, 3}}, {{1, {1, 2}}}},
      {"branch 2 takes branch 1's dam releases", {{2, 4, 0, 7}, {7, 10, -4, 0}}, {{2, {1}}}},
      {"branch 2 leaves from inside branch 1", {{2, 6, 0, 0}, {9, 12, 4, 0}}, {{1, {1}}, {2, {}}}},
      {"branch 3 joins the side of branch 2, which continues branch 1",
       {{2, 4, 0, 7}, {7, 10, 4, 0}, {13, 15, 0, 8}},
       {{2, {1, 3}}}},
  };
  for (const Case& c : cases) {
    // Without emptying the folder, a file from the previous layout could stand in for one this
    // call failed to write.
    for (const auto& entry : std::filesystem::directory_iterator(Build())) std::filesystem::remove(entry.path());
    const TemplateCopies outflow = MakeW2Outflow(Program(), Build(), Layout(c.branches));
    ASSERT_FALSE(outflow.failure) << c.layout << ": " << outflow.failure->message;
    std::vector<std::string> names;
    // The map is sorted by branch number, which is also the order the written list must have.
    for (const auto& [outlet, inflows] : c.outlets) names.push_back("qot_br" + std::to_string(outlet) + ".npt");
    EXPECT_EQ(outflow.written, Paths(names)) << c.layout;
    for (const auto& [outlet, inflows] : c.outlets) {
      const std::string name = "qot_br" + std::to_string(outlet) + ".npt";
      auto lines = base::ReadLines(m_folder.File("build/" + name));
      ASSERT_TRUE(lines) << c.layout << ": " << name;
      auto records = ReadFlowRecords(lines.value());
      ASSERT_TRUE(records) << c.layout << ": " << name;
      ASSERT_EQ(records->days, (std::vector<double>{1, 2, 3})) << c.layout << ": " << name;
      for (size_t n = 0; n < 3; ++n) {
        double expected = 0;
        for (int b : inflows) expected += (b == 1 ? 10.125 : 1.5) * records->days[n];
        // The flows are written with three decimals.
        EXPECT_NEAR(records->flows[n], expected, 5e-4) << c.layout << ": " << name << " day " << records->days[n];
      }
    }
  }
}

// Summing needs the same days in each template and at least one readable record. The first case
// has 1 and 2.5 against days 1, 2 and 3 of branch 1; the second has a word where the flow belongs.
TEST_F(TemplateFilesTest, InflowTemplatesThatCannotBeAddedUpLeaveTheOutflowUnwritten) {
  const std::pair<const char*, std::string> cases[] = {
      {"other days", "Qin_br2.def\r\n\r\n    JDAY     QIN\r\n    1.00   1.500\r\n    2.50   3.000\r\n"},
      {"no records", "Qin_br2.def\r\n\r\n    JDAY     QIN\r\n    1.00   one\r\n"},
  };
  for (const auto& [name, bytes] : cases) {
    m_folder.Write("program/Qin_br2.def", bytes);
    // The first case's file must not be there to spoil the check for the second; removing a file
    // that does not exist is no error.
    std::filesystem::remove(m_folder.File("build/qot_br1.npt"));
    const TemplateCopies outflow = MakeW2Outflow(Program(), Build(), Branches(2, {{2, 1}}));
    ASSERT_TRUE(outflow.failure) << name;
    // The message opens with the template at fault and closes with the output that was given up,
    // so both ends are checked and the reason between them is left free.
    EXPECT_TRUE(outflow.failure->message.starts_with("MakeW2Outflow:  The flow template\r\r" +
                                                     m_folder.File("program/Qin_br2.def")))
        << outflow.failure->message;
    EXPECT_TRUE(outflow.failure->message.ends_with(m_folder.File("build/qot_br1.npt"))) << name;
    EXPECT_EQ(outflow.notWritten, Paths({"qot_br1.npt"})) << name;
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("build/qot_br1.npt"))) << name;
  }
}

// The copier stops at the first template it cannot find: branch 1 is already copied and stays, and
// the branches from there on are reported as not written.
TEST_F(TemplateFilesTest, AMissingTemplateEndsItsCopierAndNamesTheTemplate) {
  std::filesystem::remove(m_folder.File("program/Qin_br2.def"));
  const TemplateCopies inflow = MakeW2Inflow(Program(), Build(), Branches(3, {{2, 1}, {3, 1}}));
  EXPECT_EQ(inflow.written, Paths({"qin_br1.npt"}));
  EXPECT_EQ(inflow.notWritten, Paths({"qin_br2.npt", "qin_br3.npt"}));
  ASSERT_TRUE(inflow.failure);
  EXPECT_EQ(inflow.failure->message,
            "MakeW2Inflow:  Error 53 File not found\r\rprobably finding path:\r\r" + m_folder.File("program/Qin_br2.def"));
  EXPECT_FALSE(std::filesystem::exists(m_folder.File("build/qin_br2.npt")));

  std::filesystem::remove(m_folder.File("program/Met.def"));
  const TemplateCopies met = MakeW2Met(Program(), Build());
  ASSERT_TRUE(met.failure);
  EXPECT_EQ(met.failure->message,
            "MakeW2Met:  Error 53 File not found\r\rprobably finding path:\r\r" + m_folder.File("program/Met.def"));

  // The template is present here and the target folder is not, so the failure comes from writing
  // and carries error 75 instead of 53.
  const TemplateCopies locked = MakeW2InflowTemp(Program(), m_folder.File("no such folder"), Branches(1, {}));
  ASSERT_TRUE(locked.failure);
  EXPECT_TRUE(locked.failure->message.starts_with("MakeW2InflowTemp:  Error 75 Path/File access error")) << locked.failure->message;
}

}  // namespace
}  // namespace tez
