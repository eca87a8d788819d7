#pragma once
// Build File sheets made in memory for the reader's tests: a two-branch grid laid out as the Build
// File export writes it, whose cells a test then changes one by one.
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "platform/spreadsheet/Workbook.h"

namespace tez::testing {

struct ErrorValue {
  std::string text;
};
struct Empty {};
using Value = std::variant<Empty, double, std::string, ErrorValue>;

class BuildSheet {
 public:
  // NBr 2, NCol 11 (phantom, 3 segments, phantom, phantom, 4 segments, phantom), NLay 5, CMult and
  // LMult 1, "SI", IntMode 1. Widths are 10 × column + layer in the wet cells of layers 2 to 4,
  // heights 1, 2, 3, 4, 5; every column's length 100 × column, orientation column / 10.
  BuildSheet() {
    Set(1, 1, std::string("test reservoir"));
    const Value header[] = {2.0, 11.0, 5.0, 1.0, 1.0, std::string("SI"), 1.0};
    for (int c = 1; c <= 7; ++c) Set(3, c, header[c - 1]);
    Set(5, 1, 105.5);
    Set(5, 2, 90.0);
    Set(5, 3, 34.5);
    Set(5, 4, std::string("-93.0500"));
    for (int i = 1; i <= 11; ++i) {
      Set(7, i, i / 10.0);
      Set(9, i, 100.0 * i);
      Set(11, i, std::string("0"));
      const bool wet = (i >= 2 && i <= 4) || (i >= 7 && i <= 10);
      for (int k = 1; k <= 5; ++k) Set(12 + k, i, wet && k >= 2 && k <= 4 ? 10.0 * i + k : 0.0);
    }
    for (int k = 1; k <= 5; ++k) Set(12 + k, 12, static_cast<double>(k));
  }

  BuildSheet& Set(int row, int column, Value value) {
    m_cells[{row, column}] = std::move(value);
    return *this;
  }
  // Drops the cell, and with it the used range's reach when it was the last.
  BuildSheet& Erase(int row, int column) {
    m_cells.erase({row, column});
    return *this;
  }
  // Drops every row after row.
  BuildSheet& CutAfterRow(int row) {
    std::erase_if(m_cells, [row](const auto& cell) { return cell.first.first > row; });
    return *this;
  }

  spreadsheet::Sheet Sheet() const {
    spreadsheet::Sheet::Builder builder("BuildFile", {});
    for (const auto& [at, value] : m_cells) {
      const auto [row, column] = at;
      if (const double* number = std::get_if<double>(&value)) {
        builder.Set(row, column, spreadsheet::CellKind::Number, *number);
      } else if (const std::string* text = std::get_if<std::string>(&value)) {
        builder.Set(row, column, spreadsheet::CellKind::Text, 0, builder.AddText(*text));
      } else if (const ErrorValue* error = std::get_if<ErrorValue>(&value)) {
        builder.Set(row, column, spreadsheet::CellKind::Error, 0, builder.AddText(error->text));
      } else {
        builder.Touch(row, column);
      }
    }
    return std::move(builder).Finish().value();
  }

 private:
  std::map<std::pair<int, int>, Value> m_cells;
};

}  // namespace tez::testing
