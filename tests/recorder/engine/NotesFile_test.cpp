// The screen-notes file: written byte for byte as a hand-made file of two notes, read back, and
// read from files that lack blocks, keys or ends.
#include "recorder/engine/NotesFile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/TextFile.h"

namespace {

using reelsp2::CNoteAtt;
using reelsp2::NotesFileText;
using reelsp2::ReadNotesFile;

// data/default_and_two_notes.scn was typed from the format's description (a default note with an
// empty text, a note of two lines with a macro, a note whose text ends with a line break), then
// every line end made CR LF; the CR LF inside a note's text shows as CR CR LF.
std::string Golden() {
  auto bytes = base::ReadBytes(std::string(TEST_DATA_DIR) + "/default_and_two_notes.scn");
  // EXPECT and not ASSERT, because ASSERT cannot leave a function that returns a value. An
  // unreadable file gives an empty text, on which the comparisons then fail.
  EXPECT_TRUE(bytes);
  return bytes ? bytes.value() : std::string();
}

// Sets fields of the default note on top of a plain CNoteAtt. Fields left out here, the empty text
// among them, are compared at their built-in values.
CNoteAtt GoldenDefault() {
  CNoteAtt d;
  d.BackColor = 0xC0FFFF;
  d.FrameColor = 0x800000;
  d.FontColor = 0xFF;
  d.FrameWidth = 3;
  d.Movable = 1;
  d.Font.lfHeight = -16;
  d.Font.lfWeight = 700;
  d.Font.lfItalic = 1;
  d.Font.lfQuality = 2;
  d.Font.lfPitchAndFamily = 34;
  d.Font.SetFaceName("Arial");
  d.TimeChk = 2;
  d.Timeout = 1500;
  return d;
}

// Both notes start from a plain CNoteAtt and not from GoldenDefault. Where they differ from the
// default block, the file has to state their own value, or reading it back would give them the
// default note's.
std::vector<CNoteAtt> GoldenNotes() {
  CNoteAtt a;
  a.Text = "First line\r\nSecond line %key%";
  a.Visible = 1;
  a.Font.lfHeight = -13;
  a.Font.lfWeight = 400;
  a.Font.SetFaceName("Liberation Sans");
  a.PosSize = {100, -20, 300, 60};
  a.HotKey = 65;
  a.HotKeyMod = 3;
  a.PassKey = 3;
  CNoteAtt b;
  b.Text = "Ends with a break\r\n";
  b.FrameWidth = 0;
  b.Topmost = 0;
  b.HotKey = 112;
  b.TimeChk = 1;
  b.Timeout = 0;
  b.PassKey = 1;
  return {a, b};
}

TEST(NotesFileTest, WritesTheHandMadeFileByteForByteAndReadsItBack) {
  const std::string golden = Golden();
  std::vector<CNoteAtt> notes = GoldenNotes();
  EXPECT_EQ(NotesFileText(GoldenDefault(), notes), golden);

  // The start note is a plain CNoteAtt, so a value of GoldenDefault that differs from it can only
  // have come from the file.
  const auto read = ReadNotesFile(golden, CNoteAtt{});
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->defaultRead);
  EXPECT_EQ(read->defaultNote, GoldenDefault());
  ASSERT_EQ(read->notes.size(), 2u);
  EXPECT_EQ(read->notes[0], notes[0]);
  EXPECT_EQ(read->notes[1], notes[1]);
  EXPECT_TRUE(read->notes[0].HoldsKeyMacro());
  EXPECT_FALSE(read->notes[1].HoldsKeyMacro());
}

TEST(NotesFileTest, AFileOfLfLinesReadsAsOneOfCrLfLines) {
  std::string lf;
  for (const char c : Golden()) {
    // Inside a note's text this drops both CRs of a CR CR LF, not just the one of an ordinary line
    // end.
    if (c != '\r') lf += c;
  }
  const auto read = ReadNotesFile(lf, CNoteAtt{});
  ASSERT_TRUE(read);
  ASSERT_EQ(read->notes.size(), 2u);
  // Without the CR the two lines are joined by LF alone.
  EXPECT_EQ(read->notes[0].Text, "First line\nSecond line %key%");
}

TEST(NotesFileTest, ReadsWhatTheBlocksGiveAndSkipsTheRest) {
  CNoteAtt before = GoldenDefault();
  before.Text = "kept default";
  struct Case {
    const char* what;
    std::string file;
    // begun says whether a result is expected at all, which takes a BeginScreenNotes line.
    // defaultRead says whether a first block followed to give the default note.
    bool begun, defaultRead;
    std::vector<std::string> texts;
  } cases[] = {
      {"no begin line", "ScreenNote\nText=\nx\n=EndText\nEndScreenNote\n", false, false, {}},
      {"no first block", "BeginScreenNotes\nEndScreenNotes\n", true, false, {}},
      {"lines before the begin line and between blocks",
       "junk\nBeginScreenNote\nBeginScreenNotes\nScreenNote\nEndScreenNote\nstray\nScreenNote\nText=\none\n=EndText\n"
       "Unknown=5\nEndScreenNote\nEndScreenNotes\nScreenNote\nText=\nafter the end\n=EndText\nEndScreenNote\n",
       true, true, {"one"}},
      {"a text line that begins with the text end",
       "BeginScreenNotes\nScreenNote\nEndScreenNote\nScreenNote\nText=\nkept\n=EndTextAndMore\nBackColor=1\n"
       "EndScreenNote\n",
       true, true, {"kept"}},
      {"a block cut off by the end of the file", "BeginScreenNotes\nScreenNote\nEndScreenNote\nScreenNote\nText=\nlast",
       true, true, {"last"}},
  };
  for (const Case& c : cases) {
    const auto read = ReadNotesFile(c.file, before);
    ASSERT_EQ(read.has_value(), c.begun) << c.what;
    if (!read) continue;
    EXPECT_EQ(read->defaultRead, c.defaultRead) << c.what;
    std::vector<std::string> texts;
    for (const CNoteAtt& n : read->notes) texts.push_back(n.Text);
    // The first block is the default note and never counts among the texts. In the third case the
    // stray lines and the block after EndScreenNotes are skipped, which leaves "one". The line
    // "=EndTextAndMore" ends its text because it begins with "=EndText", and "last" is kept
    // although neither its text nor its block is closed.
    EXPECT_EQ(texts, c.texts) << c.what;
  }
}

