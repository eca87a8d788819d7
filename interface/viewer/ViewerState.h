#pragma once
// The bathymetry viewer's state. It lives for the whole run of tez, not for one viewer window:
// a closed viewer leaves its selection and kept extent for the next one.
#include <string>

#include "interface/grid/GridFigures.h"
#include "interface/grid/PlanOutlines.h"
#include "interface/viewer/SectionView.h"

namespace tez {

struct ViewerState {
  int selBranch = 0, selCol = 0, selLay = 0;
  int prevLay = 0;                      // layer of the cell marked last, 0: none
  std::string redrawProfile = "yes";    // the profile is drawn at the next river-km choice
  std::string planPick = "no";          // a plan-view click is choosing branch and river km
  std::string clickSource = "segments"; // "segments", "layers" or "reservoir"
  GridFigures figures;
  PlanExtent saved;                     // kept for "lock plan view scale"; all 0: not yet set
  PlanOutlines outlines;                // as the plan view drew them last
  SectionCells section;                 // the selected column's cells in the cross-section
  // The marked cell's edges in the profile [0..NLay]: x upstream and downstream, top and bottom.
  base::Array1<double> resUpX, resDownX, resTop, resBottom;
  // The rectangle dragged in the plan view, in plan metres; a drag is in progress.
  float zoomX1 = 0, zoomY1 = 0, zoomX2 = 0, zoomY2 = 0;
  bool zoomDrag = false;
};

inline ViewerState viewer;

}  // namespace tez
