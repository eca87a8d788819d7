#include "PortfolioTestState.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/PortfolioLoader.h"
#include "postprocessor/portfolio/PortfolioWriter.h"
#include "postprocessor/portfolio/RunSelection.h"

namespace vesk {
namespace {

// Records what the loader asks of the portfolio window.
class WindowRecorder : public RunSelection {
 public:
  WindowRecorder() { m_previous = SetRunSelection(this); }
  ~WindowRecorder() override { SetRunSelection(m_previous); }
  void dirbox1_Click() override { ++folderClicks; }
  void SetPortfolioCaption(const std::string& caption) override { captions.push_back(caption); }
  bool AcceptsFont(const std::string& name, float) override { return name != "Missing Font"; }

  int folderClicks = 0;
  std::vector<std::string> captions;

 private:
  RunSelection* m_previous = nullptr;
};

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
    PortfolioTest::SetUp();
    WriteRun(work.Path(), "run");
  }

  // Saves a portfolio of these items, all in window 1 of the run folder, with the program's
  // writer, and sets the state to load it again.
  void SavePortfolio(const std::vector<ItemSpec>& items, const std::string& folder) {
    portfolio.itemCount = static_cast<int16_t>(items.size());
    for (size_t n = 0; n < items.size(); ++n) {
      PortfolioItem& item = portfolio.item[n + 1];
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
    portfolio.window[1].windowType = items.empty() ? 0 : items[0].plotType;
    portfolio.portfolioPath = work.Path("study.fol");
    WritePortfolioFile();
    ASSERT_EQ(portfolio.portfolioPath, work.Path("study.fol"));
    portfolio.itemCount = 0;
  }

  void Load(const std::vector<ItemSpec>& items) {
    SavePortfolio(items, work.Path() + "/");
    LoadPortfolio();
  }

  WindowRecorder window;
};

TEST_F(LoaderTest, LocationsGoToTheNearestBoundaryAndReportAChangedColumn) {
  struct Case {
    double location, position;
    double loaded, loadedPosition;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {2.3, 3, 2, 3, {}},
      {2.3, 1, 2, 3, {"Column location changed from  2.3 to  2"}},
      {2.5, 3, 2, 3, {}},  // halfway goes to the segment that comes first
      {99, 1, 7, 8, {"Column location changed from  99 to  7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    prompter.messages.clear();
    Load({{.plotType = kProfile, .option1 = c.location, .option2 = 2, .option3 = c.position}});
    ASSERT_EQ(portfolio.itemCount, 1);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(portfolio.item[1].itemPlotOptions[1].Number(), c.loaded);
    EXPECT_EQ(portfolio.item[1].itemPlotOptions[3].Number(), c.loadedPosition);
    if (!c.messages.empty()) {
      EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::None);
    }
  }
}

TEST_F(LoaderTest, ABranchTheRunLacksIsResetToTheFirstSegmentOfBranchOne) {
  for (double branch : {3.0, 0.0, -2.0}) {
    prompter.messages.clear();
    Load({{.plotType = kTimeSeries, .branch = branch, .option1 = 5, .option2 = -3, .option3 = 6}});
    ASSERT_EQ(portfolio.itemCount, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Branch not available, resetting to branch 1"});
    EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);
    EXPECT_EQ(portfolio.item[1].itemBranch, 1);
    EXPECT_EQ(portfolio.item[1].itemPlotOptions[1].Number(), 0);
    EXPECT_EQ(portfolio.item[1].itemPlotOptions[3].Number(), 1);
  }
}

TEST_F(LoaderTest, AnimationAndProfileDaysAreRepairedWithTheirMessages) {
  struct Case {
    ItemSpec item;
    int option;
    double loaded;
    std::vector<std::string> messages;
  };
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.messages.empty() ? "kept" : c.messages[0]);
    prompter.messages.clear();
    Load({c.item});
    ASSERT_EQ(portfolio.itemCount, 1);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_DOUBLE_EQ(portfolio.item[1].itemPlotOptions[c.option].Number(), c.loaded);
  }
}

