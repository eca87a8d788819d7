/*
 * Turns a click on the hydrograph panel into a dialog or a jump in the animation. Title and axis
 * clicks open their dialogs, which are handed a redraw callback. A click in the plot area is
 * converted from pixels to a day, then to the nearest output record of the window's main item, and
 * that record is drawn. Other Animation windows look the same day up in their own runs, because
 * record numbers of different runs need not agree.
 */
#include "postprocessor/editor/HydrographPanelEditing.h"

#include "postprocessor/driver/DrawData.h"
#include "postprocessor/dialogs/ScaleDialog.h"
#include "postprocessor/dialogs/TitlesDialog.h"
#include "postprocessor/editor/PlotElementForms.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/AnimationCommands.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"

namespace vesk {

namespace {

// Window w at output record r, drawn at that frame.
void ShowRecord(int w, int64_t r) {
  // The record must be stored before the draw call. redrawSameFrame is raised for this one draw
  // and lowered straight after, so later draws don't inherit it.
  sharedDrawData.sections.windows.windowRecord[w] = static_cast<int32_t>(r);
  plotCommand.redrawSameFrame = 1;
  DrawAnimationWindowFrame(w);
  plotCommand.redrawSameFrame = 0;
}

// Gives 0 for a window that is not an Animation, or whose cached main item is outside the
// portfolio or no longer an Animation item. The range test comes first because m indexes the item
// array.
int AnimationMainItem(int w) {
  const int32_t m = DrawCacheOf(w).mainItem;
  if (portfolio.window[w].windowType != kAnimation || m < 1 || m > portfolio.itemCount) return 0;
  return portfolio.item[m].itemPlotType == kAnimation ? m : 0;
}

// The panel's title of `row` in the titles dialog, ready for typing even when it is the built one.
void EditHydrographTitle(int w, dialogs::TitleRow row, PlotElementForms& forms) {
  const dialogs::TitleSet titles = dialogs::HydrographTitles(w);
  dialogs::FillTitlesDialog(forms.TitlesDialog(), titles);
  const dialogs::TitleSetting& title = row == dialogs::TitleRow::X   ? titles.x
                                       : row == dialogs::TitleRow::Y ? titles.y
                                                                     : titles.plot;
  if (*title.useDefault == 1) dialogs::OpenTitleForTyping(forms.TitlesDialog(), row);
  dialogs::EditTitles(forms.TitlesDialog(), titles, [&forms, w] { forms.RedrawPlotWindow(w); });
}

}  // namespace

void EditHydrographPanel(PlotElement element, int w, const base::CivilDate& dateEntryStart, PlotElementForms& forms) {
  const auto redraw = [&forms](int k) { forms.RedrawPlotWindow(k); };
  switch (element) {
    case PlotElement::HydrographPlot:
      return EditHydrographPlotArea(w);
    case PlotElement::HydrographXTitle:
      return EditHydrographTitle(w, dialogs::TitleRow::X, forms);
    case PlotElement::HydrographYTitle:
      return EditHydrographTitle(w, dialogs::TitleRow::Y, forms);
    case PlotElement::HydrographTitle:
      return EditHydrographTitle(w, dialogs::TitleRow::Plot, forms);
    case PlotElement::HydrographXAxis:
      return dialogs::EditScale(forms.ScaleDialog(), dialogs::HydrographXScale(dateEntryStart), w, redraw);
    case PlotElement::HydrographYAxis:
      return dialogs::EditScale(forms.ScaleDialog(), dialogs::HydrographYScale(), w, redraw);
    default:
      return;
  }
}

void EditHydrographPlotArea(int w) {
  const HitBox& box = DrawCacheOf(w).hitBoxes.hgPlotBox;
  const PlotWindowSettings& s = portfolio.window[w];
  // Linear interpolation across the plot box: with an axis from 100 to 200 and a box from 50 to
  // 450, a pointer at 150 gives 100 + 100 * 100 / 400 = 125.
  const double day = s.hgXMin + (s.hgXMax - s.hgXMin) * (pointer.mouseX - box.MinX) / (box.MaxX - box.MinX);
  plotClick.clickHandled = 1;
  const int m = DrawCacheOf(w).mainItem;
  if (m < 1 || m > portfolio.itemCount) return;
  const int64_t i = NearestOutputDay(day, m).n;
  if (i == 0) return;
  if (s.hydrographFlag == 2 || pointer.leftButtonDown == 1) {
    // Each window once, by the run its frame is drawn from.
    for (int v = 1; v <= kPlotWindows; ++v) {
      // The clicked window counts as 0 here because it is drawn after the loop, from the record
      // already found.
      const int mv = v == w ? 0 : AnimationMainItem(v);
      if (mv == 0) continue;
      const int64_t iv = NearestOutputDay(day, mv).n;
      if (iv >= 1) ShowRecord(v, iv);
    }
  }
  ShowRecord(w, i);
}

}  // namespace vesk