TEST(NotesFileTest, MissingKeysTakeTheDefaultNotesValuesAndANoteStartsHidden) {
  CNoteAtt start;
  // Visible is 1 in the start note and again in the default block, so a 0 in the note read below
  // shows that this field is not inherited as the others are.
  start.Visible = 1;
  const auto read = ReadNotesFile(
      "BeginScreenNotes\nScreenNote\nBackColor=ff00\nFrameWidth=7\nVisible=1\nEndScreenNote\n"
      "ScreenNote\nText=\nmine\n=EndText\nTimeout=-5x\nFrameWidth=\nEndScreenNote\nEndScreenNotes\n",
      start);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->defaultNote.BackColor, 0xFF00u) << "lower-case hexadecimal digits";
  ASSERT_EQ(read->notes.size(), 1u);
  const CNoteAtt& n = read->notes[0];
  EXPECT_EQ(n.BackColor, 0xFF00u);
  EXPECT_EQ(n.Visible, 0) << "a block without its Visible line is not shown";
  EXPECT_EQ(n.Timeout, -5) << "leading digits with their sign";
  // The key is present with nothing after it, so the default block's 7 is replaced by 0 and not
  // inherited.
  EXPECT_EQ(n.FrameWidth, 0) << "no digits give 0";
}

TEST(NotesFileTest, FieldsAreCutToTheirStoredSizes) {
  const auto read = ReadNotesFile(
      "BeginScreenNotes\nScreenNote\nEndScreenNote\nScreenNote\n"
      "FontFaceName=A face name longer than thirty-one characters\nFontItalic=257\nHotKey=65601\nEndScreenNote\n",
      CNoteAtt{});
  ASSERT_TRUE(read);
  ASSERT_EQ(read->notes.size(), 1u);
  // 31 characters are left, which with the closing zero fill the 32 bytes of the face name.
  EXPECT_EQ(read->notes[0].Font.FaceName(), "A face name longer than thirty-");
  // 257 is 256 + 1, so the low byte is 1.
  EXPECT_EQ(read->notes[0].Font.lfItalic, 1) << "low 8 bits";
  // 65601 is 65536 + 65, so 65 is left.
  EXPECT_EQ(read->notes[0].HotKey, 65) << "low 16 bits";
}

TEST(NotesFileTest, OnlyTheFirst256NoteBlocksAreRead) {
  std::string file = "BeginScreenNotes\nScreenNote\nEndScreenNote\n";
  // The texts run from n0 to n299. The default block before them does not use up one of the 256
  // places, so the last note kept is n255 and not n254.
  for (int i = 0; i < 300; ++i) file += "ScreenNote\nText=\nn" + std::to_string(i) + "\n=EndText\nEndScreenNote\n";
  const auto read = ReadNotesFile(file, CNoteAtt{});
  ASSERT_TRUE(read);
  ASSERT_EQ(read->notes.size(), reelsp2::kMaxNotes);
  EXPECT_EQ(read->notes.back().Text, "n255");
}

TEST(NotesFileTest, TheFontDescriptionKeepsItsStoredByteOrder) {
  reelsp2::LogFont f;
  f.lfHeight = -16;
  f.lfWeight = 700;
  f.lfCharSet = 238;
  f.lfPitchAndFamily = 34;
  f.SetFaceName("Arial");
  const std::string bytes = f.Bytes();
  ASSERT_EQ(bytes.size(), reelsp2::LogFont::kBytes);
  // The low byte comes first: -16 is 0xFFFFFFF0 and is stored as F0 FF FF FF. The explicit lengths
  // in these comparisons keep the zero bytes, at which a plain literal would end.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xF0\xFF\xFF\xFF", 4));
  // The weight follows four 32-bit fields, hence offset 16; 700 is 0x2BC, stored as BC 02 00 00.
  EXPECT_EQ(bytes.substr(16, 4), std::string("\xBC\x02\0\0", 4));
  EXPECT_EQ(uint8_t(bytes[23]), 238);
  EXPECT_EQ(uint8_t(bytes[27]), 34);
  EXPECT_EQ(bytes.substr(28, 6), std::string("Arial\0", 6));
  EXPECT_EQ(reelsp2::LogFont::FromBytes(reinterpret_cast<const unsigned char*>(bytes.data())), f);
}

}  // namespace
