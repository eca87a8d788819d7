#pragma once
// "Build Spatially-Variable ICs": the open control file, the Build IC workbook and the output
// mode, and the button that reads the workbook and writes the initial-condition profile file into
// the control file's folder.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interface/model.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Panel.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"

namespace tez {

class frmBuildIC {
 public:
  // model: the open control file whose grid it fills, and the workbook and tables it remembers.
  explicit frmBuildIC(Model& model);
  ~frmBuildIC();
  frmBuildIC(const frmBuildIC&) = delete;
  frmBuildIC& operator=(const frmBuildIC&) = delete;

  void Form_Load();
  void cmdBrowseCon_Click();
  void cmdBrowseBuildICFile_Click();
  void cmdReadBuildIC_Click();
  void cmdClose_Click();

  // Set by the main window: opening another control file for Build IC, and showing a written file
  // in the text editor.
  std::function<void()> OpenControlFile;
  std::function<void(const std::string& path)> ShowInEditor;

  forms::Form form{"frmBuildIC"};
  std::unique_ptr<forms::Label> Label4;
  std::unique_ptr<forms::Panel> Frame1;
  std::unique_ptr<forms::Label> Label1, Label2, Label3;
  std::unique_ptr<forms::TextBox> txtCon, txtBuildIC;
  std::unique_ptr<forms::CommandButton> cmdBrowseCon, cmdBrowseBuildICFile, cmdReadBuildIC, cmdClose;
  std::unique_ptr<forms::OptionButton> optFldSegs, optAllSegs;
  std::unique_ptr<forms::StatusBar> sbrStatus;

 private:
  void SetStatus(const std::string& text);
  Model& m_model;
  std::vector<std::unique_ptr<forms::Label>> m_captions;
};

}  // namespace tez
