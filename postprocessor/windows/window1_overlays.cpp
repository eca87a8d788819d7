// What a plot window adds to its plot or compares it with: the previous and next day, dates in the
// legend, a second run, the calendar date, outlets, tributaries, vectors, the mirrored
// orientation, the difference to another run, and a Time-Depth window's picture mode.
#include <optional>

#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/dialogs/CompatibilityCheck.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

namespace {

// The portfolio window's open dialog for a second run's plot file; nullopt when cancelled.
std::optional<std::string> ChooseRunFile(const std::string& folder) {
  base::FileDialogRequest request;
  request.mode = base::FileDialogMode::Open;
  request.filter = "W2 Runs (*.w2p)|*.w2p";
  request.initialFolder = base::ResolvePath(folder);
  return base::ChooseFile(request);
}

// The range test comes before the index, since a window's mainItem may lie outside 1 to kMaxItems.
// The empty result then goes to the dialog as its folder.
std::string FolderOfItem(int item) {
  return item >= 1 && item <= kMaxItems ? portfolio.item[static_cast<size_t>(item)].itemFolder : std::string();
}

// The common pattern of the switches: the mark flipped by the command, the setting following it,
// and a plain redraw.
template <typename Setting>
void Toggle(window1& form, forms::MenuItem& item, Setting PlotWindowSettings::*setting, bool duringAnimation) {
  // A refusal comes before the flip, so mark and setting stay as they were. The member pointer
  // picks the setting, and the template lets settings of different types share this code.
  if (!duringAnimation && startup.animationRunning == 1) return;
  portfolio.portfolioChanged = 1;
  item.SetChecked(!item.Checked());
  form.MakeCurrent();
  portfolio.window[form.Number()].*setting = item.Checked() ? 1 : 0;
  form.DrawOnScreen();
}

}  // namespace

// Entries that act on all profile windows share one handler per setting and pass the flag to
// store: 1 for the "on" entry, 0 for the "off" entry. Each handler captures this, so it may run
// only while the window exists.
void window1::ConnectCommandMenus() {
  cmdhydro.Click = [this] { cmdhydro_Click(); };
  cmdprofile.Click = [this] { cmdprofile_Click(); };
  cmdiso.Click = [this] { cmdiso_Click(); };
  cmdstat1.Click = [this] { cmdstat1_Click(); };
  cmdstaton.Click = [this] { StatisticsAll_Click(1); };
  cmdstatoff.Click = [this] { StatisticsAll_Click(0); };
  cmdoverall.Click = [this] { cmdoverall_Click(); };
  cmdtable.Click = [this] { cmdtable_Click(); };
  cmdselect.Click = [this] { cmdselect_Click(); };
  cmdmark.Click = [this] { cmdmark_Click(); };
  cmdthreeday2.Click = [this] { cmdthreeday2_Click(); };
  cmd3dayon.Click = [this] { MultidayAll_Click(1); };
  cmd3dayoff.Click = [this] { MultidayAll_Click(0); };
  cmddatel2.Click = [this] { cmddatel2_Click(); };
  cmddatelon.Click = [this] { LegendDateAll_Click(1); };
  cmddateloff.Click = [this] { LegendDateAll_Click(0); };
  cmd2nd1.Click = [this] { cmd2nd1_Click(); };
  cmd2ndall.Click = [this] { cmd2ndall_Click(); };
  cmd2ndoff.Click = [this] { cmd2ndoff_Click(); };
  cmddate.Click = [this] { cmddate_Click(); };
  cmdoutlet.Click = [this] { cmdoutlet_Click(); };
  cmdtrib.Click = [this] { cmdtrib_Click(); };
  cmdvel.Click = [this] { cmdvel_Click(); };
  cmdorientation.Click = [this] { cmdorientation_Click(); };
  cmddiff.Click = [this] { cmddiff_Click(); };
  cmdsurf.Click = [this] { cmdsurf_Click(); };
}

// The last argument tells whether the command works during an animation: the multiday and legend
// date switches do, the three after them are refused.
void window1::cmdthreeday2_Click() { Toggle(*this, cmdthreeday2, &PlotWindowSettings::multidayFlag, true); }
void window1::cmddatel2_Click() { Toggle(*this, cmddatel2, &PlotWindowSettings::legendDateFlag, true); }
void window1::cmddate_Click() { Toggle(*this, cmddate, &PlotWindowSettings::dateOption, false); }
void window1::cmdoutlet_Click() { Toggle(*this, cmdoutlet, &PlotWindowSettings::outletOption, false); }
void window1::cmdtrib_Click() { Toggle(*this, cmdtrib, &PlotWindowSettings::tribOption, false); }

// The name passed on is the menu entry another profile window must be showing to receive the flag;
// this window receives it regardless.
void window1::MultidayAll_Click(int16_t flag) {
  if (startup.animationRunning == 1) return;
  portfolio.portfolioChanged = 1;
  ApplyToProfileWindows("cmdthreeday", [flag](int k) { portfolio.window[k].multidayFlag = flag; });
}

