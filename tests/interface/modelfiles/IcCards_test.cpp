// Uniform initial conditions rewritten into a control file, read back with the control-file reader.
#include "interface/modelfiles/IcCards.h"

#include <gtest/gtest.h>

#include "interface/modelfiles/ControlFileReader.h"
#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

const std::string kData = TEST_DATA_DIR;

class IcCardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_original = testing::TestFolder::ReadPath(kData + "/injection/w2_con.npt");
    ASSERT_FALSE(m_original.empty());
    m_folder.Write("w2_con.npt", m_original);
    for (size_t r = 1; r <= 21; ++r) m_values[r] = double(r) / 4;
  }
  std::string Path() const { return m_folder.File("w2_con.npt"); }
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
  ASSERT_TRUE(RewriteIcCards(Path(), "12.46", m_values).ok());
  std::string expected = m_original;
  Replace(expected, "             5.5     0.0     1.0\r\n", "            12.5       0       1\r\n");
  Replace(expected,
          "             1.1     1.2     1.3     1.4     1.5     1.6     1.7     1.8     1.9\r\n"
          "             2.1     2.2     2.3     2.4     2.5     2.6     2.7     2.8     2.9\r\n"
          "             3.1     3.2     3.3\r\n",
          "            0.25     0.5    0.75      1.    1.25     1.5    1.75      2.    2.25\r\n"
          "             2.5    2.75      3.    3.25     3.5    3.75      4.    4.25     4.5\r\n"
          "            4.75      5.    5.25\r\n");
  EXPECT_EQ(m_folder.Read("w2_con.npt"), expected);

  ModelDescription model;
  model.control.controlFilePath = Path();
  double temperature = 0;
  base::Array1<double> values(21);
  ASSERT_TRUE(ReadIcCards(model, temperature, values).ok());
  EXPECT_EQ(temperature, 12.5);
  EXPECT_EQ(values, m_values);
}

TEST_F(IcCardsTest, TheTemperatureHasOneDecimalAtMost) {
  const std::pair<const char*, const char*> cases[] = {{"", "       ."}, {"12", "     12."}, {"0.54x", "      .5"}};
  for (auto [typed, written] : cases) {
    m_folder.Write("w2_con.npt", m_original);
    ASSERT_TRUE(RewriteIcCards(Path(), typed, m_values).ok()) << typed;
    EXPECT_NE(m_folder.Read("w2_con.npt").find("INIT CND   TEMPI    ICEI  WTYPEC\r\n        " + std::string(written)),
              std::string::npos)
        << typed;
  }
}

TEST_F(IcCardsTest, LabelledCardsAndCardsRunningToTheEndAreRefused) {
  const std::string labelled = testing::TestFolder::ReadPath(kData + "/labelled_ic/w2_con.npt");
  const std::string cut = m_original.substr(0, m_original.find("CALCULAT"));
  for (const std::string& text : {labelled, cut}) {
    m_folder.Write("w2_con.npt", text);
    const InjectionStatus refused = RewriteIcCards(Path(), "10", m_values);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, InjectionError::Refused);
    EXPECT_TRUE(refused.error().message.ends_with(kNoChanges));
    EXPECT_EQ(m_folder.Read("w2_con.npt"), text);
  }
}

}  // namespace
}  // namespace tez
