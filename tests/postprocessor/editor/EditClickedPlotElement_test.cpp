// The element editor: which element a click reaches, over boxes laid out by hand and over those the
// renderers store when they draw the sample, and what a click on nothing, Alt or a stored picture
// does.
#include <string>
#include <vector>

#include "postprocessor/driver/DrawData.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/dialogs/frmcriteria.h"
#include "postprocessor/dialogs/frmlocate.h"
#include "postprocessor/dialogs/frmscale.h"
#include "postprocessor/dialogs/frmtitles.h"
#include "postprocessor/editor/EditClickedPlotElement.h"
#include "postprocessor/state.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

using vesk::ClickContext;
using vesk::HitBox;
using vesk::PlotElement;

// Boxes that overlap where the editor's order must decide: the hydrograph X axis over the main X
// axis, the X axis over the Y axis, the X title over the criteria label over the Y title, the
// legend rows and the DAY label apart. A box with MinY above MaxY lies over the plot title.
ClickContext Overlapping(int16_t type) {
  ClickContext c;
  c.windowType = type;
  c.showLegend = 1;
  c.legendRows = 3;
  c.colorLegendEditable = true;
  c.arrowOption = 1;
  c.xMin = 0, c.xMax = 100, c.yMin = 0, c.yMax = 50;
  // A box is written as MinX, MaxX, MinY, MaxY in the scale of the plot. The plot itself covers 0
  // to 100 by 0 to 50, so axis labels and titles get negative coordinates or ones past those
  // limits.
  vesk::WindowHitBoxes& b = c.boxes;
  b.hgXAxisBox = {0, 40, -10, -5};
  // The square from -10 to -2 both ways belongs to both axis boxes, so a click at (-5, -5) shows
  // which axis is tested first.
  b.xAxisBox = {-10, 100, -10, -2};
  b.yAxisBox = {-10, -2, -10, 50};
  // The next three boxes form a chain at y = -15: x = 70 lies in the X title and criteria boxes,
  // 95 in the criteria and Y title boxes.
  b.xTitleBox = {20, 80, -20, -12};
  b.criteriaBox = {60, 100, -20, -12};
  b.yTitleBox = {90, 110, -20, 50};
  b.plotTitleBox = {20, 80, 60, 55};  // MinY > MaxY: never hit
  b.legendItemBox[2] = {110, 130, 30, 35};
  b.dayLabelBox = {110, 130, 40, 45};
  // The colour legend and the velocity key share three edges. At y = 10 both contain the pointer,
  // at y = 22 the key alone does.
  b.colorLegendBox = {110, 130, 0, 20};
  b.velKeyBox = {110, 130, 0, 25};
  // The point (50, 57) lies in this box too, yet a Time Series must report Placement there: the
  // velocity axis has conditions of its own, which the profile case meets.
  b.vAxisBox = {0, 100, 52, 58};
  return c;
}

