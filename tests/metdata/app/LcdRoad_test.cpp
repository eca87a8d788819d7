/*
 * Drives the road from monthly archives to a met file through the finder's main window: a click
 * collects one station's year out of the zips into NCDC.lcd, converts that file and hands the
 * result to the starter. The fixture loads the window on the fixture catalogues, picks the first
 * station of the NCDC list and the year 2003, and points the window at a temporary data folder, so
 * a test meets just the archives it writes. Boxes and starts are recorded, and the tests judge the
 * road by them, by the window's controls and by the files left in the folder.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "metdata/app/Launcher.h"
#include "metdata/app/LcdRoad.h"
#include "metdata/app/frmMain.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"
#include "platform/forms/Screen.h"
#include "platform/forms/Timer.h"
#include "ProgramFolder.h"
#include "StarterRecorder.h"
#include "tests/metdata/builder/MonthlyZip.h"
#include "tests/metdata/finder/TempFolder.h"
#include "tests/support/CostOf.h"
#include "tests/support/RefusedPaths.h"

namespace wendlor {
namespace {

// Twips: the window system gives a frame its size in whole pixels once shown, a few either way.
constexpr int kCentreTolerance = 120;

// The members are built from top to bottom and destroyed in reverse, so their order counts: window
// reads the path of folders in its initialiser, and it goes first at the end, while the prompter
// and the recorder still stand.
class LcdRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test works on a window that
    // did not load.
    ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
    ASSERT_GT(window.lstNCDCFind->ListCount(), 0);
    window.lstNCDCFind->SetListIndex(0);
    // The row opens with the station's five-character number. Archive lines must begin with the
    // same key to be taken as this station's.
    key = window.lstNCDCFind->List(0).substr(0, 5);
    window.state.ncdcFolder = data.Path();
    // The year is found by its text, since its index depends on what the list holds. The label
    // follows the selection, so the check after the loop also stops a test whose list has no 2003.
    for (int i = 0; i < window.lstYears->ListCount(); ++i)
      if (window.lstYears->List(i) == "2003") window.lstYears->SetListIndex(i);
    ASSERT_EQ(window.lblYr->Caption(), "2003");
    // Boxes shown during the load must not count, because the tests address messages by index from
    // zero.
    prompter.messages.clear();
  }
  // A line of the older hourly layout for the station.
  std::string Hourly(const std::string& date, const std::string& time) {
    // The date is yyyymmdd and the time hhmm: "20030101" and "0200" give 02:00 on 1 January 2003.
    // The other fields are the same in each line, so lines differ by their time alone.
    return key + "," + date + "," + time + ",0,-,BKN250,10.00,-,50,41,46,71,10,270,-,-,29.92,-,30.01,AA,T,30.00";
  }
  // The window's widgets need the application first.
  struct Application {
    Application() { forms::EnsureApplication(); }
  } application;
  ProgramFolder folders;
  TempFolder data;
  StarterRecorder starter;
  base::ScriptedPrompter prompter;
  frmMain window{Edition::Research, folders.program.Path()};
  std::string key;
};

TEST_F(LcdRoadTest, CreateFileCollectsTheYearAndConvertsIt) {
  // Both texts carry the archive's year and month in their names, here 200301, and both have lines
  // for the chosen station.
  MakeZip(data.File("200301.zip"), {{"200301daily.txt", {key + ",20030101,60,40"}},
                                    {"200301hourly.txt", {Hourly("20030101", "0100"), Hourly("20030101", "0200")}}});
  window.optW2fromNCD->SetValue(true);
  window.chkFixedUIfromNCD->SetValue(0);
  // The click returns when the whole road is done, so the results can be checked straight after
  // it.
  window.cmdMetFile->Click();
  // January's first day alone: the met file ends there, and the box says so.
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "The data of " + data.File("NCDC.lcd") +
                                             " end on 01/01/2003, before the last day of the year: the met file "
                                             "ends there.");
  EXPECT_EQ(window.txtFile->Text(), data.File("NCDC.lcd"));
  // After a successful collection the box holds the collected file and browsing is off. A failed
  // collection leaves the button on, as AFailedCollectionConvertsNothing checks.
  EXPECT_FALSE(window.cmdBrowseFile->Enabled());
  ASSERT_EQ(starter.started.size(), 1u);
  // A recorded start lists the program first and its arguments after it, so entry 1 is the met
  // file.
  const std::string& result = starter.started[0][1];
  EXPECT_TRUE(base::FileNameOf(result).starts_with("met.NCDC.")) << result;
  EXPECT_TRUE(result.ends_with(".2003.npt")) << result;
  EXPECT_EQ(base::ReadLines(result).value().size(), 5u);
  // Both status labels must be empty again once the build is over.
  EXPECT_EQ(window.lblStatus->Caption(), "");
  EXPECT_EQ(window.lblStatusforNCD->Caption(), "");
}

TEST_F(LcdRoadTest, ACreateMetFileClickedWhileABuildRunsStartsNothing) {
  MakeZip(data.File("200301.zip"), {{"200301daily.txt", {key + ",20030101,60,40"}},
                                    {"200301hourly.txt", {Hourly("20030101", "0100"), Hourly("20030101", "0200")}}});
  window.optW2fromNCD->SetValue(true);
  window.chkFixedUIfromNCD->SetValue(0);
  // The click comes while the build lets events run for its status label.
  int clicks = 0;
  forms::Timer user(1, true);
  user.Tick = [&] {
    // The timer goes off before the press: should the press itself let events run, a second tick
    // would otherwise press again and spoil the count of one.
    user.SetEnabled(false);
    ++clicks;
    window.cmdLC2Input->Press();
  };
  window.cmdMetFile->Click();
  // With no tick during the build the checks below would pass without the case ever having come
  // up, so the test ends here.
  ASSERT_EQ(clicks, 1) << "the build let no event run";
  // The year's file alone, told as before: the click neither converted nor refused anything.
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(prompter.messages[0].prompt.starts_with("The data of " + data.File("NCDC.lcd")));
  EXPECT_EQ(starter.started.size(), 1u);
}

TEST_F(LcdRoadTest, AFailedCollectionConvertsNothing) {
  // The box already names a station file with a proper month line. A road that went on after the
  // failed collection would find this file to convert, and the check for no starts would show it.
  window.txtFile->SetText(data.File("older.lcd"));
  data.Write("older.lcd", {"Month:,01/2003              Format:,LCD", "Station Name:,OLD"});
  window.cmdMetFile->Click();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "No .zip files found for selected year!");
  EXPECT_TRUE(starter.started.empty());
  EXPECT_EQ(window.txtFile->Text(), data.File("older.lcd"));

  // Now there is an archive for the year, but its lines belong to station 99999. The collection
  // gets further than before and fails for a different reason, with words of its own.
  MakeZip(data.File("200301.zip"), {{"200301daily.txt", {"99999,20030101"}}, {"200301hourly.txt", {"99999,x"}}});
  window.cmdMetFile->Click();
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[1].prompt, "No data found for station " + key + " in year 2003");
  EXPECT_TRUE(starter.started.empty());
  EXPECT_TRUE(window.cmdBrowseFile->Enabled());
}

TEST_F(LcdRoadTest, CreateMetFileChecksItsBox) {
  // A box of blanks counts as empty and must not be taken for a file name.
  window.txtFile->SetText("  ");
  window.cmdLC2Input->Press();
  window.txtFile->SetText(data.File("none.lcd"));
  window.cmdLC2Input->Press();
  data.Write("notes.lcd", {"not a station file"});
  window.txtFile->SetText(data.File("notes.lcd"));
  window.cmdLC2Input->Press();
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_EQ(prompter.messages[0].prompt, "No file entered to convert.");
  EXPECT_EQ(prompter.messages[1].prompt, "No such file:\r\r" + data.File("none.lcd"));
  EXPECT_EQ(prompter.messages[2].prompt,
            "Error 13\r\rThe first line is not a month line\r\rin file " + data.File("notes.lcd") + ", line 1");
  EXPECT_TRUE(starter.started.empty());
}

// A station file the user names that is no file, or no station file of lines, is refused in words
// that say what it is and name it.
TEST_F(LcdRoadTest, AStationFileThatIsNoTextFileIsRefusedNamingIt) {
  const std::string oneLine = data.File("oneline.lcd");
  // Two gigabytes without a line end, made sparse: a file the converter must not read to its end.
  std::filesystem::resize_file(data.Write("oneline.lcd", {}), int64_t(2) << 30);
  LcdConvertChoice choice;
  choice.file = oneLine;
  // The lambda's result tells whether the conversion ended with exactly one box, and the limits
  // below apply to that run alone.
  const testsupport::Cost cost = testsupport::CostOf([&] {
    ConvertLcdToMetFile(choice, folders.program.Path(), {});
    return prompter.messages.size() == 1;
  });
  EXPECT_TRUE(cost.finished);
  EXPECT_LT(cost.cpuSeconds, 1.0);
  // The file is 2 GiB and the limit is 64 MiB, so a converter that loads the whole file cannot
  // pass. Stopping just past the 1048576 characters of one line stays far below it.
  EXPECT_LT(cost.peakBytes, int64_t(64) << 20);
  // This second run supplies the box whose text is checked. The count of one holds only because
  // the measured run leaves no box in this prompter.
  ConvertLcdToMetFile(choice, folders.program.Path(), {});
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "Error 57\r\rLine 1 is longer than the 1048576 characters a line of a station "
                                         "file may have\r\rin file " + oneLine);
  std::filesystem::remove(oneLine);

  for (testsupport::RefusedKind kind : testsupport::kRefusedKinds) {
    SCOPED_TRACE(testsupport::RefusedName(kind));
    // The number of the kind keeps the paths apart, as what one round plants is still in the
    // folder during the next.
    const std::string path = data.File(std::string("special") + std::to_string(int(kind)) + ".lcd");
    testsupport::MakeRefused(kind, path);
    choice.file = path;
    // The words come back as the result of the call. Any number of boxes other than one comes back
    // as "boxes: 0" or the like, which matches no refusal and shows the count in the failure.
    const std::string said = testsupport::ReadAsUser(kind, [&] {
      prompter.messages.clear();
      ConvertLcdToMetFile(choice, folders.program.Path(), {});
      return prompter.messages.size() == 1 ? prompter.messages[0].prompt : "boxes: " + std::to_string(prompter.messages.size());
    });
    EXPECT_EQ(said, testsupport::RefusedWords(kind, path));
  }
  EXPECT_TRUE(starter.started.empty());
}

TEST_F(LcdRoadTest, TheStationListOfAnArchiveReplacesTheLastOne) {
  MakeZip(data.File("200301.zip"), {{"station.txt", {"03927|DALLAS|TX"}}, {"200301hourly.txt", {"x"}}});
  MakeZip(data.File("200302.zip"), {{"station.txt", {"13904|AUSTIN|TX", "13958|CAMP MABRY|TX"}}});
  // A station list of the user's own beside the archives.
  data.Write("station.txt", {"the user's own list"});
  // The answer must be queued before the press, because the file dialog is asked for and answered
  // within it.
  prompter.AnswerFile(data.File("200301.zip"));
  window.cmdCreateStationFile->Press();
  ASSERT_NE(window.stationListWindow, nullptr);
  // The reference is used again after the second press, so the same list window has to be
  // refilled, not replaced by a new one.
  auto& list = window.stationListWindow->lstStations;
  ASSERT_EQ(list.ListCount(), 1);
  EXPECT_EQ(list.List(0), "03927\tDALLAS\tTX");
  EXPECT_EQ(window.stationListWindow->form.Caption(), "Stations in File:  " + data.File("station.txt"));
  // The archive's station file is read where it lies: the folder is left as it was.
  auto userList = base::ReadLines(data.File("station.txt"));
  ASSERT_TRUE(userList) << "the user's station.txt is gone";
  EXPECT_EQ(userList.value(), std::vector<std::string>{"the user's own list"});
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) names.push_back(entry.path().filename());
  // A directory iterator gives no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"200301.zip", "200302.zip", "station.txt"}));
  forms::Form& listForm = window.stationListWindow->form;
  EXPECT_NEAR(listForm.Left() + listForm.Width() / 2.0, window.form.Left() + window.form.Width() / 2.0, kCentreTolerance);
  EXPECT_NEAR(listForm.Top() + listForm.Height() / 2.0, window.form.Top() + window.form.Height() / 2.0, kCentreTolerance);
  // The fields stand in columns: each starts past the widest text of the one before it.
  const std::vector<double>& stops = list.TabStops();
  ASSERT_EQ(stops.size(), 2u);
  const double twipsPerPixel = forms::Screen::TwipsPerPixelX();
  // Text widths are in twips and the stops are compared in pixels, hence the division. Two stops
  // part three fields, and the second must clear the first stop plus the width of the second
  // field.
  EXPECT_GT(stops[0], listForm.TextWidth("03927") / twipsPerPixel);
  EXPECT_GT(stops[1], stops[0] + listForm.TextWidth("DALLAS") / twipsPerPixel);
  prompter.AnswerFile(data.File("200302.zip"));
  window.cmdCreateStationFile->Press();
  // Two rows and not three: the second archive's stations take the place of DALLAS and are not
  // added after it.
  ASSERT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.List(1), "13958\tCAMP MABRY\tTX");
  EXPECT_EQ(prompter.messages[0].prompt, "This routine is not complete (it won't create a .lcd file).\r\rIt will just "
                                         "show a list of stations in the .zip file you select.");
  EXPECT_EQ(prompter.fileDialogs[0].title, "Select yyyymo.zip File for a Year (Any Month)");
  EXPECT_EQ(prompter.fileDialogs[0].defaultExtension, "zip");

  // An empty answer stands for a dialog closed without a file, which the window has to survive
  // before the next archive is tried.
  prompter.AnswerFile(std::nullopt);
  window.cmdCreateStationFile->Press();
  prompter.AnswerFile(data.File("200302.zip"));
  std::filesystem::remove(data.File("200302.zip"));
  // The archive keeps its name but now holds no station list, so the press has to end in a box
  // that names the archive.
  MakeZip(data.File("200302.zip"), {{"200302daily.txt", {"x"}}});
  window.cmdCreateStationFile->Press();
  EXPECT_EQ(prompter.messages.back().prompt, "The archive " + data.File("200302.zip") + " holds no station.txt.");

  // Escape closes the list.
  int escape = 27;
  listForm.UserKey(escape, 0);
  EXPECT_FALSE(listForm.Loaded());
}

}  // namespace
}  // namespace wendlor
