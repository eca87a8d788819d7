/*
 * Runs CreateMetFile on small station archives and checks what it leaves behind: the files in the
 * program's temp folder, the boxes, the status texts and the start of the text viewer. The fixture
 * lays out a gzip file of one station year and a zip of several years. Iswo and Ishd each give a
 * complete choice for one of them, which a test then alters in the point it is about. Finished
 * files are compared byte for byte with stored ones, and the hooks bring status texts and LCD
 * years back to the fixture, so no finder window is needed.
 */
#include "metdata/app/MetFileBuild.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "StarterRecorder.h"
#include "tests/metdata/builder/MonthlyZip.h"
#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"
#include "tests/metdata/finder/TempFolder.h"
#include "tests/support/RefusedPaths.h"

namespace wendlor {
namespace {

namespace fs = std::filesystem;
// TEST_DATA_DIR has to be defined as a string literal, because it is joined to the next literal at
// compile time.
const fs::path kData = TEST_DATA_DIR "/metbuild";
// The fields are parted by tabs. The first is the station code that Iswo repeats in staCode, so
// the two must be changed together.
const char* const kRow = "723140\tCHATTANOOGA\tUS\t12.3\t210\t35.0\t-85.2\t19730101\t19961231";

class MetFileBuildTest : public ::testing::Test {
 protected:
  // The tests cut, damage and remove their sources, so they work on copies and the stored files
  // stay as they are.
  void SetUp() override {
    forms::EnsureApplication();
    fs::create_directory(data.File("iswo"));
    fs::copy_file(kData / "72314095.gz", data.File("iswo/72314095.gz"));
    fs::copy_file(kData / "723140.1994-1996.zip", data.File("723140.1994-1996.zip"));
  }
  // The choice for the gzip file. stationDataPath is a folder here, and the file in it is named
  // from staCode and yr: 723140 and 95 give 72314095.gz. The check for a chosen year looks at
  // yearText instead, so a test can upset either one alone.
  MetFileChoice Iswo() const {
    MetFileChoice c;
    c.list = SelectedList::Iswo;
    c.stationRow = kRow;
    c.yearCount = 2;
    c.yearText = "95";
    c.staCode = "723140";
    c.yr = "95";
    c.stationDataPath = data.File("iswo");
    c.fillEveryHour = false;
    c.latText = "35";
    c.lonText = "-85";
    return c;
  }
  // The choice for the zip, made from Iswo by changing what differs: stationDataPath names the
  // archive itself, the year has four digits, and the zone adjustment shifts the times and becomes
  // part of the output's name.
  MetFileChoice Ishd(MetModel model) const {
    MetFileChoice c = Iswo();
    c.list = SelectedList::Ishd;
    c.yearText = c.yr = "1995";
    c.stationDataPath = data.File("723140.1994-1996.zip");
    c.zoneAdjustment = "GMT-5";
    c.model = model;
    c.fillEveryHour = true;
    return c;
  }
  // The lambdas hold a pointer to the fixture, so the hooks must not be used after the test has
  // ended.
  MetFileHooks Hooks() {
    MetFileHooks hooks;
    hooks.status = [this](const std::string& text) { statuses.push_back(text); };
    hooks.lcdRoad = [this](const std::string& year) { lcdYears.push_back(year); };
    return hooks;
  }
  std::string Temp(const std::string& name) const { return program.File("temp/" + name); }
  // The iterator throws if temp is not there, so a test that expects an empty list also relies on
  // the build having made the folder. Sorting gives the names a fixed order.
  std::vector<std::string> TempFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(program.File("temp"))) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The one name serves for both the output in temp and the stored file it must equal. The output
  // must also be alone in temp, so a copy or half-finished file left by the build fails the test,
  // and the viewer must have been started once, without waiting.
  void ExpectGolden(const std::string& name) const {
    EXPECT_EQ(base::ReadBytes(Temp(name)).value(), base::ReadBytes((kData / name).string()).value()) << name;
    EXPECT_EQ(TempFiles(), std::vector<std::string>{name});
    // Guards the indexing below. A fatal failure returns from this helper only, and the calling
    // test goes on.
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0], (std::vector<std::string>{textViewerPath, Temp(name)}));
    EXPECT_EQ(starter.waits[0], sys::StartWait::NoWait);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : prompter.messages) texts.push_back(m.prompt);
    return texts;
  }
  TempFolder program, data;
  StarterRecorder starter;
  base::ScriptedPrompter prompter;
  std::vector<std::string> statuses, lcdYears;
};

