#pragma once
// The openers of "Select Time" for an item's times: the start time of an Animation item and the
// day of a legend item. Each lists the output times of the item's run, shows the dialog and stores
// the time chosen.
namespace vesk {

namespace dialogs {
class frmtime;
}

// The first plot option of `item` (an Animation item's start time), with "Make Change on All
// Pages" shown unchecked and hidden again after OK. True when the dialog was shown and a time
// stored (reloadData then 1); false, with the reason shown, when the run's output times cannot be
// listed, and false for an item of no known run kind.
bool SetupTimeDialogStart(dialogs::frmtime& form, int item);
// The same for the second plot option (a legend item's day); "Make Change on All Pages" stays hidden.
bool SetupTimeDialogLegend(dialogs::frmtime& form, int item);

}  // namespace vesk
