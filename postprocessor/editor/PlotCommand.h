#pragma once
// PLOT: names the plot windows after the portfolio file, checks that the items fit the windows and
// has every used window drawn.
#include <string>

namespace vesk {

class PortfolioWindow;

// The caption prefix of the plot windows for a portfolio path: "Lake-" for "C:\Runs\Lake.fol",
// "(new)-" for an unsaved portfolio.
std::string WindowCaptionPrefix(const std::string& portfolioPath);

// Click of cmdgoplot.
void PlotClick(PortfolioWindow& f);

}  // namespace vesk
