/*
 * Lets the user edit the legend row under the pointer by way of a modal dialog. Each public
 * function checks that the window's type and settings are its own, finds the portfolio item
 * through the hit boxes of the last draw, fills the dialog from that item, writes the controls
 * back and redraws the window. The result tells whether a legend row took the click. Depth,
 * elevation and day share option 2 of an item, so the show and apply steps for a window type must
 * agree on its coding.
 */
#include "postprocessor/windows/LegendEntries.h"

#include <algorithm>
#include <functional>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/dialogs/StyleSwatches.h"
#include "postprocessor/dialogs/frmchange.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

namespace {

// 5280 feet of 0.3048 m make 1.609344 km, so a stored distance of 10 is listed as 16.093.
constexpr double kKilometresPerMile = 5280 * 0.3048 / 1000;
constexpr double kElevationCode = 5000;  // a plot-file run's elevation is stored plus 5000

// The item of legend row r of window w (rows counted over the window's items in portfolio order,
// at most `rows` of them) that holds the pointer; 0 when none does. r is the row found.
int HitRow(int w, int rows, int& r) {
  r = 0;
  for (int j = 1; j <= portfolio.itemCount; ++j) {
    if (portfolio.item[static_cast<size_t>(j)].itemWindow != w) continue;
    // The limit is tested before the hit box is read, so the boxes past `rows` are not looked at.
    if (++r > rows) return 0;
    if (InHitBox(DrawCacheOf(w).hitBoxes.legendItemBox[static_cast<size_t>(r)], pointer.mouseX,
              pointer.mouseY)) {
      return j;
    }
  }
  return 0;
}

void Redraw(int w) { PlotWindowForms().PlotWindow(w).DrawOnScreen(); }

void Warn(const std::string& text, const std::string& title = "") {
  base::MsgBox(text, base::MsgButtons::OK, base::MsgIcon::Exclamation, title);
}

// The distances of the item's branch as the location list shows them.
void FillLocationList(dialogs::LegendOptionsForm& form, int i, bool listCommandRuns) {
  const PortfolioItem& it = portfolio.item[static_cast<size_t>(i)];
  const RunHeader& run = runs.runHeader[static_cast<size_t>(i)];
  const int b = static_cast<int>(it.itemBranch);
  // A Dam Releases row hides this list in the same dialog, so it has to be shown again here.
  form.lstrmichange.SetVisible(true);
  form.lstrmichange.Clear();
  if (b < 1 || b > kMaxBranches) return;
  // This range is empty and stays so after the limits below, which leaves the list empty for a run
  // that matches neither case.
  int first = 0, last = -1;
  double scale = 1;
  if (it.itemModelType == kPlotFileRun) {
    first = run.branchUpstreamSegment[static_cast<size_t>(b)];
    last = run.branchDownstreamSegment[static_cast<size_t>(b)];
  } else if (it.itemModelType == kCommandFileRun && listCommandRuns) {
    // In a command-file run a branch begins one past the end of the branch before it and its own
    // last segment is left out: with ends at 20 and 35, segments 21 to 34 are listed.
    first = b == 1 ? 1 : run.branchDownstreamSegment[static_cast<size_t>(b - 1)] + 1;
    last = run.branchDownstreamSegment[static_cast<size_t>(b)] - 1;
    if (programSettings.kmDistances == 1) scale = kKilometresPerMile;
  }
  // The limits keep the index within 1 to kMaxSegments + 1, whatever segment numbers the run
  // header holds.
  first = std::max(first, 1);
  last = std::min(last, kMaxSegments + 1);
  for (int s = first; s <= last; ++s)
    form.lstrmichange.AddItem(base::FormatPattern(run.segmentBoundaryDistance[static_cast<size_t>(s)] * scale, "##0.###"));
  // A stored position beyond the list (the run changed since) selects nothing and stays stored.
  const int position = static_cast<int>(it.itemPlotOptions[3].Number()) - 1;
  // Option 3 counts from 1 and the list from 0: a stored 4 selects index 3, and a stored 0 gives
  // -1, no selection.
  form.lstrmichange.SetListIndex(position >= 0 && position < form.lstrmichange.ListCount() ? position : -1);
}

// The depth row (label and box) at depthTop and the elevation row at elevationTop, twips.
void PlaceDepthRows(dialogs::LegendOptionsForm& form, int32_t depthTop, int32_t elevationTop, bool visible) {
  for (forms::Control* c : std::initializer_list<forms::Control*>{&form.lbldepth, &form.txtdepth}) {
    c->SetTop(depthTop);
    c->SetVisible(visible);
  }
  for (forms::Control* c : std::initializer_list<forms::Control*>{&form.lblelevation, &form.txtelevation}) {
    c->SetTop(elevationTop);
    c->SetVisible(visible);
  }
}

// The depth or elevation of a Time Series or Traces item in its two boxes.
void ShowDepthLayout(dialogs::LegendOptionsForm& form, int i, bool showCommandRunValues) {
  // Both layouts work on the same controls, so each places and shows or hides the day controls and
  // the depth rows in full, whatever the other one left.
  form.chktime.SetVisible(false);
  form.chktime.SetTop(1800);
  form.txttime.SetVisible(false);
  form.txttime.SetTop(2400);
  form.lbltitle.SetCaption("Depth/Elevation");
  PlaceDepthRows(form, 600, 1200, true);
  form.txtdepth.SetText("");
  form.txtelevation.SetText("");
  const PortfolioItem& it = portfolio.item[static_cast<size_t>(i)];
  const bool plotFile = it.itemModelType == kPlotFileRun;
  if (!plotFile && !showCommandRunValues) return;
  const double v = it.itemPlotOptions[2].Number();
  // The sign tells the two kinds apart: -3 is shown as depth 3, while 5120 of a plot-file run is
  // shown as elevation 120. The shift keeps a plot-file elevation of -20 above zero, as 4980, so
  // it is not taken for a depth.
  if (v <= 0) form.txtdepth.SetText(base::NumberText(-v));
  else form.txtelevation.SetText(base::NumberText(plotFile ? v - kElevationCode : v));
}

// The layout for a Profile row, where option 2 is a day. The day controls take the upper places,
// 600 and 1200, and the hidden depth rows the lower ones, the reverse of the depth layout.
void ShowTimeLayout(dialogs::LegendOptionsForm& form, int i) {
  const PortfolioItem& it = portfolio.item[static_cast<size_t>(i)];
  form.chktime.SetTop(1200);
  form.chktime.SetVisible(true);
  form.chktime.SetValue(it.itemShowTimeInLegend == 1 ? 1 : 0);
  form.txttime.SetTop(600);
  form.txttime.SetVisible(true);
  form.txttime.SetText(base::NumberText(it.itemPlotOptions[2].Number()));
  form.lbltitle.SetCaption("Day");
  PlaceDepthRows(form, 1800, 2400, false);
}

// With the default in use the box is disabled but still shows the text that applies: a fixed one
// for Dam Releases, option 1 for the other types.
void ShowDescription(dialogs::LegendOptionsForm& form, int i) {
  const PortfolioItem& it = portfolio.item[static_cast<size_t>(i)];
  const bool useDefault = it.itemUseDefaultLocationText == 1;
  form.chklocation.SetValue(useDefault ? 1 : 0);
  form.txtlocation.SetEnabled(!useDefault);
  if (!useDefault) form.txtlocation.SetText(it.itemLocationText);
  else form.txtlocation.SetText(it.itemPlotType == kDamReleases ? "Dam releases" : it.itemPlotOptions[1].Text());
}

// The colour controls of item i; returns the swatch in effect as the dialog opens, -1 for none.
int16_t ShowColour(dialogs::frmchange& form, int i) {
  const PortfolioItem& it = portfolio.item[static_cast<size_t>(i)];
  if (it.itemUseDefaultColor == 1) {
    form.chkdefaultcolor.SetValue(1);
    return -1;
  }
  form.chkdefaultcolor.SetValue(0);
  form.lblcolor.SetForeColor(static_cast<uint32_t>(graphics::PaletteColor(it.itemPlotColor)));
  return it.itemPlotColor;
}

// With field data off, the file name and symbol controls are hidden and not refreshed, which does
// no harm as ApplyFieldData then leaves those two values of the item alone.
void ShowFieldData(dialogs::frmchange& form, int i) {
  const PortfolioItem& it = portfolio.item[static_cast<size_t>(i)];
  const bool shown = it.itemPlotFieldData == 1;
  form.chkfielddata.SetValue(shown ? 1 : 0);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&form.lblfielddata, &form.optcircle, &form.opttriangle,
                                                                  &form.optsquare, &form.optline, &form.lblsize, &form.lstsize})
    c->SetVisible(shown);
  if (shown) {
    form.lblfielddata.SetText(it.itemFieldDataFile);
    forms::OptionButton* symbols[] = {&form.optcircle, &form.opttriangle, &form.optsquare, &form.optline};
    // Symbols are numbered from 1 in the order of the array, so 3 selects the square; a number
    // outside 1 to 4 selects none.
    if (it.itemFieldDataSymbol >= 1 && it.itemFieldDataSymbol <= 4) symbols[it.itemFieldDataSymbol - 1]->SetValue(true);
  }
  // Set even while the list is hidden, because ApplyFieldData stores its index in either case and
  // would otherwise give the item the size left from another row.
  form.lstsize.SetListIndex(it.itemFieldSymbolSize);
}

