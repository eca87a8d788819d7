/*
 * Checks that a window is first shown or hidden according to its type and then given its stored
 * position and size in either case, by comparing the calls in the log.
 */
#include "postprocessor/driver/WindowVisibility.h"

#include "postprocessor/state/portfolio_model.h"
#include "tests/postprocessor/driver/DriverFixture.h"

namespace vesk {
namespace {

TEST_F(DriverTest, UsedWindowIsShownThenPlacedAndUnusedOneHiddenButPlaced) {
  UseWindow(kProfile, 1);
  portfolio.window[1].windowLeft = -30000;  // off the screen, applied as stored
  ApplyWindowVisibility(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Show", "Top=1200", "Left=-30000", "Height=6000", "Width=9600"}));

  log.clear();
  // Type 0 marks the window as unused.
  portfolio.window[1].windowType = 0;
  ApplyWindowVisibility(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Hide", "Top=1200", "Left=-30000", "Height=6000", "Width=9600"}));

  log.clear();
  ApplyWindowVisibility(7);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace vesk