TEST(ClickedElement, TheFirstElementInTheEditorsOrderTakesTheClick) {
  // The step is the number of the test that ended the search. A lower number wins where boxes
  // overlap, as 6 for the hydrograph axis does over 8 for the main X axis, and 20 is the placement
  // that remains when no box is hit.
  struct Case {
    const char* what;
    int16_t type, hydrographFlag;
    double x, y;
    PlotElement element;
    int step;
  };
  // The hydrograph flag is 0 without a panel, 1 for a panel beside the main plot and 2 for a panel
  // alone. With 2, the point (60, -5) is inside the main X axis box but past the panel axis, which
  // ends at 40, so the click falls through to Placement.
  const Case cases[] = {
      {"the hydrograph axis beats the main X axis", vesk::kAnimation, 1, 20, -7, PlotElement::HydrographXAxis, 6},
      {"without a panel the main X axis", vesk::kAnimation, 0, 20, -7, PlotElement::XAxis, 8},
      {"the X axis beats the Y axis", vesk::kTimeSeries, 0, -5, -5, PlotElement::XAxis, 8},
      {"the Y axis alone", vesk::kTimeSeries, 0, -5, 20, PlotElement::YAxis, 9},
      {"the X title beats the criteria label", vesk::kTimeSeries, 0, 70, -15, PlotElement::XTitle, 11},
      {"the criteria label beats the Y title", vesk::kTimeSeries, 0, 95, -15, PlotElement::CriteriaLabel, 12},
      {"the Y title alone", vesk::kTimeSeries, 0, 105, 10, PlotElement::YTitle, 13},
      {"an edge is a hit", vesk::kTimeSeries, 0, 0, -2, PlotElement::XAxis, 8},
      {"the far corner is a hit", vesk::kTimeSeries, 0, 110, 50, PlotElement::YTitle, 13},
      {"MinY above MaxY is never hit", vesk::kTimeSeries, 0, 50, 57, PlotElement::Placement, 20},
      {"a curve legend row", vesk::kTimeSeries, 0, 120, 32, PlotElement::CurveLegendRow, 15},
      {"a dam releases legend row", vesk::kDamReleases, 0, 120, 32, PlotElement::DamReleasesLegendRow, 16},
      {"only row 1 of a traces legend", vesk::kTraces, 0, 120, 32, PlotElement::Placement, 20},
      {"the DAY label", vesk::kAnimation, 0, 120, 42, PlotElement::DayLabel, 17},
      {"the colour legend beats the velocity key", vesk::kAnimation, 0, 120, 10, PlotElement::ColorLegend, 18},
      {"the velocity key", vesk::kAnimation, 0, 120, 22, PlotElement::VelocityKey, 19},
      {"the velocity axis of a profile", vesk::kProfile, 0, 50, 55, PlotElement::VelocityAxis, 10},
      {"a panel-only window skips the main axes", vesk::kAnimation, 2, 60, -5, PlotElement::Placement, 20},
      {"a panel-only window skips the criteria label", vesk::kAnimation, 2, 95, -15, PlotElement::Placement, 20},
      {"a panel-only window keeps the DAY label", vesk::kAnimation, 2, 120, 42, PlotElement::DayLabel, 17},
      {"empty space", vesk::kTimeSeries, 0, 200, 200, PlotElement::Placement, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh context for each case keeps the flags of one case out of the next.
    ClickContext click = Overlapping(c.type);
    click.hydrographFlag = c.hydrographFlag;
    // The velocity axis of a profile needs this flag besides its box.
    click.withdrawalZone = c.type == vesk::kProfile ? 1 : 0;
    click.mouseX = c.x, click.mouseY = c.y;
    const vesk::ClickedElement hit = vesk::FindClickedElement(click);
    EXPECT_EQ(hit.element, c.element);
    // Checking the step as well as the element pins the place of each test in the order, which
    // callers use to resume a search.
    EXPECT_EQ(hit.step, c.step);
  }
}

TEST(ClickedElement, ConditionsOfTheWindowTurnElementsOff) {
  ClickContext c = Overlapping(vesk::kAnimation);
  // The panel's plot box is laid exactly over its axis box, so the result shows that the plot is
  // tested before the axis.
  c.boxes.hgPlotBox = {0, 40, -10, -5};
  c.hydrographFlag = 1;
  c.mouseX = 20, c.mouseY = -7;
  EXPECT_EQ(vesk::FindClickedElement(c).element, PlotElement::HydrographPlot);
  // A running animation must end the search at step 5 with Nothing. Falling through would reach
  // the hydrograph axis at step 6, since the same point lies in its box.
  c.animationRunning = 1;
  EXPECT_EQ(vesk::FindClickedElement(c).element, PlotElement::Nothing) << "the panel while animating";
  EXPECT_EQ(vesk::FindClickedElement(c).step, 5);

  c = Overlapping(vesk::kProfile);
  c.multiplotFlag = 1;
  // This point lies in the Y axis box, so it is the multiplot flag alone that turns the axis off.
  c.mouseX = -5, c.mouseY = 20;
  EXPECT_EQ(vesk::FindClickedElement(c).element, PlotElement::Placement) << "separated profiles";
  c.mouseX = 120, c.mouseY = 32;
  EXPECT_EQ(vesk::FindClickedElement(c).element, PlotElement::Placement) << "their legend rows too";

  c = Overlapping(vesk::kTimeSeries);
  c.mouseX = 120, c.mouseY = 32;
  // The pointer is in the box of row 2. A count of 1 must stop the search before that row even
  // though its box is still filled.
  c.legendRows = 1;
  EXPECT_EQ(vesk::FindClickedElement(c).element, PlotElement::Placement) << "row 2 of a window of one item";
  c.legendRows = 3;
  c.showLegend = 0;
  EXPECT_EQ(vesk::FindClickedElement(c).element, PlotElement::Placement) << "legend hidden";

  c = Overlapping(vesk::kAnimation);
  c.mouseX = 120, c.mouseY = 10;
  c.colorLegendEditable = false;
  EXPECT_EQ(vesk::FindClickedElement(c).element, PlotElement::VelocityKey) << "a legend not edited here";
  c.colorLegendEditable = true;
  // The second argument is the step to start from. The point (120, 10) lies in both boxes, and
  // starting at 19 passes over the colour legend at 18.
  EXPECT_EQ(vesk::FindClickedElement(c, 19).element, PlotElement::VelocityKey)
      << "a declined branch goes on with the next test";

  c = Overlapping(vesk::kTimeDepth);
  c.pictureShown = true;
  // Alt is held in both checks, so the first one shows that a stored picture is tested before Alt.
  c.altKeyDown = 1;
  EXPECT_EQ(vesk::FindClickedElement(c).element, PlotElement::Nothing) << "a stored picture opens nothing";
  c.pictureShown = false;
  EXPECT_EQ(vesk::FindClickedElement(c).element, PlotElement::AltClick);
}

// The sample drawn as the user sees it, with the program's own editor behind the clicks.
class ElementEditor : public PlotWindowTest {
 protected:
  // The windows are drawn here because the tests read hit boxes that exist only after the
  // renderers have run.
  void SetUp() override {
    PlotWindowTest::SetUp();
    ASSERT_TRUE(StartOnSample());
    Window().cmdgoplot_Click();
  }

  // Sends the handlers one whole click in the order a mouse produces it. The press and click
  // handlers receive no coordinates, so the move must come first to set the position.
  void Click(int w, double x, double y, int shift = 0) {
    Plot(w).Form_MouseMove(0, shift, x, y);
    Plot(w).Form_MouseDown(1, shift);
    Plot(w).Form_MouseUp();
    Plot(w).Form_Click();
  }

  // Asks for the element under a point from the window's real state, with just the pointer
  // replaced. No handler runs, so no dialog opens.
  static vesk::ClickedElement HitAt(int w, double x, double y) {
    ClickContext c = vesk::ClickContextOf(w);
    c.mouseX = x, c.mouseY = y;
    return vesk::FindClickedElement(c);
  }
};

TEST_F(ElementEditor, TheBoxesTheRenderersStoreLeadToTheirElements) {
  // The box is a pointer to member, which lets one loop pick a different hit box from the cache of
  // each window.
  struct Case {
    const char* what;
    int w;
    HitBox vesk::WindowHitBoxes::*box;
    PlotElement element;
  };
  const Case cases[] = {
      {"time series X axis", 3, &vesk::WindowHitBoxes::xAxisBox, PlotElement::XAxis},
      {"time series Y axis", 3, &vesk::WindowHitBoxes::yAxisBox, PlotElement::YAxis},
      {"time series X title", 3, &vesk::WindowHitBoxes::xTitleBox, PlotElement::XTitle},
      {"time series plot title", 3, &vesk::WindowHitBoxes::plotTitleBox, PlotElement::PlotTitle},
      {"animation X axis", 1, &vesk::WindowHitBoxes::xAxisBox, PlotElement::XAxis},
      {"animation DAY label", 1, &vesk::WindowHitBoxes::dayLabelBox, PlotElement::DayLabel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HitBox b = vesk::DrawCacheOf(c.w).hitBoxes.*c.box;
    // A box without area would make the centre and corner checks below meaningless, so the test
    // stops here.
    ASSERT_LT(b.MinX, b.MaxX);
    ASSERT_LT(b.MinY, b.MaxY);
    EXPECT_EQ(HitAt(c.w, (b.MinX + b.MaxX) / 2, (b.MinY + b.MaxY) / 2).element, c.element);
    EXPECT_EQ(HitAt(c.w, b.MinX, b.MaxY).element, c.element) << "a corner";
  }
  const HitBox row = vesk::DrawCacheOf(3).hitBoxes.legendItemBox[1];
  const vesk::ClickedElement legend = HitAt(3, (row.MinX + row.MaxX) / 2, (row.MinY + row.MaxY) / 2);
  EXPECT_EQ(legend.element, PlotElement::CurveLegendRow);
  EXPECT_EQ(legend.legendRow, 1);
}

TEST_F(ElementEditor, AxisTitleAndCriteriaClicksOpenTheirDialogsAndRedrawTheWindow) {
  auto centre = [](const HitBox& b) { return std::pair{(b.MinX + b.MaxX) / 2, (b.MinY + b.MaxY) / 2}; };
  vesk::PlotWindowSettings& s = vesk::portfolio.window[3];
  const auto [ax, ay] = centre(vesk::DrawCacheOf(3).hitBoxes.xAxisBox);
  // The box is switched on beforehand so that the check inside the dialog proves that opening it
  // resets the value.
  forms->frmscale.chkall.SetValue(1);
  // The action is stored for the next modal dialog, so it has to be set before the click that
  // opens it.
  modal->Then([](forms::Form& f) {
    auto& d = static_cast<vesk::dialogs::frmscale&>(f);
    EXPECT_EQ(d.lblscale.Caption(), "X-Axis");
    EXPECT_EQ(d.chkall.Value(), 0) << "every dialog opens with Change all windows off";
    EXPECT_TRUE(d.chkdate.Visible()) << "a Time Series offers date labels";
    d.txtmax.SetText("4");
    d.txtmin.SetText("2");
    d.txtstep.SetText("0.5");
    d.cmdscaledone.Press();
  });
  Click(3, ax, ay);
  ASSERT_EQ(modal->shownNames, std::vector<std::string>{"frmscale"});
  EXPECT_FLOAT_EQ(s.xMax, 4);
  EXPECT_EQ(s.xScaleDefault, 0);
  EXPECT_EQ(vesk::driverState.windowPlotted[3], 1) << "the branch redrew the window";

  // The boxes are read again because the first click changed the scale and redrew the window,
  // which moves them.
  const auto [tx, ty] = centre(vesk::DrawCacheOf(3).hitBoxes.yTitleBox);
  // The Y title starts as a default one, so the cleared check box in the dialog can come only from
  // the click on that title.
  s.yTitleDefault = 1;
  s.yTitle = "Tracer";
  modal->Then([](forms::Form& f) {
    auto& d = static_cast<vesk::dialogs::frmtitles&>(f);
    EXPECT_EQ(d.chkytitle.Value(), 0) << "the clicked title is opened for typing";
    EXPECT_TRUE(d.txtytitle.Visible());
    EXPECT_EQ(d.chkxtitle.Value(), 1);
    EXPECT_FALSE(d.txtxtitle.Visible());
    d.txtytitle.SetText("Tracer, g/m3");
    d.cmdexittitle.Press();
  });
  // Cleared first, so that the 1 expected below comes from this click and not from the scale
  // change.
  vesk::portfolio.portfolioChanged = 0;
  Click(3, tx, ty);
  EXPECT_EQ(s.yTitle, "Tracer, g/m3");
  EXPECT_EQ(s.yTitleDefault, 0);
  EXPECT_EQ(s.xTitleDefault, 1);
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);

  // A criteria label where nothing else lies: zone marking goes on whichever button closes it.
  const double cx = s.xMax + 0.02 * (s.xMax - s.xMin), cy = s.yMax + 0.02 * (s.yMax - s.yMin);
  // The point lies 2% of the range past both maxima, with the limits as the first dialog left
  // them. On a scale of 2 to 4, cx is 4.04 and the box runs from 4.039 to 4.041.
  vesk::DrawCacheOf(3).hitBoxes.criteriaBox = {cx - 0.001, cx + 0.001, cy - 0.001, cy + 0.001};
  modal->Then([](forms::Form& f) {
    auto& d = static_cast<vesk::dialogs::frmcriteria&>(f);
    EXPECT_FALSE(d.lblus.Visible()) << "no zone limits from a plot window";
    EXPECT_GT(d.lstconst.ListCount(), 0);
    d.Command1.Press();
  });
  Click(3, cx, cy);
  EXPECT_EQ(modal->shownNames.back(), "frmcriteria");
  EXPECT_EQ(s.cellMarkingFlag, 1);
  EXPECT_EQ(vesk::driverState.windowPlotted[3], 1);
}

// The label is drawn only while the zone is marked: Cancel there keeps the marking, whatever opened
// the dialog before.
TEST_F(ElementEditor, CancelOnTheCriteriaLabelKeepsTheMarkingTheMenuSwitchedOn) {
  vesk::window1& w = Plot(1);
  const vesk::PlotWindowSettings& s = vesk::portfolio.window[1];
  // The first dialog is opened from the menu and accepted, which switches the marking on and makes
  // the redraw store a criteria box.
  modal->Then([](forms::Form& f) {
    auto& d = dynamic_cast<vesk::dialogs::frmcriteria&>(f);
    d.SetListIndex(1, 0);
    d.Command2.Press();
  });
  w.cmdselect.Choose();
  ASSERT_EQ(s.cellMarkingFlag, 1);
  // The box must be read after the menu's redraw, as the label is not drawn before the zone is
  // marked.
  const HitBox label = vesk::DrawCacheOf(1).hitBoxes.criteriaBox;
  const double x = (label.MinX + label.MaxX) / 2, y = (label.MinY + label.MaxY) / 2;
  ASSERT_EQ(HitAt(1, x, y).element, PlotElement::CriteriaLabel) << "the redraw drew the label";
  modal->Then([](forms::Form& f) { dynamic_cast<vesk::dialogs::frmcriteria&>(f).Command1.Press(); });
  Click(1, x, y);
  EXPECT_EQ(modal->shownNames.back(), "frmcriteria");
  EXPECT_EQ(s.cellMarkingFlag, 1);
  EXPECT_TRUE(w.cmdselect.Checked());
}

TEST_F(ElementEditor, AClickOnNothingOpensThePlacementDialogWhoseCancelEndsTheClick) {
  const vesk::PlotWindowSettings& s = vesk::portfolio.window[3];
  const double x = s.xMax + 0.02 * (s.xMax - s.xMin), y = s.yMax + 0.02 * (s.yMax - s.yMin);
  ASSERT_EQ(HitAt(3, x, y).element, PlotElement::Placement);
  // This is a copy, while s refers to the live settings, so the two can be compared after Cancel.
  const vesk::PlotWindowSettings before = s;
  vesk::portfolio.portfolioChanged = 0;
  modal->Then([](forms::Form& f) {
    EXPECT_EQ(vesk::programFlags.ignoreEvents, 1) << "the window's own handlers stay muted";
    static_cast<vesk::dialogs::frmlocate&>(f).cmdcancelloc.Press();
  });
  Click(3, x, y);
  EXPECT_EQ(modal->shownNames, std::vector<std::string>{"frmlocate"});
  // A handled click asks for no redraw, which is why the window stays unplotted. The region below
  // leaves the flag at 0 and the window is drawn.
  EXPECT_EQ(vesk::plotClick.clickHandled, 1);
  EXPECT_EQ(vesk::driverState.windowPlotted[3], 0) << "no redraw after Cancel";
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 0);
  EXPECT_EQ(s.windowTop, before.windowTop);
  EXPECT_EQ(s.windowWidth, before.windowWidth);
  EXPECT_EQ(vesk::programFlags.ignoreEvents, 0);

  // A region places the window, stores the place and lets the click redraw it.
  vesk::windowForms.screenWidthTwips = 2560 * 15;
  // At 15 twips a pixel the screen is 38400 by 21600 twips. Its width exceeds 32767, the largest
  // 16-bit signed value.
  vesk::windowForms.screenHeightTwips = 1440 * 15;
  // This region is the upper right quarter: left 19200, top 0, width 19200 and height 10800.
  modal->Then([](forms::Form& f) { static_cast<vesk::dialogs::frmlocate&>(f).Region("lbl24").Click(); });
  Click(3, x, y);
  EXPECT_EQ(vesk::plotClick.clickHandled, 0);
  EXPECT_EQ(vesk::driverState.windowPlotted[3], 1);
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);
  EXPECT_EQ(s.windowLeft, 19200) << "half of a 2560 px screen, beyond 16-bit twips";
  EXPECT_EQ(s.windowTop, 0);
  EXPECT_EQ(s.windowWidth, 19200);
  EXPECT_EQ(s.windowHeight, 10800);
  // The form itself must have moved, not just the stored settings.
  EXPECT_EQ(Plot(3).Left(), 19200);
}

