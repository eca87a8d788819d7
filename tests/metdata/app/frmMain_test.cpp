/*
 * Runs the main window from start-up through searches, station selections and the building of met
 * files, by working its controls and reading back captions, lists, state and message boxes. Each
 * test first makes a program folder, because the window is constructed on its path and Form_Load
 * then reads the catalogues and folder files from it; files meant for start-up must therefore be
 * written before that call. A scripted prompter answers the dialogs and a recorder takes the place
 * of the program starter, so no viewer or browser opens. Selecting a station fills the labels, the
 * years and the data path, and Create Met File works from these.
 */
#include "metdata/app/frmMain.h"

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"
#include "platform/forms/MousePointer.h"
#include "ProgramFolder.h"
#include "StarterRecorder.h"
#include "tests/metdata/finder/TempFolder.h"

namespace wendlor {
namespace {

// Notes the screen's mouse pointer at every message box.
class PointerAtMessages : public base::ScriptedPrompter {
 public:
  base::MsgResult Message(const base::MessageRequest& request) override {
    // The pointer is noted before the request is passed on, while the box is still up as far as
    // the caller knows; after the search ends the pointer is back to the default and would tell
    // nothing.
    pointers.push_back(forms::Screen::Pointer());
    return ScriptedPrompter::Message(request);
  }
  std::vector<forms::MousePointer> pointers;
};

// The recorder and the prompter put themselves in place when they are constructed, so both are
// ready before a test body makes its window. SetUp makes the application first, which the widgets
// of that window need.
class frmMainTest : public ::testing::Test {
 protected:
  void SetUp() override { forms::EnsureApplication(); }
  StarterRecorder starter;
  base::ScriptedPrompter prompter;
};

TEST_F(frmMainTest, StartsAtEachEditionsSizeAndRunsTheFirstRadiusSearch) {
  // One row for each edition: the size in twips, and whether the builder controls (the ISWO frame,
  // the download option and the 30 time zones) are there.
  struct Case { Edition edition; int32_t width, height; bool builder; };
  const Case cases[] = {{Edition::Release, 14400, 10500, false}, {Edition::Research, 19095, 10750, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.builder ? "research" : "release");
    ProgramFolder folders;
    frmMain window(c.edition, folders.program.Path());
    ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(window.form.Caption(), "Find Nearby Meteorological Stations");
    EXPECT_EQ(window.form.Width(), c.width);
    EXPECT_EQ(window.form.Height(), c.height);
    EXPECT_EQ(window.fraISWO->Visible(), c.builder);
    EXPECT_EQ(window.optDLoad->Visible(), c.builder);
    EXPECT_EQ(window.lstTimeZones->ListCount(), c.builder ? 30 : 0);
    EXPECT_EQ(window.lblZoneAdjustment->Caption(), "None");
    EXPECT_EQ(window.cmdBrowse->Caption(), "&Browse Control File...");

    ASSERT_TRUE(window.cboWB->Visible());
    ASSERT_EQ(window.cboWB->ListCount(), 3);
    // List index 2 is waterbody 3: the list counts from 0 and the waterbodies from 1.
    EXPECT_EQ(window.cboWB->List(2), "WB 3");
    EXPECT_EQ(window.cboWB->ListIndex(), 0);
    EXPECT_EQ(window.lblResName->Caption(), "Test Lake three-branch model, invented for the finder's tests");
    EXPECT_EQ(window.txtRLat->Text(), "35.4");
    EXPECT_EQ(window.txtRLon->Text(), "-92.3");
    EXPECT_EQ(window.lblREBot->Caption(), "100.0");
    EXPECT_EQ(window.lblREWSur->Caption(), "165.5");
    EXPECT_EQ(window.state.searchMethod, "radius");
    EXPECT_EQ(window.txtRadius->Text(), "100");
    ASSERT_EQ(window.lstFind->ListCount(), 1);
    EXPECT_EQ(window.lstFind->List(0), "723403\tLITTLE ROCK/ADAMS FIELD, AR\tUS\t74\t78\t34.733\t-92.230");
    EXPECT_EQ(window.lstNCDCFind->ListCount(), 1);
    ASSERT_EQ(window.lstISHDFind->ListCount(), 1);
    // Split fields count from 0, so 7 is the eighth column of the row.
    EXPECT_EQ(base::Split(window.lstISHDFind->List(0), '\t').at(7), "19730101");
  }
}

TEST_F(frmMainTest, AMissingCatalogueEndsStartUpWithItsPath) {
  ProgramFolder folders(false);
  frmMain window(Edition::Release, folders.program.Path());
  EXPECT_FALSE(window.Form_Load(folders.ControlFile()));
  ASSERT_EQ(prompter.messages.size(), 1u);
  // A missing file ends start-up with a single message, here for the ISWO catalogue, and Form_Load
  // returns false.
  EXPECT_EQ(prompter.messages[0].prompt, "File not found:\r\r" + folders.program.File("stnlist.iswo.txt"));
  EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);

