/*
 * Runs a table of strings through the leading, trailing or combined trim and checks what stays.
 * Codes 1 to 32 are cut, while bytes such as 0xA0 and 0xB3 stay, though a signed char holds them
 * as negative numbers.
 */
#include "recorder/engine/BlankTrim.h"

#include <gtest/gtest.h>

namespace {

TEST(BlankTrim, RemovesCodes1To32Only) {
  enum Which { Leading, Trailing, Both };
  struct Case { std::string text; Which which; std::string expected; };
  const Case cases[] = {
      {"  inner  text \t\r\n", Both, "inner  text"},
      {"   ", Both, ""},
      {"", Both, ""},
      {" ", Trailing, " "},  // the first character stays
      {"  ab", Trailing, "  ab"},
      {"ab\x01\x1f ", Trailing, "ab"},
      {"ab\xB3", Trailing, "ab\xB3"},
      {"\xA0 ab", Leading, "\xA0 ab"},
      {"\t\x01x ", Leading, "x "},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    std::string& result = c.which == Leading    ? reelsp2::TrimLeadingBlanks(text)
                          : c.which == Trailing ? reelsp2::TrimTrailingBlanks(text)
                                                : reelsp2::TrimBlanks(text);
    // The trims change their argument and return a reference to it, so the address is compared
    // too.
    EXPECT_EQ(&result, &text);
    EXPECT_EQ(text, c.expected) << "[" << c.text << "]";
  }
}

}  // namespace
