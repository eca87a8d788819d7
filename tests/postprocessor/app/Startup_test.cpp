// Start-up prepares the data folder, reads the settings and the last portfolio and shows the item
// list; the exit asks about unsaved changes and writes the settings file.
#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>

#include "platform/base/Numbers.h"
#include "postprocessor/state.h"
#include "platform/forms/Screen.h"
#include "postprocessor/app/DataFolder.h"
#include "platform/base/TextFile.h"
#include "tests/support/DesktopOpenerStub.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

using Startup = AppTest;

// Each pair shows one way the name is found. "/opt/Models/Tez/Post" gives its last two levels with
// their capitals, "/opt/models/tezpost/" gives "tezpost" without the closing slash, and
// "/opt/w2/bin" has no such folder in it, so the fixed name "tez" is used.
TEST(DataFolderName, ComesFromTheProgramFolderOrIsTez) {
  struct Case {
    const char* programFolder;
    const char* name;
  } cases[] = {
      {"/opt/Models/Tez/Post", "Tez/Post"},  // the tail, two levels, in the path's letter case
      {"/opt/models/tezpost/", "tezpost"},
      {"/opt/w2/bin", "tez"},
  };
  for (const Case& c : cases) EXPECT_EQ(vesk::DataFolderName(c.programFolder), c.name) << c.programFolder;
}

TEST_F(Startup, FreshHomeGetsTheSeededSettingsAndOpensTheirPortfolio) {
  const std::string runs = scratch->File("runs");
  WriteRun(runs, "res1");
  const std::string fol = scratch->File("study.fol");
  WritePortfolio(fol, runs, "res1");
  // This is the short form of the settings file: the portfolio path comes first, then the units,
  // the SURFER word and a line of dashes. It has no window position, unlike the form that begins
  // with FORMSETUP.
  WriteText(programFolder + "/vesk.ini", {fol, "SI", "NOSURFER", "-----"});
  WriteText(programFolder + "/colormap.dat", {"2", "1,2,3", "4,5,6"});

  ASSERT_TRUE(Start());
  EXPECT_TRUE(std::filesystem::is_directory(dataFolder));
  // The copy must match the seed line for line, so starting the program may not rewrite the
  // settings in the longer form that the exit uses.
  EXPECT_EQ(ReadText(dataFolder + "/vesk.ini"), ReadText(programFolder + "/vesk.ini"));
  EXPECT_EQ(vesk::colorScale.scaleColorCount, 2) << "seeded colour map read from the data folder";
  EXPECT_EQ(Window().Caption(), "Portfolio: " + fol);
  EXPECT_EQ(vesk::portfolio.itemCount, 1);
  // One portfolio item gives two list lines, because "New Item" always follows the items. List
  // positions count from 0, so that line has index 1.
  ASSERT_EQ(Window().tlstitems.ListCount(), 2);
  EXPECT_EQ(Window().tlstitems.List(1), "New Item");
  EXPECT_EQ(Window().tlstitems.ListIndex(), 1) << "the New Item line is selected";
  EXPECT_EQ(vesk::programFlags.startingUp, 0);
  EXPECT_EQ(vesk::programFlags.ignoreEvents, 0);
  EXPECT_EQ(vesk::colorScale.exactGreyLevels, 255) << "a true-colour display shows every grey";
  EXPECT_TRUE(prompter->messages.empty());
}

