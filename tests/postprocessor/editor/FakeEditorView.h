/*
 * Keeps the state of the editor's controls in public fields, so a test can set it up, call the
 * editor's free functions and read the result back. Setters with an event store the new value
 * first and then call the editor's handler, which receives this object and may call back into it.
 * The text, plot type and window setters return early when nothing changes, which ends such call
 * chains. Run, item and table data come from the program's globals, so these must be filled before
 * the run's constituent list is filled or an item line is selected.
 */
#pragma once
// The portfolio window's editor controls as plain values, with the controls' event rules: an
// option switched on from code runs its Click, a list or combo selection runs its Click, a box
// written with a new text runs its Change. The constituent lists and run choice that the portfolio
// window provides are stood in for with their plainest form.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "postprocessor/editor/EditorView.h"
#include "postprocessor/editor/ItemEditing.h"
#include "postprocessor/editor/ItemSelection.h"
#include "postprocessor/editor/PlotTypeSelection.h"
#include "postprocessor/state.h"
#include "postprocessor/state/tables.h"
#include "tests/postprocessor/dialogs/FakeDialogViews.h"

namespace vesk {

class FakeEditorView : public EditorView {
 public:
  int16_t SelectedPlotType() const override { return plotType; }
  // The type is stored before PlotTypeClick runs, so the handler already reads the new type from
  // SelectedPlotType. The enabled table is not consulted here.
  void SelectPlotTypeOption(int16_t type) override {
    if (plotType == type) return;
    plotType = type;
    PlotTypeClick(*this, type);
  }
  void SetPlotTypeEnabled(int16_t type, bool enabled) override { plotTypeEnabled[type] = enabled; }

  bool WindowOption(int w) const override { return window == w; }
  // One number stands for the whole option group, so switching on window 3 while 2 is on switches
  // 2 off without an event. Switching off counts only for the selected window: with 3 selected,
  // switching off 2 changes nothing, while switching off 3 leaves 0, no window, and runs no Click.
  void SetWindowOption(int w, bool on) override {
    if (!on) {
      if (window == w) window = 0;
      return;
    }
    if (window == w) return;
    window = w;
    WindowOptionClick(*this, w);
  }
  bool WindowOptionEnabled(int w) const override { return windowEnabled[w]; }
  void SetWindowOptionEnabled(int w, bool enabled) override { windowEnabled[w] = enabled; }

  void ShowGroup(EditorGroup group, bool visible) override { shown[group] = visible; }

  std::string DayText() const override { return day; }
  void SetDayText(const std::string& text) override {
    if (day == text) return;
    day = text;
    DayBoxChange(*this);
  }
  std::string DepthText() const override { return depth; }
  // The change handlers of the depth and elevation boxes can write to the other box. The equality
  // check stops the two from calling each other without end.
  void SetDepthText(const std::string& text) override {
    if (depth == text) return;
    depth = text;
    DepthTextChange(*this);
  }
  std::string ElevationText() const override { return elevation; }
  void SetElevationText(const std::string& text) override {
    if (elevation == text) return;
    elevation = text;
    ElevationTextChange(*this);
  }

  // Modes other than 1 and 2 leave the list and its selection as they were. The codes are not
  // touched in any mode, so ConstituentListCode still answers from the last run list.
  void FillBuiltInConstituentList(int mode) override {
    if (mode != 1 && mode != 2) return;
    constituents.clear();
    for (int row = 1; row <= (mode == 1 ? 17 : 16); ++row) constituents.push_back("row " + std::to_string(row));
    constituentIndex = -1;
  }
  // Row i of the list, counted from 0, belongs to codes[i + 1], because position 0 of codes holds
  // a placeholder. A variant 2 run with the single constituent 12 in mode 3 gives the codes 12,
  // 22, 25 at list indexes 0, 1 and 2.
  void FillRunConstituentList(int slot, int mode) override {
    constituents.clear();
    codes.assign(1, 0);
    const RunHeader& run = runs.runHeader[slot];
    for (int i = 1; i <= static_cast<int>(run.runTimes[kConstituentCountColumn]); ++i) {
      AddCode(static_cast<int16_t>(run.constituentCode[i]));
    }
    const bool variant2 = portfolio.item[slot].itemFileVariant == 2;
    AddCode(22);
    // Codes 23 and 24 are left out both in mode 2 and for a variant 2 item, which moves a
    // following 25 up by two rows.
    if (mode != 2 && !variant2) {
      AddCode(23);
      AddCode(24);
    }
    if (mode == 3) AddCode(25);
    constituentIndex = -1;
  }
  // Adds a text without a code, so a position past the end of codes reads as code 0.
  void AddConstituentEntry(const std::string& text) override { constituents.push_back(text); }
  int ConstituentCount() const override { return static_cast<int>(constituents.size()); }
  int ConstituentIndex() const override { return constituentIndex; }
  void SetConstituentIndex(int index) override { constituentIndex = index; }
  // Positions count from 1, while ConstituentIndex counts from 0. Position 0 and positions past
  // the end give code 0.
  int16_t ConstituentListCode(int position) const override {
    return position >= 1 && position < static_cast<int>(codes.size()) ? codes[position] : int16_t{0};
  }

