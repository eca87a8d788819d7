/*
 * Builds a modal form with two lists and fills each from a vector of lines. SetErrors and
 * SetWarnings replace what a list held, so the same form can show one check after another.
 */
#include "postprocessor/dialogs/frmcheck.h"

namespace vesk::dialogs {
namespace {

// Colours as red + 256 green + 65536 blue; the warnings lie on the window-frame colour.
constexpr uint32_t kErrorText = 0x0000FF;
// Red 255 and green 255 make yellow, which is why List2 alone gets the black background.
constexpr uint32_t kWarningText = 0x00FFFF;
constexpr uint32_t kWindowFrame = 0x000000;

// Clearing first keeps lines of an earlier check from piling up; an empty vector leaves the list
// empty.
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
  List1.SetForeColor(kErrorText);
  Label2.Move(120, 2700, 2000, 255);
  Label2.SetFont({"MS Sans Serif", 8.25f, true});
  List2.Move(120, 2980, 5640, 1100);
  List2.SetForeColor(kWarningText);
  List2.SetBackColor(kWindowFrame);
  Command1.Move(4560, 4200, 1200, 375);
  Command1.Click = [this] { Command1_Click(); };
}

void frmcheck::SetErrors(const std::vector<std::string>& lines) { Fill(List1, lines); }
void frmcheck::SetWarnings(const std::vector<std::string>& lines) { Fill(List2, lines); }

}  // namespace vesk::dialogs
