/*
 * Checks reading numbers from text, converting them to narrow integers and writing them back as
 * text. ReadNumber is lenient and takes what it can from the front, while IsNumberText accepts or
 * rejects the text as a whole; the integer conversions report failure for values they cannot hold.
 * Formatting has a general form and a pattern form, and the last test compares the short way for
 * fixed patterns with the general engine over many values.
 */
#include "platform/base/Numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct ReadCase {
  const char* text;
  double expected;
};

// Blanks are skipped even between digits, so "1 2" is 12 and "1 e 2" is 100. Reading stops at the
// first character that does not fit, D serves as an exponent letter like E, and an exponent
// without digits is dropped: "3e+" is 3. Text with no number in front gives 0 and no error, so a
// caller who must tell "abc" from "0" needs IsNumberText.
TEST(ReadNumber, FollowsTheFixedReaderRules) {
  const ReadCase cases[] = {
      {"12", 12},        {"1 2", 12},      {" \t-3", -3},      {"+4.5", 4.5},     {"7.6abc", 7.6},
      {".25", 0.25},     {"-.5", -0.5},    {"1.2.3", 1.2},     {"1,5", 1},        {"abc", 0},
      {"", 0},           {"-", 0},         {".", 0},           {"1e3", 1000},     {"2.5E-2", 0.025},
      {"1D2", 100},      {"3e", 3},        {"3e+", 3},         {"1 e 2", 100},    {"\n42\n", 42},
      {"  10.875", 10.875}, {"5x1", 5},    {"-0", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(base::ReadNumber(c.text), c.expected) << '"' << c.text << '"';
}

// Plain decimals take a shorter way than other numbers; bit for bit they read as the full
// conversion of the same digits does.
TEST(ReadNumber, PlainDecimalsReadExactlyAsTheFullConversion) {
  // The list reaches past what a double holds exactly: 9007199254740993 is 2^53 + 1, so a short
  // way that simply builds up an integer has to give way to the full conversion there.
  for (const char* text : {"6.80", "0.1", "0.3", "2.675", "123456789012345", "1234567890123456", "0.000001234",
                           "9007199254740993", "4.35", "99999.99", "1.7976931348623157", "0.1000000000000000055511",
                           "5.", ".5", "00012.50"}) {
    const std::string digits = text;
    double expected = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), expected);
    EXPECT_EQ(base::ReadNumber(text), expected) << text;
    EXPECT_EQ(base::ReadNumber("-" + digits), -expected) << text;
  }
}

TEST(ReadNumber, OverflowGivesInfinityThatConversionsRefuse) {
  double v = base::ReadNumber("1e999");
  EXPECT_TRUE(std::isinf(v));
  int16_t out;
  EXPECT_FALSE(base::ToInt16(v, out));
  // Too small a number fades to 0, whereas too large a one becomes infinity.
  EXPECT_EQ(base::ReadNumber("1e-999"), 0);
}

// Blanks around the number are allowed, but blanks inside it and trailing letters are not,
// although ReadNumber would read a value from both.
TEST(IsNumberText, AcceptsOnlyAWholeNumber) {
  EXPECT_TRUE(base::IsNumberText(" 12 "));
  EXPECT_TRUE(base::IsNumberText("-1.5e3"));
  EXPECT_TRUE(base::IsNumberText(".5"));
  EXPECT_FALSE(base::IsNumberText(""));
  EXPECT_FALSE(base::IsNumberText("1 2"));
  EXPECT_FALSE(base::IsNumberText("7.6abc"));
  EXPECT_FALSE(base::IsNumberText("1e"));
  EXPECT_FALSE(base::IsNumberText("."));
}

// Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. The range is checked
// after rounding, so 32767.4 still fits.
TEST(ToInt16, RoundsHalvesToEvenAndRefusesOutOfRange) {
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                                          {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768, -32768}};
  for (auto [in, out] : cases) {
    int16_t v = 99;
    ASSERT_TRUE(base::ToInt16(in, v)) << in;
    EXPECT_EQ(v, out) << in;
  }
  int16_t v;
  EXPECT_FALSE(base::ToInt16(32767.5, v));  // rounds to 32768
  EXPECT_FALSE(base::ToInt16(-32769, v));
  EXPECT_FALSE(base::ToInt16(std::nan(""), v));
  // ClampInt16 takes the nearest limit where ToInt16 refuses.
  EXPECT_EQ(base::ClampInt16(1e9), 32767);
  EXPECT_EQ(base::ClampInt16(-1e9), -32768);
}

// A fraction that is a tie also goes to the even side, 2.5 to 2, and a field without a number
// reads as 0 with success.
TEST(ReadInt32, ReadsAFieldAndRefusesWhatIntCannotHold) {
  const std::pair<const char*, int32_t> cases[] = {{"1995", 1995}, {" 12 ", 12}, {"-7", -7}, {"2.5", 2},
                                                   {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int32_t>::min()},
                                                   {"", 0}, {"abc", 0}};
  for (auto [in, expected] : cases) {
    int32_t v = 99;
    ASSERT_TRUE(base::ReadInt32(in, v)) << in;
    EXPECT_EQ(v, expected) << in;
  }
  for (const char* beyond : {"9E99", "-9E99", "2147483648", "-2147483649", "99999999999", "1e999"}) {
    // The 99 is a mark: a refused text must leave the caller's variable as it was.
    int32_t v = 99;
    EXPECT_FALSE(base::ReadInt32(beyond, v)) << beyond;
    EXPECT_EQ(v, 99) << beyond;
  }
}

