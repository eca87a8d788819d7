#pragma once
// "W2 Input Tools": changes the open control file in place. Its first tab injects water of a
// given temperature and concentrations into chosen cells as new tributaries; its second sets
// uniform initial conditions. Present only while the input editor's switch is on.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interface/model.h"
#include "interface/editor/GridTyping.h"
#include "interface/editor/frmGrid.h"
#include "platform/base/Array1.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Panel.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"

namespace tez {

class frmInEditor {
 public:
  // model: the open control file it changes, and the files it remembers.
  explicit frmInEditor(Model& model);
  ~frmInEditor();
  frmInEditor(const frmInEditor&) = delete;
  frmInEditor& operator=(const frmInEditor&) = delete;

  void Form_Load();
  void tbsInEditor_Click();
  void cmdBrowse_Click();
  void cmdBrowseFlow_Click();
  void cmdSave_Click();
  void cmdSaveICs_Click();

  void cmdCell_Click();
  void Form_QueryUnload();

  // Set by the main window: opening another control file for the editor.
  std::function<void()> OpenControlFile;

  forms::Form form{"frmInEditor"};
  std::unique_ptr<forms::TabStrip> tbsInEditor;
  std::array<std::unique_ptr<forms::Panel>, 2> fraIC;
  std::unique_ptr<forms::OptionButton> optUniform, optDensity, optElev, optCells, optSI, optUS, optICUniform;
  std::unique_ptr<forms::TextBox> txtTop, txtBottom, txtFirstDay, txtLastDay, txtQ, txtTemp, txtRunName, txtICTemp;
  std::array<std::unique_ptr<forms::TextBox>, 21> txtIC;
  std::array<std::unique_ptr<forms::Label>, 21> lblIC;
  std::unique_ptr<forms::Label> lblQ, lblNTr;
  std::unique_ptr<forms::FlexGrid> grdInject;
  std::unique_ptr<forms::CommandButton> cmdCell, cmdBrowseFlow, cmdSave, cmdSaveICs, cmdBrowse, cmdClose;
  std::unique_ptr<frmGrid> gridPicker;  // open beside the editor, not modal

 private:
  void FillInjectionTab();
  void FillIcTab();
  // The run name's plot file: false when the user keeps an existing run.
  bool RunNameChecked();

  Model& m_model;
  base::Array1<std::string> m_constNames{21};
  std::vector<std::unique_ptr<forms::Label>> m_captions;
  std::vector<std::unique_ptr<forms::Panel>> m_frames;
};

}  // namespace tez
