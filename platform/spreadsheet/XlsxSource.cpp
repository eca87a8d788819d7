// .xlsx: a zip of XML parts. The sheets are listed in the workbook part and found through its
// relationships; texts live in the shared-strings part; a cell's value is its <v> (for a formula,
// the value last computed) or its inline string.
#include <zip.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <charconv>
#include <map>
#include <optional>

#include "platform/base/Text.h"
#include "platform/spreadsheet/WorkbookSource.h"

namespace spreadsheet {
namespace {

constexpr int kXlsxMaxColumns = 16'384;

struct ZipCloser {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::string Text1252(QStringView text) { return base::Utf8ToWin1252(text.toUtf8().toStdString()); }

// One XML part of the archive, parsed as it is inflated so that a large sheet is never held whole.
class XmlPart {
 public:
  XmlPart(zip_t* zip, const std::string& name)
      : m_file(zip_fopen(zip, name.c_str(), ZIP_FL_NOCASE)) {}
  bool IsOpen() const { return m_file != nullptr; }

  // The next token; Invalid at the document's end or on an error (then Failed()). Elements nested
  // beyond kMaxXmlDepth, or a token that the reader would have to gather from more than
  // kMaxTokenBytes, are errors: the reader keeps both in memory.
  QXmlStreamReader::TokenType Next() {
    for (;;) {
      const auto token = m_xml.readNext();
      if (token == QXmlStreamReader::EndDocument) return QXmlStreamReader::Invalid;
      if (token == QXmlStreamReader::StartElement && ++m_depth > kMaxXmlDepth) return Stop(kTooDeep);
      if (token == QXmlStreamReader::EndElement) --m_depth;
      if (token != QXmlStreamReader::Invalid) {
        m_pending = 0;
        return token;
      }
      if (m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError || !Refill()) return token;
      if (m_pending > kMaxTokenBytes) return Stop(kTokenTooLarge);
    }
  }
  // Reads to the end of the element just started, taking nothing from it.
  bool SkipElement() {
    for (int depth = 1; depth > 0;) {
      const auto token = Next();
      if (token == QXmlStreamReader::Invalid) return false;
      if (token == QXmlStreamReader::StartElement) ++depth;
      if (token == QXmlStreamReader::EndElement) --depth;
    }
    return true;
  }
  QXmlStreamReader& Xml() { return m_xml; }
  bool Failed() const { return m_failure != nullptr || m_xml.hasError(); }
  // A part that went past a bound, rather than one that is malformed.
  bool TooLarge() const { return m_failure == kTooDeep || m_failure == kTokenTooLarge; }
  std::string ErrorText() const { return m_failure != nullptr ? m_failure : m_xml.errorString().toStdString(); }
  // The attribute's value by its local name, whatever its namespace.
  QStringView Attribute(QStringView localName) const {
    // Views into the reader's own attributes, valid until the next token; a copy would detach.
    const QXmlStreamAttributes& attributes = m_attributes = m_xml.attributes();
    for (const QXmlStreamAttribute& a : attributes) {
      if (a.name() == localName) return a.value();
    }
    return {};
  }

 private:
  bool Refill() {
    if (!m_file) return false;
    char buffer[1 << 16];
    const zip_int64_t n = zip_fread(m_file.get(), buffer, sizeof buffer);
    if (n < 0) m_failure = kInflateFailed;
    if (n <= 0) return false;
    m_xml.addData(QByteArray(buffer, static_cast<qsizetype>(n)));
    m_pending += n;
    return true;
  }
  QXmlStreamReader::TokenType Stop(const char* failure) {
    m_failure = failure;
    return QXmlStreamReader::Invalid;
  }

