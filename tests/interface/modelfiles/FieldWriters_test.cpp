/*
 * Checks how numbers and texts become fixed-width card fields. FormatPattern supplies number
 * texts, the justify functions place a single field, and PrintFields and PrintFieldsA lay out runs
 * of fields over labelled lines in a LineFileWriter. Failures come back as a FieldError with its
 * message, and a ScriptedPrompter whose message list must stay empty shows that nothing was
 * displayed on the way. A single field may fill its whole width, while a field in a run needs at
 * least one leading blank, so a text can pass the first group and fail the second.
 */
#include "interface/modelfiles/FieldWriters.h"

#include <gtest/gtest.h>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"

namespace tez {
namespace {

// A fraction keeps its leading zero, and no trailing zero or bare point is added: 5 gives "5",
// where the pattern "0.###" gives "5.".
TEST(FieldWriters, DefaultNumberText) {
  const std::pair<double, const char*> cases[] = {
      {5, "5"}, {0.5, "0.5"}, {-1.25, "-1.25"}, {-0.75, "-0.75"}, {0, "0"}, {123.45678, "123.45678"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(DefaultNumberText(value), text) << value;
}

// The patterns that the writers try, as the writers' tables give them.
TEST(FieldWriters, NumberPatternsOfTheCards) {
  // The texts stand in the order of the patterns array below, so a pattern added to one needs its
  // text at the same place in the other.
  struct Case {
    double value;
    const char* texts[6];  // "0.###", "0.##", "0.#", "0.", "0", "#"
  };
  const char* patterns[6] = {"0.###", "0.##", "0.#", "0.", "0", "#"};
  // The point of a pattern is kept even when no decimal follows, so 5 under "0.###" is "5.", one
  // character longer than under "0". The half in 2.5 rounds up, to "3." and "3". Zero under "#"
  // gives an empty text, not "0".
  const Case cases[] = {
      {5, {"5.", "5.", "5.", "5.", "5", "5"}},
      {0, {"0.", "0.", "0.", "0.", "0", ""}},
      {123.45678, {"123.457", "123.46", "123.5", "123.", "123", "123"}},
      {-2.26, {"-2.26", "-2.26", "-2.3", "-2.", "-2", "-2"}},
      {1234567.4, {"1234567.4", "1234567.4", "1234567.4", "1234567.", "1234567", "1234567"}},
      {2.5, {"2.5", "2.5", "2.5", "3.", "3", "3"}},
  };
  for (const Case& c : cases) {
    for (int p = 0; p < 6; ++p) EXPECT_EQ(base::FormatPattern(c.value, patterns[p]), c.texts[p]) << c.value << " " << patterns[p];
  }
}

// The writers show nothing themselves: their callers show what they return.
TEST(FieldWriters, SingleFields) {
  base::ScriptedPrompter prompter;
  EXPECT_EQ(RightJustifyInteger(8, 42).value(), "      42");
  EXPECT_EQ(RightJustifyInteger(5, 12345).value(), "12345");
  EXPECT_EQ(LeftJustifyText(8, "bth.npt").value(), "bth.npt ");
  EXPECT_EQ(LeftJustifyText(8, "bthx.npt").value(), "bthx.npt");

  // RightJustifyReal takes the number by reference and sets it to what the field shows; after is
  // that number, so the caller's value and the file agree.
  struct RealCase {
    int n;
    double value;
    const char* field;
    double after;
  };
  // The limit is the whole part with its sign, not the decimals. -1234567.5 has ten characters and
  // is cut to the eight of "-1234567", losing its point, and 3.142 is cut to "3.14" in a field of
  // 4.
  const RealCase reals[] = {
      {8, 5, "       5", 5},
      {8, 0.5, "     0.5", 0.5},
      {8, 3.14159265, "   3.142", 3.142},
      // The first 8 characters of the "0.###" text: the decimals beyond are cut, not rounded.
      {8, 1234567.891, "1234567.", 1234567},
      {8, 12345.6789, "12345.67", 12345.67},
      {8, -1234567.5, "-1234567", -1234567},
      {8, 12345678.9, "12345678", 12345678},
      {5, 3.14159265, "3.142", 3.142},
      {4, 3.14159265, "3.14", 3.14},
  };
  for (const RealCase& c : reals) {
    // The call may change its argument, so it gets a copy and the table stays constant.
    double value = c.value;
    auto field = RightJustifyReal(c.n, value);
    ASSERT_TRUE(field.ok()) << c.value;
    EXPECT_EQ(field.value(), c.field) << c.value;
    EXPECT_DOUBLE_EQ(value, c.after) << c.value;
  }
  EXPECT_TRUE(prompter.messages.empty());
}

// A form's text is placed as typed; only a number too long for its field is rewritten.
TEST(FieldWriters, RealFieldOfAText) {
  struct Case {
    int n;
    const char* text;
    std::string field;
    const char* after;
  };
  // The length that counts includes the blanks typed around the number: "  1234.5678 " has 12
  // characters and is rewritten with three decimals as "1234.568", while "1234.567" has exactly 8
  // and stays. Text that is no number passes as long as it fits, and an empty one gives a blank
  // field.
  const Case cases[] = {
      {8, "10.0", "    10.0", "10.0"},
      {8, " 5.0 ", "    5.0 ", " 5.0 "},
      {8, "abc", "     abc", "abc"},
      {8, "", "        ", ""},
      {64, " ", std::string(64, ' '), " "},
      {8, "12.34567890", "  12.346", "12.346"},
      {8, "  1234.5678 ", "1234.568", "1234.568"},
      {8, "1234.567", "1234.567", "1234.567"},
  };
  for (const Case& c : cases) {
    std::string value = c.text;
    auto field = RightJustifyReal(c.n, value);
    ASSERT_TRUE(field.ok()) << c.text;
    EXPECT_EQ(field.value(), c.field) << c.text;
    EXPECT_EQ(value, c.after) << c.text;
  }
  // Both texts are longer than 8 characters, so neither can be placed as typed. The first has nine
  // digits before its point and the second cannot be rewritten as a number.
  for (const char* text : {"123456789.5", "not a number"}) {
    std::string value = text;
    auto field = RightJustifyReal(8, value);
    ASSERT_FALSE(field.ok()) << text;
    EXPECT_EQ(field.error().message, std::string(text) + "\r\ris too long for a field of 8 as you have specified.");
    // After a refusal the caller still holds the text as it was typed.
    EXPECT_EQ(value, text);
  }
}

TEST(FieldWriters, AValueThatFitsNoFieldIsRefusedNotCut) {
  struct Case {
    const char* name;
    // A std::function lets calls with integer, real and text arguments share one table. The real
    // ones capture their variables by reference, so the checks after the loop see a change.
    std::function<FieldText()> write;
    std::string message;
  };
  // Cutting these into their whole part would write another number.
  double tooLongReal = 123456789.5, unchanged = 123456789.5;
  double tooLongNarrow = 12345.6789, unchangedNarrow = 12345.6789;
  // The whole part decides for a real: 123456789 needs nine places where 8 are given, and 12345
  // needs five where 4 are given. A width of -1 is refused with the same kind and message as a
  // width that is merely too small.
  const Case cases[] = {
      {"integer", [] { return RightJustifyInteger(8, 123456789); },
       "123456789\r\ris too long for a field of 8 as you have specified."},
      {"integer in a narrow field", [] { return RightJustifyInteger(5, 1234567); },
       "1234567\r\ris too long for a field of 5 as you have specified."},
      {"real", [&] { return RightJustifyReal(8, tooLongReal); },
       "123456789.5\r\ris too long for a field of 8 as you have specified."},
      {"real in a narrow field", [&] { return RightJustifyReal(4, tooLongNarrow); },
       "12345.6789\r\ris too long for a field of 4 as you have specified."},
      {"real in a field of no width", [&] { return RightJustifyReal(-1, tooLongNarrow); },
       "12345.6789\r\ris too long for a field of -1 as you have specified."},
      {"text", [] { return LeftJustifyText(8, "bth1.npt.old"); },
       "bth1.npt.old\r\ris too long for a field of 8 as you have specified."},
  };
  base::ScriptedPrompter prompter;
  for (const Case& c : cases) {
    FieldText field = c.write();
    ASSERT_FALSE(field.ok()) << c.name;
    EXPECT_EQ(field.error().kind, FieldError::DoesNotFit) << c.name;
    EXPECT_EQ(field.error().message, c.message) << c.name;
  }
  // A refused real must leave the caller's variable alone, unlike a successful call, which may
  // shorten it.
  EXPECT_EQ(tooLongReal, unchanged);
  EXPECT_EQ(tooLongNarrow, unchangedNarrow);
  EXPECT_TRUE(prompter.messages.empty());
}

// The bytes are what the run adds to the file, without the text that stood there before.
struct RunCase {
  const char* name;
  int N;
  double value;
  int perLine;
  std::string label;
  std::string bytes;
};

// The pattern with fewer decimals is taken when the text would fill the field. For 12345.6789 in 8
// places, "0.##" gives 12345.68, which is eight characters, and "0.#" gives 12345.7, which leaves
// the one blank that parts it from its neighbour.
TEST(PrintFields, TriesEachPatternUntilOneLeavesABlank) {
  const std::string nine = "     1.5     1.5     1.5     1.5     1.5     1.5     1.5     1.5     1.5";
  // The label is repeated at the start of each line, so ten values at nine per line give two
  // labelled lines. A count of 0 gives no line at all, not an empty one.
  const RunCase cases[] = {
      {"one line of nine", 9, 1.5, 9, "        ", "        " + nine + "\r\n"},
      {"ten make a line of nine and a line of one", 10, 1.5, 9, "LBL     ",
       "LBL     " + nine + "\r\n" + "LBL          1.5\r\n"},
      {"none", 0, 1.5, 9, "", ""},
      {"0.## leaves no blank, 0.# does", 2, 12345.6789, 9, "", " 12345.7 12345.7\r\n"},
      {"a whole number keeps its point", 1, 5, 10, "", "      5.\r\n"},
      {"three decimals", 1, -2.26, 10, "", "   -2.26\r\n"},
  };
  for (const RunCase& c : cases) {
    base::ScriptedPrompter prompter;
    base::LineFileWriter out("unused");
    // Text already in the writer shows that a run is added behind it.
    out.Raw("before\r\n");
    EXPECT_TRUE(PrintFields(c.N, c.value, c.perLine, "F", 8, out, c.label).ok()) << c.name;
    EXPECT_EQ(out.Bytes(), "before\r\n" + c.bytes) << c.name;
    EXPECT_TRUE(prompter.messages.empty()) << c.name;
  }
}

// For 1234567.4, "0.#" gives nine characters and "0." still gives eight, so no blank is left. The
// message holds the text "1234567." and then two lengths, 8 for the field and 8 for that text.
TEST(PrintFields, AValueWithNoRoomForABlankWritesNothing) {
  base::ScriptedPrompter prompter;
  base::LineFileWriter out("unused");
  FieldStatus status = PrintFields(3, 1234567.4, 9, "F", 8, out, "");
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(out.Bytes(), "");
  EXPECT_EQ(status.error().kind, FieldError::DoesNotFit);
  EXPECT_EQ(status.error().message,
            "Error in PrintFields routine... Length of scalar > length of field available for scalar:\r\r1234567.\r\r"
            "LF,LS=8 8\r\rThis can occur, for example, if you have specified a segment length that exceeds 999999. "
            "meters");
  EXPECT_TRUE(prompter.messages.empty());
}

TEST(PrintFields, OnlyTypeFWrites) {
  base::ScriptedPrompter prompter;
  base::LineFileWriter out("unused");
  EXPECT_TRUE(PrintFields(3, 1.5, 9, "I", 8, out, "").ok());
  EXPECT_EQ(out.Bytes(), "");
}

TEST(PrintFieldsA, WritesEachElementInItsType) {
  base::Array1<double> numbers(23);
  // Multiples of 1.25 mix whole numbers with one and two decimals, so the elements of one run need
  // different texts, such as "5.", "7.5" and "8.75".
  for (size_t i = 1; i <= 23; ++i) numbers[i] = static_cast<double>(i) * 1.25;
  numbers[2] = 0;
  base::Array1<std::string> names(3);
  names[1] = "DISTR";
  names[2] = "SPECIFY";
  names[3] = "x";

  base::ScriptedPrompter prompter;
  base::LineFileWriter out("unused");
  ASSERT_TRUE(PrintFieldsA(23, numbers, 10, "F", 8, out, "").ok());
  EXPECT_EQ(out.Bytes(),
            "    1.25      0.    3.75      5.    6.25     7.5    8.75     10.   11.25    12.5\r\n"
            "   13.75     15.   16.25    17.5   18.75     20.   21.25    22.5   23.75     25.\r\n"
            "   26.25    27.5   28.75\r\n");

  base::LineFileWriter ints("unused");
  ASSERT_TRUE(PrintFieldsA(3, numbers, 9, "I", 8, ints, "TRIB    ").ok());
  EXPECT_EQ(ints.Bytes(), "TRIB           1               4\r\n");

  base::LineFileWriter texts("unused");
  ASSERT_TRUE(PrintFieldsA(3, names, 2, "A", 8, texts, "").ok());
  EXPECT_EQ(texts.Bytes(), "   DISTR SPECIFY\r\n       x\r\n");
  EXPECT_TRUE(prompter.messages.empty());
}

// The element that fails comes last, after enough elements for a full line: two numbers at two per
// line, or one name at one per line. The unchanged file shows that no earlier line is left behind
// when a later element is refused.
TEST(PrintFieldsA, AnElementThatDoesNotFitLeavesNoPartOfTheRun) {
  base::Array1<double> numbers(3);
  numbers[1] = 1;
  numbers[2] = 2;
  numbers[3] = 123456789;
  base::Array1<std::string> names(2);
  names[1] = "DISTR";
  // Eight characters leave no blank in a field of 8, so type A refuses this name although
  // LeftJustifyText accepts a text of that length.
  names[2] = "DENSITY1";
  struct Case {
    const char* name;
    std::function<FieldStatus(base::LineFileWriter&)> write;
    std::string message;
  };
  // In the F message the lengths are 8 for the field and 10 for "123456789.", whose point counts.
  const Case cases[] = {
      {"F", [&](base::LineFileWriter& out) { return PrintFieldsA(3, numbers, 2, "F", 8, out, ""); },
       "Error in PrintFieldsA routine... Length of scalar > length of field available for scalar:\r\r123456789.\r\r"
       "LF,LS=8 10\r\rThis can occur, for example, if you have specified a segment length that exceeds 999999. "
       "meters"},
      {"I", [&](base::LineFileWriter& out) { return PrintFieldsA(3, numbers, 2, "I", 8, out, ""); },
       "Error in PrintFields routine... Length of integer > length of field requested for integer:\r\r123456789"},
      {"A", [&](base::LineFileWriter& out) { return PrintFieldsA(2, names, 1, "A", 8, out, ""); },
       "Error in PrintFields routine... Length of alpha > length of field requested for alpha:\r\rDENSITY1"},
  };
  for (const Case& c : cases) {
    base::ScriptedPrompter prompter;
    base::LineFileWriter out("unused");
    out.Raw("CARD\r\n");
    FieldStatus status = c.write(out);
    ASSERT_FALSE(status.ok()) << c.name;
    EXPECT_EQ(out.Bytes(), "CARD\r\n") << c.name;
    EXPECT_EQ(status.error().kind, FieldError::DoesNotFit) << c.name;
    EXPECT_EQ(status.error().message, c.message) << c.name;
    EXPECT_TRUE(prompter.messages.empty()) << c.name;
  }
}

}  // namespace
}  // namespace tez
