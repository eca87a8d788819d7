#pragma once
namespace vesk {

class PortfolioWindow;

// Click of cmdcrit ("Zone Criteria"): opens "Set Criteria" for the window chosen in the editor,
// with the zone limits of the chosen branch, and stores the limits when it closes.
void ZoneCriteriaClick(PortfolioWindow& f);

}  // namespace vesk
