#pragma once
// Choosing a line of the item list loads the editor from that item; and the editor's Day box.
#include <optional>

#include "platform/base/Message.h"

namespace vesk {

class PortfolioWindow;

// Click of tlstitems; position is the chosen line's 0-based index. Returns the message of a plot
// file whose header cannot be read again (the stored header is kept).
[[nodiscard]] std::optional<base::MessageRequest> ItemListClick(PortfolioWindow& f, int position);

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
