// The main window's entries into the model files and the tools that run over them: the editor
// entries, the control-file tools, the batch window, the input checker and the metrics table.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "interface/model.h"
#include "interface/modelfiles/FieldWriters.h"
#include "interface/shell/ModelFileEntries.h"
#include "interface/shell/PreChecker.h"
#include "interface/shell/frmBatchW2.h"
#include "interface/shell/frmMainMDI.h"
#include "platform/base/Text.h"
#include "tests/interface/RunFolderFixture.h"
#include "tests/interface/shell/ShellFixture.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using testing::ShellFixture;
using testing::StubModel;
using testing::StubRecord;

const std::string kData = SOURCE_ROOT "/tests/interface/modelfiles/data";

// Gives each test a model whose text editor is a stub that records its start, folder and
// arguments. What a command hands to the editor can then be checked without a real one.
class ModelToolsTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    m_model.settings.appFolder = ProgramFolder();
    m_model.settings.userFolder = UserFolder();
    fs::create_directories(UserFolder());
    // The stub is installed at the very path named in the settings. Its record lies beside it
    // under the same name with .record added, which is how a test can remove it between two
    // starts.
    m_model.settings.editor = m_root.File("tools/editor");
    StubModel::Install(m_model.settings.editor);
  }
  // Waits for the stub to end, so it fits tests that expect a start. To show that nothing starts,
  // use StubModel::StartsSoon as the metrics test does.
  StubRecord EditorRecord() const { return StubModel::AwaitEnd(m_model.settings.editor); }
  // A fixture file, its folders made first.
  void Put(const std::string& name, const std::string& bytes) const {
    fs::create_directories(fs::path(m_root.File(name)).parent_path());
    m_root.Write(name, bytes);
  }
};

TEST_F(ModelToolsTest, EachEntryAndItsButtonOpenTheirCommandsDialog) {
  frmMainMDI main("release", ProgramFolder());
  ASSERT_TRUE(main.Form_Load());
  struct Case {
    // A callable lets menu items, toolbar ids and a direct handler call go through one loop. Each
    // lambda holds main by reference, so main has to outlive the table.
    std::function<void()> choose;
    const char* title;
  };
  const Case cases[] = {
      {[&] { main.mnuRunModel->Choose(); }, "Select W2 Model to Run"},
      {[&] { main.Toolbar1_ButtonClick("ID_RunW2"); }, "Select W2 Model to Run"},
      {[&] { main.mnuFileW2Input->Choose(); }, "Select Input file to Edit"},
      {[&] { main.Toolbar1_ButtonClick("ID_OpenInputFile"); }, "Select Input file to Edit"},
      {[&] { main.mnuFileOpenOutput->Choose(); }, "Select Output file to Edit"},
      {[&] { main.Toolbar1_ButtonClick("ID_OpenOutputFile"); }, "Select Output file to Edit"},
      {[&] { main.mnuMetrics->Choose(); }, "Select VESK Plot File"},
      // Switched off, but the command works.
      {[&] { main.mnuRunPRE_Click(); }, "Select W2 control file (or pre.exe program) to run"},
      {[&] { main.Toolbar1_ButtonClick("ID_ViewBath"); }, "Select W2 Control File"},
      {[&] { main.Toolbar1_ButtonClick("ID_BuildIC"); }, "Select W2 Control File"},
  };
  for (const Case& c : cases) {
    // Cleared in each turn so that a size of one proves this choice opened one dialog. No answer
    // is queued, which the prompter takes as a cancel.
    m_prompter.fileDialogs.clear();
    c.choose();  // the dialog is cancelled
    ASSERT_EQ(m_prompter.fileDialogs.size(), 1u) << c.title;
    EXPECT_EQ(m_prompter.fileDialogs[0].title, c.title);
  }
  // A cancelled check must not leave a results window behind.
  EXPECT_FALSE(main.showPRE);

  // The batch window opens once; a second choice brings the same window forward.
  main.mnuRunBatch->Choose();
  ASSERT_TRUE(main.batch);
  // Kept only to compare addresses: if the second choice built a new window, main.batch would
  // point elsewhere.
  frmBatchW2* opened = main.batch.get();
  main.Toolbar1_ButtonClick("ID_RunBatchW2");
  EXPECT_EQ(main.batch.get(), opened);
  EXPECT_TRUE(opened->form.Visible());
}

