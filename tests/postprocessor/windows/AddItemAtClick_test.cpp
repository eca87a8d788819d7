// A right click on an Animation window's field: the cell hit on a small section run, the windows
// that can take the new item, the chooser and the item it adds.
#include <bit>
#include <filesystem>
#include <string>

#include "platform/base/Numbers.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/dialogs/picktype.h"
#include "postprocessor/runfiles/RecordColumns.h"
#include "postprocessor/windows/AddItemAtClick.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"
#include "tests/support/AnimationWindow.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/SectionRun.h"

namespace vesktest {
namespace {

using vesk::portfolio;

// The section run: branch 1 over segments 2..9, water at 95 over layers 2..10, whose boundaries lie
// at 95 (the surface), 90, 85, ... 50.
class AddItemAtClick : public PlotWindowTest {
 protected:
  // Output 3 is set as the one on screen in window 1, and the same output is read into record, so
  // the direct searches and AddItemAtClick work on the same water. The header must be read before
  // the record, which is read through the run's handle.
  void SetUp() override {
    PlotWindowTest::SetUp();
    ASSERT_TRUE(Start());
    runFolder = scratch->Path() + "/runs";
    std::filesystem::create_directories(runFolder);
    testsupport::WritePlotFile(runFolder + "/lake.w2p", testsupport::SectionRun());
    animation = testsupport::AddAnimationItem(1, vesk::DrawCacheOf(1), runFolder, "lake");
    ASSERT_TRUE(vesk::ReadPlotFileHeader(runFolder + "/lake.w2p", animation));
    portfolio.item[animation].itemConstituent = 1;
    vesk::sharedDrawData.sections.windows.windowRecord[1] = 3;
    vesk::sharedDrawData.sections.windows.windowRecordDay[1] = 3;
    vesk::programFlags.currentWindow = 1;
    vesk::pointer.mouseScreenX = 3000;
    vesk::pointer.mouseScreenY = 1500;
    ReadShownRecord();
  }
  // The Animation item's index also serves as the index of its run's header and handle.
  const vesk::RunHeader& Run() const { return vesk::runs.runHeader[animation]; }
  double Edge(int s) const { return Run().segmentBoundaryDistance[s]; }
  double Middle(int s) const { return (Edge(s) + Edge(s + 1)) / 2; }

  // Reads output 3 afresh each time, so a test that has changed record gets the intact numbers
  // back by calling it again.
  void ReadShownRecord() {
    vesk::OpenedBigFile opened = vesk::OpenBigFile(runFolder + "/lake.w2p");
    ASSERT_TRUE(vesk::ReadOutputRecord(vesk::runs.runHandle[animation], 3, opened.file, record));
  }
  // Runs the search alone, without a chooser. The default range takes in the whole branch, and a
  // narrower one plays the part of a zoomed window.
  std::optional<vesk::ClickedCell> Hit(double x, double y, float xMin = -1, float xMax = 11) const {
    return vesk::FindClickedCell(Run(), record, 1, {xMin, xMax, false}, x, y);
  }
  // Answers the chooser with button k (1..3), noting which buttons it offered.
  void Answer(int k) {
    // Has to be called before the click, which shows the chooser and waits for it. The chooser's
    // state is noted before the button is pressed, because the press ends it. A dynamic_cast to a
    // reference throws on any other form, so a wrong form cannot pass for the chooser.
    modal->Then([this, k](forms::Form& form) {
      auto& chooser = dynamic_cast<vesk::dialogs::picktype&>(form);
      profileOffered = chooser.Command1.Enabled();
      timeSeriesOffered = chooser.Command2.Enabled();
      chooserLeft = chooser.Left();
      chooserTop = chooser.Top();
      topMost = chooser.TopMost();
      (k == 1 ? chooser.Command1 : k == 2 ? chooser.Command2 : chooser.Command3).Press();
    });
  }
  // Adds n items of the run, of plot type `type` and constituent `constituent`, to window w.
  void Fill(int w, int16_t type, int16_t constituent, int n) const {
    // Each copy keeps the run of the Animation item and changes only what counts in the choice of
    // a window. The window gets the type too, so it no longer passes for an empty one. Nothing
    // here checks the total against 60; callers have to stay within it.
    for (int k = 0; k < n; ++k) {
      vesk::CopyPortfolioItem(animation, ++portfolio.itemCount);
      vesk::PortfolioItem& it = portfolio.item[portfolio.itemCount];
      it.itemWindow = static_cast<int16_t>(w);
      it.itemPlotType = type;
      it.itemConstituent = constituent;
      portfolio.window[w].windowType = type;
    }
  }

