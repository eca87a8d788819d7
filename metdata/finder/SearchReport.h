#pragma once
// The search report "wendlor.search.txt": the reference, the bracket and the checked lists.
#include <string>
#include <vector>

#include "metdata/finder/StationSearch.h"
#include "platform/base/Result.h"
#include "platform/base/TextFile.h"

namespace wendlor {

inline constexpr const char* kSearchReportFile = "wendlor.search.txt";

struct ReportLists {
  bool iswo = true, ncdc = true, ishd = true;  // which lists the report holds
};

// The report's lines (Windows-1252 text), from the boxes and lists as they stand.
std::vector<std::string> SearchReportLines(const SearchBoxes& boxes, const std::string& searchMethod,
                                           const ResultLists& lists, const ReportLists& include);

// Writes the lines with CR LF ends; an error carries a message naming the file.
base::Status<base::FileError> WriteSearchReport(const std::string& path, const std::vector<std::string>& lines);

}  // namespace wendlor
