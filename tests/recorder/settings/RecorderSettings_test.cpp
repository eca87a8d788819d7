/*
 * Checks how the recorder's settings travel between the global settings object, the registry and
 * an options file. Load and save normally work on the registry; while an options file is in use,
 * the same functions work on the options table. Import merges a file into the settings and saves
 * them, while export writes the saved values into a file. Tests therefore change the settings
 * between steps, to show which of the three places a value really came from.
 */
#include "recorder/settings/RecorderSettings.h"

#include <unistd.h>

#include <cstring>

#include "platform/base/TextFile.h"
#include "tests/recorder/kit/AppFixture.h"

namespace {

using reelsp2::settings;

// Returns a number no 32-bit value can equal when the value is missing or has another type, so -1
// and -1000 remain ordinary results.
int64_t Dword(const registry::Key& key, const std::string& name) {
  int32_t value = 0;
  uint32_t size = 4, type = 0;
  if (key.QueryValue(name, &type, &value, &size) != 0 || type != registry::kRegDword) return INT64_MIN;
  return value;
}

std::string Text(const registry::Key& key, const std::string& name) {
  char buffer[300] = {};
  uint32_t size = sizeof buffer, type = 0;
  if (key.QueryValue(name, &type, buffer, &size) != 0 || type != registry::kRegSz) return "<none>";
  // Cuts at the first null, as the size reported by the registry may include it.
  return std::string(buffer, strnlen(buffer, size));
}

// Points the home and configuration folders into the test's own folder, so the defaults built from
// them are known and the user's files stay out of it. The current folder is kept as well, because
// restoring the defaults changes it.
class RecorderSettingsTest : public AppStateTest {
 protected:
  void SetUp() override {
    AppStateTest::SetUp();
    m_oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", (m_dir + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (m_dir + "/home/.config").c_str(), 1);
    std::filesystem::create_directories(m_dir + "/home/Documents");
    m_oldFolder = std::filesystem::current_path();
  }
  void TearDown() override {
    // Leaves the test's folder before the base class tears down, so the process does not stand in
    // a folder that may be removed.
    std::filesystem::current_path(m_oldFolder);
    ::setenv("HOME", m_oldHome.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    AppStateTest::TearDown();
  }
  std::string m_oldHome;
  std::filesystem::path m_oldFolder;
};

TEST_F(RecorderSettingsTest, AFirstRunWithAnEmptyStoreWritesEveryDefault) {
  reelsp2::RestoreDefaultSettings();
  // Restoring the defaults does not set this text, so the test provides it.
  settings.LockPanDesc = "Shift+F3";
  // Loading from an empty store must leave the settings as they are; the saves below then write
  // those same defaults.
  reelsp2::LoadStateSettings();
  reelsp2::LoadKeySettings();
  reelsp2::SaveStateSettings();
  reelsp2::SaveKeySettings();

  const registry::Key state = StateKey();
  ASSERT_TRUE(state.IsOpen());
  // Frame rates are stored in thousandths, so 10000 is ten frames a second.
  const std::pair<const char*, int64_t> numbers[] = {
      {"Compressor", 0}, {"StartX", 0}, {"StartY", 0}, {"Width", 320}, {"Height", 240}, {"MaxBpp", 0},
      {"WinX", -1000}, {"WinY", -1000}, {"WndHide", 1048}, {"IncFilename", 1}, {"RecSound", 1},
      {"ShowRect", 1}, {"BlinkRect", 0}, {"UseLayeredCapture", 1}, {"SoundDevID", -1},
      {"SoundChannels", 2}, {"SoundSampRate", 22050}, {"SoundSampSize", 16}, {"FPS", 10000},
      {"FPSPlay", 10000}, {"Compress", 85}, {"KeyFrames", 100}, {"CursFrame", 1}, {"RecordCursor", 1},
      {"AddStarburst", 0}, {"StarSize", 6}, {"LClickColor", 255}, {"RClickColor", 16711680},
      {"ClickVolume", 0}};
  for (const auto& [name, value] : numbers) EXPECT_EQ(Dword(state, name), value) << name;
  EXPECT_EQ(Text(state, "AVIFileName"), m_dir + "/home/Documents/clip.avi");
  EXPECT_EQ(Text(state, ""), reelsp2::programFolder) << "the program folder as the default value";
  EXPECT_EQ(Dword(state, "SizeMult4"), INT64_MIN) << "read, never written";

  const registry::Key keys =
      registry::Key::Open(registry::Root::CurrentUser, "SOFTWARE\\Fenmarch\\Reelspan 2\\Keys");
  // 113 to 115 are the virtual key codes of F2 to F4. Pause and LockPan share 114 and differ by
  // their modifiers, 0 and 4.
  const std::pair<const char*, int64_t> keyNumbers[] = {
      {"Start Key", 113}, {"Start Mod", 0}, {"Pause Key", 114}, {"Pause Mod", 0}, {"SingleShot Key", 115},
      {"SingleShot Mod", 0}, {"LockPan Key", 114}, {"LockPan Mod", 4}, {"Pan Modifiers", 6}, {"Pan Locked", 0}};
  for (const auto& [name, value] : keyNumbers) EXPECT_EQ(Dword(keys, name), value) << name;
  EXPECT_EQ(Text(keys, "Start Desc"), "F2");
  EXPECT_EQ(Text(keys, "Pause Desc"), "F3");
  EXPECT_EQ(Text(keys, "SingleShot Desc"), "F4");
  EXPECT_EQ(Text(keys, "LockPan Desc"), "Shift+F3");
}

TEST_F(RecorderSettingsTest, RatesAreStoredAsThousandthsAndReadBack) {
  const struct {
    double rate;
    int64_t thousandths;
  } cases[] = {{7.5, 7500}, {29.97, 29970}, {0.5, 500}};
  for (const auto& c : cases) {
    settings.FPS = c.rate;
    settings.FPSPlay = c.rate * 2;
    reelsp2::SaveStateSettings();
    EXPECT_EQ(Dword(StateKey(), "FPS"), c.thousandths) << c.rate;
    // Cleared so that the rates compared below can come from the store alone.
    settings.FPS = settings.FPSPlay = 0;
    reelsp2::LoadStateSettings();
    // Compared exactly: 29970 divided by 1000 must give the same double as 29.97.
    EXPECT_EQ(settings.FPS, c.rate);
    EXPECT_EQ(settings.FPSPlay, c.rate * 2);
  }
  EXPECT_EQ(Dword(StateKey(), "FPS"), 500);
  settings.FPS = 29.97;
  reelsp2::SaveStateSettings();
  EXPECT_EQ(Dword(StateKey(), "FPS"), 29970);
}

TEST_F(RecorderSettingsTest, AnImportTakesTheValuesTheFileNamesAndFitsTheirSettings) {
  EXPECT_FALSE(reelsp2::ImportOptionsFile()) << "no file";
  // A failed import must not write the registry, not even with defaults.
  EXPECT_FALSE(StateKey().IsOpen()) << "nothing saved without a file";
  settings.AVIFileName = "/keep/clip.avi";
  // One line for each way a value can be taken or turned down: a lower-case name, an empty text, a
  // text in place of a number, descriptions of 60 and 59 characters, and a negative number.
  ASSERT_TRUE(base::WriteLines(Ini(), {"\"fps\"  15000", "\"AVIFileName\"  \"\"", "\"Width\"  \"wide\"",
                                       "\"Start Desc\"  \"" + std::string(60, 'd') + "\"",
                                       "\"Pause Desc\"  \"" + std::string(59, 'p') + "\"", "\"StartY\"  -3"})
                  .ok());
  ASSERT_TRUE(reelsp2::ImportOptionsFile());
  EXPECT_EQ(settings.FPS, 15.0);
  // The file does not name FPSPlay, so it keeps the default of 10.
  EXPECT_EQ(settings.FPSPlay, 10.0);
  EXPECT_EQ(settings.AVIFileName, "/keep/clip.avi") << "an empty text keeps the name";
  EXPECT_EQ(settings.Width, 320) << "a text where a number belongs";
  EXPECT_EQ(settings.StartDesc, "F2") << "60 characters do not fit";
  // The longest that fits: 59 characters and the null fill 60 bytes.
  EXPECT_EQ(settings.PauseDesc, std::string(59, 'p'));
  EXPECT_EQ(settings.StartY, -3);
  // The import has to leave options mode and empty the table, or later loads and saves would go to
  // the table and miss the registry.
  EXPECT_FALSE(reelsp2::optionsMode);
  EXPECT_TRUE(reelsp2::optionsTable.empty());
  EXPECT_EQ(Dword(StateKey(), "FPS"), 15000) << "the registry holds the merged settings";
  EXPECT_EQ(Text(StateKey(), "AVIFileName"), "/keep/clip.avi");
}

TEST_F(RecorderSettingsTest, ANumberBeyondThirtyTwoBitsIsRefusedAndItsSettingKeepsItsValue) {
  // Two numbers far too large and one just below the lowest 32-bit value, followed by the two ends
  // of the range. A refused number must be neither wrapped nor cut to the nearest end.
  ASSERT_TRUE(base::WriteLines(Ini(), {"\"Width\"  " + std::string(5000, '9'), "\"KeyFrames\"  99999999999",
                                       "\"CursFrame\"  -2147483649", "\"StartX\"  -2147483648",
                                       "\"StartY\"  2147483647"})
                  .ok());
  ASSERT_TRUE(reelsp2::ImportOptionsFile());
  EXPECT_EQ(settings.Width, 320);
  EXPECT_EQ(settings.KeyFrames, 100);
  EXPECT_EQ(settings.CursFrame, 1);
  // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
  EXPECT_EQ(settings.StartX, -2147483647 - 1) << "the ends of the range are values";
  EXPECT_EQ(settings.StartY, 2147483647);
}

TEST_F(RecorderSettingsTest, AnExportKeepsTheFilesLinesAndAppendsNewNamesInSaveOrder) {
  settings.StartX = 100;
  reelsp2::SaveStateSettings();
  // The registry holds 100 and the settings now hold 0, so the 100 found in the file shows that
  // the export takes the saved values.
  settings.StartX = 0;
  ASSERT_TRUE(base::WriteLines(Ini(), {"; my notes", "\"Zeta\"  5", "\"startx\"  1", "\"StartX\"  2"}).ok());
  ASSERT_TRUE(reelsp2::ExportOptionsFile());
  auto lines = base::ReadLines(Ini()).value();
  // Three lines stay, as the comment line is lost. The state has 30 named values, of which StartX
  // is already in the file, so 29 are added; the keys add 10 numbers and 4 texts.
  ASSERT_EQ(lines.size(), 3u + 29 + 14);
  EXPECT_EQ(lines[0], "\"Zeta\"  5");
  EXPECT_EQ(lines[1], "\"startx\"  100");
  // Just the first of a repeated name is changed; the second keeps its 2.
  EXPECT_EQ(lines[2], "\"StartX\"  2");
  EXPECT_EQ(lines[3], "\"Compressor\"  0");
  // StartY follows Compressor directly, because StartX was changed in its old place and not
  // appended.
  EXPECT_EQ(lines[4], "\"StartY\"  0");
  EXPECT_EQ(lines[20], "\"FPS\"  10000");
  // The key settings begin after the 3 kept and 29 added lines, at index 32.
  EXPECT_EQ(lines[32], "\"Start Key\"  113");
  EXPECT_EQ(lines[34], "\"Start Desc\"  \"F2\"");
  EXPECT_EQ(lines.back(), "\"Pan Locked\"  0");
  EXPECT_FALSE(reelsp2::optionsMode);
}

TEST_F(RecorderSettingsTest, ARunFromAFileUsesTheTableAndLeavesTheRegistryAlone) {
  const std::string file = m_dir + "/run.ini";
  ASSERT_TRUE(base::WriteLines(file, {"\"Width\"  640"}).ok());
  reelsp2::optionsFilePath = file;
  // Fills the table before loading; from here on load and save use it.
  ASSERT_EQ(reelsp2::ReadOptionsFile(&file), 1);
  reelsp2::LoadStateSettings();
  EXPECT_EQ(settings.Width, 640);
  settings.Height = 480;
  reelsp2::SaveStateSettings();
  reelsp2::SaveKeySettings();
  EXPECT_FALSE(StateKey().IsOpen());
  ASSERT_NE(reelsp2::FindOption("Height"), nullptr);
  // Height was not in the file; the save adds it to the table.
  EXPECT_EQ(reelsp2::FindOption("Height")->value, "480");
  // In the registry the program folder is stored under an empty name, which an options line cannot
  // carry.
  EXPECT_EQ(reelsp2::FindOption(""), nullptr) << "no line for the unnamed value";
}

TEST_F(RecorderSettingsTest, RestoringDefaultsMakesThePersonalFolderCurrentAndKeepsTheStartUpValues) {
  // The first two values must survive the restore; the next two are changed to show that they are
  // reset.
  settings.MaxBpp = 24;
  settings.LockPanDesc = "Shift+F3";
  settings.Width = 1000;
  settings.StartDesc = "F9";
  reelsp2::RestoreDefaultSettings();
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(m_dir + "/home/Documents"));
  EXPECT_EQ(settings.AVIFileName, m_dir + "/home/Documents/clip.avi");
  EXPECT_EQ(settings.MaxBpp, 24);
  EXPECT_EQ(settings.LockPanDesc, "Shift+F3");
  EXPECT_EQ(settings.Width, 320);
  EXPECT_EQ(settings.StartDesc, "F2");

  // The XDG documents folder wins when it exists.
  std::filesystem::create_directories(m_dir + "/home/.config");
  std::filesystem::create_directories(m_dir + "/home/Dokumente");
  ASSERT_TRUE(base::WriteLines(m_dir + "/home/.config/user-dirs.dirs",
                               {"# xdg", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\""}).ok());
  // The restore reads the folder setting anew and puts the home folder in place of $HOME. The
  // Documents folder still exists, so the result shows which of the two is preferred.
  reelsp2::RestoreDefaultSettings();
  EXPECT_EQ(settings.AVIFileName, m_dir + "/home/Dokumente/clip.avi");
}

}  // namespace
