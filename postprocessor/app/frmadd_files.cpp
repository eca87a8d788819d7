// The portfolio window's files, read into the program state and written from it. The readers and
// writers return values; here they are put into the program, and what they report is shown.
#include "platform/base/Prompt.h"
#include "postprocessor/app/frmadd.h"
#include "postprocessor/portfolio/SettingsFile.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

ScreenTwips Screen() { return {windowForms.screenWidthTwips, windowForms.screenHeightTwips}; }

}  // namespace

bool frmadd::ReadSettingsFile() {
  const std::optional<SettingsFileRead> read =
      vesk::ReadSettingsFile(programSettings.dataFolder, Screen());
  const SettingsFileContents contents = read ? read->contents : SettingsFileContents{};
  portfolio.portfolioPath = contents.portfolioPath;
  portfolio.portfolioUnits = contents.portfolioUnits;
  programSettings.siUnits = contents.siUnits;
  programSettings.kmDistances = contents.kmDistances;
  programSettings.surferEnabled = contents.surferEnabled;
  if (const std::optional<FormPlacement>& placed = contents.portfolioForm;
      placed && placed->width > 0 && placed->height > 0)
    Move(placed->left, placed->top, placed->width, placed->height);
  recentLists.recentPortfolios = contents.recent.recentPortfolios;
  recentLists.recentPortfolioCount = contents.recent.recentPortfolioCount;
  recentLists.recentRunFiles = contents.recent.recentRunFiles;
  recentLists.recentRunFileCount = contents.recent.recentRunFileCount;
  if (read && read->error)
    base::MsgBox(read->error->message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
  return read.has_value();
}

void frmadd::WriteSettingsFile() {
  SettingsFileContents contents;
  contents.portfolioForm = FormPlacement{Left(), Top(), Width(), Height()};
  contents.portfolioPath = portfolio.portfolioPath;
  contents.portfolioUnits = portfolio.portfolioUnits;
  contents.surferEnabled = programSettings.surferEnabled;
  contents.recent = recentLists;
  // The exit goes on whether or not the file could be written.
  vesk::WriteSettingsFile(programSettings.dataFolder, contents);
}

}  // namespace vesk