TEST_F(ModelToolsTest, InputAndOutputFilesOpenInTheEditorAsOneArgumentEach) {
  Put("My Run/Qin br1.npt", "");
  Put("My Run/out/snp.opt", "");
  // The blank in the path is deliberate: a command line split at blanks would give the editor two
  // arguments instead of the one expected below.
  m_prompter.AnswerFile(m_root.File("My Run/Qin br1.npt"));
  OpenW2InputFile(m_model.settings);
  ASSERT_EQ(m_prompter.fileDialogs.size(), 1u);
  EXPECT_EQ(m_prompter.fileDialogs[0].title, "Select Input file to Edit");
  // No file has been opened yet, so the dialog proposes the pattern instead of a name.
  EXPECT_EQ(m_prompter.fileDialogs[0].fileName, "*.npt");
  // A filter alternates between a description and its pattern, so 28 pieces are 14 entries.
  EXPECT_EQ(base::Split(m_prompter.fileDialogs[0].filter, '|').size(), 28u);
  StubRecord input = EditorRecord();
  EXPECT_EQ(input.args, std::vector<std::string>{m_root.File("My Run/Qin br1.npt")});
  EXPECT_EQ(m_model.settings.lastFile, m_root.File("My Run/Qin br1.npt"));
  EXPECT_EQ(m_model.settings.lastFolder, m_root.File("My Run"));
  EXPECT_EQ(fs::current_path(), fs::path(m_root.File("My Run")));

  // An output file is remembered apart: the Run dialog keeps starting in the input file's folder.
  fs::remove(m_model.settings.editor + ".record");
  // The first record is removed before this because EditorRecord would otherwise find a finished
  // run at once and return the input file's arguments.
  m_prompter.AnswerFile(m_root.File("My Run/out/snp.opt"));
  OpenW2OutputFile(m_model.settings);
  EXPECT_EQ(m_prompter.fileDialogs[1].title, "Select Output file to Edit");
  EXPECT_EQ(m_prompter.fileDialogs[1].filter,
            "Output files (*.opt)|*.opt|Snapshot file (snp.opt)|snp.opt|All files (*.*)|*.*");
  EXPECT_EQ(EditorRecord().args, std::vector<std::string>{m_root.File("My Run/out/snp.opt")});
  // Only outputFolder moves; lastFolder, which the input entry had set, has to stay as it was.
  EXPECT_EQ(m_model.settings.outputFolder, m_root.File("My Run/out"));
  EXPECT_EQ(m_model.settings.lastFolder, m_root.File("My Run"));
  EXPECT_TRUE(m_prompter.messages.empty());
}

TEST_F(ModelToolsTest, AMissingEditorIsReportedByEachEntry) {
  m_model.settings.editor = m_root.File("tools/no such editor");
  Put("r/w2_con.npt", "");
  // One answer for each of the two entries, used up in the order they are queued. Both entries
  // meet the same error 53 but word it differently.
  m_prompter.AnswerFile(m_root.File("r/w2_con.npt"));
  m_prompter.AnswerFile(m_root.File("r/w2_con.npt"));
  OpenW2InputFile(m_model.settings);
  OpenW2OutputFile(m_model.settings);
  ASSERT_EQ(m_prompter.messages.size(), 2u);
  EXPECT_EQ(m_prompter.messages[0].prompt,
            "Error 53 opening input file.\r\rMake sure you have properly specified your external text editor using "
            "Options... Text Editor...");
  EXPECT_EQ(m_prompter.messages[1].prompt,
            "Error 53 File not found\r\ropening Output file.  Check your editor path specification in Options... Set "
            "Paths>  Text Editor...");
}

