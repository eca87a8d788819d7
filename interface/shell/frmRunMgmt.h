#pragma once
// "W2 Run Management - Create a New Run": makes a new run folder from a base run folder, in the
// numbered steps of its frame, optionally changing one card of one input file on the way.
#include <memory>
#include <string>
#include <vector>

#include "interface/ProgramSettings.h"
#include "interface/shell/frmBrowseFolder.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Panel.h"
#include "platform/forms/TextArea.h"
#include "platform/forms/TextBox.h"

namespace tez {

class frmRunMgmt {
 public:
  explicit frmRunMgmt(ProgramSettings& s);
  void Form_Load();
  // Fills the lists of steps 3 and 4 for the folder and proposes the output folder.
  void ListRunFolderFiles(const std::string& baseFolder);

  void cmdBrowseBase_Click();
  void cmdEdit_Click();
  void cmdChange_Click();
  void cmdCreateRunFolder_Click();
  void lstFiles_Click();
  void lstHeaders_Click();
  void txtOutputFolder_Change();

  forms::Form form{"frmRunMgmt"};
  std::unique_ptr<forms::Panel> Frame1;
  std::unique_ptr<forms::Label> lblNotes, lblImportant2, lblImportant;
  std::unique_ptr<forms::TextBox> txtBaseFolder, txtOutputFolder, txtOutputFile;
  std::unique_ptr<forms::CommandButton> cmdBrowseBase, cmdEdit, cmdChange, cmdCreateRunFolder;
  std::unique_ptr<forms::ListBox> lstW2, lstFiles, lstHeaders;
  std::unique_ptr<forms::TextArea> txtLines2Change;
  // The folder picker, while it is open.
  std::unique_ptr<frmBrowseFolder> browse;

 private:
  // The selected input file in the base folder as typed.
  std::string SelectedInputFile() const;
  void OpenInEditor(const std::string& path);

  ProgramSettings& m_settings;
  std::vector<std::unique_ptr<forms::Label>> m_stepLabels;
};

}  // namespace tez
