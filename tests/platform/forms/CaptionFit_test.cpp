// The caption check finds each way a caption can be cut off, and passes captions that fit.
#include <gtest/gtest.h>

#include "platform/forms/Application.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Panel.h"
#include "platform/forms/PictureBox.h"

namespace {

class CaptionFit : public ::testing::Test {
 protected:
  // This runs once, before the first fixture object exists. SetUp would be too late, because the
  // form is a member and is built together with the fixture, and Qt widgets need the application
  // object first.
  static void SetUpTestSuite() { forms::EnsureApplication(); }
  // Joins a finding's caption and the direction it lacks room in, such as "degrees width", so that
  // one comparison checks the captions, the reasons and their order.
  std::vector<std::string> Clipped() const {
    std::vector<std::string> captions;
    for (const auto& c : forms::CaptionsThatDoNotFit(form)) captions.push_back(c.caption + " " + c.what);
    return captions;
  }
  forms::Form form{"f"};
};

TEST_F(CaptionFit, CaptionsWithRoomPass) {
  forms::Label label(form, "Zone Volume");
  label.Move(0, 0, 2000, 255);
  forms::Label wrapped(form, "Enter LAT as positive N of equator and negative to S.");
  wrapped.Move(0, 300, 2000, 800);
  forms::CommandButton button(form, "&Browse...");
  button.Move(0, 1200, 1500, 375);
  forms::CheckBox check(form, "ISWO");
  check.Move(0, 1600, 1000, 255);
  forms::Panel frame(form);
  frame.Move(3000, 0, 3000, 2000);
  forms::OptionButton option(frame, "Time Series");
  option.Move(100, 100, 2000, 255);
  forms::PictureBox header(form);
  header.Move(0, 2000, 3000, 255);
  // Text printed into a picture box is checked like a caption, from the place where it starts.
  header.PrintAt(10, 0, "Parameters");
  EXPECT_TRUE(Clipped().empty());
}

TEST_F(CaptionFit, FindsEachWayACaptionIsCutOff) {
  forms::Label narrow(form, "Constituent");
  narrow.Move(0, 0, 300, 255);
  forms::Label shallow(form, "Enter LON as negative W of prime meridian and positive to E.");
  shallow.Move(0, 300, 1500, 255);  // wraps to more lines than one row holds
  forms::Label covered(form, "degrees");
  covered.Move(0, 700, 1500, 255);
  forms::CommandButton find(form, "&Find");  // drawn over the label's end
  // The button spans 150 to 1150 across and 650 to 1025 down, so it hides the label's whole height
  // from 150 on. The label itself is wide enough, yet the finding is a lack of width.
  find.Move(150, 650, 1000, 375);
  forms::CommandButton button(form, "NCDC popular");
  button.Move(0, 1200, 400, 375);
  forms::Panel frame(form);
  frame.Move(3000, 0, 3000, 2000);
  forms::OptionButton option(frame, "Time Series");  // wraps to two lines that one row cannot hold
  option.Move(100, 100, 1000, 255);
  forms::CheckBox check(frame, "Include Time in Legend");  // wraps, but its longest word is too wide
  check.Move(100, 500, 700, 1200);
  forms::PictureBox header(form);
  header.Move(0, 2000, 1500, 255);
  // The text starts further right than in the passing test, in a box half as wide, and runs over
  // the right side.
  header.PrintAt(80, 0, "Parameters");
  // The findings come in the order the controls were made, with those inside the frame among the
  // form's own. "&Find" is missing because it fits.
  EXPECT_EQ(Clipped(), (std::vector<std::string>{"Constituent width",
                                                  "Enter LON as negative W of prime meridian and positive to E. height",
                                                  "degrees width", "NCDC popular width", "Time Series height",
                                                  "Include Time in Legend width", "Parameters width"}));
}

TEST_F(CaptionFit, AWrappingButtonRunsItsCaptionOnToMoreLines) {
  forms::CommandButton button(form, "Create Station File (*.LCD) From All-Station/Mo Files (yyyymo.zip)");
  button.Move(0, 0, 3000, 600);
  ASSERT_EQ(Clipped(), (std::vector<std::string>{
                           "Create Station File (*.LCD) From All-Station/Mo Files (yyyymo.zip) width"}));
  // The size stays 3000 by 600, so wrapping alone makes the caption fit.
  button.SetWordWrap(true);
  EXPECT_TRUE(Clipped().empty());
  // The wrapping is a matter of drawing: no line breaks get into the caption that the program
  // reads back.
  EXPECT_EQ(button.Caption(), "Create Station File (*.LCD) From All-Station/Mo Files (yyyymo.zip)");
  button.SetHeight(255);  // one row cannot hold the lines
  EXPECT_EQ(Clipped(), (std::vector<std::string>{
                           "Create Station File (*.LCD) From All-Station/Mo Files (yyyymo.zip) height"}));
}

}  // namespace
