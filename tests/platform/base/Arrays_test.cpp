/*
 * Checks two small containers: a two-dimensional array whose bounds are inclusive and start at
 * zero, and a cursor that hands out lines until it returns null.
 */
#include "platform/base/CellArray1.h"

#include <gtest/gtest.h>

#include "platform/base/LineCursor.h"

namespace {

TEST(CellArray1, CountsFromOneWithRowAndColumnZeroPresent) {
  // Upper bounds 3 and 2 give 4 by 3 cells, because index 0 exists in both directions.
  base::CellArray1<double> cells(3, 2, -1);
  EXPECT_EQ(cells.UpperColumn(), 3u);
  EXPECT_EQ(cells.UpperLayer(), 2u);
  EXPECT_TRUE(cells.InRange(0, 0));
  EXPECT_TRUE(cells.InRange(3, 2));
  EXPECT_FALSE(cells.InRange(4, 1));
  EXPECT_FALSE(cells.InRange(1, 3));
  EXPECT_FALSE(cells.InRange(-1, 1));
  // Every cell its own: a transposed or shifted index would overwrite another.
  for (size_t i = 0; i <= 3; ++i)
    for (size_t k = 0; k <= 2; ++k) cells(i, k) = double(10 * i + k);
  for (size_t i = 0; i <= 3; ++i)
    for (size_t k = 0; k <= 2; ++k) EXPECT_EQ(cells(i, k), double(10 * i + k)) << i << "," << k;
  // Resizing refills the array: cell (1, 1) held 11 before and reads 5 after.
  cells.Resize(1, 1, 5);
  EXPECT_EQ(cells(1, 1), 5);
  EXPECT_EQ(cells(0, 0), 5);
}

TEST(LineCursor, GivesTheLinesInOrderThenNothing) {
  // The empty middle line comes back as a pointer to an empty string, not as null, so it does not
  // end the loop.
  base::LineCursor cursor({"a", "", "c"});
  std::vector<std::string> seen;
  while (const std::string* line = cursor.Next()) seen.push_back(*line);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "", "c"}));
  EXPECT_TRUE(cursor.AtEnd());
  EXPECT_EQ(cursor.Next(), nullptr);
  EXPECT_TRUE(base::LineCursor({}).AtEnd());
}

}  // namespace
