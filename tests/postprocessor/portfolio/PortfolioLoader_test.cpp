/*
 * Checks what a load does beyond reading values: it finds the runs, repairs positions and times
 * they lack, converts units, places windows and reports each step as a notice or a failure. Most
 * tests fill the portfolio in memory, save it with the program's writer as study.fol and load that
 * file again. Where the writer cannot produce the wanted content, the test patches the saved text
 * between the two steps. The fixture's memory, screen, fonts and prompt answers are shared, so
 * they have to be set before the save or load that uses them.
 */
#include "PortfolioTest.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextFile.h"
#include "tests/support/RefusedPaths.h"

namespace vesk {
namespace {

// The defaults make an item that loads from the standard run without a notice, so {} is a valid
// item and a test names only what it wants to be different.
struct ItemSpec {
  int16_t plotType = kAnimation;
  double branch = 1;
  int16_t constituent = 1;
  double option1 = 1, option2 = 0, option3 = 0;
  std::string run = "run";
};

class LoaderTest : public PortfolioTest {
 protected:
  void SetUp() override {
    // The base class has to be set up before the run is written.
    PortfolioTest::SetUp();
    WriteRun(work.Path(), "run");
  }

  // Saves a portfolio of these items, all in window 1 of the run folder, with the program's
  // writer, and empties the portfolio in memory to load it again.
  void SavePortfolio(const std::vector<ItemSpec>& items, const std::string& folder) {
    memory.itemCount = static_cast<int16_t>(items.size());
    for (size_t n = 0; n < items.size(); ++n) {
      // Specs count from 0 and items from 1, so slot 0 stays unused.
      PortfolioItem& item = memory.item[n + 1];
      item.itemWindow = 1;
      item.itemFolder = folder;
      item.itemRunName = items[n].run;
      item.itemModelType = kPlotFileRun;
      item.itemPlotType = items[n].plotType;
      item.itemBranch = items[n].branch;
      item.itemConstituent = items[n].constituent;
      item.itemPlotOptions[1] = items[n].option1;
      item.itemPlotOptions[2] = items[n].option2;
      item.itemPlotOptions[3] = items[n].option3;
    }
    // Window 1 takes the type of the first item, also when later items have other plot types.
    // Without items it is 0.
    memory.window[1].windowType = items.empty() ? int16_t{0} : items[0].plotType;
    // A fatal assertion returns only from this helper, and the calling test goes on.
    ASSERT_TRUE(Write(work.Path("study.fol")));
    // Only the count is reset. The item slots and windows keep their values, so a test that must
    // tell loaded values from old ones has to change memory after saving.
    memory.itemCount = 0;
  }

