/*
 * Tests an index sort and a sort of tab-separated rows. QuickSortIndex writes the 1-based
 * positions of the keys, in sorted order, into an index array. SortList reorders the rows
 * themselves and keeps its direction in a string that the caller passes from one call to the next.
 */
#include "metdata/finder/ListSort.h"

#include <gtest/gtest.h>

namespace wendlor {
namespace {

std::vector<int> SortedOrder(const std::vector<SortKey>& values) {
  int n = static_cast<int>(values.size());
  base::Array1<SortKey> keys(values.size());
  // Keys and index count from 1, so value k goes to slot k + 1.
  for (size_t k = 0; k < values.size(); ++k) keys[k + 1] = values[k];
  base::Array1<int> index(values.size());
  QuickSortIndex(index, n, keys);
  std::vector<int> order;
  for (int k = 1; k <= n; ++k) order.push_back(index[static_cast<size_t>(k)]);
  return order;
}

std::vector<SortKey> Numbers(std::initializer_list<double> values) {
  std::vector<SortKey> keys;
  for (double v : values) keys.push_back(SortKey::Number(v));
  return keys;
}

TEST(QuickSortIndex, GivesItsExactOrderAmongEqualKeys) {
  struct Case { std::vector<SortKey> keys; std::vector<int> order; };
  const Case cases[] = {
      {Numbers({2, 1, 2, 1}), {4, 2, 3, 1}},
      {Numbers({10, 20, 10, 20, 10}), {1, 3, 5, 4, 2}},
      {Numbers({5, 5, 5}), {1, 2, 3}},
      {Numbers({3, 1, 2}), {2, 3, 1}},
      {Numbers({}), {}},
      {{SortKey::Text("b"), SortKey::Number(7), SortKey::Text("B"), SortKey::Text("a")}, {2, 3, 4, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortedOrder(c.keys), c.order);
  }
}

TEST(QuickSortIndex, OrdersLargeListsCompletely) {
  std::vector<SortKey> keys;
  // Each of the 1000 possible values turns up 32 or 33 times, so the sort meets many equal keys.
  for (int k = 0; k < 32767; ++k) keys.push_back(SortKey::Number((k * 7919) % 1000));
  std::vector<int> order = SortedOrder(keys);
  ASSERT_EQ(order.size(), keys.size());
  std::vector<bool> seen(keys.size() + 1, false);
  for (size_t k = 0; k < order.size(); ++k) {
    ASSERT_FALSE(seen[static_cast<size_t>(order[k])]);
    seen[static_cast<size_t>(order[k])] = true;
    if (k > 0) {
      ASSERT_LE(keys[order[k - 1] - 1], keys[order[k] - 1]);
    }
  }
}

TEST(SortList, TheDirectionFlagIsSharedAndFlipsOnEverySort) {
  std::vector<std::string> first = {"a\tX\tUS\t30\t1\t2\t3", "b\tY\tUS\t10\t1\t2\t3", "c\tZ\tUS\t20\t1\t2\t3"};
  std::vector<std::string> second = first;
  std::string ascending = "no";
  // Columns count from 0, so column 3 holds 30, 10, 20. The flag goes from no to yes, and this
  // sort is the rising one.
  SortList(3, first, 7, ascending);
  EXPECT_EQ(ascending, "yes");
  EXPECT_EQ(first[0][0], 'b');
  EXPECT_EQ(first[2][0], 'a');
  SortList(3, first, 7, ascending);
  EXPECT_EQ(ascending, "no");
  EXPECT_EQ(first[0][0], 'a');
  // The other list now sorts the opposite way of a fresh start.
  SortList(3, second, 7, ascending);
  EXPECT_EQ(second[0][0], 'b');
  std::string other = "maybe";
  std::vector<std::string> empty;
  // A flag of maybe turns to yes, even with no rows to sort.
  SortList(0, empty, 7, other);
  EXPECT_EQ(other, "yes");
  EXPECT_TRUE(empty.empty());
}

TEST(SortList, NamesSortByCodesWithNumbersFirstAndIshdRowsKeepTheirDates) {
  std::vector<std::string> rows = {"1\tbeta\tUS\t1\t1\t1\t1\t19900101\t19951231",
                                   "2\tAlpha\tUS\t1\t1\t1\t1\t19800101\t19851231",
                                   "3\t42\tUS\t1\t1\t1\t1\t19700101\t19751231",
                                   "4\tZulu\tUS\t1\t1\t1\t1\t19600101\t19651231"};
  std::string ascending = "no";
  // 42 is a number and goes first; the others follow character codes, where A (65) and Z (90) come
  // before b (98).
  SortList(1, rows, 9, ascending);
  EXPECT_EQ(rows[0][0], '3');
  EXPECT_EQ(rows[1][0], '2');
  EXPECT_EQ(rows[2][0], '4');
  EXPECT_EQ(rows[3], "1\tbeta\tUS\t1\t1\t1\t1\t19900101\t19951231");
  ascending = "no";
  SortList(8, rows, 9, ascending);
  EXPECT_EQ(rows[0][0], '4');
}

}  // namespace
}  // namespace wendlor
