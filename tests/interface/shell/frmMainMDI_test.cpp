/*
 * Drives the main window through Form_Load and its menu and toolbar entries, inside the temporary
 * home and program folders of the fixture. Form_Load settles the user folder, tez.ini, the model's
 * settings and what the edition shows; the tests then read these back from the window, the file
 * and the scripted prompter. Programs are replaced by stubs that record their start. Only one
 * window can complete its load at a time, so a test that starts again first destroys the earlier
 * window. A first start gives one message about the new settings file, which later message counts
 * include.
 */
#include "interface/shell/frmMainMDI.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <chrono>

#include "interface/shell/Launching.h"
#include "platform/forms/Screen.h"
#include "platform/instance/SingleInstance.h"
#include "platform/sound/WavPlayer.h"
#include "tests/interface/shell/ShellFixture.h"

namespace tez {
namespace {

using testing::ShellFixture;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Searches the keys instead of asking for visibility, because Keys() also lists hidden buttons:
// this tells a button that was never added from one that is hidden.
bool HasInputToolsButton(const forms::Toolbar& toolbar) {
  const std::vector<std::string> keys = toolbar.Keys();
  return std::ranges::find(keys, "ID_InputTools") != keys.end();
}

class MainWindowTest : public ShellFixture {
 protected:
  // Uses EXPECT_TRUE because the fatal ASSERT macros work only in functions that return void.
  // After a failed load the test therefore goes on with the window it gets.
  std::unique_ptr<frmMainMDI> Load(const std::string& edition = "release") {
    auto main = std::make_unique<frmMainMDI>(edition, ProgramFolder());
    EXPECT_TRUE(main->Form_Load());
    return main;
  }
  // The file a first start must write. Four of the keys name the fixture's xdg-open stub, which
  // comes first on PATH, so the result does not depend on the programs installed on the machine.
  std::string ExpectedSettingsFile() const {
    const std::string opener = Opener();
    return "[tez]\r\nEditor=" + opener + "\r\nPlotsExePath=" + ProgramFolder() + "/vesk32\r\nWebBrowser=" + opener +
           "\r\nCompileString=FL32 w2_ms.for veskw2.for\r\nAVIViewer=" + opener +
           "\r\nPSUGUI=c:\\program files\\z2edovire v3.1\\z2edovire31.exe\r\nAcrobatReader=" + opener + "\r\n";
  }
};

TEST_F(MainWindowTest, FirstStartMakesTheUserFolderAndTheSettingsFile) {
  auto main = Load();
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "not found, so creating TZXini=" + UserFolder() + "/tez.ini");
  EXPECT_EQ(m_prompter.messages[0].icon, base::MsgIcon::None);
  EXPECT_EQ(m_root.ReadPath(UserFolder() + "/tez.ini"), ExpectedSettingsFile());
  EXPECT_EQ(fs::current_path(), fs::path(UserFolder()));
  EXPECT_EQ(main->model.settings.userFolder, UserFolder());
  EXPECT_EQ(main->model.settings.settingsFile, UserFolder() + "/tez.ini");
  EXPECT_EQ(main->model.settings.editor, Opener());
  EXPECT_EQ(main->model.settings.plotsExePath, ProgramFolder() + "/vesk32");
  EXPECT_EQ(main->model.settings.guiEditor, "c:\\program files\\z2edovire v3.1\\z2edovire31.exe");
  EXPECT_EQ(main->model.settings.compileString, "FL32 w2_ms.for veskw2.for");
  EXPECT_EQ(main->model.excel.excelVersion, kSpreadsheetVersion);
  // std::stod throws when the text does not begin with a number, so this also checks that the
  // version is numeric.
  EXPECT_GE(std::stod(main->model.excel.excelVersion), 12.0);

