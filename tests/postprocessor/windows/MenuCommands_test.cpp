// The plot windows' menu commands on the bundled sample (an Animation in window 1, a Profile with
// field data in 2, a Time-Depth plot in 4): display options and their guards, fonts, the profile
// layout, withdrawal zones, the hydrograph panel, the iso line, zone marking, the second run, the
// difference of two runs, and the statistics reports.
#include <QProcess>

#include <filesystem>

#include "platform/base/Path.h"
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/app/getfile.h"
#include "postprocessor/dialogs/frmcheck.h"
#include "postprocessor/dialogs/frmcriteria.h"
#include "postprocessor/dialogs/frmstat.h"
#include "postprocessor/dialogs/frmwithdraw.h"
#include "postprocessor/render/TimeDepthIsoLine.h"
#include "postprocessor/windows/ExportCurveBlocks.h"
#include "postprocessor/windows/ProfileFont.h"
#include "tests/postprocessor/windows/PlotWindowFixture.h"

namespace vesktest {
namespace {

// What python3 with openpyxl prints for a script on a workbook.
std::string ReadBack(const std::string& script, const std::string& book) {
  // A script finds the workbook in sys.argv[1], because with -c Python puts "-c" itself in
  // argv[0]. Error output is appended to the normal output, so a traceback appears in the failed
  // comparison. A run of over 60 seconds gives "", which matches none of the expected texts.
  QProcess process;
  process.start("/usr/bin/python3", {"-c", QString::fromStdString(script), QString::fromStdString(book)});
  if (!process.waitForFinished(60000)) return "";
  return (process.readAllStandardOutput() + process.readAllStandardError()).toStdString();
}

// Each test plots first and then chooses menu items as a user would, comparing the stored settings
// with the marks, captions and visibility of the menu. Commands that ask something do so inside
// Choose, so the answers of prompter and modal must be queued before it.
class MenuCommands : public PlotWindowTest {
 protected:
  // The sample with its field data file, plotted.
  bool Plotted() {
    // The field data file has to be in place before the sample is loaded and plotted, or the
    // Profile window would have nothing to compare. copy_file throws when its target exists, so
    // this can run once for a program folder.
    std::filesystem::create_directories(programFolder + "/samples");
    std::filesystem::copy_file(std::string(SOURCE_ROOT) + "/samples/lake_do_dam.txt",
                               programFolder + "/samples/lake_do_dam.txt");
    if (!StartOnSample()) return false;
    Window().cmdgoplot_Click();
    return vesk::driverState.windowPlotted[2] == 1;
  }
  // Window 6 becomes a second Profile window (of the sample's second profile item) before PLOT.
  bool PlottedWithTwoProfiles() {
    if (!StartOnSample()) return false;
    vesk::portfolio.item[7] = vesk::portfolio.item[3];
    // Set after the whole item is copied, since the copy brings along the window of item 3.
    vesk::portfolio.item[7].itemWindow = 6;
    vesk::portfolio.window[6].windowType = vesk::kProfile;
    Window().cmdgoplot_Click();
    return vesk::driverState.windowPlotted[6] == 1;
  }
  vesk::PlotWindowSettings& Settings(int w) { return vesk::portfolio.window[w]; }
  std::string SampleRun() const { return programFolder + "/samples/lake.w2p"; }
};

TEST_F(MenuCommands, ColourTogglesFollowTheirMarksAndTheMenuShowsTheSettingOnOpening) {
  ASSERT_TRUE(Plotted());
  vesk::window1& w = Plot(1);
  // From the design's unchecked mark, "Blended" twice leaves it unchecked: banded colours.
  w.cmdcont.Choose();
  w.cmdcont.Choose();
  EXPECT_EQ(Settings(1).colorType, 1);
  // Opening the menu brings its marks in line with the settings. The commands act on the marks, so
  // a test that changes a setting directly has to open the menu before it chooses an entry.
  w.options.Choose();
  EXPECT_TRUE(w.cmddiscrete.Checked());
  EXPECT_FALSE(w.cmdcont.Checked());

  // Banded on the grey palette brings the colour map back.
  Settings(1).colorType = 0;
  // Grey palette and blended colours are set behind the menu's back. Choosing banded must then
  // change two settings: the type from 0 to 1 and the palette from 1 to 0.
  Settings(1).colorOption = 1;
  w.options.Choose();
  ASSERT_FALSE(w.cmddiscrete.Checked());
  w.cmddiscrete.Choose();
  EXPECT_EQ(Settings(1).colorType, 1);
  EXPECT_EQ(Settings(1).colorOption, 0);
  w.options.Choose();
  EXPECT_TRUE(w.optcolor.Checked());

  // Legend and grid follow their marks.
  vesk::portfolio.portfolioChanged = 0;
  w.options.Choose();
  ASSERT_TRUE(w.legend.Checked());
  // The mark was checked, so choosing it turns the legend off; the grid's mark starts unchecked,
  // so the same action turns the grid on.
  w.legend.Choose();
  EXPECT_EQ(Settings(1).showLegend, 0);
  w.cmdgrid.Choose();
  EXPECT_EQ(Settings(1).showGrid, 1);
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);
}

TEST_F(MenuCommands, DuringAnAnimationOnlySmoothingAndFontsActAndNothingActsInsideADraw) {
  ASSERT_TRUE(Plotted());
  vesk::window1& w = Plot(1);
  vesk::startup.animationRunning = 1;
  // This is a copy, not a reference, so it still holds the old values after the commands below
  // have been tried.
  const vesk::PlotWindowSettings before = Settings(1);
  for (forms::MenuItem* item : {&w.legend, &w.optcolor, &w.cmdgrid, &w.cmdcont, &w.cmddiscrete, &w.cmdsuper})
    item->Choose();
  EXPECT_EQ(Settings(1).showLegend, before.showLegend);
  EXPECT_EQ(Settings(1).colorOption, before.colorOption);
  EXPECT_EQ(Settings(1).showGrid, before.showGrid);
  EXPECT_EQ(Settings(1).colorType, before.colorType);
  EXPECT_EQ(w.legend.Checked(), before.showLegend == 1) << "the mark is left alone too";

  // The level is shown in the caption of the parent entry, while the entry chosen keeps its own:
  // low is stored as 1 and high as 3. These commands still work while the animation flag is set.
  w.cmd3.Choose();
  EXPECT_EQ(Settings(1).verticalSmoothing, 1);
  EXPECT_EQ(w.doubling.Caption(), "&Vertical Smoothing (low)");
  w.cmdhigh.Choose();
  EXPECT_EQ(Settings(1).horizontalSmoothing, 3);
  EXPECT_EQ(w.Smoothing.Caption(), "Horizontal &Smoothing (high)");
  EXPECT_EQ(w.cmd3.Caption(), "&Low");
  w.cmdlarge.Choose();
  EXPECT_EQ(Settings(1).profileFontOption, 2);
  vesk::startup.animationRunning = 0;

  // Window 3 is marked as drawing, yet the commands are chosen in window 1: a draw in another
  // window is enough to stop them. They are dropped, not postponed, so the values remain 1 and 2
  // after the flag is cleared.
  vesk::driverState.windowBusy[3] = 1;
  w.cmd5.Choose();
  w.cmdsmall.Choose();
  vesk::driverState.windowBusy[3] = 0;
  EXPECT_EQ(Settings(1).verticalSmoothing, 1);
  EXPECT_EQ(Settings(1).profileFontOption, 2);

  // Supersmooth is one redraw's: nothing is kept.
  vesk::portfolio.portfolioChanged = 0;
  w.cmdsuper.Choose();
  // The flag is already 0 again when Choose returns.
  EXPECT_EQ(vesk::sharedDrawData.sections.windows.superSmooth, 0);
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 0);
}

