#pragma once
// Choosing a line of the item list loads the editor from that item; and the editor's Day box.
namespace vesk {

class PortfolioWindow;

// Click of tlstitems; position is the chosen line's 0-based index.
void ItemListClick(PortfolioWindow& f, int position);

// Fills lstrivermile with the boundary distances of branch `branch` of the run in slot (converted
// to kilometres for a command-file run when distances are shown in kilometres).
void FillLocationList(PortfolioWindow& f, int slot, double branch);

// Events of the Day box TTEXT: it takes no typing for a Profile item, and Enter never.
void DayBoxKeyDown(PortfolioWindow& f, int& keyCode);
void DayBoxKeyPress(PortfolioWindow& f, int& keyAscii);
void DayBoxChange(PortfolioWindow& f);
// The day picker of a Profile item: the run's output days in the "Select Time" dialog.
void DayBoxClick(PortfolioWindow& f);

}  // namespace vesk
