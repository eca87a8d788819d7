/*
 * Edits the three source-data folders through one table that ties together a folder's file, its
 * value in the shared state, its text box and its picker caption. Form_Load brings files into
 * state and boxes, OK takes the boxes back into state and then into the files, and Cancel leaves
 * both alone. The picker writes into the boxes only, so its choice takes effect at OK.
 */
#include "metdata/app/frmFolders.h"

#include "metdata/app/MessageBoxes.h"
#include "metdata/finder/SourceFolders.h"
#include "platform/base/Path.h"

namespace wendlor {

// One table row per source folder. The pointers to members let a static table name fields of
// whichever state and window are in use.
struct frmFolders::Folder {
  const char* target;  // browseFolderTarget
  const char* fileName;
  std::string FinderState::*value;
  forms::TextBox frmFolders::*box;
  const char* browseCaption;
};

// In the order the window reads and writes them.
const frmFolders::Folder frmFolders::kFolders[3] = {
    {"NOAA", kIswoFolderFile, &FinderState::iswoFolder, &frmFolders::txtNOAAFolder, "Select NOAA CDs folder..."},
    {"NCDC", kNcdcFolderFile, &FinderState::ncdcFolder, &frmFolders::txtNCDCFolder,
     "Select NCDC all-stations-monthly folder..."},
    {"ISHD", kIshdFolderFile, &FinderState::ishdFolder, &frmFolders::txtISHDFolder,
     "Select ISHD selected-stations folder..."},
};

frmFolders::frmFolders(FinderState& state)
    : lblNOAAFolder(form, "NOAA CDs (each station by year) folder:"),
      lblNCDCFolder(form, "NCDC unedited climate data (all stations monthly) folder:"),
      lblISHDFolder(form, "ISHD (all stations monthly) folder:"),
      txtNOAAFolder(form),
      txtNCDCFolder(form),
      txtISHDFolder(form),
      cmdBrowseNOAA(form, "&Browse..."),
      cmdBrowseNCDC(form, "B&rowse..."),
      cmdBrowseISHD(form, "Br&owse..."),
      cmdOK(form, "&OK"),
      cmdCancel(form, "&Cancel"),
      m_state(state) {
  form.SetCaption("Specify Folders for Met Data Source Files");
  form.SetFixedDialog(true);
  form.SetWidth(8200);
  form.SetHeight(3500);
  forms::Label* labels[] = {&lblNOAAFolder, &lblNCDCFolder, &lblISHDFolder};
  forms::CommandButton* buttons[] = {&cmdBrowseNOAA, &cmdBrowseNCDC, &cmdBrowseISHD};
  // The rows are 800 twips apart, at tops 120, 920 and 1720. The last text box ends at 1720 + 280
  // + 315 = 2315, above the OK button at 2550.
  for (size_t k = 0; k < 3; ++k) {
    double top = 120 + static_cast<double>(k) * 800;
    labels[k]->Move(120, top, 6400, 255);
    (this->*kFolders[k].box).Move(120, top + 280, 6500, 315);
    buttons[k]->Move(6750, top + 250, 1200, 375);
  }
  cmdOK.Move(2600, 2550, 1200, 375);
  cmdCancel.Move(4000, 2550, 1200, 375);

  cmdBrowseNOAA.Click = [this] { cmdBrowseNOAA_Click(); };
  cmdBrowseNCDC.Click = [this] { cmdBrowseNCDC_Click(); };
  cmdBrowseISHD.Click = [this] { cmdBrowseISHD_Click(); };
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  // The picker writes into this window's boxes: it goes with it.
  form.UnloadEvent = [this] {
    if (browseWindow) browseWindow->form.Unload();
  };
}

frmFolders::~frmFolders() = default;

void frmFolders::Form_Load() {
  for (const Folder& folder : kFolders) {
    // When no line can be read, the value already in the state stays and is shown.
    if (auto line = ReadFolderFileLine(m_state.programFolder, folder.fileName)) m_state.*folder.value = *line;
    (this->*folder.box).SetText(m_state.*folder.value);
  }
}

void frmFolders::Browse(const Folder& folder) {
  // A picker that was closed still exists as an object but is no longer loaded, so it is built
  // anew; one still open is pointed at the new target.
  if (!browseWindow || !browseWindow->form.Loaded()) {
    browseWindow = std::make_unique<frmBrowseFolder>(m_state, *this);
    // Centred on this window, which opens centred on the main window.
    browseWindow->form.CentreOn(form);
  }
  // Set at each browse, because the open picker may have been serving another box.
  m_state.browseFolderTarget = folder.target;
  browseWindow->form.SetCaption(folder.browseCaption);
  // The stored value, not the box the user may have edited; one that is no folder is ignored.
  const std::string& stored = m_state.*folder.value;
  std::string path = base::ToNativePath(stored);
  if (base::FolderExists(path)) {
    browseWindow->drvCDs.SetDrive(path);
    browseWindow->dirCDs.SetPath(path);
  }
  // Set after the lists have moved, so the label shows the stored text whatever a folder change
  // wrote there.
  browseWindow->lblFolder.SetCaption(stored);
  browseWindow->form.Show();
}

void frmFolders::cmdBrowseNOAA_Click() { Browse(kFolders[0]); }
void frmFolders::cmdBrowseNCDC_Click() { Browse(kFolders[1]); }
void frmFolders::cmdBrowseISHD_Click() { Browse(kFolders[2]); }

void frmFolders::cmdOK_Click() {
  // The state takes all three values before any file is written, so the session uses the new
  // folders even when saving fails.
  for (const Folder& folder : kFolders) m_state.*folder.value = (this->*folder.box).Text();
  // The files lie side by side: once one cannot be written the others cannot either.
  for (const Folder& folder : kFolders) {
    auto written = WriteFolderFile(m_state.programFolder, folder.fileName, m_state.*folder.value);
    if (!written) {
      ShowWarning(written.error().message);
      break;
    }
  }
  form.Unload();
}

void frmFolders::cmdCancel_Click() { form.Unload(); }

}  // namespace wendlor
