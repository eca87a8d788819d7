#pragma once
// Loads a portfolio file of any version into the portfolio in memory, checks every item against
// its run and repairs what the run cannot honour.

namespace vesk {

// Loads portfolio.portfolioPath (a bare file name lies in the data folder). Afterwards itemCount
// and slots 1..itemCount hold the portfolio, or itemCount is 0 after a failure, which the user is
// told of. Holds ignoreEvents at 1 while it runs and clears it on every exit.
void LoadPortfolio();

}  // namespace vesk
