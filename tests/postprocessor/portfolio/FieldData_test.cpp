/*
 * Checks reading field observations into 1-based arrays, and the line splitters that cut text into
 * tokens. Small files written to a temporary folder go through ReadFieldObservations, whose free
 * or fixed-column reading follows from the path. ReadFieldDataFile does the same for a portfolio
 * item, with the result in the shared draw data and the item's flag cleared on failure. An
 * observation set can be read into repeatedly: the count is replaced by a successful read and kept
 * by a failed one, while the capacity stays grown.
 */
#include "postprocessor/portfolio/FieldData.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/portfolio/LineSplitters.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

TEST(FieldData, FreeFormatSkipsHeadersAndShortLinesAndKeepsLabels) {
  TempFolder dir;
  const std::string path = dir.Write("obs.txt",
                                     "Day Station Depth Temperature\r\n"
                                     "100.5 12.0 3.0 18.2 S1\r\n"
                                     "101\t12.5\t4\t17.5\r\n"
                                     "102 1 2\r\n"
                                     "103 x 1 2\r\n"
                                     "  104   -1.5e1   0   +2.5  S2 extra\n");
  FieldObservations obs;
  // Record 2 has no label in the file, so the leftover text shows whether the reader clears the
  // slot.
  obs.fieldLabel[2] = "stale";
  ASSERT_TRUE(ReadFieldObservations(path, obs));
  ASSERT_EQ(obs.fieldCount, 3);
  EXPECT_FLOAT_EQ(obs.fieldTime[1], 100.5f);
  EXPECT_FLOAT_EQ(obs.fieldLocation[1], 12.0f);
  EXPECT_FLOAT_EQ(obs.fieldDepth[1], 3.0f);
  EXPECT_FLOAT_EQ(obs.fieldValue[1], 18.2f);
  EXPECT_EQ(obs.fieldLabel[1], "S1");
  // Tab-separated reads like blank-separated; no label leaves none.
  EXPECT_FLOAT_EQ(obs.fieldTime[2], 101.0f);
  EXPECT_FLOAT_EQ(obs.fieldDepth[2], 4.0f);
  EXPECT_EQ(obs.fieldLabel[2], "");
  // -1.5e1 is -15, so exponents and signs are accepted, as are the leading blanks of that line.
  EXPECT_FLOAT_EQ(obs.fieldLocation[3], -15.0f);
  EXPECT_FLOAT_EQ(obs.fieldValue[3], 2.5f);
  EXPECT_EQ(obs.fieldLabel[3], "S2");
}

// Three head lines are skipped, then columns 1-8 hold the day and the value starts at column 9. In
// "  10.875    14.4    12.8" that gives 10.875 and 14.4, leaving 12.8 unread.
TEST(FieldData, FixedColumnFileTakesTheFirstNumberFromColumnNine) {
  TempFolder dir;
  const std::string path = dir.Write("Lake.NPT",
                                     "head 1\r\nhead 2\r\nhead 3\r\n"
                                     "   1.000    6.80\r\n"
                                     "  10.875    14.4    12.8\r\n"
                                     "     2.5    10.5      20.3\r\n"
                                     "\r\n"
                                     "   9.000    9.90\r\n");
  FieldObservations obs;
  ASSERT_TRUE(ReadFieldObservations(path, obs));
  ASSERT_EQ(obs.fieldCount, 3) << "the empty line ends the data";
  EXPECT_FLOAT_EQ(obs.fieldTime[1], 1.0f);
  EXPECT_FLOAT_EQ(obs.fieldValue[1], 6.8f);
  // This form carries no location or depth, so the reader fills in -99 and 0.
  EXPECT_FLOAT_EQ(obs.fieldLocation[1], -99.0f);
  EXPECT_FLOAT_EQ(obs.fieldDepth[1], 0.0f);
  EXPECT_FLOAT_EQ(obs.fieldTime[2], 10.875f);
  EXPECT_FLOAT_EQ(obs.fieldValue[2], 14.4f) << "not 14.412: the following values are not run in";
  EXPECT_FLOAT_EQ(obs.fieldValue[3], 10.5f);
}

