// The input editor on an old-layout control file: the injection tab's fill, typing into its
// concentration grid, its save and its refusals, and the initial-conditions tab.
#include "interface/editor/frmInEditor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "interface/ProgramSettings.h"
#include "interface/model.h"
#include "interface/modelfiles/ControlFileReader.h"
#include "interface/modelfiles/TribInjection.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "tests/interface/TestFolder.h"
#include "tests/interface/modelfiles/InjectionGrid.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

const std::string kData = SOURCE_ROOT "/tests/interface/modelfiles/data/injection";

// The tributary cards of a saved control file, through the control-file reader.
TribRead ReadBackTribs(const std::string& controlFilePath) {
  // Only the path is set in this fresh ControlFileData, so the tributaries come from the file on
  // disk and not from the editor's model.
  ControlFileData control;
  control.controlFilePath = controlFilePath;
  return ReadTribCards(control);
}

// Runs the editor on a private copy of the control file, because a save rewrites that file in
// place. The folder, settings, grid and run days are all set before Form_Load, which fills the tab
// from them.
class frmInEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::EnsureApplication("tez");
    fs::copy_file(kData + "/w2_con.npt", m_folder.File("w2_con.npt"));
    // Three constituents below a header line. The third field is the name, and the blank after its
    // comma is kept, so the grid shows " Tracer".
    m_folder.Write("const.def", "header, line, x\r\n1, 2, Tracer, x\r\n1, 2, ISS, x\r\n1, 2, Coliform, x\r\n");
    m_model.settings.appFolder = m_folder.Path();
    m_model.description.grid = testing::FixtureGrid();
    m_model.description.control.controlFilePath = m_folder.File("w2_con.npt");
    // The run's first and last day. They become the defaults of the day boxes, and TMEND also caps
    // the last day of an injection.
    m_model.description.control.TMSTRT = 60;
    m_model.description.control.TMEND = 300;
    m_model.NTP = 50;
    m_editor = std::make_unique<frmInEditor>(m_model);
    m_editor->Form_Load();
  }
  // Looks for an exact, whole-text match anywhere among the messages so far, so a test need not
  // know how many other prompts a save shows or in what order.
  bool Prompted(const std::string& text) const {
    for (const base::MessageRequest& m : m_prompter.messages) {
      if (m.prompt == text) return true;
    }
    return false;
  }
  // Clicks the cell, then sends the keys one by one. With empty keys it only moves to the cell,
  // which is how the tests leave the one they were typing in.
  void Type(int row, int col, const std::string& keys) {
    m_editor->grdInject->ClickCell(row, col);
    for (char key : keys) m_editor->grdInject->TypeKey(static_cast<unsigned char>(key));
  }

  testing::TestFolder m_folder;
  base::ScriptedPrompter m_prompter;  // every question answered Yes
  Model m_model;
  // The editor works on m_model by reference, so it is declared after it and destroyed before it.
  std::unique_ptr<frmInEditor> m_editor;
};

TEST_F(frmInEditorTest, TheInjectionTabShowsTheControlFilesTributaries) {
  EXPECT_EQ(m_editor->lblNTr->Caption(), "#tribs specified in control file:  2");
  EXPECT_EQ(m_editor->txtFirstDay->Text(), "60");
  EXPECT_EQ(m_editor->txtLastDay->Text(), "300");
  // The distributed tributary of segment 2 and the density-placed one of segment 6 mark their
  // water cells.
  for (size_t i : {2, 6}) {
    EXPECT_EQ(m_model.description.grid.GCSel(i, 2), 0) << i;
    EXPECT_EQ(m_model.description.grid.GCSel(i, 3), 0) << i;
  }
  // A cell outside both tributaries keeps -1, not selected; 0 means selected without a share.
  EXPECT_EQ(m_model.description.grid.GCSel(3, 2), -1);
  EXPECT_EQ(m_editor->grdInject->TextMatrix(0, 1), "constituent");
  EXPECT_EQ(m_editor->grdInject->TextMatrix(1, 1), " Tracer");
  EXPECT_EQ(m_editor->grdInject->TextMatrix(3, 1), " Coliform");
  // const.def names three constituents, so the fourth row stays empty.
  EXPECT_EQ(m_editor->grdInject->TextMatrix(4, 1), "");
}

TEST_F(frmInEditorTest, TheFirstKeyReplacesACellAndAFirstBackspaceShortensIt) {
  Type(1, 2, "12");
  // Moves away and back, so that the backspace is the first key of a new visit: it cuts the stored
  // "12" to "1", where a digit would have replaced it.
  Type(2, 2, "");
  Type(1, 2, "\b");
  EXPECT_EQ(m_editor->grdInject->TextMatrix(1, 2), "1");
  Type(1, 2, "5");  // still the same cell: the typing goes on
  EXPECT_EQ(m_editor->grdInject->TextMatrix(1, 2), "15");
  Type(2, 2, "");
  Type(1, 2, "7");
  EXPECT_EQ(m_editor->grdInject->TextMatrix(1, 2), "7");
}