TEST_F(MenuCommands, DefaultFontTakesThePlotFontOnlyForAWindowOfAThirdOfTheScreen) {
  // A third of 11520 is 3840, and 5 more are allowed, so 3845 still gets the plot font. At 4000
  // the main form's font is used at 0.8 of its size: 8.25 becomes 6.6.
  vesk::windowForms.plotFormFont = {"Small Fonts", 6};
  vesk::windowForms.mainFormFont = {"MS Sans Serif", 8.25f};
  EXPECT_EQ(vesk::DefaultProfileFont(11520, 3000), (vesk::FormFont{"Small Fonts", 6}));
  EXPECT_EQ(vesk::DefaultProfileFont(11520, 3845), (vesk::FormFont{"Small Fonts", 6})) << "3840 + 5 still fits";
  EXPECT_EQ(vesk::DefaultProfileFont(11520, 4000), (vesk::FormFont{"MS Sans Serif", 6.6f}));
}

TEST_F(MenuCommands, AllWindowsSeparatedSkipsAWindowWithoutSwitchFormatAndWaitsForALongDraw) {
  ASSERT_TRUE(PlottedWithTwoProfiles());
  // As a last draw that did not offer Switch Format would have left it.
  Plot(6).cmdswitch.SetVisible(false);
  // Window 2 is the one used and switches. Window 6 stays at 0 because its Switch Format entry is
  // hidden, although the command is meant for all windows.
  Plot(2).cmdformat2.Choose();
  EXPECT_EQ(Settings(2).multiplotFlag, 1);
  EXPECT_EQ(Settings(6).multiplotFlag, 0);

  Plot(6).cmdswitch.SetVisible(true);
  // Both windows go back to 0 first, so the 1 found in window 6 afterwards comes from the second
  // command, now that its entry is visible.
  Plot(2).cmdformat1.Choose();
  EXPECT_EQ(Settings(2).multiplotFlag, 0);
  EXPECT_EQ(Settings(6).multiplotFlag, 0);
  Plot(2).cmdformat2.Choose();
  EXPECT_EQ(Settings(6).multiplotFlag, 1);

  // Inside another window's draw This Window waits, then switches.
  vesk::driverState.windowBusy[4] = 1;
  Plot(2).cmdswitch2.Choose();
  // Nothing has changed yet, but the command is not lost as smoothing and fonts are. The busy flag
  // must be cleared before the wait, since the switch happens only once no draw is under way.
  EXPECT_EQ(Settings(2).multiplotFlag, 1);
  vesk::driverState.windowBusy[4] = 0;
  EXPECT_TRUE(WaitFor([this] { return Settings(2).multiplotFlag == 0; }));
}

