#pragma once
// Saves the portfolio in memory in the newest file version.

namespace vesk {

// Writes the portfolio to portfolio.portfolioPath, beside the old file and renamed over it, so a
// failed write leaves the old file whole. Sets every window's saved axis copies from its axes.
// On failure shows the system's message and empties portfolioPath.
void WritePortfolioFile();

}  // namespace vesk
