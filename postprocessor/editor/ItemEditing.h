#pragma once
// Storing the edited item, moving and deleting items, and the editor's Depth and Elevation boxes
// and branch combo.
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {

class PortfolioWindow;

// How a new item shows: the window's default colour, location and depth texts, the time in the
// legend, no field data, markers of size 3.
void SetItemDisplayDefaults(PortfolioItem& item);
// The window of a portfolio's first or only item: default scales, titles, bands and hydrograph
// scales, legend and smoothing on, dates on the axis, no panel, markers or colour options.
void SetOnlyItemWindowDefaults(PlotWindowSettings& s);

inline constexpr int kDeleteKey = 46;

// Click of cmdexitadd ("Add Item" / "Replace Item").
void AddItemClick(PortfolioWindow& f);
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