TEST_F(LoaderTest, RunsOfAMovedFolderAreFoundAfterOnePrompt) {
  TempFolder moved;
  WriteRun(moved.Path(), "run");
  SavePortfolio({{}, {}, {}}, "/nonexistent/old/");
  prompter.AnswerInput(moved.Path());
  LoadPortfolio();
  ASSERT_EQ(prompter.inputs.size(), 1u);
  EXPECT_EQ(prompter.inputs[0].prompt,
            "Plot file: /nonexistent/old/run.w2p not found.\n\rEnter new path:");
  ASSERT_EQ(portfolio.itemCount, 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(portfolio.item[i].itemFolder, moved.Path() + "/");
  EXPECT_EQ(portfolio.portfolioChanged, 1);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(LoaderTest, RunFailuresStopTheLoadWithTheirMessages) {
  struct Case {
    std::vector<ItemSpec> items;
    std::string folder;
    std::string message;
    int folderClicks;
  };
  const Case cases[] = {
      {{{}}, "/nonexistent/old/", "Error loading portfolio", 1},  // the prompt is cancelled
      {{{.constituent = 5}}, "", "Portfolio error, constituent not available", 0},
      {{{}, {.plotType = kTraces}}, "", "Error loading portfolio", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    prompter.messages.clear();
    window.folderClicks = 0;
    portfolio.item[kEditSlot].itemTraceName = "trace";
    SavePortfolio(c.items, c.folder.empty() ? work.Path() + "/" : c.folder);
    LoadPortfolio();
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(portfolio.itemCount, 0);
    EXPECT_EQ(programFlags.ignoreEvents, 0);
    EXPECT_EQ(window.folderClicks, c.folderClicks);
    EXPECT_EQ(portfolio.portfolioPath, work.Path("study.fol")) << "the caption still names it";
  }
  EXPECT_EQ(portfolio.item[kEditSlot].itemTraceName, "") << "a Traces item clears the trace names";
}

TEST_F(LoaderTest, ACommandFileRunNeedsItsPlotAndReleaseFiles) {
  const std::string plot = work.Path("run.w2p");
  work.Write("cmdrun.cmd", plot + "\r\nx\r\n" + work.Path("none.w2p") + "\r\n" + plot + "\r\n");
  SavePortfolio({{.run = "cmdrun"}}, work.Path() + "/");
  std::string text = base::ReadBytes(work.Path("study.fol")).value();
  text.replace(text.find("MODEL TYPE         : 2"), 22, "MODEL TYPE         : 1");
  work.Write("study.fol", text);
  LoadPortfolio();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Error loading portfolio"});
  EXPECT_EQ(window.folderClicks, 1);

  work.Write("cmdrun.cmd", plot + "\r\nx\r\n" + plot + "\r\n" + plot + "\r\n");
  prompter.messages.clear();
  LoadPortfolio();
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(portfolio.itemCount, 1);
  EXPECT_EQ(portfolio.item[1].itemModelType, kCommandFileRun);
}

TEST_F(LoaderTest, PlacementsLoadAsFractionsOrTwipsAlsoOnA4kScreen) {
  SetScreen(3840 * 15, 2160 * 15);
  portfolio.window[1].windowLeft = 0;
  portfolio.window[1].windowWidth = 3840 * 15;  // the full width, beyond 16 bits of twips
  SavePortfolio({}, "");
  std::string text = base::ReadBytes(work.Path("study.fol")).value();
  // Window 2 as an old file stored it: in twips.
  const size_t window2 = text.find("WINDOW TYPE", text.find("TIME SERIES XDATES"));
  text.replace(text.find("WINDOW LEFT        : .5", window2), 23, "WINDOW LEFT        : 300");
  text.replace(text.find("WINDOW WIDTH       : .5", window2), 23, "WINDOW WIDTH       : 6000");
  work.Write("study.fol", text);
  LoadPortfolio();
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(portfolio.window[1].windowWidth, 57600);
  EXPECT_EQ(portfolio.window[1].windowHeight, 16200);
  EXPECT_EQ(portfolio.window[2].windowLeft, 300);
  EXPECT_EQ(portfolio.window[2].windowWidth, 6000);
  EXPECT_EQ(portfolio.window[2].windowTop, 0);
  EXPECT_EQ(portfolio.window[2].windowHeight, 0) << "twips as they stand, fractions unscaled";
}

TEST_F(LoaderTest, ARejectedFontFallsBackBySize) {
  windowForms.plotWindowFont[1] = {"Missing Font", 6};
  windowForms.plotWindowFont[2] = {"Missing Font", 9};
  windowForms.plotWindowFont[3] = {"Arial", 7};
  SavePortfolio({}, "");
  windowForms.plotWindowFont[1] = windowForms.plotWindowFont[2] = windowForms.plotWindowFont[3] = {};
  LoadPortfolio();
  EXPECT_EQ(windowForms.plotWindowFont[1], windowForms.plotFormFont);
  EXPECT_EQ(windowForms.plotWindowFont[2], windowForms.mainFormFont);
  EXPECT_EQ(windowForms.plotWindowFont[3], (FormFont{"Arial", 7}));
}

TEST_F(LoaderTest, AnotherUnitSystemScalesDepthsAndElevationsKeepTheirOffset) {
  PlotWindowSettings& animation = portfolio.window[2];
  PlotWindowSettings& profile = portfolio.window[3];
  animation.windowType = kAnimation;
  animation.xTitleDefault = animation.yScaleDefault = 0;
  profile.windowType = kProfile;
  profile.xScaleDefault = profile.yScaleDefault = 0;
  SavePortfolio({{.plotType = kTimeSeries, .option1 = 2, .option2 = 5100, .option3 = 3},
                 {.plotType = kTimeSeries, .option1 = 2, .option2 = -10, .option3 = 3},
                 {.plotType = kProfile, .option1 = 2, .option2 = 3, .option3 = 3}},
                work.Path() + "/");
  std::string text = base::ReadBytes(work.Path("study.fol")).value();
  text.replace(text.find("SI\r\n"), 2, "American");
  work.Write("study.fol", text);
  portfolio.item[3].itemUseDefaultLocationText = 0;
  LoadPortfolio();
  ASSERT_EQ(portfolio.itemCount, 3);
  // Elevation 100 ft becomes 30.48 m and is held, as elevations of plot files are, plus 5000.
  EXPECT_NEAR(portfolio.item[1].itemPlotOptions[2].Number(), 5030.48, 1e-9);
  EXPECT_NEAR(portfolio.item[2].itemPlotOptions[2].Number(), -3.048, 1e-9);
  EXPECT_EQ(portfolio.item[3].itemPlotOptions[2].Number(), 3) << "only Time Series positions";
  EXPECT_EQ(portfolio.item[3].itemUseDefaultLocationText, 1);
  // Titles and scales written under the other units are built anew.
  EXPECT_EQ(animation.xTitleDefault, 1);
  EXPECT_EQ(animation.yScaleDefault, 1);
  EXPECT_EQ(profile.yScaleDefault, 1);
  EXPECT_EQ(profile.xScaleDefault, 0) << "a profile's x axis keeps its scale";
}

TEST_F(LoaderTest, ItemsInTheProgramFolderKeepTheirFolder) {
  WriteRun(program.Path(), "run");
  SavePortfolio({{}}, program.Path() + "/");
  EXPECT_NE(base::ReadBytes(work.Path("study.fol")).value().find("LOCATION OF FILES  :" +
                                                                  program.Path() + "/\r\n"),
            std::string::npos);
  LoadPortfolio();
  ASSERT_EQ(portfolio.itemCount, 1);
  EXPECT_EQ(portfolio.item[1].itemFolder, program.Path() + "/");

  // An old file with an empty folder still reads it as the data folder.
  WriteRun(data.Path(), "run");
  std::string text = base::ReadBytes(work.Path("study.fol")).value();
  text.replace(text.find(program.Path() + "/\r\n"), program.Path().size() + 1, "");
  work.Write("study.fol", text);
  LoadPortfolio();
  ASSERT_EQ(portfolio.itemCount, 1);
  EXPECT_EQ(portfolio.item[1].itemFolder, data.Path() + "/");
}

TEST_F(LoaderTest, ABareNameIsOpenedInTheDataFolder) {
  SavePortfolio({{}}, work.Path() + "/");
  base::WriteBytes(data.Path("study.fol"), base::ReadBytes(work.Path("study.fol")).value());
  portfolio.portfolioPath = "study.fol";
  LoadPortfolio();
  EXPECT_EQ(portfolio.portfolioPath, data.Path() + "/study.fol");
  EXPECT_EQ(portfolio.itemCount, 1);

  portfolio.portfolioPath = "missing.fol";
  prompter.messages.clear();
  LoadPortfolio();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Error reading portfolio file\r"});
  EXPECT_EQ(window.captions, std::vector<std::string>{"New Portfolio"});
}

}  // namespace
}  // namespace vesk
