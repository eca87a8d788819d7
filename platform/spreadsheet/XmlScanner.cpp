/*
 * Cuts a stream of XML bytes into starts, ends and texts, reading its source a chunk at a time.
 * Next and SkipElement look for a token at m_pos; the scan functions consume it only when it lies
 * whole in m_buffer and otherwise ask for more, upon which Refill adds bytes and the scan starts
 * over from the token's first byte. m_open and m_openStarts hold the stack of open names that end
 * tags are checked against. Names and values are views into the buffer or into resolved copies, so
 * a caller uses them before asking for the next token. Once a failure is set, nothing further is
 * given.
 */
#include "platform/spreadsheet/XmlScanner.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/spreadsheet/Workbook.h"

namespace spreadsheet {
namespace {

// A cell holds at most 32767 characters; nothing of a workbook comes near this in one token.
constexpr size_t kMaxTokenBytes = size_t(1) << 20;
constexpr size_t kChunk = size_t(1) << 16;

// Where c is in b from `from` to `to`, or npos. Most spans of a part are a few bytes, which a
// loop looks through faster than a call.
size_t FindByte(const char* b, size_t from, size_t to, char c) {
  const size_t quick = std::min(to, from + 16);
  for (size_t i = from; i < quick; ++i) {
    if (b[i] == c) return i;
  }
  if (quick == to) return std::string_view::npos;
  const void* at = std::memchr(b + quick, c, to - quick);
  return at != nullptr ? static_cast<size_t>(static_cast<const char*>(at) - b) : std::string_view::npos;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsBlank(std::string_view text) {
  for (const char c : text) {
    if (!IsSpace(c)) return false;
  }
  return true;
}

// "x:row" gives "row", and a name without a colon comes back whole. The result is a view into the
// argument's storage and lives no longer than that.
std::string_view LocalName(std::string_view qualified) {
  const size_t colon = qualified.rfind(':');
  return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

// Leaves out zero, the other control characters and the surrogates 0xD800 to 0xDFFF. AppendUtf8
// would encode those without complaint, so a code is tested here first.
bool IsXmlChar(uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// The lead byte tells the length, and each byte after it carries six bits. 0x20AC takes the
// three-byte branch: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, which is E2 82 AC.
void AppendUtf8(uint32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

XmlScanner::XmlScanner(Source source) : m_source(std::move(source)) {}

// Copies the stretches between references and puts each reference's character in its place. What
// was put in is not looked at again, so "&amp;lt;" becomes "&lt;" and not "<".
bool XmlScanner::Resolve(std::string_view raw, std::string& storage) {
  storage.clear();
  for (size_t i = 0;;) {
    const size_t amp = raw.find('&', i);
    // Without a further '&', amp is npos and the count is far too large; substr cuts it to what is
    // left, so this also copies the tail.
    storage.append(raw.substr(i, amp - i));
    if (amp == std::string_view::npos) return true;
    const size_t semicolon = raw.find(';', amp);
    if (semicolon == std::string_view::npos) return false;
    const std::string_view name = raw.substr(amp + 1, semicolon - amp - 1);
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    bool known = false;
    for (const auto& [entity, c] : kNamed) {
      if (name == entity) {
        storage += c;
        known = true;
      }
    }
    if (!known) {
      if (!name.starts_with('#')) return false;
      const bool hex = name.starts_with("#x");
      const std::string_view digits = name.substr(hex ? 2 : 1);
      uint32_t code = 0;
      const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
      // The number must use up all the digits: "12x" stops early, and a value beyond 32 bits sets
      // ec.
      if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || !IsXmlChar(code)) return false;
      AppendUtf8(code, storage);
    }
    i = semicolon + 1;
  }
}

// Two attributes that differ only in their prefix share a local name; the first in the tag is the
// one found.
std::string_view XmlScanner::Attribute(std::string_view localName) const {
  for (const Attr& a : m_attributes) {
    if (a.name == localName) return a.value;
  }
  return {};
}

std::string XmlScanner::ErrorText() const {
  static constexpr const char* kTexts[] = {
      "",
      "the archive cannot be inflated",
      "its elements nest deeper than the 256 levels that can be read",
      "one of its elements is longer than the 1 MB that can be read",
      "an element ends that is not the one open",
      "it ends before its elements do",
      "a tag is malformed",
      "it holds a reference that XML does not define",
      "it holds content outside its root element",
      "it declares a document type, which no workbook part holds",
      "it holds no element",
  };
  // The texts stand in the order of Failure's values, so a value added there needs its text at the
  // same place here.
  const std::string text = kTexts[static_cast<int>(m_failure)];
  // Where the part is malformed, for whoever mends it.
  if (m_failure == Failure::None || m_failure == Failure::Inflate || TooLarge()) return text;
  return text + " (byte " + std::to_string(m_failedAt) + " of its part)";
}

// m_pos still stands at the start of the token being scanned, so the place told is where that
// token begins. Returning a Token lets Next fail in one statement.
XmlScanner::Token XmlScanner::Fail(Failure failure) {
  m_failure = failure;
  m_failedAt = m_base + m_pos;
  return Token::Failed;
}

// Moves the unfinished token to the buffer's front and appends one chunk; true only when bytes
// were added. Every view into m_buffer is void afterwards, which is why a scan that needs more
// starts again from m_pos. The sum m_base + m_pos stays the same across the move.
bool XmlScanner::Refill() {
  if (m_ended) return false;
  // Only the token not yet whole is kept.
  m_buffer.erase(0, m_pos);
  m_base += m_pos;
  m_pos = 0;
  const size_t kept = m_buffer.size();
  m_buffer.resize(kept + kChunk);
  const int64_t n = m_source(m_buffer.data() + kept, kChunk);
  // The buffer was grown by a whole chunk beforehand; this cuts it back to the bytes that came,
  // none of them on an error.
  m_buffer.resize(kept + static_cast<size_t>(std::max<int64_t>(n, 0)));
  if (n <= 0) {
    m_ended = true;
    if (n < 0) Fail(Failure::Inflate);
    return false;
  }
  return true;
}

XmlScanner::Token XmlScanner::Next() {
  if (m_failure != Failure::None) return Token::Failed;
  // The second half of <x/>: no bytes are read, and m_name still holds the name from the Start.
  if (m_emptyElement) {
    m_emptyElement = false;
    m_attributes.clear();
    // An empty element is not put on the stack, so when it is the root, this is the place that
    // marks the root as closed.
    if (m_openStarts.empty()) m_rootClosed = true;
    return Token::End;
  }
  for (;;) {
    if (m_pos == m_buffer.size() && !Refill()) {
      if (m_failure != Failure::None) return Token::Failed;
      // With the bytes used up, an open element means the part was cut short; nothing open and no
      // closed root means that no element ever began.
      if (!m_openStarts.empty()) return Fail(Failure::Unclosed);
      if (!m_rootClosed) return Fail(Failure::NoRoot);
      return Token::Done;
    }
    Token token = Token::Done;
    bool given = true;
    Scan scan = Scan::Ok;
    if (m_buffer[m_pos] != '<') {
      const size_t lt = FindByte(m_buffer.data(), m_pos, m_buffer.size(), '<');
      // A text is whole only when the '<' after it is in the buffer, or when no more bytes can
      // come.
      if (lt != std::string_view::npos || m_ended) {
        scan = ScanText(lt != std::string_view::npos ? lt : m_buffer.size(), token, given);
      } else {
        scan = Scan::NeedMore;
      }
    } else {
      scan = ScanMarkup(token, given);
    }
    // The scans report most errors through Fail and still return Scan::Ok, so the failure is
    // tested before the scan's result.
    if (m_failure != Failure::None) return Token::Failed;
    if (scan == Scan::Bad) return Fail(Failure::Malformed);
    if (scan == Scan::NeedMore) {
      // Checked before more is read, so that a token that never closes cannot make the buffer grow
      // without end.
      if (m_buffer.size() - m_pos > kMaxTokenBytes) return Fail(Failure::TokenTooLarge);
      // A text may run to the part's end; any other token cut short there is an error.
      if (!Refill() && (m_failure != Failure::None || m_buffer[m_pos] == '<')) {
        return m_failure != Failure::None ? Token::Failed : Fail(Failure::Unclosed);
      }
      continue;
    }
    if (given) return token;
  }
}

// Outside the root only blanks are allowed, and they are passed over. Inside, a text without '&'
// is a view straight into the buffer, and only one with references is copied to m_resolved.
XmlScanner::Scan XmlScanner::ScanText(size_t end, Token& token, bool& given) {
  std::string_view raw(m_buffer.data() + m_pos, end - m_pos);
  if (m_openStarts.empty()) {
    // A part may start with the byte-order mark of UTF-8.
    if (m_base + m_pos == 0 && raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
    if (!IsBlank(raw)) {
      Fail(Failure::OutsideRoot);
      return Scan::Ok;
    }
    given = false;
  } else if (raw.find('&') == std::string_view::npos) {
    m_text = raw;
  } else if (Resolve(raw, m_resolved)) {
    m_text = m_resolved;
  } else {
    Fail(Failure::BadReference);
    return Scan::Ok;
  }
  token = Token::Text;
  m_pos = end;
  return Scan::Ok;
}

XmlScanner::Scan XmlScanner::ScanMarkup(Token& token, bool& given) {
  const std::string_view rest(m_buffer.data() + m_pos, m_buffer.size() - m_pos);
  if (rest.size() < 2) return Scan::NeedMore;
  if (rest[1] == '/') return ScanEndTag(token);
  if (rest[1] != '?' && rest[1] != '!') return ScanStartTag(token);
  // A declaration, a processing instruction, a comment or a CDATA section.
  const auto passOver = [&](size_t from, std::string_view end) {
    // The search begins behind the opening mark, so that the two cannot share characters: "<!-->"
    // opens a comment and does not close it.
    const size_t at = rest.find(end, from);
    if (at == std::string_view::npos) return Scan::NeedMore;
    m_pos += at + end.size();
    given = false;
    return Scan::Ok;
  };
  if (rest[1] == '?') return passOver(2, "?>");
  static constexpr std::string_view kComment = "<!--", kCdata = "<![CDATA[";
  // Nine bytes are needed to tell a CDATA section from the rest. At the part's end fewer must do,
  // and the tests below then decide on what there is.
  if (rest.size() < kCdata.size() && !m_ended) return Scan::NeedMore;
  if (rest.starts_with(kComment)) return passOver(kComment.size(), "-->");
  if (!rest.starts_with(kCdata)) {
    Fail(rest.starts_with("<!DOCTYPE") ? Failure::DocumentType : Failure::Malformed);
    return Scan::Ok;
  }
  const size_t end = rest.find("]]>", kCdata.size());
  if (end == std::string_view::npos) return Scan::NeedMore;
  if (m_openStarts.empty()) {
    Fail(Failure::OutsideRoot);
    return Scan::Ok;
  }
  // Taken as it stands: '&' and '<' are plain characters in a CDATA section.
  m_text = rest.substr(kCdata.size(), end - kCdata.size());
  token = Token::Text;
  m_pos += end + 3;
  return Scan::Ok;
}

// Changes the stack, the name and m_pos only at the very end, once the tag is whole and has passed
// its checks, so a scan that runs out of bytes can simply be repeated.
XmlScanner::Scan XmlScanner::ScanStartTag(Token& token) {
  const char* b = m_buffer.data();
  const size_t n = m_buffer.size();
  size_t i = m_pos + 1;
  while (i < n && !IsSpace(b[i]) && b[i] != '>' && b[i] != '/') ++i;
  if (i == n) return Scan::NeedMore;
  const std::string_view qualified(b + m_pos + 1, i - m_pos - 1);
  if (qualified.empty()) return Scan::Bad;
  m_attributes.clear();
  bool empty = false, resolve = false;
  for (;;) {
    while (i < n && IsSpace(b[i])) ++i;
    if (i == n) return Scan::NeedMore;
    if (b[i] == '>') {
      ++i;
      break;
    }
    if (b[i] == '/') {
      if (i + 1 == n) return Scan::NeedMore;
      if (b[i + 1] != '>') return Scan::Bad;
      i += 2;
      empty = true;
      break;
    }
    const size_t nameStart = i;
    while (i < n && !IsSpace(b[i]) && b[i] != '=' && b[i] != '>' && b[i] != '/') ++i;
    const size_t nameEnd = i;
    while (i < n && IsSpace(b[i])) ++i;
    if (i == n) return Scan::NeedMore;
    if (b[i] != '=' || nameEnd == nameStart) return Scan::Bad;
    ++i;
    while (i < n && IsSpace(b[i])) ++i;
    if (i == n) return Scan::NeedMore;
    const char quote = b[i];
    if (quote != '"' && quote != '\'') return Scan::Bad;
    // Going from quote to quote keeps a '>' or '/' inside a value from ending the tag.
    const size_t valueEnd = FindByte(b, i + 1, n, quote);
    if (valueEnd == std::string_view::npos) return Scan::NeedMore;
    const std::string_view value(b + i + 1, valueEnd - i - 1);
    resolve = resolve || value.find('&') != std::string_view::npos;
    m_attributes.push_back({LocalName(std::string_view(b + nameStart, nameEnd - nameStart)), value});
    i = valueEnd + 1;
  }
  if (resolve) {
    // Sized first, so that no value's storage moves once a view of it is taken.
    m_resolvedValues.resize(m_attributes.size());
    for (size_t a = 0; a < m_attributes.size(); ++a) {
      if (m_attributes[a].value.find('&') == std::string_view::npos) continue;
      if (!Resolve(m_attributes[a].value, m_resolvedValues[a])) {
        Fail(Failure::BadReference);
        return Scan::Ok;
      }
      m_attributes[a].value = m_resolvedValues[a];
    }
  }
  if (m_rootClosed) {
    Fail(Failure::OutsideRoot);
    return Scan::Ok;
  }
  // The element about to start counts too, even an empty one that is never pushed.
  if (m_openStarts.size() + 1 > static_cast<size_t>(kMaxXmlDepth)) {
    Fail(Failure::TooDeep);
    return Scan::Ok;
  }
  if (!empty) {
    // For <a><bc> m_open is "abc" and m_openStarts is 0, 1: the innermost name runs from the last
    // start to the end of the string.
    m_openStarts.push_back(static_cast<uint32_t>(m_open.size()));
    m_open.append(qualified);
  }
  m_name = LocalName(qualified);
  m_emptyElement = empty;
  token = Token::Start;
  m_pos = i;
  return Scan::Ok;
}

XmlScanner::Scan XmlScanner::ScanEndTag(Token& token) {
  const char* b = m_buffer.data();
  const size_t end = FindByte(b, m_pos + 2, m_buffer.size(), '>');
  if (end == std::string_view::npos) return Scan::NeedMore;
  std::string_view qualified(b + m_pos + 2, end - m_pos - 2);
  while (!qualified.empty() && IsSpace(qualified.back())) qualified.remove_suffix(1);
  // The whole name is compared, prefix included, so </y:row> does not close <x:row>.
  if (m_openStarts.empty() || std::string_view(m_open).substr(m_openStarts.back()) != qualified) {
    Fail(Failure::Mismatched);
    return Scan::Ok;
  }
  m_open.resize(m_openStarts.back());
  m_openStarts.pop_back();
  if (m_openStarts.empty()) m_rootClosed = true;
  m_attributes.clear();
  m_name = LocalName(qualified);
  token = Token::End;
  m_pos = end + 1;
  return Scan::Ok;
}

// Called right after a Start, it also consumes the matching End, so Next then gives what follows
// the element. Tags within are still checked for nesting and their attribute references resolved.
bool XmlScanner::SkipElement() {
  if (m_failure != Failure::None) return false;
  if (m_emptyElement) return Next() == Token::End;
  // By its tags alone: the texts within are passed over unread.
  const size_t open = m_openStarts.size();
  while (m_openStarts.size() >= open) {
    const size_t lt = FindByte(m_buffer.data(), m_pos, m_buffer.size(), '<');
    // Moving past the text before refilling lets Refill drop it, so a skipped text may be of any
    // length.
    m_pos = lt != std::string_view::npos ? lt : m_buffer.size();
    Token token = Token::Done;
    bool given = true;
    const Scan scan = lt != std::string_view::npos ? ScanMarkup(token, given) : Scan::NeedMore;
    if (scan == Scan::Bad) Fail(Failure::Malformed);
    if (scan == Scan::NeedMore && m_buffer.size() - m_pos > kMaxTokenBytes) Fail(Failure::TokenTooLarge);
    if (scan == Scan::NeedMore && !Refill() && m_failure == Failure::None) Fail(Failure::Unclosed);
    if (m_failure != Failure::None) return false;
    // An empty element within ends with its start.
    if (token == Token::Start) m_emptyElement = false;
  }
  return true;
}

}  // namespace spreadsheet
