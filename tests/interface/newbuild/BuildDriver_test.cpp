// The Build command's order, questions and failures, and the outlet elevations it works out.
#include "interface/newbuild/BuildDriver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "interface/newbuild/frmChkBuild.h"
#include "tests/interface/newbuild/NewBuildFixture.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using testing::NewBuildFixture;

class BuildDriverTest : public NewBuildFixture {
 protected:
  // The window loaded on the three-branch Build File, ready to build.
  std::unique_ptr<frmChkBuild> Loaded() {
    // The Build File has to be in place before Form_Load reads it. Loading may prompt as well, so
    // the messages are cleared to leave only those of the build.
    UseBuildFile(testing::ThreeBranches());
    auto w = std::make_unique<frmChkBuild>(m_model);
    w->Form_Load();
    m_prompter.messages.clear();
    return w;
  }
  std::vector<std::string> Prompts() const {
    std::vector<std::string> prompts;
    for (const base::MessageRequest& m : m_prompter.messages) prompts.push_back(m.prompt);
    return prompts;
  }
};

// The same window is used for both answers: No must leave the folder and the status text as they
// were, so that pressing the button again starts a complete build.
TEST_F(BuildDriverTest, AnEarlierRunOfTheNameIsOverwrittenOnlyOnYes) {
  auto w = Loaded();
  m_root.Write("Models/Res/test.newbuild.w2p", "plot");
  // Answers are set before the press, because the prompt is answered while the press is still
  // running.
  m_prompter.AnswerMessage(base::MsgResult::No);
  w->cmdCreate->Press();
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  const std::string runPlotFile = Folder() + "/test.newbuild.w2p";
  EXPECT_EQ(m_prompter.messages[0].prompt,
            "A run named:\r\rtest.newbuild\r\ralready exists.  It's VESK plot file is:\r\r" + runPlotFile +
                "\r\rIf you do not want to overwrite it, answer No\rbelow and change the Run name.\r\rDo you want to "
                "overwrite this previous run?");
  EXPECT_EQ(m_prompter.messages[0].icon, base::MsgIcon::Question);
  EXPECT_EQ(m_prompter.messages[0].buttons, base::MsgButtons::YesNo);
  EXPECT_FALSE(Exists("bth_wb1.npt"));
  EXPECT_EQ(w->sbrStatus->PanelText(1), "New Build file has been read and summarized.");

  m_prompter.AnswerMessage(base::MsgResult::Yes);
  w->cmdCreate->Press();
  EXPECT_TRUE(Exists("wsc.npt"));
  // Even after Yes the old plot file keeps its content; the build writes the model inputs and
  // leaves this file alone.
  EXPECT_EQ(Built("test.newbuild.w2p"), "plot");
}

// Covers a name of blanks only and names with either kind of slash, since such a name would lead
// the run's files into another folder.
TEST_F(BuildDriverTest, ARunNameThatIsEmptyOrNamesAFolderIsRefusedBeforeAnythingIsWritten) {
  auto w = Loaded();
  for (const char* name : {"   ", "runs/a", "..\\a"}) {
    m_prompter.messages.clear();
    w->txtRunName->SetText(name);
    w->cmdCreate->Press();
    ASSERT_EQ(m_prompter.messages.size(), 1u) << name;
    EXPECT_TRUE(m_prompter.messages[0].prompt.ends_with("Nothing has been written.  Change the Run name and build again."));
  }
  EXPECT_FALSE(Exists("bth_wb1.npt"));
  EXPECT_FALSE(Exists("vesk.npt"));
}

