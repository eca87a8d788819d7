/*
 * Formats sums and rows computed elsewhere, as text and as a workbook. The text divides each
 * window's sums by its count and pools the same sums for the last line. The workbook keeps the
 * rows in the order given, so a caller that wants them by day and location runs SortStatisticsRows
 * first.
 */
#include "postprocessor/portfolio/StatisticsReport.h"

#include <cmath>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace vesk {

namespace {

constexpr const char* kSheet = "Statistics";

// "##0.000" right-aligned in seven characters; a longer text is written whole.
std::string Field(double value) {
  const std::string text = base::FormatPattern(value, "##0.000");
  return text.size() >= 7 ? text : base::PadLeft(text, 7);
}

std::string Pair(double absolute, double rms) { return "ABS: " + Field(absolute) + "   RMS: " + Field(rms); }

}  // namespace

std::string OverallStatisticsText(int callingWindow, const std::vector<StatisticsSums>& sums) {
  double a = 0, r = 0, n = 0;
  std::string text;
  for (size_t w = 1; w < sums.size(); ++w) {
    const StatisticsSums& s = sums[w];
    // A count of 0 would divide by zero, so such a window gets no line.
    if (s[2] != 0) {
      text += (static_cast<int>(w) == callingWindow ? "(*)window " : "   window ") + std::to_string(w) + ": " +
              Pair(s[0] / s[2], std::sqrt(s[1] / s[2])) + "\r\n";
    }
    a += s[0];
    r += s[1];
    n += s[2];
  }
  // Pooled over every compared value, not averaged over the windows.
  if (n != 0) {
    // With sums {2, 4, 2} and {9, 81, 1} the pooled mean is 11 / 3 = 3.667, while averaging the
    // window means 1 and 9 would give 5.
    a /= n;
    r = std::sqrt(r / n);
  }
  return text + "\r\n" + "   Overall:  " + Pair(a, r);
}

void SortStatisticsRows(std::vector<StatisticsRow>& rows) {
  // After each pass rows[i] holds the earliest of the rows from i on. Writing i + 1 < size()
  // avoids the unsigned wrap of size() - 1 on an empty list.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    for (size_t j = i + 1; j < rows.size(); ++j) {
      const bool earlier = rows[j].day < rows[i].day ||
                           (rows[j].day == rows[i].day && rows[j].location < rows[i].location);
      if (earlier) std::swap(rows[i], rows[j]);
    }
  }
}

spreadsheet::WorkbookWriter StatisticsWorkbook(const std::vector<StatisticsRow>& rows) {
  spreadsheet::WorkbookWriter book;
  book.RenameSheet("Sheet1", kSheet);
  book.SetText(kSheet, 1, 1, "   Day");
  book.SetText(kSheet, 1, 2, "   AMS");
  book.SetText(kSheet, 1, 3, "   RMS");
  int row = 1;
  for (const StatisticsRow& r : rows) {
    ++row;
    book.SetNumber(kSheet, row, 1, r.day);
    book.SetNumber(kSheet, row, 2, r.meanAbsolute);
    book.SetNumber(kSheet, row, 3, r.rootMeanSquare);
    book.SetText(kSheet, row, 4, r.label);
  }
  return book;
}

}  // namespace vesk
