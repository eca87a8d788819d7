#pragma once
// Text helpers. Text in memory is held as the bytes of the stored files (Windows-1252, so "³" is
// byte 0xB3); the user-interface layer converts at its boundary with the two functions below.
#include <string>
#include <string_view>
#include <vector>

namespace base {

std::string Trim(std::string_view text);   // blanks and TABs at both ends
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
std::string ToLower(std::string_view text);  // ASCII letters only
std::string ToUpper(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
// Position of needle in text ignoring ASCII case, or npos.
size_t FindNoCase(std::string_view text, std::string_view needle, size_t from = 0);

// Splits at every occurrence of sep; "a,,b" gives three parts.
std::vector<std::string> Split(std::string_view text, char sep);
// Columns counted from 1 as the fixed-column files count them; a range past the end is cut short.
std::string Mid(std::string_view text, size_t firstColumn, size_t length = std::string_view::npos);
// Text padded with blanks on the right (or cut) to exactly width characters.
std::string PadRight(std::string_view text, size_t width);
std::string PadLeft(std::string_view text, size_t width);

std::string Win1252ToUtf8(std::string_view text);
// Characters with no Windows-1252 byte become "?".
std::string Utf8ToWin1252(std::string_view text);

}  // namespace base
