#pragma once
// "Run Batch W2 Simulations": a list of model programs, one per run folder, kept in the user
// folder's batchlist.txt, started all at once or one after another.
#include <memory>
#include <string>
#include <vector>

#include "interface/ProgramSettings.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Panel.h"

namespace tez {

class frmBatchW2 {
 public:
  explicit frmBatchW2(ProgramSettings& s);

  // Fills the list from batchlist.txt, shows the window and selects "simultaneous".
  void Form_Load();
  void cmdBrowse_Click();
  void cmdRemove_Click();
  void cmdClearList_Click();
  void cmdRunBatch_Click();
  void cmdClose_Click();

  void LoadBatchList();
  void SaveBatchList();
  std::string BatchListPath() const;

  forms::Form form{"frmBatchW2"};
  std::unique_ptr<forms::Panel> fraPrep, fraRunList;
  std::unique_ptr<forms::CommandButton> cmdBrowse, cmdRemove, cmdClearList, cmdRunBatch, cmdClose;
  std::unique_ptr<forms::ListBox> lstRuns;
  std::unique_ptr<forms::Label> lblRunMode;
  // Index 0 "sequential", index 1 "simultaneous".
  std::unique_ptr<forms::OptionButton> optRunMode[2];

 private:
  ProgramSettings& m_settings;
  std::vector<std::unique_ptr<forms::Label>> m_frameCaptions;
};

}  // namespace tez
