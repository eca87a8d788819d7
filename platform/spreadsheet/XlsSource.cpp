// .xls: the binary workbook of the older format, read through FreeXL, which parses the whole file
// when it opens it, and the formulas' results, which FreeXL leaves out. Its sheets hold at most
// 65536 rows and 256 columns.
//
// FreeXL reads past its buffers on damaged files and can fault, so it runs only in short-lived
// children of ours that hand the sheet names, or one sheet's cells, back over a pipe: a fault
// there ends the child, and the file is refused as unreadable while the program goes on.
#include <fcntl.h>
#include <freexl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "platform/base/Bytes.h"
#include "platform/base/Calendar.h"
#include "platform/base/FileDescriptor.h"
#include "platform/base/Text.h"
#include "platform/spreadsheet/WorkbookSource.h"

namespace spreadsheet {
namespace {

constexpr int kXlsMaxColumns = 256;
// Far beyond the seconds a full sheet takes; a child still at work then is caught in a loop.
constexpr auto kChildTime = std::chrono::seconds(60);
// 1 January 1904, day 0 of the 1904 system, counted from 30 December 1899.
constexpr long kDay0Of1904 = 1462;
const char* const kReaderFailed = "the .xls workbook cannot be read (its reader failed on the file)";

// The child's report: one tagged record after another, little-endian.
enum Tag : char {
  kOpenFailed = 'E',     // u32 FreeXL code
  kSheetName = 'N',      // text (u32 length, bytes)
  kSheet = 'S',          // u32 rows, u32 columns: the sheet's cells follow
  kSheetFailed = 'F',    // u32 row, u32 column of the cell that failed, both 0 for the whole sheet
  kText = 'T',           // text: the sheet's next text
  kNumber = 'D',         // u32 row, u32 column, f64
  kTextCell = 'C',       // u32 row, u32 column, u32 text index
  kTooManyTexts = 'L',   // the texts passed their bound; the child stopped there
  kDate1904 = 'Y',       // the workbook counts its dates from 1904
};

std::string FreeXlError(int code) {
  switch (code) {
    case FREEXL_INSUFFICIENT_MEMORY: return "not enough memory to read the .xls workbook";
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return "the file holds no .xls workbook";
    default: return "the .xls workbook cannot be read (FreeXL error " + std::to_string(code) + ")";
  }
}

// A date or time cell is a day serial in the workbook, as an .xlsx gives it; FreeXL gives it as
// its text, "2009-07-06", "2009-07-06 12:00:00" or "12:00:00", which is turned back here into the
// number the workbook stores: counted from 1904 in a 1904 workbook, and in the 1900 system one
// lower before 1 March 1900, which that system follows a 29 February 1900 that never was.
std::optional<double> DaySerialOf(const FreeXL_CellValue& value, bool date1904) {
  const char* text = value.value.text_value;
  if (!text) return std::nullopt;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  double second = 0;
  int read = 0;
  if (value.type == FREEXL_CELL_TIME) {
    if (std::sscanf(text, "%d:%d:%lf%n", &hour, &minute, &second, &read) != 3) return std::nullopt;
  } else if (value.type == FREEXL_CELL_DATE) {
    if (std::sscanf(text, "%d-%d-%d%n", &year, &month, &day, &read) != 3) return std::nullopt;
  } else if (std::sscanf(text, "%d-%d-%d %d:%d:%lf%n", &year, &month, &day, &hour, &minute, &second, &read) != 6) {
    return std::nullopt;
  }
  if (text[read] != '\0') return std::nullopt;
  double days = 0;
  if (value.type != FREEXL_CELL_TIME) {
    const long serial = base::DaySerial(year, month, day);
    days = static_cast<double>(date1904 ? serial - kDay0Of1904 : serial < 61 ? serial - 1 : serial);
  }
  return days + (hour * 3600 + minute * 60 + second) / 86400;
}

// The child's side: FreeXL opens the workbook and the names, or one sheet's cells, are written to
// the pipe. A text goes once however many cells name it.
class ChildReport {
 public:
  explicit ChildReport(base::FileDescriptor& out) : m_fd(out) {}