TEST_F(ModelToolsTest, ViewBathymetryOpensTheViewerOnTheChosenModelAndAgainAfresh) {
  frmMainMDI main("release", ProgramFolder());
  ASSERT_TRUE(main.Form_Load());
  // Drops whatever was shown while the main window loaded, so that the check for no messages
  // concerns the viewer alone.
  m_prompter.messages.clear();
  fs::create_directories(m_root.File("model"));
  // The control file is copied together with the bathymetry files of both waterbodies, since the
  // viewer is opened on the whole model.
  for (const char* name : {"w2_con.npt", "bth_wb1.npt", "bth_wb2.npt"}) {
    fs::copy_file(kData + "/two_wb/" + name, m_root.File(std::string("model/") + name));
  }
  m_prompter.AnswerFile(m_root.File("model/w2_con.npt"));
  main.mnuViewBath->Choose();
  EXPECT_TRUE(m_prompter.messages.empty());
  ASSERT_TRUE(main.viewBath);
  EXPECT_EQ(main.viewBath->form.Caption(), "Bathymetry:  2 waterbodies");
  EXPECT_TRUE(main.viewBath->form.Visible());
  EXPECT_EQ(main.viewBath->cboBranch->Text(), "Br 1");
  // It opens inside the main window's child area.
  EXPECT_TRUE(main.childArea->Holds(main.viewBath->form));

  // A second opening closes the first viewer and loads the grid again.
  main.viewBath->cboBranch->SetListIndex(3);
  // The same file is chosen again. Unlike the batch window, which is kept and brought forward, the
  // viewer is started afresh, so the branch picked just before must be gone.
  m_prompter.AnswerFile(m_root.File("model/w2_con.npt"));
  main.Toolbar1_ButtonClick("ID_ViewBath");
  ASSERT_TRUE(main.viewBath);
  // Back at the first branch, although index 3 was selected before the second opening.
  EXPECT_EQ(main.viewBath->cboBranch->Text(), "Br 1");
  EXPECT_TRUE(main.childArea->Holds(main.viewBath->form));
  // So does its volume window, and the other tools' windows and those they open.
  main.viewBath->cmdAV->Press();
  // This window belongs to the viewer, as the folder browser further down belongs to the run
  // management window. Both still have to open in the main window's child area and not as windows
  // of their own.
  ASSERT_TRUE(main.viewBath->control);
  EXPECT_TRUE(main.viewBath->control->form.Visible());
  EXPECT_TRUE(main.childArea->Holds(main.viewBath->control->form));
  main.mnuRunMgmt->Choose();
  ASSERT_TRUE(main.runMgmt);
  EXPECT_TRUE(main.childArea->Holds(main.runMgmt->form));
  main.runMgmt->cmdBrowseBase->Press();
  ASSERT_TRUE(main.runMgmt->browse);
  EXPECT_TRUE(main.runMgmt->browse->form.Visible());
  EXPECT_TRUE(main.childArea->Holds(main.runMgmt->browse->form));
  // The About box, centred on the screen, stays a window of its own.
  EXPECT_FALSE(main.childArea->Holds(main.about->form));
}

TEST_F(ModelToolsTest, TheControlFileEntriesReachTheirTools) {
  frmMainMDI main("release", ProgramFolder(), "yes");
  ASSERT_TRUE(main.Form_Load());
  m_prompter.messages.clear();
  fs::create_directories(m_root.File("model"));
  // Copied out of the source tree, so that a tool writing beside its control file cannot change
  // the test data.
  for (const char* name : {"w2_con.npt", "bth_wb1.npt"}) {
    fs::copy_file(kData + "/one_wb/" + name, m_root.File(std::string("model/") + name));
  }
  // The input editor opens on the chosen control file, on its injection tab.
  m_prompter.AnswerFile(m_root.File("model/w2_con.npt"));
  main.mnuW2InputEditor->Choose();
  ASSERT_TRUE(main.inEditor);
  EXPECT_TRUE(main.inEditor->form.Loaded());
  // The caption shows the path in lower case, so the expected text is lowered too.
  EXPECT_EQ(main.inEditor->form.Caption(), "W2 Input Tools - Control File:  " + base::ToLower(m_root.File("model/w2_con.npt")));
  EXPECT_EQ(main.inEditor->lblNTr->Caption(), "#tribs specified in control file:  12");
  // The entries whose tools are built open them: Run Management its window, the comparison its
  // dialog for the first file (cancelled here, which leaves it without a word).
  m_prompter.messages.clear();
  main.mnuRunMgmt->Choose();
  ASSERT_TRUE(main.runMgmt);
  EXPECT_TRUE(main.runMgmt->form.Loaded());
  // Counted and not cleared: the dialogs opened earlier stay in the list, and the comparison must
  // add exactly one. It has no answer queued and is therefore cancelled.
  const size_t dialogs = m_prompter.fileDialogs.size();
  main.mnuFileCompare->Choose();
  EXPECT_EQ(m_prompter.fileDialogs.size(), dialogs + 1);
  EXPECT_TRUE(m_prompter.messages.empty());
}

