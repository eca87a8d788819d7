#include "interface/modelfiles/ControlFileComparison.h"

#include <gtest/gtest.h>

#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

const std::string kFolder = std::string(TEST_DATA_DIR) + "/compare";

ComparedFile Load(const std::string& name) {
  auto lines = base::ReadLines(kFolder + "/" + name);
  EXPECT_TRUE(lines.ok()) << name;
  return {kFolder + "/" + name, lines.value()};
}

// The cells of the row whose first two cells are group and variable.
std::vector<std::string> Row(const ComparisonTable& table, const std::string& group, const std::string& variable) {
  for (int i = 1; i <= table.compareRowCount; ++i) {
    std::vector<std::string> cells = base::Split(table.compareRows[i], '\t');
    if (cells.size() >= 2 && cells[0] == group && cells[1] == variable) return cells;
  }
  return {};
}

TEST(ControlFileComparisonTest, ThreeFilesOfTwoAndThreeAlgalGroups) {
  // make_compare.py: w2_con.npt and w2_con.run2.npt have 2 algal groups, w2_con_b.npt 3; all have
  // one epiphyte and three CBOD groups.
  auto table = CompareControlFiles({Load("w2_con.npt"), Load("w2_con.run2.npt"), Load("w2_con_b.npt")});
  ASSERT_TRUE(table.ok()) << table.error().message;
  EXPECT_EQ(table->header, (std::vector<std::string>{"Input Group", "Variable", "w2_con.npt", "run2", "_b"}));
  EXPECT_EQ(table->compareRowCount, 140 + 27 * 3 + 30 * 1 + 6 * 3);
  // The raw 8-character fields, blanks kept.
  EXPECT_EQ(Row(table.value(), "GRID", "NWB"), (std::vector<std::string>{"GRID", "NWB", "       1", "       1", "       1"}));
  EXPECT_EQ(Row(table.value(), "CONSTITUENTS", "NAL"),
            (std::vector<std::string>{"CONSTITUENTS", "NAL", "       2", "       2", "       3"}));
  EXPECT_EQ(Row(table.value(), "ALGAL RATE", "AG  Alg 1"),
            (std::vector<std::string>{"ALGAL RATE", "AG  Alg 1", "     1.5", "    1.50", "     1.5"}));
  // The files of two groups leave the third group's cells empty; their next line is not read.
  EXPECT_EQ(Row(table.value(), "ALGAL TEMP", "AT2  Alg 3"),
            (std::vector<std::string>{"ALGAL TEMP", "AT2  Alg 3", "", "", "    35.0"}));
  EXPECT_EQ(Row(table.value(), "STOICH 2", "O2AG  Alg 3").size(), 5u);
  // "CBOD  " is the card "CBOD        KBOD", not the lines "CBOD 1".
  EXPECT_EQ(Row(table.value(), "CBOD  ", "KBOD  Cbod 2")[4], "    0.25");
  // A short data line gives empty fields: REAERATION has two values of six.
  EXPECT_EQ(Row(table.value(), "REAERATION", "EQN#")[2], "       6");
  EXPECT_EQ(Row(table.value(), "REAERATION", "COEF4")[2], "");
  // Group 47 repeats group 30.
  int omRate = 0;
  for (int i = 1; i <= table->compareRowCount; ++i) omRate += table->compareRows[i].starts_with("OM RATE\tOMT1\t");
  EXPECT_EQ(omRate, 2);
  EXPECT_TRUE(table->compareRows[1].starts_with("GRID\tNWB\t"));
  EXPECT_TRUE(table->compareRows[table->compareRowCount].starts_with("REAERATION\tCOEF4\t"));
}