// "short" does not reach column 9 and ends the data, so the record for day 6 after it is not read
// and the count is 1.
TEST(FieldData, TheVariantFollowsThePathAndShortLinesEndFixedData) {
  TempFolder dir;
  // A folder named like a model file makes the file fixed-column.
  const std::string path = dir.Write("obs.npt/temp.txt", "a\nb\nc\n   5.000    1.25\nshort\n   6.000    2\n");
  FieldObservations obs;
  ASSERT_TRUE(ReadFieldObservations(path, obs));
  ASSERT_EQ(obs.fieldCount, 1);
  EXPECT_FLOAT_EQ(obs.fieldValue[1], 1.25f);
  // Fewer than the three head lines is a read failure.
  const auto tiny = ReadFieldObservations(dir.Write("tiny.npt", "one\ntwo\n"), obs);
  ASSERT_FALSE(tiny);
  EXPECT_EQ(tiny.error().kind, FieldDataError::MissingHeadLines);
  // The failed read leaves the count of 1 from the read before it.
  EXPECT_EQ(obs.fieldCount, 1);
}

// 501 records give a capacity of 1000, not 501. The second read, into the same object, lowers only
// the count to 10: the value and label arrays keep their upper bound of 1000, so slots above
// fieldCount exist but are not part of the data.
TEST(FieldData, ArraysGrowInStepsAndNeverShrink) {
  TempFolder dir;
  std::string big, small;
  for (int k = 1; k <= 501; ++k) big += std::to_string(k) + " 1 2 3\n";
  for (int k = 1; k <= 10; ++k) small += std::to_string(k) + " 1 2 3\n";
  FieldObservations obs;
  ASSERT_TRUE(ReadFieldObservations(dir.Write("big.txt", big), obs));
  EXPECT_EQ(obs.fieldCount, 501);
  EXPECT_EQ(obs.fieldDataCapacity, 1000);
  EXPECT_EQ(obs.fieldValue.Upper(), 1000u);
  EXPECT_FLOAT_EQ(obs.fieldTime[501], 501.0f);
  ASSERT_TRUE(ReadFieldObservations(dir.Write("small.txt", small), obs));
  EXPECT_EQ(obs.fieldCount, 10);
  EXPECT_EQ(obs.fieldDataCapacity, 1000);
  EXPECT_EQ(obs.fieldLabel.Upper(), 1000u);
}

// 33000 is above 32767, the largest signed 16-bit number, so a count or index kept in an int16_t
// would not get through this file.
TEST(FieldData, CountsPassSixteenBits) {
  TempFolder dir;
  std::string text;
  for (int k = 1; k <= 33000; ++k) text += "1 2 3 4\n";
  FieldObservations obs;
  ASSERT_TRUE(ReadFieldObservations(dir.Write("long.txt", text), obs));
  EXPECT_EQ(obs.fieldCount, 33000);
  EXPECT_GE(obs.fieldDataCapacity, 33000);
}

TEST(FieldData, AMissingFileFailsAndKeepsTheCount) {
  FieldObservations obs;
  // A count set by hand shows that the failure leaves it alone rather than setting it to 0.
  obs.fieldCount = 7;
  const auto missing = ReadFieldObservations("/nonexistent/obs.txt", obs);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, FieldDataError::CannotRead);
  EXPECT_EQ(obs.fieldCount, 7);
}

TEST(FieldData, AnItemsUnreadableFileClearsItsFlag) {
  // The item and the observations live in program-wide state, so the test resets it before relying
  // on a count of 0.
  ResetProgramState();
  TempFolder dir;
  PortfolioItem& item = portfolio.item[4];
  item.itemFieldDataFile = dir.Write("obs.txt", "1 2 3 4\n5 6 7 8\n");
  // The file exists and is readable here, so only the flag can keep it from being read.
  item.itemPlotFieldData = 0;
  ReadFieldDataFile(4);
  EXPECT_EQ(sharedDrawData.fieldObservations.fieldCount, 0) << "an item without field data reads nothing";
  item.itemPlotFieldData = 1;
  ReadFieldDataFile(4);
  EXPECT_EQ(sharedDrawData.fieldObservations.fieldCount, 2);
  EXPECT_EQ(item.itemPlotFieldData, 1);
  // The flag is still 1 from the successful read, so the 0 expected below must come from the
  // failed one.
  item.itemFieldDataFile = dir.Path("gone.txt");
  ReadFieldDataFile(4);
  EXPECT_EQ(item.itemPlotFieldData, 0);
  EXPECT_EQ(sharedDrawData.fieldObservations.fieldCount, 2) << "the previous file's count stays";
}

