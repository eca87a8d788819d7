#pragma once
// The plot element editor: a click on a plot window that the window did not consume finds the
// drawn element under the pointer, in a fixed order over the boxes the last screen draw stored,
// and opens the dialog that edits it; a click on nothing opens the window-placement dialog.
#include <cstdint>

#include "postprocessor/portfolio/PlotElements.h"

namespace vesk {

class PlotElementForms;

// What a click can reach, in the order the editor tests them.
enum class PlotElement {
  Nothing,          // the editor does nothing more (a stored picture, a panel while animating)
  AltClick,         // Alt held: no dialog
  HydrographPlot,   // the hydrograph panel: plot area, X title, Y title, title
  HydrographXTitle,
  HydrographYTitle,
  HydrographTitle,
  HydrographXAxis,
  HydrographYAxis,
  XAxis,
  YAxis,
  VelocityAxis,
  XTitle,
  CriteriaLabel,
  YTitle,
  PlotTitle,
  TracesLegendRow,
  CurveLegendRow,   // Profile and Time Series windows
  DamReleasesLegendRow,
  DayLabel,
  ColorLegend,
  VelocityKey,
  Placement,        // nothing hit
};

struct ClickedElement {
  PlotElement element = PlotElement::Nothing;
  int step = 0;       // the editor's step that found it, 2..20
  int legendRow = 0;  // 1..10 for a legend row
};

// Everything the order of the tests depends on, for one click on one window.
struct ClickContext {
  WindowHitBoxes boxes;
  double mouseX = 0, mouseY = 0;
  int16_t altKeyDown = 0;
  int16_t windowType = 0, hydrographFlag = 0, multiplotFlag = 0;
  int16_t withdrawalZone = 0, showLegend = 0;
  double arrowOption = 0;
  int16_t animationRunning = 0;
  // A Time-Depth window that shows its stored picture instead of a drawn plot.
  bool pictureShown = false;
  // The window's main item is from a plot file, or from a command-file run with a constituent up
  // to 17: only then is its colour legend edited here.
  bool colorLegendEditable = false;
  // The window's legend rows that have a box: its items, at most 10.
  int legendRows = 0;
  // The main plot range.
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// The first element hit, testing from step `fromStep` on: 2 for a click; a branch that declines
// the click goes on with the step after its own.
ClickedElement FindClickedElement(const ClickContext& click, int fromStep = 2);

// The context of a click on window w from the program state.
ClickContext ClickContextOf(int w);

// The element editor for the clicked window w (a copy of currentWindow): set-up, the tests in
// order, and the branch of the element hit. Leaves clickHandled set when the caller must not
// redraw.
void EditClickedPlotElement(int& w, PlotElementForms& forms);

}  // namespace vesk
