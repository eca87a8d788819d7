/*
 * Owns the program's forms and serves them through three interfaces, so that plot windows, the
 * element editor and the placement dialog can reach dialogs without knowing this class. The
 * accessors hand out references to the members, and those references are valid as long as the
 * object lives. Plot windows are numbered from 1 at the interface and stored from 0. Dialogs that
 * refer to others are declared after them, since declaration order is construction order.
 */
#pragma once
// Every form of vesk32, created once and hidden rather than destroyed until the exit unloads them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "postprocessor/dialogs/frmchange.h"
#include "postprocessor/dialogs/frmcheck.h"
#include "postprocessor/dialogs/frmcolors.h"
#include "postprocessor/dialogs/frmcscale.h"
#include "postprocessor/dialogs/frmcriteria.h"
#include "postprocessor/dialogs/frmlocate.h"
#include "postprocessor/dialogs/frmrate.h"
#include "postprocessor/dialogs/frmscale.h"
#include "postprocessor/dialogs/frmstat.h"
#include "postprocessor/dialogs/frmtime.h"
#include "postprocessor/dialogs/frmtitles.h"
#include "postprocessor/dialogs/frmvscale.h"
#include "postprocessor/dialogs/picktype.h"
#include "postprocessor/dialogs/setupavi.h"
#include "postprocessor/dialogs/frmwithdraw.h"
#include "postprocessor/app/frmabt.h"
#include "postprocessor/app/frmadd.h"
#include "postprocessor/app/frmauto1.h"
#include "postprocessor/app/frmsaveas.h"
#include "postprocessor/app/getfile.h"
#include "postprocessor/editor/PlotElementForms.h"
#include "postprocessor/windows/DeferredCommands.h"
#include "postprocessor/windows/PlotEditors.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/bigform.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

// The three bases ask for overlapping things, such as a plot window's redraw, and the overrides
// below lead them to the same forms.
class ProgramForms : public FormsOfPlotWindows, public PlotElementForms, public dialogs::PlacedPlotWindows {
 public:
  // Installs itself as the program's forms for its lifetime.
  ProgramForms();
  ~ProgramForms();
  // Callbacks made in the constructor capture this object's address, and the global pointer holds
  // it too, so a copy would leave them pointing at the original.
  ProgramForms(const ProgramForms&) = delete;
  ProgramForms& operator=(const ProgramForms&) = delete;

  // The types are written with their namespace because the members bear the same names and hide
  // the classes inside this one.
  vesk::frmadd frmadd;
  vesk::getfile getfile{"getfile"};
  // A second chooser with its own controls: ChooseListedFile works on this one and ChooseFileName
  // on the first. Both forms are the same class.
  vesk::getfile getfile2{"getfile2"};
  vesk::frmabt frmabt;
  vesk::frmsaveas frmsaveas;
  vesk::frmauto1 frmauto1;
  vesk::setupavi setupavi;
  dialogs::frmrate frmrate;
  dialogs::frmcheck frmcheck;
  dialogs::frmcriteria frmcriteria;
  dialogs::frmtime frmtime;
  // The category palette, before the band dialog that opens it.
  dialogs::frmcolors frmcolors;
  dialogs::frmcscale frmcscale{frmcolors};
  dialogs::frmvscale frmvscale;
  dialogs::picktype picktype;
  dialogs::frmwithdraw frmwithdraw;
  dialogs::frmstat frmstat;
  dialogs::frmscale frmscale;
  dialogs::frmtitles frmtitles;
  dialogs::frmlocate frmlocate;
  // Both legend dialogs take frmtime by reference, so it has to stay declared above them; it is
  // then built before them and destroyed after them.
  dialogs::frmchange frmchange{frmtime};
  dialogs::frmchng2 frmchng2{frmtime};
  vesk::bigform bigform;

  // The dialogs that plot-window clicks and commands open.
  vesk::PlotEditors plotEditors;
  // The plot-window commands that wait for a long draw to end.
  vesk::DeferredCommands deferredCommands;

  // Plot window w = 1..6: window 1 is the default instance, 2..6 are plotWindow2..plotWindow6.
  window1& PlotWindow(int w) override { return *m_plotWindows[static_cast<size_t>(w - 1)]; }
  // From here on the overrides return the members themselves. A caller gets the one shared
  // instance, with whatever its previous use left in the controls.
  vesk::bigform& CompositionForm() override { return bigform; }
  vesk::setupavi& AviSetup() override { return setupavi; }
  dialogs::frmcheck& CompatibilityReport() override { return frmcheck; }
  dialogs::picktype& AddItemChooser() override { return picktype; }
  dialogs::frmtime& TimeDialog() override { return frmtime; }
  dialogs::frmcriteria& CriteriaDialog() override { return frmcriteria; }
  dialogs::frmwithdraw& WithdrawalDialog() override { return frmwithdraw; }
  dialogs::frmstat& StatisticsBox() override { return frmstat; }
  dialogs::frmchange& LegendOptions() override { return frmchange; }
  dialogs::frmchng2& TracesLegendOptions() override { return frmchng2; }
  DeferredCommands& WaitingCommands() override { return deferredCommands; }
  // Returned as const: a plot window can call the editors but cannot replace them.
  const PlotEditors& Editors() override { return plotEditors; }
  void ChooseFileName(const std::string& caption, const std::string& extension, const std::string& folder,
                      const std::string& fileLabel, const std::string& filesLabel) override {
    getfile.ChooseName(caption, extension, folder, fileLabel, filesLabel);
  }
  void ChooseListedFile(const std::string& caption, const std::string& extension, const std::string& folder,
                        const std::string& filesLabel, const std::string& present) override {
    getfile2.ChooseListed(caption, extension, folder, filesLabel, present);
  }
  void ShowPortfolioWindow() override;

  // The element editor's dialogs and redraws.
  dialogs::frmscale& ScaleDialog() override { return frmscale; }
  dialogs::frmtitles& TitlesDialog() override { return frmtitles; }
  dialogs::frmlocate& LocateDialog() override { return frmlocate; }
  dialogs::frmrate& RateDialog() override { return frmrate; }
  dialogs::frmcscale& BandDialog() override { return frmcscale; }
  dialogs::frmvscale& VelocityScaleDialog() override { return frmvscale; }
  void RedrawPlotWindow(int k) override { PlotWindow(k).DrawOnScreen(); }
  // The placement dialog's hold on the plot windows.
  void PlaceWindow(int w, const FormFont& font, const FormPlacement& place) override;
  // The result is filled in the order left, top, width, height.
  FormPlacement PlaceOf(int w) override;
  // The placement dialog's name for the same redraw; it forwards so that both interfaces draw a
  // window in one way.
  void RedrawWindow(int w) override { RedrawPlotWindow(w); }
  // The forms in the order they were loaded, for the exit's unload scan.
  std::vector<forms::Form*> AllForms();

 private:
  // Window w sits at index w - 1, so window 6 is element 5. Being declared after the dialogs, the
  // windows are destroyed before them.
  std::array<std::unique_ptr<window1>, 6> m_plotWindows;
  // The instance that was installed before this one, or null for the first.
  ProgramForms* m_previous;
};

// Needs an installed ProgramForms; the reference must not be kept beyond that object's lifetime.
ProgramForms& Forms();
// True between the construction of the first ProgramForms and its destruction.
bool FormsInstalled();

}  // namespace vesk
