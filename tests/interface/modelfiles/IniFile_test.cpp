/*
 * Runs ReadIni and ReWriteIni on small tez.ini files, each in a temporary folder of its own, and
 * compares the value, the file and the messages with exact texts. Both look for a key at the start
 * of a line inside one section. They differ on a missing key: reading reports an error and keeps
 * the caller's value, while rewriting adds the line. Messages travel in the returned status or
 * report, and the prompter stays empty because showing them is the caller's part.
 */
#include "interface/modelfiles/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Prompt.h"
#include "tests/interface/Shown.h"
#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

// The caller supplies this text, and the functions put their own error prefix before it.
const std::string kMessage = "Editor= line not found in tez.ini";

struct ReadCase {
  const char* name;
  std::string file;
  std::string key;
  std::string value;    // after the call; the value held before is "old"
  std::string message;  // "" when the read succeeds
  // The default serves the rows that expect Error 3; rows that expect success do not look at it.
  IniError kind = IniError::NotFound;
};

TEST(ReadIni, TakesTheKeysLineOfTheSection) {
  // A section ends at a line that begins with a bracket, so "[x]" inside a value does not end it.
  // The error number tells how the search stopped: 1 at the next section, 2 at a key with nothing
  // but blanks behind it, and 3 at the end of the file, with or without the section line. Blanks
  // around a found value are dropped.
  const ReadCase cases[] = {
      {"plain", "[tez]\r\nEditor= /usr/bin/gedit \r\nBrowser=firefox\r\n", "Editor=", "/usr/bin/gedit", ""},
      {"LF line ends and a last line without one", "[tez]\nBrowser=x\nEditor=vi", "Editor=", "vi", ""},
      {"a key inside another key is not the key", "[tez]\r\nOldEditor=wrong\r\nEditor=right\r\n", "Editor=",
       "right", ""},
      {"a value that holds the key or a bracket", "[tez]\r\nNote=Editor=[x]\r\nEditor=ed\r\n", "Editor=", "ed", ""},
      {"a value that names the section", "Note=[tez]\r\n[tez]\r\nEditor=ed\r\n", "Editor=", "ed", ""},
      {"the section line after other sections", "[other]\r\nEditor=no\r\n[tez]\r\nEditor=yes\r\n", "Editor=", "yes",
       ""},
      {"blanks after the equals sign only", "[tez]\r\nEditor=   \r\n", "Editor=", "old",
       "Error 2 in Readini... " + kMessage, IniError::EmptyValue},
      {"the key missing before another section", "[tez]\r\nBrowser=x\r\n[more]\r\nEditor=ed\r\n", "Editor=", "old",
       "Error 1 in ReadIni... " + kMessage, IniError::SectionEnded},
      {"the key missing from the last section", "[tez]\r\nBrowser=x\r\n", "Editor=", "old",
       "Error 3 in Readini... " + kMessage},
      {"no section line", "Editor=ed\r\n", "Editor=", "old", "Error 3 in Readini... " + kMessage},
  };
  for (const ReadCase& c : cases) {
    testing::TestFolder folder;
    folder.Write("tez.ini", c.file);
    base::ScriptedPrompter prompter;
    // A known earlier value shows that a failed read does not clear the caller's string.
    std::string value = "old";
    base::Status<IniError> status = ReadIni(folder.Path(), "[tez]", c.key, value, kMessage);
    EXPECT_EQ(value, c.value) << c.name;
    EXPECT_TRUE(prompter.messages.empty()) << c.name << ": the caller shows the message";
    if (c.message.empty()) {
      EXPECT_TRUE(status.ok()) << c.name;
    } else {
      ASSERT_FALSE(status.ok()) << c.name;
      EXPECT_EQ(status.error().kind, c.kind) << c.name;
      EXPECT_EQ(status.error().message, c.message) << c.name;
    }
  }
}

// A missing file is not told apart from a missing key: both give NotFound and the same message.
TEST(ReadIni, AMissingSettingsFileGivesError3) {
  testing::TestFolder folder;
  std::string value = "old";
  base::Status<IniError> status = ReadIni(folder.Path(), "[tez]", "Editor=", value, kMessage);
  EXPECT_EQ(value, "old");
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().kind, IniError::NotFound);
  EXPECT_EQ(status.error().message, "Error 3 in Readini... " + kMessage);
}

