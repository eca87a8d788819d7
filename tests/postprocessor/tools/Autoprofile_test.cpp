// Autoprofile in a vesk32 session: a run chosen in the portfolio editor is the template, small
// field-data files written beside it give the sets, and "Create Portfolio from Field Data" and the
// Express commands make the portfolio's Profile items from them.
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/forms/Screen.h"
#include "postprocessor/app/frmauto1.h"
#include "postprocessor/state.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

// Holds what the field-data tests share. The run picked in SetUp fills the editor's slot, and
// Middle and FieldFile compute station positions from that slot's header, so a field file can be
// written only after a run has been chosen. Tests queue a step for the next modal form and then
// call the command that shows it.
class Autoprofile : public AppTest {
 protected:
  // A run of one branch over segments 2..21, daily output from day 1 to day 40, chosen in the
  // editor with its first constituent.
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(Start());
    folder = scratch->File("runs");
    std::filesystem::create_directories(folder);
    testsupport::PlotFileLayout layout = testsupport::SimpleRun(22, 4, 40);
    // The run file is written before the folder is selected, because the list of runs is filled
    // from that folder. With codes 1 and 12, list index 1 further down stands for 12, the value
    // the created items are checked against.
    layout.constituentCodes = {1, 12};
    testsupport::WritePlotFile(folder + "/lake.w2p", layout);
    vesk::frmadd& f = Window();
    f.optprofile.SetValue(true);
    f.dirbox1.SetPath(folder);
    f.lstadd.SetListIndex(0);
    ASSERT_EQ(vesk::portfolio.item[vesk::kEditSlot].itemRunName, "lake");
    f.lstconst.SetListIndex(1);  // dissolved oxygen
    // Starts each test from an unchanged portfolio. A value of 1 makes the create command ask
    // about unsaved changes first, which would add a message the tests do not expect.
    vesk::portfolio.portfolioChanged = 0;
  }

  // The middle of segment g along the river.
  double Middle(int g) const {
    // Averages boundaries g and g + 1, so g + 1 must still be an index of the table. The items
    // made from such a station carry boundary g, not this middle.
    const auto& d = vesk::runs.runHeader[vesk::kEditSlot].segmentBoundaryDistance;
    return (d[static_cast<size_t>(g)] + d[static_cast<size_t>(g) + 1]) / 2;
  }
  // A free-format file of stations (segments) x days, two depths each.
  std::string FieldFile(const std::string& name, const std::vector<int>& segments, int days, int firstDay = 1) {
    // Every segment and day becomes one set whose rows are its two depths: segments 3, 4, 5 over 4
    // days give 3 x 4 = 12 sets from 24 rows. The time is written as day .2, so a set has to be
    // matched to its output day, as 1.2 to day 1.
    std::vector<std::string> lines{"day location depth value"};
    for (int g : segments)
      for (int k = 0; k < days; ++k)
        for (double depth : {1.0, 3.0})
          lines.push_back(std::to_string(firstDay + k) + ".2 " + std::to_string(Middle(g)) + " " + std::to_string(depth) + " 7.5");
    const std::string path = folder + "/" + name;
    WriteText(path, lines);
    return path;
  }
  // Adds the files of the run folder to the form's list through the chooser's multi-select list.
  void AddFiles(const std::vector<std::string>& names) {
    // The answer is queued first because the click below does not return until the chooser is
    // closed. Names that are not in the list are passed over without a failure, so callers check
    // the number of sets afterwards.
    modal->Then([names](forms::Form& form) {
      auto& chooser = static_cast<vesk::getfile&>(form);
      EXPECT_TRUE(chooser.Lstmulti.Visible());
      EXPECT_FALSE(chooser.lstfiles.Visible());
      for (int e = 0; e < chooser.Lstmulti.ListCount(); ++e)
        for (const std::string& n : names)
          if (chooser.Lstmulti.List(e) == n) chooser.Lstmulti.SetSelected(e, true);
      chooser.Command2.Press();
    });
    forms->frmauto1.Command1_Click();
  }
  // Works the form, shown by "&Custom...", with step.
  void Custom(const std::function<void(vesk::frmauto1&)>& step) {
    // step runs while the form is up and has to close it itself, through cmddone or Command3. An
    // ASSERT that fails inside step leaves only that lambda; the lines after Custom in the test
    // still run.
    modal->Then([step](forms::Form& form) { step(static_cast<vesk::frmauto1&>(form)); });
    Window().cmdcustom.Click();
  }
  static int Count() { return vesk::autoprofile.fieldDataSetCount; }
  // Sets are numbered from 1 like the rows of the grid: set i is shown in row i beneath the
  // header, which the click tests rely on.
  static const vesk::FieldDataSet& Set(int i) { return vesk::autoprofile.fieldDataSets[static_cast<size_t>(i)]; }

  std::string folder;
};