TEST_F(MetFileBuildTest, IswoBuildsTheW2FileFromTheStationYearArchive) {
  CreateMetFile(Iswo(), program.Path(), Hooks());
  ExpectGolden("met.ISWO.723140.95.npt");
  // Two of the five records are skipped, one for its dbt and one for its wdir, which gives 2/5 =
  // 40%.
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "unzipping file... using string:\r\r\"" + Temp("72314095.gz") + "\"",
                         "done unzipping file...",
                         "# records skipped due to data missing or out-of-range:\r\r2/5 = 40%\r\r  #bad (dbt) = 1\r  "
                         "#bad (dpt) = 0\r  #bad (cld) = 0\r  #bad (wspd) = 0\r  #bad (wdir) = 1\r\rFile will now "
                         "open in editor."}));
  EXPECT_EQ(prompter.messages[2].icon, base::MsgIcon::Information);
  EXPECT_EQ(statuses.front(), "Preparing .gz file...");
  // The build ends by emptying the status text, so the last one recorded is blank.
  EXPECT_EQ(statuses.back(), "");
}

TEST_F(MetFileBuildTest, IshdBuildsTheShiftedFilesFilledOnEveryHour) {
  // The model decides the kind of file as well as the report: W2 gives an .everyhr.npt file and
  // counts that end with wdir, Rqual a .rim file and counts that end with pres.
  struct Case { MetModel model; const char* golden; const char* lastCount; };
  for (Case c : {Case{MetModel::W2, "met.ISHD.723140.GMT-5hr.1995.everyhr.npt", "#bad (wdir) = 0"},
                 Case{MetModel::Rqual, "met.ISHD.723140.GMT-5hr.1995.rim", "#bad (pres) = 0"}}) {
    SCOPED_TRACE(c.golden);
    // Both cases share one fixture. Without this clearing, ExpectGolden would find the first
    // case's start and file beside the second's, and the message indexes would be off.
    prompter.messages.clear();
    starter.started.clear();
    starter.waits.clear();
    fs::remove_all(program.File("temp"));
    prompter.AnswerMessage(base::MsgResult::Yes);
    CreateMetFile(Ishd(c.model), program.Path(), Hooks());
    ExpectGolden(c.golden);
    ASSERT_EQ(prompter.messages.size(), 3u);
    // The shift is shown in hours and as a part of a day: -5 / 24 = -0.208333333333333.
    EXPECT_EQ(prompter.messages[0].prompt,
              "GMT time offset assumed to be = -5 hrs. = -0.208333333333333 day.\r\rContinue?");
    EXPECT_EQ(prompter.messages[0].buttons, base::MsgButtons::YesNo);
    EXPECT_EQ(prompter.messages[0].icon, base::MsgIcon::Question);
    EXPECT_TRUE(prompter.messages[1].prompt.starts_with("Header line as read is shown below."));
    EXPECT_TRUE(prompter.messages[1].prompt.ends_with("header line read:\r\r  USAF  WBAN YR--MODAHRMN DIR SPD GUS"
                                                      " CLG SKC                       TEMP DEWP                 SLP  "
                                                      "             PCP01"));
    // Only the chosen year's lines count: the 1994 and 1996 lines are neither read nor skipped.
    EXPECT_NE(prompter.messages[2].prompt.find("\r\r1/4 = 25%\r\r"), std::string::npos);
    EXPECT_NE(prompter.messages[2].prompt.find(c.lastCount), std::string::npos);
  }
}

// The archive is opened before the question is asked, so a No comes when work has already begun.
// It must still leave temp empty and the status text blank.
TEST_F(MetFileBuildTest, NoToTheTimeQuestionWritesNothing) {
  prompter.AnswerMessage(base::MsgResult::No);
  CreateMetFile(Ishd(MetModel::W2), program.Path(), Hooks());
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(TempFiles().empty());
  EXPECT_TRUE(starter.started.empty());
  EXPECT_EQ(statuses.back(), "");
}

TEST_F(MetFileBuildTest, AFailedFillEndsTheBuildWithoutTheReport) {
  // A folder standing where the filled file goes: the fill cannot put its file in place.
  fs::create_directories(Temp("met.ISHD.723140.GMT-5hr.1995.everyhr.npt/x"));
  prompter.AnswerMessage(base::MsgResult::Yes);
  CreateMetFile(Ishd(MetModel::W2), program.Path(), Hooks());
  // The time question and the header box come first, as in a good build. The third box, where the
  // report would stand, must be the error naming the file that could not be put in place.
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_EQ(prompter.messages[2].prompt.find("# records skipped"), std::string::npos);
  EXPECT_NE(prompter.messages[2].prompt.find("met.ISHD.723140.GMT-5hr.1995.everyhr.npt"), std::string::npos);
  EXPECT_TRUE(starter.started.empty());
  // Only the folder planted above remains: the file that was to be filled must be cleared away on
  // failure too.
  EXPECT_EQ(TempFiles(), std::vector<std::string>{"met.ISHD.723140.GMT-5hr.1995.everyhr.npt"});
  EXPECT_TRUE(fs::is_directory(Temp("met.ISHD.723140.GMT-5hr.1995.everyhr.npt")));
}

