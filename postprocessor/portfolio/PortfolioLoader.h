#pragma once
// Loads a portfolio file of any version, checks every item against its run and repairs what the
// run cannot honour. The result is a value; the portfolio window puts it into the program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Array1.h"
#include "platform/base/Result.h"
#include "postprocessor/portfolio/PlotWindowForm.h"
#include "postprocessor/portfolio/Portfolio.h"
#include "postprocessor/portfolio/PortfolioQuestions.h"
#include "postprocessor/runfiles/RunHandle.h"
#include "postprocessor/runfiles/RunHeader.h"
#include "postprocessor/runfiles/RunLimits.h"

namespace vesk {

struct PortfolioLoadRequest {
  std::string path;  // a bare file name lies in the data folder
  // The portfolio in memory: fields that an older file lacks keep its values, and units is the
  // program's unit system, into which settings of the other one are converted.
  Portfolio start;
  std::string dataFolder, programFolder;
  ScreenTwips screen;
  // The fonts recorded at start-up, which a window takes when its stored font cannot be set.
  FormFont plotFormFont, mainFormFont;
  bool autoConvert = false;  // run-file lengths and elevations read in feet and miles
};

enum class PortfolioLoadFailure {
  Reading,               // the file cannot be read to its end or holds a value a field cannot take
  RunFolderNotGiven,     // a run file is missing and the user gave no other folder
  CommandRunIncomplete,  // a command-file run's plot or dam-release file is missing
  ConstituentMissing,    // an item's constituent is not among its run's
  TracesItem,            // Traces items cannot be loaded
};

// A message of a repair, in the order the repairs happened.
struct PortfolioNotice {
  std::string message;
  bool warning = true;  // a warning box; false for a plain message box
  bool operator==(const PortfolioNotice&) const = default;
};

struct FontChoice {
  FormFont stored;
  FormFont fallback;  // for a stored font that cannot be set
};

// What the file said of a plot-window form; empty parts were not reached.
struct LoadedWindowForm {
  std::optional<FontChoice> font;
  bool placed = false;  // the settings' windowLeft .. windowHeight were read: the form goes there
};

// The working values of the portfolio window that the load changed; empty ones keep theirs.
struct RunWorkingValues {
  std::optional<int16_t> currentItemIndex;
  std::optional<std::string> currentRunDirectory, currentRunName;
};

struct LoadedPortfolio {
  std::string path;  // as opened: a bare name joined to the data folder; empty after Reading
  // The start portfolio with what the file gave and the repairs made. itemCount is 0 after a
  // failure; the fields read before it are kept, as is everything else.
  Portfolio portfolio;
  base::Array1<LoadedWindowForm> windowForm{kPlotWindows};
  // The headers and run handles of the plot-file runs read, by item slot.
  base::Array1<std::optional<RunHeader>> runHeader{kMaxItems};
  base::Array1<std::optional<RunHandle>> runHandle{kMaxItems};
  // Those of the item checked last, or as a failure leaves them.
  RunWorkingValues working;
  bool folderSupplied = false;  // the user gave another folder for a missing run
  std::vector<PortfolioNotice> notices;
  std::optional<base::Error<PortfolioLoadFailure>> failure;  // message as shown, where: the file
};

LoadedPortfolio LoadPortfolio(const PortfolioLoadRequest& request, PortfolioQuestions& questions);

}  // namespace vesk