  std::string runFolder;
  int animation = 0;
  vesk::OutputRecord record;
  // These stay false until a chooser has been answered, so a test that expects true also proves
  // that the chooser came up.
  bool profileOffered = false, timeSeriesOffered = false, topMost = false;
  int32_t chooserLeft = 0, chooserTop = 0;
};

TEST_F(AddItemAtClick, TheCellHitOnTheSectionRun) {
  struct Case {
    const char* what;
    double x, y;
    int segment;  // 0: no cell
    // Both are elevations, so upper is the larger number.
    float upper, lower;
  };
  // Points on a shared line go one way, so they hit a single cell: Edge(5) bounds segments 4 and 5
  // and gives 4, and 90 bounds the cells 95..90 and 90..85 and gives the first. The outer limits
  // 95 and 50 still hit, while 0.01 beyond them does not.
  const Case cases[] = {
      {"inside the top cell, bounded by the water surface", Middle(4), 93, 4, 95, 90},
      {"the edge between two segments belongs to the upstream one", Edge(5), 68, 4, 70, 65},
      {"a layer boundary belongs to the upper cell", Middle(3), 90, 3, 95, 90},
      {"the water surface is the top", Middle(3), 95, 3, 95, 90},
      {"the bottom boundary of the lowest layer", Middle(9), 50, 9, 55, 50},
      {"above the water", Middle(3), 95.01, 0, 0, 0},
      {"below the bottom", Middle(3), 49.99, 0, 0, 0},
      {"beyond the branch's last segment", Edge(10) + 0.01, 70, 0, 0, 0},
      {"upstream of the branch", Edge(2) - 0.01, 70, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto cell = Hit(c.x, c.y);
    ASSERT_EQ(cell.has_value(), c.segment != 0);
    if (!cell) continue;
    EXPECT_EQ(cell->segment, c.segment);
    EXPECT_FLOAT_EQ(cell->upper, c.upper);
    EXPECT_FLOAT_EQ(cell->lower, c.lower);
  }
}

TEST_F(AddItemAtClick, ASegmentReachingOutOfTheZoomedRangeCannotBeHit) {
  // The left limit halves segment 3, and the right one is the edge where segment 7 ends and
  // segment 8 begins. Segment 7 can still be hit, so a segment may reach the limit exactly.
  const float xMin = static_cast<float>(Middle(3)), xMax = static_cast<float>(Edge(8));
  EXPECT_FALSE(Hit(Middle(3) + 0.01, 70, xMin, xMax));      // segment 3 is only half inside
  EXPECT_FALSE(Hit(Middle(8), 70, xMin, xMax));             // nor is segment 8
  EXPECT_EQ(Hit(Middle(4), 70, xMin, xMax)->segment, 4);   // wholly inside
  EXPECT_EQ(Hit(Middle(7), 70, xMin, xMax)->segment, 7);
}

TEST_F(AddItemAtClick, RecordNumbersOutsideTheGridHitNothing) {
  const vesk::RecordColumns columns = vesk::ColumnsOf(Run());
  // Slots count from 1. The last segment of each branch comes first, then a bottom layer for each
  // segment, and adding 4 picks segment 4, the one under Middle(4). Its top layer lies 2 + leading
  // + 2 x segments slots further on.
  const int lastSlot = 1, bottomSlot = columns.branches + 4;
  const int topSlot = 2 + columns.leading + 2 * columns.segments + columns.branches + 4;
  struct Case {
    const char* what;
    int slot;  // 0: the record's top layer
    int32_t value;
  };
  const Case cases[] = {
      {"a last segment beyond the run's segments", lastSlot, 100000},
      {"a bottom layer beyond the run's layers", bottomSlot, 100000},
      {"a segment's top layer beyond the run's layers", topSlot, 100000},
      {"a top layer of 0", 0, 0},
      {"a top layer beyond the run's layers", 0, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case spoils one number, so the record is read anew and must hit segment 4 first. Only
    // then does the miss prove that the spoiled number caused it.
    ReadShownRecord();
    ASSERT_EQ(Hit(Middle(4), 70)->segment, 4);
    if (c.slot == 0) record.topLayer = c.value;
    else record.values[c.slot] = std::bit_cast<float>(c.value);
    EXPECT_FALSE(Hit(Middle(4), 70));
  }
}

TEST_F(AddItemAtClick, TheWindowsThatCanTakeTheNewItem) {
  // Starting at -1 shows that the search sets all four results. p and t are window numbers, 0 when
  // there is no place; pNew and tNew are 1 when the window found is still empty.
  int p = -1, t = -1, pNew = -1, tNew = -1;
  // An empty portfolio beyond the Animation item: both go to the lowest empty window.
  vesk::FindFreeWindowForItem(animation, p, t, pNew, tNew);
  EXPECT_EQ(p, 2);
  EXPECT_EQ(t, 2);
  EXPECT_EQ(pNew, 1);
  EXPECT_EQ(tNew, 1);

  Fill(2, vesk::kProfile, 2, 1);  // another constituent: never chosen
  // A window of the same type and constituent with fewer than ten items is preferred to an empty
  // one: window 3 with nine is taken although 5 and 6 are empty. Window 4 already has ten, so the
  // time series moves on to window 5.
  Fill(3, vesk::kProfile, 1, 9);
  Fill(4, vesk::kTimeSeries, 1, 10);
  vesk::FindFreeWindowForItem(animation, p, t, pNew, tNew);
  EXPECT_EQ(p, 3);  // nine items: room for one more
  EXPECT_EQ(pNew, 0);
  EXPECT_EQ(t, 5);  // ten items are full: the lowest empty window
  EXPECT_EQ(tNew, 1);

  // The tenth item fills window 3 and another plot type takes the last two empty windows, so
  // neither kind of item has a place left.
  Fill(3, vesk::kProfile, 1, 1);
  Fill(5, vesk::kZoneVolume, 1, 1);
  Fill(6, vesk::kZoneVolume, 1, 1);
  vesk::FindFreeWindowForItem(animation, p, t, pNew, tNew);
  EXPECT_EQ(p, 0);
  EXPECT_EQ(t, 0);
}

TEST_F(AddItemAtClick, ThePortfolioIsFullAtSixtyItems) {
  Fill(2, vesk::kProfile, 1, 1);
  // The Animation item, one profile and these four make 6 items. The loop below piles the rest
  // into window 3, which leaves window 2 as the only place for a profile.
  for (int w = 3; w <= 6; ++w) Fill(w, vesk::kZoneVolume, 1, 1);
  // 59 items: the Profile window still takes one.
  while (portfolio.itemCount < 59) Fill(3, vesk::kZoneVolume, 1, 1);
  int p = 0, t = 0, pNew = 0, tNew = 0;
  vesk::FindFreeWindowForItem(animation, p, t, pNew, tNew);
  EXPECT_EQ(p, 2);
  // One answer is queued and the first click uses it. The second click must not show a chooser at
  // all, so the count of shown forms stays at one.
  Answer(1);
  vesk::AddItemAtClick(Middle(4), 70);
  EXPECT_EQ(portfolio.itemCount, 60);
  EXPECT_EQ(modal->shownNames.size(), 1u);

  // 60 items: nothing is offered or added.
  portfolio.portfolioChanged = 0;
  vesk::AddItemAtClick(Middle(4), 70);
  EXPECT_EQ(portfolio.itemCount, 60);
  EXPECT_EQ(modal->shownNames.size(), 1u);
  EXPECT_EQ(portfolio.portfolioChanged, 0);
}

TEST_F(AddItemAtClick, AProfileOfTheClickedSegmentAtTheDayShownOpensTheLowestEmptyWindow) {
  // Settings the new item must not take over from the Animation item: it is checked below for the
  // default colour and no field data.
  portfolio.item[animation].itemPlotColor = 7;
  portfolio.item[animation].itemUseDefaultColor = 0;
  portfolio.item[animation].itemPlotFieldData = 1;
  Answer(1);
  vesk::AddItemAtClick(Middle(2), 80);
  ASSERT_EQ(modal->shownNames, std::vector<std::string>{"picktype"});
  EXPECT_EQ(modal->shownCaptions, std::vector<std::string>{"Add Plot Item"});
  EXPECT_TRUE(profileOffered);
  EXPECT_TRUE(timeSeriesOffered);
  EXPECT_TRUE(topMost);
  EXPECT_EQ(chooserLeft, 3000);  // at the pointer, in twips
  EXPECT_EQ(chooserTop, 1500);
  ASSERT_EQ(portfolio.itemCount, 2);
  const vesk::PortfolioItem& added = portfolio.item[2];
  EXPECT_EQ(added.itemPlotType, vesk::kProfile);
  EXPECT_EQ(added.itemWindow, 2);
  EXPECT_EQ(added.itemRunName, "lake");
  // The position is stored as text with at most three decimals and is the upstream edge of the
  // segment hit, not the point clicked. Option 2 is the day shown, and option 3 is the place in
  // the branch, 2 - 2 + 1 = 1.
  EXPECT_EQ(added.itemPlotOptions[1].Text(), base::FormatPattern(Edge(2), "#####0.###"));
  EXPECT_EQ(added.itemPlotOptions[2].Number(), 3);
  EXPECT_EQ(added.itemPlotOptions[3].Number(), 1);  // the branch's first segment
  EXPECT_EQ(added.itemUseDefaultColor, 1);
  EXPECT_EQ(added.itemPlotFieldData, 0);
  EXPECT_EQ(added.itemFieldSymbolSize, 3);
  EXPECT_EQ(vesk::editorState.currentItemIndex, 2);
  EXPECT_EQ(portfolio.portfolioChanged, 1);
  const vesk::PlotWindowSettings& s = portfolio.window[2];
  EXPECT_EQ(s.windowType, vesk::kProfile);
  EXPECT_EQ(s.windowShared, 0);
  EXPECT_EQ(s.showLegend, 1);
  EXPECT_EQ(s.horizontalSmoothing, 1);
  EXPECT_TRUE(Plot(2).Visible());
  EXPECT_EQ(vesk::driverState.windowPlotted[2], 1);
  // The Animation window was drawn again last, on its frame.
  EXPECT_EQ(vesk::programFlags.currentWindow, 1);
  EXPECT_EQ(vesk::plotCommand.redrawSameFrame, 0);
}

TEST_F(AddItemAtClick, ATimeSeriesAtTheRoundedMiddleOfTheCellJoinsAWindowOfItsConstituent) {
  Fill(3, vesk::kTimeSeries, 1, 1);
  // A cell whose middle lies at 123.4567: the surface of segment 5 moved to 126.9134 over layer 2,
  // whose lower boundary is 120 in a layer table shifted by 30.
  const vesk::RecordColumns columns = vesk::ColumnsOf(Run());
  vesk::RunHeader& run = vesk::runs.runHeader[animation];
  // The layer boundaries come from the header in memory and the water surface from the run file,
  // so the two are changed separately. The shift moves the boundary at 90 to 120; the loop ends at
  // whichever limit of the table comes first.
  for (int L = 1; L <= vesk::kMaxLayers - 1 && L <= run.layerCount + 1; ++L) run.layerDepth[L] += 30;
  testsupport::PlotFileLayout layout = testsupport::SectionRun();
  // Outputs count from 0, so entry 2 is the third output, the one on screen. The values count from
  // 0 as well, hence the - 1 after segment 5.
  layout.outputs[2].time.values[static_cast<size_t>(2 + columns.leading + columns.segments + columns.branches + 5 - 1)] =
      126.9134f;
  testsupport::WritePlotFile(runFolder + "/lake.w2p", layout);
  Answer(2);
  vesk::AddItemAtClick(Middle(5), 124);
  ASSERT_EQ(portfolio.itemCount, 3);
  const vesk::PortfolioItem& added = portfolio.item[3];
  EXPECT_EQ(added.itemPlotType, vesk::kTimeSeries);
  EXPECT_EQ(added.itemWindow, 3);
  // (126.9134 + 120) / 2 = 123.4567 is rounded to 123.457, and the segment is added in thousands:
  // 5 x 1000 + 123.457 = 5123.457. The place in the branch is 5 - 2 + 1 = 4.
  EXPECT_DOUBLE_EQ(added.itemPlotOptions[2].Number(), 5123.457);
  EXPECT_EQ(added.itemPlotOptions[3].Number(), 4);
  // The window already held one time series, so the second makes it shared.
  EXPECT_EQ(portfolio.window[3].windowShared, -1);
}

TEST_F(AddItemAtClick, CancelAndRefusalsChangeNothing) {
  // The chooser does come up here, but button 3 leaves before a window is claimed: window 2 keeps
  // type 0 and stays hidden.
  Answer(3);
  portfolio.portfolioChanged = 0;
  vesk::AddItemAtClick(Middle(4), 70);
  EXPECT_EQ(modal->shownNames.size(), 1u);
  EXPECT_EQ(portfolio.itemCount, 1);
  EXPECT_EQ(portfolio.portfolioChanged, 0);
  EXPECT_EQ(portfolio.window[2].windowType, 0);
  EXPECT_FALSE(Plot(2).Visible());

  // Outside every cell, and a run file that went missing: no chooser.
  vesk::AddItemAtClick(Middle(4), 99);
  std::filesystem::remove(runFolder + "/lake.w2p");
  vesk::AddItemAtClick(Middle(4), 70);
  // Trying to open the missing file must not leave an empty one in its place.
  EXPECT_FALSE(std::filesystem::exists(runFolder + "/lake.w2p"));
  // A run file cut inside the record shown.
  testsupport::PlotFileLayout cut = testsupport::SectionRun();
  // The file ends 100 bytes into the third time record, so the header is still there but the
  // record shown is incomplete. No answer is queued for this click or the two before it, and the
  // only form ever shown is the one cancelled at the start.
  cut.fileLength = testsupport::TimeRecordOffset(cut, 3) + 100;
  testsupport::WritePlotFile(runFolder + "/lake.w2p", cut);
  vesk::AddItemAtClick(Middle(4), 70);
  EXPECT_EQ(modal->shownNames.size(), 1u);
  EXPECT_EQ(portfolio.itemCount, 1);
}

}  // namespace
}  // namespace vesktest