TEST_F(ModelToolsTest, CreateSpreadsheetWritesTheBuildFileOfTheChosenWaterbodyAndOpensItsWorkbook) {
  frmMainMDI main("release", ProgramFolder());
  ASSERT_TRUE(main.Form_Load());
  m_prompter.messages.clear();
  fs::create_directories(m_root.File("Two WB"));
  for (const char* name : {"w2_con.npt", "bth_wb1.npt", "bth_wb2.npt"}) {
    fs::copy_file(kData + "/two_wb/" + name, m_root.File(std::string("Two WB/") + name));
  }
  m_prompter.AnswerFile(m_root.File("Two WB/w2_con.npt"));
  // Below the range, above it, not a number, and at last a valid waterbody. Each refused entry
  // shows a message and asks again, which makes four inputs in all.
  for (const char* answer : {"0", "3", "abc", "2"}) m_prompter.AnswerInput(answer);
  // Three OKs for the three refusals and then Yes to opening the workbook. The prompter hands out
  // its answers in order, so the Yes has to come last.
  m_prompter.AnswerMessage(base::MsgResult::OK);
  m_prompter.AnswerMessage(base::MsgResult::OK);
  m_prompter.AnswerMessage(base::MsgResult::OK);
  m_prompter.AnswerMessage(base::MsgResult::Yes);
  main.mnuCreateXLS->Choose();

  ASSERT_EQ(m_prompter.inputs.size(), 4u);
  EXPECT_EQ(m_prompter.inputs[0].prompt, "Select a waterbody from 1 to 2");
  EXPECT_EQ(m_prompter.inputs[0].title, "Select Waterbody");
  EXPECT_EQ(m_prompter.inputs[0].defaultText, "");
  ASSERT_EQ(m_prompter.messages.size(), 4u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(m_prompter.messages[i].prompt, "Bad entry.  Try again!.");
  const std::string book = m_root.File("Two WB/BuildFile.xlsx"), text = m_root.File("Two WB/BuildFile.txt");
  // The question shows the folder in lower case, while the files are written and opened under
  // their real path.
  const std::string shown = base::ToLower(m_root.File("Two WB"));
  EXPECT_EQ(m_prompter.messages[3].prompt, "Your spreadsheet text file is:\r" + shown +
                                               "/BuildFile.xlsx\r\rA tab-delimited text version is:\r" + shown +
                                               "/BuildFile.txt\r\rOpen the Excel file now?");
  EXPECT_EQ(m_prompter.messages[3].buttons, base::MsgButtons::YesNo);
  EXPECT_EQ(m_prompter.messages[3].icon, base::MsgIcon::Question);
  // The last element is the program's argument, the workbook; the folder it starts in is not
  // checked here.
  EXPECT_EQ(AwaitStart("xdg-open").back(), book);
  // Row 5 is waterbody 2's: the surface of its first segment, 8, and its bottom.
  const std::vector<std::string> row5 = base::Split(base::Split(m_root.ReadPath(text), '\n')[4], '\t');
  // The expected text is formed from the model just read, so the test follows the data file and
  // repeats no number from it.
  EXPECT_EQ(row5[0], DefaultNumberText(main.model.description.grid.ELWS[8]));
  EXPECT_EQ(row5[1], "1190");
  EXPECT_TRUE(fs::exists(book));
}

TEST_F(ModelToolsTest, BuildIcWritesTheProfileFileOfTheChosenWorkbookAndAsksBeforeReplacingIt) {
  frmMainMDI main("release", ProgramFolder());
  ASSERT_TRUE(main.Form_Load());
  // main works on its own model and not on m_model, so the stub editor has to be named here again,
  // and after Form_Load, which brings in the settings file's editor.
  main.model.settings.editor = m_root.File("tools/editor");  // in place of the settings file's
  m_prompter.messages.clear();
  fs::create_directories(m_root.File("Two WB"));
  for (const char* name : {"w2_con.npt", "bth_wb1.npt", "bth_wb2.npt"}) {
    fs::copy_file(kData + "/two_wb/" + name, m_root.File(std::string("Two WB/") + name));
  }
  fs::copy_file(SOURCE_ROOT "/tests/interface/buildic/data/buildic.xls", m_root.File("Two WB/Field.xls"));
  m_prompter.AnswerFile(m_root.File("Two WB/w2_con.npt"));
  main.Toolbar1_ButtonClick("ID_BuildIC");
  ASSERT_TRUE(main.buildIC);
  // A reference to the window itself, which is valid only while main keeps the same object; the
  // address check after Browse confirms that it does.
  frmBuildIC& window = *main.buildIC;
  EXPECT_TRUE(window.form.Visible());
  EXPECT_EQ(window.txtCon->Text(), m_root.File("Two WB/w2_con.npt"));
  // The workbook box starts with the control file's folder alone, so the test has to fill in the
  // full path before reading.
  EXPECT_EQ(window.txtBuildIC->Text(), m_root.File("Two WB"));

  window.txtBuildIC->SetText(m_root.File("Two WB/Field.xls"));
  window.cmdReadBuildIC->Press();
  const std::string lpr = m_root.File("Two WB/lpr.allsegs.fromspreadsheet.npt");
  // The profile file does not exist yet, so the first press writes it without a question. The
  // second press, further down, finds one and asks.
  EXPECT_TRUE(m_prompter.messages.empty());
  EXPECT_EQ(EditorRecord().args, std::vector<std::string>{lpr});
  const std::string written = m_root.ReadPath(lpr);
  EXPECT_TRUE(written.starts_with("Longitudinal file of vertical profiles for ICs\r\nSegment 2\r\nTemperature  TIN"));
  EXPECT_NE(written.find("Segment 9\r\nDO          DOIN"), std::string::npos);

  // No to the question leaves the file as it was.
  m_root.Write("Two WB/lpr.allsegs.fromspreadsheet.npt", "older\r\n");
  // Queued after a marker text was written into the file, so that an overwrite in spite of No
  // would show.
  m_prompter.AnswerMessage(base::MsgResult::No);
  window.cmdReadBuildIC->Press();
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt,
            "This procedure will overwrite a previous file named:.\r\r" + lpr + "\r\rContinue?");
  EXPECT_EQ(m_prompter.messages[0].buttons, base::MsgButtons::YesNo);
  EXPECT_EQ(m_root.ReadPath(lpr), "older\r\n");
  EXPECT_EQ(window.sbrStatus->PanelText(1), "Build IC operation aborted by user.");

  // Browse reads another control file into the same window.
  fs::create_directories(m_root.File("Other"));
  for (const char* name : {"w2_con.npt", "bth_wb1.npt"}) {
    fs::copy_file(kData + "/one_wb/" + name, m_root.File(std::string("Other/") + name));
  }
  m_prompter.AnswerFile(m_root.File("Other/w2_con.npt"));
  window.cmdBrowseCon->Press();
  // Browse refills the window in place; a replaced window would have another address and leave the
  // reference above dangling.
  EXPECT_EQ(main.buildIC.get(), &window);
  EXPECT_EQ(window.txtCon->Text(), m_root.File("Other/w2_con.npt"));
  // The shared model was replaced along with the window's texts: the grid is now that of the
  // one-waterbody example.
  EXPECT_EQ(main.model.description.grid.NCol, 9);
  window.cmdClose->Press();
  // Closing unloads the form, but the object still belongs to main, so it can still be asked.
  EXPECT_FALSE(window.form.Loaded());
}

