// Under a decimal comma start-up shows its message and ends before it touches any file.
#include <cstdlib>
#include <filesystem>

#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

// The user's regional format is taken when the toolkit starts, so it is set before anything runs.
const bool kDecimalCommaLocale = [] {
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  setenv("LANG", "de_DE.UTF-8", 1);
  return true;
}();

using DecimalComma = AppTest;

TEST_F(DecimalComma, StartUpStopsWithItsMessageAndTouchesNoFile) {
  WriteText(programFolder + "/vesk.ini", {"/somewhere/study.fol"});
  EXPECT_FALSE(Start());
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt,
            "*** Vesk does not support ',' as a decimal separator.\rPlease adjust your Regional Settings in Control "
            "Panel and try again.");
  EXPECT_EQ(prompter->messages[0].icon, base::MsgIcon::None);
  EXPECT_EQ(prompter->messages[0].buttons, base::MsgButtons::OK);
  EXPECT_FALSE(std::filesystem::exists(home + "/Documents")) << "no data folder is made";
}

}  // namespace
}  // namespace vesktest
