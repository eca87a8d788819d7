// Every vesk32 form holds all its controls inside its inner area, as an X display shows it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/FormFitReport.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

class FormsFit : public AppTest {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    AppTest::SetUp();
  }
};

TEST_F(FormsFit, NoControlOfThePostProcessorIsCutOff) {
  ASSERT_TRUE(Start());
  for (forms::Form* form : forms->AllForms()) EXPECT_EQ(testsupport::FitFailure(*form), "");
}

}  // namespace
}  // namespace vesktest