// The message is the warning expected from a rewrite that succeeds, or empty when there should be
// none.
struct RewriteCase {
  const char* name;
  std::string before, after;
  std::string message;
};

TEST(ReWriteIni, GivesExactFiles) {
  const std::string warning = "Error in ReWriteIni... " + kMessage;
  // Where a missing key lands decides on the warning: at the end of the file it is added silently,
  // before another section it is added with a message. Without the section nothing is added. Line
  // ends come out as CR LF even where the file had LF alone, and a last line without an end gets
  // one.
  const RewriteCase cases[] = {
      {"replaces the key's line", "[tez]\r\nBrowser=b\r\nEditor=old\r\nPdf=p\r\n",
       "[tez]\r\nBrowser=b\r\nEditor=/usr/bin/vi\r\nPdf=p\r\n", ""},
      {"replaces it before a following section", "[tez]\r\nEditor=old\r\n[other]\r\nEditor=keep\r\n",
       "[tez]\r\nEditor=/usr/bin/vi\r\n[other]\r\nEditor=keep\r\n", ""},
      {"leaves a key that only contains the key", "[tez]\r\nOldEditor=x\r\nNote=Editor=y\r\nEditor=old\r\n",
       "[tez]\r\nOldEditor=x\r\nNote=Editor=y\r\nEditor=/usr/bin/vi\r\n", ""},
      {"a bracket in a value does not end the section", "[tez]\r\nTitle=[draft]\r\nEditor=old\r\n",
       "[tez]\r\nTitle=[draft]\r\nEditor=/usr/bin/vi\r\n", ""},
      {"appends a missing key at the end without a message", "[tez]\r\nBrowser=b", "[tez]\r\nBrowser=b\r\nEditor=/usr/bin/vi\r\n",
       ""},
      {"adds a missing key before the next section with a message", "[tez]\r\nBrowser=b\r\n[other]\r\nX=1\r\n",
       "[tez]\r\nBrowser=b\r\nEditor=/usr/bin/vi\r\n[other]\r\nX=1\r\n", warning},
      {"a file without the section is copied unchanged", "[other]\nEditor=old\n", "[other]\r\nEditor=old\r\n", ""},
      {"the same value rewrites identical lines", "[tez]\nEditor=/usr/bin/vi", "[tez]\r\nEditor=/usr/bin/vi\r\n", ""},
  };
  for (const RewriteCase& c : cases) {
    testing::TestFolder folder;
    folder.Write("tez.ini", c.before);
    base::ScriptedPrompter prompter;
    // The report is ok in each of these cases, even with a warning, so a caller that looks at ok()
    // alone would miss the notice.
    Report<IniError> report = ReWriteIni(folder.Path(), "[tez]", "Editor=", "/usr/bin/vi", kMessage);
    EXPECT_TRUE(report.ok()) << c.name;
    EXPECT_EQ(folder.Read("tez.ini"), c.after) << c.name;
    EXPECT_TRUE(prompter.messages.empty()) << c.name << ": the caller shows the warning";
    const std::vector<Notice> shown = testing::Shown(report);
    if (c.message.empty()) {
      EXPECT_TRUE(shown.empty()) << c.name;
    } else {
      ASSERT_EQ(shown.size(), 1u) << c.name;
      EXPECT_EQ(shown[0].text, c.message) << c.name;
    }
    // Nothing is left beside the settings file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << c.name;
  }
}

// Rewriting does not start a new settings file: a missing one makes the report fail with a single
// notice, and the folder stays without it.
TEST(ReWriteIni, AMissingSettingsFileIsReportedAndNotCreated) {
  testing::TestFolder folder;
  Report<IniError> report = ReWriteIni(folder.Path(), "[tez]", "Editor=", "vi", kMessage);
  ASSERT_FALSE(report.ok());
  const std::vector<Notice> shown = testing::Shown(report);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Error 53 File not found\r\rwhile rewriting .ini file.");
  EXPECT_FALSE(std::filesystem::exists(folder.File("tez.ini")));
}

}  // namespace
}  // namespace tez