TEST_F(Autoprofile, CreateWithoutAssignedSetsWarnsAndKeepsTheFormOpen) {
  Custom([this](vesk::frmauto1& form) {
    EXPECT_EQ(form.Caption(), "Create Portfolio from Field Data");
    EXPECT_FALSE(form.grid.Visible());
    // Without field data no set can have a window, so the create command stops at its warning.
    // Command3 then closes the form without making anything.
    form.cmddone.Press();
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].prompt, "No items were assigned to windows!");
    EXPECT_TRUE(form.Visible());
    form.Command3.Press();
  });
  EXPECT_EQ(vesk::portfolio.itemCount, 0);
  EXPECT_EQ(vesk::portfolio.item[1].itemRunName, "lake") << "the edited item is the template";
}

TEST_F(Autoprofile, TheGridShowsTheSetsMarksTheirWindowsAndWidensPastTwelve) {
  FieldFile("twelve.txt", {3, 4, 5}, 4);
  FieldFile("one.txt", {9}, 1);
  // Its one data row carries no location, so this file is listed but adds no sets, and the count
  // stays at 3 x 4 = 12.
  WriteText(folder + "/field.npt", {"head", "head", "head", "       3     7.1"});
  Custom([this](vesk::frmauto1& form) {
    AddFiles({"twelve.txt", "field.npt"});
    ASSERT_EQ(Count(), 12) << "the fixed-column file has no locations";
    EXPECT_TRUE(form.grid.Visible());
    ASSERT_EQ(form.grid.Rows(), 13);
    EXPECT_EQ(form.grid.TextMatrix(0, 0), "FILE");
    // Columns 3 to 8 stand for windows 1 to 6, so a window's column is its number plus 2. The
    // clicks below follow from that: column 4 is window 2 and column 5 is window 3.
    EXPECT_EQ(form.grid.TextMatrix(0, 8), "6");
    // The chooser lists the folder as the file system gives it: file numbers follow the list.
    const std::string twelve = form.lstfiles.List(0) == folder + "/twelve.txt" ? "1" : "2";
    EXPECT_EQ(form.grid.TextMatrix(1, 0), twelve);
    EXPECT_EQ(form.grid.TextMatrix(1, 2), "1.000") << "day 1.2 belongs to output day 1";
    const double twelveWide = form.grid.Width();
    // Up to twelve sets the width is the sum of the nine columns plus 50. The thirteenth set adds
    // 250 to that.
    double columns = 50;
    for (int c = 0; c < 9; ++c) columns += form.grid.ColWidth(c);
    EXPECT_DOUBLE_EQ(twelveWide, columns);
    AddFiles({"one.txt"});
    ASSERT_EQ(Count(), 13);
    EXPECT_DOUBLE_EQ(form.grid.Width(), twelveWide + 250) << "room for the scroll bar";
    EXPECT_EQ(form.grid.TextMatrix(13, 0), "3") << "the third listed file";

    // Window columns: a click marks, a second releases, another moves.
    form.grid.ClickCell(2, 4);
    EXPECT_EQ(Set(2).window, 2);
    EXPECT_EQ(form.grid.TextMatrix(2, 4), "\xF8");
    form.grid.ClickCell(2, 5);
    EXPECT_EQ(Set(2).window, 3);
    EXPECT_EQ(form.grid.TextMatrix(2, 4), "");
    form.grid.ClickCell(2, 5);
    EXPECT_EQ(Set(2).window, 0);
    // Row 0 is the header. Set 2 was released just before, so every window number must still be 0
    // here; a header click taken for a set would show up.
    form.grid.ClickCell(0, 5);
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(Set(i).window, 0);
    form.Command3.Press();
  });
}

