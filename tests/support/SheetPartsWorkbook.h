#pragma once
// An .xlsx workbook made with libzip from the XML parts of its sheets as they are given, with the
// one shared text "a": for workbooks no spreadsheet program writes, made at run time. The sheets'
// names go into the workbook part as they stand. The user links libzip.
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// sheets: each sheet's name and its part; deflate packs the sheets' parts, else they are stored.
inline bool WriteSheetPartsWorkbook(const std::string& path,
                                    const std::vector<std::pair<std::string, std::string>>& sheets, bool deflate) {
  const std::string ns = R"(xmlns="http://schemas.openxmlformats.org/)";
  const std::string relType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  std::string workbook = "<workbook " + ns + R"(spreadsheetml/2006/main" xmlns:r=")" +
                         relType.substr(0, relType.size() - 1) + R"("><sheets>)";
  std::string relationships = "<Relationships " + ns + R"(package/2006/relationships"><Relationship Id="rIdS" Type=")" +
                              relType + R"(sharedStrings" Target="sharedStrings.xml"/>)";
  for (size_t i = 1; i <= sheets.size(); ++i) {
    const std::string id = std::to_string(i);
    workbook += R"(<sheet name=")" + sheets[i - 1].first + R"(" sheetId=")" + id + R"(" r:id="rId)" + id + R"("/>)";
    relationships += R"(<Relationship Id="rId)" + id + R"(" Type=")" + relType +
                     R"(worksheet" Target="worksheets/sheet)" + id + R"(.xml"/>)";
  }
  std::vector<std::pair<std::string, std::string>> parts = {
      {"_rels/.rels", "<Relationships " + ns + R"(package/2006/relationships"><Relationship Id="rId1" Type=")" +
                          relType + R"(officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
      {"xl/workbook.xml", workbook + "</sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels", relationships + "</Relationships>"},
      {"xl/sharedStrings.xml", "<sst " + ns + R"(spreadsheetml/2006/main"><si><t>a</t></si></sst>)"},
  };
  for (size_t i = 1; i <= sheets.size(); ++i) {
    parts.emplace_back("xl/worksheets/sheet" + std::to_string(i) + ".xml", sheets[i - 1].second);
  }

  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (zip == nullptr) return false;
  bool added = true;
  for (const auto& [name, body] : parts) {
    zip_source_t* source = zip_source_buffer(zip, body.data(), body.size(), 0);
    const zip_int64_t index = source != nullptr ? zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE) : -1;
    if (index < 0) zip_source_free(source);
    added = added && index >= 0 &&
            zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                     deflate ? 9 : 0) == 0;
  }
  if (zip_close(zip) != 0) {
    zip_discard(zip);
    return false;
  }
  return added;
}

}  // namespace testsupport