// Checking the default leaves the item's own text stored, so it comes back in the box when the
// default is switched off for a later edit.
void ApplyDescription(const dialogs::LegendOptionsForm& form, PortfolioItem& it) {
  if (form.chklocation.Value() == 1) {
    it.itemUseDefaultLocationText = 1;
    return;
  }
  it.itemUseDefaultLocationText = 0;
  it.itemLocationText = form.txtlocation.Text();
}

// As with the description, choosing the default colour sets only the flag and leaves the stored
// colour as it was.
void ApplyColour(const dialogs::frmchange& form, PortfolioItem& it) {
  if (form.chkdefaultcolor.Value() == 1) {
    it.itemUseDefaultColor = 1;
    return;
  }
  it.itemPlotColor = form.ColorChoice();
  it.itemUseDefaultColor = 0;
}

void ApplyFieldData(const dialogs::frmchange& form, PortfolioItem& it) {
  it.itemFieldSymbolSize = static_cast<int16_t>(form.lstsize.ListIndex());
  if (form.chkfielddata.Value() != 1) {
    it.itemPlotFieldData = 0;
    return;
  }
  it.itemPlotFieldData = 1;
  it.itemFieldDataFile = form.lblfielddata.Text();
  const forms::OptionButton* symbols[] = {&form.optcircle, &form.opttriangle, &form.optsquare, &form.optline};
  // When none of the four buttons is set, the item keeps the symbol it had.
  for (int k = 0; k < 4; ++k)
    if (symbols[k]->Value()) it.itemFieldDataSymbol = static_cast<int16_t>(k + 1);
}