TEST_F(MenuCommands, SwitchOrientationTwiceRestoresAndAnOddValueBecomesOne) {
  ASSERT_TRUE(Plotted());
  Plot(1).cmdorientation.Choose();
  EXPECT_EQ(Settings(1).orientation, 1);
  Plot(1).cmdorientation.Choose();
  EXPECT_EQ(Settings(1).orientation, 0);
  // The command turns 1 into 0 and this odd value into 1. Computing 1 minus the value would work
  // for 0 and 1 but give -6 here.
  Settings(1).orientation = 7;
  Plot(1).cmdorientation.Choose();
  EXPECT_EQ(Settings(1).orientation, 1);
  EXPECT_EQ(vesk::plotCommand.redrawSameFrame, 0);
}

TEST_F(MenuCommands, SurferSwitchesThePictureModeWithoutMarkingThePortfolioChanged) {
  ASSERT_TRUE(Plotted());
  vesk::programSettings.surferEnabled = 1;
  // The entry's visibility is settled by a draw, so the window is drawn again after Surfer is
  // enabled.
  Plot(4).DrawOnScreen();
  ASSERT_TRUE(Plot(4).cmdsurf.Visible());
  EXPECT_EQ(Plot(4).cmdsurf.Caption(), "&Surfer");
  vesk::portfolio.portfolioChanged = 0;
  const int item = vesk::sharedDrawData.sections.windows.timeDepthItem[4];
  // The mode is kept in option 2 of the window's item, not in the window settings. The caption
  // names the mode a click would bring: "&Preview" while the option is 1 and "&Surfer" while it is
  // 0.
  Plot(4).cmdsurf.Choose();
  EXPECT_EQ(vesk::portfolio.item[item].itemPlotOptions[2].Number(), 1);
  EXPECT_EQ(Plot(4).cmdsurf.Caption(), "&Preview");
  Plot(4).cmdsurf.Choose();
  EXPECT_EQ(vesk::portfolio.item[item].itemPlotOptions[2].Number(), 0);
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 0);
}

