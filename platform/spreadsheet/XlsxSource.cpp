// .xlsx: a zip of XML parts. The sheets are listed in the workbook part and found through its
// relationships; texts live in the shared-strings part; a cell's value is its <v> (for a formula,
// the value last computed) or its inline string.
#include <zip.h>

#include <charconv>
#include <map>
#include <optional>

#include "platform/base/Text.h"
#include "platform/spreadsheet/WorkbookSource.h"
#include "platform/spreadsheet/XmlScanner.h"

namespace spreadsheet {
namespace {

constexpr int kXlsxMaxColumns = 16'384;
using Token = XmlScanner::Token;

struct ZipCloser {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// One XML part of the archive, scanned as it is inflated so that a large sheet is never held whole.
class XmlPart : public XmlScanner {
 public:
  XmlPart(zip_t* zip, const std::string& name)
      : XmlScanner([this](char* into, size_t size) { return m_file ? zip_fread(m_file.get(), into, size) : 0; }),
        m_file(zip_fopen(zip, name.c_str(), ZIP_FL_NOCASE)) {}
  bool IsOpen() const { return m_file != nullptr; }

 private:
  std::unique_ptr<zip_file_t, ZipFileCloser> m_file;
};

// The relationships of a part: Id to the target's name in the archive.
struct Relationship {
  std::string type, target;
};

// "worksheets/sheet1.xml" beside "xl/workbook.xml" is "xl/worksheets/sheet1.xml"; a target
// from the root starts with "/".
std::string ResolveTarget(const std::string& folder, std::string target) {
  if (!target.empty() && target[0] == '/') return target.substr(1);
  std::string_view base = folder, rest = target;
  while (rest.starts_with("../")) {
    rest.remove_prefix(3);
    if (!base.empty()) base.remove_suffix(1);
    const size_t slash = base.find_last_of('/');
    base = base.substr(0, slash == std::string_view::npos ? 0 : slash + 1);
  }
  return std::string(base) + std::string(rest);
}

// The next token, false at the part's end or on an error (then the part's Failed()).
bool Next(XmlPart& xml, Token& token) {
  token = xml.Next();
  return token != Token::Done && token != Token::Failed;
}

std::map<std::string, Relationship> ReadRelationships(zip_t* zip, const std::string& part) {
  const size_t slash = part.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? part : part.substr(slash + 1);
  std::map<std::string, Relationship> relationships;
  XmlPart xml(zip, folder + "_rels/" + name + ".rels");
  if (!xml.IsOpen()) return relationships;
  for (Token token; Next(xml, token);) {
    if (token == Token::Start && xml.Name() == "Relationship") {
      relationships[std::string(xml.Attribute("Id"))] = {std::string(xml.Attribute("Type")),
                                                         ResolveTarget(folder, std::string(xml.Attribute("Target")))};
    }
  }
  return relationships;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The text of a string item (<si> or <is>): its <t>, or the <t> of its rich-text runs in order;
// phonetic hints (<rPh>) are not part of the text. Reads up to the item's end; a text that grows
// past limit bytes stops growing there, which the caller's budget then refuses.
std::string ReadStringItem(XmlPart& xml, int64_t limit) {
  std::string text;
  int depth = 1, phonetic = 0;
  bool inText = false;
  for (Token token; depth > 0 && Next(xml, token);) {
    if (token == Token::Start) {
      ++depth;
      if (xml.Name() == "rPh") ++phonetic;
      if (xml.Name() == "t" && phonetic == 0) inText = true;
    } else if (token == Token::End) {
      --depth;
      if (xml.Name() == "rPh") --phonetic;
      if (xml.Name() == "t") inText = false;
    } else if (inText && static_cast<int64_t>(text.size()) <= limit) {
      text += xml.Text();
    }
  }
  return base::Utf8ToWin1252(text);
}

// "AB12" as column 28, row 12; false when it is no cell reference.
bool ParseReference(std::string_view reference, int64_t& row, int64_t& column) {
  int64_t c = 0, r = 0;
  size_t i = 0;
  for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && c <= kXlsxMaxColumns; ++i) {
    c = c * 26 + (reference[i] - 'A' + 1);
  }
  const size_t digits = i;
  for (; i < reference.size() && reference[i] >= '0' && reference[i] <= '9' && r <= kMaxRows; ++i) {
    r = r * 10 + (reference[i] - '0');
  }
  if (digits == 0 || i == digits || i != reference.size()) return false;
  row = r;
  column = c;
  return true;
}

bool ParseNumber(std::string_view text, double& value) {
  text = Trimmed(text);
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseWhole(std::string_view text, int64_t& value) {
  text = Trimmed(text);
  // A sign of either kind, as the writing programs may put it.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return false;
  }
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// What a cell's t attribute says its value is.
enum class CellType : uint8_t { Number, SharedText, InlineText, Error, Boolean, Text };

CellType TypeOf(std::string_view t) {
  if (t == "s") return CellType::SharedText;
  if (t == "inlineStr") return CellType::InlineText;
  if (t == "e") return CellType::Error;
  if (t == "b") return CellType::Boolean;
  if (t == "str" || t == "d") return CellType::Text;
  return CellType::Number;
}

class XlsxSource final : public Workbook::Source {
 public:
  static std::unique_ptr<XlsxSource> Open(const std::string& path, OpenError& error) {
    int code = 0;
    ZipHandle zip(zip_open(path.c_str(), ZIP_RDONLY, &code));
    if (!zip) {
      error = {WorkbookError::Corrupt, "the .xlsx archive cannot be opened", path};
      return nullptr;
    }
    auto source = std::unique_ptr<XlsxSource>(new XlsxSource(std::move(zip)));
    if (!source->ReadWorkbookPart(error) || !source->ReadSharedStrings(error)) return nullptr;
    return source;
  }

  int MaxColumns() const override { return kXlsxMaxColumns; }

  SheetRead ReadSheet(size_t index, const SheetBounds& bounds) const override {
    const std::string& name = m_sheetNames[index];
    XmlPart xml(m_zip.get(), m_sheetParts[index]);
    if (!xml.IsOpen()) return SheetError(WorkbookError::Corrupt, "the part of sheet '" + name + "' is missing");
    Sheet::Builder sheet(name, m_sharedStrings, bounds);
    const auto tooLarge = [&](const std::string& what) {
      return SheetError(WorkbookError::TooLarge, "sheet '" + name + "' cannot be read: " + what);
    };
    const auto corrupt = [&](const std::string& what) {
      return SheetError(WorkbookError::Corrupt, "sheet '" + name + "' cannot be read: " + what);
    };
    bool inData = false;
    int64_t row = 0, column = 0;
    std::string value;
    for (Token token; Next(xml, token);) {
      if (token == Token::End && xml.Name() == "sheetData") inData = false;
      if (token != Token::Start) continue;
      const std::string_view element = xml.Name();
      if (inData && element == "c") {
        // Rows and cells without a reference follow the one before.
        const std::string_view r = xml.Attribute("r");
        if (r.empty()) {
          ++column;
        } else if (!ParseReference(r, row, column)) {
          return corrupt("cell reference " + std::string(r));
        }
        const auto cellFailure = [&] {
          return corrupt("the cell in row " + std::to_string(row) + ", column " + std::to_string(column));
        };
        if (sheet.Skips(column)) {
          // Passed over without a look at its value; its row is used all the same.
          if (!sheet.Touch(row, column)) return cellFailure();
          if (!xml.SkipElement()) break;  // the part's failure is told below
          continue;
        }
        if (!ReadCell(xml, TypeOf(xml.Attribute("t")), row, column, sheet, value)) {
          if (sheet.TextsExceeded()) return tooLarge(TextBoundMessage());
          if (sheet.BeyondBounds()) return std::move(sheet).Finish();
          if (xml.TooLarge()) return tooLarge(xml.ErrorText());
          if (xml.Failed()) return corrupt(xml.ErrorText());
          return cellFailure();
        }
      } else if (inData && element == "row") {
        const std::string_view r = xml.Attribute("r");
        if (r.empty()) {
          ++row;
        } else if (!ParseWhole(r, row)) {
          return corrupt("row number " + std::string(r));
        }
        column = 0;
      } else if (element == "sheetData") {
        inData = true;
      } else if (element == "dimension") {
        // "A1:L17": the used range as the writing program saw it, a hint only.
        const std::string_view ref = xml.Attribute("ref");
        const size_t colon = ref.find(':');
        int64_t lastRow = 0, lastColumn = 0;
        if (colon != std::string_view::npos && colon > 0 &&
            ParseReference(ref.substr(colon + 1), lastRow, lastColumn)) {
          sheet.Expect(lastRow * lastColumn);
        }
      }
    }
    if (xml.TooLarge()) return tooLarge(xml.ErrorText());
    if (xml.Failed()) return corrupt(xml.ErrorText());
    return std::move(sheet).Finish();
  }

 private:
  explicit XlsxSource(ZipHandle zip) : m_zip(std::move(zip)) {}

  // Reads one <c> to its end into the builder; value is the caller's buffer, reused from cell to cell.
  static bool ReadCell(XmlPart& xml, CellType type, int64_t row, int64_t column, Sheet::Builder& sheet,
                       std::string& value) {
    value.clear();
    bool hasValue = false, inValue = false;
    std::optional<std::string> inlineText;
    for (int depth = 1; depth > 0;) {
      Token token = Token::Done;
      if (!Next(xml, token)) return false;
      if (token == Token::Start) {
        if (xml.Name() == "is") {
          inlineText = ReadStringItem(xml, kMaxWorkbookTexts);
          continue;
        }
        ++depth;
        inValue = xml.Name() == "v";
        hasValue = hasValue || inValue;
      } else if (token == Token::End) {
        --depth;
        inValue = false;
      } else if (inValue && static_cast<int64_t>(value.size()) <= kMaxWorkbookTexts) {
        value += xml.Text();
      }
    }
    if (type == CellType::InlineText) {
      return sheet.Set(row, column, CellKind::Text, 0, sheet.AddText(inlineText.value_or("")));
    }
    if (!hasValue && !inlineText) return sheet.Touch(row, column);  // formatted only, or a formula never computed
    switch (type) {
      case CellType::SharedText: {
        int64_t index = 0;
        if (!ParseWhole(value, index) || index < 0 || static_cast<size_t>(index) >= sheet.TextCount()) return false;
        return sheet.Set(row, column, CellKind::Text, 0, static_cast<uint32_t>(index));
      }
      case CellType::Error:
        return sheet.Set(row, column, CellKind::Error, 0, sheet.AddText(base::Utf8ToWin1252(value)));
      case CellType::Boolean:
        return sheet.Set(row, column, CellKind::Text, 0, sheet.AddText(Trimmed(value) == "1" ? "TRUE" : "FALSE"));
      case CellType::Text: return sheet.Set(row, column, CellKind::Text, 0, sheet.AddText(base::Utf8ToWin1252(value)));
      case CellType::InlineText:
      case CellType::Number: break;
    }
    double number = 0;
    return ParseNumber(value, number) && sheet.Set(row, column, CellKind::Number, number);
  }

  bool ReadWorkbookPart(OpenError& error) {
    std::string workbookPart = "xl/workbook.xml";
    for (const auto& [id, rel] : ReadRelationships(m_zip.get(), "")) {
      if (EndsWith(rel.type, "/officeDocument")) workbookPart = rel.target;
    }
    const auto relationships = ReadRelationships(m_zip.get(), workbookPart);
    for (const auto& [id, rel] : relationships) {
      if (EndsWith(rel.type, "/sharedStrings")) m_sharedStringsPart = rel.target;
    }
    XmlPart xml(m_zip.get(), workbookPart);
    if (!xml.IsOpen()) {
      error = {WorkbookError::Corrupt, "the .xlsx archive has no workbook part", ""};
      return false;
    }
    for (Token token; Next(xml, token);) {
      if (token != Token::Start) continue;
      if (xml.Name() == "workbookPr") {
        const std::string_view date1904 = xml.Attribute("date1904");
        m_date1904 = date1904 == "1" || date1904 == "true";
      }
      if (xml.Name() != "sheet") continue;
      // Chart sheets and the like are not worksheets, and have no cells to read.
      const auto rel = relationships.find(std::string(xml.Attribute("id")));
      if (rel == relationships.end() || !EndsWith(rel->second.type, "/worksheet")) continue;
      m_sheetNames.push_back(base::Utf8ToWin1252(xml.Attribute("name")));
      m_sheetParts.push_back(rel->second.target);
    }
    if (xml.Failed()) {
      error = {WorkbookError::Corrupt, "the workbook part cannot be read: " + xml.ErrorText(), ""};
      return false;
    }
    return true;
  }

  bool ReadSharedStrings(OpenError& error) {
    XmlPart xml(m_zip.get(), m_sharedStringsPart);
    if (!xml.IsOpen()) return true;  // a workbook without texts has no such part
    auto texts = std::make_shared<std::vector<std::string>>();
    TextBudget budget;
    for (Token token; Next(xml, token);) {
      if (token == Token::Start && xml.Name() == "si") {
        texts->push_back(ReadStringItem(xml, budget.Left()));
        if (!budget.Add(texts->back().size())) {
          error = {WorkbookError::TooLarge, TextBoundMessage(), ""};
          return false;
        }
      }
    }
    m_sharedStrings = std::move(texts);
    if (xml.TooLarge()) {
      error = {WorkbookError::TooLarge, "the shared texts cannot be read: " + xml.ErrorText(), ""};
      return false;
    }
    if (xml.Failed()) {
      error = {WorkbookError::Corrupt, "the shared texts cannot be read: " + xml.ErrorText(), ""};
      return false;
    }
    return true;
  }

  ZipHandle m_zip;
  std::vector<std::string> m_sheetParts;
  std::string m_sharedStringsPart = "xl/sharedStrings.xml";
  SharedTexts m_sharedStrings;
};

}  // namespace

std::unique_ptr<Workbook::Source> OpenXlsx(const std::string& path, OpenError& error) {
  return XlsxSource::Open(path, error);
}

}  // namespace spreadsheet
