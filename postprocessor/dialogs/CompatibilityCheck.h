#pragma once
// The check run before a window shows its run minus a difference run, with its report form
// frmcheck ("Compatibility Check").
#include <cstdint>
#include <string>
#include <vector>


namespace vesk {

// frmcheck: the error list List1 and the warning list List2; OK hides it.
class CompatibilityView {
 public:
  virtual ~CompatibilityView() = default;
  virtual void SetErrors(const std::vector<std::string>& lines) = 0;
  virtual void SetWarnings(const std::vector<std::string>& lines) = 0;
  virtual void ShowModal() = 0;
};

// Reads the current window's difference run into slot 61 and compares it with the window's main
// item, the one its last draw was built on. The report is shown for errors, and for warnings too when the user has just
// chosen the run; an error switches the window's difference display off. A difference run that
// cannot be read (the reader has said why) counts as an error and shows no report.
void CheckRunCompatibility(CompatibilityView& view);

}  // namespace vesk