TEST_F(MenuCommands, WithdrawalWithoutAParameterFileStaysOffAndAChosenFileIsKept) {
  ASSERT_TRUE(Plotted());
  vesk::window1& w = Plot(2);
  vesk::portfolio.portfolioChanged = 0;
  // Two handlers are queued in the order the dialogs open. The first presses CMDCHANGE, which
  // opens the file chooser while the first dialog is still up, and the second handler answers it.
  // In the chooser Command1 is Cancel and Command2 is OK.
  modal->Then([this](forms::Form& form) {
    auto& dialog = dynamic_cast<vesk::dialogs::frmwithdraw&>(form);
    for (const auto& option : dialog.optpump) EXPECT_FALSE(option->Visible()) << "no run offers pumps";
    dialog.CMDCHANGE.Press();  // the chooser, cancelled
    dialog.cmdok.Press();
  });
  modal->Then([](forms::Form& form) { dynamic_cast<vesk::getfile&>(form).Command1.Press(); });
  w.withdraw.Choose();
  // The dialog was closed with OK, but without a parameter file the zone cannot be switched on.
  // The portfolio is marked as changed all the same.
  EXPECT_EQ(Settings(2).withdrawalZone, 0);
  EXPECT_FALSE(w.withdraw.Checked());
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);

  const std::string folder = programFolder + "/zones";
  std::filesystem::create_directories(folder);
  WriteText(folder + "/outlet.bof", {"1"});
  modal->Then([](forms::Form& form) {
    auto& dialog = dynamic_cast<vesk::dialogs::frmwithdraw&>(form);
    dialog.CMDCHANGE.Press();
    dialog.cmdok.Press();
  });
  modal->Then([&folder](forms::Form& form) {
    auto& chooser = dynamic_cast<vesk::getfile&>(form);
    // The drive and folder come first because they decide what the file list holds. The folder
    // contains one file, so index 0 is outlet.bof.
    chooser.Drive1.SetDrive(folder);
    chooser.dirbox1.SetPath(folder);
    ASSERT_EQ(chooser.lstfiles.ListCount(), 1);
    chooser.lstfiles.SetListIndex(0);
    chooser.Command2.Press();
  });
  w.withdraw.Choose();
  EXPECT_EQ(Settings(2).withdrawalZone, 1);
  EXPECT_TRUE(w.withdraw.Checked());
  EXPECT_EQ(Settings(2).withdrawalDataFile, folder + "/outlet.bof");
  EXPECT_EQ(forms->frmwithdraw.LBLFNAME.Caption(), folder + "/outlet.bof");
  w.withdraw.Choose();  // off: the file stays
  EXPECT_EQ(Settings(2).withdrawalZone, 0);
  EXPECT_EQ(Settings(2).withdrawalDataFile, folder + "/outlet.bof");
}

TEST_F(MenuCommands, TheHydrographChooserSelectsTheStoredFileByItsWholeName) {
  ASSERT_TRUE(Plotted());
  const std::string folder = programFolder + "/graphs";
  std::filesystem::create_directories(folder);
  // The path of ab.npt also contains the text "b.npt". A chooser that looked for each list entry
  // inside the stored path could therefore select the wrong file.
  for (const char* name : {"ab.npt", "b.npt"})
    std::filesystem::copy_file(std::string(SOURCE_ROOT) + "/samples/ce-qual-w2/tin_br1.npt", folder + "/" + name);
  Settings(1).hydrographFile = folder + "/ab.npt";
  vesk::window1& w = Plot(1);

  // Cancel: off, and the stored file stays.
  vesk::portfolio.portfolioChanged = 0;
  modal->Then([&folder](forms::Form& form) {
    auto& chooser = dynamic_cast<vesk::getfile&>(form);
    EXPECT_EQ(form.Caption(), "Get Hydrograph Data File");
    EXPECT_EQ(chooser.lblfiles.Caption(), "npt files");
    EXPECT_EQ(vesk::fileDialog.fileDialogFolder, folder + "/");
    ASSERT_GE(chooser.lstfiles.ListIndex(), 0);
    EXPECT_EQ(chooser.lstfiles.List(chooser.lstfiles.ListIndex()), "ab.npt");
    chooser.Command1.Press();
  });
  w.cmdhydro.Choose();
  EXPECT_EQ(modal->shownNames, std::vector<std::string>{"getfile2"});
  EXPECT_EQ(Settings(1).hydrographFlag, 0);
  EXPECT_FALSE(w.cmdhydro.Checked());
  EXPECT_EQ(Settings(1).hydrographFile, folder + "/ab.npt");
  // Even a cancelled choice marks the portfolio as changed, though flag and file end as they
  // began.
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);

  // OK takes the entry selected, not the shorter name the path also contains.
  modal->Then([](forms::Form& form) { dynamic_cast<vesk::getfile&>(form).Command2.Press(); });
  // The step presses OK without selecting anything, so the result depends on the entry the chooser
  // selected when it opened.
  w.cmdhydro.Choose();
  EXPECT_EQ(Settings(1).hydrographFlag, 1);
  EXPECT_EQ(Settings(1).hydrographFile, folder + "/ab.npt");
  EXPECT_TRUE(w.cmdprofile.Visible());
  w.animation.Choose();
  EXPECT_TRUE(w.cmdprofile.Checked());
  // With a hydrograph shown, this entry moves the flag between 1, plot and panel together, and 2,
  // the panel alone. Neither value is off, which is 0 and belongs to cmdhydro.
  w.cmdprofile.Choose();
  EXPECT_EQ(Settings(1).hydrographFlag, 2) << "the panel alone";
  w.cmdprofile.Choose();
  EXPECT_EQ(Settings(1).hydrographFlag, 1);

  // While an animation runs nothing happens, the marks included.
  vesk::startup.animationRunning = 1;
  w.cmdhydro.Choose();
  w.cmdprofile.Choose();
  vesk::startup.animationRunning = 0;
  EXPECT_TRUE(w.cmdhydro.Checked());
  EXPECT_EQ(Settings(1).hydrographFlag, 1);

  // Off keeps the file; a file whose folder is gone starts the chooser in the data folder.
  w.cmdhydro.Choose();
  EXPECT_EQ(Settings(1).hydrographFlag, 0);
  Settings(1).hydrographFile = programFolder + "/gone/ab.npt";
  modal->Then([this](forms::Form& form) {
    // The separator is added before comparing, so the test accepts the folder with or without one
    // at its end.
    EXPECT_EQ(base::WithTrailingSeparator(vesk::fileDialog.fileDialogFolder), dataFolder + "/");
    dynamic_cast<vesk::getfile&>(form).Command1.Press();
  });
  w.cmdhydro.Choose();
  EXPECT_EQ(Settings(1).hydrographFile, programFolder + "/gone/ab.npt");
}

