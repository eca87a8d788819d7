// The fit check finds the controls a form's inner area cuts off, inside panels too, and passes
// those it holds.
#include <gtest/gtest.h>

#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormFit.h"
#include "platform/forms/Line.h"
#include "platform/forms/Panel.h"
#include "platform/forms/TextBox.h"

namespace {

class FormFit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { forms::EnsureApplication(); }
  void SetUp() override { form.Move(0, 0, 4500, 3000); }  // 300 x 200 px outer, 292 x 169 inner
  std::vector<std::string> Outside() const {
    std::vector<std::string> what;
    for (const auto& c : forms::ControlsOutsideInnerArea(form)) what.push_back(c.what);
    return what;
  }
  forms::Form form{"f"};
};

TEST_F(FormFit, ControlsInsideTheInnerAreaPass) {
  forms::CommandButton ok(form, "OK");
  ok.Move(3000, 2160, 1215, 375);  // ends at 281, 169: on the edges
  forms::Panel frame(form);
  frame.Move(0, 0, 2000, 1500);
  forms::TextBox inside(frame);
  inside.Move(100, 100, 1800, 315);
  forms::Line separator(form, 0, 1700, 9000, 1700);  // drawn on past the edge
  EXPECT_TRUE(Outside().empty());
}

TEST_F(FormFit, FindsEachControlThatTheFrameCutsOff) {
  forms::CommandButton below(form, "Cancel");
  below.Move(120, 2200, 1215, 375);  // past the bottom, though inside the outer size
  forms::CommandButton right(form, "Browse...");
  right.Move(3500, 120, 1215, 375);
  forms::Panel frame(form);
  frame.Move(2000, 1500, 2000, 1000);
  forms::TextBox inPanel(frame);
  inPanel.Move(0, 900, 1800, 315);  // the panel fits; its box reaches below the form
  forms::CommandButton hidden(form, "Hidden");
  hidden.Move(120, 2600, 1215, 375);
  hidden.SetVisible(false);
  EXPECT_EQ(Outside(), (std::vector<std::string>{"QPushButton \"Cancel\"", "QPushButton \"Browse...\"", "QLineEdit"}));
}

TEST_F(FormFit, AMenuBarTakesItsHeightFromTheInnerArea) {
  forms::CommandButton ok(form, "OK");
  ok.Move(120, 2160, 1215, 375);
  EXPECT_TRUE(Outside().empty());
  form.SetHasMenu(true);
  EXPECT_EQ(Outside(), (std::vector<std::string>{"QPushButton \"OK\""}));
}

}  // namespace
