#include "postprocessor/portfolio/CurveTable.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vesk {
namespace {

using Points = std::vector<std::pair<float, float>>;

// Window 2 holding the given curves as legend items 1, 2, ...
CurveStore StoreOf(const std::vector<Points>& curves) {
  CurveStore store;
  for (size_t j = 0; j < curves.size(); ++j) {
    const int k = CurveNumber(2, static_cast<int>(j) + 1);
    for (const auto& [x, y] : curves[j]) AppendCurvePoint(store, k, x, y);
    store.curveSourceKey[2][j + 1] = "run " + std::to_string(j);
  }
  return store;
}

TEST(CurveTableTest, CurvesSharingTheFirstCurvesXValuesMakeOneTableElseNone) {
  struct Case {
    const char* name;
    std::vector<Points> curves;
    std::optional<std::vector<std::string>> lines;
  };
  const Points first = {{1, 20.5f}, {2, 21}};
  const Case cases[] = {
      {"two curves at the same days; a negative value takes the blank's place",
       {first, {{1, -3}, {2, 18}}},
       std::vector<std::string>{"  1  20.5 -3 ", "  2  21  18 "}},
      {"the second curve starts a day later", {first, {{2, -3}, {3, 18}}}, std::nullopt},
      {"the second curve is shorter", {first, {{1, -3}}}, std::nullopt},
      {"a longer second curve gives the first curve's rows", {first, {{1, 5}, {2, 6}, {3, 7}}},
       std::vector<std::string>{"  1  20.5  5 ", "  2  21  6 "}},
      {"fractions and large numbers in the general form", {{{0.25f, 1234567}}}, std::vector<std::string>{"  .25  1234567 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CurveStore store = StoreOf(c.curves);
    EXPECT_EQ(CurveTableLines(store, 2, static_cast<int>(c.curves.size())), c.lines);
  }
}

TEST(CurveTableTest, NoTableWithoutTheWindowsFirstCurve) {
  CurveStore store = StoreOf({{{1, 2}}});
  store.curveSourceKey[2][1].clear();
  EXPECT_EQ(CurveTableLines(store, 2, 1), std::nullopt);
  EXPECT_EQ(CurveTableLines(StoreOf({{{1, 2}}}), 3, 1), std::nullopt) << "another window's store is empty";
}

TEST(CurveTableTest, TheSheetHasTheLegendsAboveTheirColumnsAndNumbersInCells) {
  const std::vector<std::string> side = {"----New Line", "Temp at km 12", "1 10.5", "----New Line", "Tracer", "1 3"};
  const std::vector<std::string> legends = CurveLegends(side, 3);
  EXPECT_EQ(legends, (std::vector<std::string>{"Temp at km 12", "Tracer", ""})) << "a third header is missing";
  const CurveBlockSheet sheet = CurveTableCells({"  1  10.5  3 ", "  2 -1  4 "}, {"Temp at km 12", "Tracer"});
  std::map<std::pair<int, int>, ExportCell> cells;
  for (const ExportCell& cell : sheet.cells) cells[{cell.row, cell.column}] = cell;
  EXPECT_FALSE(cells.contains({1, 1})) << "the x column has no title";
  EXPECT_EQ(cells.at({1, 2}).text, "Temp at km 12");
  EXPECT_EQ(cells.at({1, 3}).text, "Tracer");
  EXPECT_EQ(cells.at({2, 1}).text, "1");
  EXPECT_EQ(cells.at({3, 2}).text, "-1");
  EXPECT_TRUE(cells.at({3, 2}).number);
  EXPECT_EQ(cells.at({3, 3}).text, "4");
  ASSERT_EQ(sheet.widths.size(), 2u);
  EXPECT_EQ(sheet.widths[0].column, 2);
  EXPECT_EQ(sheet.widths[0].characters, 13);
  EXPECT_EQ(sheet.widths[1].characters, 6);
}

}  // namespace
}  // namespace vesk