TEST_F(MetFileBuildTest, AnArchiveNamingAPlaceOutsideTheFolderIsRefused) {
  MetFileChoice c = Ishd(MetModel::W2);
  c.stationDataPath = data.File("evil.zip");
  fs::copy_file(SOURCE_ROOT "/tests/platform/zip/data/parent.zip", c.stationDataPath);
  CreateMetFile(c, program.Path(), Hooks());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].prompt.find("../evil.txt"), std::string::npos);
  // Seen from temp, ../evil.txt lies in the program folder, so that is where an escaped entry
  // would land. The check of temp covers an entry unpacked one level deeper.
  EXPECT_FALSE(fs::exists(program.File("evil.txt")));
  EXPECT_TRUE(TempFiles().empty());
  EXPECT_TRUE(starter.started.empty());
}

TEST_F(MetFileBuildTest, MissingChoicesAndFiles) {
  // The year text is still 95 here, so a year count of zero is enough by itself to refuse the
  // choice.
  MetFileChoice noYears = Iswo();
  noYears.yearCount = 0;
  MetFileChoice noYear = Iswo();
  noYear.yearText.clear();
  MetFileChoice noIshdYear = Ishd(MetModel::W2);
  noIshdYear.yearText.clear();
  MetFileChoice missing = Iswo();
  missing.yr = "96";
  MetFileChoice noArchive = Ishd(MetModel::W2);
  noArchive.stationDataPath = data.File("723140.2000-2001.zip");
  // The text ends in an empty pathou=, because the source is looked for before an output path is
  // set.
  const std::string notFound = "Error 53\r\rFile not found\r\rpathselect=" + data.File("iswo") +
                               "\r\rpathin=" + data.File("iswo/72314096.gz") + "\r\rpathou=";
  struct Case { MetFileChoice choice; std::string text; };
  const Case cases[] = {
      {noYears, "No available years listed!\r\rMake sure you:\r1.  Select a station in one of the 3 lists.\r2.  "
                "Select a year in the year list.\r\rbefore you Press Create File."},
      {noYear, "No year selected."},
      {noIshdYear, "No year selected."},
      {missing, notFound},
      {noArchive, "Error 53\r\rFile not found\r\r" + data.File("723140.2000-2001.zip")},
  };
  for (const Case& c : cases) {
    prompter.messages.clear();
    CreateMetFile(c.choice, program.Path(), Hooks());
    // One box for each case also shows that the zip cases stop before the time question.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].prompt, c.text);
  }
  EXPECT_TRUE(starter.started.empty());
}