// The day of a Profile item: a number within the run's output days, else the day it had.
void ApplyDay(const dialogs::LegendOptionsForm& form, int i) {
  PortfolioItem& it = portfolio.item[static_cast<size_t>(i)];
  const PlotOption saved = it.itemPlotOptions[2];
  const std::string text = form.txttime.Text();
  it.itemPlotOptions[2] = base::ReadNumber(text);
  // A text that is no number puts the old day back but does not return, so the old day goes
  // through the range test too and can bring a second message if the run no longer covers it.
  if (!base::IsNumberText(text)) {
    Warn("Invalid day number");
    it.itemPlotOptions[2] = saved;
  }
  const auto& times = runs.runHeader[static_cast<size_t>(i)].runTimes;
  const double day = it.itemPlotOptions[2].Number();
  // Both ends belong to the range: with output days 1 to 365, day 365 is kept, while 366 is
  // refused and the old day restored.
  if (day < times[kFirstDayColumn] || day > times[kEndDayColumn]) {
    Warn("Day number out of range (" + base::NumberText(times[kFirstDayColumn]) + "-" +
         base::NumberText(times[kEndDayColumn]) + ")");
    it.itemPlotOptions[2] = saved;
  }
}

// The depth/elevation code from the two boxes; both empty is depth 0, the surface.
void ApplyDepthElevation(const dialogs::LegendOptionsForm& form, int i) {
  PortfolioItem& it = portfolio.item[static_cast<size_t>(i)];
  const PlotOption saved = it.itemPlotOptions[2];
  it.itemPlotOptions[2] = 0;
  // The depth is read first and the elevation after it, so with both boxes filled the elevation
  // wins. For a plot-file run, depth 3 alone gives -3, and elevation 120 gives 5120 with or
  // without a depth.
  if (const std::string depth = form.txtdepth.Text(); !depth.empty()) {
    it.itemPlotOptions[2] = -base::ReadNumber(depth);
    if (!base::IsNumberText(depth)) {
      Warn("Invalid depth number");
      it.itemPlotOptions[2] = saved;
    }
  }
  if (const std::string elevation = form.txtelevation.Text(); !elevation.empty()) {
    const double shift = it.itemModelType == kPlotFileRun ? kElevationCode : 0;
    it.itemPlotOptions[2] = base::ReadNumber(elevation) + shift;
    if (!base::IsNumberText(elevation)) {
      Warn("Invalid elevation number");
      // This is the code from before the dialog, so an invalid elevation also discards a valid
      // depth read just above.
      it.itemPlotOptions[2] = saved;
    }
  }
}

