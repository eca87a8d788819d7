/*
 * Finds which drawn element a click hit and runs the dialog that edits it. EditClickedPlotElement
 * takes a snapshot of the click and the window's settings, FindClickedElement tests it against the
 * stored boxes in a fixed order of numbered steps, and RunBranch opens the editor for the result.
 * A branch may decline the click, and the search then resumes at the step after its own. Because
 * the order decides which of two overlapping boxes wins, and the step numbers steer the
 * resumption, a new test needs both a place and a number that fit.
 */
#include "postprocessor/editor/EditClickedPlotElement.h"

#include <algorithm>

#include "postprocessor/driver/DrawData.h"
#include "postprocessor/dialogs/CriteriaDialog.h"
#include "postprocessor/dialogs/PlacementDialog.h"
#include "postprocessor/dialogs/ScaleDialog.h"
#include "postprocessor/dialogs/TitlesDialog.h"
#include "postprocessor/editor/ColorLegendEditing.h"
#include "postprocessor/editor/HydrographPanelEditing.h"
#include "postprocessor/editor/PlotElementForms.h"
#include "postprocessor/editor/VelocityKeyEditing.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/LegendEntries.h"
#include "postprocessor/windows/SaveWindowPlacement.h"
#include "postprocessor/windows/StartingDay.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"

