#pragma once
// Reads a settings file the two ways its readers take it: whole lines, or items separated by
// commas or line ends (blanks around an item ignored, a text item optionally in double quotes).
#include <cstddef>
#include <string>

namespace vesk {

class SettingsItemReader {
 public:
  explicit SettingsItemReader(std::string bytes) : m_bytes(std::move(bytes)) {}

  bool AtEnd() const { return m_pos >= m_bytes.size(); }
  // The rest of the current line, without its end. False at the end of the file.
  bool Line(std::string& line);
  // The next item. False at the end of the file.
  bool Item(std::string& item);
  // The next item read as a number; false at the end of the file or when the item is not a
  // number (an empty item reads 0).
  bool NumberItem(double& value);

 private:
  void SkipSeparator();
  std::string m_bytes;
  size_t m_pos = 0;
};

}  // namespace vesk