TEST(ControlFileComparisonTest, CardsAreFoundByTheEightCharactersTheModelReads) {
  // compare_v40/w2_con.npt is w2_con_b.npt with its titles cut to 8 characters ("IN/OUTFL",
  // "CONSTITU", "ALGAL RA", "REAERATI") and NST 2 in place of 1 (make_compare.py).
  auto v40 = base::ReadLines(std::string(TEST_DATA_DIR) + "/compare_v40/w2_con.npt");
  ASSERT_TRUE(v40.ok());
  auto table = CompareControlFiles({Load("w2_con_b.npt"), {"w2_con.v40.npt", v40.value()}});
  ASSERT_TRUE(table.ok()) << table.error().message;
  // The algal, epiphyte and CBOD rows are there for the file's 3, 1 and 3 groups.
  EXPECT_EQ(table->compareRowCount, 140 + 27 * 3 + 30 * 1 + 6 * 3);
  EXPECT_EQ(Row(table.value(), "IN/OUTFLOW", "NST"),
            (std::vector<std::string>{"IN/OUTFLOW", "NST", "       1", "       2"}));
  // Every other row reads the same value from both files: no row is left blank.
  for (int i = 1; i <= table->compareRowCount; ++i) {
    const std::vector<std::string> cells = base::Split(table->compareRows[i], '\t');
    ASSERT_EQ(cells.size(), 4u) << table->compareRows[i];
    if (cells[1] != "NST") {
      EXPECT_EQ(cells[2], cells[3]) << table->compareRows[i];
    }
  }
  EXPECT_EQ(Row(table.value(), "REAERATION", "EQN#")[3], "       6");
}

TEST(ControlFileComparisonTest, SwitchLinesAreNoTitlesAndMissingCardsLeaveEmptyCells) {
  ComparedFile noGrid = Load("w2_con.npt");
  for (std::string& line : noGrid.lines) {
    if (line.starts_with("GRID")) line = "GRID ON     NWB     NBR";  // a switch line only
  }
  auto table = CompareControlFiles({noGrid, Load("w2_con.run2.npt")});
  ASSERT_TRUE(table.ok());
  // run2's "GRID  OFF" line is passed over and its real title line read.
  EXPECT_EQ(Row(table.value(), "GRID", "KMX"), (std::vector<std::string>{"GRID", "KMX", "", "      12"}));
}

TEST(ControlFileComparisonTest, FaultsStopTheComparisonWithTheirMessage) {
  ComparedFile tooMany = Load("w2_con_b.npt");
  for (size_t i = 1; i < tooMany.lines.size(); ++i) {
    if (tooMany.lines[i - 1].starts_with("CONSTITUENTS")) tooMany.lines[i].replace(24, 8, "       6");
  }
  ComparedFile cut = Load("w2_con_b.npt");
  while (!cut.lines.back().starts_with("REAERATION")) cut.lines.pop_back();
  ComparedFile shortGroups = Load("w2_con_b.npt");
  while (!shortGroups.lines.back().starts_with("Alg 2")) shortGroups.lines.pop_back();
  const std::pair<ComparedFile, std::string> cases[] = {
      {tooMany, "Error 9 Subscript out of range: more than 5 Alg groups\r\ropening W2 input file."},
      {cut, "Error 62 Input past end of file: " + cut.path + "\r\ropening W2 input file."},
      {shortGroups, "Error 62 Input past end of file: " + cut.path + "\r\ropening W2 input file."},
  };
  for (const auto& [file, message] : cases) {
    auto table = CompareControlFiles({Load("w2_con.npt"), file});
    ASSERT_FALSE(table.ok()) << message;
    EXPECT_EQ(table.error().message, message);
  }
}

TEST(ControlFileComparisonTest, ColumnHeadersFollowTheFileNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"/runs/w2_con.npt", "w2_con.npt"}, {"/runs/W2_CON.RUN2.NPT", "run2"}, {"/runs/w2_con_b.npt", "_b"},
      {"c:\\runs\\w2_con.base.npt", "base"}, {"/runs/w2_conx.npt", "x"},
  };
  for (const auto& [path, header] : cases) EXPECT_EQ(CompareColumnHeader(path), header) << path;
}

}  // namespace
}  // namespace tez