  void ClearLocations() override {
    locations.clear();
    locationIndex = -1;
  }
  void AddLocation(const std::string& text) override { locations.push_back(text); }
  int LocationCount() const override { return static_cast<int>(locations.size()); }
  int LocationIndex() const override { return locationIndex; }
  // Has no check for an unchanged index: choosing the same location again disables PLOT too. With
  // ignoreEvents at 1 only the index changes.
  void SetLocationIndex(int index) override {
    locationIndex = index;
    if (programFlags.ignoreEvents != 1) plotEnabled = false;
  }
  std::string LocationText() const override {
    return locationIndex >= 0 && locationIndex < LocationCount() ? locations[locationIndex] : "";
  }

  void ClearBranches() override {
    branches.clear();
    branchIndex = -1;
  }
  void AddBranch(const std::string& text) override { branches.push_back(text); }
  int BranchCount() const override { return static_cast<int>(branches.size()); }
  int BranchIndex() const override { return branchIndex; }
  // BranchClick runs even when the index stays the same. ClearBranches resets the index directly
  // and so runs no event.
  void SetBranchIndex(int index) override {
    branchIndex = index;
    BranchClick(*this);
  }

  void SetPlotEnabled(bool enabled) override { plotEnabled = enabled; }
  void SetAddCaption(const std::string& caption) override { addCaption = caption; }
  void FocusAddButton() override { ++addFocused; }
  void SetAutoprofileEnabled(bool enabled) override { autoprofileEnabled = enabled; }
  bool ActiveControlIsTextBox() const override { return textBoxFocused; }

  std::string CurrentRunName() const override { return runName; }
  std::string CurrentRunDirectory() const override { return runDirectory; }
  std::string DataFolder() const override { return "/data/"; }
  void RestoreRunChoiceControls() override { ++runControlsRestored; }
  void SetRunFolder(const std::string& folder, bool) override { runDirectory = folder; }
  // Only tells whether the name is in listedRuns; it selects nothing and leaves the current run as
  // it is.
  bool SelectListedRun(const std::string& name) override {
    for (const auto& listed : listedRuns) {
      if (listed == name) return true;
    }
    return false;
  }
  void ReselectRun() override {
    // Calling an empty std::function throws, so a test that sets no chooseRun gets no action here.
    if (chooseRun) chooseRun();
  }
  bool SelectedRunIsCommandRun() const override { return commandRunSelected; }

  void RefreshItemList() override {
    editorState.selectedItem = 0;
    SelectItemLine(portfolio.itemCount + 1);
  }
  // Lines count from 1, the handler's index from 0. There is no check for an unchanged line, so
  // selecting a line again loads its item anew.
  void SelectItemLine(int position) override {
    itemLine = position;
    ItemListClick(*this, position - 1);
  }

  void SetPlotWindowCaption(int w, const std::string& caption) override { captions[w] = caption; }
  void StopAboutTimer() override { aboutTimerStopped = true; }
  void HidePortfolioWindow() override { portfolioHidden = true; }
  void ReplotAllWindows() override { ++replotted; }

  CriteriaView& CriteriaDialog() override { return criteria; }
  TimeView& TimeDialog() override { return time; }

  // As the user's click on an option: it runs Click when the option goes on.
  void ClickPlotType(int16_t type) { SelectPlotTypeOption(type); }
  void ClickWindow(int w) { SetWindowOption(w, true); }
  // A group that ShowGroup was never called for counts as hidden. The lookup uses find because
  // operator[] would insert an entry, which a const method cannot do.
  bool Shown(EditorGroup group) const {
    const auto it = shown.find(group);
    return it != shown.end() && it->second;
  }

  int16_t plotType = 0;
  // Indexed directly by plot type, so valid types are 0 to 7. Types 6 and 7 start disabled.
  bool plotTypeEnabled[8] = {true, true, true, true, true, true, false, false};
  // 0 means that no window is selected; the per-window arrays have 7 places so that windows 1 to 6
  // index them directly.
  int window = 0;
  bool windowEnabled[7] = {true, true, true, true, true, true, true};
  std::map<EditorGroup, bool> shown;
  std::string day, depth, elevation;
  std::vector<std::string> constituents;
  std::vector<int16_t> codes{0};
  int constituentIndex = -1;
  std::vector<std::string> locations;
  int locationIndex = -1;
  std::vector<std::string> branches;
  int branchIndex = -1;
  bool plotEnabled = true;
  std::string addCaption;
  int addFocused = 0;
  bool autoprofileEnabled = false;
  bool textBoxFocused = false;
  std::string runName, runDirectory;
  std::vector<std::string> listedRuns;
  std::function<void()> chooseRun;
  bool commandRunSelected = false;
  int runControlsRestored = 0;
  int itemLine = 0;
  std::string captions[7];
  bool aboutTimerStopped = false, portfolioHidden = false;
  int replotted = 0;
  FakeCriteriaView criteria;
  FakeTimeView time;

 private:
  // Adds to both lists together to keep rows and codes in step. A code outside the text table
  // still gets a row, with an empty text, so later rows do not shift.
  void AddCode(int16_t code) {
    const auto& texts = builtInTables.constituents.w2ConstListText;
    constituents.push_back(texts.InRange(code) ? texts[code] : "");
    codes.push_back(code);
  }
};

}  // namespace vesk
