/*
 * Lets the user pick a folder and hands it to the caller through a function. A new drive moves the
 * folder list, and a change in the folder list rewrites the label above it. OK reads the path,
 * closes the window and calls m_chosen; Cancel closes without calling it. The function given to
 * the constructor must not be empty, since calling an empty std::function throws.
 */
#include "interface/shell/frmBrowseFolder.h"

#include "platform/base/Path.h"
#include "platform/base/Text.h"

namespace tez {

frmBrowseFolder::frmBrowseFolder(std::string start, std::function<void(const std::string&)> chosen)
    : m_start(std::move(start)), m_chosen(std::move(chosen)) {
  form.SetCaption("Browse Folder");
  form.SetInnerSize(5520, 4560);
  Label1 = std::make_unique<forms::Label>(form, "Selected Base Folder:");
  Label1->Move(120, 120, 5280, 255);
  lblNewBaseFolder = std::make_unique<forms::Label>(form, "");
  lblNewBaseFolder->Move(120, 375, 5280, 495);
  lblNewBaseFolder->SetForeColor(0xFF0000);
  dirBase = std::make_unique<forms::DirListBox>(form);
  dirBase->Move(120, 960, 5280, 2460);
  drvBase = std::make_unique<forms::DriveListBox>(form);
  drvBase->Move(120, 3540, 2760, 315);
  cmdOK = std::make_unique<forms::CommandButton>(form, "&OK");
  cmdOK->Move(3120, 3540, 1095, 375);
  cmdCancel = std::make_unique<forms::CommandButton>(form, "&Cancel");
  cmdCancel->Move(4305, 3540, 1095, 375);
  drvBase->Change = [this] { drvBase_Change(); };
  dirBase->Change = [this] { dirBase_Change(); };
  cmdOK->Click = [this] { cmdOK_Click(); };
  cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmBrowseFolder::Form_Load() {
  const std::string start = base::Trim(m_start);
  drvBase->SetDrive(start);
  // A text that names no folder opens the picker where the drive list stands.
  dirBase->SetPath(base::FolderExists(start) ? start : drvBase->Drive());
  // Called directly, so the label shows the starting folder even if setting the path raised no
  // Change.
  dirBase_Change();
  form.Show();
}

void frmBrowseFolder::drvBase_Change() { dirBase->SetPath(drvBase->Drive()); }

void frmBrowseFolder::dirBase_Change() { lblNewBaseFolder->SetCaption(dirBase->Path()); }

void frmBrowseFolder::cmdOK_Click() {
  // Taken before the window unloads, so the answer does not depend on a closed list.
  const std::string chosen = dirBase->Path();
  form.Unload();
  m_chosen(chosen);
}

void frmBrowseFolder::cmdCancel_Click() { form.Unload(); }

}  // namespace tez