// A copier that fails does not stop the ones after it. What is lost is its own remaining files and
// those that depend on the same template, and the status line must list them in build order.
TEST_F(BuildDriverTest, AFailedCopyIsToldAndTheBuildGoesOnToAStatusThatNamesWhatIsMissing) {
  struct Case {
    const char* missing;
    std::vector<std::string> written, notWritten;
    const char* statusTail;
  };
  // Without Qin_br1.def the inflow copier ends at its first branch, so qin_br2.npt and qin_br3.npt
  // are missing too although their template exists. Without Met.def only the one file is lost.
  const Case cases[] = {
      // Branch 1's outflow adds up the inflows of all three branches.
      {"Qin_br2.def",
       {"bth_wb1.npt", "qin_br1.npt", "tin_br1.npt", "tin_br3.npt", "cin_br3.npt", "met_wb1.npt", "w2_con.npt",
        "vesk.npt", "wsc.npt"},
       {"qot_br1.npt", "qin_br2.npt", "qin_br3.npt"},
       "Not written: qot_br1.npt, qin_br2.npt, qin_br3.npt."},
      // The control file takes its run period from branch 1's inflow.
      {"Qin_br1.def",
       {"bth_wb1.npt", "tin_br1.npt", "cin_br1.npt", "met_wb1.npt"},
       {"qot_br1.npt", "qin_br1.npt", "w2_con.npt", "vesk.npt", "graph.npt", "shd.npt", "wsc.npt"},
       "Not written: qot_br1.npt, qin_br1.npt, qin_br2.npt, qin_br3.npt, w2_con.npt, vesk.npt, graph.npt, shd.npt, "
       "wsc.npt."},
      {"Met.def",
       {"bth_wb1.npt", "qin_br3.npt", "cin_br3.npt", "w2_con.npt", "wsc.npt"},
       {"met_wb1.npt"},
       "Not written: met_wb1.npt."},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty build folder and a full set of templates; otherwise the
    // template removed for the last case would still be missing and its output would still be
    // found.
    fs::remove_all(Folder());
    SetUp();
    fs::remove(m_root.File(std::string("program/") + c.missing));
    auto w = Loaded();
    w->cmdCreate->Press();
    const std::string templatePath = m_root.File(std::string("program/") + c.missing);
    bool named = false;
    // The failure may be one of several prompts, so it is enough that one of them ends with the
    // template's path.
    for (const std::string& prompt : Prompts()) named |= prompt.ends_with("probably finding path:\r\r" + templatePath);
    EXPECT_TRUE(named) << c.missing;
    for (const std::string& name : c.written) EXPECT_TRUE(Exists(name)) << c.missing << ": " << name;
    for (const std::string& name : c.notWritten) EXPECT_FALSE(Exists(name)) << c.missing << ": " << name;
    EXPECT_EQ(w->sbrStatus->PanelText(1), "W2 inputs in folder " + Folder() + " are incomplete.  " + c.statusTail)
        << c.missing;
  }
}

// One branch whose downstream segment 3 holds water in the layers given, layers of 2 m.
ModelDescription OneBranchModel(int NLay, std::vector<int> wet, double DHS = 0) {
  ModelDescription m;
  ModelGrid& g = m.grid;
  g.NBr = 1;
  g.NCol = 5;
  g.NLay = NLay;
  g.DLX = base::Array1<double>(5, 1000);
  g.PHIO = base::Array1<double>(5, 0);
  g.NC = base::Array1<std::string>(5, "0");
  // The mark "1D" in a column says that the downstream end of branch 1 joins there; with DHS 0 the
  // branch has an open outlet.
  if (DHS != 0) g.NC[static_cast<size_t>(DHS)] = "1D";
  g.HLay = base::Array1<double>(static_cast<size_t>(NLay), 2);
  g.CWidth.Resize(5, static_cast<size_t>(NLay));
  // Columns 1 and 5 and the layers not listed keep a width of 0, which makes them boundary or dry.
  for (size_t i = 2; i <= 4; ++i) {
    for (int k : wet) g.CWidth(i, static_cast<size_t>(k)) = 50;
  }
  m.buildHeader.elBot = 100;
  m.buildHeader.buildTitle = "outlet";
  m.buildHeader.initWse = 130;
  return m;
}

// The water stands from 100 to 130, so a third of the way up is 100 + 30 / 3 = 110. With layers 5
// to 7 dry, 6 m come off the depth: 100 + 24 / 3 = 108. A grid of just the two boundary layers has
// nothing to take off and stays at 110.
TEST_F(BuildDriverTest, OutletsStandAThirdOfTheWayUpTheWaterAboveTheDryLayers) {
  struct Case {
    const char* name;
    ModelDescription model;
    double elevation;
    const char* box;
  };
  const Case cases[] = {
      {"all wet", OneBranchModel(8, {2, 3, 4, 5, 6, 7}), 110, "110."},
      {"6 m dry", OneBranchModel(8, {2, 3, 4}), 108, "108."},
      {"boundary layers only", OneBranchModel(2, {}), 110, "110."},
      {"joins another branch", OneBranchModel(8, {2, 3, 4, 5, 6, 7}, 3), -9999, "typed"},
  };
  for (const Case& c : cases) {
    ModelDescription m = c.model;
    m_model.buildFilePath = m_root.File("Models/Res/outlet.xlsx");
    NewBuildValues values{m.buildHeader, {}};
    values.form.txtRunName = "outlet";
    // A text no elevation could produce, so the box shows whether the build filled it in. A branch
    // that joins another has no outlet: its elevation is -9999 and the text stays.
    values.form.txtIntakeCLElev = "typed";
    const ProgramSettings& settings = m_model.settings;
    const BuildOutcome outcome =
        BuildW2Inputs({m_model.buildFilePath, settings.appFolder, settings.modelVersion, {}}, m, values);
    ASSERT_TRUE(outcome.ran) << c.name;
    ASSERT_EQ(outcome.branchOutletElev.Upper(), 1u) << c.name;
    EXPECT_DOUBLE_EQ(outcome.branchOutletElev[1], c.elevation) << c.name;
    EXPECT_EQ(values.form.txtIntakeCLElev, c.box) << c.name;
  }
}

}  // namespace
}  // namespace tez
