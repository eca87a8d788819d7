#pragma once
// "Select Folder": picks one source-data folder with a drive list and a folder list and puts it
// into the folder window's text box that browseFolderTarget names.
#include <string>

#include "metdata/finder/FinderState.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace wendlor {

class frmFolders;

class frmBrowseFolder {
 public:
  frmBrowseFolder(FinderState& state, frmFolders& folders);

  void drvCDs_Change();
  void dirCDs_Change();
  void cmdOK_Click();
  void cmdCancel_Click();

  forms::Form form{"frmBrowseFolder"};
  forms::Label lblFolder;
  forms::DriveListBox drvCDs;
  forms::DirListBox dirCDs;
  forms::CommandButton cmdOK, cmdCancel;

 private:
  FinderState& m_state;
  frmFolders& m_folders;
};

}  // namespace wendlor
