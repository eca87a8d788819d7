#pragma once
// "Browse Folder": picks the base folder of a new run from the drives and folders.
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace tez {

class frmBrowseFolder {
 public:
  // start: the folder text to open at; chosen: what OK hands back.
  frmBrowseFolder(std::string start, std::function<void(const std::string&)> chosen);
  void Form_Load();
  void drvBase_Change();
  void dirBase_Change();
  void cmdOK_Click();
  void cmdCancel_Click();

  forms::Form form{"frmBrowseFolder"};
  std::unique_ptr<forms::Label> Label1, lblNewBaseFolder;
  std::unique_ptr<forms::DirListBox> dirBase;
  std::unique_ptr<forms::DriveListBox> drvBase;
  std::unique_ptr<forms::CommandButton> cmdOK, cmdCancel;

 private:
  std::string m_start;
  std::function<void(const std::string&)> m_chosen;
};

}  // namespace tez
