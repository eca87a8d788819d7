#pragma once
// The main window of tez, "Tez-VESK Modeling System UI for CE-QUAL-W2 ": the menus, toolbar and
// status bar from which every tool of tez starts. Loading it starts the program.
#include <memory>
#include <string>
#include <vector>

#include "interface/model.h"
#include "interface/helpers/OpenW2Con.h"
#include "interface/editor/frmInEditor.h"
#include "interface/helpers/frmBuildIC.h"
#include "interface/viewer/frmViewBath.h"
#include "interface/newbuild/frmChkBuild.h"
#include "interface/shell/frmAbout.h"
#include "interface/shell/frmBatchW2.h"
#include "interface/shell/frmCompare.h"
#include "interface/shell/frmRunMgmt.h"
#include "interface/shell/frmShowPRE.h"
#include "platform/forms/Form.h"
#include "platform/forms/MdiArea.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Toolbar.h"
#include "platform/instance/SingleInstance.h"

namespace tez {

// The spreadsheet program's version that tez works with; 12 or more is the newer workbook format.
inline const std::string kSpreadsheetVersion = "12.0";

class frmMainMDI {
 public:
  // edition: the build's, "release" or "research"; programFolder: where the program and its
  // sounds, help, manual and companion programs lie; inputToolsOn: the input editor's switch,
  // "yes" or "no", off in both editions.
  frmMainMDI(std::string edition, std::string programFolder, std::string inputToolsOn = "no");
  ~frmMainMDI();
  frmMainMDI(const frmMainMDI&) = delete;
  frmMainMDI& operator=(const frmMainMDI&) = delete;

  // The start-up; false when the program ends at once (an earlier copy runs, or the user folder
  // or the settings file cannot be made).
  bool Form_Load();
  void Form_QueryUnload(bool& cancel);
  void Form_Resize();

  void Toolbar1_ButtonClick(const std::string& key);
  void mnuExit_Click();
  void mnuAbout_Click();
  void mnuPlots_Click();
  void mnuAVI_Click();
  void mnuExternalApps_Click();
  void mnuFAQ_Click();
  void mnuHelpWeb_Click();
  void mnuW2Manual_Click();
  void mnuOpenW2Manual_Click();
  void mnuFilePSUGUI_Click();
  void mnuFindMet_Click();
  void mnuHelpContents_Click();
  void mnuHelpSearch_Click();
  void mnuOptionsPlots_Click();
  void mnuAVIViewer_Click();
  void mnuOptionsEditor_Click();
  void mnuOptionsWebBrowser_Click();
  void mnuPSUGUI_Click();
  void mnuAcrobat_Click();
  void mnuRunModel_Click();
  void mnuRunBatch_Click();
  void mnuFileW2Input_Click();
  void mnuFileOpenOutput_Click();
  void mnuRunW2InputBuilder_Click();
  void mnuBuildIC_Click();
  void mnuCreateXLS_Click();
  void mnuRunMgmt_Click();
  void mnuBackCalc_Click();
  void mnuFileCompare_Click();
  void mnuViewBath_Click();
  void mnuW2InputEditor_Click();
  void mnuRunPRE_Click();
  void mnuMetrics_Click();

  // The model and settings of this run of tez, which every window and task opened here works on.
  // It outlives the windows that hold on to it.
  Model model;
  forms::Form form{"frmMainMDI"};
  std::unique_ptr<forms::MenuItem> mnuFile, mnuRunMgmt, mnuFileW2Input, mnuRunW2InputBuilder, mnuCreateXLS,
      mnuBackCalc, mnuFileCompare, mnuBuildIC, mnuFindMet, mnuW2InputEditor, mnuFilePSUGUI, mnuRunPRE, mnuBar00147,
      mnuFileOpenOutput, mnuMetrics;
  std::unique_ptr<forms::MenuItem> mnuRun, mnuRunModel, mnuRunBatch, mnuCompile;
  std::unique_ptr<forms::MenuItem> mnuView, mnuViewBath, mnuPlots, mnuAVI;
  std::unique_ptr<forms::MenuItem> mnuOptions, mnuOptionsPath, mnuOptionsPlots, mnuAVIViewer, mnuOptionsEditor,
      mnuOptionsWebBrowser, mnuPSUGUI, mnuAcrobat;
  std::unique_ptr<forms::MenuItem> mnuHelp, mnuHelpContents, mnuHelpSearch, mnuOpenW2Manual, mnuWeb,
      mnuExternalApps, mnuFAQ, mnuHelpWeb, mnuW2Manual, mnuAbout;
  std::unique_ptr<forms::MenuItem> mnuExit;
  std::unique_ptr<forms::Toolbar> Toolbar1;
  std::unique_ptr<forms::StatusBar> StatusBar1;
  // The child windows' area between the toolbar and the status bar: the viewer and the other
  // tools' windows open inside it.
  std::unique_ptr<forms::MdiArea> childArea;
  // Loaded on demand, unloaded by its own OK button.
  std::unique_ptr<frmAbout> about;
  // Opened by their commands; closing them discards them.
  std::unique_ptr<frmBatchW2> batch;
  std::unique_ptr<frmShowPRE> showPRE;
  std::unique_ptr<frmRunMgmt> runMgmt;
  // The comparison window of the last comparison, reused by the next.
  std::unique_ptr<frmCompare> compare;
  // The New Build window of the Build File chosen last.
  std::unique_ptr<frmChkBuild> chkBuild;
  // Build IC on the control file opened for it last; loaded by its first use.
  std::unique_ptr<frmBuildIC> buildIC;
  std::unique_ptr<frmInEditor> inEditor;
  std::unique_ptr<frmViewBath> viewBath;
  // The tools that the control-file entries open.
  W2ConTasks tools;

 private:
  void BuildMenus();
  void BuildToolbar();
  // The settings part of the start-up; false when the program cannot run.
  bool InitProgram();
  void HideSwitchedOff();
  void LoadAbout();
  void ShowBuildIC(const std::string& controlFilePath);
  void ShowInEditor(const std::string& caption);
  void ShowViewBath();
  // A control file chosen and read for the tool of the key.
  void OpenW2Con(const std::string& key);
  // A file written by a tool, in the user's text editor.
  void OpenInTextEditor(const std::string& path);
  std::unique_ptr<forms::MenuItem> Entry(forms::MenuItem& menu, const std::string& caption,
                                         void (frmMainMDI::*click)() = nullptr);
  forms::MenuItem& Separator(forms::MenuItem& menu);

  std::string m_edition, m_programFolder;
  instance::SingleInstance m_instance{"tez"};
  std::vector<std::unique_ptr<forms::MenuItem>> m_separators;
  forms::MenuItem* m_compileSeparator = nullptr;
};

}  // namespace tez
