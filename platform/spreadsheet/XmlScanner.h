#pragma once
// A pull reader of the XML parts of an .xlsx, over their bytes as they are inflated. It gives
// elements by their local name (a namespace's prefix dropped: the parts are read by name alone),
// their attributes and their text with its references resolved, and checks that elements nest.
// It builds nothing it is not asked for, so that passing over an element costs little more than
// finding its end: a sheet of millions of cells that a reader does not use costs the scan alone.
// Private to the spreadsheet layer.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace spreadsheet {

class XmlScanner {
 public:
  // Done at the document's end; Failed on an error (then ErrorText(), and TooLarge() for a bound).
  // An empty element <x/> gives a Start and then an End.
  enum class Token : uint8_t { Start, End, Text, Done, Failed };
  // Puts up to `size` more bytes of the part at `into`: the count, 0 at the end, below 0 when the
  // bytes cannot be had.
  using Source = std::function<int64_t(char* into, size_t size)>;

  explicit XmlScanner(Source source);

  Token Next();
  // Reads to the end of the element just started; false on an error.
  bool SkipElement();
  // The local name of a Start or End.
  std::string_view Name() const { return m_name; }
  // The value of the Start's attribute of that local name, references resolved; empty when absent.
  // Valid until the next token.
  std::string_view Attribute(std::string_view localName) const;
  // A Text's characters, references resolved. Valid until the next token.
  std::string_view Text() const { return m_text; }

  bool Failed() const { return m_failure != Failure::None; }
  // A part that went past a bound, rather than one that is malformed.
  bool TooLarge() const { return m_failure == Failure::TooDeep || m_failure == Failure::TokenTooLarge; }
  std::string ErrorText() const;

 private:
  enum class Scan : uint8_t { Ok, NeedMore, Bad };
  enum class Failure : uint8_t {
    None, Inflate, TooDeep, TokenTooLarge, Mismatched, Unclosed, Malformed, BadReference, OutsideRoot, DocumentType,
    NoRoot
  };
  struct Attr {
    std::string_view name, value;
  };

  // Each scans the token at m_pos and, when it is whole in the buffer, moves past it. A token that
  // is passed over (a comment, or blanks outside the root) gives Scan::Ok with `given` false.
  Scan ScanMarkup(Token& token, bool& given);
  Scan ScanStartTag(Token& token);
  Scan ScanEndTag(Token& token);
  Scan ScanText(size_t end, Token& token, bool& given);
  bool Refill();
  Token Fail(Failure failure);
  // Resolves the references of raw into storage; false on a reference XML does not define.
  static bool Resolve(std::string_view raw, std::string& storage);

  Source m_source;
  std::string m_buffer;
  size_t m_pos = 0;      // the next token starts here
  size_t m_base = 0;     // bytes of the part before m_buffer's start, for the error's place
  bool m_ended = false;  // the source has given its last byte
  Failure m_failure = Failure::None;
  size_t m_failedAt = 0;
  // The current token.
  std::string_view m_name, m_text;
  std::vector<Attr> m_attributes;
  std::string m_resolved;                    // a text's characters when references were resolved
  std::vector<std::string> m_resolvedValues;  // likewise for attribute values
  bool m_emptyElement = false;               // the Start was <x/>: its End comes next
  // The qualified names of the open elements, one after the other.
  std::string m_open;
  std::vector<uint32_t> m_openStarts;
  bool m_rootClosed = false;
};

}  // namespace spreadsheet