  // The research edition needs the country time-zone file as much as the catalogues.
  ProgramFolder research;
  // Everything else is in place in this folder, so the failure can come only from the time-zone
  // file.
  std::filesystem::remove(research.program.File("countries.timezones.txt"));
  frmMain window2(Edition::Research, research.program.Path());
  EXPECT_FALSE(window2.Form_Load(research.ControlFile()));
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[1].prompt, "File not found:\r\r" + research.program.File("countries.timezones.txt"));
}

TEST_F(frmMainTest, AnLcdStationWithoutAPositionIsLeftOutOnceAndEverySearchRuns) {
  ProgramFolder folders;
  // The fixture's folder already holds a catalogue of this name, and without overwrite_existing
  // copy_file would fail on it.
  std::filesystem::copy_file(kFinderData / "public/stnlist.qclcd.txt", folders.program.File("stnlist.qclcd.txt"),
                             std::filesystem::copy_options::overwrite_existing);
  frmMain window(Edition::Release, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "The file " + folders.program.File("stnlist.qclcd.txt") +
                                             " holds stations without a latitude and longitude: 1 are left out.");
  EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(window.lstISHDFind->ListCount(), 1);

  window.txtRLat->SetText("30.2");
  window.txtRLon->SetText("-97.7");
  window.cmdFind[1]->Press();
  // Still the one message from start-up: the stations without a position were dropped when the
  // catalogue was read, so a later search does not report them again.
  EXPECT_EQ(prompter.messages.size(), 1u);
  ASSERT_EQ(window.lstNCDCFind->ListCount(), 1);
  EXPECT_EQ(window.lstNCDCFind->List(0).substr(0, 6), "13904 ");
  EXPECT_EQ(base::Split(window.lstNCDCFind->List(0), '\t').at(1), "AUSTIN/BERGSTROM - TX, TX");
}

TEST_F(frmMainTest, WithoutACommandTailTheProgramFoldersFileIsRead) {
  ProgramFolder folders;
  // The smallest control file these tests read: one waterbody, its position and the name of its
  // bathymetry file, which must exist beside it to give the water surface level. The 34.73 is
  // shown with one decimal, as 34.7.
  folders.program.Write("w2_con.npt", {"GRID", "               1", "LOCATION     LAT    LONG", "WB 1       34.73   92.24",
                                       "BTH FILE", "WB 1    bth.npt"});
  folders.program.Write("bth.npt", {"ELWS", "   77.00"});
  frmMain window(Edition::Release, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(""));
  EXPECT_FALSE(window.cboWB->Visible());
  EXPECT_EQ(window.txtRLat->Text(), "34.7");
  EXPECT_EQ(window.lstFind->ListCount(), 1);  // one waterbody: searched at once

  // The presence of rqual.exe alone switches the program mode; the file is empty and is not run.
  folders.program.Write("rqual.exe", {});
  frmMain rqual(Edition::Release, folders.program.Path());
  ASSERT_TRUE(rqual.Form_Load(""));
  EXPECT_EQ(rqual.cmdBrowse->Caption(), "&Browse *.RIC File...");
  EXPECT_EQ(rqual.state.programMode, "rqual");
  EXPECT_EQ(rqual.txtRLat->Text(), "");  // test.ric is missing: one empty waterbody
  EXPECT_EQ(rqual.lstFind->ListCount(), 0);
}

