// Every vesk32 form's inner area holds all its controls.
#include <gtest/gtest.h>

#include "platform/forms/FormFit.h"
#include "tests/support/FormFitReport.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

class FormsFit : public AppTest {};

TEST_F(FormsFit, NoControlOfThePostProcessorIsCutOff) {
  ASSERT_TRUE(Start());
  for (forms::Form* form : forms->AllForms()) {
    const auto outside = forms::ControlsOutsideInnerArea(*form);
    EXPECT_TRUE(outside.empty()) << form->Name() << testsupport::FormFitReport(outside);
  }
}

}  // namespace
}  // namespace vesktest
