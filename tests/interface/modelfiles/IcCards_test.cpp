// Uniform initial conditions rewritten into a control file, read back with the control-file reader.
#include "interface/modelfiles/IcCards.h"

#include <gtest/gtest.h>

#include <cmath>

#include "interface/modelfiles/ControlFileReader.h"
#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

const std::string kData = TEST_DATA_DIR;

// Each test starts from a fresh copy of the control file in its own folder, and m_original keeps
// the text as it was, so that a test can build the expected file from it or write the file again
// between cases.
class IcCardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_original = testing::TestFolder::ReadPath(kData + "/injection/w2_con.npt");
    ASSERT_FALSE(m_original.empty());
    m_folder.Write("w2_con.npt", m_original);
    // Quarters are exact in binary and need at most two decimals, so the values 0.25 to 5.25
    // survive the way through the file and can be compared for equality.
    for (size_t r = 1; r <= 21; ++r) m_values[r] = double(r) / 4;
  }
  std::string Path() const { return m_folder.File("w2_con.npt"); }
  // The two cards of the saved file, through the control-file reader.
  bool ReadBack(double& temperature, base::Array1<double>& values) const {
    // The path is all that the description is given here; the rest keeps its defaults.
    ModelDescription model;
    model.control.controlFilePath = Path();
    return ReadIcCards(model, temperature, values).ok();
  }
  // Changes the first match only. The ASSERT needs a function that returns void, and its failure
  // leaves this helper but not the calling test.
  static void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  testing::TestFolder m_folder;
  std::string m_original;
  base::Array1<double> m_values{21};
};

TEST_F(IcCardsTest, RewritesTheTwoCardsAndNothingElse) {
  // The typed 12.46 is rounded to one decimal, so the file and the value read back hold 12.5. The
  // 21 values fill lines of nine, nine and three.
  ASSERT_TRUE(RewriteIcCards(Path(), "12.46", m_values).ok());
  std::string expected = m_original;
  Replace(expected, "             5.5     0.0     1.0\r\n", "            12.5     0.0     1.0\r\n");
  Replace(expected,
          "             1.1     1.2     1.3     1.4     1.5     1.6     1.7     1.8     1.9\r\n"
          "             2.1     2.2     2.3     2.4     2.5     2.6     2.7     2.8     2.9\r\n"
          "             3.1     3.2     3.3\r\n",
          "            0.25     0.5    0.75      1.    1.25     1.5    1.75      2.    2.25\r\n"
          "             2.5    2.75      3.    3.25     3.5    3.75      4.    4.25     4.5\r\n"
          "            4.75      5.    5.25\r\n");
  EXPECT_EQ(m_folder.Read("w2_con.npt"), expected);

  double temperature = 0;
  base::Array1<double> values(21);
  ASSERT_TRUE(ReadBack(temperature, values));
  EXPECT_EQ(temperature, 12.5);
  EXPECT_EQ(values, m_values);
}

TEST_F(IcCardsTest, TheTemperatureHasOneDecimalAtMost) {
  // The temperature is typed text. An empty one is written as a bare point, 12 keeps a point
  // behind it, and "0.54x" is taken as 0.54, rounded to one decimal and written without a zero
  // before the point. Each field is eight characters wide.
  const std::pair<const char*, const char*> cases[] = {{"", "       ."}, {"12", "     12."}, {"0.54x", "      .5"}};
  for (auto [typed, written] : cases) {
    m_folder.Write("w2_con.npt", m_original);
    ASSERT_TRUE(RewriteIcCards(Path(), typed, m_values).ok()) << typed;
    EXPECT_NE(m_folder.Read("w2_con.npt").find("INIT CND   TEMPI    ICEI  WTYPEC\r\n        " + std::string(written)),
              std::string::npos)
        << typed;
  }
}

// The last field holds a word here instead of a number. It and the "0.000" before it must come
// back character for character, not as reformatted numbers.
TEST_F(IcCardsTest, TheWaterTypeStaysAsItStands) {
  std::string fresh = m_original;
  Replace(fresh, "             5.5     0.0     1.0\r\n", "             5.5   0.000   FRESH\r\n");
  m_folder.Write("w2_con.npt", fresh);
  ASSERT_TRUE(RewriteIcCards(Path(), "8", m_values).ok());
  EXPECT_NE(m_folder.Read("w2_con.npt").find("INIT CND   TEMPI    ICEI  WTYPEC\r\n              8.   0.000   FRESH\r\n"),
            std::string::npos);
}

