#pragma once
// An item of a plot-file run placed in plot window w, as the portfolio editor leaves it: the run
// `runName` in `folder`, branch 1, the first constituent of the run. The tests of every renderer
// and of the driver start from it and set what their case needs.
#include <string>

#include "postprocessor/state/portfolio_model.h"

namespace testsupport {

inline vesk::PortfolioItem& AddRunItem(int w, const std::string& folder, const std::string& runName, int16_t plotType) {
  using namespace vesk;
  const int i = ++portfolio.itemCount;
  PortfolioItem& it = portfolio.item[static_cast<size_t>(i)];
  it.itemWindow = static_cast<int16_t>(w);
  it.itemFolder = folder + "/";
  it.itemRunName = runName;
  it.itemModelType = kPlotFileRun;
  it.itemPlotType = plotType;
  it.itemBranch = 1;
  it.itemConstituentPosition = 1;
  portfolio.window[static_cast<size_t>(w)].windowType = plotType;
  return it;
}

}  // namespace testsupport
