// The portfolio window's load and save: what the file gives goes onto the plot windows, repairs
// and failures are shown, and a save writes the windows' own fonts and places.
#include <filesystem>
#include <functional>

#include "platform/base/Numbers.h"
#include "postprocessor/portfolio/PortfolioWriter.h"
#include "postprocessor/state.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

// The value lines of window w's block in a written portfolio, by their key.
std::string WindowValue(const std::vector<std::string>& lines, int w, const std::string& key) {
  // Each "WINDOW TYPE" line opens the next block, so w counts from 1 and a block runs up to the
  // following such line.
  int block = 0;
  for (const std::string& line : lines) {
    if (line.rfind("WINDOW TYPE", 0) == 0) ++block;
    // The value begins at column 20, after the padded key, and a number keeps its leading blank,
    // as in " 6.6". The first line in the block that starts with key wins. A matching line shorter
    // than 20 characters would make substr throw.
    if (block == w && line.rfind(key, 0) == 0) return line.substr(20);
  }
  // This text equals no expected value, so a missing key fails the comparison with a readable
  // message.
  return "(no line)";
}

// The division is done in double and then narrowed to single before it becomes text. The tests
// compare strings, so this has to round the way the writer does: 1920 of 19200 twips is the single
// nearest to 0.1.
std::string Fraction(int32_t twips, int32_t screenTwips) {
  return base::NumberTextSingle(static_cast<float>(static_cast<double>(twips) / screenTwips));
}

// The tests make portfolio files with the program's own writer, load them through the portfolio
// window and look at the plot windows, the messages and the run list. SetUp does not start the
// program; each test calls Start itself.
class PortfolioFiles : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    runs = scratch->File("runs");
    WriteRun(runs, "res1");
    // This is only a path; the file does not exist until WriteStudy is called.
    study = scratch->File("study.fol");
  }

  // A portfolio of one Profile item of res1 in window 2, changed as given, with these window
  // fonts and every window at the same place, written by the program's writer on a 19200 x 14400
  // twip screen.
  void WriteStudy(const std::vector<vesk::FormFont>& fonts, const vesk::FormPlacement& place,
                  const std::function<void(vesk::PortfolioItem&)>& change = {}) {
    using namespace vesk;
    // A separate portfolio is filled and written, so the one the program holds in memory stays
    // untouched until Open.
    Portfolio fixture;
    fixture.units = "SI";
    base::Array1<PlotWindowForm> windowForm(kPlotWindows);
    for (int w = 1; w <= kPlotWindows; ++w)
      windowForm[w] = {fonts[static_cast<size_t>(w - 1) % fonts.size()], place};
    PortfolioItem& item = fixture.item[1];
    // The item's window and the window type set below belong together: window 2 must be a Profile
    // window to match this Profile item.
    item.itemWindow = 2;
    item.itemFolder = runs + "/";
    item.itemRunName = "res1";
    item.itemModelType = kPlotFileRun;
    item.itemPlotType = kProfile;
    item.itemBranch = 1;
    // WriteRun gives the run constituents 1 and 12, so 12 can be found; a code such as 7 makes the
    // load fail.
    item.itemConstituent = 12;
    item.itemPlotOptions[1] = 2;
    item.itemPlotOptions[2] = 2;
    item.itemPlotOptions[3] = 3;
    // The change comes after the defaults so that it can override any of them; an empty function
    // leaves the item valid.
    if (change) change(item);
    fixture.window[2].windowType = kProfile;
    fixture.itemCount = 1;
    // The screen size turns the places into the fractions that the file stores. A failed ASSERT
    // leaves only this helper, not the calling test.
    ASSERT_TRUE(WritePortfolioFile(study, fixture, windowForm, {19200, 14400}));
  }

  void Open(const std::string& path) {
    // LoadPortfolio takes no argument and reads the file named by portfolioPath, so the path must
    // be set first.
    vesk::portfolio.portfolioPath = path;
    Window().LoadPortfolio();
  }

  std::string runs, study;
};

TEST_F(PortfolioFiles, APortfolioBuiltWithoutALoadIsSavedWithTheFontsStartUpGaveTheWindows) {
  ASSERT_TRUE(Start());
  // The item is filled in directly, so no portfolio file has supplied fonts and the ones written
  // must come from start-up.
  vesk::portfolio.item[1].itemWindow = 1;
  vesk::portfolio.item[1].itemRunName = "res1";
  vesk::portfolio.itemCount = 1;
  vesk::portfolio.portfolioPath = scratch->File("built.fol");
  Window().addsave_Click();
  const std::vector<std::string> lines = ReadText(scratch->File("built.fol"));
  for (int w = 1; w <= vesk::kPlotWindows; ++w) {
    SCOPED_TRACE("window " + std::to_string(w));
    // Start-up gives windows 1 to 4 a different font from the rest, so both groups are checked.
    EXPECT_EQ(WindowValue(lines, w, "FONT SIZE"), w <= 4 ? " 6.6" : " 6");
    EXPECT_EQ(WindowValue(lines, w, "FONT NAME"), w <= 4 ? "MS Sans Serif" : "Small Fonts");
  }
}

