#pragma once
// The check run before a window shows its run minus a difference run, with its report form
// frmcheck ("Compatibility Check").
namespace vesk {

namespace dialogs {
class frmcheck;
}

// Reads the current window's difference run into slot 61 and compares it with the window's main
// item (slot mainItem), the one its last draw was built on. The report is shown for errors, and
// for warnings too when the user has just chosen the run; an error switches the window's
// difference display off. A difference run that cannot be read (the reader has said why) counts as
// an error and shows no report.
void CheckRunCompatibility(dialogs::frmcheck& form, int mainItem);

}  // namespace vesk