TEST_F(ModelToolsTest, TheBatchListIsSavedOnlyByAddingAndHoldsAHundredRuns) {
  // Neither program is created: the list takes a path as text without needing a file behind it.
  const std::string first = m_root.File("r1/w2_ms.exe"), second = m_root.File("r2/w2_ms.exe");
  frmBatchW2 batch(m_model.settings);
  batch.Form_Load();
  EXPECT_EQ(batch.form.Caption(), "Run Batch W2 Simulations");
  // The Close button under the frames is whole.
  EXPECT_GE(batch.form.ScaleHeight(), batch.cmdClose->Top() + batch.cmdClose->Height());
  EXPECT_NEAR(batch.form.ScaleWidth(), 12105, 15);
  // Mode 1 is the one preset; the test that runs the batch one after the other has to switch to
  // mode 0.
  EXPECT_TRUE(batch.optRunMode[1]->Value());
  EXPECT_EQ(batch.lstRuns->ListCount(), 0);
  m_prompter.AnswerFile(first);
  m_prompter.AnswerFile(second);
  batch.cmdBrowse->Press();
  batch.cmdBrowse->Press();
  // Both additions have reached the file, in the order they were made, with one path to a line.
  EXPECT_EQ(m_root.ReadPath(UserFolder() + "/batchlist.txt"), first + "\r\n" + second + "\r\n");
  EXPECT_EQ(m_prompter.fileDialogs[0].title, "Select W2 Model to Run");

  // Removing and clearing leave the file as it was: the runs come back in a new window.
  batch.lstRuns->SetListIndex(0);
  batch.cmdRemove->Press();
  EXPECT_EQ(batch.lstRuns->ListCount(), 1);
  // Removing a run also drops the selection, so a second press must not take the run that moved up
  // into its place.
  batch.cmdRemove->Press();  // nothing selected
  EXPECT_EQ(batch.lstRuns->ListCount(), 1);
  batch.cmdClearList->Press();
  EXPECT_EQ(batch.lstRuns->ListCount(), 0);
  batch.cmdRunBatch->Press();  // an empty list starts nothing and says nothing
  EXPECT_TRUE(m_prompter.messages.empty());
  batch.cmdClose->Press();
  // A new window reads the saved file, so both runs return although the first window's list was
  // emptied.
  frmBatchW2 again(m_model.settings);
  again.Form_Load();
  ASSERT_EQ(again.lstRuns->ListCount(), 2);
  // List counts from 0, so index 1 is the second run added.
  EXPECT_EQ(again.lstRuns->List(1), second);

  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += "/runs/r" + std::to_string(i) + "/w2_ms.exe\r\n";
  // The same file as UserFolder() + "/batchlist.txt", here named from the test's root folder.
  Put("home/Documents/Tez_w2v4.0/batchlist.txt", hundred);
  frmBatchW2 full(m_model.settings);
  full.Form_Load();
  // The run that would be number 101: it is refused with the message, and neither the list nor the
  // file changes.
  m_prompter.AnswerFile(first);
  full.cmdBrowse->Press();
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "Max. number runs in batch list is 100.  No more allowed.");
  EXPECT_EQ(full.lstRuns->ListCount(), 100);
  EXPECT_EQ(m_root.ReadPath(UserFolder() + "/batchlist.txt"), hundred);

  // A list edited by hand past the limit loads its first hundred runs with the same message.
  const std::string more = hundred + "/runs/r100/w2_ms.exe\r\n/runs/r101/w2_ms.exe\r\n";
  Put("home/Documents/Tez_w2v4.0/batchlist.txt", more);
  frmBatchW2 tooLong(m_model.settings);
  tooLong.Form_Load();
  // Two, because the message of the full list before is still in the prompter.
  ASSERT_EQ(m_prompter.messages.size(), 2u);
  EXPECT_EQ(m_prompter.messages[1].prompt, "Max. number runs in batch list is 100.  No more allowed.");
  ASSERT_EQ(tooLong.lstRuns->ListCount(), 100);
  // The last of the hundred kept, numbered from 0; r100 and r101 are left out.
  EXPECT_EQ(tooLong.lstRuns->List(99), "/runs/r99/w2_ms.exe");
  // Loading only shortens the list in the window. The file keeps its 102 lines until a run is
  // added.
  EXPECT_EQ(m_root.ReadPath(UserFolder() + "/batchlist.txt"), more);
}

