#pragma once
// Storing the edited item, moving and deleting items, and the editor's Depth and Elevation boxes
// and branch combo.
#include <optional>

#include "platform/base/Message.h"

namespace vesk {

class PortfolioWindow;

inline constexpr int kDeleteKey = 46;

// Click of cmdexitadd ("Add Item" / "Replace Item"); returns the refusal to show.
[[nodiscard]] std::optional<base::MessageRequest> AddItemClick(PortfolioWindow& f);
// Clicks of cmdup and cmddown; position is the selected line's 0-based index (-1: none).
void MoveUpClick(PortfolioWindow& f, int position);
void MoveDownClick(PortfolioWindow& f, int position);
// KeyDown of the portfolio window, which sees keys before the focused control.
void PortfolioKeyDown(PortfolioWindow& f, int& keyCode);

void DepthTextChange(PortfolioWindow& f);
void ElevationTextChange(PortfolioWindow& f);
// KeyPress of DTEXT and ETEXT: Enter is discarded.
void DepthElevationKeyPress(int& keyAscii);
void BranchClick(PortfolioWindow& f);

}  // namespace vesk