// A non-negative number gets a blank where the minus sign would stand, and the zero before the
// point is left out. Up to 15 significant digits are shown, which is why 0.1 + 0.2 prints as .3.
// Whole numbers switch to an exponent at 1E+15, where a sixteenth digit would be needed.
TEST(NumberText, GeneralForm) {
  const std::pair<double, const char*> cases[] = {
      {5, " 5"},         {0.25, " .25"},     {-3, "-3"},          {0, " 0"},         {-0.25, "-.25"},
      {0.5, " .5"},      {-1, "-1"},         {1e20, " 1E+20"},    {0.000015, " 1.5E-05"}, {0.0001, " .0001"},
      {123.456, " 123.456"}, {1.0 / 3, " .333333333333333"}, {999999999999999.0, " 999999999999999"},
      {1e15, " 1E+15"},  {-2.5e-7, "-2.5E-07"}, {1e100, " 1E+100"}, {100, " 100"},   {0.1 + 0.2, " .3"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(base::NumberText(value), text) << value;
  // The trimmed form drops the leading blank and leaves a minus sign alone.
  EXPECT_EQ(base::NumberTextTrimmed(5), "5");
  EXPECT_EQ(base::NumberTextTrimmed(-5), "-5");
}

// The same layout with seven digits: 1234567 is written out, and 10000000, which has eight, goes
// to the exponent form.
TEST(NumberText, SinglePrecisionCarriesSevenDigits) {
  EXPECT_EQ(base::NumberTextSingle(0.1f), " .1");
  EXPECT_EQ(base::NumberTextSingle(1.0f / 3), " .3333333");
  EXPECT_EQ(base::NumberTextSingle(1234567.0f), " 1234567");
  EXPECT_EQ(base::NumberTextSingle(10000000.0f), " 1E+07");
  EXPECT_EQ(base::NumberTextSingle(-20.5f), "-20.5");
}

// A 0 in the pattern forces a digit and a # shows one only when needed, but the point stays: 12
// under "##0.###" is "12.". Halves round away from zero, unlike ToInt16, and on the decimal
// digits: 1.005 gives 1.01 although its binary value lies just below the half. A negative value
// that rounds to zero loses its sign.
TEST(FormatPattern, Patterns) {
  struct Case {
    double value;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {12, "##0.###", "12."},         {3.14159, "##0.###", "3.142"},   {-3.14159, "##0.###", "-3.142"},
      {0.5, "##0.###", "0.5"},        {0, "##0.###", "0."},            {1234.5, "##0.###", "1234.5"},
      {12.34567, "####0.#####", "12.34567"}, {0.000001, "####0.#####", "0."}, {2.5, "0", "3"},
      {-2.5, "0", "-3"},              {0.125, "0.##", "0.13"},         {1.005, "0.00", "1.01"},
      {7, "00", "07"},                {0.5, "#.##", ".5"},             {0, "#", ""},
      {12.3, "###0.000", "12.300"},   {1234567.891, "#,##0.00", "1,234,567.89"},
      {15, "0.00E+00", "1.50E+01"},   {0.00123, "0.00E+00", "1.23E-03"}, {9.999, "0.00E+00", "1.00E+01"},
      {12, "0.", "12."},              {-0.0001, "0.00", "0.00"},       {99.96, "0.0", "100.0"},
      {0.125, "0.###", "0.125"},      {12, "0.###", "12."},            {0, "0.###", "0."},
  };
  for (const auto& c : cases) EXPECT_EQ(base::FormatPattern(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

// The fixed patterns of the met files take a shorter road than the engine: the text must be the
// engine's for every value, the halves and their neighbours above all. A literal after the pattern
// keeps the engine's own road for the comparison.
TEST(FormatPattern, TheFixedFormGivesTheEnginesText) {
  // A fixed seed gives the same values in each run, so a failure can be repeated.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> wide(-5000, 5000), small(-2, 2);
  for (const char* pattern : {"##0.0000", "###0.000", "####0.00", "#####0.0", "########0.00", "0.0"}) {
    const std::string viaEngine = std::string(pattern) + "x";
    const int decimals = base::FixedPatternDecimals(pattern);
    ASSERT_GT(decimals, 0) << pattern;
    std::vector<double> values = {0.0, -0.0, 1.0005, 2.675, 0.0625, -0.0625, 1.005, 999.99995, 99999.95, -0.00004,
                                  0.00005, 5e-5, 1e13, 1e15, -7.5e13, 4.712041884816754, 1e300, 5e-324};
    for (int k = 0; k < 20000; ++k) {
      // Builds a value halfway between two printable ones: with 3 decimals, 1.2344 becomes
      // floor(1234.4) + 0.5 = 1234.5, then 1.2345. The doubles directly above and below it go in
      // too, since a wrong rounding shows there first.
      double tie = (std::floor(wide(random) * std::pow(10, decimals)) + 0.5) / std::pow(10, decimals);
      values.insert(values.end(), {wide(random), small(random), tie, std::nextafter(tie, 1e9), std::nextafter(tie, -1e9)});
    }
    for (double v : values) {
      std::string viaEngineText = base::FormatPattern(v, viaEngine);
      // Drops the x that the longer pattern added, leaving the engine's text for the number
      // itself.
      viaEngineText.pop_back();
      ASSERT_EQ(base::FormatPattern(v, pattern), viaEngineText) << pattern << " " << std::setprecision(17) << v;
      ASSERT_EQ(base::FormatFixed(v, decimals), viaEngineText) << pattern << " " << std::setprecision(17) << v;
    }
  }
  // Optional decimals, no decimals, or anything but a single 0 right before the point keep a
  // pattern off the short way; -1 says so.
  for (const char* other : {"##0.###", "00.00", "0.", "#.00", "0.0#"}) EXPECT_EQ(base::FixedPatternDecimals(other), -1) << other;
  EXPECT_EQ(base::FormatPattern(-1.5, "###0.000"), "-1.500");
  EXPECT_EQ(base::FormatPattern(0.0625, "###0.000"), "0.063");
  EXPECT_EQ(base::FormatPattern(-0.0004, "###0.000"), "0.000");
}

}  // namespace
