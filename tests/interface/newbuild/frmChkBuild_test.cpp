// The New Build window: the summary and defaults of a Build File, its refusals, and the Build
// button writing the whole input set.
#include "interface/newbuild/frmChkBuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "interface/modelfiles/ControlFileReader.h"
#include "interface/modelfiles/FlowRecords.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "platform/forms/CaptionFit.h"
#include "tests/interface/newbuild/NewBuildFixture.h"
#include "tests/support/CaptionReport.h"

namespace tez {
namespace {

using testing::NewBuildFixture;
using testing::OneBranch;
using testing::ThreeBranches;

// Names as written for a single branch, in lower case. A build with more branches adds numbered
// files beside these, such as qin_br3.npt.
const char* const kInputSet[] = {"bth_wb1.npt", "qot_br1.npt", "qin_br1.npt", "tin_br1.npt", "cin_br1.npt", "met_wb1.npt",
                                 "w2_con.npt",  "vesk.npt",    "graph.npt",   "shd.npt",     "wsc.npt"};

class frmChkBuildTest : public NewBuildFixture {
 protected:
  // The flows of a written flow file, record by record.
  std::vector<double> Flows(const std::string& name) const {
    // A file that cannot be read or parsed is noted as a non-fatal failure, since a gtest ASSERT
    // cannot return from a function that has a result. The caller then gets an empty vector.
    auto lines = base::ReadLines(Folder() + "/" + name);
    if (!lines) ADD_FAILURE() << name;
    auto records = ReadFlowRecords(lines ? lines.value() : std::vector<std::string>{});
    EXPECT_TRUE(records) << name;
    return records ? records->flows : std::vector<double>{};
  }
  // Every outflow written holds what all the inflows written bring in, record by record: each
  // value was rounded to three decimals, so a sum of n inflows is within (n + 1) / 2 thousandths.
  void ExpectOutflowEqualsInflow(int NBr) const {
    // Adds up the qin and the qot files over branches 1 to NBr and compares the two totals. For
    // three branches the tolerance is 0.0005 * 4 = 0.002: up to 0.0005 from each of the three
    // rounded inflows and 0.0005 from the rounded outflow.
    std::vector<double> in, out;
    for (int b = 1; b <= NBr; ++b) {
      for (auto [name, sum] : {std::pair{"qin_br", &in}, std::pair{"qot_br", &out}}) {
        const std::string file = name + std::to_string(b) + ".npt";
        // A branch that joins another may have no outlet and so no qot file; a skipped file adds
        // nothing to the total.
        if (!Exists(file)) continue;
        const std::vector<double> flows = Flows(file);
        // The first file grows the empty total with zeros. Files of one direction must hold
        // equally many records, because resize would cut the total to the length of a shorter one.
        sum->resize(flows.size());
        for (size_t n = 0; n < flows.size(); ++n) (*sum)[n] += flows[n];
      }
    }
    // Equal sizes come first because the loop indexes out by the length of in, and the check for
    // empty keeps two empty totals from passing as a match. A failed ASSERT leaves only this
    // helper; the test goes on.
    ASSERT_EQ(out.size(), in.size());
    ASSERT_FALSE(in.empty());
    for (size_t n = 0; n < in.size(); ++n) EXPECT_NEAR(out[n], in[n], 0.0005 * (NBr + 1)) << "record " << n + 1;
  }
};

// Form_Load reads the file at m_model.buildFilePath, so the Build File must be in place before it
// runs.
TEST_F(frmChkBuildTest, LoadSummarisesTheBuildFileAndSetsTheDefaults) {
  UseBuildFile(OneBranch());
  frmChkBuild w(m_model);
  w.Form_Load();
  EXPECT_TRUE(m_prompter.messages.empty());
  EXPECT_TRUE(w.form.Visible());
  EXPECT_EQ(w.lblBuildFile->Caption(), m_model.buildFilePath);
  // The two volumes agree: 1459 acre-ft at about 1233.5 cubic metres each is 1.8 million cubic
  // metres. \xB3 is the superscript three as a single Latin-1 byte, not UTF-8.
  const std::pair<forms::Label*, const char*> labels[] = {
      {w.lblNBr.get(), "1 Branches"},
      {w.lblNCol.get(), "5 Segments"},
      {w.lblNLay.get(), "5 Layers"},
      {w.lblELWS.get(), "Water Surface Elevation:  100. m"},
      {w.lblELBOT.get(), "Bottom Elevation:  90. m"},
      {w.lblLat.get(), "Latitude:  34.5"},
      {w.lblLng.get(), "Longitude:  -93.25"},
      {w.lblPHIO.get(), "First PHIO value 1.57 rad"},
      {w.lblVolume.get(), "Reservoir Volume:"},
      {w.lblVolm3.get(), "1.8 Mm\xB3"},
      {w.lblVolaft.get(), "1459 acre-ft"},
  };
  for (const auto& [label, caption] : labels) EXPECT_EQ(label->Caption(), caption);
  // Only the last extension is dropped, so test.newbuild.xlsx gives test.newbuild.
  EXPECT_EQ(w.txtRunName->Text(), "test.newbuild");
  EXPECT_EQ(w.txtICTemp->Text(), "10.0");
  EXPECT_EQ(w.txtTSed->Text(), "14.0");
  EXPECT_EQ(w.txtSOD->Text(), "0.5");
  EXPECT_EQ(w.txtJDayStart->Text(), "90");
  EXPECT_EQ(w.txtJDayEnd->Text(), "120");
  EXPECT_EQ(w.txtYr->Text(), "1980");
  EXPECT_EQ(w.txtIntakeCLElev->Text(), "");
  EXPECT_EQ(w.lblIC[0]->Caption(), "TDS");
  EXPECT_EQ(w.txtIC[0]->Text(), "200.0");
  EXPECT_EQ(w.lblIC[26]->Caption(), "ALK");
  EXPECT_EQ(w.txtIC[26]->Text(), "80.");
  EXPECT_EQ(w.sbrStatus->PanelText(1), "New Build file has been read and summarized.");
  EXPECT_TRUE(w.cmdCreate->Enabled());
  EXPECT_TRUE(w.cmdClost->Enabled());
  EXPECT_EQ(m_model.description.grid.NCol, 5);

  // The settings it cannot change name the templates it copies, each text centred in its frame.
  const auto& texts = w.FixedTexts();
  // FixedTexts lists a frame's caption directly before the text inside it, so the entry after the
  // match is the one to test.
  for (const char* frame : {"Branch Inflows", "Branch Outflows", "Branch Inflow Temp", "Lateral Inflows",
                            "Branch Inflow WQ", "Meteorology", "WQ Variables and Rates"}) {
    auto at = std::find_if(texts.begin(), texts.end(), [&](const auto& l) { return l->Caption() == frame; });
    ASSERT_TRUE(at != texts.end() && at + 1 != texts.end()) << frame;
    EXPECT_EQ((*(at + 1))->GetAlignment(), forms::Alignment::Center) << frame;
    if (std::string(frame) == "Branch Inflows") {
      EXPECT_EQ((*(at + 1))->Caption(), "synthetic 1980 on branch 1, a third of it on the others");
    }
  }
  for (const auto& label : texts) EXPECT_EQ(label->Caption().find("Degray 1980"), std::string::npos) << label->Caption();
  EXPECT_TRUE(w.cmdCreate->HasPicture());

  const auto clipped = forms::CaptionsThatDoNotFit(w.form);
  EXPECT_TRUE(clipped.empty()) << testsupport::CaptionReport(clipped);
}

// Goes through the whole chain: the Build File into the model, the model into files, the control
// file back through ReadW2Con, and then the grid read against the grid built.
TEST_F(frmChkBuildTest, BuildWritesTheWholeInputSetThatTheControlFileReaderReadsBack) {
  UseBuildFile(ThreeBranches());
  frmChkBuild w(m_model);
  w.Form_Load();
  EXPECT_EQ(w.lblNBr->Caption(), "3 Branches");
  // This surface also decides the intake elevation checked further down: with water from 97 m up,
  // a third of the depth is (123.457 - 97) / 3 = 8.819, and 97 + 8.819 = 105.819.
  EXPECT_EQ(w.lblELWS->Caption(), "Water Surface Elevation:  123.457 m");
  w.cmdCreate->Press();
  // The streamed prompt is evaluated only when the check fails, so messages[0] is not touched
  // while the list is empty.
  EXPECT_TRUE(m_prompter.messages.empty()) << m_prompter.messages[0].prompt;
  for (const char* name : kInputSet) EXPECT_TRUE(Exists(name)) << name;
  EXPECT_EQ(w.sbrStatus->PanelText(1), "W2 inputs have been created in folder " + Folder() +
                                          ".  Press Run W2 toolbutton to execute W2 on your new inputs.");
  EXPECT_EQ(Built("bth_wb1.npt"), testing::TestFolder::ReadPath(SOURCE_ROOT
                                                                "/tests/interface/newbuild/data/bth_wb1.three_branches.npt"));
  // These files are byte for byte copies of templates. Flow on branch 3 comes from Qin_br2.def,
  // there being no template numbered 3, while tin on branch 2 and cin on branch 3 come from the
  // br1 templates.
  const std::pair<const char*, const char*> copies[] = {{"qin_br3.npt", "Qin_br2.def"}, {"tin_br2.npt", "Tin_br1.def"},
                                                        {"cin_br3.npt", "Cin_br1.def"}, {"met_wb1.npt", "Met.def"}};
  for (const auto& [copy, from] : copies) {
    EXPECT_EQ(Built(copy), testing::TestFolder::ReadPath(testing::kTemplates + "/" + from)) << copy;
  }
  // Branches 2 and 3 join branch 1, whose outlet lets out all three inflows.
  ExpectOutflowEqualsInflow(3);
  // Branch 1's downstream segment is dry for 6 m: a third of the way up the remaining water.
  EXPECT_EQ(w.txtIntakeCLElev->Text(), "105.819");

  // Splitting at the line feed leaves the carriage return in place, so the expected texts end in
  // \r. The size is asserted first because fixed indexes follow; index 9 is the tenth line, which
  // carries the run name.
  const std::vector<std::string> vesk = base::Split(Built("vesk.npt"), '\n');
  ASSERT_EQ(vesk.size(), 151u);
  EXPECT_EQ(vesk[6], "            90.5       0       6\r");
  EXPECT_EQ(vesk[9], "Wb 1    test.newbuild\r");
  EXPECT_EQ(base::Split(Built("shd.npt"), '\n').size(), 23 + 3 + 1u);

  // A fresh description that holds only the control file's path, so what is compared below can
  // come from nowhere but the written files.
  ModelDescription read;
  read.control.controlFilePath = Folder() + "/w2_con.npt";
  W2ConRead back = ReadW2Con(read, "viewbath");
  ASSERT_TRUE(back.report.ok()) << back.report.Failure().message;
  const ModelGrid& g = back.model.grid;
  const ModelGrid& built = m_model.description.grid;
  EXPECT_EQ(g.NBr, 3);
  EXPECT_EQ(g.KMX, built.NLay);
  EXPECT_EQ(g.IMX, built.NCol);
  for (size_t b = 1; b <= 3; ++b) {
    EXPECT_EQ(g.US[b], built.US[b]) << b;
    EXPECT_EQ(g.DS[b], built.DS[b]) << b;
    EXPECT_EQ(g.DHS[b], built.DHS[b]) << b;
  }
  // EXPECT_DOUBLE_EQ allows 4 units in the last place, so lengths and widths must survive being
  // written as text and parsed again. Indexes count from 1, as in the branch loop above.
  for (size_t i = 1; i <= 23; ++i) {
    EXPECT_DOUBLE_EQ(g.DLX[i], built.DLX[i]) << i;
    for (size_t k = 1; k <= 12; ++k) EXPECT_DOUBLE_EQ(g.CWidth(i, k), built.CWidth(i, k)) << i << "," << k;
  }
  for (size_t k = 1; k <= 12; ++k) EXPECT_DOUBLE_EQ(g.HLay[k], built.HLay[k]) << k;
}

// The sample Build File builds the sample run folder file for file, and the v4.0 model's checker
// takes the control file: its chlorophyll ratios per microgram, no macrophyte switched on.
TEST_F(frmChkBuildTest, TheSampleBuildFileBuildsTheSampleRunFolder) {
  m_model.buildFilePath = Folder() + "/test.newbuild.xlsx";
  std::filesystem::copy_file(SOURCE_ROOT "/samples/build/test.newbuild.xlsx", m_model.buildFilePath);
  frmChkBuild w(m_model);
  w.Form_Load();
  EXPECT_EQ(w.lblNBr->Caption(), "2 Branches");
  w.cmdCreate->Press();
  EXPECT_TRUE(m_prompter.messages.empty()) << m_prompter.messages[0].prompt;

  const std::vector<std::string> control = base::Split(Built("w2_con.npt"), '\n');
  // Returns the line that lies the given number of lines under the first one starting with title,
  // or an empty string when the title is absent or the file ends sooner. With the title on the
  // last piece, control.end() - at is 1, so asking for 1 below gives the empty string.
  auto line = [&](const std::string& title, std::ptrdiff_t below) {
    auto at = std::find_if(control.begin(), control.end(), [&](const std::string& l) { return l.starts_with(title); });
    return at == control.end() || control.end() - at <= below ? std::string() : *(at + below);
  };
  EXPECT_EQ(line("ALG STOICH", 1), "Alg 1      0.005    0.08    0.45    0.18   0.275     0.8       2   0.001\r");
  EXPECT_EQ(line("ALG STOICH", 2), "Alg 2      0.005    0.08    0.45    0.00   0.138     0.8       2   0.001\r");
  EXPECT_EQ(line("ALG STOICH", 3), "Alg 3      0.005    0.08    0.45    0.00   0.090     0.8       2   0.001\r");
  EXPECT_EQ(line("EPI STOICH", 1), "Epi 1      0.005   0.080   0.450   0.000   0.150   0.800\r");
  EXPECT_EQ(line("CONSTITUENTS", 1), "               4       3       3       1       3       0       1\r");
  EXPECT_EQ(line("MACROPHYT", 1), "Mac1         OFF     OFF     OFF\r");
  EXPECT_EQ(line("MAC PRINT", 1), "Mac1         OFF     OFF     OFF\r");
  ExpectOutflowEqualsInflow(2);

  // The model starts with its surface inside the grid: between the bottom and the top of layer 2
  // (the layers' tops counted up from EBOT over layers KMX-1 to 2).
  ModelDescription opened;
  opened.control.controlFilePath = Folder() + "/w2_con.npt";
  const W2ConRead read = ReadW2Con(opened, "viewbath");
  ASSERT_TRUE(read.report.ok());
  const ModelGrid& g = read.model.grid;
  // With NLay = 5, say, the loop adds the heights of layers 4, 3 and 2 to the bottom elevation;
  // layers 1 and NLay are boundary layers and stay out.
  double top = g.EBOT[1];
  for (int k = g.NLay - 1; k >= 2; --k) top += g.HLay[static_cast<size_t>(k)];
  const std::vector<std::string> bth = base::Split(Built("bth_wb1.npt"), '\n');
  const auto elws = std::find_if(bth.begin(), bth.end(), [](const std::string& l) { return l.starts_with("Water surface"); });
  ASSERT_LT(elws + 1, bth.end());
  const double surface = base::ReadNumber(base::Trim(*(elws + 1)).substr(0, 8));
  EXPECT_LT(surface, top);
  EXPECT_GT(surface, g.EBOT[1]);

  const std::string sample = SOURCE_ROOT "/samples/run";
  // The sorted name lists are compared before the contents, so a file missing or extra on either
  // side shows up too. Only .npt files count, since the workbook lies in the run folder as well.
  std::vector<std::string> built, kept;
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
    if (entry.path().extension() == ".npt") built.push_back(entry.path().filename().string());
  }
  for (const auto& entry : std::filesystem::directory_iterator(sample)) {
    if (entry.path().extension() == ".npt") kept.push_back(entry.path().filename().string());
  }
  std::sort(built.begin(), built.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, built);
  for (const std::string& name : built) {
    EXPECT_EQ(testing::TestFolder::ReadPath(sample + "/" + name), Built(name)) << name << " of samples/run";
  }
}

// The branch count of the header is set against the phantom columns, those of zero width, in the
// widths table. The first case raises just the header's count; the second keeps it at 1 and adds a
// column.
TEST_F(frmChkBuildTest, ABranchCountThatTheWidthsDoNotBearOutClosesOnlyThisWindow) {
  struct Case {
    int NBr;
    bool extraPhantom;
    const char* ending;
  };
  const Case cases[] = {
      // 4 phantom columns for 3 branches.
      {3, false, "A phantom column between branches may be missing in your widths table, or the #columns specified in "
                 "your header is too small."},
      // 3 phantom columns for 1 branch.
      {1, true, "You may have too many phantom columns in your widths table, or the #columns specified in your header "
                "is too large."},
  };
  for (const Case& c : cases) {
    // The prompter is shared by the cases, and each case expects exactly one message.
    m_prompter.messages.clear();
    testing::BuildFileGrid grid = OneBranch();
    grid.NBr = c.NBr;
    if (c.extraPhantom) {
      // A column has an entry in dlx, phio, nc and every layer of widths; they grow together so
      // that the table stays rectangular.
      grid.dlx.push_back(1000);
      grid.phio.push_back(0);
      grid.nc.push_back("0");
      for (auto& layer : grid.widths) layer.push_back(0);
    }
    UseBuildFile(grid);
    frmChkBuild w(m_model);
    w.Form_Load();
    ASSERT_EQ(m_prompter.messages.size(), 1u) << c.NBr;
    const std::string& text = m_prompter.messages[0].prompt;
    EXPECT_TRUE(text.starts_with("Error... #branches is ambiguously defined.  #branches:\r\raccording to your branch "
                                 "connections line=" + std::to_string(c.NBr) + "\raccording to your widths table="))
        << text;
    EXPECT_TRUE(text.ends_with(c.ending)) << text;
    EXPECT_EQ(m_prompter.messages[0].icon, base::MsgIcon::Exclamation);
    EXPECT_FALSE(w.form.Loaded());
  }
}

TEST_F(frmChkBuildTest, WithoutSpreadsheetSupportTheWindowSaysSoAndCloses) {
  UseBuildFile(OneBranch());
  // Overrides the 12.0 of SetUp: with "0" the window acts as if no Excel were installed, even
  // though the Build File itself is readable.
  m_model.excel.excelVersion = "0";
  frmChkBuild w(m_model);
  w.Form_Load();
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "Excel not found on this PC.\r\rNew Build routine aborted.");
  EXPECT_FALSE(w.form.Loaded());
  // Still the fresh model's value: the refusal comes before a grid is stored.
  EXPECT_EQ(m_model.description.grid.NCol, 0);
}

