#pragma once
// "BuildIC" sheets made cell by cell for the reader's tests, saved as .xlsx through the suite's
// workbook writer: the layout of the field-data workbooks, with as many stations and samples as
// a test needs.
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "platform/spreadsheet/WorkbookWriter.h"

namespace tez::testing {

class BuildIcBook {
 public:
  using Value = std::variant<double, std::string>;
  static constexpr double kDay = 40000;  // 6 July 2009

  // Station, date, time, depth, temperature and DO in columns 1 to 6, parameters 3 and 4 in 7
  // and 8; the profile date kDay.
  BuildIcBook() {
    for (int row = 2; row <= 9; ++row) Set(row, 2, row - 1.0);
    Set(10, 2, kDay);
  }

  void Set(int row, int column, Value value) { m_cells[{row, column}] = std::move(value); }
  // Mapping row k (from 1) and the order row after the last of count stations.
  void Station(int k, const std::string& name, double segment) {
    Set(12 + k, 1, name);
    Set(12 + k, 2, segment);
  }
  void Sample(int row, const std::string& station, double date, double depth, double t, double o) {
    Set(row, 1, station);
    Set(row, 2, date);
    Set(row, 3, 0.5);
    Set(row, 4, depth);
    Set(row, 5, t);
    Set(row, 6, o);
  }

  void Save(const std::string& path, const std::string& sheetName = "BuildIC") const {
    spreadsheet::WorkbookWriter book;
    if (!book.RenameSheet("Sheet1", sheetName)) throw std::runtime_error("cannot name the sheet");
    for (const auto& [at, value] : m_cells) {
      if (const double* number = std::get_if<double>(&value)) {
        book.SetNumber(sheetName, at.first, at.second, *number);
      } else {
        book.SetText(sheetName, at.first, at.second, std::get<std::string>(value));
      }
    }
    if (!book.Save(path)) throw std::runtime_error("cannot save " + path);
  }

 private:
  std::map<std::pair<int, int>, Value> m_cells;
};

}  // namespace tez::testing
