/*
 * Checks the joint table of a window's curves, from the stored points to a workbook sheet.
 * CurveTableLines turns the curves into text lines if they share the first curve's x values,
 * CurveLegends takes the column titles from the curve text, and WriteCurveTableSheet puts the
 * titles above the numbers of a table file. The sheet is read back through the workbook reader, so
 * the stream has to be finished first.
 */
#include "postprocessor/portfolio/CurveTable.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/TextFile.h"
#include "platform/spreadsheet/Workbook.h"
#include "tests/support/ScratchFolder.h"

namespace vesk {
namespace {

using Points = std::vector<std::pair<float, float>>;

// Window 2 holding the given curves as legend items 1, 2, ...
CurveStore StoreOf(const std::vector<Points>& curves) {
  // Legend items count from 1 and the vector from 0, hence the + 1.
  CurveStore store;
  for (size_t j = 0; j < curves.size(); ++j) {
    const int k = CurveNumber(2, static_cast<int>(j) + 1);
    for (const auto& [x, y] : curves[j]) AppendCurvePoint(store, k, x, y);
    // The source key marks the curve as present. Without a key for the first curve there is no
    // table, even when points are stored.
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
  // The first curve sets the rows. Others must have at least as many points with the same x
  // values, and their extra points are left out.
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
  // In the expected lines a number is a sign place, its digits and a blank, and the line itself
  // starts with one more blank. So 20.5 then -3 reads " 20.5 -3 ", with the minus in the sign
  // place, and 0.25 loses its zero.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CurveStore store = StoreOf(c.curves);
    EXPECT_EQ(CurveTableLines(store, 2, static_cast<int>(c.curves.size())), c.lines);
  }
}

TEST(CurveTableTest, NoTableWithoutTheWindowsFirstCurve) {
  CurveStore store = StoreOf({{{1, 2}}});
  // The point is still stored. Clearing the key alone is enough to get no table.
  store.curveSourceKey[2][1].clear();
  EXPECT_EQ(CurveTableLines(store, 2, 1), std::nullopt);
  EXPECT_EQ(CurveTableLines(StoreOf({{{1, 2}}}), 3, 1), std::nullopt) << "another window's store is empty";
}

TEST(CurveTableTest, TheSheetHasTheLegendsAboveTheirColumnsAndNumbersInCells) {
  const std::vector<std::string> side = {"----New Line", "Temp at km 12", "1 10.5", "----New Line", "Tracer", "1 3"};
  // Three legends are requested from text with two headers. The result keeps the requested length,
  // with an empty text for the third.
  const std::vector<std::string> legends = CurveLegends(side, 3);
  EXPECT_EQ(legends, (std::vector<std::string>{"Temp at km 12", "Tracer", ""})) << "a third header is missing";
  // The table file as the Export command writes it, with CR LF, read back from the workbook.
  testsupport::ScratchFolder folder;
  const std::string table = folder.File("window2.dat"), book = folder.File("window2.xlsx");
  ASSERT_TRUE(base::WriteLines(table, {"  1  10.5  3 ", "  2 -1  4 "}));
  spreadsheet::SheetStream stream(book, "Export");
  ASSERT_TRUE(WriteCurveTableSheet(table, {"Temp at km 12", "Tracer"}, stream));
  // The workbook can be opened for reading after Finish has completed it.
  ASSERT_TRUE(stream.Finish());
  const auto read = spreadsheet::Workbook::Open(book);
  ASSERT_TRUE(read) << read.error().message;
  const auto sheet = read->ReadSheet("Export");
  ASSERT_TRUE(sheet) << sheet.error().message;
  // One title row and two rows of numbers make three. The x column and two curves make three
  // columns.
  EXPECT_EQ(sheet->LastRow(), 3);
  EXPECT_EQ(sheet->LastColumn(), 3);
  EXPECT_EQ(sheet->Cell(1, 1).kind, spreadsheet::CellKind::Empty) << "the x column has no title";
  EXPECT_EQ(sheet->Cell(1, 2).text, "Temp at km 12");
  EXPECT_EQ(sheet->Cell(1, 3).text, "Tracer");
  const std::vector<std::pair<std::pair<int, int>, double>> numbers = {
      {{2, 1}, 1}, {{2, 2}, 10.5}, {{2, 3}, 3}, {{3, 1}, 2}, {{3, 2}, -1}, {{3, 3}, 4}};
  for (const auto& [at, value] : numbers) {
    // The kind is checked as well as the value: "10.5" stored as text would look the same but
    // could not be calculated with.
    EXPECT_EQ(sheet->Cell(at.first, at.second).kind, spreadsheet::CellKind::Number) << at.first << "," << at.second;
    EXPECT_EQ(sheet->Cell(at.first, at.second).number, value) << at.first << "," << at.second;
  }

  // A table file that does not exist is reported as an error whose message names that file.
  spreadsheet::SheetStream missing(folder.File("none.xlsx"), "Export");
  const auto unread = WriteCurveTableSheet(folder.File("none.dat"), {}, missing);
  ASSERT_FALSE(unread);
  EXPECT_NE(unread.error().message.find("none.dat"), std::string::npos) << unread.error().message;
}

}  // namespace
}  // namespace vesk
