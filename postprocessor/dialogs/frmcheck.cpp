#include "postprocessor/dialogs/frmcheck.h"

namespace vesk::dialogs {
namespace {

void Fill(forms::ListBox& list, const std::vector<std::string>& lines) {
  list.Clear();
  for (const auto& line : lines) list.AddItem(line);
}

}  // namespace

frmcheck::frmcheck()
    : Form("frmcheck"), Label1(*this, "Errors"), List1(*this), Label2(*this, "Warnings"), List2(*this),
      Command1(*this, "OK") {
  SetCaption("Compatibility Check");
  SetFixedDialog(true);
  Move(0, 0, 6000, 5200);
  Label1.Move(120, 120, 2000, 255);
  Label1.SetFont({"MS Sans Serif", 8.25f, true});
  List1.Move(120, 400, 5640, 2200);
  Label2.Move(120, 2700, 2000, 255);
  Label2.SetFont({"MS Sans Serif", 8.25f, true});
  List2.Move(120, 2980, 5640, 1100);
  Command1.Move(4560, 4200, 1200, 375);
  Command1.Click = [this] { Command1_Click(); };
}

void frmcheck::SetErrors(const std::vector<std::string>& lines) { Fill(List1, lines); }
void frmcheck::SetWarnings(const std::vector<std::string>& lines) { Fill(List2, lines); }

}  // namespace vesk::dialogs
