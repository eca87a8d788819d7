/*
 * Shows the warnings and errors of a PRE run in two stacked lists. The constructor lays out empty
 * lists, and Fill then puts in the lines of one result set and names its run folder in the
 * caption.
 */
#include "interface/shell/frmShowPRE.h"

namespace tez {
namespace {

constexpr double kLeft = 120, kListWidth = 13935, kLabelHeight = 255;
const forms::FontSpec kListFont{"Arial Narrow", 8.25, false};
// Takes over from kListFont once Fill runs.
const forms::FontSpec kFilledFont{"courier", 8.25, false};

std::unique_ptr<forms::Label> Heading(forms::Form& form, const std::string& caption, double top) {
  auto label = std::make_unique<forms::Label>(form, caption);
  label->Move(kLeft, top, 1500, kLabelHeight);
  label->SetFont({"MS Sans Serif", 8.25, true});
  return label;
}

std::unique_ptr<forms::ListBox> List(forms::Form& form, double top, double height) {
  auto list = std::make_unique<forms::ListBox>(form, false, forms::ListStyle::MultiExtended);
  list->Move(kLeft, top, kListWidth, height);
  list->SetFont(kListFont);
  return list;
}

}  // namespace

frmShowPRE::frmShowPRE() {
  form.SetCaption("PRE Results");
  // Placed where the system puts new windows.
  form.SetInnerSize(14220, 7410);
  lblWRN = Heading(form, "PRE.WRN:", 120);
  // Each list starts right below its heading: 120 + 255 = 375. This one ends at 375 + 2985 = 3360,
  // leaving 120 before the next heading at 3480.
  lstWRN = List(form, 120 + kLabelHeight, 2985);
  lblERR = Heading(form, "PRE.ERR:", 3480);
  lstERR = List(form, 3480 + kLabelHeight, 3210);
}

// Can be called again: both lists are cleared first, so the new results replace the old. An empty
// result leaves its list blank.
void frmShowPRE::Fill(const PreResults& results) {
  form.SetCaption("PRE Results for " + results.runFolder);
  for (forms::ListBox* list : {lstWRN.get(), lstERR.get()}) {
    list->SetFont(kFilledFont);
    list->Clear();
  }
  for (const std::string& line : results.warnings) lstWRN->AddItem(line);
  for (const std::string& line : results.errors) lstERR->AddItem(line);
}

}  // namespace tez
