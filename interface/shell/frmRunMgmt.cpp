/*
 * Makes a new run folder from a base one, with the controls themselves holding the state between
 * steps, so handlers re-read boxes and selections when they run. The base folder goes to
 * ListRunFolderFiles, which fills the executable and input-file lists. Clicking an input file then
 * lists its card headers, and clicking a header loads that card's text for editing.
 * cmdChange_Click writes the edited card to a file in the output folder, while
 * cmdCreateRunFolder_Click passes both folders and the selected executable on to add the remaining
 * files. Helper functions do the file work and return failures as values, which end up in message
 * boxes.
 */
#include "interface/shell/frmRunMgmt.h"

#include <filesystem>
#include <system_error>

#include "interface/helpers/FileChoice.h"
#include "interface/helpers/Warnings.h"
#include "interface/runs/NewRunFolder.h"
#include "interface/shell/Launching.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/forms/MdiArea.h"
#include "platform/forms/MousePointer.h"

namespace tez {
namespace {

// Red sits in the lowest byte here, the reverse of the web's RRGGBB order.
constexpr uint32_t kRed = 0x0000FF;
// Fixed pitch keeps the columns of a card aligned between the header list and the edit area.
const forms::FontSpec kCardFont{"Courier New", 8.25, false};

}  // namespace

// Keeps a reference to the settings, so they must outlive this window. Controls are only built and
// wired here; folders and lists are filled in Form_Load.
frmRunMgmt::frmRunMgmt(ProgramSettings& s) : m_settings(s) {
  form.SetCaption("W2 Run Management - Create a New Run");
  form.SetInnerSize(9840, 9600);
  lblNotes = std::make_unique<forms::Label>(form, "NOTES:");
  lblNotes->Move(120, 120, 9600, 255);
  lblImportant2 = std::make_unique<forms::Label>(
      form, "Steps 1-3 and 9 are minimum steps requred to create a new run folder.  Use Steps 4-8 to make a single "
            "minor change.");
  lblImportant2->Move(120, 375, 9600, 255);
  lblImportant = std::make_unique<forms::Label>(
      form, "VESK portfolios (*.fol) created in Step 9 will only work properly if the base folder name matched the base "
            "run name in \"vesk.npt\" before VESK created the portfolios in the base folder.");
  lblImportant->Move(120, 630, 9600, 435);
  for (forms::Label* note : {lblImportant2.get(), lblImportant.get()}) note->SetForeColor(kRed);
  Frame1 = std::make_unique<forms::Panel>(form);
  // Leaves a margin of 120 on each side: 120 + 9600 + 120 is the inner width 9840, and 1140 + 8340
  // + 120 the inner height 9600.
  Frame1->Move(120, 1140, 9600, 8340);
  forms::Panel& f = *Frame1;
  // The labels are stored in m_stepLabels because no named member owns them; a step that needs
  // another left edge moves the last one added.
  const auto step = [&](const std::string& caption, double top, double width = 9360) {
    m_stepLabels.push_back(std::make_unique<forms::Label>(f, caption));
    m_stepLabels.back()->Move(120, top, width, 255);
  };
  step("Create a new run folder", 30);
  step("1.  Select Base Folder from which to snag files:", 300);
  txtBaseFolder = std::make_unique<forms::TextBox>(f);
  txtBaseFolder->Move(120, 555, 8040, 315);
  cmdBrowseBase = std::make_unique<forms::CommandButton>(f, "&Browse...");
  cmdBrowseBase->Move(8280, 555, 1200, 315);
  cmdBrowseBase->SetToolTipText("Open dialog to select base folder");
  step("2.  Output Folder (modify as needed):", 960);
  txtOutputFolder = std::make_unique<forms::TextBox>(f);
  txtOutputFolder->Move(120, 1215, 9360, 315);
  step("3.  Select W2 .exe:", 1620, 2400);
  lstW2 = std::make_unique<forms::ListBox>(f);
  lstW2->Move(120, 1875, 2400, 1230);
  step("4.  Select an input file (*.npt):", 1620, 3000);
  // Steps 3 to 5 share one row with gaps of 120: the first list ends at 120 + 2400 = 2520, so this
  // column starts at 2640, and the next at 2640 + 3000 + 120 = 5760.
  m_stepLabels.back()->SetLeft(2640);
  lstFiles = std::make_unique<forms::ListBox>(f);
  lstFiles->Move(2640, 1875, 3000, 1230);
  cmdEdit = std::make_unique<forms::CommandButton>(f, "&Open...");
  cmdEdit->Move(2640, 3165, 1200, 315);
  step("5.  Headers in selected file (click one):", 1620, 3720);
  m_stepLabels.back()->SetLeft(5760);
  lstHeaders = std::make_unique<forms::ListBox>(f);
  lstHeaders->Move(5760, 1875, 3720, 1605);
  lstHeaders->SetFont(kCardFont);
  step("6.  Make changes to fields for new run:", 3600);
  txtLines2Change = std::make_unique<forms::TextArea>(f);
  txtLines2Change->Move(120, 3855, 9360, 2055);
  txtLines2Change->SetFont(kCardFont);
  step("7.  Modified File in Output Folder (modify filename as needed):", 6000);
  txtOutputFile = std::make_unique<forms::TextBox>(f);
  txtOutputFile->Move(120, 6255, 9360, 315);
  step("8.", 6720, 360);
  cmdChange = std::make_unique<forms::CommandButton>(f, "&Make Change and Put Modified File in Output Folder");
  cmdChange->Move(480, 6660, 5400, 375);
  step("9.", 7260, 360);
  cmdCreateRunFolder = std::make_unique<forms::CommandButton>(f, "&Add Remaining Files to Output Folder");
  cmdCreateRunFolder->Move(480, 7200, 5400, 375);
  // The handlers capture this, so the object must stay at its address while the controls exist.
  cmdBrowseBase->Click = [this] { cmdBrowseBase_Click(); };
  cmdEdit->Click = [this] { cmdEdit_Click(); };
  cmdChange->Click = [this] { cmdChange_Click(); };
  cmdCreateRunFolder->Click = [this] { cmdCreateRunFolder_Click(); };
  lstFiles->Click = [this] { lstFiles_Click(); };
  lstHeaders->Click = [this] { lstHeaders_Click(); };
  txtOutputFolder->Change = [this] { txtOutputFolder_Change(); };
}

// Picks the starting folder by rising priority: the user folder, then the current folder if it can
// be read and exists, then the last folder used if it is not blank and exists.
void frmRunMgmt::Form_Load() {
  std::string folder = m_settings.userFolder;
  std::error_code ec;
  const std::string current = std::filesystem::current_path(ec).string();
  if (!ec && base::FolderExists(current)) folder = current;
  if (!base::Trim(m_settings.lastFolder).empty() && base::FolderExists(m_settings.lastFolder)) {
    folder = m_settings.lastFolder;
  }
  txtBaseFolder->SetText(folder);
  ListRunFolderFiles(base::Trim(txtBaseFolder->Text()));
  form.Show();
}

void frmRunMgmt::ListRunFolderFiles(const std::string& baseFolder) {
  lstW2->Clear();
  base::Result<RunFolderListing, RunError> listing = ListRunFolder(baseFolder);
  if (!listing) {
    ShowWarning(listing.error().message);
    return;
  }
  for (const std::string& entry : listing->executables) lstW2->AddItem(entry);
  // A negative index means the listing proposes no choice, and the list is left without a
  // selection.
  if (listing->executable >= 0) lstW2->SetListIndex(listing->executable);
  lstFiles->Clear();
  // Headers and the output file name belong to a selected input file, so they go when the file
  // list is refilled.
  lstHeaders->Clear();
  txtOutputFile->SetText("");
  for (const std::string& entry : listing->inputFiles) lstFiles->AddItem(entry);
  if (listing->inputFile >= 0) lstFiles->SetListIndex(listing->inputFile);
  // The question marks are a placeholder to be typed over; Windows does not allow them in a folder
  // name.
  txtOutputFolder->SetText(base::JoinPath(baseFolder, "??"));
}

// Needs a row selected in lstFiles. lstHeaders_Click can rely on one because headers are filled
// only from a selected file and cleared along with the file list.
std::string frmRunMgmt::SelectedInputFile() const {
  return base::JoinPath(base::Trim(txtBaseFolder->Text()), lstFiles->List(lstFiles->ListIndex()));
}

void frmRunMgmt::OpenInEditor(const std::string& path) {
  // A filled optional means that the launch failed; an empty one needs no message.
  if (std::optional<RunError> failure = PlainLaunch({ToolOrOpener(m_settings.editor), path})) {
    ShowWarning(ErrorText(*failure) + msgBreak + "opening " + path);
  }
}

void frmRunMgmt::cmdBrowseBase_Click() {
  // A picker that is still loaded is kept, so a second click does not replace it. A closed one is
  // discarded when the next is created.
  if (browse && browse->form.Loaded()) return;
  browse = std::make_unique<frmBrowseFolder>(txtBaseFolder->Text(), [this](const std::string& chosen) {
    txtBaseFolder->SetText(chosen);
    ListRunFolderFiles(chosen);
  });
  forms::MdiArea::OpenBeside(form, browse->form);
  browse->Form_Load();
}

void frmRunMgmt::lstFiles_Click() {
  if (lstFiles->ListIndex() < 0) return;
  // Proposes the same name for the modified copy: with base folder a, output folder b and file
  // x.npt, cmdChange_Click reads a/x.npt and writes b/x.npt unless the name is edited.
  txtOutputFile->SetText(lstFiles->List(lstFiles->ListIndex()));
  lstHeaders->Clear();
  txtLines2Change->SetText("");
  const CardHeaders headers = ReadCardHeaders(SelectedInputFile(), lstFiles->List(lstFiles->ListIndex()));
  // Headers that were read are listed even when a failure is reported with them.
  for (const std::string& header : headers.headers) lstHeaders->AddItem(header);
  if (!headers.failure.empty()) base::MsgBox(headers.failure, base::MsgButtons::OK, base::MsgIcon::None, kProgramTitle);
}

void frmRunMgmt::lstHeaders_Click() {
  if (lstHeaders->ListIndex() < 0) return;
  forms::WaitPointer hourglass;
  // Emptied before loading, so that a failed load cannot leave the previous card's text beside the
  // newly selected header, which cmdChange_Click would pass on together.
  txtLines2Change->SetText("");
  base::Result<std::string, RunError> card = LoadCard(SelectedInputFile(), lstHeaders->List(lstHeaders->ListIndex()));
  if (!card) {
    ShowWarning(ErrorText(card.error().kind) + msgBreak + "loading card from file: " + msgBreak + SelectedInputFile());
    return;
  }
  txtLines2Change->SetText(card.value());
}

// Compares tidied, lower-cased paths, so folders differing only in case count as the same. It only
// warns; the typed text stays.
void frmRunMgmt::txtOutputFolder_Change() {
  const std::string output = base::ToLower(TidyFolder(txtOutputFolder->Text()));
  if (output == base::ToLower(TidyFolder(txtBaseFolder->Text()))) {
    ShowWarning("Output Folder cannot be same as Base Folder." + msgBreak + "Change the Output Folder now.");
  }
}

void frmRunMgmt::cmdEdit_Click() {
  if (lstFiles->ListIndex() < 0) return;
  OpenInEditor(SelectedInputFile());
}

void frmRunMgmt::cmdChange_Click() {
  const std::string output = TidyFolder(txtOutputFolder->Text());
  if (base::FolderExists(output)) {
    if (base::MsgBox("Specified output folder already exists!  Continue?", base::MsgButtons::YesNo,
                     base::MsgIcon::Question, kProgramTitle) != base::MsgResult::Yes) {
      return;
    }
  } else {
    std::error_code ec;
    // Creates missing parent folders too. The error code decides, since the return value is also
    // false when the folder already exists.
    std::filesystem::create_directories(output, ec);
    if (ec) {
      ShowWarning(ErrorText(ErrPathAccess()) + msgBreak + "creating the output folder:" + msgBreak + output);
      return;
    }
  }
  const std::string source = base::JoinPath(TidyFolder(txtBaseFolder->Text()), lstFiles->List(lstFiles->ListIndex()));
  const std::string target = base::JoinPath(output, base::Trim(txtOutputFile->Text()));
  base::Status<RunError> written =
      WriteModifiedFile(source, target, lstHeaders->List(lstHeaders->ListIndex()), txtLines2Change->Text());
  if (!written) {
    ShowWarning(written.error().message);
    return;
  }
  if (base::MsgBox("Open modified file in editor?", base::MsgButtons::YesNo, base::MsgIcon::Question, kProgramTitle) ==
      base::MsgResult::Yes) {
    OpenInEditor(target);
  }
}

void frmRunMgmt::cmdCreateRunFolder_Click() {
  // A named object, so it lives until the handler returns; an unnamed temporary would end on this
  // line.
  forms::WaitPointer hourglass;
  base::Status<RunError> added =
      AddRemainingFiles(txtBaseFolder->Text(), txtOutputFolder->Text(), lstW2->List(lstW2->ListIndex()));
  if (!added) {
    ShowWarning(added.error().message);
    return;
  }
  // Reached only after the files were added, so a failure leaves the current folder alone.
  MakeCurrentFolder(TidyFolder(txtOutputFolder->Text()));
}

}  // namespace tez