// The control file of the sample run, as New Build writes it for the model's v4.0: a "Wb 1" line
// under INIT CND and one labelled line per constituent, 42 of them, under CST ICON.
TEST_F(IcCardsTest, AVersionFourFileGetsItsLabelledLinesRewritten) {
  const std::string sample = testing::TestFolder::ReadPath(SOURCE_ROOT "/samples/run/w2_con.npt");
  ASSERT_FALSE(sample.empty());
  m_folder.Write("w2_con.npt", sample);
  double temperature = 0;
  base::Array1<double> values(21);
  ASSERT_TRUE(ReadBack(temperature, values));
  EXPECT_EQ(temperature, 10.0);
  EXPECT_EQ(values[1], 1000.0);  // TRACER
  EXPECT_EQ(values[4], 200.0);   // TDS
  // NaN marks a constituent without a line, which keeps it apart from one whose value is 0.
  EXPECT_TRUE(std::isnan(values[16])) << "pH has no line";

  // The elements not set here count as 0, and those lines are rewritten to "0" as well.
  // Constituent 16 has no line but is 0 too, so it does not stop the rewrite.
  base::Array1<double> typed(21);
  typed[1] = 2.5;
  typed[4] = 150;
  ASSERT_TRUE(RewriteIcCards(Path(), "12.46", typed).ok());
  std::string expected = sample;
  Replace(expected, "Wb 1        10.0   0.000   FRESH    RECT\r\n", "Wb 1        12.5   0.000   FRESH    RECT\r\n");
  for (const char* name : {"TDS     ", "TRACER  ", "COL1    ", "ISS1    ", "LDOM    ", "RDOM    ", "LPOM    ", "PO4     ",
                           "NH4     ", "NOx     ", "TFe     ", "CBOD1   ", "ALG1    ", "DO      ", "TIC     ", "ALK     "}) {
    // The search starts at the card's title, because a name may also stand elsewhere in the file,
    // and the line break before the name ties it to the start of a line.
    const size_t at = expected.find("\r\n" + std::string(name), expected.find("CST ICON"));
    ASSERT_NE(at, std::string::npos) << name;
    const std::string value = std::string(name) == "TDS     " ? "     150" : std::string(name) == "TRACER  " ? "     2.5" : "       0";
    // The offset of 10 skips the two characters of the line break and the eight of the name, which
    // leads to the value field of eight characters.
    expected.replace(at + 10, 8, value);
  }
  EXPECT_EQ(m_folder.Read("w2_con.npt"), expected);
  ASSERT_TRUE(ReadBack(temperature, values));
  EXPECT_EQ(temperature, 12.5);
  EXPECT_EQ(values[1], 2.5);
  EXPECT_EQ(values[4], 150.0);
  // The whole control file is read once more, which shows that the rewritten cards still fit in
  // with the rest.
  ModelDescription model;
  model.control.controlFilePath = Path();
  EXPECT_TRUE(ReadW2Con(model, "findmet").report.ok());

  // A value for a constituent the card has no line for is refused.
  typed[17] = 3;
  // The value 3 makes the difference: a constituent without a line is passed over while its value
  // is 0 and refused once it is not.
  const InjectionStatus refused = RewriteIcCards(Path(), "10", typed);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, "The CST ICON card of w2_con.npt has no line for constituent 17, so its initial "
                                     "value cannot be set.\r\r" + kNoChanges);
}

TEST_F(IcCardsTest, CardsRunningToTheEndAreRefused) {
  // The text ends just before the first "CALCULAT", so nothing follows the cards that would mark
  // their end. The refusal must leave this shortened file byte for byte as it was.
  const std::string cut = m_original.substr(0, m_original.find("CALCULAT"));
  m_folder.Write("w2_con.npt", cut);
  const InjectionStatus refused = RewriteIcCards(Path(), "10", m_values);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().kind, InjectionError::Refused);
  EXPECT_TRUE(refused.error().message.ends_with(kNoChanges));
  EXPECT_EQ(m_folder.Read("w2_con.npt"), cut);
}

}  // namespace
}  // namespace tez
