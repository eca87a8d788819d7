// Clicks on legend rows: "Legend Options" filled from the row's item and applied to it, the
// Ctrl+click copy of a Time Series row with its stored curve, and the rows that do not respond.
#include <filesystem>
#include <string>
#include <vector>

#include "postprocessor/driver/DrawData.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/dialogs/frmchange.h"
#include "postprocessor/windows/LegendEntries.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/PlotItems.h"
#include "tests/support/SectionRun.h"

namespace vesktest {
namespace {

using vesk::portfolio;

// The edit functions open their dialog modally, so a test has to prepare everything first:
// AddItems fills a window, PointAtRow places the pointer, OnDialog queues what is done in the
// dialog, and only then comes the edit call. All items share the single plot file that SetUp
// writes into folder, so they differ by location and not by run.
class LegendEntries : public PlotWindowTest {
 protected:
  void SetUp() override {
    PlotWindowTest::SetUp();
    ASSERT_TRUE(Start());
    folder = scratch->Path() + "/runs";
    std::filesystem::create_directories(folder);
    testsupport::WritePlotFile(folder + "/lake.w2p", testsupport::SectionRun());
  }
  // n items of the section run in window w, each at location k (segment k + 1) of the branch.
  void AddItems(int w, int16_t type, int n) {
    for (int k = 1; k <= n; ++k) {
      vesk::PortfolioItem& it = testsupport::AddRunItem(w, folder, "lake", type);
      it.itemConstituent = 1;
      it.itemPlotOptions[1] = vesk::PlotOption::FromText("loc" + std::to_string(k));
      // Option 2 means different things by window type. For a Profile it is the day, here 5. For
      // the others it is a depth or elevation code, and -2 is a depth of 2.
      it.itemPlotOptions[2] = type == vesk::kProfile ? 5 : -2;
      it.itemPlotOptions[3] = k;
      ASSERT_TRUE(vesk::ReadPlotFileHeader(folder + "/lake.w2p", portfolio.itemCount));
    }
  }
  // The pointer on legend row r of window w, whose box is set here.
  static void PointAtRow(int w, int r, bool ctrl = false) {
    // Row 3 gives a box from 30 to 35 in x and from 1 to 2 in y, with the pointer at 32 and 1.5.
    // Boxes are 5 wide and start 10 apart, so the pointer lies in the box of just one of the rows
    // placed here.
    vesk::HitBox& box = vesk::DrawCacheOf(w).hitBoxes.legendItemBox[r];
    box = {10.0 * r, 10.0 * r + 5, 1, 2};
    vesk::pointer.mouseX = static_cast<float>(10.0 * r + 2);
    vesk::pointer.mouseY = 1.5f;
    vesk::pointer.ctrlKeyDown = ctrl ? 1 : 0;
    vesk::programFlags.currentWindow = static_cast<int16_t>(w);
  }
  // Works the dialog shown with `step`, then presses its OK.
  void OnDialog(std::function<void(vesk::dialogs::LegendOptionsForm&)> step) {
    // The step is copied into the queued handler because this function has returned by the time
    // the dialog opens. The tests' own lambdas capture their locals by reference, so the edit call
    // must come while those locals still exist. The cast to a reference throws when some other
    // form is shown.
    modal->Then([step](forms::Form& form) {
      auto& dialog = dynamic_cast<vesk::dialogs::LegendOptionsForm&>(form);
      step(dialog);
      dialog.cmdexitchange.Press();
    });
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : prompter->messages) texts.push_back(m.prompt);
    return texts;
  }
  std::string folder;
};

TEST_F(LegendEntries, CtrlClickOnATimeSeriesRowCopiesTheItemAndItsStoredCurve) {
  AddItems(3, vesk::kTimeSeries, 4);
  Plot(3).DrawOnScreen();
  vesk::PortfolioItem& third = portfolio.item[3];
  // These settings are the opposite of what a fresh item gets, so the checks below can tell a
  // reset from a copy: the copy must come out with default colour 1, field data 0, symbol size 3
  // and time in legend 1, while its window and location follow the source.
  third.itemUseDefaultColor = 0;
  third.itemPlotColor = 9;
  third.itemPlotFieldData = 1;
  third.itemFieldSymbolSize = 5;
  third.itemShowTimeInLegend = 0;
  // Curves are numbered by window and by the item's place in it. The source is the third item of
  // window 3 and the copy becomes its fifth, behind the four added above.
  const int k = vesk::CurveNumber(3, 3), copied = vesk::CurveNumber(3, 5);
  // The draw above must have stored points for the source, otherwise the comparison of the two
  // curves would hold with both of them empty.
  ASSERT_GT(vesk::sharedDrawData.curves.curvePointCount[k], 0);
  PointAtRow(3, 3, true);
  ASSERT_TRUE(vesk::EditProfileTimeSeriesLegendEntry(3));
  EXPECT_TRUE(modal->shownNames.empty());
  ASSERT_EQ(portfolio.itemCount, 5);
  const vesk::PortfolioItem& copy = portfolio.item[5];
  EXPECT_EQ(copy.itemWindow, 3);
  EXPECT_EQ(copy.itemPlotOptions[1].Text(), "loc3");
  EXPECT_EQ(copy.itemPlotOptions[3].Number(), 3);
  EXPECT_EQ(copy.itemUseDefaultColor, 1);
  EXPECT_EQ(copy.itemPlotFieldData, 0);
  EXPECT_EQ(copy.itemFieldSymbolSize, 3);
  EXPECT_EQ(copy.itemShowTimeInLegend, 1);
  EXPECT_EQ(vesk::sharedDrawData.curves.curvePointCount[copied], vesk::sharedDrawData.curves.curvePointCount[k]);
  EXPECT_EQ(vesk::sharedDrawData.curves.curvePoints[copied].y, vesk::sharedDrawData.curves.curvePoints[k].y);
  EXPECT_EQ(vesk::programFlags.reloadData, 1);
  EXPECT_EQ(portfolio.portfolioChanged, 1);
}

TEST_F(LegendEntries, AWindowOfTenItemsTakesNoCopy) {
  AddItems(3, vesk::kTimeSeries, 10);
  // Cleared after the items are added, so that the 0 expected at the end shows that a refused copy
  // does not mark the portfolio. The edit call still returns true, because the click was on a
  // legend row and has been dealt with by the message.
  portfolio.portfolioChanged = 0;
  PointAtRow(3, 2, true);
  ASSERT_TRUE(vesk::EditProfileTimeSeriesLegendEntry(3));
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt, "Cannot add another item to legend");
  EXPECT_EQ(prompter->messages[0].title, "VESK");
  EXPECT_EQ(portfolio.itemCount, 10);
  EXPECT_EQ(portfolio.portfolioChanged, 0);
}

