#pragma once
// What the portfolio editor's logic reads and sets on the portfolio window (frmadd): its controls
// under their own names, the window's procedures the editor calls, and the dialogs and plot
// windows the editor opens from it. The portfolio window hands itself to the editor as one.
#include <cstdint>
#include <string>

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"

namespace vesk {

namespace dialogs {
class frmcriteria;
class frmtime;
}  // namespace dialogs

// Editor controls shown and hidden together, each with its label.
enum class EditorGroup { Constituent, ZoneCriteria, Day, Location, Depth, Elevation, Branch };

class PortfolioWindow {
 public:
  // Controls.
  virtual forms::ListBox& tlstitems() = 0;
  virtual forms::CommandButton& cmdexitadd() = 0;
  virtual forms::CommandButton& cmdgoplot() = 0;
  virtual forms::DirListBox& dirbox1() = 0;
  virtual forms::ListBox& lstadd() = 0;
  virtual forms::DriveListBox& Drive1() = 0;
  virtual forms::Label& lblold() = 0;
  virtual forms::ComboBox& oldrunlist() = 0;
  virtual forms::OptionButton& Optanimation() = 0;
  virtual forms::OptionButton& Optdam() = 0;
  virtual forms::OptionButton& optvol() = 0;
  virtual forms::OptionButton& optavg() = 0;
  virtual forms::ListBox& lstconst() = 0;
  virtual forms::ComboBox& combranch() = 0;
  virtual forms::ComboBox& lstrivermile() = 0;
  virtual forms::TextBox& TTEXT() = 0;
  virtual forms::TextBox& ETEXT() = 0;
  virtual forms::TextBox& DTEXT() = 0;
  virtual forms::MenuItem& cmdauto1() = 0;

  // The window's controls by the numbers the editor counts in.
  virtual forms::OptionButton& PlotTypeOption(int16_t type) = 0;  // Optanimation .. optavg for 1..7
  virtual int16_t SelectedPlotType() const = 0;                   // 0 when no plot-type option is on
  virtual forms::OptionButton& WindowOption(int window) = 0;      // Optwindow(window - 1) for 1..6
  virtual int SelectedWindow() const = 0;                         // 0 when no window option is on
  virtual void ShowEditorGroup(EditorGroup group, bool visible) = 0;
  // The run list's selected entry is a command-file run whose fifth file exists.
  virtual bool SelectedRunIsCommandRun() const = 0;
  // Whether the control with the focus is a text box.
  virtual bool TextBoxHasFocus() const = 0;

  // Procedures of the window.
  virtual void RefreshItemList() = 0;
  virtual void FillBuiltInConstituentList(int mode) = 0;
  virtual void FillRunConstituentList(int slot, int mode) = 0;
  virtual void ListRunsInDirectory() = 0;
  virtual void Hide() = 0;

  // The dialogs and windows the editor opens.
  virtual dialogs::frmtime& TimeDialog() = 0;
  virtual dialogs::frmcriteria& CriteriaDialog() = 0;
  virtual void SetPlotWindowCaption(int window, const std::string& caption) = 0;
  // The start-up picture's timer, stopped once the user plots.
  virtual void StopSplashTimer() = 0;

 public:
  PortfolioWindow() = default;
  virtual ~PortfolioWindow() = default;
  PortfolioWindow(const PortfolioWindow&) = delete;
  PortfolioWindow& operator=(const PortfolioWindow&) = delete;
};

// The constituent code behind entry `position` (from 1) of lstconst for a plot-file run; 0 beyond
// the list.
int16_t ConstituentListCode(int position);

}  // namespace vesk