TEST(FieldData, ReadsTheModelInputFiles) {
  FieldObservations obs;
  ASSERT_TRUE(ReadFieldObservations(TEST_DATA_DIR "/ce-qual-w2/tin_br1.npt", obs));
  EXPECT_EQ(obs.fieldCount, 365);
  EXPECT_FLOAT_EQ(obs.fieldTime[1], 2.0f);
  EXPECT_FLOAT_EQ(obs.fieldValue[1], 6.8f);
  EXPECT_FLOAT_EQ(obs.fieldValue[3], 7.0f);

  ASSERT_TRUE(ReadFieldObservations(TEST_DATA_DIR "/ce-qual-w2/met_excerpt.npt", obs));
  EXPECT_EQ(obs.fieldCount, 42);
  EXPECT_FLOAT_EQ(obs.fieldTime[1], 1.0f);
  EXPECT_FLOAT_EQ(obs.fieldValue[1], 2.2f) << "air temperature, the first value after the day";
  EXPECT_FLOAT_EQ(obs.fieldValue[3], 0.0f);
  // Without this flag the test would pass silently if no record had day 10.875.
  bool found = false;
  for (int k = 1; k <= obs.fieldCount; ++k) {
    // Exact comparison works because 10.875 is 10 + 7/8, which a float holds without rounding.
    if (obs.fieldTime[k] == 10.875f) {
      EXPECT_FLOAT_EQ(obs.fieldValue[k], 14.4f);
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

// Only blanks separate: "a\tb" stays one token. After the split the text itself holds the last
// token, or nothing when there was none.
TEST(LineSplitters, SplitOnBlanks) {
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
    std::string rest;
  };
  const Case cases[] = {
      {"     ", {}, ""},
      {"  alpha   beta  ", {"alpha", "beta"}, "beta"},
      {"one", {"one"}, "one"},
      {"a\tb c", {"a\tb", "c"}, "c"},
  };
  // One table serves the cases in turn, so entries above count may be left from an earlier line;
  // only 1 to count are compared.
  LineTokens tokens = MakeLineTokens();
  for (const Case& c : cases) {
    std::string text = c.text;
    int count = -1;
    SplitOnBlanks(text, tokens, count);
    ASSERT_EQ(count, static_cast<int>(c.tokens.size())) << c.text;
    for (int i = 1; i <= count; ++i) EXPECT_EQ(tokens[i], c.tokens[i - 1]) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

// 120 numbers go in and the first 100 are kept. The count stops at the table's size, so it can be
// used as a loop bound over the tokens.
TEST(LineSplitters, TokensBeyondTheTableAreDropped) {
  std::string text;
  for (int k = 1; k <= 120; ++k) text += std::to_string(k) + " ";
  LineTokens tokens = MakeLineTokens();
  int count = 0;
  SplitOnBlanks(text, tokens, count);
  EXPECT_EQ(count, 100);
  EXPECT_EQ(tokens[100], "100");
  EXPECT_EQ(tokens.Upper(), 100u);
}

// A comma or a blank ends the first token and is removed with it: "12,34 56" gives "12" and leaves
// "34 56". Leading blanks are skipped, but a leading comma gives an empty token.
TEST(LineSplitters, SplitFirstTokenAndTabsToBlanks) {
  struct Case {
    std::string text, token, rest;
  };
  const Case cases[] = {
      {"12,34 56", "12", "34 56"}, {",5", "", "5"}, {"abc", "abc", ""},
      {"  ", "", ""},              {"7,", "7", ""}, {" a b", "a", "b"},
  };
  for (const Case& c : cases) {
    // The token starts as "x" so that an empty result must have been written by the call.
    std::string text = c.text, token = "x";
    SplitFirstToken(text, token);
    EXPECT_EQ(token, c.token) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
  std::string tabs = "\ta\t\tb";
  TabsToBlanks(tabs);
  // Each tab becomes one blank, so two tabs in a row give two blanks and the length stays 5.
  EXPECT_EQ(tabs, " a  b");
}

}  // namespace
}  // namespace vesk