// Every box names the user's own file, never a copy or an extraction folder of the build.
TEST_F(MetFileBuildTest, ADamagedSourceIsReportedUnderTheUsersFile) {
  const std::string archive = data.File("723140.1994-1996.zip"), gz = data.File("iswo/72314095.gz");
  // The good bytes are kept in memory so that each round can put both sources back before it harms
  // one of them.
  const std::string zipBytes = base::ReadBytes(archive).value(), gzBytes = base::ReadBytes(gz).value();
  std::string damaged = zipBytes;
  // XOR with a value other than zero is sure to change the byte, and the length stays the same.
  // The archive therefore still opens and the error appears on reading the entry, whereas a zip
  // cut short loses the directory at its end and cannot be opened at all.
  damaged[80] = static_cast<char>(damaged[80] ^ 0x55);  // inside the entry's deflated text
  struct Case {
    const char* what;
    std::function<void()> make;
    bool iswo;
    std::string says;  // the start of the last box
    // Set where the copy's own place in temp is the trouble. The box must then name that path, so
    // the check against naming a copy is left out.
    bool copyAtFault = false;
  };
  const Case cases[] = {
      {"a zip cut short", [&] { base::WriteBytes(archive, zipBytes.substr(0, 120)); }, false,
       "Cannot open the archive " + archive + ": "},
      {"a zip damaged inside", [&] { base::WriteBytes(archive, damaged); }, false,
       "Error 57\r\rDevice I/O error: Cannot read 723140.1994-1996.txt in " + archive + ": "},
      {"a zip without the station's text",
       [&] { MakeZip(archive, {{"readme.txt", {"x"}}}); }, false,
       "The archive " + archive + " holds no file 723140.1994-1996.txt."},
      {"a gzip cut short", [&] { base::WriteBytes(gz, gzBytes.substr(0, 30)); }, true,
       "The file " + gz + " cannot be unpacked: "},
      {"the output folder refusing the copy", [&] { fs::create_directories(Temp("72314095.gz/x")); }, true,
       "Error 75\r\rPath/File access error: Not a regular file (a folder): " + Temp("72314095.gz"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The order matters: temp is emptied and the sources are restored before make runs, since the
    // last case plants a folder in temp that a later clearing would remove.
    fs::remove_all(program.File("temp"));
    base::WriteBytes(archive, zipBytes);
    base::WriteBytes(gz, gzBytes);
    c.make();
    prompter.messages.clear();
    prompter.AnswerMessage(base::MsgResult::Yes);
    CreateMetFile(c.iswo ? Iswo() : Ishd(MetModel::W2), program.Path(), Hooks());
    ASSERT_FALSE(prompter.messages.empty());
    // The last box is the one to judge, as a build that gets further may have shown others before
    // it.
    const std::string& box = prompter.messages.back().prompt;
    EXPECT_TRUE(box.starts_with(c.says)) << box;
    EXPECT_EQ(box.find(".extract."), std::string::npos) << box;
    if (!c.copyAtFault) {
      // The prefix 7231 covers copies of either source, because both file names begin with it.
      EXPECT_EQ(box.find(program.File("temp/7231")), std::string::npos) << box;
    }
    EXPECT_TRUE(starter.started.empty());
  }
}

// The user's archive or gzip file that is no file the build may read gets the words that say what
// it is and name it, also below a folder the user may not search; an archive whose text is one
// line far too long is refused at that line.
TEST_F(MetFileBuildTest, ASourceThatIsNoReadableFileIsRefusedNamingIt) {
  const std::string archive = data.File("723140.1994-1996.zip"), gz = data.File("iswo/72314095.gz");
  for (testsupport::RefusedKind kind : testsupport::kRefusedKinds) {
    for (bool iswo : {true, false}) {
      const std::string& source = iswo ? gz : archive;
      SCOPED_TRACE(std::string(testsupport::RefusedName(kind)) + " " + source);
      fs::remove(source);
      testsupport::MakeRefused(kind, source);
      // The gzip file's folder opened to every user, but not the folder above it: it is reached
      // below a folder the user may not search.
      if (iswo) fs::permissions(data.Path(), fs::perms::owner_all);
      // The box's text is handed back as the result of the call, and an empty text stands for no
      // box at all, which matches no refusal.
      const std::string said = testsupport::ReadAsUser(kind, [&] {
        prompter.messages.clear();
        CreateMetFile(iswo ? Iswo() : Ishd(MetModel::W2), program.Path(), Hooks());
        return prompter.messages.empty() ? "" : prompter.messages.back().prompt;
      });
      // The two roads wrap the same refusal differently: the gzip road puts error 75 before it,
      // and the zip road says which file it cannot open.
      EXPECT_EQ(said, iswo ? "Error 75\r\rPath/File access error: " + testsupport::RefusedWords(kind, source)
                           : "Cannot open " + source + ": " + testsupport::RefusedWords(kind, source));
      // What was planted may be a folder, so it is removed with its contents. The plain remove at
      // the start of the next round fails on a folder that is not empty.
      fs::remove_all(source);
    }
  }
  // The entry is a single line of 3145728 blanks, three times the 1048576 allowed. The refusal
  // must name the archive and the entry in it, not the place where the text was unpacked.
  MakeZip(archive, {{"723140.1994-1996.txt", {std::string(size_t(3) << 20, ' ')}}});
  prompter.messages.clear();
  CreateMetFile(Ishd(MetModel::W2), program.Path(), Hooks());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "Error 57\r\rLine 1 is longer than the 1048576 characters a line of a station "
                                         "file may have\r\rin file " + archive + ": 723140.1994-1996.txt");
  EXPECT_TRUE(starter.started.empty());
}

// The list alone sends the build down this road, whatever else the choice holds. The hook gets
// yearText, 2003, and not yr, which is still 95 from Iswo.
TEST_F(MetFileBuildTest, TheLcdListTakesTheLcdRoad) {
  MetFileChoice c = Iswo();
  c.list = SelectedList::Ncdc;
  c.yearText = "2003";
  CreateMetFile(c, program.Path(), Hooks());
  EXPECT_EQ(lcdYears, std::vector<std::string>{"2003"});
  EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace wendlor