  // Hides the base class's Load, which takes a path and therefore has to be called with its class
  // name. The slash is added because the folder is put directly before the run name.
  LoadedPortfolio Load(const std::vector<ItemSpec>& items) {
    SavePortfolio(items, work.Path() + "/");
    return LoadStudy();
  }
  LoadedPortfolio LoadStudy() { return PortfolioTest::Load(work.Path("study.fol")); }
};

// Nothing of the program is needed: the file and the run headers come back as values, with the
// repairs' notices in the order they were made.
TEST_F(LoaderTest, ALoadReturnsTheRunHeadersAndTheRepairsNoticesInOrder) {
  WriteRun(work.Path(), "second");
  // Item 1 asks for branch 3 of a run with one branch, and item 2 for time 3.3, which the run
  // lacks. That gives one notice from each, in item order.
  const LoadedPortfolio loaded =
      Load({{.plotType = kProfile, .branch = 3, .option1 = 2, .option2 = 2, .option3 = 3},
            {.plotType = kAnimation, .option1 = 3.3, .run = "second"}});
  ASSERT_FALSE(loaded.failure.has_value());
  ASSERT_EQ(loaded.portfolio.itemCount, 2);
  EXPECT_EQ(loaded.notices, (std::vector<PortfolioNotice>{
                                {"Branch not available, resetting to branch 1", true},
                                {"Animation starting time:  3.3 is not available. Changed to:  3", true}}));
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(loaded.runHeader[i].has_value());
    EXPECT_EQ(loaded.runHeader[i]->branchCount, 1);
    EXPECT_EQ(loaded.runHeader[i]->branchUpstreamSegment[1], 2);
    EXPECT_FLOAT_EQ(loaded.runHeader[i]->segmentBoundaryDistance[4], 2.0f);
    ASSERT_TRUE(loaded.runHandle[i].has_value());
    EXPECT_GT(loaded.runHandle[i]->recordLength, 0);
  }
  // The slots after the last item hold no header and no handle.
  EXPECT_FALSE(loaded.runHeader[3].has_value());
  EXPECT_FALSE(loaded.runHandle[3].has_value());
  // The working values are those of the last item treated, here item 2 with its run "second".
  EXPECT_EQ(loaded.working.currentItemIndex, std::optional<int16_t>(2));
  EXPECT_EQ(loaded.working.currentRunDirectory, work.Path() + "/");
  EXPECT_EQ(loaded.working.currentRunName, "second");
  EXPECT_FALSE(loaded.folderSupplied);
  EXPECT_TRUE(questions.prompts.empty());
}

TEST_F(LoaderTest, LocationsGoToTheNearestBoundaryAndReportAChangedColumn) {
  struct Case {
    double location, position;
    double loaded, loadedPosition;
    std::vector<std::string> messages;
  };
  // A location is moved to the nearest boundary without a word if the stored position already
  // names it: 2.3 becomes 2 at position 3. If the stored position was 1, the change is reported.
  // 99 lies beyond the end and takes the last boundary, 7 at position 8.
  const Case cases[] = {
      {2.3, 3, 2, 3, {}},
      {2.3, 1, 2, 3, {"Column location changed from  2.3 to  2"}},
      {2.5, 3, 2, 3, {}},  // halfway goes to the segment that comes first
      {99, 1, 7, 8, {"Column location changed from  99 to  7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    const LoadedPortfolio loaded =
        Load({{.plotType = kProfile, .option1 = c.location, .option2 = 2, .option3 = c.position}});
    ASSERT_EQ(loaded.portfolio.itemCount, 1);
    EXPECT_EQ(Shown(loaded), c.messages);
    EXPECT_EQ(loaded.portfolio.item[1].itemPlotOptions[1].Number(), c.loaded);
    EXPECT_EQ(loaded.portfolio.item[1].itemPlotOptions[3].Number(), c.loadedPosition);
    // Only a case with a message has a notice to look at, and index 0 would be invalid otherwise.
    if (!c.messages.empty()) {
      EXPECT_FALSE(loaded.notices[0].warning) << "a plain message box";
    }
  }
}

TEST_F(LoaderTest, ABranchTheRunLacksIsResetToTheFirstSegmentOfBranchOne) {
  // One value above the single branch, and zero and a negative one below it. Location 5 at
  // position 6 would be valid, yet it is reset to 0 at position 1 along with the branch.
  for (double branch : {3.0, 0.0, -2.0}) {
    const LoadedPortfolio loaded =
        Load({{.plotType = kTimeSeries, .branch = branch, .option1 = 5, .option2 = -3, .option3 = 6}});
    ASSERT_EQ(loaded.portfolio.itemCount, 1);
    EXPECT_EQ(Shown(loaded), std::vector<std::string>{"Branch not available, resetting to branch 1"});
    EXPECT_TRUE(loaded.notices[0].warning);
    EXPECT_EQ(loaded.portfolio.item[1].itemBranch, 1);
    EXPECT_EQ(loaded.portfolio.item[1].itemPlotOptions[1].Number(), 0);
    EXPECT_EQ(loaded.portfolio.item[1].itemPlotOptions[3].Number(), 1);
  }
}

TEST_F(LoaderTest, AnimationAndProfileDaysAreRepairedWithTheirMessages) {
  struct Case {
    ItemSpec item;
    int option;
    double loaded;
    std::vector<std::string> messages;
  };
  // An animation keeps its time in option 1 and a profile in option 2, so each case names the
  // option to check. Times outside the run, such as 20 or 0.5, go to 1. Times inside it that are
  // not available go to an available one: 3.3 to 3 and 4.4 to 4.
  const Case cases[] = {
      {{.plotType = kAnimation, .option1 = 20}, 1, 1,
       {"Animation time step out of range, resetting to minimum"}},
      {{.plotType = kAnimation, .option1 = 0.5}, 1, 1,
       {"Animation time step out of range, resetting to minimum"}},
      {{.plotType = kAnimation, .option1 = 3.3}, 1, 3,
       {"Animation starting time:  3.3 is not available. Changed to:  3"}},
      {{.plotType = kAnimation, .option1 = 3.2}, 1, 3.2, {}},
      {{.plotType = kProfile, .option1 = 2, .option2 = 4.4, .option3 = 3}, 2, 4,
       {"Profile time:  4.4 is not available. Changed to:  4"}},
      {{.plotType = kProfile, .option1 = 2, .option2 = 11, .option3 = 3}, 2, 1,
       {"Profile time step out of range, resetting to minimum"}},
  };
  // Several cases share a plot type, so the trace uses the message to tell which one failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.messages.empty() ? "kept" : c.messages[0]);
    const LoadedPortfolio loaded = Load({c.item});
    ASSERT_EQ(loaded.portfolio.itemCount, 1);
    EXPECT_EQ(Shown(loaded), c.messages);
    EXPECT_DOUBLE_EQ(loaded.portfolio.item[1].itemPlotOptions[c.option].Number(), c.loaded);
  }
}

TEST_F(LoaderTest, RunsOfAMovedFolderAreFoundAfterOnePrompt) {
  TempFolder moved;
  WriteRun(moved.Path(), "run");
  // Three items of the same run, so that asking once for each item would show as three prompts.
  SavePortfolio({{}, {}, {}}, "/nonexistent/old/");
  // The answer has no slash at its end, and the loaded folders must have one.
  questions.Answer(moved.Path());
  const LoadedPortfolio loaded = LoadStudy();
  ASSERT_EQ(questions.prompts.size(), 1u);
  EXPECT_EQ(questions.prompts[0], "Plot file: /nonexistent/old/run.w2p not found.\n\rEnter new path:");
  ASSERT_EQ(loaded.portfolio.itemCount, 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(loaded.portfolio.item[i].itemFolder, moved.Path() + "/");
  EXPECT_TRUE(loaded.folderSupplied) << "the portfolio is marked changed";
  EXPECT_TRUE(Shown(loaded).empty());
}

TEST_F(LoaderTest, RunFailuresStopTheLoadWithTheirMessages) {
  struct Case {
    std::vector<ItemSpec> items;
    std::string folder;
    std::string message;
    PortfolioLoadFailure kind;
    // What the working run directory holds after the failure: empty when no folder was given, and
    // the run's folder when the load got as far as finding it.
    std::optional<std::string> runDirectory;  // of the run list afterwards
  };
  const Case cases[] = {
      // The prompt is cancelled.
      {{{}}, "/nonexistent/old/", "Error loading portfolio", PortfolioLoadFailure::RunFolderNotGiven, ""},
      {{{.constituent = 5}}, "", "Portfolio error, constituent not available",
       PortfolioLoadFailure::ConstituentMissing, work.Path() + "/"},
      {{{}, {.plotType = kTraces}}, "", "Error loading portfolio", PortfolioLoadFailure::TracesItem,
       work.Path() + "/"},
  };
  // Declared outside the loop because the check after it looks at the result of the last case. The
  // Traces case must therefore stay last.
  LoadedPortfolio loaded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Set anew in each pass, so that the cleared name at the end can only come from the load of
    // that pass.
    memory.item[kEditSlot].itemTraceName = "trace";
    // An empty folder in a case stands for the work folder, whose run can be found.
    SavePortfolio(c.items, c.folder.empty() ? work.Path() + "/" : c.folder);
    loaded = LoadStudy();
    EXPECT_EQ(Shown(loaded), std::vector<std::string>{c.message});
    EXPECT_EQ(loaded.portfolio.itemCount, 0);
    ASSERT_TRUE(loaded.failure.has_value());
    EXPECT_EQ(loaded.failure->kind, c.kind);
    EXPECT_EQ(loaded.working.currentRunDirectory, c.runDirectory);
    // These failures keep the path, unlike a portfolio file that cannot be read, which leaves it
    // empty.
    EXPECT_EQ(loaded.path, work.Path("study.fol")) << "the caption still names it";
  }
  EXPECT_EQ(loaded.portfolio.item[kEditSlot].itemTraceName, "") << "a Traces item clears the trace names";
}

// The reader's own reason comes first, then the load fails as a read failure of the portfolio.
TEST_F(LoaderTest, AnUnreadableRunShowsWhyBeforeTheLoadFails) {
  SavePortfolio({{}}, work.Path() + "/");
  // The plot file is emptied but still there, so the loader does not ask for a folder and gets as
  // far as reading its header.
  ASSERT_TRUE(base::WriteBytes(work.Path("run.w2p"), ""));
  const LoadedPortfolio loaded = LoadStudy();
  const std::vector<std::string> shown = Shown(loaded);
  ASSERT_EQ(shown.size(), 2u);
  // rfind with position 0 matches only at the start, so this checks the beginning of the message
  // and leaves the rest open.
  EXPECT_EQ(shown[0].rfind("Fatal Error reading geometry in file: " + work.Path("run.w2p"), 0), 0u) << shown[0];
  EXPECT_EQ(shown[1].rfind("Error reading portfolio file", 0), 0u) << shown[1];
  ASSERT_TRUE(loaded.failure.has_value());
  EXPECT_EQ(loaded.failure->kind, PortfolioLoadFailure::Reading);
  EXPECT_EQ(loaded.portfolio.itemCount, 0);
  EXPECT_FALSE(loaded.runHandle[1].has_value());
}

TEST_F(LoaderTest, ATracesItemFailsAfterItsBranchIsRepaired) {
  // Both problems are in one item, which shows the order of the steps: the branch is repaired and
  // reported before the plot type is refused.
  const LoadedPortfolio loaded = Load({{.plotType = kTraces, .branch = 3}});
  EXPECT_EQ(Shown(loaded), (std::vector<std::string>{"Branch not available, resetting to branch 1",
                                                      "Error loading portfolio"}));
  ASSERT_TRUE(loaded.failure.has_value());
  EXPECT_EQ(loaded.failure->kind, PortfolioLoadFailure::TracesItem);
}

TEST_F(LoaderTest, ACommandFileRunNeedsItsPlotAndReleaseFiles) {
  const std::string plot = work.Path("run.w2p");
  // The third line names a plot file that does not exist, while the first and fourth name the
  // run's own.
  work.Write("cmdrun.cmd", plot + "\r\nx\r\n" + work.Path("none.w2p") + "\r\n" + plot + "\r\n");
  SavePortfolio({{.run = "cmdrun"}}, work.Path() + "/");
  std::string text = base::ReadBytes(work.Path("study.fol")).value();
  // The helper saves plot-file runs only, so the model type is changed from 2 to 1 in the text.
  // Both strings have 22 characters.
  text.replace(text.find("MODEL TYPE         : 2"), 22, "MODEL TYPE         : 1");
  work.Write("study.fol", text);
  const LoadedPortfolio incomplete = LoadStudy();
  EXPECT_EQ(Shown(incomplete), std::vector<std::string>{"Error loading portfolio"});
  ASSERT_TRUE(incomplete.failure.has_value());
  EXPECT_EQ(incomplete.failure->kind, PortfolioLoadFailure::CommandRunIncomplete);

  // With the third line corrected the load succeeds. The x in the second line stays and does not
  // disturb it.
  work.Write("cmdrun.cmd", plot + "\r\nx\r\n" + plot + "\r\n" + plot + "\r\n");
  const LoadedPortfolio loaded = LoadStudy();
  EXPECT_TRUE(Shown(loaded).empty());
  EXPECT_EQ(loaded.portfolio.itemCount, 1);
  EXPECT_EQ(loaded.portfolio.item[1].itemModelType, kCommandFileRun);
  EXPECT_FALSE(loaded.runHeader[1].has_value()) << "no reader fills a command-file run's header";
}

TEST_F(LoaderTest, PlacementsLoadAsFractionsOrTwipsAlsoOnA4kScreen) {
  // At 15 twips to a pixel this screen is 57600 twips wide and 32400 high, so the width does not
  // fit 16 bits.
  SetScreen(3840 * 15, 2160 * 15);
  windowForm[1].placement.left = 0;
  windowForm[1].placement.width = 3840 * 15;  // the full width, beyond 16 bits of twips
  SavePortfolio({}, "");
  std::string text = base::ReadBytes(work.Path("study.fol")).value();
  // Window 2 as an old file stored it: in twips.
  const size_t window2 = text.find("WINDOW TYPE", text.find("TIME SERIES XDATES"));
  text.replace(text.find("WINDOW LEFT        : .5", window2), 23, "WINDOW LEFT        : 300");
  text.replace(text.find("WINDOW WIDTH       : .5", window2), 23, "WINDOW WIDTH       : 6000");
  work.Write("study.fol", text);
  const LoadedPortfolio loaded = LoadStudy();
  EXPECT_TRUE(Shown(loaded).empty());
  const auto& window = loaded.portfolio.window;
  // The width was stored as the fraction 1 and comes back as 57600. The height, half of 32400,
  // gives 16200.
  EXPECT_EQ(window[1].windowWidth, 57600);
  EXPECT_EQ(window[1].windowHeight, 16200);
  // 300 and 6000 are too large to be fractions of a screen and are taken as twips. The other two
  // values of that window are then not scaled either, so a fraction ends as 0.
  EXPECT_EQ(window[2].windowLeft, 300);
  EXPECT_EQ(window[2].windowWidth, 6000);
  EXPECT_EQ(window[2].windowTop, 0);
  EXPECT_EQ(window[2].windowHeight, 0) << "twips as they stand, fractions unscaled";
  for (int w = 1; w <= kPlotWindows; ++w) EXPECT_TRUE(loaded.windowForm[w].placed) << "the form is moved";
}

TEST_F(LoaderTest, EachFontComesWithTheFallbackItsSizeChooses) {
  // The name is the same for the first two windows, so only the size can decide the fallback: 6
  // gets the plot form's font and 9 the main form's.
  windowForm[1].font = {"Missing Font", 6};
  windowForm[2].font = {"Missing Font", 9};
  windowForm[3].font = {"Arial", 7};
  SavePortfolio({}, "");
  const LoadedPortfolio loaded = LoadStudy();
  // The fonts are optional, and the checks below read through them.
  ASSERT_TRUE(loaded.windowForm[1].font && loaded.windowForm[2].font && loaded.windowForm[3].font);
  EXPECT_EQ(loaded.windowForm[1].font->stored, (FormFont{"Missing Font", 6}));
  EXPECT_EQ(loaded.windowForm[1].font->fallback, plotFormFont);
  EXPECT_EQ(loaded.windowForm[2].font->fallback, mainFormFont);
  EXPECT_EQ(loaded.windowForm[3].font->stored, (FormFont{"Arial", 7}));
}

TEST_F(LoaderTest, AnotherUnitSystemScalesDepthsAndElevationsKeepTheirOffset) {
  PlotWindowSettings& stored = memory.window[2];
  stored.windowType = kAnimation;
  // 0 marks a title or scale as the user's own, and the load is expected to set it back to 1.
  stored.xTitleDefault = stored.yScaleDefault = 0;
  memory.window[3].windowType = kProfile;
  memory.window[3].xScaleDefault = memory.window[3].yScaleDefault = 0;
  // A Time Series position of 5100 is elevation 100 with the offset of 5000, and -10 is a depth
  // without it. A profile holds a time in the same option, so its 3 must not be scaled.
  SavePortfolio({{.plotType = kTimeSeries, .option1 = 2, .option2 = 5100, .option3 = 3},
                 {.plotType = kTimeSeries, .option1 = 2, .option2 = -10, .option3 = 3},
                 {.plotType = kProfile, .option1 = 2, .option2 = 3, .option3 = 3}},
                work.Path() + "/");
  std::string text = base::ReadBytes(work.Path("study.fol")).value();
  // Only the two letters are replaced and the line end stays. The file then claims other units
  // than those in memory, which starts the conversion.
  text.replace(text.find("SI\r\n"), 2, "American");
  work.Write("study.fol", text);
  // Changed after the save, so the 1 expected below cannot be a value left in memory.
  memory.item[3].itemUseDefaultLocationText = 0;
  const LoadedPortfolio loaded = LoadStudy();
  ASSERT_EQ(loaded.portfolio.itemCount, 3);
  const auto& item = loaded.portfolio.item;
  // Elevation 100 ft becomes 30.48 m and is held, as elevations of plot files are, plus 5000.
  EXPECT_NEAR(item[1].itemPlotOptions[2].Number(), 5030.48, 1e-9);
  // -10 x 0.3048 = -3.048. The offset is taken off and put back for elevations only: (5100 - 5000)
  // x 0.3048 + 5000 = 5030.48.
  EXPECT_NEAR(item[2].itemPlotOptions[2].Number(), -3.048, 1e-9);
  EXPECT_EQ(item[3].itemPlotOptions[2].Number(), 3) << "only Time Series positions";
  EXPECT_EQ(item[3].itemUseDefaultLocationText, 1);
  const PlotWindowSettings& animation = loaded.portfolio.window[2];
  const PlotWindowSettings& profile = loaded.portfolio.window[3];
  // Titles and scales written under the other units are built anew.
  EXPECT_EQ(animation.xTitleDefault, 1);
  EXPECT_EQ(animation.yScaleDefault, 1);
  EXPECT_EQ(profile.yScaleDefault, 1);
  EXPECT_EQ(profile.xScaleDefault, 0) << "a profile's x axis keeps its scale";
}

TEST_F(LoaderTest, ItemsInTheProgramFolderKeepTheirFolder) {
  // A run of the same name also lies in the work folder, so the loaded folder has to be checked
  // and not just the success of the load.
  WriteRun(program.Path(), "run");
  SavePortfolio({{}}, program.Path() + "/");
  EXPECT_NE(base::ReadBytes(work.Path("study.fol")).value().find("LOCATION OF FILES  :" +
                                                                  program.Path() + "/\r\n"),
            std::string::npos);
  const LoadedPortfolio kept = LoadStudy();
  ASSERT_EQ(kept.portfolio.itemCount, 1);
  EXPECT_EQ(kept.portfolio.item[1].itemFolder, program.Path() + "/");

  // An old file with an empty folder still reads it as the data folder.
  WriteRun(data.Path(), "run");
  std::string text = base::ReadBytes(work.Path("study.fol")).value();
  // The length covers the path and its slash but not the line end, so the key stays with an empty
  // value.
  text.replace(text.find(program.Path() + "/\r\n"), program.Path().size() + 1, "");
  work.Write("study.fol", text);
  const LoadedPortfolio empty = LoadStudy();
  ASSERT_EQ(empty.portfolio.itemCount, 1);
  EXPECT_EQ(empty.portfolio.item[1].itemFolder, data.Path() + "/");
}

TEST_F(LoaderTest, ABareNameIsOpenedInTheDataFolder) {
  SavePortfolio({{}}, work.Path() + "/");
  // The copy is what the load must find, since the name passed below has no folder in it.
  base::WriteBytes(data.Path("study.fol"), base::ReadBytes(work.Path("study.fol")).value());
  const LoadedPortfolio loaded = PortfolioTest::Load("study.fol");
  EXPECT_EQ(loaded.path, data.Path() + "/study.fol");
  EXPECT_EQ(loaded.portfolio.itemCount, 1);

  const LoadedPortfolio missing = PortfolioTest::Load("missing.fol");
  EXPECT_EQ(Shown(missing), std::vector<std::string>{"Error reading portfolio file\r"});
  ASSERT_TRUE(missing.failure.has_value());
  EXPECT_EQ(missing.failure->kind, PortfolioLoadFailure::Reading) << "the caption becomes \"New Portfolio\"";
  // The failure names the full path that was tried, while the result's own path stays empty.
  EXPECT_EQ(missing.failure->where, data.Path() + "/missing.fol");
  EXPECT_EQ(missing.path, "");
}

TEST_F(LoaderTest, APortfolioThatIsNoReadableFileIsToldForWhatItIs) {
  for (testsupport::RefusedKind kind : testsupport::kRefusedKinds) {
    SCOPED_TRACE(testsupport::RefusedName(kind));
    // The kind's number goes into the name, so each kind gets a path of its own.
    const std::string path = work.Path(std::string("special") + std::to_string(int(kind)) + ".fol");
    testsupport::MakeRefused(kind, path);
    // The load runs inside the callback and hands back only a text. If there is not exactly one
    // message, the text gives their number, so the comparison fails with a readable reason and
    // does not index an empty list.
    const std::string said = testsupport::ReadAsUser(kind, [&] {
      const std::vector<std::string> shown = Shown(PortfolioTest::Load(path));
      return shown.size() == 1 ? shown[0] : "shown: " + std::to_string(shown.size());
    });
    EXPECT_EQ(said, "Error reading portfolio file\r" + testsupport::RefusedWords(kind, path));
  }
}

}  // namespace
}  // namespace vesk