TEST_F(Autoprofile, TenSetsAWindowSortingKeepsThemAndAFileDropsThem) {
  FieldFile("stations.txt", {3, 4, 5, 6}, 4);
  FieldFile("more.txt", {7}, 2);
  Custom([this](vesk::frmauto1& form) {
    AddFiles({"stations.txt"});
    ASSERT_EQ(Count(), 16);
    // Column 3 is window 1. Of the eleven clicks ten are kept, and set 11 stays at window 0
    // without a mark.
    for (int r = 1; r <= 11; ++r) form.grid.ClickCell(r, 3);
    EXPECT_EQ(vesk::SetsInWindow(vesk::autoprofile, 1), 10);
    EXPECT_EQ(Set(11).window, 0) << "the eleventh is refused";
    EXPECT_EQ(form.grid.TextMatrix(11, 3), "");
    form.grid.ClickCell(12, 8);
    // Four stations over four days sort into blocks of four: sets 1 to 4 are day 1 and set 5 is
    // the first of day 2. Sorting renumbers the sets, so the window has to travel with its set;
    // the ten and the one counted before must come out again.
    form.cmdsort3.Press();  // by time
    EXPECT_EQ(Set(1).time, 1);
    EXPECT_EQ(Set(5).time, 2);
    EXPECT_EQ(vesk::SetsInWindow(vesk::autoprofile, 1), 10);
    EXPECT_EQ(vesk::SetsInWindow(vesk::autoprofile, 6), 1);
    int marked = 0;
    for (int r = 1; r <= Count(); ++r) marked += form.grid.TextMatrix(r, 3) == "\xF8";
    EXPECT_EQ(marked, 10) << "the marks moved with their sets";
    // Adds 1 x 2 = 2 sets to the 16. The windows given so far are lost, so sets are to be assigned
    // after the last file has been added.
    AddFiles({"more.txt"});
    EXPECT_EQ(Count(), 18);
    EXPECT_EQ(vesk::SetsInWindow(vesk::autoprofile, 1), 0) << "a new file builds the sets anew";
    form.Command3.Press();
  });
}

