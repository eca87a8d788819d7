#pragma once
// What the item editor needs of the portfolio window's controls. frmadd implements it over its
// controls; tests implement it over plain values. As with the real controls, changing a control
// from code runs its event at once: switching an option on runs its Click, changing a list's or
// combo's selection runs its Click, writing a box runs its Change.
#include <cstdint>
#include <string>

namespace vesk {

class CriteriaView;
class TimeView;

// Editor controls shown and hidden together, each with its label.
enum class EditorGroup { Constituent, ZoneCriteria, Day, Location, Depth, Elevation, Branch };

class EditorView {
 public:
  virtual ~EditorView() = default;

  // Plot-type options by PlotType code 1..7.
  virtual int16_t SelectedPlotType() const = 0;  // 0 when none is on
  virtual void SelectPlotTypeOption(int16_t type) = 0;
  virtual void SetPlotTypeEnabled(int16_t type, bool enabled) = 0;

  // Window options Optwindow(w - 1) for windows w = 1..6.
  virtual bool WindowOption(int window) const = 0;
  virtual void SetWindowOption(int window, bool on) = 0;
  virtual bool WindowOptionEnabled(int window) const = 0;
  virtual void SetWindowOptionEnabled(int window, bool enabled) = 0;

  virtual void ShowGroup(EditorGroup group, bool visible) = 0;

  // TTEXT, DTEXT and ETEXT.
  virtual std::string DayText() const = 0;
  virtual void SetDayText(const std::string& text) = 0;
  virtual std::string DepthText() const = 0;
  virtual void SetDepthText(const std::string& text) = 0;
  virtual std::string ElevationText() const = 0;
  virtual void SetElevationText(const std::string& text) = 0;

  // lstconst, filled by the constituent-list procedures of the portfolio window.
  virtual void FillBuiltInConstituentList(int mode) = 0;
  virtual void FillRunConstituentList(int slot, int mode) = 0;
  virtual void AddConstituentEntry(const std::string& text) = 0;
  virtual int ConstituentCount() const = 0;
  virtual int ConstituentIndex() const = 0;  // -1: no selection
  virtual void SetConstituentIndex(int index) = 0;
  virtual int16_t ConstituentListCode(int position) const = 0;  // constituentListCodes, from 1

  // lstrivermile.
  virtual void ClearLocations() = 0;
  virtual void AddLocation(const std::string& text) = 0;
  virtual int LocationCount() const = 0;
  virtual int LocationIndex() const = 0;  // -1: no selection
  virtual void SetLocationIndex(int index) = 0;
  virtual std::string LocationText() const = 0;  // the selected entry's text

  // combranch.
  virtual void ClearBranches() = 0;
  virtual void AddBranch(const std::string& text) = 0;
  virtual int BranchCount() const = 0;
  virtual int BranchIndex() const = 0;  // -1: no selection
  virtual void SetBranchIndex(int index) = 0;

  // Buttons and menus.
  virtual void SetPlotEnabled(bool enabled) = 0;               // cmdgoplot
  virtual void SetAddCaption(const std::string& caption) = 0;  // cmdexitadd
  virtual void FocusAddButton() = 0;
  virtual void SetAutoprofileEnabled(bool enabled) = 0;        // cmdauto1
  virtual bool ActiveControlIsTextBox() const = 0;

  // Run choice (the run-selection procedures of the portfolio window).
  virtual std::string CurrentRunName() const = 0;
  virtual std::string CurrentRunDirectory() const = 0;
  virtual std::string DataFolder() const = 0;
  // lblold/oldrunlist by the recent run files, Drive1, lstadd and dirbox1 shown.
  virtual void RestoreRunChoiceControls() = 0;
  // dirbox1, Drive1 and currentRunDirectory on folder; with listRuns the folder's runs are listed
  // (as the boxes' change handlers do with events on).
  virtual void SetRunFolder(const std::string& folder, bool listRuns) = 0;
  // Lists the runs of the current folder keeping currentRunName, and selects the entries equal to
  // runName (without running the run choice). False when the run is not listed.
  virtual bool SelectListedRun(const std::string& runName) = 0;
  // Clears the run list's selection and restores it with events on, so the run choice reads the
  // selected run into slot 61 again.
  virtual void ReselectRun() = 0;
  // The run list has a selected entry whose command file names a fifth file that exists.
  virtual bool SelectedRunIsCommandRun() const = 0;

  // tlstitems.
  virtual void RefreshItemList() = 0;             // repaints and selects the "New Item" line
  virtual void SelectItemLine(int position) = 0;  // 1-based line

  // PLOT.
  virtual void SetPlotWindowCaption(int window, const std::string& caption) = 0;
  virtual void StopAboutTimer() = 0;
  virtual void HidePortfolioWindow() = 0;
  virtual void ReplotAllWindows() = 0;

  // The dialogs the editor opens.
  virtual CriteriaView& CriteriaDialog() = 0;
  virtual TimeView& TimeDialog() = 0;
};

}  // namespace vesk
