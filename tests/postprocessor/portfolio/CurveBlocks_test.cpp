/*
 * Checks how exported curve text is laid out as sheet cells with column widths. A "----New Line"
 * marker opens a block, the line after it is the title, and the points follow below, one column
 * per number.
 */
#include "postprocessor/portfolio/CurveBlocks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vesk {
namespace {

std::map<std::pair<int, int>, std::string> Cells(const std::vector<std::string>& lines) {
  std::map<std::pair<int, int>, std::string> cells;
  // Where two cells share a place, the later text replaces the earlier one.
  for (const ExportCell& c : CurveBlockCells(lines).cells) cells[{c.row, c.column}] = c.text;
  return cells;
}

TEST(CurveBlocksTest, BlocksWithoutPointsTakeNoColumnsAndLongTitlesWidenTheirColumn) {
  // "0 0 0" fills columns 1 to 3, so the first title goes to column 4. It has no points, and "B"
  // lands on column 4 too, yet the width of 23 remains.
  const std::vector<std::string> lines = {"0 0 0", "----New Line", "A title longer than ten", "----New Line",
                                          "B", "1 2"};
  const auto cells = Cells(lines);
  EXPECT_EQ(cells.at({1, 1}), "0") << "lines before the first block start in row 1";
  EXPECT_EQ(cells.at({1, 4}), "B") << "a block without points takes no columns: the next title lands on its own";
  EXPECT_EQ(cells.at({2, 4}), "1");
  EXPECT_EQ(cells.at({2, 5}), "2");
  const CurveBlockSheet sheet = CurveBlockCells(lines);
  ASSERT_EQ(sheet.widths.size(), 2u);
  EXPECT_EQ(sheet.widths[0].column, 4);
  EXPECT_EQ(sheet.widths[0].characters, 23) << "the long title's length";
  EXPECT_EQ(sheet.widths[1].characters, 10);
}

}  // namespace
}  // namespace vesk