// The two files name different portfolios. If the seed replaced the user's own file, the caption
// would name else.fol and the window size would not be the one checked here.
TEST_F(Startup, AnExistingSettingsFileIsKeptAndAnEmptyPortfolioLineLoadsNothing) {
  WriteText(programFolder + "/vesk.ini", {"/somewhere/else.fol", "SI", "NOSURFER", "-----"});
  // After FORMSETUP come left, top, width and height, then the portfolio, the units, the SURFER
  // word and the dashes. The empty sixth line is the portfolio, so no file is opened and no error
  // is shown.
  const std::vector<std::string> own{"FORMSETUP", " 0", " 0", " 12000", " 8500", "", "American", "NOSURFER", "-----"};
  WriteText(dataFolder + "/vesk.ini", own);

  ASSERT_TRUE(Start());
  EXPECT_EQ(ReadText(dataFolder + "/vesk.ini"), own);
  EXPECT_EQ(Window().Caption(), "Portfolio Management");
  EXPECT_EQ(vesk::portfolio.itemCount, 0);
  EXPECT_EQ(Window().Width(), 12000);
  EXPECT_EQ(Window().Height(), 8500);
  EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(Startup, ACorruptSettingsFileIsReportedAndWhatWasReadBeforeStays) {
  // The word "many" is what stops the reading. The path and the units value before it have been
  // taken by then, which is why the checks below find SI and not the "American" that a start
  // without settings ends up with.
  WriteText(dataFolder + "/vesk.ini", {"/somewhere/else.fol", " 1", "many", "-----"});
  ASSERT_TRUE(Start());
  ASSERT_EQ(prompter->messages.size(), 2u);
  EXPECT_EQ(prompter->messages[0].prompt, "Error reading vesk.ini file.\rFile may be corrupt.");
  EXPECT_EQ(prompter->messages[0].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(vesk::portfolio.portfolioUnits, "SI");
  EXPECT_EQ(vesk::programSettings.siUnits, 1);
  // The portfolio named before the error is still loaded.
  EXPECT_EQ(prompter->messages[1].prompt, "Error reading portfolio file\r");
  prompter->messages.clear();
}

// A pixel counts as 15 units here, so 800 pixels make the width of 12000. With no settings file
// and no seed, the two controls for earlier runs stay hidden.
TEST_F(Startup, WithoutSettingsTheWindowIs800PixelsWideCentredAndTheExitWritesDefaults) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Window().Width(), 12000);
  EXPECT_EQ(Window().Left(), (forms::Screen::Width() - 12000) / 2);
  EXPECT_FALSE(Window().oldrunlist.Visible());
  EXPECT_FALSE(Window().addline2.Visible());

  Window().cmdexit_Click();
  EXPECT_TRUE(prompter->messages.empty()) << "no question without changes";
  // The parameter turns each position into a whole number before it becomes text. The expected
  // lines are built from the window itself, since its position depends on the size of the screen.
  const auto text = [](int32_t v) { return base::NumberText(v); };
  EXPECT_EQ(ReadText(dataFolder + "/vesk.ini"),
            (std::vector<std::string>{"FORMSETUP", text(Window().Left()), text(Window().Top()), text(Window().Width()),
                                      text(Window().Height()), "", "American", "NOSURFER", "-----"}));
  EXPECT_EQ(vesk::startup.programClosing, 1);
  // Leaving the program has to unload the hidden forms too, not just the portfolio window that was
  // clicked.
  for (forms::Form* form : forms->AllForms()) EXPECT_FALSE(form->Loaded()) << form->Name();
}

TEST_F(Startup, ExitWritesAPortfolioOfTheDataFolderAsItsBareName) {
  WriteRun(dataFolder, "res1");
  WritePortfolio(dataFolder + "/study.fol", dataFolder, "res1");
  // The line after the dashes is a run file, and it is what makes oldrunlist visible below. The
  // word "surfer" is in small letters on purpose: it is accepted and comes back as "SURFER" at the
  // exit.
  WriteText(dataFolder + "/vesk.ini", {dataFolder + "/study.fol", "SI", "surfer", "-----", dataFolder + "/res1.w2p"});
  ASSERT_TRUE(Start());
  EXPECT_EQ(vesk::portfolio.itemCount, 1);
  EXPECT_TRUE(Window().oldrunlist.Visible());

  Window().cmdexit_Click();
  const auto lines = ReadText(dataFolder + "/vesk.ini");
  // Nine fixed lines and one run make ten. The portfolio loses its folder because it lies in the
  // data folder, while the run file on the last line keeps its full path.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "FORMSETUP");
  EXPECT_EQ(lines[5], "study.fol");
  EXPECT_EQ(lines[6], "SI");
  EXPECT_EQ(lines[7], "SURFER");
  EXPECT_EQ(lines[8], "-----");
  EXPECT_EQ(lines[9], dataFolder + "/res1.w2p");
}

TEST_F(Startup, CancelAtTheExitQuestionLeavesEverythingAsItWas) {
  ASSERT_TRUE(Start());
  vesk::portfolio.portfolioChanged = 1;
  prompter->AnswerMessage(base::MsgResult::Cancel);
  bool cancel = false;
  // Calling the handler directly takes the route of the close box, and its argument tells the
  // caller whether the window must stay open.
  Window().Form_QueryUnload(cancel);  // the close box

  EXPECT_TRUE(cancel);
  ASSERT_EQ(prompter->messages.size(), 1u);
  const base::MessageRequest& question = prompter->messages[0];
  EXPECT_EQ(question.prompt, "Changes have been made to the portfolio.\rSave the changes?");
  EXPECT_EQ(question.title, "Vesk");
  EXPECT_EQ(question.buttons, base::MsgButtons::YesNoCancel);
  EXPECT_EQ(question.icon, base::MsgIcon::Question);
  EXPECT_EQ(vesk::startup.exitCancelled, 1);
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);
  EXPECT_EQ(vesk::startup.programClosing, 0);
  EXPECT_TRUE(Window().Loaded());
  // This test puts no settings file in either folder, so one found here could only have been
  // written by the exit that was cancelled.
  EXPECT_FALSE(std::filesystem::exists(dataFolder + "/vesk.ini"));
}