TEST_F(frmChkBuildTest, AFileThatGivesNoModelLeavesTheWindowOpenWithoutBuild) {
  // Not a workbook by its name.
  m_model.buildFilePath = m_root.File("Models/Res/notes.txt");
  m_root.Write("Models/Res/notes.txt", "text");
  {
    frmChkBuild w(m_model);
    w.Form_Load();
    ASSERT_EQ(m_prompter.messages.size(), 1u);
    EXPECT_EQ(m_prompter.messages[0].prompt, "File must be an Excel file with .xls or .xlsx extension");
    EXPECT_TRUE(w.form.Loaded());
    // The path is shown although the file was refused, while the branch label still has its
    // placeholder and not a count.
    EXPECT_EQ(w.lblBuildFile->Caption(), m_model.buildFilePath);
    EXPECT_EQ(w.lblNBr->Caption(), "#branches");
    EXPECT_FALSE(w.cmdCreate->Enabled());
    EXPECT_TRUE(w.cmdClost->Enabled());
  }
  // The extension counts in any case; a workbook without the sheet is the reader's failure.
  m_prompter.messages.clear();
  spreadsheet::WorkbookWriter book;
  book.SetNumber("Sheet1", 1, 1, 1);
  m_model.buildFilePath = m_root.File("Models/Res/NoSheet.XLSX");
  ASSERT_TRUE(book.Save(m_model.buildFilePath));
  frmChkBuild w(m_model);
  w.Form_Load();
  ASSERT_EQ(m_prompter.messages.size(), 2u);
  EXPECT_TRUE(m_prompter.messages[1].prompt.ends_with(
      "interpreting bathymetry data for New Build, probably due to format or other error in the Build file."));
  EXPECT_TRUE(w.form.Loaded());
  EXPECT_FALSE(w.cmdCreate->Enabled());
}

}  // namespace
}  // namespace tez