TEST_F(ModelToolsTest, TheBatchWindowStartsItsRunsInTheChosenMode) {
  // Both runs sleep before they end, so if they were started together the second would begin
  // before the first was over, and the comparison of their times would fail.
  const std::string first = testing::MakeRunFolder(m_root, "r1", "run1", {}, "sleep 500\n");
  const std::string second = testing::MakeRunFolder(m_root, "r2", "run2", {}, "sleep 500\n");
  Put("home/Documents/Tez_w2v4.0/batchlist.txt", first + "\r\n" + second + "\r\n");
  frmMainMDI main("release", ProgramFolder());
  ASSERT_TRUE(main.Form_Load());
  main.Toolbar1_ButtonClick("ID_RunBatchW2");
  ASSERT_TRUE(main.batch);
  // Mode 0 runs the batch one after the other, where the preset mode 1 would not suit the check of
  // the times below.
  main.batch->optRunMode[0]->SetValue(true);
  main.batch->cmdRunBatch->Press();
  const StubRecord a = StubModel::AwaitEnd(first), b = StubModel::AwaitEnd(second);
  // Checked before the times are compared, since the end of a run that never finished would mean
  // nothing.
  ASSERT_TRUE(a.ended && b.ended);
  EXPECT_GE(b.start, a.end);
  // The process is left in the folder of the last run.
  EXPECT_EQ(fs::current_path(), fs::path(m_root.File("r2")));
}

TEST_F(ModelToolsTest, PreCopiesItsMasterIntoTheRunFolderAndListsWhatItWrote) {
  // This is only the master. RunPre copies it into the folder of the chosen control file and runs
  // the copy there.
  StubModel::Install(ProgramFolder() + "/w2/utils/pre.exe");
  Put("run/w2_con.npt", "");
  // Left over from an earlier check. This run writes errors only, so the empty warnings list below
  // shows that the old file was not read as a new result.
  Put("run/pre.wrn", "a stale warning\r\n");
  // The copy reads its steps beside itself: it writes errors only.
  Put("run/pre.exe.do", "line pre.err ERROR - bad card\nline pre.err ERROR - second\n");
  m_prompter.AnswerFile(m_root.File("run/w2_con.npt"));
  std::optional<PreResults> results = RunPre(m_model.settings);
  ASSERT_TRUE(results);
  EXPECT_EQ(m_prompter.fileDialogs[0].title, "Select W2 control file (or pre.exe program) to run");
  EXPECT_EQ(results->runFolder, m_root.File("run"));
  EXPECT_TRUE(results->warnings.empty());
  EXPECT_EQ(results->errors, (std::vector<std::string>{"ERROR - bad card", "ERROR - second"}));
  EXPECT_TRUE(fs::exists(m_root.File("run/pre.exe")));
  // The record lies beside the program that ran, so it tells the copy from the master: the copy
  // was started in the run folder, and the master was not started at all.
  EXPECT_EQ(StubModel::Read(m_root.File("run/pre.exe")).folder, m_root.File("run"));
  EXPECT_FALSE(StubModel::Read(ProgramFolder() + "/w2/utils/pre.exe").started);

  frmShowPRE shown;
  // Before Fill the caption names no folder; Fill adds the run folder and both lists.
  EXPECT_EQ(shown.form.Caption(), "PRE Results");
  EXPECT_NEAR(shown.form.ScaleWidth(), 14220, 15);
  EXPECT_NEAR(shown.form.ScaleHeight(), 7410, 15);
  shown.Fill(*results);
  EXPECT_EQ(shown.form.Caption(), "PRE Results for " + m_root.File("run"));
  EXPECT_EQ(shown.lstERR->ListCount(), 2);
  EXPECT_EQ(shown.lstWRN->ListCount(), 0);
  EXPECT_EQ(shown.lstERR->Font().name, "courier");
}