TEST_F(ElementEditor, AltOpensNothingAndAStoredPictureIsRedrawnByTheCaller) {
  const vesk::PlotWindowSettings& s = vesk::portfolio.window[2];
  // The events are sent one by one instead of through Click, because the flag must be cleared
  // between the move and the press. Shift value 4 is Alt.
  Plot(2).Form_MouseMove(0, 4, (s.xMin + s.xMax) / 2, (s.yMin + s.yMax) / 2);
  vesk::pointer.pointerMoved = 0;
  Plot(2).Form_MouseDown(1, 4);
  Plot(2).Form_MouseUp();
  Plot(2).Form_Click();
  EXPECT_TRUE(modal->shownNames.empty());
  EXPECT_EQ(vesk::plotClick.clickHandled, 1);
  EXPECT_EQ(vesk::pointer.pointerMoved, 1);
  EXPECT_EQ(vesk::driverState.windowPlotted[2], 0);

  // The item number is used as an index next, so it has to be above 0.
  const int item = vesk::sharedDrawData.sections.windows.timeDepthItem[4];
  ASSERT_GT(item, 0);
  // This option makes the window count as showing a stored picture.
  vesk::portfolio.item[static_cast<size_t>(item)].itemPlotOptions[2] = 1;
  const vesk::PlotWindowSettings& t = vesk::portfolio.window[4];
  // The point is beside the plot, where a click would otherwise open the placement dialog.
  Click(4, t.xMax + 0.02 * (t.xMax - t.xMin), t.yMax + 0.02 * (t.yMax - t.yMin));
  EXPECT_TRUE(modal->shownNames.empty());
  EXPECT_EQ(vesk::plotClick.clickHandled, 0);
}

}  // namespace
}  // namespace vesktest