void window1::LegendDateAll_Click(int16_t flag) {
  if (startup.animationRunning == 1) return;
  portfolio.portfolioChanged = 1;
  ApplyToProfileWindows("cmddatel", [flag](int k) { portfolio.window[k].legendDateFlag = flag; });
}

// The flag is cleared first and stays set only if a file is chosen. Cancel clears both flag and
// mark and returns without a redraw. Switching off keeps secondModelFile, but switching on again
// asks for a file anew.
void window1::cmd2nd1_Click() {
  portfolio.portfolioChanged = 1;
  cmd2nd1.SetChecked(!cmd2nd1.Checked());
  MakeCurrent();
  PlotWindowSettings& s = portfolio.window[m_number];
  s.secondProfileFlag = 0;
  if (cmd2nd1.Checked()) {
    s.secondProfileFlag = 1;
    // The dialog starts in the folder of portfolio item 1, whatever this window plots;
    // cmddiff_Click starts from the window's own main item instead.
    const std::optional<std::string> file = ChooseRunFile(FolderOfItem(1));
    if (!file) {
      s.secondProfileFlag = 0;
      cmd2nd1.SetChecked(false);
      return;
    }
    s.secondModelFile = *file;
  }
  DrawOnScreen();
}

// The file is asked for once, before the loop, and the one answer goes to this window and the
// other matching ones. Holding file by reference works because ApplyToProfileWindows makes its
// calls before returning.
void window1::cmd2ndall_Click() {
  portfolio.portfolioChanged = 1;
  const std::optional<std::string> file = ChooseRunFile(FolderOfItem(1));
  // Cancelled, the second run goes off everywhere; the windows keep the files they had.
  const int16_t chosen = file ? 1 : 0;
  ApplyToProfileWindows("cmdadd2", [&file, chosen](int k) {
    portfolio.window[k].secondProfileFlag = chosen;
    if (file) portfolio.window[k].secondModelFile = *file;
  });
}

// Only the flag is cleared; each window's secondModelFile keeps its name.
void window1::cmd2ndoff_Click() {
  portfolio.portfolioChanged = 1;
  ApplyToProfileWindows("cmdadd2", [](int k) { portfolio.window[k].secondProfileFlag = 0; });
}

void window1::cmdvel_Click() {
  if (startup.animationRunning == 1) return;
  portfolio.portfolioChanged = 1;
  cmdvel.SetChecked(!cmdvel.Checked());
  MakeCurrent();
  portfolio.window[m_number].arrowOption = cmdvel.Checked() ? 1 : 0;
  // With false no model grid is added, but the plot is still redrawn with redrawSameFrame set and
  // the grid lines drawn on top.
  RedrawWithGrid(false);
}

void window1::cmdorientation_Click() {
  if (startup.animationRunning == 1) return;
  portfolio.portfolioChanged = 1;
  MakeCurrent();
  int16_t& orientation = portfolio.window[m_number].orientation;
  // 1 becomes 0 and any other value becomes 1. The entry has no mark to flip, so the setting alone
  // holds the state.
  orientation = orientation == 1 ? 0 : 1;
  DrawSameFrame();
}

// Switching off clears the flag and redraws at once. Switching on sets it, asks for the other run,
// and keeps it only if a file is chosen and the compatibility check reports no mismatch.
void window1::cmddiff_Click() {
  if (startup.animationRunning == 1) return;
  portfolio.portfolioChanged = 1;
  cmddiff.SetChecked(!cmddiff.Checked());
  MakeCurrent();
  PlotWindowSettings& s = portfolio.window[m_number];
  s.differenceFlag = 0;
  if (!cmddiff.Checked()) return DrawOnScreen();
  s.differenceFlag = 1;
  const std::optional<std::string> file = ChooseRunFile(FolderOfItem(DrawCache().mainItem));
  if (!file) {
    // The mark follows the flag when the Animation menu next opens.
    s.differenceFlag = 0;
    return;
  }
  s.differenceFile = *file;
  // The report request is set before the check runs, and the verdict comes back in runMismatch
  // rather than as a return value. A mismatch turns the difference off but keeps differenceFile,
  // and the plot is redrawn either way.
  compatibility.showCompatibilityReport = 1;
  CheckRunCompatibility(PlotWindowForms().CompatibilityReport(), DrawCache().mainItem);
  if (compatibility.runMismatch == 1) s.differenceFlag = 0;
  DrawOnScreen();
}

// The picture mode belongs to the portfolio item, not to the window, so the item is looked up by
// window number first. With no valid item nothing changes and nothing is redrawn.
void window1::cmdsurf_Click() {
  if (programFlags.ignoreEvents == 1 || startup.animationRunning == 1) return;
  MakeCurrent();
  const int item = sharedDrawData.sections.windows.timeDepthItem[m_number];
  if (item < 1 || item > kMaxItems) return;
  PlotOption& picture = portfolio.item[static_cast<size_t>(item)].itemPlotOptions[2];
  // 0 becomes 1 and any other number becomes 0.
  picture = picture.Number() == 0 ? 1 : 0;
  DrawOnScreen();
}

}  // namespace vesk