TEST_F(MenuCommands, IsoLineDrawsOnceForTheNumberTypedAndNotAtOrBelowTheNoneValue) {
  ASSERT_TRUE(Plotted());
  std::vector<std::string> opened;
  // The opener is shared by the whole program, so the old one is kept and put back at the end. The
  // replacement records each path and returns true, as if a program had opened the workbook.
  const vesk::WorkbookOpener saved = vesk::IsoWorkbookOpener();
  vesk::IsoWorkbookOpener() = [&opened](const std::string& path) {
    opened.push_back(path);
    return true;
  };
  // Text that is no number counts as 0. That lies above the none value of -999, so a line is
  // drawn, and cell A1 of the workbook holds 0.
  prompter->AnswerInput("abc");
  Plot(4).cmdiso.Choose();
  ASSERT_EQ(prompter->inputs.size(), 1u);
  EXPECT_EQ(prompter->inputs[0].prompt, "Enter constituent value:");
  EXPECT_EQ(vesk::sharedDrawData.sections.windows.isoLineValue, -999) << "the line belongs to one draw";
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(ReadBack("import sys, openpyxl\nb = openpyxl.load_workbook(sys.argv[1])\nprint(b.sheetnames, "
                     "b['ISO Value']['A1'].value)\n",
                     opened[0]),
            "['ISO Value'] 0\n");

  // -1000 is below the none value. An empty answer draws nothing either, unlike the text "abc"
  // above, so the two must not be treated alike.
  for (const char* answer : {"-1000", ""}) {
    prompter->AnswerInput(answer);
    Plot(4).cmdiso.Choose();
  }
  prompter->AnswerInput(std::nullopt);
  Plot(4).cmdiso.Choose();
  EXPECT_EQ(opened.size(), 1u) << "no line for -1000, an empty answer or Cancel";
  vesk::IsoWorkbookOpener() = saved;
}

TEST_F(MenuCommands, ZoneMarkingCancelledClearsBothMarksAndDropsAConstituentTheRunLacks) {
  ASSERT_TRUE(Plotted());
  vesk::window1& w = Plot(1);
  ASSERT_TRUE(w.cmdselect.Visible());
  Settings(1).criteriaConstituent1 = 999;  // no run has it
  // This bound belongs to a criterion without a constituent. It is still shown in the dialog as
  // "5." and must survive both the cancel and the later switching off.
  Settings(1).criteriaLowerBound2 = 5;
  modal->Then([](forms::Form& form) {
    // The check of criterion 1 shows that the unknown constituent is dropped before the dialog
    // appears, not only when it closes.
    auto& dialog = dynamic_cast<vesk::dialogs::frmcriteria&>(form);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(dialog.CriterionChecked(k)) << k;
    EXPECT_EQ(dialog.MinimumText(2), "5.");
    EXPECT_FALSE(dialog.lstrmi1.Visible()) << "the zone limits serve the zone plots only";
    dialog.Command1.Press();
  });
  w.cmdselect.Choose();
  EXPECT_EQ(Settings(1).criteriaConstituent1, 0);
  EXPECT_EQ(Settings(1).cellMarkingFlag, 0);
  EXPECT_FALSE(w.cmdselect.Checked());
  // Opening the menu sets the marks again from the settings, so the second check shows that the
  // stored flag agrees with the mark cleared by the command.
  w.animation.Choose();
  EXPECT_FALSE(w.cmdselect.Checked());

  // OK with a criterion chosen marks the zone; switching off forgets the constituents only.
  modal->Then([](forms::Form& form) {
    auto& dialog = dynamic_cast<vesk::dialogs::frmcriteria&>(form);
    // Criterion 1 gets the first constituent of its list. Without a chosen criterion there would
    // be nothing to mark.
    dialog.SetListIndex(1, 0);
    dialog.Command2.Press();
  });
  w.cmdselect.Choose();
  EXPECT_EQ(Settings(1).cellMarkingFlag, 1);
  EXPECT_NE(Settings(1).criteriaConstituent1, 0);
  // The zone is on, so this choice only switches it off: no dialog is expected and none is
  // prepared.
  w.cmdselect.Choose();
  EXPECT_EQ(Settings(1).cellMarkingFlag, 0);
  EXPECT_EQ(Settings(1).criteriaConstituent1, 0);
  EXPECT_EQ(Settings(1).criteriaLowerBound2, 5);

  // The Time-Depth window's entry: Cancel clears its mark at the redraw.
  modal->Then([](forms::Form& form) { dynamic_cast<vesk::dialogs::frmcriteria&>(form).Command1.Press(); });
  Plot(4).cmdmark.Choose();
  EXPECT_EQ(Settings(4).cellMarkingFlag, 0);
  EXPECT_FALSE(Plot(4).cmdmark.Checked());
}