TEST_F(frmMainTest, ChoosingAWaterbodyResetsTheBracketAndSearchesAroundIt) {
  ProgramFolder folders;
  frmMain window(Edition::Release, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  // These values must not survive the choice of a waterbody. Doubling from 5 would give 80, 160
  // and 320, so the 200 found below can come only from a radius set back to 100 and doubled once.
  window.txtRadius->SetText("5");
  window.txtDegLat->SetText("9");
  window.cboWB->SetListIndex(1);
  EXPECT_EQ(window.txtRLat->Text(), "35.4");
  EXPECT_EQ(window.lblREBot->Caption(), "101.5");
  EXPECT_EQ(window.lblREWSur->Caption(), "170.3");
  EXPECT_EQ(window.txtDegLat->Text(), "1");
  EXPECT_EQ(window.txtDegLon->Text(), "2");
  // Little Rock lies 100-200 km from waterbody 2: the radius doubles once.
  EXPECT_EQ(window.txtRadius->Text(), "200");
  EXPECT_EQ(window.lstISHDFind->ListCount(), 1);
}

TEST_F(frmMainTest, ACancelledBrowseKeepsTheWaterbodiesAndAChosenFileIsRead) {
  ProgramFolder folders;
  frmMain window(Edition::Release, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  // An answer of nullopt is the user's Cancel. The waterbodies read at start-up must stay usable
  // after it, which the choice of the third one below shows.
  prompter.AnswerFile(std::nullopt);
  window.cmdBrowse_Click();
  ASSERT_EQ(prompter.fileDialogs.size(), 1u);
  EXPECT_EQ(prompter.fileDialogs[0].title, "Select W2 Control File");
  EXPECT_EQ(prompter.fileDialogs[0].filter, "W2 Control files (w2_con*.npt)|w2_con*.npt");
  EXPECT_EQ(window.state.reference.waterbodyCount, 3);
  // wbLat is indexed from 1, so entry 3 belongs to the last of the three waterbodies. It keeps the
  // file's text "36.00", while the box shows 36.0.
  EXPECT_EQ(window.state.reference.wbLat[3], "36.00");
  window.cboWB->SetListIndex(2);
  EXPECT_EQ(window.txtRLat->Text(), "36.0");

  std::string single = folders.model.Write(
      "w2_con_one.npt", {"TITLE", " One ", "LOCATION     LAT    LONG", "WB 1       52.47  -13.40", "BTH FILE", "WB 1    b.npt"});
  folders.model.Write("b.npt", {"ELWS", "   33.00"});
  prompter.AnswerFile(single);
  window.cmdBrowse_Click();
  EXPECT_FALSE(window.cboWB->Visible());
  EXPECT_EQ(window.lblResName->Caption(), "One");
  // The control file counts west as positive and the window counts east as positive, so -13.40 in
  // the file becomes 13.4 here, which puts the reference near Berlin.
  EXPECT_EQ(window.txtRLon->Text(), "13.4");
  ASSERT_GE(window.lstFind->ListCount(), 1);
  EXPECT_EQ(base::Split(window.lstFind->List(0), '\t').at(1), "BERLIN/TEMPELHOF");
  // The next browse starts in the folder of the file chosen last.
  window.cmdBrowse_Click();
  ASSERT_EQ(prompter.fileDialogs.size(), 3u);
  EXPECT_EQ(prompter.fileDialogs[2].initialFolder, folders.model.Path() + "/");
  // No answer was prepared for this third dialog, and the waterbody read before it stays in force.
  EXPECT_EQ(window.lblResName->Caption(), "One");
}

TEST_F(frmMainTest, HeadersResortAndTheReportOpensInTheViewer) {
  ProgramFolder folders;
  frmMain window(Edition::Release, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  // A bracket of 30 by 120 degrees is wide enough to take in all three stations, which the sorting
  // below needs.
  window.txtDegLat->SetText("30");
  window.txtDegLon->SetText("120");
  window.cmdFind[0]->Press();
  ASSERT_EQ(window.lstFind->ListCount(), 3);
  EXPECT_EQ(window.lstFind->List(0).substr(0, 6), "723403");
  // The search leaves the list in ascending order of distance, so the first press turns it round
  // and the second turns it back.
  window.cmdHeader[3]->Press();  // descending distance
  EXPECT_EQ(window.lstFind->List(0).substr(0, 6), "103840");
  window.cmdHeader[3]->Press();
  EXPECT_EQ(window.lstFind->List(0).substr(0, 6), "723403");

  // Unticking NCDC leaves its section out of the report: the ISWO heading stands at index 3 and
  // the ISHD heading follows at index 8.
  window.chkNCDC->SetValue(0);
  window.cmdView->Press();
  std::string report = folders.program.File("wendlor.search.txt");
  ASSERT_EQ(starter.started.size(), 1u);
  // The first argument is the program and the second the report's path, passed as separate
  // strings, so blanks in a path need no quoting.
  EXPECT_EQ(starter.started[0], (std::vector<std::string>{textViewerPath, report}));
  auto lines = base::ReadLines(report);
  ASSERT_TRUE(lines.ok());
  EXPECT_EQ(lines.value()[0], "REFERENCE LOCATION FOR DISTANCES:             LAT=35.4  LON=-92.3");
  // The report holds the plus-minus and degree signs as single Latin-1 bytes, B1 and B0. A hex
  // escape takes in all hex digits that follow it, and the blanks after these end it.
  EXPECT_EQ(lines.value()[1], "  STATIONS WITHIN:  \xB1 30\xB0 LAT     \xB1 120\xB0 LON");
  EXPECT_EQ(lines.value()[3], "==================== 3 ISWO stations in search ====================");
  EXPECT_EQ(lines.value()[8], "==================== 3 ISHD stations in search ====================");

  window.lblNCDC->Click();
  ASSERT_EQ(starter.started.size(), 2u);
  EXPECT_EQ(starter.started[1], (std::vector<std::string>{browserPath, "https://www.ncdc.noaa.gov/qclcd/QCLCD?prior=N"}));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(frmMainTest, SelectingARowShowsItsCountryAndClearsTheOtherLists) {
  ProgramFolder folders;
  frmMain window(Edition::Release, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  window.lstISHDFind->SetListIndex(0);
  EXPECT_EQ(window.lblCtryISHDDetails->Caption(), "700000-799999     NORTH AMERICA US     UNITED STATES");
  // Selecting in one list clears the selection and the country line of the others, so that one
  // station at most is current.
  window.lstFind->SetListIndex(0);
  EXPECT_EQ(window.lstISHDFind->ListIndex(), -1);
  EXPECT_EQ(window.lblCtryISHDDetails->Caption(), "");
  EXPECT_EQ(window.lblCtryISWODetails->Caption(), "700000-799999     NORTH AMERICA US     UNITED STATES");
  window.lstNCDCFind->SetListIndex(0);
  EXPECT_EQ(window.lstFind->ListIndex(), -1);
  EXPECT_EQ(window.lblCtryISWODetails->Caption(), "");
}

TEST_F(frmMainTest, TheDownloadedOnlyIshdListSearchesAgain) {
  ProgramFolder folders;
  TempFolder archives;
  // The empty archive is enough here: the station is recognised by the code in the file's name.
  // The folder file must be written before Form_Load, which takes the ISHD folder from it.
  archives.Write("13958.1990-1995.zip", {});
  folders.program.Write("folder.ISHD.txt", {archives.Path()});
  frmMain window(Edition::Research, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  EXPECT_EQ(window.state.ishdFolder, archives.Path());
  window.optDLoad->SetValue(true);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "1 zip files found in: \r\r" + archives.Path());
  // The only archived station lies some 500 km away: the radius doubles until it is in.
  EXPECT_EQ(window.txtRadius->Text(), "800");
  ASSERT_EQ(window.lstISHDFind->ListCount(), 1);
  EXPECT_EQ(window.lstISHDFind->List(0).substr(0, 6), "13958 ");
}

TEST_F(frmMainTest, FindCommandsAndHeadersLeaveTheFocusOnTheRadiusFind) {
  ProgramFolder folders;
  frmMain window(Edition::Release, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  // The form is shown because the focus is given to a control of a visible window.
  window.form.Show();
  window.txtDegLat->SetFocus();
  ASSERT_EQ(window.form.ActiveControl(), window.txtDegLat.get());
  window.cmdFind[0]->Press();
  EXPECT_EQ(window.form.ActiveControl(), window.cmdFind[1].get());

  window.txtRLat->SetFocus();
  window.cmdHeadr[3]->Press();
  EXPECT_EQ(window.form.ActiveControl(), window.cmdFind[1].get());

  // A search that stops at a bad box sorts nothing and leaves the focus where it was.
  window.txtRadius->SetText("x");
  window.txtRadius->SetFocus();
  window.cmdFind[1]->Press();
  EXPECT_EQ(window.form.ActiveControl(), window.txtRadius.get());
  window.form.Hide();
}

TEST_F(frmMainTest, TheSearchShowsTheHourglassAndABadBoxItsWarning) {
  ProgramFolder folders;
  frmMain window(Edition::Release, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  const int rows = window.lstFind->ListCount();
  // The newest prompter receives the messages, so this one takes over from the fixture's for the
  // rest of the test. It is made after Form_Load, so that start-up adds nothing to its lists.
  PointerAtMessages seen;
  // The thousands comma makes the radius not numeric. The box keeps this text for the next two
  // presses, yet the radius warning comes only once: a bad or blank latitude ends the search
  // before the radius is read.
  window.txtRadius->SetText("1,000");
  window.cmdFind[1]->Press();
  window.txtRLat->SetText("abc");
  window.cmdFind[1]->Press();
  window.txtRLat->SetText(" ");
  window.cmdFind[1]->Press();
  // Three presses give two messages, since the blank latitude ends the search without one.
  ASSERT_EQ(seen.messages.size(), 2u);
  EXPECT_EQ(seen.messages[0].prompt, "Radius is not numeric!");
  EXPECT_EQ(seen.messages[1].prompt, "LAT must be numeric!");
  for (const base::MessageRequest& message : seen.messages) EXPECT_EQ(message.icon, base::MsgIcon::Exclamation);
  // The bracket is read once the search has begun, under the hourglass; the reference before it.
  EXPECT_EQ(seen.pointers, (std::vector<forms::MousePointer>{forms::MousePointer::Hourglass,
                                                             forms::MousePointer::Default}));
  EXPECT_EQ(forms::Screen::Pointer(), forms::MousePointer::Default);
  EXPECT_EQ(window.lstFind->ListCount(), rows);

  // Reading a chosen reference file is done under the hourglass too.
  folders.model.Write("w2_con_nobth.npt", {"TITLE", " No bathymetry ", "LOCATION     LAT    LONG", "WB 1       52.47  -13.40"});
  seen.AnswerFile(folders.model.File("w2_con_nobth.npt"));
  window.cmdBrowse_Click();
  ASSERT_EQ(seen.messages.size(), 3u);
  EXPECT_EQ(seen.messages[2].prompt, "Problems encountered reading your w2_con.npt file: \r\r" +
                                         folders.model.File("w2_con_nobth.npt") +
                                         "\r\rPossibly no 'BTH FILE' string found.");
  EXPECT_EQ(seen.pointers.at(2), forms::MousePointer::Hourglass);
  EXPECT_EQ(forms::Screen::Pointer(), forms::MousePointer::Default);
}

TEST_F(frmMainTest, ControlsCarryTheirToolTips) {
  ProgramFolder folders;
  // Form_Load is not called, so the tips must be in place once the window is constructed.
  frmMain window(Edition::Release, folders.program.Path());
  const std::pair<forms::Control*, const char*> tips[] = {
      {window.txtRLat.get(), "Enter latitude (decimal)."},
      {window.txtRLon.get(), "Enter longitude (decimal)."},
      {window.cmdBrowse.get(), "Find your reservoir's w2_con.npt file (W2 input file)."},
      {window.cmdHelp.get(), "Help on how to use WENDLOR."},
      {window.cmdClose.get(), "Close WENDLOR."},
      {window.cmdFind[0].get(), "Find met stations in selected lat-lon offset around your location."},
      {window.cmdFind[1].get(), "Find met stations in selected radius around your location."},
      {window.cmdHeader[0].get(), "Click to resort (ascending/descending)."},
      {window.cmdHeader[6].get(), "Click to resort (ascending/descending)."},
      {window.cmdHdr[3].get(), ""},
      {window.txtRadius.get(), ""},
  };
  for (const auto& [control, tip] : tips) EXPECT_EQ(control->ToolTipText(), tip);
}

// Source data of the fixture's Little Rock station (ISWO and ISHD 723403), named in the folder
// files: two discs list it and the later one holds it; two ISHD archives.
struct SourceData {
  // Writes the two folder files as its last step, so it has to be made before the window's
  // Form_Load. It must also live as long as the window looks up data, because its temporary
  // folders hold the discs and archives.
  explicit SourceData(const ProgramFolder& folders) {
    iswo.Write("cd1/docs/stnlist.txt", {"723403 LITTLE ROCK"});
    iswo.Write("cd2/docs/stnlist.txt", {"723403 LITTLE ROCK/ADAMS FIELD"});
    iswo.Write("cd2/part3/inv/723403.min", {});
    // The name is the station code followed by a two-digit year: 723403 and 93.
    iswo.Write("cd2/part3/data/72340393.gz", {});
    iswo.Write("cd2/part3/data/72340394.gz", {});
    // The name is the station code and the first and last year held, and the years list is filled
    // from this range.
    ishd.Write("723403.1990-1995.zip", {});
    ishd.Write("723403.2011-2012.zip", {});
    folders.program.Write("folder.ISWO.txt", {iswo.Path()});
    folders.program.Write("folder.ISHD.txt", {ishd.Path()});
  }
  TempFolder iswo, ishd;
};

std::vector<std::string> Items(const forms::ListBox& list) {
  std::vector<std::string> items;
  for (int k = 0; k < list.ListCount(); ++k) items.push_back(list.List(k));
  return items;
}

int CurrentYear() {
  // Taken from the clock in UTC, so that the expected end of the LCD years moves on with the
  // calendar.
  const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  return static_cast<int>(today.year());
}

// ISWO and LCD data carry local times: no shift and no list to choose one from.
void ExpectNoTimeShift(const frmMain& window) {
  EXPECT_FALSE(window.lstTimeZones->Enabled());
  EXPECT_FALSE(window.lblTZListHdr->Enabled());
  EXPECT_EQ(window.lstTimeZones->ListIndex(), -1);
  EXPECT_EQ(window.lblZoneAdjustment->Caption(), "None");
  EXPECT_EQ(window.lblCheckIt->Caption(), "");
}

// As the user clicks an entry of the time-zone list: the press selects, the release asks.
void ClickZone(frmMain& window, int index) {
  // A negative index leaves out the press, as when the button is let go over no entry.
  if (index >= 0) window.lstTimeZones->UserSelected(index);
  window.lstTimeZones->UserMouseUp();
}

TEST_F(frmMainTest, AnIswoStationShowsTheDataOfTheLastDiscListingIt) {
  ProgramFolder folders;
  SourceData data(folders);
  frmMain window(Edition::Research, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  window.lstFind->SetListIndex(0);
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(window.lblType->Caption(), " ISWO");
  EXPECT_EQ(window.lblStaCode->Caption(), "723403");
  // Both discs list the station, and the path must lead to cd2, the later one, which has its data.
  EXPECT_EQ(window.state.stationDataPath, data.iswo.File("cd2/part3/data"));
  EXPECT_EQ(Items(*window.lstYears), (std::vector<std::string>{"93", "94"}));
  // The year label holds a single blank, not an empty text, until a year is selected.
  EXPECT_EQ(window.lblYr->Caption(), " ");
  EXPECT_FALSE(window.chkIncludePrecip->Enabled());
  EXPECT_EQ(window.cmdMetFile->Caption(), "Create Met File");
  ExpectNoTimeShift(window);
  window.lstYears->SetListIndex(1);
  EXPECT_EQ(window.lblYr->Caption(), "94");
}

TEST_F(frmMainTest, AnIshdStationShowsItsArchivesYearsAndTheTimeShiftTheUserMayChange) {
  ProgramFolder folders;
  SourceData data(folders);
  frmMain window(Edition::Research, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  EXPECT_FALSE(window.lstTimeZones->Enabled());
  window.lstISHDFind->SetListIndex(0);
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(window.lblType->Caption(), "ISHD");
  EXPECT_EQ(window.lblStaCode->Caption(), "723403");
  // With two archives for the station the path names the later one, while the years list joins
  // both.
  EXPECT_EQ(window.state.stationDataPath, data.ishd.File("723403.2011-2012.zip"));
  // The ranges 1990-1995 and 2011-2012 give 6 + 2 = 8 entries; the gap between them is not filled.
  EXPECT_EQ(Items(*window.lstYears),
            (std::vector<std::string>{"1990", "1991", "1992", "1993", "1994", "1995", "2011", "2012"}));
  // No country row of the time-zone table names the United States: the longitude -92.2 decides.
  EXPECT_TRUE(window.lstTimeZones->Enabled());
  EXPECT_TRUE(window.lblTZListHdr->Enabled());
  // At 15 degrees an hour a longitude of -92.2 is about -6.1 hours, which agrees with GMT-6.
  EXPECT_EQ(window.lstTimeZones->ListIndex(), 7);
  EXPECT_EQ(window.lblZoneAdjustment->Caption(), "GMT-6");
  // "(check it)" marks a shift the program worked out, and "(user)" below marks one the user
  // confirmed.
  EXPECT_EQ(window.lblCheckIt->Caption(), "(check it)");

  prompter.AnswerMessage(base::MsgResult::Yes);
  ClickZone(window, 16);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt,
            "You should only select a time-zone if conversion from GMT is needed.\r\rAre you sure?");
  EXPECT_EQ(prompter.messages[0].buttons, base::MsgButtons::YesNo);
  EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Question);
  // A shift east of Greenwich carries no plus sign, and half hours are kept as a decimal.
  EXPECT_EQ(window.lblZoneAdjustment->Caption(), "GMT9.5");
  EXPECT_EQ(window.lblCheckIt->Caption(), "(user)");

  prompter.AnswerMessage(base::MsgResult::No);
  ClickZone(window, 7);
  // Answering No takes the selection away but leaves the confirmed shift as it was, so the list
  // and the label may differ.
  EXPECT_EQ(window.lstTimeZones->ListIndex(), -1);
  EXPECT_TRUE(window.lstTimeZones->Enabled());
  EXPECT_EQ(window.lblZoneAdjustment->Caption(), "GMT9.5");
  prompter.AnswerMessage(base::MsgResult::Yes);
  ClickZone(window, -1);  // let go over no entry
  EXPECT_EQ(window.lblZoneAdjustment->Caption(), "GMT9.5");
  EXPECT_EQ(window.lblCheckIt->Caption(), "(user)");

  // An LCD station: local times, no data path, the years to this one.
  window.lstNCDCFind->SetListIndex(0);
  EXPECT_EQ(window.lstISHDFind->ListIndex(), -1);
  EXPECT_EQ(window.lblType->Caption(), "NCDC");
  EXPECT_EQ(window.lblStaCode->Caption(), window.lstNCDCFind->List(0).substr(0, 5));
  EXPECT_EQ(window.state.stationDataPath, "");
  // The years run from 1996 to the current one, both included: in 2020 that is 2020 - 1995 = 25
  // entries.
  ASSERT_EQ(window.lstYears->ListCount(), CurrentYear() - 1995);
  EXPECT_EQ(window.lstYears->List(0), "1996");
  EXPECT_EQ(window.lstYears->List(window.lstYears->ListCount() - 1), std::to_string(CurrentYear()));
  EXPECT_EQ(window.cmdMetFile->Caption(), "Create .LCD File");
  // The shift confirmed for the ISHD station must not carry over to the LCD station.
  ExpectNoTimeShift(window);
}

TEST_F(frmMainTest, AFailedLookupLeavesNoDataOfThePreviousStation) {
  ProgramFolder folders;
  SourceData data(folders);
  frmMain window(Edition::Research, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  TempFolder noDocs, otherDiscs;
  noDocs.Write("cd0/readme.txt", {});
  otherDiscs.Write("cd9/docs/stnlist.txt", {"103840 BERLIN"});
  struct Case {
    std::string iswoFolder, message;
    base::MsgIcon icon;
  };
  // Three ways for the ISWO lookup to fail: a folder holding only zip files, a disc without a docs
  // folder, and a disc whose list names another station. Only the last is reported without an
  // icon.
  const Case cases[] = {
      {data.ishd.Path(), "No subfolders under selected directory:", base::MsgIcon::Exclamation},
      {noDocs.Path(), "Error... Could not find \\docs folder containing stnlist.txt", base::MsgIcon::Exclamation},
      {otherDiscs.Path(), "Station code 723403 not found in any of these folders:", base::MsgIcon::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Each round first selects an ISHD station and a year, so that there are years, a data path
    // and a year label for the failed lookup to clear.
    window.lstISHDFind->SetListIndex(0);
    window.lstYears->SetListIndex(0);
    ASSERT_EQ(window.lblYr->Caption(), "1990");
    window.state.iswoFolder = c.iswoFolder;
    prompter.messages.clear();
    window.lstFind->SetListIndex(0);
    ASSERT_EQ(prompter.messages.size(), 1u);
    // Only the start of the message is compared, up to the length of the expected text.
    EXPECT_EQ(prompter.messages[0].prompt.substr(0, c.message.size()), c.message);
    EXPECT_EQ(prompter.messages[0].icon, c.icon);
    // The code still names the station just selected; what goes is its data path, its years and
    // the year label.
    EXPECT_EQ(window.lblStaCode->Caption(), "723403");
    EXPECT_EQ(window.state.stationDataPath, "");
    EXPECT_EQ(window.lstYears->ListCount(), 0);
    EXPECT_EQ(window.lblYr->Caption(), " ");
  }

  // An archive without its years: reported, no years, and the time shift still readable.
  TempFolder archives;
  archives.Write("723403.zip", {});
  window.state.ishdFolder = archives.Path();
  prompter.messages.clear();
  window.lstISHDFind->SetListIndex(0);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Exclamation);
  EXPECT_EQ(window.lstYears->ListCount(), 0);
  // The archive was found by its code, so the path is set even though its name yields no years.
  EXPECT_EQ(window.state.stationDataPath, archives.File("723403.zip"));
  EXPECT_EQ(window.lblZoneAdjustment->Caption(), "GMT-6");
}

TEST_F(frmMainTest, TheDownloadedOnlyListWithoutArchivesReportsNoneAndTheSearchEnds) {
  ProgramFolder folders;
  TempFolder archives;
  folders.program.Write("folder.ISHD.txt", {archives.Path()});
  frmMain window(Edition::Research, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  EXPECT_FALSE(window.optIndex->Value());
  EXPECT_FALSE(window.optDLoad->Value());
  window.optDLoad->SetValue(true);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "0 zip files found in: \r\r" + archives.Path());
  // With no station to find, the radius must not go on doubling. The search ends with an empty
  // ISHD list, and the ISWO list is still filled.
  EXPECT_EQ(window.lstISHDFind->ListCount(), 0);
  EXPECT_EQ(window.lstFind->ListCount(), 1);
  window.optIndex->SetValue(true);
  EXPECT_EQ(window.lstISHDFind->ListCount(), 1);
}

TEST_F(frmMainTest, TheModelChoiceLocksTheFillBoxAndIsCopiedToTheManualPanelOnly) {
  ProgramFolder folders;
  frmMain window(Edition::Research, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  // Value and Enabled of the first panel's fill box, then the same two of the manual panel's box.
  auto fillBoxes = [&] {
    return std::vector<int>{window.chkFixedUI->Value(), window.chkFixedUI->Enabled(),
                            window.chkFixedUIfromNCD->Value(), window.chkFixedUIfromNCD->Enabled()};
  };
  EXPECT_TRUE(window.optW2->Value());
  EXPECT_TRUE(window.optW2fromNCD->Value());
  EXPECT_EQ(fillBoxes(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(window.chkIncludePrecip->Value(), 0);
  EXPECT_EQ(window.chkDeleteFiles->Value(), 1);

  // Unticked here to show that choosing RQUAL ticks the box again as well as locking it: the list
  // becomes 1, 0, 1, 0.
  window.chkFixedUI->SetValue(0);
  window.optRQUAL->SetValue(true);
  EXPECT_TRUE(window.optRQUALfromNCD->Value());
  EXPECT_EQ(fillBoxes(), (std::vector<int>{1, 0, 1, 0}));
  window.optW2->SetValue(true);
  EXPECT_TRUE(window.optW2fromNCD->Value());
  EXPECT_EQ(fillBoxes(), (std::vector<int>{1, 1, 1, 1}));

  // The copying runs one way: a choice on the manual panel locks its own fill box and leaves the
  // first panel at W2.
  window.optRQUALfromNCD->SetValue(true);
  EXPECT_TRUE(window.optW2->Value());
  EXPECT_EQ(fillBoxes(), (std::vector<int>{1, 1, 1, 0}));

  window.chkIncludePrecip->SetValue(1);
  EXPECT_EQ(window.chkIncludePrecipfromNCD->Value(), 1);
  window.chkIncludePrecipfromNCD->SetValue(0);
  EXPECT_EQ(window.chkIncludePrecip->Value(), 1);
}

TEST_F(frmMainTest, BrowsingForAStationFileKeepsTheBoxOnCancelAndThePathsCase) {
  ProgramFolder folders;
  frmMain window(Edition::Research, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  // The blanks show that the box is trimmed even when the dialog is cancelled.
  window.txtFile->SetText(" old.lcd ");
  prompter.AnswerFile(std::nullopt);
  window.cmdBrowseFile->Press();
  ASSERT_EQ(prompter.fileDialogs.size(), 1u);
  EXPECT_EQ(prompter.fileDialogs[0].title, "Provide Path to .lcd File");
  EXPECT_EQ(prompter.fileDialogs[0].defaultExtension, "lcd");
  EXPECT_EQ(prompter.fileDialogs[0].filter, "downloaded ASCII hourly files (Climate Data) (*.lcd)|*.lcd");
  EXPECT_EQ(window.txtFile->Text(), "old.lcd");
  // The trailing blank goes but the capitals stay, including those of the extension: on a file
  // system that tells case apart, a changed path would name another file.
  prompter.AnswerFile("/Data/NCDC/Station 13963.LCD ");
  window.cmdBrowseFile->Press();
  EXPECT_EQ(window.txtFile->Text(), "/Data/NCDC/Station 13963.LCD");
}

TEST_F(frmMainTest, TheReleaseEditionLooksUpNoDataAndHasNoBuilderMenus) {
  ProgramFolder folders;
  // The source data are in place, so the empty path and years below come from the edition and not
  // from missing files.
  SourceData data(folders);
  frmMain window(Edition::Release, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  EXPECT_EQ(window.mnuOptions, nullptr);
  EXPECT_EQ(window.mnuAboutActiveZip, nullptr);
  EXPECT_FALSE(window.fraOnline->Visible());
  window.lstISHDFind->SetListIndex(0);
  EXPECT_EQ(window.lblStaCode->Caption(), "723403");
  EXPECT_EQ(window.state.stationDataPath, "");
  EXPECT_EQ(window.lstYears->ListCount(), 0);
  EXPECT_EQ(window.lblZoneAdjustment->Caption(), "None");
  window.lstFind->SetListIndex(0);
  EXPECT_EQ(window.state.stationDataPath, "");
  // In the research edition selecting an ISWO station disables this box; here it stays enabled.
  EXPECT_TRUE(window.chkIncludePrecip->Enabled());
  EXPECT_TRUE(prompter.messages.empty());
}


TEST_F(frmMainTest, CreateFileBuildsTheSelectedStationsYearOrTakesTheLcdRoad) {
  ProgramFolder folders;
  frmMain window(Edition::Research, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  // The ISHD station's data as its selection leaves them, pointed at the build fixture's archive.
  window.lstISHDFind->SetListIndex(0);
  std::string archive = folders.model.File("723140.1994-1996.zip");
  std::filesystem::copy_file(SOURCE_ROOT "/tests/metdata/app/data/metbuild/723140.1994-1996.zip", archive);
  // The build reads the data path, the selected year and the station and time-shift captions, so
  // setting these is enough to point it at the copied archive. The result's name shows them again:
  // 723140, GMT-5 and 1995.
  window.state.stationDataPath = archive;
  window.lstYears->Clear();
  window.lstYears->AddItem("1995");
  window.lstYears->SetListIndex(0);
  window.lblStaCode->SetCaption("723140");
  window.lblZoneAdjustment->SetCaption("GMT-5");
  // Whatever the selection above reported must not count among the three messages of the build.
  prompter.messages.clear();
  prompter.AnswerMessage(base::MsgResult::Yes);
  window.cmdMetFile->Click();
  std::string result = folders.program.File("temp/met.ISHD.723140.GMT-5hr.1995.everyhr.npt");
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_TRUE(prompter.messages[2].prompt.starts_with("# records skipped"));
  EXPECT_EQ(base::ReadLines(result).value().size(), 8u);
  // back() on an empty vector is undefined, so the test stops here if no program was started.
  ASSERT_FALSE(starter.started.empty());
  EXPECT_EQ(starter.started.back(), (std::vector<std::string>{textViewerPath, result}));
  EXPECT_EQ(window.lblStatus->Caption(), "");

  std::vector<std::string> lcdYears;
  // The hook takes the place of the LCD build and only notes the year it is given. It holds
  // lcdYears by reference, so it may be called only while that vector lives.
  window.BuildLcdFiles = [&](const std::string& year) { lcdYears.push_back(year); };
  window.lstNCDCFind->SetListIndex(0);
  // The LCD years begin with 1996 at index 0, so index 2 is 1998.
  window.lstYears->SetListIndex(2);
  window.cmdMetFile->Click();
  EXPECT_EQ(lcdYears, std::vector<std::string>{"1998"});
}

}  // namespace
}  // namespace wendlor