  // sheet: the sheet whose cells are wanted, or none for the names.
  void Run(const std::string& path, std::optional<unsigned short> sheet) {
    const void* handle = nullptr;
    const int code = freexl_open(path.c_str(), &handle);
    unsigned int sheets = 0;
    if (code != FREEXL_OK || freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
      Put(kOpenFailed);
      base::AppendU32(m_out, static_cast<uint32_t>(code == FREEXL_OK ? FREEXL_INVALID_INFO_ARG : code));
    } else if (!sheet) {
      if (Date1904(handle)) Put(kDate1904);
      for (unsigned int i = 0; i < sheets; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) != FREEXL_OK || !name) break;
        Put(kSheetName);
        PutText(name);
      }
    } else {
      Cells(handle, *sheet);
    }
    Flush();
  }

 private:
  static bool Date1904(const void* handle) {
    unsigned int mode = FREEXL_BIFF_DATEMODE_1900;
    return freexl_get_info(handle, FREEXL_BIFF_DATEMODE, &mode) == FREEXL_OK && mode == FREEXL_BIFF_DATEMODE_1904;
  }

  void Cells(const void* handle, unsigned short index) {
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, index) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
      Failed(0, 0);
      return;
    }
    Put(kSheet);
    base::AppendU32(m_out, rows);
    base::AppendU32(m_out, columns);
    if (static_cast<int64_t>(rows) * columns > kMaxSheetCells) return;
    // Shared texts keep their address for the whole workbook, which tells a text named again.
    std::unordered_map<const char*, uint32_t> texts;
    const bool date1904 = Date1904(handle);
    for (unsigned int r = 0; r < rows; ++r) {
      for (unsigned short c = 0; c < columns; ++c) {
        FreeXL_CellValue value;
        if (freexl_get_cell_value(handle, r, c, &value) != FREEXL_OK) {
          Failed(r + 1, c + 1u);
          return;
        }
        switch (value.type) {
          case FREEXL_CELL_INT: Number(r, c, value.value.int_value); break;
          case FREEXL_CELL_DOUBLE: Number(r, c, value.value.double_value); break;
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
          case FREEXL_CELL_TIME:
            if (const std::optional<double> serial = DaySerialOf(value, date1904)) {
              Number(r, c, *serial);
              break;
            }
            [[fallthrough]];
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT: {
            const char* text = value.value.text_value ? value.value.text_value : "";
            auto [at, added] = texts.try_emplace(text, static_cast<uint32_t>(texts.size()));
            if (added) {
              Put(kText);
              if (!PutText(text)) {
                Put(kTooManyTexts);
                return;
              }
            }
            Put(kTextCell);
            base::AppendU32(m_out, r + 1);
            base::AppendU32(m_out, c + 1u);
            base::AppendU32(m_out, at->second);
            break;
          }
          default: break;
        }
        if (m_out.size() >= kChunk) Flush();
      }
    }
  }

  void Number(unsigned int r, unsigned short c, double number) {
    Put(kNumber);
    base::AppendU32(m_out, r + 1);
    base::AppendU32(m_out, c + 1u);
    base::AppendF64(m_out, number);
  }
  void Failed(uint32_t row, uint32_t column) {
    Put(kSheetFailed);
    base::AppendU32(m_out, row);
    base::AppendU32(m_out, column);
  }
  void Put(Tag tag) { m_out.push_back(tag); }
  // False, with the text left out, once the texts pass their bound.
  bool PutText(const char* text) {
    std::string converted = base::Utf8ToWin1252(text);
    const bool kept = m_texts.Add(converted.size());
    if (!kept) converted.clear();
    base::AppendU32(m_out, static_cast<uint32_t>(converted.size()));
    m_out += converted;
    return kept;
  }
  void Flush() {
    m_fd.Write(m_out.data(), m_out.size());
    m_out.clear();
  }

  static constexpr size_t kChunk = 1 << 16;
  base::FileDescriptor& m_fd;
  std::string m_out;
  TextBudget m_texts;
};

}  // namespace

