#pragma once
// What the plot element editor opens and redraws: the editing dialogs, known here only by name,
// and the plot windows. The program's forms are them.
namespace vesk {

namespace dialogs {
class frmcolors;
class frmcriteria;
class frmcscale;
class frmlocate;
class frmrate;
class frmscale;
class frmtitles;
class frmvscale;
}  // namespace dialogs

class PlotElementForms {
 public:
  virtual dialogs::frmscale& ScaleDialog() = 0;
  virtual dialogs::frmtitles& TitlesDialog() = 0;
  virtual dialogs::frmlocate& LocateDialog() = 0;
  virtual dialogs::frmcriteria& CriteriaDialog() = 0;
  virtual dialogs::frmrate& RateDialog() = 0;
  virtual dialogs::frmcscale& BandDialog() = 0;
  virtual dialogs::frmvscale& VelocityScaleDialog() = 0;
  // Makes plot window k current (currentWindow, currentPlotForm) and draws it on the screen.
  virtual void RedrawPlotWindow(int k) = 0;

 protected:
  PlotElementForms() = default;
  ~PlotElementForms() = default;
  PlotElementForms(const PlotElementForms&) = delete;
  PlotElementForms& operator=(const PlotElementForms&) = delete;
};

}  // namespace vesk
