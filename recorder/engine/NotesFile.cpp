#include "recorder/engine/NotesFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>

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
    if (value > int64_t(std::numeric_limits<uint32_t>::max())) break;  // stays where it overflowed
  }
  return int32_t(uint32_t(negative ? -value : value));
}

uint32_t LeadingHex(std::string_view text) {
  return uint32_t(std::strtoul(std::string(text.substr(0, 64)).c_str(), nullptr, 16));
}

void Line(std::string& out, const char* key, long long value) {
  out += key;
  out += std::to_string(value);
  out += '\n';
}

void HexLine(std::string& out, const char* key, uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", unsigned(value));
  out += key;
  out += text;
  out += '\n';
}

}  // namespace

void WriteNoteBlock(const CNoteAtt& n, std::string& out) {
  out += "ScreenNote\nText=\n";
  out += n.Text;
  out += "\n=EndText\n";
  HexLine(out, "BackColor=", n.BackColor);
  HexLine(out, "FrameColor=", n.FrameColor);
  HexLine(out, "FontColor=", n.FontColor);
  Line(out, "FrameWidth=", n.FrameWidth);
  Line(out, "Topmost=", n.Topmost);
  Line(out, "Visible=", n.Visible);
  Line(out, "Movable=", n.Movable);
  const LogFont& f = n.Font;
  Line(out, "FontHeight=", f.lfHeight);
  Line(out, "FontWidth=", f.lfWidth);
  Line(out, "FontWeight=", f.lfWeight);
  Line(out, "FontItalic=", f.lfItalic);
  Line(out, "FontUnderline=", f.lfUnderline);
  Line(out, "FontStrikeOut=", f.lfStrikeOut);
  Line(out, "FontCharSet=", f.lfCharSet);
  Line(out, "FontQuality=", f.lfQuality);
  Line(out, "FontPitchAndFamily=", f.lfPitchAndFamily);
  out += "FontFaceName=" + f.FaceName() + "\n";
  Line(out, "PosSizeL=", n.PosSize.left);
  Line(out, "PosSizeT=", n.PosSize.top);
  Line(out, "PosSizeR=", n.PosSize.right);
  Line(out, "PosSizeB=", n.PosSize.bottom);
  Line(out, "HotKey=", n.HotKey);
  Line(out, "HotKeyMod=", n.HotKeyMod);
  Line(out, "TimeChk=", n.TimeChk);
  Line(out, "Timeout=", n.Timeout);
  Line(out, "PassKey=", n.PassKey);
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
  const size_t end = std::min(lf == std::string::npos ? m_text.size() : lf + 1, m_pos + kReadChars);
  line.assign(m_text, m_pos, end - m_pos);
  m_pos = end;
  return true;
}

bool NotesFileReader::ReadTrimmedLine(std::string& line) {
  if (!ReadRawLine(line)) return false;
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
    if (!ReadTrimmedLine(line) || line == "EndScreenNotes") return false;
    if (line == "ScreenNote") break;
  }
  CNoteAtt& n = note;
  LogFont& f = n.Font;
  while (ReadTrimmedLine(line) && line.rfind("EndScreenNote", 0) != 0) {
    const auto is = [&line](std::string_view key) { return line.rfind(key, 0) == 0; };
    const size_t eq = line.find('=');
    const std::string_view value = std::string_view(line).substr(eq == std::string::npos ? line.size() : eq + 1);
    const int32_t number = LeadingInt(value);
    if (is("Text=")) {
      n.Text.clear();
      std::string raw;
      while (ReadRawLine(raw) && raw.rfind("=EndText", 0) != 0) n.Text += raw;
      if (!n.Text.empty() && n.Text.back() == '\n') n.Text.pop_back();
      if (!n.Text.empty() && n.Text.back() == '\r') n.Text.pop_back();
    } else if (is("BackColor=")) n.BackColor = LeadingHex(value);
    else if (is("FrameColor=")) n.FrameColor = LeadingHex(value);
    else if (is("FontColor=")) n.FontColor = LeadingHex(value);
    else if (is("FrameWidth=")) n.FrameWidth = number;
    else if (is("Topmost=")) n.Topmost = number;
    else if (is("Visible=")) n.Visible = number;
    else if (is("Movable=")) n.Movable = number;
    else if (is("FontHeight=")) f.lfHeight = number;
    else if (is("FontWidth=")) f.lfWidth = number;
    else if (is("FontWeight=")) f.lfWeight = number;
    else if (is("FontItalic=")) f.lfItalic = uint8_t(number);
    else if (is("FontUnderline=")) f.lfUnderline = uint8_t(number);
    else if (is("FontStrikeOut=")) f.lfStrikeOut = uint8_t(number);
    else if (is("FontCharSet=")) f.lfCharSet = uint8_t(number);
    else if (is("FontQuality=")) f.lfQuality = uint8_t(number);
    else if (is("FontPitchAndFamily=")) f.lfPitchAndFamily = uint8_t(number);
    else if (is("FontFaceName=")) f.SetFaceName(value);
    else if (is("PosSizeL=")) n.PosSize.left = number;
    else if (is("PosSizeT=")) n.PosSize.top = number;
    else if (is("PosSizeR=")) n.PosSize.right = number;
    else if (is("PosSizeB=")) n.PosSize.bottom = number;
    else if (is("TimeChk=")) n.TimeChk = number;
    else if (is("Timeout=")) n.Timeout = number;
    else if (is("PassKey=")) n.PassKey = number;
    else if (is("HotKey=")) n.HotKey = uint16_t(number);
    else if (is("HotKeyMod=")) n.HotKeyMod = uint16_t(number);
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
    note.Visible = 0;
    if (!reader.ReadNoteBlock(note)) break;
    content.notes.push_back(std::move(note));
  }
  return content;
}

}  // namespace reelsp2
