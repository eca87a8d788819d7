#pragma once
// Trims of the update file and "HomePage.url": a blank is any character with a code from 1 to 32;
// characters from 128 up never are.
#include <string>

namespace reelsp2 {

std::string& TrimLeadingBlanks(std::string& text);
// Never removes the first character, so a text of one blank keeps it.
std::string& TrimTrailingBlanks(std::string& text);
// Both; a text of blanks only becomes empty.
std::string& TrimBlanks(std::string& text);

}  // namespace reelsp2
