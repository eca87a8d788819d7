#pragma once
// Choosing a line of the item list loads the editor from that item; and the editor's Day box.
namespace vesk {

class EditorView;

// Click of tlstitems; position is the chosen line's 0-based index.
void ItemListClick(EditorView& view, int position);

// Fills lstrivermile with the boundary distances of branch `branch` of the run in slot (converted
// to kilometres for a command-file run when distances are shown in kilometres).
void FillLocationList(EditorView& view, int slot, double branch);

// Events of the Day box TTEXT: it takes no typing for a Profile item, and Enter never.
void DayBoxKeyDown(EditorView& view, int& keyCode);
void DayBoxKeyPress(EditorView& view, int& keyAscii);
void DayBoxChange(EditorView& view);
// The day picker of a Profile item: the run's output days in the "Select Time" dialog.
void DayBoxClick(EditorView& view);

}  // namespace vesk
