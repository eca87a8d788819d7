// Every caption of every vesk32 form fits its control in the installed stand-ins for the forms'
// fonts, as the window shows it after start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/CaptionFit.h"
#include "postprocessor/dialogs/frmcriteria.h"
#include "postprocessor/dialogs/frmtime.h"
#include "tests/support/vesk32/AppFixture.h"
#include "tests/support/CaptionReport.h"

namespace vesktest {
namespace {

class CaptionsFit : public AppTest {};

TEST_F(CaptionsFit, NoCaptionOfThePostProcessorIsCutOff) {
  ASSERT_TRUE(Start());
  vesk::dialogs::frmcriteria criteria;
  vesk::dialogs::frmtime time;
  std::vector<forms::Form*> all = forms->AllForms();
  all.push_back(&criteria);
  all.push_back(&time);
  for (forms::Form* form : all) {
    const auto clipped = forms::CaptionsThatDoNotFit(*form);
    EXPECT_TRUE(clipped.empty()) << form->Name() << ":" << testsupport::CaptionReport(clipped);
  }
  // The column titles printed on the item list's header were among what was measured.
  ASSERT_FALSE(Window().tlstheader.Texts().empty());
  EXPECT_EQ(Window().tlstheader.Texts().back().text, "Parameters");
}

}  // namespace
}  // namespace vesktest
