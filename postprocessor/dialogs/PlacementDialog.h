#pragma once
// The window-placement dialog as its openers show it.
namespace vesk::dialogs {

class frmlocate;

// Shows "Select window location" modally for the current window.
void ShowPlacementDialog(frmlocate& dialog);

}  // namespace vesk::dialogs
