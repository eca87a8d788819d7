// With no print scheduler to be reached the plot windows offer no Print. In a test program of its
// own: the print library keeps the scheduler and the printers it first found for the whole
// process, so a printer test before it in the same process would answer for it.
#include "postprocessor/state.h"
#include "postprocessor/windows/window1.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

class PrintOnSystemPrinter : public PlotWindowTest {};

TEST_F(PrintOnSystemPrinter, WithNoPrinterToBeReachedPrintIsHidden) {
  // A scheduler's socket that nothing listens on: the system has no printer at all.
  setenv("CUPS_SERVER", scratch->File("no-scheduler.sock").c_str(), 1);
  unsetenv("PRINTER");
  unsetenv("LPDEST");
  ASSERT_TRUE(StartOnSample());
  Window().cmdgoplot_Click();
  prompter->messages.clear();
  unsetenv("CUPS_SERVER");
  EXPECT_FALSE(vesk::startup.printerAvailable);
  for (int w = 1; w <= vesk::kPlotWindows; ++w) {
    EXPECT_FALSE(Plot(w).cmdPrint.Visible()) << w;
    EXPECT_TRUE(Plot(w).cmdedit.Visible()) << w;
  }
}

}  // namespace
}  // namespace vesktest