TEST_F(LegendEntries, DepthAndElevationCodesOfATimeSeriesRow) {
  AddItems(3, vesk::kTimeSeries, 2);
  // One code holds either quantity: zero or a negative number is a depth with its sign turned, and
  // an elevation is stored plus 5000. So -3 shows as depth 3, 5100 as elevation 100 and 4900 as
  // elevation -100. The shown texts keep a leading blank where a minus sign would stand. In the
  // typed fields an empty string clears the box, which is not the same as nullptr.
  struct Case {
    const char* what;
    double code;
    const char* depthShown;
    const char* elevationShown;
    const char* depthTyped;  // nullptr: left as shown
    const char* elevationTyped;
    double stored;
    const char* message;
  };
  const Case cases[] = {
      {"an elevation of a plot-file run", 5100, "", " 100", nullptr, nullptr, 5100, nullptr},
      {"a depth typed empties the elevation", 5100, "", " 100", "3", nullptr, -3, nullptr},
      {"an elevation typed is stored plus 5000", -3, " 3", "", nullptr, "102.5", 5102.5, nullptr},
      {"both boxes empty is depth 0", 4900, "", "-100", nullptr, "", 0, nullptr},
      {"a depth that is no number keeps the code", -3, " 3", "", "3x", nullptr, -3, "Invalid depth number"},
      {"an elevation that is no number keeps the code", -3, " 3", "", nullptr, "1 2", -3, "Invalid elevation number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompter->messages.clear();
    // Every case works on the same item, so the code and the messages are set anew each time;
    // otherwise one case would start from what the last one stored.
    portfolio.item[2].itemPlotOptions[2] = c.code;
    PointAtRow(3, 2);
    std::string depthShown, elevationShown;
    OnDialog([&](vesk::dialogs::LegendOptionsForm& f) {
      // Both texts are read before anything is typed, since an entry in one box can empty the
      // other.
      depthShown = f.txtdepth.Text();
      elevationShown = f.txtelevation.Text();
      EXPECT_EQ(f.lbltitle.Caption(), "Depth/Elevation");
      EXPECT_FALSE(f.txttime.Visible());
      if (c.depthTyped) f.txtdepth.SetText(c.depthTyped);
      if (c.elevationTyped) f.txtelevation.SetText(c.elevationTyped);
    });
    ASSERT_TRUE(vesk::EditProfileTimeSeriesLegendEntry(3));
    EXPECT_EQ(depthShown, c.depthShown);
    EXPECT_EQ(elevationShown, c.elevationShown);
    EXPECT_EQ(portfolio.item[2].itemPlotOptions[2].Number(), c.stored);
    // A case without a message expects an empty list, so an unexpected complaint fails it too.
    EXPECT_EQ(Messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
}

TEST_F(LegendEntries, AProfileDayOutsideTheRunIsRefusedAndTheLocationsAreListedAsPatterns) {
  AddItems(2, vesk::kProfile, 1);
  // The header read from the file is overwritten to give a known day range and known distances.
  // The location list starts at segment 2, so its first two rows come from elements 2 and 3: 12 is
  // listed as "12." and 3.14159 as "3.142", with at most three decimals and the point kept.
  vesk::RunHeader& run = vesk::runs.runHeader[1];
  run.runTimes[vesk::kFirstDayColumn] = 1;
  run.runTimes[vesk::kEndDayColumn] = 365;
  run.segmentBoundaryDistance[2] = 12;
  run.segmentBoundaryDistance[3] = 3.14159f;
  // The day is already outside 1 to 365 when the dialog opens. The step never touches the day box,
  // so it is OK itself that checks the range.
  portfolio.item[1].itemPlotOptions[2] = 400;
  PointAtRow(2, 1);
  std::vector<std::string> listed;
  std::string dayShown;
  OnDialog([&](vesk::dialogs::LegendOptionsForm& f) {
    for (int k = 0; k < f.lstrmichange.ListCount(); ++k) listed.push_back(f.lstrmichange.List(k));
    dayShown = f.txttime.Text();
    EXPECT_EQ(f.lbltitle.Caption(), "Day");
    EXPECT_EQ(f.lstrmichange.ListIndex(), 0);
    // Choosing the second location stores its text and checks "Use Default Text".
    f.chklocation.SetValue(0);
    // The box was unchecked just before, so the value 1 read next can only come from the
    // selection.
    f.lstrmichange.UserSelected(1);
    EXPECT_EQ(f.chklocation.Value(), 1);
    EXPECT_FALSE(f.txtlocation.Enabled());
  });
  ASSERT_TRUE(vesk::EditProfileTimeSeriesLegendEntry(2));
  ASSERT_GE(listed.size(), 2u);
  EXPECT_EQ(listed[0], "12.");
  EXPECT_EQ(listed[1], "3.142");
  EXPECT_EQ(dayShown, " 400");
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages(), std::vector<std::string>{"Day number out of range ( 1- 365)"});
  // The day kept is 400; the redraw then moves the profile to the run's nearest output day.
  EXPECT_EQ(portfolio.item[1].itemPlotOptions[2].Number(), 50);
  EXPECT_EQ(portfolio.item[1].itemPlotOptions[1].Text(), "3.142");
  // The list counts from 0 and the stored location from 1, so list row 1 becomes location 2.
  EXPECT_EQ(portfolio.item[1].itemPlotOptions[3].Number(), 2);
  EXPECT_EQ(portfolio.item[1].itemUseDefaultLocationText, 1);
}

TEST_F(LegendEntries, DamReleasesRowsDescribeThemselvesAndUncheckingTheDefaultColourStoresColourZero) {
  AddItems(4, vesk::kDamReleases, 2);
  portfolio.item[2].itemUseDefaultLocationText = 0;
  portfolio.item[2].itemLocationText = "mine";
  portfolio.item[2].itemPlotColor = 6;
  PointAtRow(4, 2);
  std::string described;
  OnDialog([&](vesk::dialogs::LegendOptionsForm& form) {
    // This cast also checks the kind of dialog: it throws if the row opened anything but a
    // frmchange.
    auto& f = dynamic_cast<vesk::dialogs::frmchange&>(form);
    EXPECT_EQ(f.txtlocation.Text(), "mine");
    f.chklocation.SetValue(1);
    described = f.txtlocation.Text();
    EXPECT_FALSE(f.lstrmichange.Visible());
    EXPECT_FALSE(f.txtdepth.Visible());
    EXPECT_EQ(f.lbltitle.Caption(), "");
    EXPECT_EQ(f.chkdefaultcolor.Value(), 1);
    // No swatch is picked, so the stored colour becomes 0 and the earlier 6 is not kept.
    f.chkdefaultcolor.SetValue(0);
  });
  ASSERT_TRUE(vesk::EditDamReleasesLegendEntry(4));
  EXPECT_EQ(described, "Dam releases");
  const vesk::PortfolioItem& it = portfolio.item[2];
  EXPECT_EQ(it.itemUseDefaultLocationText, 1);
  EXPECT_EQ(it.itemLocationText, "mine");  // not overwritten
  EXPECT_EQ(it.itemUseDefaultColor, 0);
  EXPECT_EQ(it.itemPlotColor, 0);
  EXPECT_EQ(portfolio.portfolioChanged, 1);
}

TEST_F(LegendEntries, ASwatchPickedIsStoredAndTheSymbolsFollowTheFieldData) {
  AddItems(4, vesk::kDamReleases, 1);
  portfolio.item[1].itemPlotFieldData = 1;
  portfolio.item[1].itemFieldDataFile = "/data/obs.txt";
  portfolio.item[1].itemFieldDataSymbol = 3;
  PointAtRow(4, 1);
  OnDialog([&](vesk::dialogs::LegendOptionsForm& form) {
    auto& f = dynamic_cast<vesk::dialogs::frmchange&>(form);
    EXPECT_EQ(f.chkfielddata.Value(), 1);
    EXPECT_EQ(f.lblfielddata.Text(), "/data/obs.txt");
    EXPECT_TRUE(f.optsquare.Value());
    EXPECT_TRUE(f.lstsize.Visible());
    // A pick takes a press and a release on the swatch. The swatch's index is the colour number
    // stored, and picking also clears the default colour box, which the step does not touch
    // itself.
    f.color[11]->UserMouse(forms::SurfaceView::MouseAction::Down, 1, 0, 2, 2);
    f.color[11]->UserMouse(forms::SurfaceView::MouseAction::Up, 1, 0, 2, 2);
    EXPECT_EQ(f.chkdefaultcolor.Value(), 0);
    // The symbol buttons stand for numbers: 3 came up as the square above, and the triangle is
    // stored as 2. For the size, list index 5 is stored as 5.
    f.opttriangle.SetValue(true);
    f.lstsize.SetListIndex(5);
  });
  ASSERT_TRUE(vesk::EditDamReleasesLegendEntry(4));
  const vesk::PortfolioItem& it = portfolio.item[1];
  EXPECT_EQ(it.itemPlotColor, 11);
  EXPECT_EQ(it.itemUseDefaultColor, 0);
  EXPECT_EQ(it.itemFieldDataSymbol, 2);
  EXPECT_EQ(it.itemFieldSymbolSize, 5);
  EXPECT_EQ(it.itemFieldDataFile, "/data/obs.txt");
}

TEST_F(LegendEntries, OnlyTheFirstRowOfATracesWindowOpensItsDialogAndCtrlDoesNothing) {
  AddItems(5, vesk::kTraces, 2);
  portfolio.item[1].itemPlotOptions[2] = 4900;
  PointAtRow(5, 2);
  // False tells the caller that the click was not taken as a legend click. Ctrl on row 1 below
  // returns true although no dialog opens, so the return value does not say whether anything was
  // edited.
  EXPECT_FALSE(vesk::EditTracesLegendEntry(5));
  PointAtRow(5, 1, true);
  EXPECT_TRUE(vesk::EditTracesLegendEntry(5));
  EXPECT_TRUE(modal->shownNames.empty());
  PointAtRow(5, 1);
  std::string elevationShown;
  OnDialog([&](vesk::dialogs::LegendOptionsForm& f) {
    elevationShown = f.txtelevation.Text();
    f.txtelevation.SetText("");
  });
  EXPECT_TRUE(vesk::EditTracesLegendEntry(5));
  EXPECT_EQ(modal->shownNames, std::vector<std::string>{"frmchng2"});
  EXPECT_EQ(elevationShown, "-100");
  EXPECT_EQ(portfolio.item[1].itemPlotOptions[2].Number(), 0);
}

TEST_F(LegendEntries, RowsBeyondTheTenthAndHiddenLegendsDoNotRespond) {
  AddItems(3, vesk::kTimeSeries, 11);
  PointAtRow(3, 10);
  vesk::DrawCacheOf(3).hitBoxes.legendItemBox[10] = {};  // only the pointer's row 10 box is gone
  EXPECT_FALSE(vesk::EditProfileTimeSeriesLegendEntry(3));
  // The pointer is back on a row with a valid box, so the hidden legend is the one reason left for
  // the refusal.
  PointAtRow(3, 1);
  portfolio.window[3].showLegend = 0;
  EXPECT_FALSE(vesk::EditProfileTimeSeriesLegendEntry(3));
  EXPECT_TRUE(modal->shownNames.empty());
}

TEST_F(LegendEntries, TheElementEditorOpensTheRowsDialogAndRowTwoOfATracesWindowIsNoLegendClick) {
  AddItems(5, vesk::kTraces, 2);
  PointAtRow(5, 1);
  vesk::PlotWindowForms().Editors().EditClickedPlotElement(5);
  PointAtRow(5, 2);
  vesk::PlotWindowForms().Editors().EditClickedPlotElement(5);
  // These become portfolio items 3 and 4, behind the two of window 5. Row 2 of window 3 is
  // therefore item 4: a legend row counts within its window, not within the portfolio.
  AddItems(3, vesk::kTimeSeries, 2);
  PointAtRow(3, 2);
  vesk::PlotWindowForms().Editors().EditClickedPlotElement(3);
  // The middle name belongs to the click on row 2 of the Traces window: the legend does not take
  // it, and the editor goes on to another dialog.
  EXPECT_EQ(modal->shownNames, (std::vector<std::string>{"frmchng2", "frmlocate", "frmchange"}));
}

}  // namespace
}  // namespace vesktest
