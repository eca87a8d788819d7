#pragma once
// Storing the edited item, moving and deleting items, and the editor's Depth and Elevation boxes
// and branch combo.
namespace vesk {

class EditorView;

inline constexpr int kDeleteKey = 46;

// Click of cmdexitadd ("Add Item" / "Replace Item").
void AddItemClick(EditorView& view);
// Clicks of cmdup and cmddown; position is the selected line's 0-based index (-1: none).
void MoveUpClick(EditorView& view, int position);
void MoveDownClick(EditorView& view, int position);
// KeyDown of frmadd, which sees keys before the focused control.
void PortfolioKeyDown(EditorView& view, int& keyCode);

void DepthTextChange(EditorView& view);
void ElevationTextChange(EditorView& view);
// KeyPress of DTEXT and ETEXT: Enter is discarded.
void DepthElevationKeyPress(int& keyAscii);
void BranchClick(EditorView& view);

}  // namespace vesk
