#pragma once
// The screen-notes file (".scn"): a "BeginScreenNotes" line, a block of the default note, a block
// per note and an "EndScreenNotes" line. Written as a text file of the system it comes from: every
// LF of the content, line breaks inside a note's text too, goes out as CR LF, and reading turns
// CR LF back into LF.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recorder/engine/CNoteAtt.h"

namespace reelsp2 {

// The most notes there are, and the most a file gives.
inline constexpr size_t kMaxNotes = 256;

// One block, with LF line ends.
void WriteNoteBlock(const CNoteAtt& note, std::string& out);
// The whole file's bytes.
std::string NotesFileText(const CNoteAtt& defaultNote, const std::vector<CNoteAtt>& notes);

// Reads a notes file's bytes block by block, line by line as the file's own reader does: lines of
// at most 1023 characters a read.
class NotesFileReader {
 public:
  explicit NotesFileReader(std::string_view fileBytes);
  // Skips to the line after "BeginScreenNotes"; false, with the position kept, when there is none.
  bool FindBegin();
  // The next block into note: the keys it has replace their fields, the others stay. False, and
  // note unchanged, when the file has no further block.
  bool ReadNoteBlock(CNoteAtt& note);

 private:
  // One read of at most 1023 characters, up to and with its LF; false at the end.
  bool ReadRawLine(std::string& line);
  // A read without its trailing characters of codes 1 to 32.
  bool ReadTrimmedLine(std::string& line);

  std::string m_text;
  size_t m_pos = 0;
};

struct NotesFileContent {
  CNoteAtt defaultNote;
  // Each starts as the file's default note, hidden; at most kMaxNotes.
  std::vector<CNoteAtt> notes;
  // False when the file's first block is missing: then no note is read.
  bool defaultRead = false;
};
// Nothing when the bytes hold no "BeginScreenNotes" line. defaultNote: the default note before
// reading, which keeps the fields the file's first block does not give.
std::optional<NotesFileContent> ReadNotesFile(std::string_view fileBytes, const CNoteAtt& defaultNote);

}  // namespace reelsp2
