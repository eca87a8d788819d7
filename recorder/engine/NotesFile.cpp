/*
 * Turns notes into "key=value" lines and back; both directions walk kNoteFields and the part
 * tables below, so a new field kind needs a case in both switches. Writing builds the content with
 * LF ends and adds the CRs in one last pass, while the reader drops them in its constructor and
 * then only moves m_pos forward through its own copy. FindBegin comes first, then one
 * ReadNoteBlock for the default note and one for each further note, which starts as a copy of that
 * default. Unknown keys and lines without '=' are passed over, and a field without a line keeps
 * its value.
 */
#include "recorder/engine/NotesFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "recorder/engine/NoteFields.h"

namespace reelsp2 {

namespace {

constexpr size_t kReadChars = 1023;

// Leading blanks, a sign and digits, as far as they go; no digits give 0.
int32_t LeadingInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // Stopping here keeps value below ten times the 32-bit range, so the 64-bit sum cannot
    // overflow however many digits follow.
    if (value > int64_t(std::numeric_limits<uint32_t>::max())) break;  // stays where it overflowed
  }
  // Keeps the low 32 bits: "4294967295" gives -1 and "4294967296" gives 0.
  return int32_t(uint32_t(negative ? -value : value));
}

uint32_t LeadingHex(std::string_view text) {
  // strtoul needs a closing zero, which a string_view does not promise, hence the copy. It also
  // takes a leading "0x", and gives 0 when there are no hexadecimal digits.
  return uint32_t(std::strtoul(std::string(text.substr(0, 64)).c_str(), nullptr, 16));
}

// The parts of the two fields the file gives a line each, their names led by the field's.
struct FontPart {
  // Exactly one of wide and narrow is set; reader and writer test wide to choose between them.
  std::string_view name;
  int32_t LogFont::*wide = nullptr;
  uint8_t LogFont::*narrow = nullptr;
};
// Escapement, orientation and the two precisions have no line in the file, so reading leaves them
// as the note had them.
constexpr FontPart kFontParts[] = {
    {"Height", &LogFont::lfHeight},         {"Width", &LogFont::lfWidth},
    {"Weight", &LogFont::lfWeight},         {"Italic", nullptr, &LogFont::lfItalic},
    {"Underline", nullptr, &LogFont::lfUnderline}, {"StrikeOut", nullptr, &LogFont::lfStrikeOut},
    {"CharSet", nullptr, &LogFont::lfCharSet},     {"Quality", nullptr, &LogFont::lfQuality},
    {"PitchAndFamily", nullptr, &LogFont::lfPitchAndFamily},
};
constexpr std::string_view kFaceNamePart = "FaceName";
struct PlacePart {
  std::string_view name;
  int32_t NoteRect::*side;
};
constexpr PlacePart kPlaceParts[] = {
    {"L", &NoteRect::left}, {"T", &NoteRect::top}, {"R", &NoteRect::right}, {"B", &NoteRect::bottom}};

void Line(std::string& out, std::string_view key, std::string_view part, std::string_view value) {
  out += key;
  out += part;
  out += '=';
  out += value;
  out += '\n';
}

void NumberLine(std::string& out, std::string_view key, long long value, std::string_view part = {}) {
  Line(out, key, part, std::to_string(value));
}

void HexLine(std::string& out, std::string_view key, uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", unsigned(value));
  Line(out, key, {}, text);
}

// One line of a field other than the text; keys of no field are skipped.
void ReadFieldLine(CNoteAtt& n, std::string_view key, std::string_view value) {
  // Parsed before the kind is known; an empty value counts as 0, so "Topmost=" stores 0.
  const int32_t number = LeadingInt(value);
  for (const NoteField& field : kNoteFields) {
    const bool named = key == field.name;
    switch (field.kind) {
      case NoteFieldKind::Text: break;
      case NoteFieldKind::Color:
        if (named) n.*field.color = LeadingHex(value);
        break;
      case NoteFieldKind::Number:
        if (named) n.*field.number = number;
        break;
      case NoteFieldKind::HotKey:
        // Only the low 16 bits are kept: 65601 gives 65.
        if (named) n.HotKey = uint16_t(number);
        break;
      case NoteFieldKind::HotKeyMod:
        if (named) n.HotKeyMod = uint16_t(number);
        break;
      case NoteFieldKind::Font:
        // "FontColor" starts with "Font" too, but its rest, "Color", is neither the face name nor
        // a part, so only the colour field takes it.
        if (!key.starts_with(field.name)) break;
        if (key.substr(field.name.size()) == kFaceNamePart) n.Font.SetFaceName(value);
        for (const FontPart& part : kFontParts) {
          if (key.substr(field.name.size()) != part.name) continue;
          if (part.wide != nullptr) n.Font.*part.wide = number;
          else n.Font.*part.narrow = uint8_t(number);
        }
        break;
      case NoteFieldKind::Place:
        if (!key.starts_with(field.name)) break;
        for (const PlacePart& part : kPlaceParts) {
          if (key.substr(field.name.size()) == part.name) n.PosSize.*part.side = number;
        }
        break;
    }
  }
}

}  // namespace

