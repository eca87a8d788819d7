/*
 * Checks the whole portfolio before plotting it. PlotClick resets the plot state and captions,
 * rebuilds the window types, and then tests in turn for items that conflict with their window's
 * type, for too many or too few items per window, and for runs that cannot be plotted. The first
 * failure comes back as a message with the editor still showing; after a full pass the editor is
 * hidden and the windows are drawn. An empty portfolio ends early without a message.
 */
#include "postprocessor/editor/PlotCommand.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "postprocessor/editor/PortfolioWindow.h"
#include "postprocessor/editor/WindowTypes.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/ReplotAllWindows.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"

namespace vesk {
namespace {

constexpr char kCR = '\r';
constexpr char kQuote = '"';

std::string TypeName(int16_t type) {
  const auto& names = builtInTables.plotTypeName;
  // A type outside the table gives an empty name, so a message can still be built from it.
  return type >= 0 && type <= 10 ? names[type] : std::string();
}

std::string WindowLine(int w) {
  return "Window number " + base::NumberTextTrimmed(w) + " is type " + kQuote +
         TypeName(portfolio.window[w].windowType) + kQuote + kCR;
}

// The refusal of the first window whose items break its type's limit; nullopt when all fit.
std::optional<base::MessageRequest> CountsRefused() {
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings& s = portfolio.window[w];
    // Cleared on each check, before untyped windows are skipped, so a flag from an earlier plot
    // doesn't linger.
    plotCommand.windowMixedConstituents[w] = 0;
    const int16_t type = s.windowType;
    if (type == 0) continue;
    int count = 0;
    int16_t reference = 0;
    for (int i = 1; i <= portfolio.itemCount; ++i) {
      const PortfolioItem& item = portfolio.item[i];
      if (item.itemWindow != w) continue;
      // The first item sets the reference, and one differing item is enough to mark the window:
      // constituents 1, 1 and 4 set the flag, while 1 and 1 leave it at 0.
      if (++count == 1) {
        reference = item.itemConstituent;
      } else if (item.itemConstituent != reference) {
        plotCommand.windowMixedConstituents[w] = 1;
      }
    }
    std::string limit;
    if (type == kAnimation || type == kTimeDepth || type == kZoneVolume || type == kAvgConst) {
      // Having no item is refused as well as having several.
      if (count != 1) limit = "There can be only 1 item plotted on this page";
    } else if (type == kProfile || type == kTimeSeries || type == kDamReleases) {
      // The multiplot setting decides the limit: 12 items pass with the flag at 1 but are refused
      // with it at 0.
      if (s.multiplotFlag == 0 && count > 10) limit = "There can be only 10 items plotted on this page";
      if (s.multiplotFlag == 1 && count > 15) limit = "There can be only 15 items plotted on this page";
    }
    if (!limit.empty()) {
      return base::Warning(WindowLine(w) + limit + kCR + kCR + "You must resolve this problem before proceeding");
    }
  }
  return std::nullopt;
}

}  // namespace

std::string WindowCaptionPrefix(const std::string& portfolioPath) {
  if (portfolioPath.empty()) return "(new)-";
  // Upper case is used for the search alone; the name is cut from the path as given.
  // "runs/Lake.fol" gives "Lake-", so window 2 is captioned "Lake-2". A path without the extension
  // gives just "-".
  const size_t p = base::ToUpper(portfolioPath).find(".FOL");
  std::string collected;
  if (p != std::string::npos) {
    size_t start = p;
    while (start > 0 && portfolioPath[start - 1] != '\\' && portfolioPath[start - 1] != '/') --start;
    collected = portfolioPath.substr(start, p - start);
  }
  return collected + "-";
}

std::optional<base::MessageRequest> PlotClick(PortfolioWindow& f) {
  plotCommand.windowCaptionPrefix = WindowCaptionPrefix(portfolio.portfolioPath);
  plotCommand.animationTickBusy = 0;
  plotCommand.redrawSameFrame = 0;
  for (int n = 1; n <= kPlotWindows; ++n) {
    f.SetPlotWindowCaption(n, plotCommand.windowCaptionPrefix + std::to_string(n));
  }
  f.StopSplashTimer();
  if (portfolio.itemCount == 0) return std::nullopt;
  for (int w = 1; w <= kPlotWindows; ++w) {
    plotCommand.windowResizePending[w] = 0;
    // Sums and count are reset together, so statistics of an earlier plot don't carry into this
    // one.
    DrawCacheOf(w).profileStatSums.Fill(0);
    DrawCacheOf(w).profileStatCount = 0;
  }
  RebuildWindowTypes();
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    const PortfolioItem& item = portfolio.item[i];
    const int w = item.itemWindow;
    // The range test guards the array access after it. Items assigned to no valid window are
    // passed over, and CountsRefused ignores them too.
    if (w < 1 || w > kPlotWindows || portfolio.window[w].windowType == item.itemPlotType) continue;
    return base::Warning(WindowLine(w) + "Item number   " + base::NumberTextTrimmed(i) + " is type " + kQuote +
                         TypeName(item.itemPlotType) + kQuote + kCR + kCR +
                         "You must resolve this conflict before proceeding");
  }
  if (auto refused = CountsRefused()) return refused;
  // No reader exists for the data of command-file runs: say so rather than draw nothing.
  for (int i = 1; i <= portfolio.itemCount; ++i) {
    const PortfolioItem& item = portfolio.item[i];
    if (item.itemModelType != kCommandFileRun) continue;
    return base::Warning("Item number " + base::NumberTextTrimmed(i) + " uses the run " + kQuote + item.itemRunName +
                         kQuote + ", which is described by a command file (.cmd)." + kCR +
                         "Runs of this kind cannot be plotted.");
  }
  // Reached after all refusals, so the editor stays open while there is still something to
  // correct.
  f.Hide();
  ReplotAllWindows();
  return std::nullopt;
}

}  // namespace vesk
