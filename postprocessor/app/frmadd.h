#pragma once
// The portfolio window "Portfolio Management": the program's start-up form, its item list, run
// selection, constituent lists, portfolio commands and exit.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Panel.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "postprocessor/editor/PortfolioWindow.h"
#include "postprocessor/portfolio/PortfolioQuestions.h"

namespace vesk {

// Where Open starts: the folder of the portfolio in use, else the portfolio folder, else the data
// folder.
std::string OpenStartFolder();
// Centres the portfolio window on the screen.
void CenterPortfolioForm();

class frmadd : public forms::Form, public PortfolioQuestions {
 public:
  frmadd();
  ~frmadd() override;

  // Events.
  // False when start-up ended the program (a decimal comma in the regional settings).
  bool Form_Load();
  void Form_Resize();
  void Form_QueryUnload(bool& cancel);

  // The File menu.
  void NEW_Click();
  void addopen_Click();
  void addsave_Click();
  void addsaveas_Click();
  void old_Click(int index);  // 1..10
  void cmdexit_Click();
  // The Help menu.
  void mnuHelp_Click();
  void mnuAbout_Click();

  // Run selection.
  void Drive1_Change();
  void dirbox1_Change();
  void dirbox1_Click();
  void lstadd_Click();
  void oldrunlist_Click();
  // Constituent and location lists.
  void lstconst_Click();
  void lstrivermile_Click();
  // The item editor (its procedures in postprocessor/editor work on the form's controls).
  void Optanimation_Click();
  void optprofile_Click();
  void Opttimeseries_Click();
  void Optdam_Click();
  void Opttd_Click();
  void optvol_Click();
  void optavg_Click();
  void Optwindow_Click(int index);
  void tlstitems_Click();
  void cmdexitadd_Click();
  void cmdup_Click();
  void cmddown_Click();
  void cmdgoplot_Click();
  void cmdcrit_Click();
  void TTEXT_Click();
  void TTEXT_Change();
  void TTEXT_KeyDown(int& keyCode, int shift);
  void TTEXT_KeyPress(int& keyAscii);
  void DTEXT_Change();
  void ETEXT_Change();
  void DTEXT_KeyPress(int& keyAscii);
  void ETEXT_KeyPress(int& keyAscii);
  void combranch_Click();

  // Procedures of the form that other modules call.
  void RefreshItemList();
  void RefreshRecentPortfolioMenu();
  void RefreshRecentRunList();
  void FillBuiltInConstituentList(int mode);
  void FillRunConstituentList(int slot, int mode);
  void ListRunsInDirectory();
  void SetPortfolioCaption(const std::string& caption);
  // The plot windows on their start-up tiles of the screen, in the portfolio and on the screen: a
  // fresh portfolio's windows take their own places.
  void ApplyDefaultPlacement();
  // The Save Portfolio command, also run by the question about unsaved changes and the exit.
  void SavePortfolio();
  // The portfolio file named by portfolioPath, read into the program: its windows, items and run
  // headers, the plot windows' fonts and places; the repairs and a failure are shown. Holds
  // ignoreEvents at 1 while it runs and clears it at the end.
  void LoadPortfolio();
  // Writes the portfolio with the plot windows' own fonts and places, and takes every window's
  // axes as its saved copies. A failed write is shown and empties portfolioPath.
  void WritePortfolioFile();
  // The load's question for a missing run file, as an input box.
  std::optional<std::string> AskForRunFolder(const std::string& prompt) override;
  // "vesk.ini" of the data folder: read into the program and the window's placement at start-up
  // (false when there is none; a corrupt file is reported and what was read before it kept), and
  // written at exit.
  bool ReadSettingsFile();
  void WriteSettingsFile();
  // The question about unsaved changes; false when the command must stop (Cancel, or Yes when
  // the changes could not be saved).
  bool AskToSaveChanges();
  // The recent-portfolio entry old1 .. old10.
  forms::MenuItem& old(int index);

  // The editor's controls by the numbers the editor counts in.
  forms::OptionButton& PlotTypeOption(int16_t type);  // Optanimation .. optavg for 1..7
  int16_t SelectedPlotType() const;                   // 0 when no plot-type option is on
  forms::OptionButton& WindowOption(int window);      // Optwindow(window - 1) for 1..6
  int SelectedWindow() const;                         // 0 when no window option is on
  void ShowEditorGroup(EditorGroup group, bool visible);
  // The run list's selected entry is a command-file run whose fifth file exists.
  bool SelectedRunIsCommandRun() const;
  // The window as the portfolio editor works on it.
  PortfolioWindow& EditorWindow() { return *m_editorWindow; }

  // Controls, as the window lays them out.
  forms::PictureBox tlstheader;
  forms::ListBox tlstitems;
  forms::CommandButton cmdup, cmddown, cmdexitadd, cmdgoplot;
  forms::Line Line1;
  forms::Label lbladd3, lbladd5, lbladd6, lsladd7;
  forms::Panel Frame3D3;
  forms::DirListBox dirbox1;
  forms::ListBox lstadd;
  forms::DriveListBox Drive1;
  forms::ListBox runlist, reslist;
  forms::Label lblold;
  forms::ComboBox oldrunlist;
  forms::Panel Frame3D1;
  forms::OptionButton Optanimation, optprofile, Opttimeseries, Optdam, Opttd, optvol, optavg, cmdtraces;
  forms::Panel Frame3D2;
  std::array<std::unique_ptr<forms::OptionButton>, 6> Optwindow;
  forms::ListBox lstconst;
  forms::Label lblbranch;
  forms::ComboBox combranch;
  forms::Label lbladd8;
  forms::ComboBox lstrivermile;
  forms::Label lbltime, lblelev;
  forms::CommandButton cmdcrit;
  forms::TextBox TTEXT, ETEXT;
  forms::Label lbldepth;
  forms::TextBox DTEXT;
  forms::Timer strttimer, animationtimer;
  // One tick of the running animation.
  void animationtimer_Timer();

  // Menus.
  forms::MenuItem mnuFile, NEW, addopen, addsave, addsaveas, addline2;
  forms::MenuItem old1, old2, old3, old4, old5, old6, old7, old8, old9, old10;
  forms::MenuItem addline3, cmdexit;
  forms::MenuItem cmdauto1, cmdexpress, cmdexpress2, cmdexpress3, cmdcustom;
  forms::MenuItem mnuHelpMenu, mnuHelp, mnuAbout;
  forms::MenuItem mnuRunDirectory, mnuSetDirectory, mnuFilterRunList;

 private:
  std::unique_ptr<PortfolioWindow> m_editorWindow;
  void WireEvents();
  void WireEditorEvents();
  void ChooseRun(const std::string& folder, const std::string& name, double kind);
  void ResetWindowDefaultsForRun();
  void ProbeColorDepth();
};

}  // namespace vesk
