// The portfolio window's files, read into the program state and written from it. The readers and
// writers return values; here they are put into the program, and what they report is shown.
#include "platform/forms/ScopedFlag.h"
#include "platform/base/Prompt.h"
#include "postprocessor/app/ProgramForms.h"
#include "postprocessor/app/frmadd.h"
#include "postprocessor/portfolio/PortfolioFormat.h"
#include "postprocessor/portfolio/PortfolioLoader.h"
#include "postprocessor/portfolio/PortfolioWriter.h"
#include "postprocessor/portfolio/SettingsFile.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

ScreenTwips Screen() { return {windowForms.screenWidthTwips, windowForms.screenHeightTwips}; }

// Gathers the parts of the state that LoadPortfolio hands over as its starting point and
// WritePortfolioFile as the content to save. The path and the changed mark travel separately.
Portfolio PortfolioInMemory() {
  Portfolio value;
  value.units = portfolio.portfolioUnits;
  value.window = portfolio.window;
  value.item = portfolio.item;
  value.itemCount = portfolio.itemCount;
  return value;
}

// A font the window cannot take gives way to the one the file's font size chooses.
void ApplyFont(window1& form, const FontChoice& font) {
  // The font choice brings a name and a size only, so the weight is read from the form first and
  // carried into both attempts; a bold window stays bold with either font.
  const bool bold = form.Font().bold;
  if (!form.SetFont({font.stored.name, font.stored.size, bold}))
    form.SetFont({font.fallback.name, font.fallback.size, bold});
}

// Left, width, top and height in this order, as the windows have always been placed.
void ApplyPlacement(window1& form, const PlotWindowSettings& s) {
  form.SetLeft(s.windowLeft);
  form.SetWidth(s.windowWidth);
  form.SetTop(s.windowTop);
  form.SetHeight(s.windowHeight);
}

}  // namespace

std::optional<std::string> frmadd::AskForRunFolder(const std::string& prompt) {
  return base::InputBox(prompt);
}

// Packs the state into a request, lets the loader work from it, and puts back what it returns. The
// results are copied before the failure is looked at, so a load that fails still replaces the
// path, windows, items and item count with whatever came back.
void frmadd::LoadPortfolio() {
  PortfolioLoadRequest request;
  request.path = portfolio.portfolioPath;
  request.start = PortfolioInMemory();
  request.dataFolder = programSettings.dataFolder;
  request.programFolder = programSettings.programFolder;
  request.screen = Screen();
  request.plotFormFont = windowForms.plotFormFont;
  request.mainFormFont = windowForms.mainFormFont;
  request.autoConvert = programFlags.autoConvert == 1;

  // The handlers stay quiet while the load asks, the plot windows are placed and the repairs
  // are shown.
  forms::ScopedFlag muted(programFlags.ignoreEvents);
  // The vesk:: is needed: inside this member the bare name would find frmadd::LoadPortfolio
  // itself.
  const LoadedPortfolio loaded = vesk::LoadPortfolio(request, *this);
  portfolio.portfolioPath = loaded.path;
  portfolio.window = loaded.portfolio.window;
  portfolio.item = loaded.portfolio.item;
  portfolio.itemCount = loaded.portfolio.itemCount;
  if (loaded.folderSupplied) portfolio.portfolioChanged = 1;
  for (int w = 1; w <= kPlotWindows; ++w) {
    window1& form = Forms().PlotWindow(w);
    // Font and place are optional, each without regard to the other. ApplyPlacement reads
    // portfolio.window, so the loaded windows must already have been copied there.
    if (loaded.windowForm[w].font) ApplyFont(form, *loaded.windowForm[w].font);
    if (loaded.windowForm[w].placed) ApplyPlacement(form, portfolio.window[w]);
  }
  // An empty entry leaves the run table's earlier header or handle standing; the working values
  // below follow the same rule.
  for (int i = 1; i <= kMaxItems; ++i) {
    if (loaded.runHeader[i]) runs.runHeader[i] = *loaded.runHeader[i];
    if (loaded.runHandle[i]) runs.runHandle[i] = *loaded.runHandle[i];
  }
  const RunWorkingValues& working = loaded.working;
  if (working.currentItemIndex) runList.currentItemIndex = *working.currentItemIndex;
  if (working.currentRunDirectory) runList.currentRunDirectory = *working.currentRunDirectory;
  if (working.currentRunName) runList.currentRunName = *working.currentRunName;
  for (const PortfolioNotice& notice : loaded.notices)
    base::MsgBox(notice.message, base::MsgButtons::OK,
                 notice.warning ? base::MsgIcon::Exclamation : base::MsgIcon::None);
  if (loaded.failure)
    base::MsgBox(loaded.failure->message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
  // Restored here rather than at the end of the scope, so that dirbox1_Click below runs with the
  // flag as it stood before the load. The message boxes above come while it is still set.
  muted.Restore();
  if (!loaded.failure) return;
  // A reading failure only changes the caption. The next three kinds go on as if the folder list
  // had been clicked, and a missing constituent needs nothing beyond the message already shown.
  switch (loaded.failure->kind) {
    case PortfolioLoadFailure::Reading: SetCaption("New Portfolio"); break;
    case PortfolioLoadFailure::RunFolderNotGiven:
    case PortfolioLoadFailure::CommandRunIncomplete:
    case PortfolioLoadFailure::TracesItem: dirbox1_Click(); break;
    case PortfolioLoadFailure::ConstituentMissing: break;
  }
}

// Font and place come from the live plot windows, not from the stored settings, so a window moved
// since the load is saved where it now stands.
void frmadd::WritePortfolioFile() {
  base::Array1<PlotWindowForm> windowForm(kPlotWindows);
  for (int w = 1; w <= kPlotWindows; ++w) {
    const window1& form = Forms().PlotWindow(w);
    windowForm[w] = {{form.Font().name, static_cast<float>(form.Font().size)},
                     {form.Left(), form.Top(), form.Width(), form.Height()}};
  }
  const base::Status<PortfolioWriteError> written =
      vesk::WritePortfolioFile(portfolio.portfolioPath, PortfolioInMemory(), windowForm, Screen());
  // A save takes the axes as they are for every window's saved copies, written or not.
  for (int w = 1; w <= kPlotWindows; ++w) SaveAxes(portfolio.window[w]);
  // The method returns nothing; after a failed save it is the emptied portfolioPath that shows it
  // in the state.
  if (!written) {
    base::MsgBox(written.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    portfolio.portfolioPath.clear();
  }
}

// Returns true when the reader gave contents, even if it also reported an error. The state is
// overwritten in either case, with the defaults of SettingsFileContents when nothing came.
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