// The Ctrl+click copy: the item again as the window's last row, its curve copied in the store.
void CopyLegendItem(int w, int i, int r) {
  // n becomes the number of rows the window has: the r rows up to the clicked one and its items
  // further on. With r = 2 and two later items n is 4, and the copy becomes row 5.
  int n = r;
  for (int j = i + 1; j <= portfolio.itemCount; ++j) n += portfolio.item[static_cast<size_t>(j)].itemWindow == w ? 1 : 0;
  // The test comes before anything is changed, so a refused copy leaves the portfolio untouched.
  // Passing it means that both row n + 1 and item itemCount + 1 are within their limits.
  if (n >= kLegendRowBoxes || portfolio.itemCount >= kMaxItems) {
    Warn("Cannot add another item to legend", "VESK");
    return;
  }
  // The new item goes to the end of the portfolio; since rows follow portfolio order, that makes
  // it the window's last row, n + 1.
  const int m = ++portfolio.itemCount;
  portfolio.portfolioChanged = 1;
  CopyPortfolioItem(i, m);
  PortfolioItem& copy = portfolio.item[static_cast<size_t>(m)];
  // The copy keeps what is plotted but starts with the default colour and texts and without field
  // data, so it does not take over the adjustments made to the clicked row.
  copy.itemUseDefaultColor = 1;
  copy.itemUseDefaultLocationText = 1;
  copy.itemUseDefaultDepthText = 1;
  copy.itemShowTimeInLegend = 1;
  copy.itemPlotFieldData = 0;
  copy.itemFieldSymbolSize = 3;
  if (portfolio.window[static_cast<size_t>(w)].windowType == kTimeSeries) {
    // The redraw takes the new row's curve from the store instead of reading the run again.
    programFlags.reloadData = 0;
    // The source key goes to the new row together with the points, so that key and curve in the
    // store belong to the same data.
    auto& keys = sharedDrawData.curves.curveSourceKey[static_cast<size_t>(w)];
    keys[static_cast<size_t>(n) + 1] = keys[static_cast<size_t>(r)];
    const int k = CurveNumber(w, r), k2 = CurveNumber(w, n + 1);
    // The count starts at zero and rises by one with each point added, so points left by an
    // earlier curve of that number are not counted.
    sharedDrawData.curves.curvePointCount[static_cast<size_t>(k2)] = 0;
    for (int32_t p = 1; p <= sharedDrawData.curves.curvePointCount[static_cast<size_t>(k)]; ++p) {
      float x = 0, y = 0;
      GetCurvePoint(sharedDrawData.curves, k, p, x, y);
      ++sharedDrawData.curves.curvePointCount[static_cast<size_t>(k2)];
      AddCurvePoint(sharedDrawData.curves, k2, x, y);
    }
  }
  runList.currentRunName = portfolio.item[static_cast<size_t>(i)].itemRunName;
  // The copy holds its run's data from the item copied; a plot file's header is read again, as
  // nothing reads the data of a command-file run.
  if (copy.itemModelType == kPlotFileRun) {
    // A header that cannot be read only brings a message: the copy stays in the portfolio and the
    // window is still redrawn.
    if (auto read = ReadPlotFileHeader(copy.itemFolder + copy.itemRunName + ".w2p", m); !read) base::MsgBox(read.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
  }
  Redraw(w);
  // Reset only after the redraw, which has to see the 0 set for a Time Series window; later draws
  // read the runs again.
  programFlags.reloadData = 1;
  portfolio.portfolioChanged = 1;
}

// The Legend Options dialog over the row of `row` in window w, its item i: the item's colour, field
// data and description with what showRows fills in, shown modal, then the description, colour,
// what applyRows reads and the field data kept, and the window drawn again.
void EditInLegendOptions(int w, int i, dialogs::LegendEditRequest row,
                         const std::function<void(dialogs::frmchange&)>& showRows,
                         const std::function<void(const dialogs::frmchange&)>& applyRows) {
  dialogs::frmchange& form = PlotWindowForms().LegendOptions();
  // The flag is up while the code fills the controls and down again before the dialog is shown, so
  // that only the user's own changes count as events.
  programFlags.ignoreEvents = 1;
  // The swatch goes into the request because ApplyColour later asks the form for its choice, not
  // the item.
  row.legendColorChoice = ShowColour(form, i);
  editorState.currentItemIndex = i;
  ShowFieldData(form, i);
  showRows(form);
  ShowDescription(form, i);
  dialogs::FillStyleSwatches(form, sharedDrawData.dashPen);
  programFlags.ignoreEvents = 0;
  form.ShowModal(row);
  // What the controls hold when the modal call returns is stored, however the dialog was closed;
  // no result of the call is looked at.
  PortfolioItem& it = portfolio.item[static_cast<size_t>(i)];
  ApplyDescription(form, it);
  ApplyColour(form, it);
  applyRows(form);
  ApplyFieldData(form, it);
  Redraw(w);
}

}  // namespace

