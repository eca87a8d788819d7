// The scroll bar's events: a position set from code runs Change at once and nested; a drag by the
// user runs Scroll for each step and Change once when the thumb is let go.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormsImpl.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"

namespace {

class ScrollBar : public ::testing::Test {
 protected:
  void SetUp() override { forms::EnsureApplication(); }
  std::vector<std::string> log;
};

TEST_F(ScrollBar, CodeChangeRunsChangeAtOnceOnlyWhenThePositionDiffers) {
  forms::Form form("f");
  forms::HScrollBar bar(form);
  forms::Label label(form, "");
  bar.SetMin(1);
  bar.SetMax(10);
  bar.Change = [&] {
    log.push_back("change " + std::to_string(bar.Value()));
    label.SetCaption(std::to_string(bar.Value()));
  };
  bar.Scroll = [&] { log.push_back("scroll"); };

  bar.SetValue(4);
  log.push_back("after");
  bar.SetValue(4);
  EXPECT_EQ(log, (std::vector<std::string>{"change 4", "after"}));
  EXPECT_EQ(label.Caption(), "4");
  EXPECT_EQ(static_cast<QScrollBar*>(bar.Handle().widget.data())->value(), 4);
}

TEST_F(ScrollBar, PositionIsKeptInsideTheRange) {
  forms::Form form("f");
  forms::HScrollBar bar(form);
  bar.Change = [&] { log.push_back("change " + std::to_string(bar.Value())); };
  bar.SetMin(1);  // 0 is now outside
  bar.SetMax(5);
  bar.SetValue(99);
  bar.SetValue(-3);
  bar.SetMax(0);  // below the minimum: the range closes on it
  EXPECT_EQ(log, (std::vector<std::string>{"change 1", "change 5", "change 1", "change 0"}));
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 0);
}

TEST_F(ScrollBar, UserDragRunsScrollThenOneChangeAndStepsRunChange) {
  forms::Form form("f");
  forms::HScrollBar bar(form);
  bar.SetMin(1);
  bar.SetMax(100);
  bar.SetSmallChange(1);
  bar.SetLargeChange(10);
  bar.Change = [&] { log.push_back("change " + std::to_string(bar.Value())); };
  bar.Scroll = [&] { log.push_back("scroll " + std::to_string(bar.Value())); };
  auto* widget = static_cast<QScrollBar*>(bar.Handle().widget.data());

  widget->setSliderDown(true);
  widget->setValue(3);
  widget->setValue(7);
  widget->setSliderDown(false);
  widget->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  widget->triggerAction(QAbstractSlider::SliderPageStepAdd);
  widget->setSliderDown(true);  // a drag that comes back where it began changes nothing
  widget->setValue(20);
  widget->setValue(18);
  widget->setSliderDown(false);
  EXPECT_EQ(log, (std::vector<std::string>{"scroll 3", "scroll 7", "change 7", "change 8", "change 18",
                                           "scroll 20", "scroll 18"}));
}

}  // namespace