TEST_F(MenuCommands, SecondRunCancelledSwitchesItOffAndAllWindowsKeepsTheStoredNames) {
  ASSERT_TRUE(PlottedWithTwoProfiles());
  for (int w : {2, 6}) {
    // The entries for a second run are offered in the separated format, so both windows are
    // switched to it and drawn before their menus are used.
    Settings(w).multiplotFlag = 1;
    Settings(w).secondModelFile = "/runs/kept" + std::to_string(w) + ".w2p";
    Plot(w).DrawOnScreen();
    ASSERT_TRUE(Plot(w).cmdadd2.Visible()) << w;
  }
  // This Window, cancelled.
  prompter->AnswerFile(std::nullopt);
  Plot(2).cmd2nd1.Choose();
  ASSERT_EQ(prompter->fileDialogs.size(), 1u);
  EXPECT_EQ(prompter->fileDialogs[0].filter, "W2 Runs (*.w2p)|*.w2p");
  EXPECT_EQ(Settings(2).secondProfileFlag, 0);
  EXPECT_FALSE(Plot(2).cmd2nd1.Checked());

  // All Windows, cancelled: off everywhere, the names as they were.
  Settings(6).secondProfileFlag = 1;
  // Window 6 was switched on by hand just before, so its 0 afterwards shows that a cancel given in
  // window 2 reaches the other Profile window too.
  prompter->AnswerFile(std::nullopt);
  Plot(2).cmd2ndall.Choose();
  for (int w : {2, 6}) {
    EXPECT_EQ(Settings(w).secondProfileFlag, 0) << w;
    EXPECT_EQ(Settings(w).secondModelFile, "/runs/kept" + std::to_string(w) + ".w2p") << w;
  }
  // All Windows with a run: on everywhere with its name; OFF leaves the name.
  prompter->AnswerFile(SampleRun());
  Plot(2).cmd2ndall.Choose();
  for (int w : {2, 6}) {
    EXPECT_EQ(Settings(w).secondProfileFlag, 1) << w;
    EXPECT_EQ(Settings(w).secondModelFile, SampleRun()) << w;
  }
  EXPECT_TRUE(Plot(6).cmd2nd1.Checked()) << "the other window's mark follows its redraw";
  // Chosen in window 6 this time: the command for all windows works the same from any of the two,
  // and window 2 goes off as well.
  Plot(6).cmd2ndoff.Choose();
  for (int w : {2, 6}) {
    EXPECT_EQ(Settings(w).secondProfileFlag, 0) << w;
    EXPECT_EQ(Settings(w).secondModelFile, SampleRun()) << w;
  }

  // Yesterday/Tomorrow for all windows, and Date in Legend, set the window used in any case.
  Plot(2).cmd3dayon.Choose();
  EXPECT_EQ(Settings(2).multidayFlag, 1);
  EXPECT_EQ(Settings(6).multidayFlag, 1);
  Plot(2).cmddatelon.Choose();
  EXPECT_EQ(Settings(2).legendDateFlag, 1);
}