TEST_F(Autoprofile, CreatePortfolioMakesAProfileItemPerAssignedSetInGridOrder) {
  FieldFile("stations.txt", {3, 5}, 3);
  // The previous portfolio had window 1 enlarged over the others.
  vesk::PlotWindowSettings& enlarged = vesk::portfolio.window[1];
  // This place and size differ from the start-up tile, so a window 1 left as it was would fail the
  // checks at the end.
  enlarged.windowTop = enlarged.windowLeft = 0;
  enlarged.windowWidth = 1432 * 15;
  enlarged.windowHeight = 779 * 15;
  Custom([this](vesk::frmauto1& form) {
    AddFiles({"stations.txt"});
    ASSERT_EQ(Count(), 6);
    form.cmdsort3.Press();  // by time: 3/1, 5/1, 3/2, ...
    // After the sort the rows run 3/1, 5/1, 3/2, 5/2. Rows 1 and 2 go to window 1 and row 4,
    // segment 5 on day 2, goes to window 3, which gives the three entries of expected in the same
    // order.
    form.grid.ClickCell(1, 3);
    form.grid.ClickCell(2, 3);
    form.grid.ClickCell(4, 5);
    form.Combo1[2]->SetListIndex(0);  // window 3 plots the tracer
    form.cmddone.Press();
    EXPECT_FALSE(form.Visible());
  });
  using namespace vesk;
  ASSERT_EQ(portfolio.itemCount, 3);
  EXPECT_EQ(Forms().frmadd.Caption(), "New Portfolio");
  EXPECT_TRUE(portfolio.portfolioPath.empty());
  EXPECT_EQ(portfolio.portfolioChanged, 1);
  const RunHeader& run = runs.runHeader[1];
  const int first = run.branchUpstreamSegment[1];
  struct Expected {
    int window, segment;
    double day;
    int16_t constituent;
  };
  // The first two keep constituent 12 chosen in the editor. The third has 1 because list index 0
  // was picked for its window alone; Combo1 counts from 0, so its entry 2 belongs to window 3.
  const Expected expected[] = {{1, 3, 1, 12}, {1, 5, 1, 12}, {3, 5, 2, 1}};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const PortfolioItem& item = portfolio.item[n];
    const Expected& e = expected[n - 1];
    EXPECT_EQ(item.itemWindow, e.window);
    EXPECT_EQ(item.itemPlotType, kProfile);
    EXPECT_EQ(item.itemRunName, "lake");
    EXPECT_EQ(item.itemConstituent, e.constituent);
    // The item holds the segment's boundary and not the station's position, the output day and not
    // 1.2, and the segment's place in the branch: with first = 2, segment 5 gives 5 - 2 + 1 = 4.
    EXPECT_DOUBLE_EQ(item.itemPlotOptions[1].Number(), run.segmentBoundaryDistance[static_cast<size_t>(e.segment)]);
    EXPECT_DOUBLE_EQ(item.itemPlotOptions[2].Number(), e.day);
    EXPECT_DOUBLE_EQ(item.itemPlotOptions[3].Number(), e.segment - first + 1);
    EXPECT_EQ(item.itemPlotFieldData, 1);
    EXPECT_EQ(item.itemFieldDataFile, folder + "/stations.txt");
  }
  EXPECT_EQ(portfolio.window[1].windowType, kProfile);
  // Two items make window 1 shared, stored as -1, while the single item of window 3 leaves 0.
  // Window 2 got no set and keeps type 0.
  EXPECT_EQ(portfolio.window[1].windowShared, -1);
  EXPECT_EQ(portfolio.window[3].windowShared, 0);
  EXPECT_EQ(portfolio.window[2].windowType, 0);
  EXPECT_EQ(Forms().frmadd.tlstitems.ListCount(), 4) << "three items and \"New Item\"";
  // The new portfolio's windows take the start-up tiles: window 1 the top left quarter.
  const int32_t halfWidth = base::ClampInt32(forms::Screen::Width() / 2.0);
  const int32_t halfHeight = base::ClampInt32(forms::Screen::Height() / 2.0);
  // Window 3 lies directly below window 1 at the left edge, so only the top differs: 0 against
  // half the screen's height.
  for (int w : {1, 3}) {
    SCOPED_TRACE(w);
    const PlotWindowSettings& s = portfolio.window[w];
    EXPECT_EQ(s.windowLeft, 0);
    EXPECT_EQ(s.windowTop, w == 1 ? 0 : halfHeight);
    EXPECT_EQ(s.windowWidth, halfWidth);
    EXPECT_EQ(s.windowHeight, halfHeight);
  }
}

TEST_F(Autoprofile, AWindowWithoutAConstituentOrACancelledQuestionKeepsThePortfolio) {
  FieldFile("stations.txt", {3}, 2);
  Custom([this](vesk::frmauto1& form) {
    AddFiles({"stations.txt"});
    form.grid.ClickCell(1, 4);
    // Index -1 clears the choice of window 2. The refusal leaves the set in its window and the
    // form open, so choosing a constituent again is enough for the next press to get as far as the
    // question about changes.
    form.Combo1[1]->SetListIndex(-1);
    form.cmddone.Press();
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_NE(prompter->messages[0].prompt.find("Window 2"), std::string::npos) << prompter->messages[0].prompt;
    EXPECT_TRUE(form.Visible());
    form.Combo1[1]->SetListIndex(1);
    vesk::portfolio.portfolioChanged = 1;
    // The answer must be queued before the press that asks. Messages add up over the test, so this
    // question is the second one.
    prompter->AnswerMessage(base::MsgResult::Cancel);
    form.cmddone.Press();
    ASSERT_EQ(prompter->messages.size(), 2u);
    EXPECT_EQ(prompter->messages[1].buttons, base::MsgButtons::YesNoCancel) << "the question about unsaved changes";
    EXPECT_TRUE(form.Visible());
    form.Command3.Press();
  });
  EXPECT_EQ(vesk::portfolio.itemCount, 0);
}

