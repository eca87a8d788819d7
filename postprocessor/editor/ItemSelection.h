#pragma once
// Choosing a line of the item list loads the editor from that item; and the editor's Day box.
namespace vesk {

class frmadd;

// Click of tlstitems; position is the chosen line's 0-based index.
void ItemListClick(frmadd& f, int position);

// Fills lstrivermile with the boundary distances of branch `branch` of the run in slot (converted
// to kilometres for a command-file run when distances are shown in kilometres).
void FillLocationList(frmadd& f, int slot, double branch);

// Events of the Day box TTEXT: it takes no typing for a Profile item, and Enter never.
void DayBoxKeyDown(frmadd& f, int& keyCode);
void DayBoxKeyPress(frmadd& f, int& keyAscii);
void DayBoxChange(frmadd& f);
// The day picker of a Profile item: the run's output days in the "Select Time" dialog.
void DayBoxClick(frmadd& f);

}  // namespace vesk