// Plain clicks edit the row and Ctrl+clicks copy it. The result is true in both cases, even when
// the copy was refused for lack of room, since the click did hit a row.
bool EditProfileTimeSeriesLegendEntry(int w) {
  if (!IsPlotWindow(w)) return false;
  const PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
  if ((s.windowType != kProfile && s.windowType != kTimeSeries) || s.multiplotFlag != 0 || s.showLegend != 1) return false;
  int r = 0;
  const int i = HitRow(w, kLegendRowBoxes, r);
  if (i == 0) return false;
  if (pointer.ctrlKeyDown == 1) {
    CopyLegendItem(w, i, r);
    return true;
  }
  const bool profile = s.windowType == kProfile;
  EditInLegendOptions(
      w, i, {.legendEditPlotType = s.windowType, .legendEditItem = i},
      [&](dialogs::frmchange& form) {
        // Here the distances and the depth of command-file runs are shown too, which the Traces
        // dialog leaves out.
        FillLocationList(form, i, true);
        if (profile) ShowTimeLayout(form, i);
        else ShowDepthLayout(form, i, true);
      },
      [&](const dialogs::frmchange& form) {
        if (profile) ApplyDay(form, i);
        else ApplyDepthElevation(form, i);
      });
  return true;
}

// Only the window's first item can be hit, as the row limit is 1. The dialog has no colour or
// field data step, so just the description and the depth or elevation are written back.
bool EditTracesLegendEntry(int w) {
  if (!IsPlotWindow(w) || portfolio.window[static_cast<size_t>(w)].windowType != kTraces) return false;
  int r = 0;
  const int i = HitRow(w, 1, r);
  if (i == 0) return false;
  // A Traces row is not copied: the Ctrl+click counts as taken but changes nothing.
  if (pointer.ctrlKeyDown == 1) return true;
  dialogs::frmchng2& form = PlotWindowForms().TracesLegendOptions();
  programFlags.ignoreEvents = 1;
  FillLocationList(form, i, false);
  editorState.currentItemIndex = i;
  ShowDepthLayout(form, i, false);
  ShowDescription(form, i);
  programFlags.ignoreEvents = 0;
  form.ShowModal({.legendEditPlotType = kTraces});
  ApplyDescription(form, portfolio.item[static_cast<size_t>(i)]);
  ApplyDepthElevation(form, i);
  Redraw(w);
  return true;
}

// Ctrl is not looked at, so a Ctrl+click opens the dialog like a plain one. The controls for
// position, day and depth are hidden and the apply step is empty, so the item's plot options stay
// as they are.
bool EditDamReleasesLegendEntry(int w) {
  if (!IsPlotWindow(w)) return false;
  const PlotWindowSettings& s = portfolio.window[static_cast<size_t>(w)];
  if (s.windowType != kDamReleases || s.showLegend != 1) return false;
  int r = 0;
  const int i = HitRow(w, kLegendRowBoxes, r);
  if (i == 0) return false;
  EditInLegendOptions(
      w, i, {.legendEditPlotType = kDamReleases},
      [](dialogs::frmchange& form) {
        for (forms::Control* c : std::initializer_list<forms::Control*>{&form.lstrmichange, &form.chktime, &form.txttime,
                                                                        &form.lbldepth, &form.lblelevation, &form.txtdepth,
                                                                        &form.txtelevation})
          c->SetVisible(false);
        form.lbltitle.SetCaption("");
      },
      [](const dialogs::frmchange&) {});
  return true;
}

}  // namespace vesk
