/*
 * Helpers for text held one byte per character: trimming, ASCII case, searching, splitting, column
 * cuts and padding, and conversion to and from UTF-8. They keep no state and return new strings or
 * plain values, so results outlive the views passed in. The tests that ignore case rest on
 * EqualsNoCase, and both conversions use the same table for bytes 0x80 to 0x9F.
 */
#include "platform/base/Text.h"

#include <algorithm>
#include <cstdint>

namespace base {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// Only A to Z change, whatever the locale; accented Windows-1252 letters lie above 0x7F, stay as
// they are and compare by exact byte.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Unicode code points of bytes 0x80..0x9F in Windows-1252; 0 where the code page has no character.
constexpr uint16_t kHighTable[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are the longest form needed, since the callers pass single bytes, table entries or
// U+FFFD, none above 0xFFFF. For example 0xB3 gives C2 B3 and 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(char(cp));
  } else if (cp < 0x800) {
    out.push_back(char(0xC0 | (cp >> 6)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(char(0xE0 | (cp >> 12)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::string LTrim(std::string_view text) {
  size_t b = 0;
  while (b < text.size() && IsBlank(text[b])) ++b;
  return std::string(text.substr(b));
}

std::string RTrim(std::string_view text) {
  size_t e = text.size();
  while (e > 0 && IsBlank(text[e - 1])) --e;
  return std::string(text.substr(0, e));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

std::string ToLower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Upper);
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  // The size test must come first: with a suffix longer than the text the subtraction would wrap
  // around.
  return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

size_t FindNoCase(std::string_view text, std::string_view needle, size_t from) {
  if (needle.empty()) return from <= text.size() ? from : std::string_view::npos;
  for (size_t i = from; i + needle.size() <= text.size(); ++i)
    if (EqualsNoCase(text.substr(i, needle.size()), needle)) return i;
  return std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t pos = text.find(sep, start);
    // An empty text gives one empty part, and a separator at the end gives an empty last part.
    parts.emplace_back(text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
    if (pos == std::string_view::npos) break;
    start = pos + 1;
  }
  return parts;
}

std::string Mid(std::string_view text, size_t firstColumn, size_t length) {
  // Column 0 and columns past the text give an empty string, which also keeps substr from
  // throwing. Mid("abcdef", 3, 2) gives "cd".
  if (firstColumn < 1 || firstColumn > text.size()) return "";
  return std::string(text.substr(firstColumn - 1, length));
}

std::string PadRight(std::string_view text, size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string PadLeft(std::string_view text, size_t width) {
  // Text that is too long keeps its left end: width 3 cuts "12345" to "123".
  if (text.size() >= width) return std::string(text.substr(0, width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string Win1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    auto b = static_cast<unsigned char>(ch);
    if (b >= 0x80 && b < 0xA0) {
      uint16_t cp = kHighTable[b - 0x80];
      // The five bytes with no character become U+FFFD, which Utf8ToWin1252 turns into "?" and not
      // back into the byte.
      AppendUtf8(out, cp ? cp : 0xFFFD);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

std::string Utf8ToWin1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    uint32_t cp;
    size_t len;
    if (b < 0x80) {
      cp = b;
      len = 1;
    } else if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) {
      cp = (b & 0x1F) << 6 | (text[i + 1] & 0x3F);
      len = 2;
    } else if ((b & 0xF0) == 0xE0 && i + 2 < text.size()) {
      cp = (b & 0x0F) << 12 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F);
      len = 3;
    } else {
      cp = 0xFFFD;
      // The lead byte of a four-byte character is skipped with its three followers, so the
      // character yields one "?"; a stray or cut-off byte is skipped alone.
      len = (b & 0xF8) == 0xF0 ? 4 : 1;
    }
    i += len;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out.push_back(char(cp));
      continue;
    }
    char mapped = '?';
    // The place in the table gives the byte: 0x20AC is entry 0 and becomes 0x80.
    for (int k = 0; k < 32; ++k)
      if (kHighTable[k] == cp && cp != 0) mapped = char(0x80 + k);
    out.push_back(mapped);
  }
  return out;
}

}  // namespace base
