/*
 * Runs the main window: it builds menus, toolbar and child area, performs the start-up and opens
 * the other windows. Form_Load sets versions and folders and then calls InitProgram, which hides
 * switched-off commands, prepares the user folder and reads tez.ini. Menu clicks pass the shared
 * model or its settings to helper functions; toolbar buttons go through the menu items, so both
 * lead to the same handler. Commands on a control file pass through OpenW2Con with a key, and the
 * tools hooks set in the constructor open child windows.
 */
#include "interface/shell/frmMainMDI.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "interface/helpers/ExecCmd.h"
#include "interface/helpers/ModelRun.h"
#include "interface/shell/BackCalc.h"
#include "interface/shell/ControlFileCompare.h"
#include "interface/shell/Launching.h"
#include "interface/shell/ModelFileEntries.h"
#include "interface/shell/PlayWav.h"
#include "interface/shell/SettingsFile.h"
#include "interface/shell/UserFolder.h"
#include "platform/base/Path.h"
#include "platform/forms/Application.h"
#include "platform/forms/Screen.h"
#include "platform/forms/WindowActivation.h"
#include "platform/system/CrashHandler.h"

namespace tez {
namespace {

constexpr int32_t kDesignWidth = 12000;
constexpr int32_t kDesignHeight = 5265;
constexpr int32_t kMinWidth = 9165;
constexpr int32_t kMinHeight = 1740;

// The menu item is given by a pointer to member, so the table can be constant and still serve a
// window that does not exist yet. A button has no action of its own: it chooses this item.
struct ToolbarButton {
  const char* key;
  const char* caption;
  const char* toolTipText;
  std::unique_ptr<forms::MenuItem> frmMainMDI::*item;
};

const ToolbarButton kToolbarButtons[] = {
    {"ID_NewBuild", "New Build", "Quickly build working W2 inputs for new model.", &frmMainMDI::mnuRunW2InputBuilder},
    {"ID_ViewBath", "View Bath", "View W2 bathymetry.", &frmMainMDI::mnuViewBath},
    {"ID_BuildIC", "Build IC", "Quickly build spatially-varying IC inputs.", &frmMainMDI::mnuBuildIC},
    {"ID_FindMet", "Find Met", "Quickly find meteorology stations near a reservoir.", &frmMainMDI::mnuFindMet},
    {"ID_InputTools", "Injection", "Use heat/mass injection tool.", &frmMainMDI::mnuW2InputEditor},
    {"ID_PSUGUI", "DEZ GUI", "Use DEZ editor for W2 inputs.", &frmMainMDI::mnuFilePSUGUI},
    {"ID_PRE", "PRE", "Check W2 inputs with the PRE input checker.", &frmMainMDI::mnuRunPRE},
    {"ID_OpenInputFile", "Inputs", "Edit W2 input files (*.npt).", &frmMainMDI::mnuFileW2Input},
    {"ID_RunW2", "Run W2", "Run W2 v3 model.", &frmMainMDI::mnuRunModel},
    {"ID_RunBatchW2", "Batch W2", "Run multiple W2 v3 simulations.", &frmMainMDI::mnuRunBatch},
    {"ID_OpenOutputFile", "Outputs", "Edit W2 output files (*.opt).", &frmMainMDI::mnuFileOpenOutput},
    {"ID_RunVESK", "Run VESK", "Run the VESK post-processor on W2 plot files.", &frmMainMDI::mnuPlots},
    {"ID_ViewAVI", "View .AVI", "Play an .AVI file.", &frmMainMDI::mnuAVI},
};

std::string ProgramFile(const std::string& folder, const std::string& name) { return base::JoinPath(folder, name); }

}  // namespace

// tools is made from model in the initialiser list, so the class must declare model before tools.
// The body then keeps an order of its own: the switch, the menus, then the toolbar, which looks at
// the menu items.
frmMainMDI::frmMainMDI(std::string edition, std::string programFolder, std::string inputToolsOn)
    : tools(ModelFileTools(model)), m_edition(std::move(edition)), m_programFolder(std::move(programFolder)) {
  // Fixed before the menus are made: a switched-off input editor has neither menu item nor button.
  model.settings.inputToolsOn = std::move(inputToolsOn);
  form.SetCaption("Tez-VESK Modeling System UI for CE-QUAL-W2 ");
  BuildMenus();
  BuildToolbar();
  StatusBar1 = std::make_unique<forms::StatusBar>(form, 3);
  childArea = std::make_unique<forms::MdiArea>(form);
  form.Move(0, 0, kDesignWidth, kDesignHeight);
  // These hooks let the control-file tasks open windows that belong to this class; each returns a
  // default Outcome after its window has been shown.
  tools.showBuildIC = [this](const std::string& controlFilePath) {
    ShowBuildIC(controlFilePath);
    return W2ConTasks::Outcome();
  };
  tools.showInEditor = [this](const std::string& caption) {
    ShowInEditor(caption);
    return W2ConTasks::Outcome();
  };
  tools.showViewBath = [this] {
    ShowViewBath();
    return W2ConTasks::Outcome();
  };
  form.Resize = [this] { Form_Resize(); };
  form.QueryUnload = [this](bool& cancel) { Form_QueryUnload(cancel); };
  m_instance.Activate = [this] { forms::BringToFront(form); };
}

frmMainMDI::~frmMainMDI() = default;

// A menu heading, a separator and a command without an action pass no handler; the null check then
// leaves Click unset. The item belongs to the returned pointer, so the caller must store it.
std::unique_ptr<forms::MenuItem> frmMainMDI::Entry(forms::MenuItem& menu, const std::string& caption,
                                                   void (frmMainMDI::*click)()) {
  auto item = std::make_unique<forms::MenuItem>(menu, caption);
  if (click) item->Click = [this, click] { (this->*click)(); };
  return item;
}

// The list owns the items, and growing it moves the pointers but not the items. The returned
// reference therefore stays valid, which m_compileSeparator relies on.
forms::MenuItem& frmMainMDI::Separator(forms::MenuItem& menu) {
  m_separators.push_back(Entry(menu, "-"));
  return *m_separators.back();
}

void frmMainMDI::BuildMenus() {
  mnuFile = std::make_unique<forms::MenuItem>(form, "&File");
  mnuRunMgmt = Entry(*mnuFile, "&Run Management...", &frmMainMDI::mnuRunMgmt_Click);
  Separator(*mnuFile);
  mnuFileW2Input = Entry(*mnuFile, "Open W2 &Input File...", &frmMainMDI::mnuFileW2Input_Click);
  mnuRunW2InputBuilder = Entry(*mnuFile, "&New Build...", &frmMainMDI::mnuRunW2InputBuilder_Click);
  mnuCreateXLS = Entry(*mnuFile, "&Create Spreadsheet from W2 Bathymetry", &frmMainMDI::mnuCreateXLS_Click);
  mnuBackCalc = Entry(*mnuFile, "&Back Calculate Inflow...", &frmMainMDI::mnuBackCalc_Click);
  mnuFileCompare = Entry(*mnuFile, "Com&pare Control Files...", &frmMainMDI::mnuFileCompare_Click);
  mnuBuildIC = Entry(*mnuFile, "&Build IC...", &frmMainMDI::mnuBuildIC_Click);
  mnuFindMet = Entry(*mnuFile, "&Find Met Station...", &frmMainMDI::mnuFindMet_Click);
  // Without "yes" the pointer stays null. BuildToolbar tests for that, and other code must do the
  // same before using mnuW2InputEditor.
  if (model.settings.inputToolsOn == "yes") {
    mnuW2InputEditor = Entry(*mnuFile, "&Mass Injection...", &frmMainMDI::mnuW2InputEditor_Click);
  }
  mnuFilePSUGUI = Entry(*mnuFile, "&Run DEZ GUI...", &frmMainMDI::mnuFilePSUGUI_Click);
  mnuRunPRE = Entry(*mnuFile, "&Run PRE...", &frmMainMDI::mnuRunPRE_Click);
  mnuBar00147 = Entry(*mnuFile, "-");
  mnuFileOpenOutput = Entry(*mnuFile, "Open W2 &Output File...", &frmMainMDI::mnuFileOpenOutput_Click);
  mnuMetrics = Entry(*mnuFile, "&Metrics Table From a W2P File...", &frmMainMDI::mnuMetrics_Click);

  mnuRun = std::make_unique<forms::MenuItem>(form, "&Model");
  mnuRunModel = Entry(*mnuRun, "&Run...", &frmMainMDI::mnuRunModel_Click);
  mnuRunBatch = Entry(*mnuRun, "Run &Batch...", &frmMainMDI::mnuRunBatch_Click);
  m_compileSeparator = &Separator(*mnuRun);
  // Made without a handler; HideSwitchedOff hides it together with the separator above.
  mnuCompile = Entry(*mnuRun, "&Compile...");

  mnuView = std::make_unique<forms::MenuItem>(form, "&View");
  mnuViewBath = Entry(*mnuView, "&Bathymetry...", &frmMainMDI::mnuViewBath_Click);
  mnuPlots = Entry(*mnuView, "&VESK Graphics Output...", &frmMainMDI::mnuPlots_Click);
  mnuAVI = Entry(*mnuView, "&AVI File...", &frmMainMDI::mnuAVI_Click);

  mnuOptions = std::make_unique<forms::MenuItem>(form, "&Options");
  mnuOptionsPath = Entry(*mnuOptions, "&Set Paths");
  mnuOptionsPlots = Entry(*mnuOptionsPath, "&VESK...", &frmMainMDI::mnuOptionsPlots_Click);
  mnuAVIViewer = Entry(*mnuOptionsPath, "AVI &Viewer...", &frmMainMDI::mnuAVIViewer_Click);
  mnuOptionsEditor = Entry(*mnuOptionsPath, "Text &Editor...", &frmMainMDI::mnuOptionsEditor_Click);
  mnuOptionsWebBrowser = Entry(*mnuOptionsPath, "&Web Browser...", &frmMainMDI::mnuOptionsWebBrowser_Click);
  mnuPSUGUI = Entry(*mnuOptionsPath, "&DEZ GUI...", &frmMainMDI::mnuPSUGUI_Click);
  mnuAcrobat = Entry(*mnuOptionsPath, "Acrobat &Reader...", &frmMainMDI::mnuAcrobat_Click);

  mnuHelp = std::make_unique<forms::MenuItem>(form, "&Help");
  mnuHelpContents = Entry(*mnuHelp, "&Contents", &frmMainMDI::mnuHelpContents_Click);
  mnuHelpSearch = Entry(*mnuHelp, "&Search...", &frmMainMDI::mnuHelpSearch_Click);
  Separator(*mnuHelp);
  mnuOpenW2Manual = Entry(*mnuHelp, "&Open W2 Manual", &frmMainMDI::mnuOpenW2Manual_Click);
  Separator(*mnuHelp);
  mnuWeb = Entry(*mnuHelp, "&Web");
  mnuExternalApps = Entry(*mnuWeb, "&Download Utilities", &frmMainMDI::mnuExternalApps_Click);
  mnuFAQ = Entry(*mnuWeb, "&FAQ", &frmMainMDI::mnuFAQ_Click);
  mnuHelpWeb = Entry(*mnuWeb, "&Website", &frmMainMDI::mnuHelpWeb_Click);
  mnuW2Manual = Entry(*mnuWeb, "&Download W2 Manual", &frmMainMDI::mnuW2Manual_Click);
  Separator(*mnuHelp);
  mnuAbout = Entry(*mnuHelp, "&About", &frmMainMDI::mnuAbout_Click);

  // This item sits on the menu bar itself. Entry expects a parent menu item, so the click is
  // connected by hand.
  mnuExit = std::make_unique<forms::MenuItem>(form, "&Exit!");
  mnuExit->Click = [this] { mnuExit_Click(); };
}

// Must run after BuildMenus: a button is added only when its menu item exists, so a toolbar built
// first would be empty.
void frmMainMDI::BuildToolbar() {
  Toolbar1 = std::make_unique<forms::Toolbar>(form);
  for (const ToolbarButton& b : kToolbarButtons) {
    if (this->*b.item) Toolbar1->AddButton(b.key, b.caption, b.toolTipText);
  }
  Toolbar1->ButtonClick = [this](const std::string& key) { Toolbar1_ButtonClick(key); };
}

// False means that start-up stopped, because an earlier instance was found or InitProgram failed.
// The first case returns before the versions and folders are set.
bool frmMainMDI::Form_Load() {
  if (m_instance.EarlierInstanceFound()) return false;
  model.settings.programVersion = "v3.51";
  model.settings.plotterVersion = "v3.51";
  model.settings.modelVersion = "v4.0";
  model.settings.edition = m_edition;
  model.settings.documentsFolder = ReadSpecialFolders();
  model.settings.appFolder = m_programFolder;
  // The model version is part of the folder name, so it has to be set before this: with "v4.0" the
  // folder is Tez_w2v4.0 in the documents folder. Changing the version therefore leads to another
  // folder and another tez.ini.
  model.settings.userFolder = base::JoinPath(model.settings.documentsFolder, "Tez_w2" + model.settings.modelVersion);
  sys::SetCrashFolder(model.settings.userFolder);
  form.Move(0, 0, forms::Screen::Width(), kDesignHeight);
  forms::Application::DoEvents();
  // Help pages open in the browser.
  model.settings.helpFile = ProgramFile(model.settings.appFolder, "tez.html");
  if (!InitProgram()) return false;
  model.excel.excelVersion = kSpreadsheetVersion;
  forms::Application::DoEvents();
  PlayWav(ProgramFile(model.settings.appFolder, "tez_start.wav"), "async", 1);
  return true;
}

// The order matters: the switches are set before HideSwitchedOff reads them, the folder exists
// before the settings file is created in it, and the file exists before ReadSettings reads it.
// False comes from the folder or the file, whose functions have already shown a message.
bool frmMainMDI::InitProgram() {
  model.settings.pi = 3.1415926536;
  const bool release = model.settings.edition == "release", research = model.settings.edition == "research";
  model.settings.newBuildOn = "yes";
  model.settings.buildIcOn = "yes";
  // The condition covers both names, since || binds tighter than ?:. With an edition of "release"
  // or "research" batch runs are on; with another text they are off.
  model.settings.runBatchOn = release || research ? "yes" : "no";
  mnuBackCalc->SetVisible(research);
  HideSwitchedOff();
  model.settings.gridCellMode = "uniform";
  if (!PrepareUserFolder(model.settings.userFolder, model.settings.appFolder)) return false;
  std::error_code ec;
  // The overload with an error code does not throw, so a failed change of folder does not stop the
  // start. On success relative paths begin at the user folder.
  std::filesystem::current_path(model.settings.userFolder, ec);
  StatusBar1->SetPanelText(3, "W2  " + model.settings.modelVersion);
  LoadAbout();
  form.SetCaption("Tez-VESK Modeling System UI for CE-QUAL-W2 " + model.settings.modelVersion);
  if (!CreateSettingsFile(model.settings)) return false;
  ReadSettings(model.settings);
  model.settings.twipsPerPixelY = static_cast<float>(forms::Screen::TwipsPerPixelY());
  return true;
}

// Hides commands by switch, a menu item together with its toolbar button, so menus and toolbar
// must both be built before.
void frmMainMDI::HideSwitchedOff() {
  if (model.settings.newBuildOn == "no") {
    mnuRunW2InputBuilder->SetVisible(false);
    Toolbar1->SetButtonVisible("ID_NewBuild", false);
  }
  if (model.settings.inputToolsOn == "no") {
    // mnuW2InputEditor is left out because it was not created under this switch and is null here.
    for (forms::MenuItem* item : {mnuFilePSUGUI.get(), mnuPSUGUI.get(), mnuRunPRE.get()}) item->SetVisible(false);
    for (const char* key : {"ID_PSUGUI", "ID_PRE"}) Toolbar1->SetButtonVisible(key, false);
  }
  // The separator goes when both switches are "no"; one of them alone leaves it.
  if (model.settings.newBuildOn == "no" && model.settings.inputToolsOn == "no") mnuBar00147->SetVisible(false);
  if (model.settings.buildIcOn == "no") {
    mnuBuildIC->SetVisible(false);
    Toolbar1->SetButtonVisible("ID_BuildIC", false);
  }
  if (model.settings.runBatchOn == "no") {
    mnuRunBatch->SetVisible(false);
    Toolbar1->SetButtonVisible("ID_RunBatchW2", false);
  }
  // The model compile command stays switched off in every edition.
  mnuCompile->SetVisible(false);
  m_compileSeparator->SetVisible(false);
}

// The About box stays a window of its own, centred on the screen: taller than the child area, it
// would open there out of sight.
void frmMainMDI::LoadAbout() {
  // A loaded window is refreshed in place; otherwise a new one is made, whose constructor fills
  // the labels. Showing is left to mnuAbout_Click, since InitProgram calls this too.
  if (about && about->form.Loaded()) {
    about->Form_Load();
    return;
  }
  about = std::make_unique<frmAbout>(model.settings);
}

void frmMainMDI::ShowBuildIC(const std::string& controlFilePath) {
  if (!buildIC || !buildIC->form.Loaded()) {
    buildIC = std::make_unique<frmBuildIC>(model);
    childArea->AddChild(buildIC->form);
    buildIC->OpenControlFile = [this] { mnuBuildIC_Click(); };
    buildIC->ShowInEditor = [this](const std::string& path) { OpenInTextEditor(path); };
    buildIC->Form_Load();
  }
  // Set for a new and an open window alike, so a second control file replaces the path in the
  // window already shown.
  buildIC->txtCon->SetText(controlFilePath);
  buildIC->form.Show();
}

void frmMainMDI::OpenW2Con(const std::string& key) {
  // The prefix is needed: without it the name finds this member, which takes one argument and
  // hides the free function.
  tez::OpenW2Con(key, model.description, tools, model.settings.userFolder);
}

void frmMainMDI::OpenInTextEditor(const std::string& path) {
  // The editor path is read at this moment, so one chosen under Set Paths applies from the next
  // file on.
  ExecCmd({ToolOrOpener(model.settings.editor), path}, "nowait");
}

// The editor stays open on another control file: its browse button reopens through the same task.
void frmMainMDI::ShowInEditor(const std::string& caption) {
  if (!inEditor || !inEditor->form.Loaded()) {
    inEditor = std::make_unique<frmInEditor>(model);
    childArea->AddChild(inEditor->form);
    inEditor->OpenControlFile = [this] { mnuW2InputEditor_Click(); };
    inEditor->form.SetCaption(caption);
    inEditor->Form_Load();
    inEditor->form.Show();
    return;
  }
  inEditor->form.SetCaption(caption);
  inEditor->form.Show();
}

// A viewer that is open closes first: each opening loads the grid just read.
void frmMainMDI::ShowViewBath() {
  if (viewBath) viewBath->form.Unload();
  // The new object is built before the old one is destroyed, so it is the Unload above that closes
  // the old window first.
  viewBath = std::make_unique<frmViewBath>(model.description, model.settings);
  childArea->AddChild(viewBath->form);
  viewBath->ShowInEditor = [this](const std::string& path) { OpenInTextEditor(path); };
  viewBath->ShowViewerWindow();
}

// The cancel flag has no name and is not set, so closing goes on. The quit sound asks for "sync",
// unlike the start sound.
void frmMainMDI::Form_QueryUnload(bool&) {
  PlayWav(ProgramFile(model.settings.appFolder, "tez_quit.wav"), "sync", 1);
  forms::Application::DoEvents();
}

void frmMainMDI::Form_Resize() {
  // A minimised or maximised window keeps its size. In the normal state a width of 8000 becomes
  // 9165; should that raise Resize again, the size is at the minimum and nothing more changes.
  if (form.State() != forms::WindowState::Normal) return;
  if (form.Width() < kMinWidth) form.SetWidth(kMinWidth);
  if (form.Height() < kMinHeight) form.SetHeight(kMinHeight);
}

void frmMainMDI::Toolbar1_ButtonClick(const std::string& key) {
  for (const ToolbarButton& b : kToolbarButtons) {
    // The item can be dereferenced because a button is added only for an existing item. The keys
    // are compared by content, as key is a std::string.
    if (key == b.key) (this->*b.item)->Choose();
  }
}

void frmMainMDI::mnuExit_Click() { form.Unload(); }

void frmMainMDI::mnuAbout_Click() {
  LoadAbout();
  about->form.Show();
}

void frmMainMDI::mnuPlots_Click() { RunPlots(model.settings); }
void frmMainMDI::mnuAVI_Click() { ViewAVI(model.settings); }
void frmMainMDI::mnuExternalApps_Click() { OpenWebPage(model.settings, WebPage::Downloads); }
void frmMainMDI::mnuFAQ_Click() { OpenWebPage(model.settings, WebPage::Faq); }
void frmMainMDI::mnuHelpWeb_Click() { OpenWebPage(model.settings, WebPage::Website); }
void frmMainMDI::mnuW2Manual_Click() { OpenWebPage(model.settings, WebPage::W2Manual); }
void frmMainMDI::mnuOpenW2Manual_Click() { OpenW2Manual(model.settings); }
void frmMainMDI::mnuFilePSUGUI_Click() { RunGuiEditor(model.settings); }
void frmMainMDI::mnuFindMet_Click() { OpenW2Con("findmet"); }
void frmMainMDI::mnuHelpContents_Click() { ShowHelp(model.settings); }
void frmMainMDI::mnuHelpSearch_Click() { ShowHelp(model.settings); }
// The names here and below must match the table in SettingsFile.cpp letter for letter, since
// another name makes SetPathEntryOf throw.
void frmMainMDI::mnuOptionsPlots_Click() { SetToolPath(SetPathEntryOf("vesk"), model.settings); }
void frmMainMDI::mnuAVIViewer_Click() { SetToolPath(SetPathEntryOf("aviviewer"), model.settings); }
void frmMainMDI::mnuOptionsEditor_Click() { SetToolPath(SetPathEntryOf("editor"), model.settings); }
void frmMainMDI::mnuOptionsWebBrowser_Click() { SetToolPath(SetPathEntryOf("webbrowser"), model.settings); }
void frmMainMDI::mnuPSUGUI_Click() { SetToolPath(SetPathEntryOf("psugui"), model.settings); }
void frmMainMDI::mnuAcrobat_Click() { SetToolPath(SetPathEntryOf("acrobat"), model.settings); }

void frmMainMDI::mnuRunModel_Click() { RunModel(model.settings); }

void frmMainMDI::mnuRunBatch_Click() {
  // An open batch window is brought forward and not rebuilt, so a list being edited in it is kept.
  if (batch && batch->form.Loaded()) {
    forms::BringToFront(batch->form);
    return;
  }
  batch = std::make_unique<frmBatchW2>(model.settings);
  childArea->AddChild(batch->form);
  batch->Form_Load();
}

void frmMainMDI::mnuFileW2Input_Click() { OpenW2InputFile(model.settings); }
void frmMainMDI::mnuFileOpenOutput_Click() { OpenW2OutputFile(model.settings); }
void frmMainMDI::mnuRunW2InputBuilder_Click() {
  std::optional<std::string> chosen = ChooseBuildFile(model.settings, model.excel);
  // A cancel leaves the stored path and an open build window as they were.
  if (!chosen) return;
  model.buildFilePath = *chosen;
  // A window still open on an earlier Build File would build that file's grid into this file's
  // folder: it closes, and a fresh one reads the new file.
  if (chkBuild && chkBuild->form.Loaded()) chkBuild->form.Unload();
  chkBuild = std::make_unique<frmChkBuild>(model);
  childArea->AddChild(chkBuild->form);
  chkBuild->Form_Load();
}

void frmMainMDI::mnuBuildIC_Click() { OpenW2Con("buildic"); }
void frmMainMDI::mnuCreateXLS_Click() { OpenW2Con("createxls"); }
void frmMainMDI::mnuRunMgmt_Click() {
  if (runMgmt && runMgmt->form.Loaded()) {
    forms::BringToFront(runMgmt->form);
    return;
  }
  runMgmt = std::make_unique<frmRunMgmt>(model.settings);
  childArea->AddChild(runMgmt->form);
  runMgmt->Form_Load();
}

void frmMainMDI::mnuBackCalc_Click() { BackCalcCommand(model); }
void frmMainMDI::mnuFileCompare_Click() { CompareControlFiles(model, compare, *childArea); }
void frmMainMDI::mnuViewBath_Click() { OpenW2Con("viewbath"); }
void frmMainMDI::mnuW2InputEditor_Click() { OpenW2Con("editor"); }

void frmMainMDI::mnuRunPRE_Click() {
  std::optional<PreResults> results = RunPre(model.settings);
  // Without results the window of an earlier check stays as it is.
  if (!results) return;
  // A fresh window for each check, so only this check's lines show.
  showPRE = std::make_unique<frmShowPRE>();
  childArea->AddChild(showPRE->form);
  showPRE->Fill(*results);
  showPRE->form.Show();
}

void frmMainMDI::mnuMetrics_Click() { MetricsTable(model.settings); }

}  // namespace tez
