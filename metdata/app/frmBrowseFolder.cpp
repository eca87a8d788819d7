/*
 * Lets the user pick a folder and hands it to a text box of the folder window. A drive change
 * moves the folder list, a folder change is copied into the label, and OK passes on the label's
 * text. The folder window must outlive this one, since it is held by reference.
 */
#include "metdata/app/frmBrowseFolder.h"

#include "metdata/app/MessageBoxes.h"
#include "metdata/app/frmFolders.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"

namespace wendlor {

frmBrowseFolder::frmBrowseFolder(FinderState& state, frmFolders& folders)
    : lblFolder(form, ""),
      drvCDs(form),
      dirCDs(form),
      cmdOK(form, "&OK"),
      cmdCancel(form, "&Cancel"),
      m_state(state),
      m_folders(folders) {
  form.SetCaption("Select Folder");
  form.SetFixedDialog(true);
  form.SetWidth(5400);
  form.SetHeight(5400);
  lblFolder.Move(120, 120, 5000, 600);
  drvCDs.Move(120, 800, 5000, 315);
  dirCDs.Move(120, 1200, 5000, 3000);
  cmdOK.Move(1300, 4350, 1200, 375);
  cmdCancel.Move(2700, 4350, 1200, 375);
  drvCDs.Change = [this] { drvCDs_Change(); };
  dirCDs.Change = [this] { dirCDs_Change(); };
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmBrowseFolder::drvCDs_Change() {
  // A root that went away since the list was made is not ready.
  if (!base::FolderExists(drvCDs.Drive())) {
    base::MsgBox("68 Device unavailable: " + drvCDs.Drive());
    return;
  }
  dirCDs.SetPath(drvCDs.Drive());
}

void frmBrowseFolder::dirCDs_Change() { lblFolder.SetCaption(dirCDs.Path()); }

void frmBrowseFolder::cmdOK_Click() {
  // The opener sets this before showing the window; it is read at OK, so one window can serve the
  // three boxes in turn.
  const std::string& target = m_state.browseFolderTarget;
  forms::TextBox* box = target == "NOAA"   ? &m_folders.txtNOAAFolder
                        : target == "NCDC" ? &m_folders.txtNCDCFolder
                        : target == "ISHD" ? &m_folders.txtISHDFolder
                                           : nullptr;
  // The label may hold a stored path that the folder list could not show, and OK then returns that
  // path unchanged.
  if (box) box->SetText(lblFolder.Caption());
  else ShowWarning("Not sure who called BrowseFolder routine!");
  form.Unload();
}

void frmBrowseFolder::cmdCancel_Click() { form.Unload(); }

}  // namespace wendlor