TEST_F(PortfolioFiles, ASaveWritesWhereThePlotWindowsAreNowAndTakesTheAxesAsSaved) {
  ASSERT_TRUE(Start());
  // One item is enough, even with its fields left alone, because Save does nothing for an empty
  // portfolio.
  vesk::portfolio.itemCount = 1;
  // These values are planted so that the saved copies checked at the end can be traced back to
  // them.
  vesk::portfolio.window[3].xMin = 4;
  vesk::portfolio.window[3].yMax = 9;
  vesk::portfolio.window[3].xScaleDefault = 0;
  vesk::window1& moved = forms->PlotWindow(2);
  // Pixels, as the user drags and sizes the window; muted, so that the window's resize does not
  // store its new place itself and only the save can write it.
  vesk::programFlags.ignoreEvents = 1;
  moved.UserMoved(40, 30);
  moved.UserResized(500, 300);
  vesk::programFlags.ignoreEvents = 0;
  // The fractions are taken against the screen the program runs on, not the 19200 x 14400 one
  // WriteStudy uses.
  const int32_t W = vesk::windowForms.screenWidthTwips, H = vesk::windowForms.screenHeightTwips;
  // If the stored place had already followed the move, a save that wrote the stored place would
  // pass too, and the checks below would prove nothing.
  ASSERT_NE(moved.Left(), vesk::portfolio.window[2].windowLeft) << "the stored place is the old one";

  vesk::portfolio.portfolioPath = scratch->File("moved.fol");
  Window().addsave_Click();
  const std::vector<std::string> lines = ReadText(scratch->File("moved.fol"));
  EXPECT_EQ(WindowValue(lines, 2, "WINDOW LEFT"), Fraction(moved.Left(), W));
  EXPECT_EQ(WindowValue(lines, 2, "WINDOW TOP"), Fraction(moved.Top(), H));
  EXPECT_EQ(WindowValue(lines, 2, "WINDOW WIDTH"), Fraction(moved.Width(), W));
  EXPECT_EQ(WindowValue(lines, 2, "WINDOW HEIGHT"), Fraction(moved.Height(), H));
  // Saving sets the saved axis copies of every window, whatever its type.
  const vesk::PlotWindowSettings& s = vesk::portfolio.window[3];
  EXPECT_EQ(s.savedXMin, 4);
  EXPECT_EQ(s.savedYMax, 9);
  EXPECT_EQ(s.savedXScaleDefault, 0);
}

