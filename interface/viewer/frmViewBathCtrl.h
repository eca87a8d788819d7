#pragma once
// The viewer's control window: volume-elevation tables by branch or by segment range and, in the
// research edition, the "Adjust Cell Widths" frame that writes them or a bathymetry file from
// widths scaled by a factor file. Every table is opened in the text editor.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interface/modelfiles/ModelDescription.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Panel.h"
#include "platform/forms/TextBox.h"

namespace tez {

class frmViewBathCtrl {
 public:
  // model: the grid it tabulates and adjusts; edition: the build's, "research" shows the adjustment.
  frmViewBathCtrl(ModelDescription& model, const std::string& edition);
  frmViewBathCtrl(const frmViewBathCtrl&) = delete;
  frmViewBathCtrl& operator=(const frmViewBathCtrl&) = delete;

  void MakeVolumeTables(const std::string& adjustMode, const std::string& adjFactorPath);
  void ChooseByBranch();
  void ChooseBySegment();
  void ChooseFactorFile();
  void EditFactorFile();
  void RunAdjusted();

  // Opens a written file in the user's text editor, the path one argument.
  std::function<void(const std::string& path)> ShowInEditor;

  forms::Form form{"frmViewBathCtrl"};
  std::unique_ptr<forms::Panel> fraShowVol, fraAdjWidths, Frame2;
  std::unique_ptr<forms::OptionButton> optByBranch, optBySeg, optVol, optBth;
  std::unique_ptr<forms::Label> lblSegRange;
  std::unique_ptr<forms::TextBox> txtSegRange, txtPathAdj;
  std::unique_ptr<forms::ListBox> lstSimple, lstDetailed;
  std::unique_ptr<forms::CommandButton> cmdEditor, cmdAdj, cmdEditAdj, cmdGo, cmdClose;

 private:
  void Open(const std::string& path);
  std::string BesideBathymetry(const std::string& name) const;
  ModelDescription& m_description;
  std::vector<std::unique_ptr<forms::Label>> m_captions;
};

}  // namespace tez
