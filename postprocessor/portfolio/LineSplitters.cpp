/*
 * Cuts text lines into tokens by consuming the caller's string from the front. Both splitters trim
 * blanks before they look for a separator, so TABs must be converted first if they are to
 * separate.
 */
#include "postprocessor/portfolio/LineSplitters.h"

#include <algorithm>

namespace vesk {
namespace {

// Only blanks are trimmed: a TAB is part of a token until TabsToBlanks has run.
void TrimBlanks(std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  const size_t last = text.find_last_not_of(' ');
  text = text.substr(first, last - first + 1);
}

}  // namespace

void SplitOnBlanks(std::string& text, LineTokens& tokens, int& count) {
  count = 0;
  for (;;) {
    TrimBlanks(text);
    if (text.empty()) return;
    const size_t blank = text.find(' ');
    const bool stored = count < kLineTokenSlots;
    if (stored) ++count;
    if (blank == std::string::npos) {
      if (stored) tokens[count] = text;
      return;
    }
    if (stored) tokens[count] = text.substr(0, blank);
    // The blank stays at the front for the next pass to trim, so a run of blanks separates only
    // once.
    text.erase(0, blank);
  }
}

// Exactly one separator is removed with the token, so "a,,b" yields "a", an empty token and "b".
void SplitFirstToken(std::string& text, std::string& token) {
  TrimBlanks(text);
  const size_t separator = text.find_first_of(" ,");
  if (separator == std::string::npos) {
    token = text;
    text.clear();
    return;
  }
  token = text.substr(0, separator);
  text.erase(0, separator + 1);
}

void TabsToBlanks(std::string& text) { std::replace(text.begin(), text.end(), '\t', ' '); }

}  // namespace vesk