TEST_F(ModelToolsTest, PreRefusesWhatItCannotRunWithItsMessages) {
  Put("run/w2_con.npt", "");
  Put("run/notes.txt", "");
  Put("run/pre.wrn", "kept");
  Put("other/pre.exe", "not a program");
  // The answers are used in this order by the three calls: a wrong extension, a control file with
  // no checker to be found, and a pre.exe that cannot be started.
  m_prompter.AnswerFile(m_root.File("run/notes.txt"));
  m_prompter.AnswerFile(m_root.File("run/w2_con.npt"));
  m_prompter.AnswerFile(m_root.File("other/pre.exe"));
  EXPECT_FALSE(RunPre(m_model.settings));
  EXPECT_FALSE(RunPre(m_model.settings));
  EXPECT_FALSE(RunPre(m_model.settings));
  ASSERT_EQ(m_prompter.messages.size(), 3u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "File selected is not .exe or .npt file extension");
  // This test installs no master, and the run folder holds no pre.exe either, so both places that
  // are searched come up empty.
  EXPECT_EQ(m_prompter.messages[1].prompt, ProgramFolder() + "/w2/utils/pre.exe\r\rnot found, and no pre.exe found "
                                           "in local folder with control file!\r\rOperation will be aborted.");
  // A checker that cannot start is reported rather than shown as a clean check.
  EXPECT_EQ(m_prompter.messages[2].prompt,
            "Error 70 Permission denied\r\rusing ExecCmd routine.\r\r" + m_root.File("other/pre.exe"));
  // When no checker runs, the earlier results are left as they were; only a check that goes ahead
  // does away with them.
  EXPECT_EQ(m_root.ReadPath(m_root.File("run/pre.wrn")), "kept");
}

TEST_F(ModelToolsTest, MetricsReplacesTheOldTableAndHandsTheNewOneToTheEditor) {
  // The second argument gives the stub its steps: it writes one line into metrics.txt in the
  // folder it is started in.
  StubModel::Install(ProgramFolder() + "/metrics.exe", "line metrics.txt new table\n");
  Put("run/run1.w2p", "");
  Put("run/metrics.txt", "old table\r\n");
  m_prompter.AnswerFile(m_root.File("run/run1.w2p"));
  MetricsTable(m_model.settings);
  EXPECT_EQ(m_prompter.fileDialogs[0].title, "Select VESK Plot File");
  EXPECT_EQ(m_prompter.fileDialogs[0].filter, "VESK Plot Files (*.w2p)|*.w2p");
  // Unlike the checker, this program is not copied: its record stays in the program folder, while
  // its working folder is that of the chosen plot file.
  const StubRecord metrics = StubModel::Read(ProgramFolder() + "/metrics.exe");
  EXPECT_TRUE(metrics.ended);  // waited for
  EXPECT_EQ(metrics.folder, m_root.File("run"));
  EXPECT_EQ(metrics.args, std::vector<std::string>{m_root.File("run/run1.w2p")});
  // Only the new line is there, so the old table was replaced and not added to.
  EXPECT_EQ(m_root.ReadPath(m_root.File("run/metrics.txt")), "new table\r\n");
  EXPECT_EQ(EditorRecord().args, std::vector<std::string>{m_root.File("run/metrics.txt")});
  EXPECT_TRUE(m_prompter.messages.empty());
}

