#pragma once
// "Quick Build Template W2 Inputs For a New Reservoir": the summary of a Build File, the initial
// conditions and run settings a user may change, and the button that writes the new model's whole
// input set into the Build File's folder.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "interface/model.h"
#include "interface/modelfiles/NewBuildValues.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Panel.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"

namespace tez {

class frmChkBuild {
 public:
  // model: the Build File to read (buildFilePath) and the model description it fills.
  explicit frmChkBuild(Model& model);
  ~frmChkBuild();
  frmChkBuild(const frmChkBuild&) = delete;
  frmChkBuild& operator=(const frmChkBuild&) = delete;

  // Shows the window and reads the Build File at buildFilePath into the model description. Closes
  // the window itself when the file cannot give a model (the branch counts disagree, or there is
  // no spreadsheet support).
  void Form_Load();
  void cmdCreate_Click();
  void cmdClost_Click();

  // The window's boxes as the writers read them.
  NewBuildFields Fields() const;

  forms::Form form{"frmChkBuild"};
  std::unique_ptr<forms::Panel> fraSummary, fraCanChange, fraIC, fraHydro, fraWQ, fraRunControl, fraCannotChange;
  std::unique_ptr<forms::Label> lblBuildFile, lblNBr, lblNCol, lblNLay, lblLat, lblLng, lblELWS, lblELBOT, lblPHIO,
      lblVolume, lblVolm3, lblVolaft;
  std::unique_ptr<forms::TextBox> txtICTemp, txtTSed, txtSOD, txtRunName, txtJDayStart, txtJDayEnd, txtYr,
      txtIntakeCLElev;
  std::array<std::unique_ptr<forms::Label>, kFormConstituents> lblIC;
  std::array<std::unique_ptr<forms::TextBox>, kFormConstituents> txtIC;
  std::unique_ptr<forms::CommandButton> cmdCreate, cmdClost;
  std::unique_ptr<forms::StatusBar> sbrStatus;
  // The frame captions and fixed texts, in the order they were placed.
  const std::vector<std::unique_ptr<forms::Label>>& FixedTexts() const { return m_captions; }

 private:
  void SetStatus(const std::string& text);
  // Ends a load that could not give a model: Close works again, Build stays off, since the grid
  // in memory is not this file's.
  void LoadStopped();
  forms::Label& Fixed(forms::Container& parent, const std::string& text, double left, double top, double width,
                      double height);

  Model& m_model;
  std::vector<std::unique_ptr<forms::Label>> m_captions;  // frame captions and fixed texts
  std::vector<std::unique_ptr<forms::Panel>> m_smallFrames;
};

}  // namespace tez