void WriteNoteBlock(const CNoteAtt& n, std::string& out) {
  out += "ScreenNote\n";
  for (const NoteField& field : kNoteFields) {
    switch (field.kind) {
      case NoteFieldKind::Text:
        // The "Text=" line stays empty; the text follows on lines of its own, so it may hold line
        // breaks and '=' signs.
        Line(out, field.name, {}, {});
        out += n.Text;
        // The LF before "=EndText" is not part of the text; ReadNoteBlock takes it off again.
        out += "\n=EndText\n";
        break;
      case NoteFieldKind::Color: HexLine(out, field.name, n.*field.color); break;
      case NoteFieldKind::Number: NumberLine(out, field.name, n.*field.number); break;
      case NoteFieldKind::HotKey: NumberLine(out, field.name, n.HotKey); break;
      case NoteFieldKind::HotKeyMod: NumberLine(out, field.name, n.HotKeyMod); break;
      case NoteFieldKind::Font:
        for (const FontPart& part : kFontParts) {
          NumberLine(out, field.name, part.wide != nullptr ? n.Font.*part.wide : n.Font.*part.narrow, part.name);
        }
        Line(out, field.name, kFaceNamePart, n.Font.FaceName());
        break;
      case NoteFieldKind::Place:
        for (const PlacePart& part : kPlaceParts) NumberLine(out, field.name, n.PosSize.*part.side, part.name);
        break;
    }
  }
  out += "EndScreenNote\n";
}

std::string NotesFileText(const CNoteAtt& defaultNote, const std::vector<CNoteAtt>& notes) {
  std::string content = "BeginScreenNotes\n";
  WriteNoteBlock(defaultNote, content);
  for (const CNoteAtt& note : notes) WriteNoteBlock(note, content);
  content += "EndScreenNotes\n\n";
  std::string bytes;
  bytes.reserve(content.size() + content.size() / 8);
  for (const char c : content) {
    // A CR LF inside a text becomes CR CR LF here. The reader drops only the CR directly before
    // the LF, so the text gets its CR LF back.
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

NotesFileReader::NotesFileReader(std::string_view fileBytes) {
  m_text.reserve(fileBytes.size());
  for (size_t i = 0; i < fileBytes.size(); ++i) {
    if (fileBytes[i] == '\r' && i + 1 < fileBytes.size() && fileBytes[i + 1] == '\n') continue;
    m_text += fileBytes[i];
  }
}

bool NotesFileReader::ReadRawLine(std::string& line) {
  if (m_pos >= m_text.size()) return false;
  const size_t lf = m_text.find('\n', m_pos);
  // A longer line comes in pieces: 1500 characters and an LF give a read of 1023, then one of 477
  // and the LF. A last line without an LF is still returned.
  const size_t end = std::min(lf == std::string::npos ? m_text.size() : lf + 1, m_pos + kReadChars);
  line.assign(m_text, m_pos, end - m_pos);
  m_pos = end;
  return true;
}

bool NotesFileReader::ReadTrimmedLine(std::string& line) {
  if (!ReadRawLine(line)) return false;
  // This removes the LF as well as blanks before it. Leading blanks stay, so an indented marker
  // line is not recognised.
  while (!line.empty() && static_cast<unsigned char>(line.back()) >= 1 && static_cast<unsigned char>(line.back()) <= 32) {
    line.pop_back();
  }
  return true;
}

bool NotesFileReader::FindBegin() {
  const size_t start = m_pos;
  std::string line;
  while (ReadTrimmedLine(line)) {
    if (line == "BeginScreenNotes") return true;
  }
  m_pos = start;
  return false;
}

bool NotesFileReader::ReadNoteBlock(CNoteAtt& note) {
  std::string line;
  for (;;) {
    // Lines between blocks are skipped. The note has not been touched yet at this point, which
    // keeps the promise that false leaves it unchanged.
    if (!ReadTrimmedLine(line) || line == "EndScreenNotes") return false;
    if (line == "ScreenNote") break;
  }
  // Only the start is compared, so "EndScreenNotes" also closes a block that lacks its own end
  // line. A block cut off by the end of the data still counts as read.
  while (ReadTrimmedLine(line) && line.rfind("EndScreenNote", 0) != 0) {
    // The first '=' splits the line, so a value may contain more of them.
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string_view key = std::string_view(line).substr(0, eq);
    if (key != kNoteFields[kNoteTextField].name) {
      ReadFieldLine(note, key, std::string_view(line).substr(eq + 1));
      continue;
    }
    // Anything after "Text=" on the same line is ignored. The text is gathered with raw reads,
    // because trimmed ones would lose its line breaks and trailing blanks.
    note.Text.clear();
    std::string raw;
    while (ReadRawLine(raw) && raw.rfind("=EndText", 0) != 0) note.Text += raw;
    // Takes off the one break before "=EndText". A text that ends in CR LF arrives as CR LF LF:
    // the last LF goes, and the CR stays because an LF now follows it.
    if (!note.Text.empty() && note.Text.back() == '\n') note.Text.pop_back();
    if (!note.Text.empty() && note.Text.back() == '\r') note.Text.pop_back();
  }
  return true;
}

std::optional<NotesFileContent> ReadNotesFile(std::string_view fileBytes, const CNoteAtt& defaultNote) {
  NotesFileReader reader(fileBytes);
  if (!reader.FindBegin()) return std::nullopt;
  NotesFileContent content;
  content.defaultNote = defaultNote;
  content.defaultRead = reader.ReadNoteBlock(content.defaultNote);
  if (!content.defaultRead) return content;
  while (content.notes.size() < kMaxNotes) {
    CNoteAtt note = content.defaultNote;
    // Set before the block is read, so the default note's visibility is not inherited but a
    // "Visible" line of the note itself still counts.
    note.Visible = 0;
    if (!reader.ReadNoteBlock(note)) break;
    content.notes.push_back(std::move(note));
  }
  return content;
}

}  // namespace reelsp2
