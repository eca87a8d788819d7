#pragma once
// The band dialog "Continuous Color Scale": it edits the band table of currentWindow in place, each
// edit marking the portfolio changed; a band's swatch recolours it from the category palette "Pick
// Category Color".
namespace vesk::dialogs {

class frmcscale;

// Fills the dialog for window w through its "Use Default?" box, so that the box's handler builds
// it once with events live, with "Change all windows?" unchecked, and shows it modally.
void ShowBandDialog(frmcscale& form, int w);
// "Change all windows?" as the dialog was closed.
bool ChangeAllWindowsChecked(const frmcscale& form);

// Event handlers.
void BandDefaultClick(frmcscale& form);
void BandAddClick(frmcscale& form);
void BandDeleteClick(frmcscale& form);
void BandSwatchClick(frmcscale& form, int slot);

}  // namespace vesk::dialogs
