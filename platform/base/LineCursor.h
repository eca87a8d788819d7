#pragma once
// The lines of a file read whole, taken one after another from the top.
#include <string>
#include <utility>
#include <vector>

namespace base {

class LineCursor {
 public:
  explicit LineCursor(std::vector<std::string> lines) : m_lines(std::move(lines)) {}
  bool AtEnd() const { return m_next >= m_lines.size(); }
  // The next line, or nullptr past the end of the file.
  const std::string* Next() { return AtEnd() ? nullptr : &m_lines[m_next++]; }
  // The line Next would give, left in place.
  const std::string* Peek() const { return AtEnd() ? nullptr : &m_lines[m_next]; }

 private:
  std::vector<std::string> m_lines;
  size_t m_next = 0;
};

}  // namespace base
