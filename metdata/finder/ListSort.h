#pragma once
// Re-sorting of the tab-separated result lists, and the index sort it uses.
#include <string>
#include <vector>

#include "platform/base/Array1.h"

namespace wendlor {

// A sort key as the lists compare them: numbers numerically, texts by their byte codes, and any
// number below any text.
struct SortKey {
  bool isNumber = false;
  double number = 0;
  std::string text;

  static SortKey Number(double value) { return {true, value, {}}; }
  static SortKey Text(std::string value) { return {false, 0, std::move(value)}; }
  // The leading number when the text is numeric, else the text.
  static SortKey FromField(const std::string& field);
};
bool operator<(const SortKey& a, const SortKey& b);
bool operator==(const SortKey& a, const SortKey& b);
inline bool operator>(const SortKey& a, const SortKey& b) { return b < a; }
inline bool operator<=(const SortKey& a, const SortKey& b) { return !(b < a); }

// Fills index(1..n) with 1..n ordered so that keys(index(1)), keys(index(2)), ... ascend; keys is
// not changed. A non-recursive quicksort whose order among equal keys callers rely on.
void QuickSortIndex(base::Array1<int>& index, int n, const base::Array1<SortKey>& keys);

// Re-sorts rows by the column, after flipping sortAscending ("yes" <-> anything else): "yes"
// ascending, "no" descending. fieldCount is 9 for the ISHD list, 7 for the others.
void SortList(int column, std::vector<std::string>& rows, int fieldCount, std::string& sortAscending);

}  // namespace wendlor
