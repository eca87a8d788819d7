#pragma once
// The forms that the plot windows and their commands reach: the six plot windows, the composition
// form, the dialogs they open and the portfolio window they go back to. The program's forms are
// them while they live, so that the plot windows call no form of the program's top directly.
#include <string>

#include "postprocessor/draw/WindowDrawCache.h"
#include "postprocessor/windows/DeferredCommands.h"
#include "postprocessor/windows/PlotEditors.h"

namespace vesk {

namespace dialogs {
class frmchange;
class frmchng2;
class frmcheck;
class frmtime;
class picktype;
class frmcriteria;
class frmstat;
class frmwithdraw;
}
class bigform;
class setupavi;
class window1;

class FormsOfPlotWindows {
 public:
  // Plot window w = 1..6.
  virtual window1& PlotWindow(int w) = 0;
  virtual vesk::bigform& CompositionForm() = 0;
  virtual vesk::setupavi& AviSetup() = 0;
  virtual dialogs::frmcheck& CompatibilityReport() = 0;
  // "Add Plot Item", the chooser of a right click on an Animation window's field.
  virtual dialogs::picktype& AddItemChooser() = 0;
  // "Select Time", for the starting day of an Animation window.
  virtual dialogs::frmtime& TimeDialog() = 0;
  virtual dialogs::frmcriteria& CriteriaDialog() = 0;
  virtual dialogs::frmwithdraw& WithdrawalDialog() = 0;
  virtual dialogs::frmstat& StatisticsBox() = 0;
  // "Legend Options" of a legend row, and its reduced variant of a Traces row.
  virtual dialogs::frmchange& LegendOptions() = 0;
  virtual dialogs::frmchng2& TracesLegendOptions() = 0;
  // The plot-window commands that wait for a long draw to end, and the dialogs that clicks open.
  virtual DeferredCommands& WaitingCommands() = 0;
  virtual const PlotEditors& Editors() = 0;
  // The file-name dialog, its answer left where every file dialog leaves it.
  virtual void ChooseFileName(const std::string& caption, const std::string& extension, const std::string& folder,
                              const std::string& fileLabel, const std::string& filesLabel) = 0;
  // The second file chooser listing the files of `folder` with `extension`, the entry named as
  // `present`'s file selected when there is one; the answer left in fileDialogResult.
  virtual void ChooseListedFile(const std::string& caption, const std::string& extension, const std::string& folder,
                                const std::string& filesLabel, const std::string& present) = 0;
  // The portfolio window again after the plot windows close: centred on the screen unless it is
  // minimised, its item list brought up to date.
  virtual void ShowPortfolioWindow() = 0;

 protected:
  FormsOfPlotWindows();
  ~FormsOfPlotWindows();
  FormsOfPlotWindows(const FormsOfPlotWindows&) = delete;
  FormsOfPlotWindows& operator=(const FormsOfPlotWindows&) = delete;

 private:
  FormsOfPlotWindows* m_previous;
};

FormsOfPlotWindows& PlotWindowForms();
bool PlotWindowFormsInstalled();
// What the last draws of plot window w = 1..6 left, which the window keeps.
WindowDrawCache& DrawCacheOf(int w);

}  // namespace vesk
