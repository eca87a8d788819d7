/*
 * Sorts tab-separated list rows by one column, reversing direction on successive calls. SortList
 * flips the caller's flag, builds one SortKey per row and has QuickSortIndex order row numbers
 * instead of moving keys or rows. It then rebuilds the rows from those numbers, filling from the
 * end when descending.
 */
#include "metdata/finder/ListSort.h"

#include <tuple>
#include <utility>

#include "platform/base/Numbers.h"

namespace wendlor {

SortKey SortKey::FromField(const std::string& field) {
  // Numeric fields compare by value, so "9" sorts before "10"; as text it would come after.
  return base::IsNumberText(field) ? Number(base::ReadNumber(field)) : Text(field);
}

bool operator<(const SortKey& a, const SortKey& b) {
  // Numbers sort before text, which keeps the order consistent in a column that mixes both.
  if (a.isNumber != b.isNumber) return a.isNumber;
  if (a.isNumber) return a.number < b.number;
  return a.text < b.text;  // std::string compares bytes as unsigned characters
}

bool operator==(const SortKey& a, const SortKey& b) {
  return a.isNumber == b.isNumber && (a.isNumber ? a.number == b.number : a.text == b.text);
}

// Fills index so that keys[index[1]] to keys[index[n]] ascend; keys 3, 1, 2 give index 2, 3, 1.
// Both arrays need at least n elements. Equal keys may change their relative order. With n = 0 the
// main loop does not run.
void QuickSortIndex(base::Array1<int>& index, int n, const base::Array1<SortKey>& keys) {
  for (int k = 1; k <= n; ++k) index[static_cast<size_t>(k)] = k;
  auto key = [&](int position) -> const SortKey& {
    return keys[static_cast<size_t>(index[static_cast<size_t>(position)])];
  };
  auto swap = [&](int p, int q) { std::swap(index[static_cast<size_t>(p)], index[static_cast<size_t>(q)]); };

  std::vector<std::pair<int, int>> stack;
  int lo = 1, hi = n;
  while (lo <= hi) {
    int first = lo, last = hi;
    for (;;) {
      // Partition [first, last].
      int i = first, j = last;
      SortKey ki = key(i), kj = key(j);
      if (ki > kj) {
        swap(i, j);
        std::swap(ki, kj);
      }
      if (last - first > 1) {
        // kP is the largest key found so far for the left part and kQ the smallest for the right,
        // with pP and pQ their positions. Keys between the two narrow the gap as the scans move
        // inward.
        SortKey kP = ki, kQ = kj;
        int pP = i, pQ = j;
        for (;;) {
          ++i;
          if (i >= j) break;
          ki = key(i);
          if (ki < kP) continue;
          for (;;) {
            --j;
            if (j <= i) {
              // The scans have met: the key at i becomes the right part's innermost one, and i
              // steps back so that i and j stay neighbours.
              j = i;
              --i;
              kj = ki;
              ki = key(i);
              break;
            }
            kj = key(j);
            if (kj <= kQ) break;
          }
          if (ki > kj) {
            swap(i, j);
            std::swap(ki, kj);
          }
          if (ki > kP) {
            kP = ki;
            pP = i;
          }
          if (kj < kQ) {
            kQ = kj;
            pQ = j;
          }
        }
        i = j - 1;
        // Moving kP to i and kQ to j puts both in their final places, so the remaining parts leave
        // them out.
        if (!(kP == ki) && pP != i) swap(i, pP);
        if (!(kQ == kj) && pQ != j) swap(j, pQ);
      }
      // Take the smaller part first and keep the larger pending, so the stack stays shallow.
      if (last - j <= i - first) {
        lo = j + 1;
        hi = last;
        last = i - 1;
      } else {
        lo = first;
        hi = i - 1;
        first = j + 1;
      }
      // A part with fewer than two elements needs no sorting; the loop then goes on with the other
      // part, or takes a pending one from the stack.
      if (hi > lo) {
        stack.emplace_back(first, last);
        break;
      }
      bool pendingNext = false;
      while (last <= first) {
        if (stack.empty()) {
          pendingNext = true;
          break;
        }
        std::tie(first, last) = stack.back();
        stack.pop_back();
      }
      if (pendingNext) break;
    }
  }
}

namespace {

std::vector<std::string> SplitRow(const std::string& row, int fieldCount) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (static_cast<int>(fields.size()) < fieldCount - 1) {
    size_t tab = row.find('\t', start);
    if (tab == std::string::npos) break;
    fields.push_back(row.substr(start, tab - start));
    start = tab + 1;
  }
  // The last field takes the rest of the row, tabs included: with fieldCount 3, "a\tb\tc\td" ends
  // in "c\td".
  fields.push_back(row.substr(start));
  return fields;
}

}  // namespace

void SortList(int column, std::vector<std::string>& rows, int fieldCount, std::string& sortAscending) {
  sortAscending = sortAscending == "yes" ? "no" : "yes";
  int n = static_cast<int>(rows.size());
  base::Array1<SortKey> keys(static_cast<size_t>(n));
  for (int k = 1; k <= n; ++k) {
    std::vector<std::string> fields = SplitRow(rows[static_cast<size_t>(k - 1)], fieldCount);
    size_t c = static_cast<size_t>(column);
    // A row lacking the column gets the key of an empty field, so it stays in the list.
    keys[static_cast<size_t>(k)] = SortKey::FromField(column >= 0 && c < fields.size() ? fields[c] : std::string());
  }
  base::Array1<int> index(static_cast<size_t>(n));
  QuickSortIndex(index, n, keys);
  std::vector<std::string> sorted(rows.size());
  bool ascending = sortAscending == "yes";
  for (int i = 0; i < n; ++i) {
    size_t position = static_cast<size_t>(ascending ? i : n - 1 - i);
    // index holds row numbers from 1, while rows counts from 0.
    sorted[position] = rows[static_cast<size_t>(index[static_cast<size_t>(i) + 1] - 1)];
  }
  rows = std::move(sorted);
}

}  // namespace wendlor