TEST_F(MenuCommands, DifferenceWithAnotherGridListsTheErrorsAndStaysOff) {
  ASSERT_TRUE(Plotted());
  const std::string other = programFolder + "/other";
  std::filesystem::create_directories(other);
  // A small run with a grid of its own, so the comparison with the sample has errors to list.
  WriteRun(other, "small");
  prompter->AnswerFile(other + "/small.w2p");
  modal->Then([](forms::Form& form) {
    auto& check = dynamic_cast<vesk::dialogs::frmcheck&>(form);
    EXPECT_EQ(form.Caption(), "Compatibility Check");
    EXPECT_GT(check.List1.ListCount(), 0) << "the errors are listed";
    check.Command1.Press();
  });
  Plot(1).cmddiff.Choose();
  EXPECT_EQ(modal->shownNames, std::vector<std::string>{"frmcheck"});
  EXPECT_EQ(Settings(1).differenceFlag, 0);
  // The name of the refused run is kept although the difference stays off, so the flag and not the
  // name tells whether a difference is shown.
  EXPECT_EQ(Settings(1).differenceFile, other + "/small.w2p");
  Plot(1).animation.Choose();
  EXPECT_FALSE(Plot(1).cmddiff.Checked());

  // The same run again compares without an error: the difference is shown.
  prompter->AnswerFile(SampleRun());
  Plot(1).cmddiff.Choose();
  EXPECT_EQ(Settings(1).differenceFlag, 1);
  // Cancelled: off, and no redraw.
  Plot(1).cmddiff.Choose();
  // The choice just made only switched the difference off and asked for no file. The cancelled
  // answer queued next is therefore used by the following choice.
  EXPECT_EQ(Settings(1).differenceFlag, 0);
  prompter->AnswerFile(std::nullopt);
  Plot(1).cmddiff.Choose();
  EXPECT_EQ(Settings(1).differenceFlag, 0);
}