TEST_F(ModelToolsTest, MetricsWithoutItsProgramOrItsTableSaysSoAndOpensNothing) {
  Put("run/run1.w2p", "");
  Put("run/metrics.txt", "old table\r\n");
  // The first call meets no program at all. The second finds one that ends without writing a
  // table, which needs a message of its own because the start itself succeeded.
  m_prompter.AnswerFile(m_root.File("run/run1.w2p"));
  MetricsTable(m_model.settings);
  StubModel::Install(ProgramFolder() + "/metrics.exe");  // writes no table
  m_prompter.AnswerFile(m_root.File("run/run1.w2p"));
  MetricsTable(m_model.settings);
  ASSERT_EQ(m_prompter.messages.size(), 2u);
  EXPECT_EQ(m_prompter.messages[0].prompt,
            "Error 53 File not found\r\rusing ExecCmd routine.\r\r" + ProgramFolder() + "/metrics.exe");
  EXPECT_EQ(m_prompter.messages[1].prompt,
            "The metrics program ended without writing its table:\r\r" + m_root.File("run/metrics.txt"));
  // The old table is gone even though no new one came; left in place, it could be taken for the
  // result of this run.
  EXPECT_FALSE(fs::exists(m_root.File("run/metrics.txt")));
  // Asks whether a start follows within a short time, since waiting for the editor to end would
  // make no sense when none is expected.
  EXPECT_FALSE(StubModel::StartsSoon(m_model.settings.editor));
}

}  // namespace
}  // namespace tez

namespace tez {
namespace {

TEST_F(ModelToolsTest, NewBuildOpensTheBuilderOnTheChosenBuildFileAndReopensItOnTheNextOne) {
  frmMainMDI main("release", ProgramFolder());
  ASSERT_TRUE(main.Form_Load());
  m_prompter.messages.clear();
  // The dialog is expected to start in this folder, so it is made first.
  fs::create_directories(UserFolder() + "/build");
  fs::create_directories(m_root.File("Res"));
  // Both names hold the same workbook, so only the run name and the path shown can tell which of
  // them was read.
  fs::copy_file(SOURCE_ROOT "/samples/build/test.newbuild.xlsx", m_root.File("Res/Two.xlsx"));
  fs::copy_file(SOURCE_ROOT "/samples/build/test.newbuild.xlsx", m_root.File("Res/Other.xlsx"));

  m_prompter.AnswerFile(m_root.File("Res/Two.xlsx"));
  main.Toolbar1_ButtonClick("ID_NewBuild");
  ASSERT_EQ(m_prompter.fileDialogs.size(), 1u);
  // A reference into the prompter's list, used only until the next dialog is added to it.
  const base::FileDialogRequest& dialog = m_prompter.fileDialogs[0];
  EXPECT_EQ(dialog.title, "Specify Bathymetry Build File");
  EXPECT_EQ(dialog.filter, "Geom Builder files (*.xls*)|*.xls*|All files (*.*)|*.*");
  EXPECT_EQ(dialog.fileName, "test.newbuild.xlsx");
  EXPECT_EQ(dialog.initialFolder, UserFolder() + "/build");
  ASSERT_TRUE(main.chkBuild);
  EXPECT_EQ(main.chkBuild->form.Caption(), "Quick Build Template W2 Inputs For a New Reservoir");
  // The run name comes from the chosen file: Two.xlsx loses its extension and is lowered to two.
  EXPECT_EQ(main.chkBuild->txtRunName->Text(), "two");
  EXPECT_EQ(fs::current_path(), fs::path(m_root.File("Res")));

  // Choosing again while the window is open reads the new file into a fresh window.
  frmChkBuild* first = main.chkBuild.get();
  first->txtICTemp->SetText("12.5");
  m_prompter.AnswerFile(m_root.File("Res/Other.xlsx"));
  main.mnuRunW2InputBuilder->Choose();
  ASSERT_TRUE(main.chkBuild);
  EXPECT_EQ(main.chkBuild->txtRunName->Text(), "other");
  // The 12.5 typed into the first window is gone and 10.0 is shown, so nothing was carried over
  // from it.
  EXPECT_EQ(main.chkBuild->txtICTemp->Text(), "10.0");
  EXPECT_EQ(main.chkBuild->lblBuildFile->Caption(), m_root.File("Res/Other.xlsx"));
  EXPECT_TRUE(m_prompter.messages.empty());

  // Cancel leaves the window as it is.
  main.mnuRunW2InputBuilder->Choose();
  // No answer was queued for this last choice, so the dialog is cancelled and the window still
  // shows the second file.
  EXPECT_EQ(main.chkBuild->txtRunName->Text(), "other");
}

}  // namespace
}  // namespace tez
