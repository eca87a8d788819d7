#pragma once
// Fixed-column source records for the builders' tests: every column not set holds "x", so a field
// read one column off holds no number.
#include <string>

inline std::string Place(std::string line, size_t firstColumn, const std::string& text) {
  if (line.size() < firstColumn - 1 + text.size()) line.resize(firstColumn - 1 + text.size(), 'x');
  line.replace(firstColumn - 1, text.size(), text);
  return line;
}