// Form_Load has already marked layers 2 and 3 of segments 2 and 6, so these four cells become four
// tributaries that replace the file's two. The flow of 4 is split into 2 for each segment and 1
// for each cell.
TEST_F(frmInEditorTest, ASaveWritesTheTributaryFilesAndRewritesTheControlFile) {
  m_editor->txtQ->SetText("4");
  m_editor->txtTemp->SetText("12");
  m_editor->txtFirstDay->SetText("100");
  m_editor->txtLastDay->SetText("400");
  m_editor->txtRunName->SetText(" MyRun ");
  // Row 2 is ISS, the only constituent given a concentration, so it is the only column after JDAY
  // in the ctr files.
  Type(2, 2, "3");
  m_editor->cmdSave->Press();
  EXPECT_TRUE(Prompted("calculated NT=4"));
  // The prompt shows the days as typed; the flow file below ends at day 300, the run's end.
  EXPECT_TRUE(Prompted("TTS,TTE=100 400"));
  // The run name is trimmed and put in lower case before it becomes a file name.
  EXPECT_EQ(m_model.runPlotFile, m_folder.File("myrun.w2p"));
  for (int n = 1; n <= 4; ++n) {
    for (const char* stem : {"qtr_tr", "ttr_tr", "ctr_tr"}) {
      EXPECT_TRUE(fs::exists(m_folder.File(stem + std::to_string(n) + ".npt"))) << stem << n;
    }
  }
  // Segment lengths are equal: each column has 2, each of its two cells 1; the last day was
  // brought back to the run's end.
  EXPECT_NE(m_folder.Read("qtr_tr4.npt").find("    100.1.00E+00\r\n    300.1.00E+00\r\n"), std::string::npos);
  EXPECT_NE(m_folder.Read("ctr_tr1.npt").find("    JDAY     ISS\r\n"), std::string::npos);

  const TribRead read = ReadBackTribs(m_folder.File("w2_con.npt"));
  ASSERT_TRUE(read.report.ok());
  ASSERT_EQ(read.control.NTR, 4);
  // Tributaries are numbered down one segment before the next: 1 and 2 are the cells of segment 2,
  // 3 and 4 those of segment 6.
  EXPECT_EQ(read.control.tribs[3].segment, 6);
  EXPECT_EQ(read.control.tribs[3].top, 205);
  EXPECT_EQ(read.control.tribs[4].bottom, 200);
}

TEST_F(frmInEditorTest, ARefusedSaveChangesNothingOnDisk) {
  const std::string original = m_folder.Read("w2_con.npt");
  struct Case {
    // No flow, no temperature, and a first day after the last. Each pass sets all four boxes
    // again, so nothing carries over from the case before.
    const char *q, *temperature, *first, *last;
  } cases[] = {{"", "12", "100", "200"}, {"4", "", "100", "200"}, {"4", "12", "250", "100"}};
  for (const Case& c : cases) {
    // Cleared so that the last message, checked below, can only come from this press.
    m_prompter.messages.clear();
    m_editor->txtQ->SetText(c.q);
    m_editor->txtTemp->SetText(c.temperature);
    m_editor->txtFirstDay->SetText(c.first);
    m_editor->txtLastDay->SetText(c.last);
    m_editor->cmdSave->Press();
    ASSERT_FALSE(m_prompter.messages.empty());
    EXPECT_TRUE(m_prompter.messages.back().prompt.ends_with(kNoChanges)) << m_prompter.messages.back().prompt;
    EXPECT_EQ(m_folder.Read("w2_con.npt"), original);
    EXPECT_FALSE(fs::exists(m_folder.File("qtr_tr1.npt")));
  }
}

TEST_F(frmInEditorTest, TheInitialConditionsTabRewritesItsTwoCards) {
  m_editor->tbsInEditor->UserSelected(1);
  EXPECT_FALSE(m_editor->fraIC[0]->Visible());
  // The boxes count from 0 and the values read back from 1: txtIC[20] is values[21].
  EXPECT_EQ(m_editor->txtICTemp->Text(), "5.5");
  EXPECT_EQ(m_editor->txtIC[20]->Text(), "3.3");
  EXPECT_EQ(m_editor->lblIC[20]->Caption(), "CBOD");
  m_editor->txtICTemp->SetText("");
  m_editor->txtIC[0]->SetText("7");
  m_editor->cmdSaveICs->Press();
  // An emptied temperature is written as a lone point, right-aligned in its 8 characters, and
  // reads back as 0.
  EXPECT_NE(m_folder.Read("w2_con.npt").find("INIT CND   TEMPI    ICEI  WTYPEC\r\n               .     0.0     1.0\r\n\r\n"
                                             "CALCULAT"),
            std::string::npos);
  // Starts at a value the file does not hold, so the 0 expected below must come from the read.
  double temperature = -1;
  base::Array1<double> values(21);
  ASSERT_TRUE(ReadIcCards(m_model.description, temperature, values).ok());
  EXPECT_EQ(temperature, 0);
  EXPECT_EQ(values[1], 7);
  EXPECT_EQ(values[21], 3.3);
}