void LimitXlsReadingChild() {
  const rlimit cpu{kChildCpuSeconds, kChildCpuSeconds + 1};
  ::setrlimit(RLIMIT_CPU, &cpu);
  // The first field of statm is the address space in pages; read without stdio, which a child of
  // a program of threads should not use.
  char text[64] = {};
  ssize_t got = -1;
  if (const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC); fd >= 0) {
    got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
  }
  int64_t pages = 0;
  for (ssize_t i = 0; i < got && text[i] >= '0' && text[i] <= '9'; ++i) pages = pages * 10 + (text[i] - '0');
  if (pages <= 0) return;
  const auto most = static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE) + kChildAddressSpace);
  const rlimit space{most, most};
  ::setrlimit(RLIMIT_AS, &space);
}

namespace {

// Runs a child for the names or one sheet and gathers its report; false when it faulted, ran too
// long or wrote more than a sheet within the bounds can.
bool ReadInChild(const std::string& path, std::optional<unsigned short> sheet, std::string& report) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  base::FileDescriptor readEnd(ends[0]), writeEnd(ends[1]);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // The program's own crash handling is not for the child: a fault just ends it, quietly.
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, SIG_DFL);
    if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) ::dup2(null, STDERR_FILENO);
    LimitXlsReadingChild();
    readEnd.Close();
    ChildReport(writeEnd).Run(path, sheet);
    // _exit: the parent's exit handlers, buffers and leak checks are not the child's to run.
    ::_exit(0);
  }
  writeEnd.Close();
  // 21 bytes for each cell at most, and the texts within their bound.
  const size_t kMostReport = static_cast<size_t>(kMaxSheetCells) * 21 + static_cast<size_t>(kMaxWorkbookTexts) + 64;
  const auto deadline = std::chrono::steady_clock::now() + kChildTime;
  bool sound = true;
  char chunk[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd wait{readEnd.Get(), POLLIN, 0};
    const int ready = left.count() > 0 ? ::poll(&wait, 1, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      sound = false;
      break;
    }
    const ssize_t got = ::read(readEnd.Get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    report.append(chunk, static_cast<size_t>(got));
    if (report.size() > kMostReport) {
      sound = false;
      break;
    }
  }
  if (!sound) ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return sound && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One record of the child's report.
struct Record {
  char tag = 0;
  uint32_t row = 0, column = 0, value = 0;  // value: an open error's code, a text cell's text
  double number = 0;
  std::string text;
};

// Reads the report record by record; a record cut short or of no known tag fails.
class ReportReader {
 public:
  explicit ReportReader(std::string_view bytes) : m_bytes(bytes) {}
  bool AtEnd() const { return m_at == m_bytes.size(); }

  bool Next(Record& r) {
    if (!Take(1)) return false;
    r.tag = m_bytes[m_at - 1];
    switch (r.tag) {
      case kOpenFailed: return U32(r.value);
      case kSheetName:
      case kText: return Text(r.text);
      case kSheet:
      case kSheetFailed: return U32(r.row) && U32(r.column);
      case kNumber: return U32(r.row) && U32(r.column) && F64(r.number);
      case kTextCell: return U32(r.row) && U32(r.column) && U32(r.value);
      case kTooManyTexts:
      case kDate1904: return true;
      default: return false;
    }
  }

 private:
  bool Take(size_t n) {
    if (m_bytes.size() - m_at < n) return false;
    m_at += n;
    return true;
  }
  const unsigned char* At(size_t at) const { return reinterpret_cast<const unsigned char*>(m_bytes.data() + at); }
  bool U32(uint32_t& v) { return Take(4) && (v = base::LoadU32(At(m_at - 4)), true); }
  bool F64(double& v) { return Take(8) && (v = base::LoadF64(At(m_at - 8)), true); }
  bool Text(std::string& text) {
    uint32_t length = 0;
    if (!U32(length) || !Take(length)) return false;
    text.assign(m_bytes.substr(m_at - length, length));
    return true;
  }

  std::string_view m_bytes;
  size_t m_at = 0;
};

class XlsSource final : public Workbook::Source {
 public:
  static std::unique_ptr<XlsSource> Open(const std::string& path, OpenError& error) {
    auto source = std::unique_ptr<XlsSource>(new XlsSource(path));
    std::string report;
    if (!ReadInChild(path, std::nullopt, report)) {
      error = {WorkbookError::Corrupt, kReaderFailed, ""};
      return nullptr;
    }
    ReportReader in(report);
    Record r;
    while (!in.AtEnd()) {
      if (!in.Next(r) || (r.tag != kSheetName && r.tag != kOpenFailed && r.tag != kDate1904)) {
        error = {WorkbookError::Corrupt, kReaderFailed, ""};
        return nullptr;
      }
      if (r.tag == kOpenFailed) {
        const int code = static_cast<int>(r.value);
        error = {code == FREEXL_INSUFFICIENT_MEMORY ? WorkbookError::TooLarge : WorkbookError::Corrupt,
                 FreeXlError(code), ""};
        return nullptr;
      }
      if (r.tag == kDate1904) {
        source->m_date1904 = true;
      } else {
        source->m_sheetNames.push_back(std::move(r.text));
      }
    }
    // Without them a formula's cell reads as empty, as FreeXL gives it.
    ReadXlsFormulaResults(path, source->m_formulaResults);
    return source;
  }

  int MaxColumns() const override { return kXlsMaxColumns; }

  SheetRead ReadSheet(size_t index, const SheetBounds& bounds) const override {
    const std::string& name = m_sheetNames[index];
    auto unreadable = [&] { return SheetError(WorkbookError::Corrupt, "sheet '" + name + "' cannot be read"); };
    std::string report;
    if (!ReadInChild(m_path, static_cast<unsigned short>(index), report)) {
      return SheetError(WorkbookError::Corrupt, "sheet '" + name + "': " + kReaderFailed);
    }
    ReportReader in(report);
    Record r;
    if (!in.Next(r) || (r.tag != kSheet && r.tag != kSheetFailed)) return unreadable();
    if (r.tag == kSheetFailed) return unreadable();
    Sheet::Builder sheet(name, {}, bounds);
    // The stored dimensions are the used range, formatted empty cells included.
    if (r.row > 0 && r.column > 0 && !sheet.Touch(r.row, r.column)) {
      return SheetError(WorkbookError::Corrupt, "sheet '" + name + "' has impossible dimensions");
    }
    while (!in.AtEnd()) {
      if (!in.Next(r)) return unreadable();
      switch (r.tag) {
        case kSheetFailed:
          return SheetError(WorkbookError::Corrupt, "sheet '" + name + "' cannot be read at row " +
                                                        std::to_string(r.row) + ", column " + std::to_string(r.column));
        case kTooManyTexts: return SheetError(WorkbookError::TooLarge, TextBoundMessage());
        case kText: sheet.AddText(std::move(r.text)); break;
        case kNumber: sheet.Set(r.row, r.column, CellKind::Number, r.number); break;
        case kTextCell:
          if (r.value >= sheet.TextCount()) return unreadable();
          sheet.Set(r.row, r.column, CellKind::Text, 0, r.value);
          break;
        default: return unreadable();
      }
    }
    if (const auto results = m_formulaResults.find(name); results != m_formulaResults.end()) {
      for (const XlsFormulaResult& f : results->second) {
        const uint32_t text = f.kind == CellKind::Number ? 0 : sheet.AddText(f.text);
        sheet.Set(int64_t{f.row} + 1, int64_t{f.column} + 1, f.kind, f.number, text);
      }
    }
    return std::move(sheet).Finish();
  }

 private:
  explicit XlsSource(std::string path) : m_path(std::move(path)) {}
  std::string m_path;
  std::map<std::string, std::vector<XlsFormulaResult>> m_formulaResults;
};

}  // namespace

std::unique_ptr<Workbook::Source> OpenXls(const std::string& path, OpenError& error) {
  return XlsSource::Open(path, error);
}

}  // namespace spreadsheet
