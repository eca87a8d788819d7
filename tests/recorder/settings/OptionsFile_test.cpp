/*
 * Checks the options table, an in-memory list of names and raw value texts that stands in for
 * registry values. Reading fills it from a file, query and set work on it with registry types,
 * sizes and status codes, and writing puts it back into a file and empties it. The table is shared
 * global state, so each test starts from what the fixture leaves and fills in its own items.
 */
#include "recorder/settings/OptionsFile.h"

#include <cstring>

#include "platform/base/TextFile.h"
#include "tests/recorder/kit/AppFixture.h"

namespace {

using reelsp2::FindOption;
using reelsp2::QueryOptionValue;
using reelsp2::SetOptionValue;

class OptionsFileTest : public AppStateTest {
 protected:
  // Shows the values as stored, so texts still carry their quotes.
  std::vector<std::string> Table() const {
    std::vector<std::string> out;
    for (const auto& item : reelsp2::optionsTable) out.push_back(item.name + "=" + item.value);
    return out;
  }
};

TEST_F(OptionsFileTest, ReadsSettingLinesInFileOrderAndPassesOverTheRest) {
  // The samples mix line ends, tabs and spaces, and the last line has no line end. The comment,
  // the section, the blank line and the indented setting are passed over.
  testkit::WriteFile(Ini(),
                     "; written by hand\r\n[Section]\r\n\r\n\"StartX\"  100\r\n"
                     "\"AVIFileName\"\t \t\"/home/u/my clip.avi\"\r\n\"Custom Thing\"  \"kept\"\n"
                     "\"startx\"  200\r\n  \"Indented\"  1\r\n\"Last\" 7");
  ASSERT_EQ(reelsp2::ReadOptionsFile(nullptr), 1);
  EXPECT_EQ(Table(), (std::vector<std::string>{"StartX=100", "AVIFileName=\"/home/u/my clip.avi\"",
                                               "Custom Thing=\"kept\"", "startx=200", "Last=7"}));
  ASSERT_NE(FindOption("STARTX"), nullptr);
  EXPECT_EQ(FindOption("STARTX")->value, "100") << "the first of a repeated name";

  const std::string missing = m_dir + "/none.ini";
  EXPECT_EQ(reelsp2::ReadOptionsFile(&missing), 0);
  // The old items are dropped even though the file could not be read.
  EXPECT_TRUE(reelsp2::optionsTable.empty());
  EXPECT_EQ(reelsp2::lastOptionsFilePath, missing) << "remembered also when it cannot be read";
}

TEST_F(OptionsFileTest, QueryAnswersInRegistryTerms) {
  reelsp2::NewOption("Text", "\"abc\"");
  reelsp2::NewOption("fps", "15000");
  reelsp2::NewOption("Neg", "-5");
  reelsp2::NewOption("Junk", "12abc");
  struct Case { const char* name; uint32_t size; bool buffer; int32_t status; uint32_t type; uint32_t needed; };
  // The text abc needs 4 bytes, with its null and without its quotes. Too small a buffer gives
  // 234, the Windows code for more data, and the size needed; no buffer gives the size with status
  // 0.
  const Case cases[] = {
      {"TEXT", 4, true, 0, registry::kRegSz, 4},
      {"Text", 3, true, 234, registry::kRegSz, 4},
      {"Text", 0, false, 0, registry::kRegSz, 4},
      {"FPS", 4, true, 0, registry::kRegDword, 4},
      {"fps", 2, true, 234, registry::kRegDword, 4},
      {"Missing", 4, true, -1, 0, 4},
  };
  for (const Case& c : cases) {
    char data[8] = {};
    uint32_t type = 0, size = c.size;
    EXPECT_EQ(QueryOptionValue(nullptr, c.name, &type, c.buffer ? data : nullptr, &size), c.status) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
    // For a missing name the caller's size is left as it was.
    EXPECT_EQ(size, c.status == -1 ? c.size : c.needed) << c.name;
  }
  char text[8];
  uint32_t size = sizeof text;
  ASSERT_EQ(QueryOptionValue(nullptr, "Text", nullptr, text, &size), 0);
  EXPECT_EQ(std::string(text, size), std::string("abc\0", 4));
  // Number parsing stops at the first character that is no digit, so 12abc gives 12.
  for (auto [name, expected] : {std::pair{"fps", 15000}, {"Neg", -5}, {"Junk", 12}}) {
    int32_t value = 0;
    size = 4;
    ASSERT_EQ(QueryOptionValue(nullptr, name, nullptr, &value, &size), 0);
    EXPECT_EQ(value, expected) << name;
  }
}

TEST_F(OptionsFileTest, SetChangesTheFirstOfANameOrAppends) {
  reelsp2::NewOption("Width", "1");
  reelsp2::NewOption("width", "2");
  const int32_t minusOne = -1;
  // Names match without regard to case, and the item keeps its own spelling, Width.
  EXPECT_EQ(SetOptionValue(nullptr, "WIDTH", registry::kRegDword, &minusOne, 4), 0);
  // 12 characters and the null make 13; the stored text gets quotes but no null.
  EXPECT_EQ(SetOptionValue(nullptr, "AVIFileName", registry::kRegSz, "/tmp/a b.avi", 13), 0);
  EXPECT_EQ(SetOptionValue(nullptr, "Blob", registry::kRegBinary, "x", 1), -1);
  const std::string longText(2000, 'x');
  EXPECT_EQ(SetOptionValue(nullptr, "Long", registry::kRegSz, longText.c_str(), 2001), 0);
  EXPECT_EQ(FindOption("Long")->value.size(), 1023u);
  // The long text was appended last, as the refused Blob added nothing, so this leaves the short
  // items to compare.
  reelsp2::optionsTable.pop_back();
  EXPECT_EQ(Table(), (std::vector<std::string>{"Width=-1", "width=2", "AVIFileName=\"/tmp/a b.avi\""}));
}

TEST_F(OptionsFileTest, WritingPutsOneLinePerItemAndEmptiesTheTable) {
  reelsp2::NewOption("StartX", "100");
  reelsp2::NewOption("Start Desc", "\"F2\"");
  ASSERT_EQ(reelsp2::WriteOptionsFile(true, nullptr), 1) << "to the default file";
  EXPECT_TRUE(reelsp2::optionsTable.empty());
  EXPECT_EQ(testkit::ReadFile(Ini()), "\"StartX\"  100\r\n\"Start Desc\"  \"F2\"\r\n");

  reelsp2::NewOption("StartX", "1");
  const std::string unwritable = m_dir + "/no/such/folder/Reelsp2.ini";
  EXPECT_EQ(reelsp2::WriteOptionsFile(true, &unwritable), 0);
  EXPECT_TRUE(reelsp2::optionsTable.empty());
  reelsp2::NewOption("StartX", "1");
  // With false the table is thrown away without writing, so the file still has its earlier lines.
  EXPECT_EQ(reelsp2::WriteOptionsFile(false, nullptr), 1);
  EXPECT_TRUE(reelsp2::optionsTable.empty());
  EXPECT_EQ(testkit::ReadFile(Ini()), "\"StartX\"  100\r\n\"Start Desc\"  \"F2\"\r\n");
}

}  // namespace