  // A second start reads the file it finds and says nothing.
  base::ScriptedPrompter again;
  // The second window may be constructed while the first exists, but the first must be gone before
  // Form_Load, which otherwise returns false for a later start.
  frmMainMDI second("release", ProgramFolder());
  main.reset();
  EXPECT_TRUE(second.Form_Load());
  EXPECT_TRUE(again.messages.empty());
  EXPECT_EQ(m_root.ReadPath(UserFolder() + "/tez.ini"), ExpectedSettingsFile());
}

TEST_F(MainWindowTest, ReleaseEditionShowsItsCaptionStatusMenusAndPlace) {
  auto main = Load();
  EXPECT_EQ(main->form.Caption(), "Tez-VESK Modeling System UI for CE-QUAL-W2 v4.0");
  EXPECT_EQ(main->StatusBar1->PanelText(3), "W2  v4.0");
  EXPECT_EQ(main->StatusBar1->PanelText(1), "");
  EXPECT_EQ(main->form.Left(), 0);
  EXPECT_EQ(main->form.Top(), 0);
  EXPECT_EQ(main->form.Width(), forms::Screen::Width());
  EXPECT_EQ(main->form.Height(), 5265);

  struct Item {
    forms::MenuItem* item;
    const char* caption;
    bool visible;
  };
  // Hidden entries are listed as well: their menu items exist with a caption and are merely not
  // visible.
  const Item items[] = {
      {main->mnuRunW2InputBuilder.get(), "&New Build...", true},
      {main->mnuBackCalc.get(), "&Back Calculate Inflow...", false},
      {main->mnuBuildIC.get(), "&Build IC...", true},
      {main->mnuFindMet.get(), "&Find Met Station...", true},
      {main->mnuFilePSUGUI.get(), "&Run DEZ GUI...", false},
      {main->mnuRunPRE.get(), "&Run PRE...", false},
      {main->mnuBar00147.get(), "-", true},
      {main->mnuRunBatch.get(), "Run &Batch...", true},
      {main->mnuCompile.get(), "&Compile...", false},
      {main->mnuPSUGUI.get(), "&DEZ GUI...", false},
      {main->mnuPlots.get(), "&VESK Graphics Output...", true},
      {main->mnuW2Manual.get(), "&Download W2 Manual", true},
      {main->mnuExit.get(), "&Exit!", true},
  };
  for (const Item& i : items) {
    EXPECT_EQ(i.item->Caption(), i.caption);
    EXPECT_EQ(i.item->Visible(), i.visible) << i.caption;
  }
  const std::vector<std::string> keys = {"ID_NewBuild", "ID_ViewBath", "ID_BuildIC",    "ID_FindMet",
                                         "ID_PSUGUI",   "ID_PRE",      "ID_OpenInputFile", "ID_RunW2",      "ID_RunBatchW2",
                                         "ID_OpenOutputFile", "ID_RunVESK", "ID_ViewAVI"};
  EXPECT_EQ(main->Toolbar1->Keys(), keys);
  for (const std::string& key : keys) {
    // These two buttons follow their menu items, mnuFilePSUGUI and mnuRunPRE, which are hidden in
    // this edition too.
    const bool hidden = key == "ID_PSUGUI" || key == "ID_PRE";
    EXPECT_EQ(main->Toolbar1->ButtonVisible(key), !hidden) << key;
  }
  EXPECT_EQ(main->Toolbar1->Caption("ID_ViewAVI"), "View .AVI");
  EXPECT_EQ(main->Toolbar1->ToolTipText("ID_NewBuild"), "Quickly build working W2 inputs for new model.");
}

TEST_F(MainWindowTest, EditionsSwitchBackCalculationAndBatchRuns) {
  struct Case {
    const char* edition;
    bool backCalc, batch;
  };
  // Back calculation shows only in "research", and batch runs are missing only in "trial". Each
  // window is destroyed at the end of its pass, which lets the next one load.
  for (const Case& c : {Case{"release", false, true}, Case{"research", true, true}, Case{"trial", false, false}}) {
    frmMainMDI main(c.edition, ProgramFolder());
    ASSERT_TRUE(main.Form_Load()) << c.edition;
    EXPECT_EQ(main.mnuBackCalc->Visible(), c.backCalc) << c.edition;
    EXPECT_EQ(main.mnuRunBatch->Visible(), c.batch) << c.edition;
    EXPECT_EQ(main.Toolbar1->ButtonVisible("ID_RunBatchW2"), c.batch) << c.edition;
    EXPECT_EQ(main.model.settings.runBatchOn, c.batch ? "yes" : "no") << c.edition;
    EXPECT_TRUE(main.mnuBar00147->Visible()) << c.edition;
    EXPECT_TRUE(main.mnuRunW2InputBuilder->Visible()) << c.edition;
    // The input editor's switch is off in every edition: it has neither menu item nor button.
    EXPECT_EQ(main.mnuW2InputEditor, nullptr) << c.edition;
    EXPECT_FALSE(HasInputToolsButton(*main.Toolbar1)) << c.edition;
  }
}

TEST_F(MainWindowTest, TheInputEditorsSwitchGivesItsMenuItemAndButton) {
  // The third argument is the input editor's switch. With "yes" the menu item is created and the
  // button added; without the argument mnuW2InputEditor stays null.
  frmMainMDI main("release", ProgramFolder(), "yes");
  ASSERT_TRUE(main.Form_Load());
  ASSERT_NE(main.mnuW2InputEditor, nullptr);
  EXPECT_EQ(main.mnuW2InputEditor->Caption(), "&Mass Injection...");
  EXPECT_TRUE(main.mnuW2InputEditor->Visible());
  ASSERT_TRUE(HasInputToolsButton(*main.Toolbar1));
  EXPECT_TRUE(main.Toolbar1->ButtonVisible("ID_InputTools"));
  EXPECT_EQ(main.Toolbar1->Caption("ID_InputTools"), "Injection");
  EXPECT_EQ(main.Toolbar1->ToolTipText("ID_InputTools"), "Use heat/mass injection tool.");
}

TEST_F(MainWindowTest, SettingsFileFaultsAreWarnedInReadingOrder) {
  fs::create_directories(UserFolder());
  // No WebBrowser and no AVIViewer lines; a blank post-processor path.
  m_root.Write("home/Documents/Tez_w2v4.0/tez.ini",
               "[tez]\r\nEditor=/bin/ed\r\nPlotsExePath=   \r\nCompileString=x\r\nPSUGUI=p\r\nAcrobatReader=a\r\n");
  auto main = Load();
  // The messages follow the order in which the keys are read, not their order in the file:
  // WebBrowser comes before PlotsExePath. A missing line gives Error 3 and a blank value Error 2,
  // with the same wording after it.
  ASSERT_EQ(m_prompter.messages.size(), 3u);
  EXPECT_EQ(m_prompter.messages[0].prompt, "Error 3 in Readini... WebBrowser= line not found in tez.ini");
  EXPECT_EQ(m_prompter.messages[1].prompt, "Error 2 in Readini... PlotsExePath= line not found in tez.ini");
  EXPECT_EQ(m_prompter.messages[2].prompt, "Error 3 in Readini... AVIViewer= line not found in tez.ini");
  EXPECT_EQ(main->model.settings.webBrowser, "");
  EXPECT_EQ(main->model.settings.aviViewer, "");
  EXPECT_EQ(main->model.settings.editor, "/bin/ed");
  // The blank path falls back to the program folder's vesk32, even though this test puts no such
  // file there.
  EXPECT_EQ(main->model.settings.plotsExePath, ProgramFolder() + "/vesk32");

  // A post-processor path that names no file falls back without a word.
  m_root.Write("home/Documents/Tez_w2v4.0/tez.ini",
               "[tez]\r\nEditor=e\r\nPlotsExePath=/nowhere/vesk32\r\nWebBrowser=w\r\nCompileString=c\r\n"
               "AVIViewer=v\r\nPSUGUI=p\r\nAcrobatReader=a\r\n");
  base::ScriptedPrompter quiet;
  // The first window has to go before the next load, or that load would end as a later start.
  main.reset();
  auto again = Load();
  EXPECT_TRUE(quiet.messages.empty());
  EXPECT_EQ(again->model.settings.plotsExePath, ProgramFolder() + "/vesk32");
}

TEST_F(MainWindowTest, AUserFolderThatCannotBeMadeEndsTheStartInOrder) {
  // A plain file in the place of the parent folder makes the creation fail whatever rights the
  // user running the tests has.
  m_root.Write("home/Documents", "a file where the documents folder should be");
  frmMainMDI main("release", ProgramFolder());
  EXPECT_FALSE(main.Form_Load());
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  // rfind with position 0 tests for a prefix, so the reason given after the bracket is not
  // compared.
  EXPECT_EQ(m_prompter.messages[0].prompt.rfind("The user folder\r\r" + UserFolder() + "\r\rcannot be created (", 0),
            0u);
  EXPECT_EQ(m_prompter.messages[0].icon, base::MsgIcon::Exclamation);
}

TEST_F(MainWindowTest, TheWindowKeepsItsMinimumSizeOnlyInTheNormalState) {
  auto main = Load();
  // Both measures are below the minimum, so the form is set back to 9165 by 1740. The same kind of
  // resize while minimized must go through, as forcing the minimum there would fight the minimized
  // state.
  main->form.UserResized(100, 40);
  EXPECT_EQ(main->form.Width(), 9165);
  EXPECT_EQ(main->form.Height(), 1740);
  main->form.SetState(forms::WindowState::Minimized);
  main->form.UserResized(50, 20);
  EXPECT_LT(main->form.Width(), 9165);
}

TEST_F(MainWindowTest, AboutBoxShowsTheThreeVersions) {
  auto main = Load();
  // The about box exists once the main window has loaded, before anyone opens it, so its labels
  // can already be read.
  ASSERT_TRUE(main->about);
  EXPECT_EQ(main->about->lblVerTez->Caption(), "v3.51");
  main->mnuAbout->Choose();
  frmAbout& about = *main->about;
  EXPECT_TRUE(about.form.Visible());
  EXPECT_EQ(about.form.Caption(), "About the Tez-VESK Interfaces for W2");
  EXPECT_EQ(about.lblHeading->Caption(), "Tez");
  EXPECT_EQ(about.lblSubheading->Caption(), "CE-QUAL-W2 Interface");
  EXPECT_EQ(about.lblTezLine->Caption(), "Tez - W2 Reservoir Model Interface and Pre-Processor");
  EXPECT_EQ(about.lblW2Line->Caption(), "CE-QUAL-W2 - 2D Reservoir Water Quality Model");
  EXPECT_EQ(about.lblCredit->Caption(), "Zurudizi Rudav Ezededovud");
  EXPECT_EQ(about.lblVerVESK->Caption(), "v3.51");
  EXPECT_EQ(about.lblVerW2->Caption(), "v4.0");
  EXPECT_EQ(about.cmdClose->Caption(), "&OK");
  // Each caption must fit the width of its label, or its end would be cut off on screen.
  for (forms::Label* line : {about.lblTezLine.get(), about.lblVESKLine.get(), about.lblW2Line.get(),
                             about.lblCredit.get(), about.lblVerTez.get()}) {
    EXPECT_LE(about.form.TextWidth(line->Caption()), line->Width()) << line->Caption();
  }
  about.cmdClose->Press();
  EXPECT_FALSE(about.form.Loaded());
  // Closing unloads the form, and choosing the entry again must show it with its labels filled.
  // The checks go through main->about afresh, so they also hold if the box has been replaced.
  main->mnuAbout->Choose();
  EXPECT_TRUE(main->about->form.Visible());
  EXPECT_EQ(main->about->lblVerW2->Caption(), "v4.0");
}

TEST_F(MainWindowTest, ALaterStartEndsAndBringsTheFirstWindowBack) {
  auto main = Load();
  main->form.Show();
  main->form.SetState(forms::WindowState::Minimized);
  frmMainMDI later("release", ProgramFolder());
  EXPECT_FALSE(later.Form_Load());
  // Both windows live in this one process, so the wait has to run DoEvents for the first window to
  // handle the request to come back.
  testsupport::Await([&] { return main->form.State() == forms::WindowState::Normal; }, forms::Application::DoEvents);
  EXPECT_EQ(main->form.State(), forms::WindowState::Normal);
  EXPECT_TRUE(main->form.Visible());
  // The later copy read nothing: the first one's state is untouched.
  EXPECT_EQ(m_prompter.messages.size(), 1u);
  // The caption still ends in a blank because the version, "v4.0" after a full load, was never
  // added.
  EXPECT_EQ(later.form.Caption(), "Tez-VESK Modeling System UI for CE-QUAL-W2 ");
}

TEST_F(MainWindowTest, QuittingPlaysTheQuitSoundAtLevelOneAndReturnsPromptly) {
  // The program folder starts without the sound, so the real file is copied in for quitting to
  // play.
  fs::copy_file(SOURCE_ROOT "/interface/main/tez_quit.wav", ProgramFolder() + "/tez_quit.wav");
  auto main = Load();
  // Starts from full volume so that the level-one word found at the end can only have been set by
  // quitting.
  sound::SetVolume(0xFFFFFFFF);
  bool unloaded = false;
  main->form.UnloadEvent = [&] { unloaded = true; };
  const auto begin = Clock::now();
  main->mnuExit->Choose();
  EXPECT_LT(Clock::now() - begin, std::chrono::seconds(3));
  EXPECT_TRUE(unloaded);
  EXPECT_EQ(sound::Volume(), 0x10001000u);
}

TEST_F(MainWindowTest, ToolbarButtonsRunTheirMenuEntries) {
  MakeStub(ProgramFolder() + "/vesk32");
  auto main = Load();
  main->Toolbar1->Press("ID_RunVESK");
  // The record holds just the working folder, so the program was started in the user folder with
  // no arguments.
  EXPECT_EQ(AwaitStart("vesk32"), std::vector<std::string>{UserFolder()});
  // A hidden button does nothing.
  main->Toolbar1->Press("ID_PSUGUI");
  // The one message is that of the first start; the hidden button added none.
  EXPECT_EQ(m_prompter.messages.size(), 1u);
}

TEST_F(MainWindowTest, FindMetStartsTheFinderFromTheUserFolderWithThePathAsOneArgument) {
  MakeStub(ProgramFolder() + "/wendlor");
  auto main = Load();
  EXPECT_TRUE(fs::is_symlink(UserFolder() + "/wendlor"));
  // The blanks are deliberate. Split at them, "My Runs/Run A/w2_con.npt" would reach the stub as
  // three arguments and give a longer record than the two lines expected.
  const std::string run = m_root.File("My Runs/Run A");
  fs::create_directories(run);
  fs::copy_file(SOURCE_ROOT "/tests/interface/modelfiles/data/one_wb/w2_con.npt", run + "/w2_con.npt");
  m_prompter.AnswerFile(run + "/w2_con.npt");
  main->mnuFindMet->Choose();
  EXPECT_EQ(AwaitStart("wendlor"), (std::vector<std::string>{UserFolder(), run + "/w2_con.npt"}));
  EXPECT_EQ(m_prompter.messages.size(), 1u);

  // Only the link goes; the stub stays in the program folder. The error then shows that the finder
  // is started through the user folder, with no second try at the program folder.
  fs::remove(UserFolder() + "/wendlor");
  m_prompter.AnswerFile(run + "/w2_con.npt");
  main->mnuFindMet->Choose();
  ASSERT_EQ(m_prompter.messages.size(), 2u);
  EXPECT_EQ(m_prompter.messages[1].prompt,
            "Error 53 File not found\r\rstarting the program:\r\r" + UserFolder() + "/wendlor");
}

}  // namespace
}  // namespace tez
