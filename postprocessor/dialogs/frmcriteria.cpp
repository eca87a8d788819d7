/*
 * Lays out the criteria form and passes its events to the Criteria functions, handing them the
 * form itself so that they can work through its accessors. Each of the three rows joins a check
 * box, a list and two bounds under one criterion number. That number runs from 1, while the
 * control arrays run from 0.
 */
#include "postprocessor/dialogs/frmcriteria.h"

namespace vesk::dialogs {

frmcriteria::frmcriteria()
    : Form("frmcriteria"), lstconst(*this), lstconst2(*this), lstconst3(*this),
      chklegend(*this, "Use Default Legend"), txtlegend(*this), lblds(*this, "Downstream Limit"),
      lstrmi1(*this), lblus(*this, "Upstream Limit"), lstrmi2(*this), Command2(*this, "OK"),
      Command1(*this, "Cancel") {
  SetCaption("Set Criteria");
  SetFixedDialog(true);
  Move(0, 0, 10665, 8970);
  forms::ListBox* lists[3] = {&lstconst, &lstconst2, &lstconst3};
  for (int k = 0; k < 3; ++k) {
    const double top = 240 + 1800.0 * k;
    Check1[k] = std::make_unique<forms::CheckBox>(*this, "Criteria " + std::to_string(k + 1));
    Check1[k]->Move(120, top, 1300, 255);
    lists[k]->Move(1560, top, 4200, 1500);
    LBLMIN[k] = std::make_unique<forms::TextBox>(*this);
    LBLMIN[k]->Move(6000, top, 1500, 315);
    lblmax[k] = std::make_unique<forms::TextBox>(*this);
    lblmax[k]->Move(7800, top, 1500, 315);
    // Captured by value, so each handler keeps its own row's number after the loop ends.
    const int n = k + 1;
    Check1[k]->Click = [this, n] { CriteriaCheckClick(*this, n); };
    lists[k]->Click = [this, n] { CriteriaListClick(*this, n); };
    // Both bounds of all rows share one handler, which is not told which box changed.
    LBLMIN[k]->Change = [this] { CriteriaBoundChange(*this); };
    lblmax[k]->Change = [this] { CriteriaBoundChange(*this); };
  }
  chklegend.Move(120, 5760, 2400, 255);
  txtlegend.Move(2640, 5700, 7000, 315);
  lblds.Move(120, 6360, 2400, 255);
  lstrmi1.Move(120, 6660, 2400, 315);
  lblus.Move(2760, 6360, 2400, 255);
  lstrmi2.Move(2760, 6660, 2400, 315);
  Command2.Move(7200, 7800, 1200, 375);
  Command1.Move(8520, 7800, 1200, 375);
  chklegend.Click = [this] { CriteriaLegendCheckClick(*this); };
  txtlegend.Change = [this] { CriteriaLegendChange(*this); };
  Command2.Click = [this] { CriteriaOkClick(*this); };
  Command1.Click = [this] { CriteriaCancelClick(*this); };
}

// The three lists are cleared and filled together, so an index means the same entry in each of
// them.
void frmcriteria::ClearConstituentLists() {
  lstconst.Clear();
  lstconst2.Clear();
  lstconst3.Clear();
}

void frmcriteria::AddConstituentEntry(const std::string& text) {
  lstconst.AddItem(text);
  lstconst2.AddItem(text);
  lstconst3.AddItem(text);
}

void frmcriteria::ShowZoneLimits(bool visible) {
  lblds.SetVisible(visible);
  lstrmi1.SetVisible(visible);
  lblus.SetVisible(visible);
  lstrmi2.SetVisible(visible);
}

void frmcriteria::ClearZoneLimits() {
  lstrmi1.Clear();
  lstrmi2.Clear();
}

// The limit lists have no handlers; an index beyond them leaves no selection.
void frmcriteria::SetDownstreamIndex(int index) {
  // With five entries, index 4 selects the last and index 5 gives -1. Negative values are passed
  // on as they are.
  lstrmi1.SetListIndex(index < lstrmi1.ListCount() ? index : -1);
}

void frmcriteria::SetUpstreamIndex(int index) {
  lstrmi2.SetListIndex(index < lstrmi2.ListCount() ? index : -1);
}

forms::ListBox& frmcriteria::List(int criterion) {
  // Numbers below 1 go to the first list and those above 3 to the third, the same clamping as
  // Index(), so the list and the check box found for a number belong to the same row.
  return criterion <= 1 ? lstconst : criterion == 2 ? lstconst2 : lstconst3;
}

const forms::ListBox& frmcriteria::List(int criterion) const {
  return criterion <= 1 ? lstconst : criterion == 2 ? lstconst2 : lstconst3;
}

}  // namespace vesk::dialogs