TEST_F(PortfolioFiles, ALoadGivesThePlotWindowsTheirFontsAndPlaces) {
  // On the writing screen these are 1920/19200 = 0.1, 3600/14400 = 0.25, 9600/19200 = 0.5 and
  // 7200/14400 = 0.5. The two fonts alternate, Arial on odd windows and Courier New on even ones.
  WriteStudy({{"Arial", 9}, {"Courier New", 7}}, {1920, 3600, 9600, 7200});
  ASSERT_TRUE(Start());
  Open(study);
  ASSERT_EQ(vesk::portfolio.itemCount, 1);
  const int32_t W = vesk::windowForms.screenWidthTwips, H = vesk::windowForms.screenHeightTwips;
  for (int w = 1; w <= vesk::kPlotWindows; ++w) {
    SCOPED_TRACE("window " + std::to_string(w));
    const vesk::window1& form = forms->PlotWindow(w);
    EXPECT_EQ(form.Font().name, w % 2 == 1 ? "Arial" : "Courier New");
    EXPECT_FLOAT_EQ(static_cast<float>(form.Font().size), w % 2 == 1 ? 9.0f : 7.0f);
    // Fractions of the 19200 x 14400 screen the file was written on, on this screen.
    EXPECT_NEAR(form.Left(), 0.1 * W, 1);
    // One twip of tolerance covers the rounding from fraction to whole twips.
    EXPECT_NEAR(form.Top(), 0.25 * H, 1);
    EXPECT_NEAR(form.Width(), 0.5 * W, 1);
    EXPECT_NEAR(form.Height(), 0.5 * H, 1);
    // The stored place must equal the form's exactly, as both should come from the same rounded
    // value.
    EXPECT_EQ(form.Left(), vesk::portfolio.window[w].windowLeft);
  }
  // The load has to leave events switched on again, or the windows would ignore the user
  // afterwards.
  EXPECT_EQ(vesk::programFlags.ignoreEvents, 0);
  EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(PortfolioFiles, AStoredFontThatCannotBeSetGivesWayToAStartUpFontBySize) {
  // The fonts repeat every three windows: an unknown face at size 6, an unknown face at size 9,
  // and Arial 7, which can be set and so must be kept.
  WriteStudy({{"No Such Face", 6}, {"No Such Face", 9}, {"Arial", 7}}, {0, 0, 9600, 7200});
  ASSERT_TRUE(Start());
  Open(study);
  ASSERT_EQ(vesk::portfolio.itemCount, 1);
  const vesk::FormFont plotFormFont = vesk::windowForms.plotFormFont, mainFormFont = vesk::windowForms.mainFormFont;
  EXPECT_EQ(plotFormFont, (vesk::FormFont{"Small Fonts", 6})) << "the plot windows' design font";
  for (int w = 1; w <= vesk::kPlotWindows; ++w) {
    SCOPED_TRACE("window " + std::to_string(w));
    const forms::FontSpec& font = forms->PlotWindow(w).Font();
    // Window 1 falls back to the plot windows' font, window 2 to the main window's font, window 3
    // keeps Arial 7, and window 4 begins the cycle again.
    const vesk::FormFont expected = w % 3 == 1 ? plotFormFont : w % 3 == 2 ? mainFormFont : vesk::FormFont{"Arial", 7};
    EXPECT_EQ(font.name, expected.name);
    EXPECT_FLOAT_EQ(static_cast<float>(font.size), expected.size);
  }
}

TEST_F(PortfolioFiles, RepairsAndFailuresAreShownInTheirBoxesAndFailuresRefreshTheRunListAsTheyShould) {
  ASSERT_TRUE(Start());
  // Repairs in the order they were made, each in its box; the load goes on.
  WriteStudy({{"Arial", 9}}, {0, 0, 9600, 7200}, [](vesk::PortfolioItem& item) {
    // The run has only branch 1, so branch 3 has to be repaired.
    item.itemBranch = 3;
    item.itemPlotOptions[3] = 2;
  });
  Open(study);
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt, "Branch not available, resetting to branch 1");
  EXPECT_EQ(prompter->messages[0].icon, base::MsgIcon::Exclamation);
  // WriteStudy starts again from its defaults, so the branch is valid here and option 3 is the
  // only thing left to repair.
  WriteStudy({{"Arial", 9}}, {0, 0, 9600, 7200}, [](vesk::PortfolioItem& item) { item.itemPlotOptions[3] = 1; });
  prompter->messages.clear();
  Open(study);
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt, "Column location changed from  2 to  2");
  EXPECT_EQ(prompter->messages[0].icon, base::MsgIcon::None);
  EXPECT_EQ(vesk::portfolio.itemCount, 1);

  // This folder exists and differs from both the run's folder and the data folder, so
  // currentRunDirectory shows afterwards whether the run list was refreshed from the folder list.
  const std::string listed = scratch->File("listed");
  std::filesystem::create_directories(listed);
  struct Case {
    std::string name;
    std::function<void(vesk::PortfolioItem&)> change;
    bool runMissing;
    std::string message;
    std::string runDirectory;  // afterwards; the folder list's after a refresh
  };
  const Case cases[] = {
      {"run folder not given", {}, true, "Error loading portfolio", listed},
      {"constituent missing", [](vesk::PortfolioItem& item) { item.itemConstituent = 7; }, false,
       "Portfolio error, constituent not available", runs + "/"},
      {"traces", [](vesk::PortfolioItem& item) { item.itemPlotType = vesk::kTraces; }, false,
       "Error loading portfolio", listed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteStudy({{"Arial", 9}}, {0, 0, 9600, 7200}, c.change);
    // The run is moved away only after the portfolio naming it has been written, so the file
    // itself is valid and just its run cannot be found.
    if (c.runMissing) std::filesystem::rename(runs, runs + ".gone");
    Window().dirbox1.SetPath(listed);
    prompter->messages.clear();
    Open(study);
    // The folder is put back before any ASSERT can leave the test, and the later cases need it as
    // well.
    if (c.runMissing) std::filesystem::rename(runs + ".gone", runs);
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].prompt, c.message);
    EXPECT_EQ(prompter->messages[0].icon, base::MsgIcon::Exclamation);
    EXPECT_EQ(vesk::portfolio.itemCount, 0);
    // A portfolio that was read but could not be loaded loses its items and keeps its path; the
    // unreadable file below loses the path too.
    EXPECT_EQ(vesk::portfolio.portfolioPath, study);
    EXPECT_EQ(vesk::runList.currentRunDirectory, c.runDirectory);
    // The failing ways out of the load must switch events on again just as the successful one
    // does.
    EXPECT_EQ(vesk::programFlags.ignoreEvents, 0);
  }

  // A file that cannot be read leaves a new portfolio.
  prompter->messages.clear();
  Open(scratch->File("missing.fol"));
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt, "Error reading portfolio file\r");
  EXPECT_EQ(prompter->messages[0].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(Window().Caption(), "New Portfolio");
  EXPECT_EQ(vesk::portfolio.portfolioPath, "");
  // Here the run directory goes back to the data folder, although the folder list was last set to
  // listed.
  EXPECT_EQ(vesk::runList.currentRunDirectory, vesk::programSettings.dataFolder);
  EXPECT_EQ(vesk::programFlags.ignoreEvents, 0);
  prompter->messages.clear();
}

}  // namespace
}  // namespace vesktest