// Express on one file: the chooser's single list, the sets of the command's order, windows by
// its rule, and the items.
class Express : public Autoprofile {
 protected:
  // Calls the command on a form that is not shown. If name is not in the list nothing is selected,
  // yet the chooser is still confirmed, which is how a test goes on without a file.
  void RunExpress(vesk::ExpressCommand command, const std::string& name) {
    modal->Then([name](forms::Form& form) {
      auto& chooser = static_cast<vesk::getfile&>(form);
      EXPECT_EQ(chooser.Caption(), "Get Field Data File");
      EXPECT_TRUE(chooser.lstfiles.Visible());
      for (int e = 0; e < chooser.lstfiles.ListCount(); ++e)
        if (chooser.lstfiles.List(e) == name) chooser.lstfiles.SetListIndex(e);
      chooser.Command2.Press();
    });
    forms->frmauto1.Express(command);
  }
  // Every item must lie in windows 1 to 6, since its window number less 1 is the index here.
  static std::vector<int> ItemsPerWindow() {
    std::vector<int> counts(6, 0);
    for (int i = 1; i <= vesk::portfolio.itemCount; ++i) ++counts[static_cast<size_t>(vesk::portfolio.item[i].itemWindow - 1)];
    return counts;
  }
};

TEST_F(Express, OverlaidTakesAsFewProfilesAWindowAsFit) {
  // 3 stations x 12 dates = 36 sets. A station's twelve dates are more than the ten a window takes
  // in the grid, while six a window fill the six windows exactly.
  FieldFile("three.txt", {3, 4, 5}, 12);
  RunExpress(vesk::ExpressCommand::Overlaid, "three.txt");
  EXPECT_EQ(ItemsPerWindow(), (std::vector<int>{6, 6, 6, 6, 6, 6}));
  EXPECT_EQ(vesk::portfolio.window[1].multiplotFlag, 0);
  EXPECT_FALSE(forms->frmauto1.Visible()) << "a hidden workspace";
  EXPECT_TRUE(prompter->messages.empty());

  // Seven stations with one date each would need a seventh window. Six sets are placed, the one
  // left over causes the warning, and the portfolio is made all the same.
  FieldFile("seven.txt", {3, 4, 5, 6, 7, 8, 9}, 1);
  // The first command has left a changed portfolio; without this the question about it would come
  // on top of the one message expected.
  vesk::portfolio.portfolioChanged = 0;  // as saved
  RunExpress(vesk::ExpressCommand::Overlaid, "seven.txt");
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt,
            "Warning: There were more field data sets than could be automatically assigned to windows");
  EXPECT_EQ(vesk::portfolio.itemCount, 6);
}

