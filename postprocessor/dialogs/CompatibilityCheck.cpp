/*
 * Loads the current window's difference run into the edit slot, compares it with the run in the
 * main item's slot, and turns the outcome into the mismatch flag, the report form's two lists and
 * the window's differenceFlag.
 */
#include "postprocessor/dialogs/CompatibilityCheck.h"

#include "platform/base/Prompt.h"
#include "postprocessor/dialogs/frmcheck.h"
#include "postprocessor/runfiles/RunCompatibility.h"
#include "postprocessor/state.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/run_slots.h"

namespace vesk {

void CheckRunCompatibility(dialogs::frmcheck& form, int main) {
  PlotWindowSettings& window = portfolio.window[programFlags.currentWindow];
  // A failed read returns before the form is touched, as there is no comparison to report.
  if (auto read = ReadPlotFileHeader(window.differenceFile, kEditSlot); !read) {
    base::MsgBox(read.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    compatibility.runMismatch = 1;
    window.differenceFlag = 0;
    return;
  }
  runs.runHeader[kEditSlot].runDisplayName = DifferenceRunDisplayName(window.differenceFile);
  const auto mainItem = static_cast<size_t>(main);

  const CompatibilityReport report =
      CompareRuns(portfolio.item[mainItem], runs.runHeader[mainItem], portfolio.item[kEditSlot],
                  runs.runHeader[kEditSlot]);
  compatibility.runMismatch = report.Mismatch() ? 1 : 0;
  form.SetErrors(report.errors);
  form.SetWarnings(report.warnings);
  // Warnings alone open the form only while showCompatibilityReport is 1, and they leave
  // differenceFlag as it is.
  if (report.Mismatch() || (compatibility.showCompatibilityReport == 1 && !report.warnings.empty())) {
    form.ShowModal();
  }
  if (report.Mismatch()) window.differenceFlag = 0;
}

}  // namespace vesk