// The sample run's control file, laid out as New Build writes it for the model's v4.0.
class frmInEditorV40Test : public ::testing::Test {
 protected:
  // Here the description, grid included, comes from reading the sample's own files instead of
  // being set by hand.
  void SetUp() override {
    forms::EnsureApplication("tez");
    for (const char* name : {"w2_con.npt", "bth_wb1.npt"}) {
      fs::copy_file(SOURCE_ROOT "/samples/run/" + std::string(name), m_folder.File(name));
    }
    fs::copy_file(SOURCE_ROOT "/postprocessor/main/const.def", m_folder.File("const.def"));
    m_model.settings.appFolder = m_folder.Path();
    ModelDescription opened;
    opened.control.controlFilePath = m_folder.File("w2_con.npt");
    W2ConRead read = ReadW2Con(opened, "editor");
    ASSERT_TRUE(read.report.ok());
    m_model.description = read.model;
    ModelGrid& g = m_model.description.grid;
    // Sized to the grid just read and filled with -1, so that no cell is selected until a test
    // marks one.
    g.GCSel = base::CellArray1<double>(static_cast<size_t>(g.NCol), static_cast<size_t>(g.NLay), -1);
    m_model.NTP = 50;
    m_editor = std::make_unique<frmInEditor>(m_model);
    m_editor->Form_Load();
  }
  testing::TestFolder m_folder;
  base::ScriptedPrompter m_prompter;  // every question answered Yes
  Model m_model;
  std::unique_ptr<frmInEditor> m_editor;
};

TEST_F(frmInEditorV40Test, AnInjectionKeepsTheCardsInTheFilesLayout) {
  // Marked after Form_Load: the save takes the selection as it stands when the button is pressed.
  // Two cells give two tributaries in segment order, so the second is at segment 8.
  m_model.description.grid.GCSel(3, 2) = m_model.description.grid.GCSel(8, 3) = 0;
  m_editor->txtQ->SetText("2");
  m_editor->txtTemp->SetText("12");
  m_editor->txtRunName->SetText("lake");
  m_editor->grdInject->ClickCell(1, 2);  // Tracer
  m_editor->grdInject->TypeKey('5');
  m_editor->cmdSave->Press();
  EXPECT_NE(m_folder.Read("ctr_tr2.npt").find("    JDAY  Tracer\r\n"), std::string::npos);

  const TribRead read = ReadBackTribs(m_folder.File("w2_con.npt"));
  ASSERT_TRUE(read.report.ok());
  ASSERT_EQ(read.control.NTR, 2);
  EXPECT_EQ(read.control.tribs[2].segment, 8);
  const std::string written = m_folder.Read("w2_con.npt");
  // Cuts out the CTR CON card alone, up to the next card's title, since the same constituent names
  // can stand under other cards too.
  const std::string ctrCon = written.substr(written.find("CTR CON "), written.find("CDT CON ") - written.find("CTR CON "));
  // The name fills 8 characters and the first tributary's switch the next 8: ON for the
  // constituent with a typed concentration, OFF for one without.
  EXPECT_NE(ctrCon.find("\r\nTRACER        ON "), std::string::npos) << ctrCon;
  EXPECT_NE(ctrCon.find("\r\nTDS          OFF "), std::string::npos) << ctrCon;
  EXPECT_NE(ctrCon.find("!42\r\n"), std::string::npos) << ctrCon;
  ModelDescription reread;
  reread.control.controlFilePath = m_folder.File("w2_con.npt");
  // The full reader must still accept the whole rewritten file, not just its tributary cards.
  EXPECT_TRUE(ReadW2Con(reread, "viewbath").report.ok());
}

TEST_F(frmInEditorV40Test, TheInitialConditionsTabReadsAndWritesTheLabelledLines) {
  m_editor->tbsInEditor->UserSelected(1);
  EXPECT_EQ(m_editor->txtICTemp->Text(), "10");
  EXPECT_EQ(m_editor->lblIC[0]->Caption(), "Tracer");
  EXPECT_EQ(m_editor->txtIC[0]->Text(), "1000");  // TRACER
  EXPECT_EQ(m_editor->txtIC[2]->Text(), "1");     // COL1
  EXPECT_EQ(m_editor->txtIC[3]->Text(), "200");   // TDS
  // A constituent without a line in the file leaves its box empty instead of showing 0.
  EXPECT_EQ(m_editor->txtIC[15]->Text(), "");     // pH: no line
  m_editor->txtICTemp->SetText("14");
  m_editor->txtIC[3]->SetText("150");
  m_editor->txtRunName->SetText("lake");
  m_editor->cmdSaveICs->Press();
  // Only the temperature field of the line changes, with "14" written as "14."; the fields after
  // it stay.
  EXPECT_NE(m_folder.Read("w2_con.npt").find("\r\nWb 1         14.   0.000   FRESH    RECT\r\n"), std::string::npos);
  double temperature = 0;
  base::Array1<double> values(21);
  ASSERT_TRUE(ReadIcCards(m_model.description, temperature, values).ok());
  EXPECT_EQ(temperature, 14);
  EXPECT_EQ(values[4], 150);
  // The tracer box was not touched, so its value must survive the rewrite.
  EXPECT_EQ(values[1], 1000);
}

}  // namespace
}  // namespace tez