TEST_F(Express, SeparatedDatesPerStationStopsAtSixtyItems) {
  // 5 x 15 = 75 sets meet the limit of 60 items: four stations take 4 x 15 = 60, and the fifth
  // gets no window and no warning. These windows hold fifteen items, so the grid's limit of ten
  // does not apply to them.
  FieldFile("five.txt", {3, 4, 5, 6, 7}, 15);
  RunExpress(vesk::ExpressCommand::DatesPerStation, "five.txt");
  EXPECT_EQ(vesk::portfolio.itemCount, 60);
  EXPECT_EQ(ItemsPerWindow(), (std::vector<int>{15, 15, 15, 15, 0, 0}));
  EXPECT_EQ(vesk::portfolio.window[4].multiplotFlag, 1);
  EXPECT_EQ(vesk::portfolio.window[4].secondProfileFlag, 0);
  EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(Express, SeparatedStationsPerDateShareAWindow) {
  // 3 stations x 2 dates: items 1 to 3 are day 1 in the first window and items 4 to 6 are day 2 in
  // the next, so item 4 is the first of the second date.
  FieldFile("dates.txt", {3, 4, 5}, 2);
  RunExpress(vesk::ExpressCommand::StationsPerDate, "dates.txt");
  EXPECT_EQ(ItemsPerWindow(), (std::vector<int>{3, 3, 0, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(vesk::portfolio.item[1].itemPlotOptions[2].Number(), 1);
  EXPECT_DOUBLE_EQ(vesk::portfolio.item[4].itemPlotOptions[2].Number(), 2);
}

TEST_F(Express, ACancelledChooserOrAFileWithoutSetsChangesNothing) {
  // Covers two ways to end up without sets: no file selected, and a file whose only line cannot be
  // read as data. Both end without a message.
  WriteText(folder + "/empty.txt", {"nothing here"});
  RunExpress(vesk::ExpressCommand::Overlaid, "none");  // nothing selected
  RunExpress(vesk::ExpressCommand::Overlaid, "empty.txt");
  EXPECT_EQ(vesk::portfolio.itemCount, 0);
  EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(Express, ARunWithoutAnOutputIntervalIsRefusedWithItsMessage) {
  testsupport::PlotFileLayout layout = testsupport::SimpleRun(22, 4, 3);
  layout.intervalDays = 0;
  testsupport::WritePlotFile(folder + "/still.w2p", layout);
  // The folder is left and selected again so that the list of runs is read with still.w2p in it.
  // The run is then found by name, as the folder holds lake too.
  Window().dirbox1.SetPath(scratch->File("empty"));
  Window().dirbox1.SetPath(folder);
  for (int e = 0; e < Window().lstadd.ListCount(); ++e)
    if (Window().lstadd.List(e) == "still") Window().lstadd.SetListIndex(e);
  ASSERT_EQ(vesk::portfolio.item[vesk::kEditSlot].itemRunName, "still");
  // Written after the run is chosen, because the station's position comes from that run's header.
  // The file itself holds one good set, which leaves the zero interval as the cause of the
  // refusal.
  FieldFile("some.txt", {3}, 1);
  RunExpress(vesk::ExpressCommand::Overlaid, "some.txt");
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_NE(prompter->messages[0].prompt.find("output interval is zero"), std::string::npos);
  EXPECT_EQ(vesk::portfolio.itemCount, 0);
}

// The bundled survey of a season at three stations of the sample lake: one window of four dates
// a station, plotted with the survey's points.
TEST_F(Express, TheSampleSurveyGivesAWindowOfDatesPerStation) {
  const std::string samples = programFolder + "/samples";
  std::filesystem::create_directories(samples);
  // copy_file throws if the target exists, so the samples folder has to start without these two
  // files.
  for (const char* name : {"lake.w2p", "lake_do_survey.txt"})
    std::filesystem::copy_file(std::string(SOURCE_ROOT) + "/samples/" + name, samples + "/" + name);
  vesk::frmadd& f = Window();
  f.dirbox1.SetPath(samples);
  f.lstadd.SetListIndex(0);
  ASSERT_EQ(vesk::portfolio.item[vesk::kEditSlot].itemRunName, "lake");
  f.lstconst.SetListIndex(1);  // dissolved oxygen
  RunExpress(vesk::ExpressCommand::Overlaid, "lake_do_survey.txt");
  EXPECT_EQ(ItemsPerWindow(), (std::vector<int>{4, 4, 4, 0, 0, 0}));
  f.cmdgoplot_Click();
  // Reads the plot files back. Each date is one new line for the profile and one block of field
  // data, so four of each show that no date was dropped or drawn without its points.
  for (int w = 1; w <= 3; ++w) {
    SCOPED_TRACE(w);
    EXPECT_EQ(vesk::driverState.windowPlotted[w], 1);
    const auto lines = ReadText(dataFolder + "/window" + std::to_string(w) + ".tmp");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "----New Line"), 4) << "four dates";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "---Field data:"), 4) << "each with its survey";
  }
  EXPECT_TRUE(prompter->messages.empty());
}

}  // namespace
}  // namespace vesktest
