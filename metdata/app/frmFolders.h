#pragma once
// "Specify Folders for Met Data Source Files": shows and edits the three source-data folders and
// saves each in its folder file beside the program.
#include <memory>
#include <string>

#include "metdata/app/frmBrowseFolder.h"
#include "metdata/finder/FinderState.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace wendlor {

class frmFolders {
 public:
  explicit frmFolders(FinderState& state);
  ~frmFolders();
  frmFolders(const frmFolders&) = delete;
  frmFolders& operator=(const frmFolders&) = delete;

  // Reads the folder files into the folder values and shows them.
  void Form_Load();
  void cmdBrowseNOAA_Click();
  void cmdBrowseNCDC_Click();
  void cmdBrowseISHD_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

  forms::Form form{"frmFolders"};
  forms::Label lblNOAAFolder, lblNCDCFolder, lblISHDFolder;
  forms::TextBox txtNOAAFolder, txtNCDCFolder, txtISHDFolder;
  forms::CommandButton cmdBrowseNOAA, cmdBrowseNCDC, cmdBrowseISHD, cmdOK, cmdCancel;
  // The folder picker, loaded when a browse button first shows it and again after it was unloaded.
  std::unique_ptr<frmBrowseFolder> browseWindow;

 private:
  struct Folder;
  static const Folder kFolders[3];
  void Browse(const Folder& folder);

  FinderState& m_state;
};

}  // namespace wendlor