TEST_F(MenuCommands, OverallStatisticsPoolsEveryComparedValue) {
  ASSERT_TRUE(Plotted());
  struct Case {
    const char* name;
    // After the window number come the sum of absolute differences, the sum of their squares and
    // the number of values. For window 2, 4.12 / 10 is 0.412 and the root of 2.809 / 10 is 0.530.
    std::vector<std::array<double, 4>> windows;  // window, sums
    std::string text;
  };
  // Overall pools the sums: 15.38 / 20 is 0.769, and the root of 22.577 / 20 is 1.062, where
  // averaging the two RMS values would give 0.968. The star marks the calling window, which gets
  // no line when it has no values. With nothing compared the result is 0, not a division by zero.
  // The value 1234.500 takes one character more than the usual eight, so the line grows and no
  // digit is lost.
  const std::vector<Case> cases = {
      {"the example",
       {{2, 4.12, 2.809, 10}, {3, 11.26, 19.768, 10}},
       "(*)window 2: ABS:   0.412   RMS:   0.530\r\n   window 3: ABS:   1.126   RMS:   1.406\r\n\r\n"
       "   Overall:  ABS:   0.769   RMS:   1.062"},
      {"none", {}, "\r\n   Overall:  ABS:   0.000   RMS:   0.000"},
      {"a wide value, the calling window without statistics",
       {{5, 12345, 0, 10}},
       "   window 5: ABS: 1234.500   RMS:   0.000\r\n\r\n   Overall:  ABS: 1234.500   RMS:   0.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The draw of the sample has already filled sums for window 2, and each case leaves its own
    // behind, so all windows are emptied first.
    for (int w = 1; w <= vesk::kPlotWindows; ++w) vesk::DrawCacheOf(w).profileStatSums.Fill(0);
    for (const auto& s : c.windows) {
      base::Array1<double>& sums = vesk::DrawCacheOf(static_cast<int>(s[0])).profileStatSums;
      sums[1] = s[1];
      sums[2] = s[2];
      sums[3] = s[3];
    }
    modal->Then([&c](forms::Form& form) {
      auto& box = dynamic_cast<vesk::dialogs::frmstat&>(form);
      EXPECT_EQ(box.txtstat.Text(), c.text);
      EXPECT_EQ(box.txtstat.Font().name, "Courier New");
      box.Command1.Press();
    });
    Plot(2).cmdoverall.Choose();
  }
  EXPECT_EQ(modal->shownCaptions.back(), "Overall Statistics");
}

TEST_F(MenuCommands, StatisticsTableIsWrittenSortedByDayAndLocationEvenWithoutASpreadsheetProgram) {
  ASSERT_TRUE(Plotted());
  struct Row {
    int window, profile;
    double day, abs, rms;
    const char* label;
    double location;
  };
  // Locations compare as numbers: 9 before 10.
  const Row rows[] = {{2, 1, 120, 0.5, 0.6, "km 10 day 120", 10}, {2, 2, 100, 0.1, 0.2, "km 3 day 100", 3},
                      {3, 1, 120, 0.3, 0.4, "km 9 day 120", 9}, {3, 2, 100, 0, 0, "no values compared", 1}};
  // A count of 0 hides the profiles the sample's own draw recorded, so the table holds just the
  // rows given here.
  for (int w = 1; w <= vesk::kPlotWindows; ++w) vesk::DrawCacheOf(w).profileStatCount = 0;
  for (const Row& r : rows) {
    // The rows of a window come with rising profile numbers, so its count ends at the last one, 2
    // for both windows.
    vesk::DrawCacheOf(r.window).profileStatCount = r.profile;
    vesk::ProfileStatistics& stats = vesk::DrawCacheOf(r.window).profileStatistics;
    stats.profileStatDay[r.profile] = r.day;
    stats.profileStats[r.profile][1] = r.abs;
    stats.profileStats[r.profile][2] = r.rms;
    stats.profileStatLabel[r.profile] = r.label;
    stats.profileStatLocation[r.profile] = r.location;
  }
  const auto saved = vesk::ExportOpener();
  std::vector<std::string> opened;
  vesk::ExportOpener() = [&opened](const std::string& path) {
    opened.push_back(path);
    // The refusal comes after the workbook is written, so the file can still be read back below,
    // and the user gets one message naming it.
    return false;  // no spreadsheet program
  };
  Plot(2).cmdtable.Choose();
  vesk::ExportOpener() = saved;
  const std::string book = dataFolder + "/statistics.xlsx";
  ASSERT_EQ(opened, std::vector<std::string>{book});
  ASSERT_EQ(prompter->messages.size(), 1u);
  EXPECT_NE(prompter->messages[0].prompt.find(book), std::string::npos) << "the user is told where it is";
  // Rows of both windows are mixed by day and then location: 1 and 3 on day 100, 9 and 10 on day
  // 120. The row without compared values stays in with zeros, and the label column has no heading,
  // hence the None.
  EXPECT_EQ(ReadBack("import sys, openpyxl\nb = openpyxl.load_workbook(sys.argv[1])\nprint(b.sheetnames)\n"
                     "for r in b['Statistics'].iter_rows(values_only=True): print(r)\n",
                     book),
            "['Statistics']\n"
            "('   Day', '   AMS', '   RMS', None)\n"
            "(100, 0, 0, 'no values compared')\n"
            "(100, 0.1, 0.2, 'km 3 day 100')\n"
            "(120, 0.3, 0.4, 'km 9 day 120')\n"
            "(120, 0.5, 0.6, 'km 10 day 120')\n");
}

TEST_F(MenuCommands, StatisticsSwitchPerWindowAndForAllProfileWindowsThatOfferThem) {
  ASSERT_TRUE(Plotted());
  // The sample's Profile window shows its statistics.
  ASSERT_EQ(Settings(2).statisticsFlag, 1);
  ASSERT_TRUE(Plot(2).cmdstat1.Checked());
  EXPECT_GT(vesk::DrawCacheOf(2).profileStatSums[3], 0) << "the draw compared the field data";
  Plot(2).cmdstat1.Choose();
  EXPECT_EQ(Settings(2).statisticsFlag, 0);
  // The entry for the overall report is offered only while the window shows statistics, so it goes
  // and comes back with the flag.
  EXPECT_FALSE(Plot(2).cmdoverall.Visible());
  Plot(2).cmdstat1.Choose();
  EXPECT_EQ(Settings(2).statisticsFlag, 1);
  EXPECT_TRUE(Plot(2).cmdoverall.Visible());
  // The commands for all windows also set the window they are chosen in, and its mark follows at
  // once without the menu being opened.
  Plot(2).cmdstatoff.Choose();
  EXPECT_EQ(Settings(2).statisticsFlag, 0);
  EXPECT_FALSE(Plot(2).cmdstat1.Checked());
  // The flag covers just this one choice. The same command succeeds right after it is cleared,
  // which shows that the animation alone held it back.
  vesk::startup.animationRunning = 1;
  Plot(2).cmdstaton.Choose();
  vesk::startup.animationRunning = 0;
  EXPECT_EQ(Settings(2).statisticsFlag, 0) << "ignored during an animation";
  Plot(2).cmdstaton.Choose();
  EXPECT_EQ(Settings(2).statisticsFlag, 1);
}

}  // namespace
}  // namespace vesktest