namespace vesk {

namespace {

// The comparison is in the plot's own axis units, and the edges count as inside.
bool InMainPlotRange(const ClickContext& c) {
  return c.xMin <= c.mouseX && c.mouseX <= c.xMax && c.yMin <= c.mouseY && c.mouseY <= c.yMax;
}

// The first legend row of `rows` whose box holds the point, 0 when none does.
int LegendRowHit(const ClickContext& c, int rows) {
  // Rows count from 1 and are capped by the number of stored boxes, so a window with more items
  // than boxes cannot read past the array.
  for (int r = 1; r <= std::min(rows, kLegendRowBoxes); ++r)
    if (InHitBox(c.boxes.legendItemBox[static_cast<size_t>(r)], c.mouseX, c.mouseY)) return r;
  return 0;
}

// Step 20: the window placed on the screen, or left where it stands.
void PlaceClickedWindow(int w, PlotElementForms& forms) {
  // Events are muted only while the dialog runs. The flag is back at 0 before the placement is
  // stored.
  programFlags.ignoreEvents = 1;
  dialogs::ShowPlacementDialog(forms.LocateDialog());
  programFlags.ignoreEvents = 0;
  plotCommand.redrawSameFrame = 1;
  StoreWindowPlacement(w);
}

// A title's row opened for typing, then the titles dialog.
void EditClickedTitle(int w, dialogs::TitleRow row, PlotElementForms& forms) {
  // The row has to be opened before EditTitles runs the dialog, so that the clicked title is the
  // one ready for typing.
  dialogs::OpenTitleForTyping(forms.TitlesDialog(), row);
  dialogs::EditTitles(forms.TitlesDialog(), dialogs::WindowTitles(w), [&] { forms.RedrawPlotWindow(w); });
}

// Runs the branch of the element hit; false when the branch declines the click and the editor goes
// on with the next test.
// dateEntryStart: the date typed dates count from.
bool RunBranch(const ClickedElement& hit, int w, const base::CivilDate& dateEntryStart, PlotElementForms& forms) {
  const auto redraw = [&forms](int k) { forms.RedrawPlotWindow(k); };
  switch (hit.element) {
    case PlotElement::XAxis:
      dialogs::EditScale(forms.ScaleDialog(), dialogs::MainXScale(dateEntryStart), w, redraw);
      return true;
    case PlotElement::YAxis:
      dialogs::EditScale(forms.ScaleDialog(), dialogs::MainYScale(), w, redraw);
      return true;
    case PlotElement::VelocityAxis:
      dialogs::EditScale(forms.ScaleDialog(), dialogs::VelocityScale(), w, redraw);
      return true;
    case PlotElement::XTitle:
      EditClickedTitle(w, dialogs::TitleRow::X, forms);
      return true;
    case PlotElement::YTitle:
      EditClickedTitle(w, dialogs::TitleRow::Y, forms);
      return true;
    case PlotElement::PlotTitle:
      EditClickedTitle(w, dialogs::TitleRow::Plot, forms);
      return true;
    case PlotElement::CriteriaLabel:
      // The dialog works on the window's main item as the last draw recorded it, and the redraw
      // follows whatever the user chose.
      ShowPlotCriteriaDialog(forms.CriteriaDialog(), w, DrawCacheOf(w).mainItem);
      forms.RedrawPlotWindow(w);
      return true;
    case PlotElement::Placement:
      PlaceClickedWindow(w, forms);
      return true;
    case PlotElement::TracesLegendRow:
      // The legend editors report whether they took the click. Their false goes back to the loop
      // in EditClickedPlotElement, which tries the later steps.
      return EditTracesLegendEntry(w);
    case PlotElement::CurveLegendRow:
      return EditProfileTimeSeriesLegendEntry(w);
    case PlotElement::DamReleasesLegendRow:
      return EditDamReleasesLegendEntry(w);
    case PlotElement::DayLabel:
      SetStartingDay(w);
      return true;
    case PlotElement::HydrographPlot:
    case PlotElement::HydrographXTitle:
    case PlotElement::HydrographYTitle:
    case PlotElement::HydrographTitle:
    case PlotElement::HydrographXAxis:
    case PlotElement::HydrographYAxis:
      EditHydrographPanel(hit.element, w, dateEntryStart, forms);
      return true;
    case PlotElement::ColorLegend:
      return EditColorLegend(w, forms);
    case PlotElement::VelocityKey:
      EditVelocityKey(w, forms);
      return true;
    // The caller deals with both before it gets here; returning true would simply end its loop.
    case PlotElement::Nothing:
    case PlotElement::AltClick:
      return true;
  }
  return true;
}

}  // namespace

// Tests run in rising step order and the first match wins. Step numbers 1 and 4 are absent because
// they are set-up work in EditClickedPlotElement. Some result always comes back, since step 20 has
// no condition.
ClickedElement FindClickedElement(const ClickContext& c, int fromStep) {
  const double x = c.mouseX, y = c.mouseY;
  const WindowHitBoxes& b = c.boxes;
  const bool animation = c.windowType == kAnimation;
  const bool panel = animation && c.hydrographFlag != 0;
  const bool panelOnly = c.hydrographFlag == 2;
  // Axes and titles of the main plot can be clicked only when the window has no sub-plots and
  // shows more than the hydrograph panel.
  const bool mainElements = c.multiplotFlag == 0 && !panelOnly;
  // True while the step has not been passed: resuming at 15 rules out steps 2 to 14 and leaves 15
  // to 20 open.
  auto from = [&](int step) { return fromStep <= step; };

  if (from(2) && c.pictureShown) return {PlotElement::Nothing, 2};
  if (from(3) && c.altKeyDown == 1) return {PlotElement::AltClick, 3};
  if (from(5) && panel) {
    // While the animation runs, a window with a panel gives up the click wherever it lands, not
    // just inside the panel, so not even the placement dialog opens.
    if (c.animationRunning == 1) return {PlotElement::Nothing, 5};
    if (InHitBox(b.hgPlotBox, x, y)) return {PlotElement::HydrographPlot, 5};
    if (InHitBox(b.hgXTitleBox, x, y)) return {PlotElement::HydrographXTitle, 5};
    if (InHitBox(b.hgYTitleBox, x, y)) return {PlotElement::HydrographYTitle, 5};
    if (InHitBox(b.hgTitleBox, x, y)) return {PlotElement::HydrographTitle, 5};
  }
  if (from(6) && panel && InHitBox(b.hgXAxisBox, x, y)) return {PlotElement::HydrographXAxis, 6};
  if (from(7) && panel && InHitBox(b.hgYAxisBox, x, y)) return {PlotElement::HydrographYAxis, 7};
  if (from(8) && mainElements && InHitBox(b.xAxisBox, x, y)) return {PlotElement::XAxis, 8};
  if (from(9) && mainElements && InHitBox(b.yAxisBox, x, y)) return {PlotElement::YAxis, 9};
  // Unlike the main axes, this one does not depend on multiplotFlag, so it can be clicked in a
  // window with sub-plots too.
  if (from(10) && c.windowType == kProfile && c.withdrawalZone == 1 && InHitBox(b.vAxisBox, x, y))
    return {PlotElement::VelocityAxis, 10};
  if (from(11) && mainElements && InHitBox(b.xTitleBox, x, y)) return {PlotElement::XTitle, 11};
  if (from(12) && !panelOnly && InHitBox(b.criteriaBox, x, y)) return {PlotElement::CriteriaLabel, 12};
  if (from(13) && mainElements) {
    if (InHitBox(b.yTitleBox, x, y)) return {PlotElement::YTitle, 13};
    if (InHitBox(b.plotTitleBox, x, y)) return {PlotElement::PlotTitle, 13};
  }
  // Only the first row can be hit here: the minimum is 1 when the window has items and 0 when it
  // has none. The legend setting is not consulted.
  if (from(14) && c.windowType == kTraces)
    if (const int r = LegendRowHit(c, std::min(c.legendRows, 1))) return {PlotElement::TracesLegendRow, 14, r};
  if (from(15) && (c.windowType == kTimeSeries || c.windowType == kProfile) && c.multiplotFlag == 0 &&
      c.showLegend == 1)
    if (const int r = LegendRowHit(c, c.legendRows)) return {PlotElement::CurveLegendRow, 15, r};
  if (from(16) && c.windowType == kDamReleases && c.showLegend == 1)
    if (const int r = LegendRowHit(c, c.legendRows)) return {PlotElement::DamReleasesLegendRow, 16, r};
  // The day label and the velocity key are open to clicks only while the animation stands still.
  if (from(17) && animation && c.animationRunning == 0 && InHitBox(b.dayLabelBox, x, y))
    return {PlotElement::DayLabel, 17};
  // When the window's colour type has no dialog, EditColorLegend declines this hit and the search
  // goes on with the velocity key at step 19.
  if (from(18) && !panelOnly && (c.windowType == kTimeDepth || animation) && c.showLegend == 1 &&
      c.colorLegendEditable && InHitBox(b.colorLegendBox, x, y))
    return {PlotElement::ColorLegend, 18};
  if (from(19) && animation && c.animationRunning == 0 && c.showLegend == 1 && c.arrowOption == 1 &&
      InHitBox(b.velKeyBox, x, y))
    return {PlotElement::VelocityKey, 19};
  return {PlotElement::Placement, 20};
}

ClickContext ClickContextOf(int w) {
  const size_t n = static_cast<size_t>(w);
  const PlotWindowSettings& s = portfolio.window[n];
  ClickContext c;
  // The boxes are copied, so a redraw during editing cannot change the tests that follow for the
  // same click.
  c.boxes = DrawCacheOf(w).hitBoxes;
  c.mouseX = pointer.mouseX;
  c.mouseY = pointer.mouseY;
  c.altKeyDown = pointer.altKeyDown;
  c.windowType = s.windowType;
  c.hydrographFlag = s.hydrographFlag;
  c.multiplotFlag = s.multiplotFlag;
  c.withdrawalZone = s.withdrawalZone;
  c.showLegend = s.showLegend;
  c.arrowOption = s.arrowOption;
  c.animationRunning = startup.animationRunning;
  const int timeDepthItem = sharedDrawData.sections.windows.timeDepthItem[n];
  c.pictureShown = s.windowType == kTimeDepth && portfolio.item.InRange(timeDepthItem) &&
                   portfolio.item[static_cast<size_t>(timeDepthItem)].itemPlotOptions[2].Number() == 1;
  const int mainItem = DrawCacheOf(w).mainItem;
  // Without a main item, colorLegendEditable keeps its default of false and a click on the legend
  // falls through to the later steps.
  if (portfolio.item.InRange(mainItem) && mainItem > 0) {
    const PortfolioItem& item = portfolio.item[static_cast<size_t>(mainItem)];
    c.colorLegendEditable = item.itemModelType == kPlotFileRun ||
                            (item.itemModelType == kCommandFileRun && item.itemConstituent <= 17);
  }
  // Counts every item of the window, so the result can exceed the number of row boxes;
  // LegendRowHit applies that limit.
  for (int i = 1; i <= portfolio.itemCount && i <= kMaxItems; ++i)
    if (portfolio.item[static_cast<size_t>(i)].itemWindow == w) ++c.legendRows;
  c.xMin = s.xMin;
  c.xMax = s.xMax;
  c.yMin = s.yMin;
  c.yMax = s.yMax;
  return c;
}

void EditClickedPlotElement(int& w, PlotElementForms& forms) {
  // 1. The first item's run start, for dates typed into a scale.
  base::CivilDate dateEntryStart;
  // A window without items leaves the axis start day untouched, and dateEntryStart keeps its
  // default value.
  if (const int first = FirstItemOfWindow(w)) {
    driverState.dateAxisStartDay = runs.runHeader[static_cast<size_t>(first)].runTimes[1];
    dateEntryStart = portfolio.item[static_cast<size_t>(first)].itemStartDate;
  }
  dialogs::HideDateLabelChoice(forms.ScaleDialog());
  programFlags.currentWindow = static_cast<int16_t>(w);
  // Taken once, before any dialog opens, and used for every later search, so all the tests see the
  // window as it was when clicked.
  const ClickContext click = ClickContextOf(w);
  ClickedElement hit = FindClickedElement(click);
  // A stored picture ends the click here, before the dialogs are prepared and without setting
  // clickHandled.
  if (hit.element == PlotElement::Nothing && hit.step == 2) return;
  if (hit.element == PlotElement::AltClick) {
    plotClick.clickHandled = 1;
    // Alt inside the plot range also marks the pointer as moved, unless it already was; outside
    // the range only clickHandled is set.
    if (InMainPlotRange(click) && pointer.pointerMoved == 0) pointer.pointerMoved = 1;
    return;
  }
  // 4. Every dialog opens with the window's titles and Change all windows off.
  dialogs::FillTitlesDialog(forms.TitlesDialog(), dialogs::WindowTitles(w));
  dialogs::ClearChangeAllWindows(forms.ScaleDialog());
  while (true) {
    // Each refusal raises the starting step, so the loop ends at the latest with Placement, which
    // always accepts. For example, a Traces legend row declined at step 14 resumes at 15 and, with
    // no other box under the pointer, opens the placement dialog.
    if (hit.element == PlotElement::Nothing || RunBranch(hit, w, dateEntryStart, forms)) return;
    hit = FindClickedElement(click, hit.step + 1);
  }
}

}  // namespace vesk
