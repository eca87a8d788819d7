#pragma once
// PLOT: names the plot windows after the portfolio file, checks that the items fit the windows and
// has every used window drawn.
#include <optional>
#include <string>

#include "platform/base/Message.h"

namespace vesk {

class PortfolioWindow;

// The caption prefix of the plot windows for a portfolio path: "Lake-" for "C:\Runs\Lake.fol",
// "(new)-" for an unsaved portfolio.
std::string WindowCaptionPrefix(const std::string& portfolioPath);

// Click of cmdgoplot; returns the refusal to show when the items do not fit their windows.
[[nodiscard]] std::optional<base::MessageRequest> PlotClick(PortfolioWindow& f);

}  // namespace vesk
