/*
 * Moves one cursor, m_pos, through bytes held in memory, so whole-line and item reads can be mixed
 * and each continues where the last one stopped. Item consumes the separator behind its text
 * through SkipSeparator, and NumberItem converts what Item returns. A read that starts at the end
 * returns false and leaves its output argument as it was.
 */
#include "postprocessor/portfolio/SettingsItemReader.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace vesk {

bool SettingsItemReader::Line(std::string& line) {
  if (AtEnd()) return false;
  const size_t end = m_bytes.find_first_of("\r\n", m_pos);
  const size_t stop = end == std::string::npos ? m_bytes.size() : end;
  line = m_bytes.substr(m_pos, stop - m_pos);
  m_pos = stop;
  // CR, LF and CR LF each count as one line end, so an empty line comes back as an empty string.
  if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\r') ++m_pos;
  if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n') ++m_pos;
  return true;
}

void SettingsItemReader::SkipSeparator() {
  while (m_pos < m_bytes.size() && (m_bytes[m_pos] == ' ' || m_bytes[m_pos] == '\t')) ++m_pos;
  if (m_pos >= m_bytes.size()) return;
  // Stopping after one comma keeps empty items: "5,,7" yields "5", "" and "7".
  if (m_bytes[m_pos] == ',') {
    ++m_pos;
    return;
  }
  if (m_bytes[m_pos] == '\r') ++m_pos;
  if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n') ++m_pos;
}

bool SettingsItemReader::Item(std::string& item) {
  // Blank lines between items are skipped, as line ends only separate items.
  while (m_pos < m_bytes.size() && std::string_view(" \t\r\n").find(m_bytes[m_pos]) !=
                                       std::string_view::npos)
    ++m_pos;
  if (AtEnd()) return false;
  if (m_bytes[m_pos] == '"') {
    const size_t close = m_bytes.find('"', m_pos + 1);
    const size_t stop = close == std::string::npos ? m_bytes.size() : close;
    // Commas, line ends and outer blanks survive inside quotes. Without a closing quote the item
    // runs to the end of the bytes.
    item = m_bytes.substr(m_pos + 1, stop - m_pos - 1);
    m_pos = close == std::string::npos ? stop : close + 1;
    // Anything between the closing quote and the separator is not part of the item.
    const size_t sep = m_bytes.find_first_of(",\r\n", m_pos);
    m_pos = sep == std::string::npos ? m_bytes.size() : sep;
  } else {
    const size_t sep = m_bytes.find_first_of(",\r\n", m_pos);
    const size_t stop = sep == std::string::npos ? m_bytes.size() : sep;
    item = base::RTrim(std::string_view(m_bytes).substr(m_pos, stop - m_pos));
    m_pos = stop;
  }
  SkipSeparator();
  return true;
}

bool SettingsItemReader::NumberItem(double& value) {
  std::string item;
  if (!Item(item)) return false;
  if (item.empty()) {
    value = 0;
    return true;
  }
  // The item is already consumed here, so a caller that tries again gets the one after it.
  if (!base::IsNumberText(item)) return false;
  value = base::ReadNumber(item);
  return true;
}

}  // namespace vesk
