#pragma once
// "View W2 Bathymetry": the grid of the opened model in plan, as the cross-section of the chosen
// segment and as the profile of the chosen branch, with the branch box, the river-km list, the
// model's summary, the selected cell's readouts and the plan view's layer chooser.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interface/ProgramSettings.h"
#include "interface/modelfiles/ModelDescription.h"
#include "interface/viewer/frmViewBathCtrl.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Panel.h"
#include "platform/forms/SurfaceView.h"
#include "platform/forms/TextBox.h"
#include "platform/base/Array1.h"
#include "platform/graphics/Surface.h"

namespace tez {

// A drawing surface and the control that shows it, placed together in twips.
struct ViewerPicture {
  ViewerPicture(forms::Container& parent, const std::string& tip);
  void Move(double left, double top, double width, double height);
  // A point in pixels of the view in the scale its drawing left set.
  double UserX(double px) const { return surface->FromPixelX(px); }
  double UserY(double py) const { return surface->FromPixelY(py); }
  std::unique_ptr<graphics::Surface> surface;
  std::unique_ptr<forms::SurfaceView> view;
};

class frmViewBath {
 public:
  // model: the grid it shows; settings: the edition and pi.
  frmViewBath(ModelDescription& model, const ProgramSettings& settings);
  ~frmViewBath();
  frmViewBath(const frmViewBath&) = delete;
  frmViewBath& operator=(const frmViewBath&) = delete;

  void ShowViewerWindow();
  void LayoutViewerWindow();
  void ChooseBranch();
  void ChooseRiverKm();
  void LayerUp();
  void LayerDown();
  void ResetPlanZoom();
  void CloseViewer();
  void OpenViewerControl();
  void ExportAdynXsecs();
  // The mouse in the three views, positions in pixels of the view.
  void BeginZoomDrag(int button, double px, double py);
  void TrackZoomDrag(double px, double py);
  void EndZoomDrag();
  void UnzoomPlanView();
  void PickPlanSegment();
  void MarkSectionPress(double px, double py);
  void PickSectionCell();
  void MarkProfilePress(double px, double py);
  void PickProfileCell();

  forms::Form form{"frmViewBath"};
  std::unique_ptr<ViewerPicture> picConnect, picLay, picRes;
  std::unique_ptr<forms::Panel> fraModel, fraSelected, fraNLayAct, fraLaySelect, fraXSec;
  std::unique_ptr<forms::Label> lblStats, lblBrStat, lblCellDim, lblLay, lblBr, lblKm, lblLaySelect;
  std::unique_ptr<forms::ComboBox> cboBranch;
  std::unique_ptr<forms::ListBox> lstRiverKm;
  std::unique_ptr<forms::CheckBox> chkFixPV, chkFixW;
  std::unique_ptr<forms::TextBox> txtLaySelect;
  std::unique_ptr<forms::CommandButton> cmdUp, cmdDn, cmdReset, cmdClose, cmdAV, cmdAdyn;
  // The volume window while it is open.
  std::unique_ptr<frmViewBathCtrl> control;
  // Opens a written file in the user's text editor, the path one argument.
  std::function<void(const std::string& path)> ShowInEditor;

 private:
  struct Position {
    double x = 0, y = 0;
  };
  // Draws the plan view of the layer in the layer box, on the zoom rectangle while a drag ends;
  // false (its message shown) when it was not drawn.
  bool DrawPlanView();
  void SetViewerCaption();
  void Outline(int column, graphics::Color color);
  void ZoomBand();
  void WriteReadouts(double topElevation);
  int LayerAt(double y, int column, int w, const base::Array1<double>& top, const base::Array1<double>& bottom) const;
  void HighLightSelection(int w, int DS, int column, double u, double d, double y, const std::string& source);
  void ProfileCell(int layer, graphics::Color top, graphics::Color bottom);
  void SectionCell(int layer, graphics::Color color);
  ModelDescription& m_description;
  const ProgramSettings& m_settings;
  Position m_planPress, m_sectionPress, m_profilePress;
  bool m_dragged = false;  // the drag that ended last moved its corner
  bool m_controlClosed = false;
  std::vector<std::unique_ptr<forms::Label>> m_captions;
};

}  // namespace tez