  // A cell holds at most 32767 characters; nothing of a workbook comes near this in one token.
  static constexpr int64_t kMaxTokenBytes = int64_t(1) << 20;
  static constexpr const char* kInflateFailed = "the archive cannot be inflated";
  static constexpr const char* kTooDeep = "its elements nest deeper than the 256 levels that can be read";
  static constexpr const char* kTokenTooLarge = "one of its elements is longer than the 1 MB that can be read";
  std::unique_ptr<zip_file_t, ZipFileCloser> m_file;
  QXmlStreamReader m_xml;
  mutable QXmlStreamAttributes m_attributes;
  const char* m_failure = nullptr;
  int m_depth = 0;
  int64_t m_pending = 0;  // bytes given to the reader since it last gave a token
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

std::map<std::string, Relationship> ReadRelationships(zip_t* zip, const std::string& part) {
  const size_t slash = part.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? part : part.substr(slash + 1);
  std::map<std::string, Relationship> relationships;
  XmlPart xml(zip, folder + "_rels/" + name + ".rels");
  if (!xml.IsOpen()) return relationships;
  while (xml.Next() != QXmlStreamReader::Invalid) {
    if (xml.Xml().isStartElement() && xml.Xml().name() == u"Relationship") {
      relationships[xml.Attribute(u"Id").toString().toStdString()] = {
          xml.Attribute(u"Type").toString().toStdString(),
          ResolveTarget(folder, xml.Attribute(u"Target").toString().toStdString())};
    }
  }
  return relationships;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The text of a string item (<si> or <is>): its <t>, or the <t> of its rich-text runs in order;
// phonetic hints (<rPh>) are not part of the text. Reads up to the item's end; a text that grows
// past limit bytes stops growing there, which the caller's budget then refuses.
std::string ReadStringItem(XmlPart& xml, int64_t limit) {
  QString text;
  int depth = 1, phonetic = 0;
  bool inText = false;
  while (depth > 0) {
    const auto token = xml.Next();
    if (token == QXmlStreamReader::Invalid) break;
    auto& x = xml.Xml();
    if (x.isStartElement()) {
      ++depth;
      if (x.name() == u"rPh") ++phonetic;
      if (x.name() == u"t" && phonetic == 0) inText = true;
    } else if (x.isEndElement()) {
      --depth;
      if (x.name() == u"rPh") --phonetic;
      if (x.name() == u"t") inText = false;
    } else if (x.isCharacters() && inText && text.size() <= limit) {
      text += x.text();
    }
  }
  return Text1252(text);
}

// "AB12" as column 28, row 12; false when it is no cell reference.
bool ParseReference(QStringView reference, int64_t& row, int64_t& column) {
  int64_t c = 0, r = 0;
  qsizetype i = 0;
  for (; i < reference.size() && reference[i] >= u'A' && reference[i] <= u'Z' && c <= kXlsxMaxColumns; ++i) {
    c = c * 26 + (reference[i].unicode() - u'A' + 1);
  }
  const qsizetype digits = i;
  for (; i < reference.size() && reference[i] >= u'0' && reference[i] <= u'9' && r <= 1'048'576; ++i) {
    r = r * 10 + (reference[i].unicode() - u'0');
  }
  if (digits == 0 || i == digits || i != reference.size()) return false;
  row = r;
  column = c;
  return true;
}

bool ParseNumber(QStringView text, double& value) {
  text = text.trimmed();
  char bytes[64];
  if (text.isEmpty() || text.size() >= static_cast<qsizetype>(sizeof bytes)) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c > 0x7F) return false;
    bytes[i] = static_cast<char>(c);
  }
  const char* end = bytes + text.size();
  const auto result = std::from_chars(bytes, end, value);
  return result.ec == std::errc() && result.ptr == end;
}

bool ParseWhole(QStringView text, int64_t& value) {
  bool ok = false;
  value = text.trimmed().toLongLong(&ok);
  return ok;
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
    QString value;
    while (xml.Next() != QXmlStreamReader::Invalid) {
      auto& x = xml.Xml();
      if (x.isEndElement() && x.name() == u"sheetData") inData = false;
      if (!x.isStartElement()) continue;
      if (x.name() == u"dimension") {
        // "A1:L17": the used range as the writing program saw it, a hint only.
        const QStringView ref = xml.Attribute(u"ref");
        const qsizetype colon = ref.indexOf(u':');
        int64_t lastRow = 0, lastColumn = 0;
        if (colon > 0 && ParseReference(ref.mid(colon + 1), lastRow, lastColumn)) sheet.Expect(lastRow * lastColumn);
      } else if (x.name() == u"sheetData") {
        inData = true;
      } else if (inData && x.name() == u"row") {
        // Rows and cells without a reference follow the one before.
        const QStringView r = xml.Attribute(u"r");
        if (r.isEmpty()) {
          ++row;
        } else if (!ParseWhole(r, row)) {
          return corrupt("row number " + r.toString().toStdString());
        }
        column = 0;
      } else if (inData && x.name() == u"c") {
        const QStringView r = xml.Attribute(u"r");
        if (r.isEmpty()) {
          ++column;
        } else if (!ParseReference(r, row, column)) {
          return corrupt("cell reference " + r.toString().toStdString());
        }
        if (sheet.Skips(column)) {
          if (!xml.SkipElement()) break;  // the part's failure is told below
          continue;
        }
        const QString type = xml.Attribute(u"t").toString();
        if (!ReadCell(xml, type, row, column, sheet, value)) {
          if (sheet.TextsExceeded()) return tooLarge(TextBoundMessage());
          if (sheet.BeyondBounds()) return std::move(sheet).Finish();
          if (xml.TooLarge()) return tooLarge(xml.ErrorText());
          return corrupt("the cell in row " + std::to_string(row) + ", column " + std::to_string(column));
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
  static bool ReadCell(XmlPart& xml, const QString& type, int64_t row, int64_t column, Sheet::Builder& sheet,
                       QString& value) {
    value.resize(0);
    bool hasValue = false;
    std::optional<std::string> inlineText;
    bool inValue = false;
    for (int depth = 1; depth > 0;) {
      if (xml.Next() == QXmlStreamReader::Invalid) return false;
      auto& x = xml.Xml();
      if (x.isStartElement()) {
        if (x.name() == u"is") {
          inlineText = ReadStringItem(xml, kMaxWorkbookTexts);
          continue;
        }
        ++depth;
        inValue = x.name() == u"v";
        hasValue = hasValue || inValue;
      } else if (x.isEndElement()) {
        --depth;
        inValue = false;
      } else if (x.isCharacters() && inValue && value.size() <= kMaxWorkbookTexts) {
        value += x.text();
      }
    }
    if (type == u"inlineStr") return sheet.Set(row, column, CellKind::Text, 0, sheet.AddText(inlineText.value_or("")));
    if (!hasValue && !inlineText) return sheet.Touch(row, column);  // formatted only, or a formula never computed
    if (type == u"s") {
      int64_t index = 0;
      if (!ParseWhole(value, index) || index < 0 || static_cast<size_t>(index) >= sheet.TextCount()) return false;
      return sheet.Set(row, column, CellKind::Text, 0, static_cast<uint32_t>(index));
    }
    if (type == u"e") return sheet.Set(row, column, CellKind::Error, 0, sheet.AddText(Text1252(value)));
    if (type == u"b") return sheet.Set(row, column, CellKind::Text, 0, sheet.AddText(value.trimmed() == u"1" ? "TRUE" : "FALSE"));
    if (type == u"str" || type == u"d") return sheet.Set(row, column, CellKind::Text, 0, sheet.AddText(Text1252(value)));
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
    while (xml.Next() != QXmlStreamReader::Invalid) {
      if (xml.Xml().isStartElement() && xml.Xml().name() == u"workbookPr") {
        const QStringView date1904 = xml.Attribute(u"date1904");
        m_date1904 = date1904 == u"1" || date1904 == u"true";
      }
      if (!xml.Xml().isStartElement() || xml.Xml().name() != u"sheet") continue;
      // Chart sheets and the like are not worksheets, and have no cells to read.
      const auto rel = relationships.find(xml.Attribute(u"id").toString().toStdString());
      if (rel == relationships.end() || !EndsWith(rel->second.type, "/worksheet")) continue;
      m_sheetNames.push_back(Text1252(xml.Attribute(u"name")));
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
    while (xml.Next() != QXmlStreamReader::Invalid) {
      if (xml.Xml().isStartElement() && xml.Xml().name() == u"si") {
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