TEST_F(Startup, YesAtTheExitQuestionWithTheSaveChooserCancelledKeepsTheProgramOpen) {
  const std::string runs = scratch->File("runs");
  WriteRun(runs, "res1");
  WritePortfolio(scratch->File("study.fol"), runs, "res1");
  WriteText(dataFolder + "/vesk.ini", {scratch->File("study.fol"), "SI", "NOSURFER", "-----"});
  ASSERT_TRUE(Start());
  // With no path to write to, a Yes has to ask for one through the chooser. The portfolio was
  // loaded from a file first so that there is an item which must survive the cancelled exit.
  vesk::portfolio.portfolioPath.clear();  // a portfolio never saved
  vesk::portfolio.portfolioChanged = 1;
  const auto before = ReadText(dataFolder + "/vesk.ini");
  prompter->AnswerMessage(base::MsgResult::Yes);
  // The step is queued before the click because the chooser opens and closes inside the click.
  // Command1 is the button that leaves this chooser without a file.
  modal->Then([](forms::Form& chooser) { static_cast<vesk::getfile&>(chooser).Command1.Press(); });

  Window().cmdexit_Click();
  EXPECT_EQ(modal->shownCaptions, std::vector<std::string>{"Save Portfolio"});
  EXPECT_EQ(vesk::startup.exitCancelled, 1);
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);
  EXPECT_EQ(vesk::portfolio.itemCount, 1);
  EXPECT_TRUE(Window().Loaded());
  EXPECT_EQ(ReadText(dataFolder + "/vesk.ini"), before) << "the settings file is written only on the way out";
}

// The start creates all the plot windows at once and keeps them hidden. Window and picture both
// carry the window number as their tag, and windows 5 and 6 use the smaller font.
TEST_F(Startup, PlotWindowsExistHiddenWithTheirNumbersAndFonts) {
  ASSERT_TRUE(Start());
  for (int w = 1; w <= 6; ++w) {
    vesk::window1& window = forms->PlotWindow(w);
    EXPECT_EQ(window.Tag(), std::to_string(w));
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(window.Picture1[14]->Tag(), std::to_string(w));
    EXPECT_EQ(window.Font().name, w <= 4 ? "MS Sans Serif" : "Small Fonts");
    EXPECT_FALSE(window.cmdqp.Visible());
  }
  EXPECT_EQ(forms->setupavi.lstrate.ListCount(), 10);
  EXPECT_EQ(forms->frmchange.lstsize.List(5), "2.00");
  EXPECT_EQ(forms->frmrate.Combo1.Text(), "3");
  EXPECT_EQ(vesk::programSettings.categoryColors[1], vesk::RgbColor(0, 0, 128));
  EXPECT_EQ(vesk::programSettings.categoryColors[12], vesk::RgbColor(255, 0, 0));
  EXPECT_EQ(vesk::programSettings.categoryColors[38], vesk::RgbColor(0, 0, 128));
  // A close request of a plot window while the program runs only returns to the portfolio window.
  bool cancel = false;
  forms->PlotWindow(3).Form_QueryUnload(cancel);
  EXPECT_TRUE(cancel);
  EXPECT_TRUE(Window().Visible());
}

TEST_F(Startup, AboutShowsTheBoxWithItsBurstsResetAndHelpNamesAMissingPage) {
  ASSERT_TRUE(Start());
  // The value 2 is left over on purpose: opening the box must bring it back to 0, and the queued
  // step checks that while the box is still open.
  vesk::startup.aboutBurstState[2] = 2;
  modal->Then([this](forms::Form&) {
    EXPECT_TRUE(forms->frmabt.Timer1.Enabled());
    EXPECT_EQ(vesk::startup.aboutBurstState[2], 0);
    forms->frmabt.Command1.Press();
  });
  Window().mnuAbout.Choose();
  EXPECT_EQ(modal->shownNames, std::vector<std::string>{"frmabt"});
  // The timer may run only while the box is shown, so it has to be off again after Command1 closes
  // it.
  EXPECT_FALSE(forms->frmabt.Timer1.Enabled());

  Window().mnuHelp.Choose();
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_EQ(prompter->messages[0].prompt, "Help file not found: " + programFolder + "/vesk.html");
}

TEST_F(Startup, HelpOpensTheProgramFoldersPageWhosePicturesLieBesideIt) {
  ASSERT_TRUE(Start());
  const std::string folder = VESK_PROGRAM_FOLDER, page = folder + "/vesk.html";
  const auto read = base::ReadBytes(page);
  ASSERT_TRUE(read) << page;
  const std::string& html = read.value();
  int pictures = 0;
  const std::regex source("src=\"([^\"]+)\"");
  for (std::sregex_iterator it(html.begin(), html.end(), source), end; it != end; ++it, ++pictures)
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/" + (*it)[1].str())) << (*it)[1].str();
  // Without this check a page in which the pattern finds no picture would pass, since the loop
  // above would then test nothing.
  EXPECT_GT(pictures, 0);

  const std::string record = scratch->File("opened.txt");
  // The folder is switched only after the start, so the start itself still used the test's own
  // program folder and just the help command sees the real page.
  vesk::programSettings.programFolder = folder;
  {
    const auto opener = testsupport::DesktopOpenerStub::Recording(scratch->File("bin"), record);
    Window().mnuHelp.Choose();
  }
  EXPECT_TRUE(prompter->messages.empty());
  // The record can appear some time after the click returns, so the test looks for it every 20 ms
  // for up to 30 seconds. If it never comes, the comparison below fails and the test does not
  // hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(ReadText(record), (std::vector<std::string>{"1", page}));
}

}  // namespace
}  // namespace vesktest
