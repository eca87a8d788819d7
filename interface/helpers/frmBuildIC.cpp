/*
 * Builds the Build IC window in code and turns a workbook of field data into an initial-condition
 * profile file. One click handler does the whole job: it checks the workbook's name, reads the
 * workbook into the shared model, asks before overwriting, writes the file and hands its path to
 * the editor callback. The read must succeed before writing starts, because the writer takes its
 * tables from the model, where the reader's result was just put. Both steps report progress
 * through the same status bar function.
 */
#include "interface/helpers/frmBuildIC.h"

#include <optional>

#include "interface/ProgramSettings.h"
#include "interface/buildic/BuildIcReader.h"
#include "interface/buildic/IcProfileFile.h"
#include "interface/helpers/FileChoice.h"
#include "interface/helpers/FormParts.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/PathHelpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/forms/Application.h"
#include "platform/forms/MousePointer.h"

namespace tez {
namespace {

// A path for which DirOnly finds no folder gives an empty string, so callers need no separate
// case.
std::string FolderOf(const std::string& path) {
  const auto folder = DirOnly(path);
  return folder ? folder.value() : std::string();
}

}  // namespace

frmBuildIC::frmBuildIC(Model& model) : m_model(model) {
  form.SetCaption("Build Spatially-Variable ICs");
  form.SetLeft(60);
  form.SetTop(450);
  // The status bar's place (top 4545, 255 high) makes the inner height 4800.
  form.SetInnerSize(11190, 4800);
  Label4 = Caption(form,
                   "The Build IC routine creates a spatially-variable initial conditions file (LPT.NPT) for W2 using "
                   "columnar field data from a spreadsheet.  Create a 'BuildIC' worksheet in a spreadsheet using "
                   "'text_buildic.xls' in your \\buildic folder as a template.  Select columns in your spreadsheet "
                   "containing field data, then map field stations to model segment numbers, then provide a filename "
                   "for a file containing headwater elevations, and press 'Create LPR.NPT File'.",
                   240, 240, 10695, 615);
  Frame1 = Frame(form, "Files for Build IC:", 240, 960, 10695, 3015, m_captions);
  Label1 = Caption(*Frame1, "W2 control file (w2_con.npt):", 240, 480, 4455, 255);
  txtCon = Box(*Frame1, 240, 720, 9135);
  cmdBrowseCon = Button(*Frame1, "Browse...", 9360, 600, 975, 375);
  Label2 = Caption(*Frame1, "Build IC spreadsheet (.xls):", 240, 1200, 3615, 255);
  txtBuildIC = Box(*Frame1, 240, 1440, 9135);
  cmdBrowseBuildICFile = Button(*Frame1, "Browse...", 9360, 1320, 975, 375);
  Label3 = Caption(*Frame1, "In output LPR.NPT file, include:", 240, 2040, 3615, 255);
  optFldSegs = Option(*Frame1,
                      "IC profiles for segments at monitor locations.  Display -99.0 values for segments with no "
                      "monitor.",
                      240, 2280, 7095);
  optAllSegs = Option(*Frame1, "IC profiles for all segments.  Repeat ICs for segments between monitor locations.",
                      240, 2520, 7215);
  // The click handler reads this button alone; the other option counts simply as "not all
  // segments".
  optAllSegs->SetValue(true);
  cmdReadBuildIC = Button(*Frame1, "Create LPR.NPT File", 7560, 2160, 2775, 615);
  cmdClose = Button(form, "&Close", 5040, 4080, 1335, 375);
  sbrStatus = std::make_unique<forms::StatusBar>(form, 1);

  // The handlers keep this window's address, which stays valid because the class can be neither
  // copied nor moved.
  cmdBrowseCon->Click = [this] { cmdBrowseCon_Click(); };
  cmdBrowseBuildICFile->Click = [this] { cmdBrowseBuildICFile_Click(); };
  cmdReadBuildIC->Click = [this] { cmdReadBuildIC_Click(); };
  cmdClose->Click = [this] { cmdClose_Click(); };
}

frmBuildIC::~frmBuildIC() = default;

void frmBuildIC::SetStatus(const std::string& text) {
  sbrStatus->SetPanelText(1, text);
  // Progress texts arrive while a click handler is still running, so the form is refreshed here
  // rather than when the handler returns.
  form.Refresh();
}

// Only a folder is filled in, so pressing the create button before naming a workbook normally
// stops at the .xls check.
void frmBuildIC::Form_Load() { txtBuildIC->SetText(FolderOf(m_model.description.control.controlFilePath)); }

void frmBuildIC::cmdBrowseCon_Click() {
  // Calling an empty std::function throws, so the button does nothing until the callback is set.
  if (OpenControlFile) OpenControlFile();
}

void frmBuildIC::cmdBrowseBuildICFile_Click() {
  // Excel 12 introduced .xlsx: version 11 proposes test.xls, version 12 test.xlsx.
  const bool newer = base::ReadNumber(m_model.excel.excelVersion) >= 12;
  std::optional<std::string> chosen =
      ChooseFileToOpen("Specify IC Build File", "Build IC files (*.xls*)|*.xls*|All files (*.*)|*.*",
                       newer ? "test.xlsx" : "test.xls", "");
  // Cancelling leaves the remembered workbook, the current folder and the text box as they were.
  if (!chosen) return;
  m_model.buildIcFile = *chosen;
  MakeCurrentFolder(FolderOf(m_model.buildIcFile));
  txtBuildIC->SetText(m_model.buildIcFile);
}

void frmBuildIC::cmdReadBuildIC_Click() {
  m_model.buildIcFile = txtBuildIC->Text();
  // The text may stand anywhere in the path and in either case, so .xlsx and .XLSM pass too.
  if (base::FindNoCase(m_model.buildIcFile, ".xls") == std::string::npos) {
    ShowWarning("You did not specify a valid Excel file for your Build IC file.");
    return;
  }
  if (base::ReadNumber(m_model.excel.excelVersion) == 0) {
    ShowWarning("Excel not found on this PC." + msgBreak + "BuildIC routine aborted.");
    return;
  }
  {
    // The inner block limits the wait pointer to the read, so it is gone before the overwrite
    // question.
    forms::WaitPointer wait;
    BuildIcRead read = ReadBuildICFIle3(m_model.buildIcFile, m_model.description.grid.NCol,
                                        [this](const std::string& s) { SetStatus(s); });
    // The tables are replaced before the report is checked, so after a failed read the model holds
    // what that read returned, not the earlier tables.
    m_model.buildIcData = std::move(read.data);
    if (!ShowReport(read.report)) {
      SetStatus("");
      ShowWarning("Er=1 after return from ReadBuildICFIle3 routine");
      return;
    }
  }
  SetStatus("Creating lpr.npt file... ");
  const bool allSegs = optAllSegs->Value();
  const std::string path =
      base::JoinPath(FolderOf(m_model.description.control.controlFilePath), IcProfileFileName(allSegs));
  // The question is asked only when the file exists; any answer but Yes stops here, with the
  // tables just read still in the model.
  if (base::FileExists(path) &&
      base::MsgBox("This procedure will overwrite a previous file named:." + msgBreak + path + msgBreak + "Continue?",
                   base::MsgButtons::YesNo, base::MsgIcon::Question, kProgramTitle) != base::MsgResult::Yes) {
    SetStatus("Build IC operation aborted by user.");
    return;
  }
  forms::Application::DoEvents();
  Report<RunError> written =
      WriteIcProfileFile(path, m_model.description.grid, m_model.buildIcData, allSegs,
                         [this](const std::string& s) { SetStatus(s); });
  // ShowReport is not used here because a failure gets its own text, built from the error's number
  // and description.
  for (const Notice& notice : written.Notices()) ShowNotice(notice);
  SetStatus("");
  forms::Application::DoEvents();
  if (!written.ok()) {
    const RunError& error = written.Failure().kind;
    ShowWarning("Error " + std::to_string(error.number) + "  " + error.description +
                " reading or using your BuildIC spreadsheet." + msgBreak + "Make sure you named your worksheet 'BuildIC'." +
                msgBreak + "Make sure you have MS Excel installed on this computer.");
    return;
  }
  if (ShowInEditor) ShowInEditor(path);
}

void frmBuildIC::cmdClose_Click() { form.Unload(); }

}  // namespace tez
