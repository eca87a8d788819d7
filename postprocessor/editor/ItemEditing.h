#pragma once
// Storing the edited item, moving and deleting items, and the editor's Depth and Elevation boxes
// and branch combo.
namespace vesk {

class frmadd;

inline constexpr int kDeleteKey = 46;

// Click of cmdexitadd ("Add Item" / "Replace Item").
void AddItemClick(frmadd& f);
// Clicks of cmdup and cmddown; position is the selected line's 0-based index (-1: none).
void MoveUpClick(frmadd& f, int position);
void MoveDownClick(frmadd& f, int position);
// KeyDown of frmadd, which sees keys before the focused control.
void PortfolioKeyDown(frmadd& f, int& keyCode);

void DepthTextChange(frmadd& f);
void ElevationTextChange(frmadd& f);
// KeyPress of DTEXT and ETEXT: Enter is discarded.
void DepthElevationKeyPress(int& keyAscii);
void BranchClick(frmadd& f);

}  // namespace vesk
