#include "interface/buildic/BuildIcReader.h"

#include <algorithm>
#include <optional>

#include "interface/buildfile/CellValues.h"

namespace tez {
namespace {

using spreadsheet::CellKind;
using spreadsheet::CellValue;

// The date the scan starts from is not the text the group test looks for, so the first row
// scanned always starts a group.
const std::string kStartDate = "1000/12/1";
const std::string kNoGroupDate = "1000/12/01";

// What the reader takes of the sheet: field data of the shape an .xls sheet holds, the format the
// sheet was made in, so that a larger sheet is refused before it costs more; a column named
// beyond it fails as one beyond the workbook's columns.
constexpr spreadsheet::SheetBounds kBuildIcSheetBounds{65'536, 256, 65'536 * 256};

RunError ErrColumnNumber() { return {1004, "Application-defined or object-defined error"}; }

std::string FailureMessage(const RunError& error, const std::string& path) {
  std::string message = ErrorText(error) + msgBreak + "reading or using Excel buildic file: " + msgBreak + path;
  if (error.number == ErrSubscript().number) {
    message += msgBreak + "You may have neglected to name your worksheet 'BuildIC' in your field data spreadsheet.";
  }
  return message;
}

bool IsText(const CellValue& cell, const std::string& text) { return cell.kind == CellKind::Text && cell.text == text; }

// Numbers (dates are numbers) of the same value, or texts that match exactly; a blank equals 0
// and the empty text.
bool Equal(const CellValue& a, const CellValue& b) {
  if (a.kind == CellKind::Empty || b.kind == CellKind::Empty) {
    const CellValue& other = a.kind == CellKind::Empty ? b : a;
    return other.kind == CellKind::Empty || (other.kind == CellKind::Number && other.number == 0) ||
           (other.kind == CellKind::Text && other.text.empty());
  }
  if (a.kind != b.kind) return false;
  return a.kind == CellKind::Number ? a.number == b.number : a.text == b.text;
}

bool ReadsAsZero(const CellValue& cell) { return LeadingNumber(cell) == 0; }

class BuildIcSheetReader {
 public:
  BuildIcSheetReader(const spreadsheet::Sheet& sheet, int maxColumns, int NCol, const ShowStatus& showStatus,
                     BuildIcRead& read)
      : m_sheet(sheet), m_maxColumns(maxColumns), m_NCol(NCol), m_showStatus(showStatus), m_read(read) {}

  void Run() {
    ReadColumns();
    if (!ReadMapping()) return;
    BuildIcData& d = m_read.data;
    d.paramOrder1 = LeadingNumber(m_sheet.Cell(m_orderRow, m_value1Column));
    d.paramOrder2 = LeadingNumber(m_sheet.Cell(m_orderRow, m_value2Column));
    d.paramOrder3 = LeadingNumber(m_sheet.Cell(m_orderRow, m_value3Column));
    d.paramOrder4 = LeadingNumber(m_sheet.Cell(m_orderRow, m_value4Column));
    ScanSamples();
  }

 private:
  int ColumnNumber(int row) const {
    const int32_t column = WholeNumber32(m_sheet.Cell(row, 2));
    if (column < 1 || column > m_maxColumns) throw CellFailure{ErrColumnNumber()};
    return column;
  }

  void ReadColumns() {
    m_stationColumn = ColumnNumber(2);
    m_dateColumn = ColumnNumber(3);
    m_timeColumn = ColumnNumber(4);
    m_depthColumn = ColumnNumber(5);
    m_value1Column = ColumnNumber(6);
    m_value2Column = ColumnNumber(7);
    m_value3Column = ColumnNumber(8);
    m_value4Column = ColumnNumber(9);
    m_profileDate = m_sheet.Cell(10, 2);
  }

  // The stations from row 13 to the first whose segment reads as 0, the order row; false when a
  // segment lies outside the model's active segments.
  bool ReadMapping() {
    int count = 0;
    for (int row = 13;; ++row) {
      const CellValue segment = m_sheet.Cell(row, 2);
      if (ReadsAsZero(segment)) {
        m_orderRow = row;
        break;
      }
      ++count;
      const double s = LeadingNumber(segment);
      // A segment below 1 names no segment of the model either.
      if (s > m_NCol - 1 || s < 1) {
        m_read.report.Fail(ErrSubscript(),
                           "Segment number " + CellText(segment) +
                               " mapped to field station in your BuildIC spreadsheet exceeds range of active segment "
                               "numbers in model.  \rCheck the field station mapping to model segments your BuildIC "
                               "spreadsheet. " +
                               msgBreak + "Aborting...",
                           "row " + std::to_string(row));
        return false;
      }
      if (count > kMaxStations) throw CellFailure{ErrSubscript()};
      m_read.data.mapSegment[static_cast<size_t>(count)] = s;
    }
    m_read.data.mapCount = count;
    return true;
  }

  void CloseProfile() {
    BuildIcData& d = m_read.data;
    const auto k = static_cast<size_t>(m_k);
    d.profileDepthCount[k] = m_n;
    if (m_showStatus) {
      m_showStatus("Reading spreadsheet for Station " + std::to_string(m_k) + "   " + std::to_string(m_n) +
                   " depths     Sta=" + d.sampleStation(k, 1));
    }
    ++m_k;
    m_n = 0;
  }

  // Groups of rows by station and date; the samples of the profile date make one profile each.
  void ScanSamples() {
    BuildIcData& d = m_read.data;
    const int lastRow = m_sheet.LastRow();
    CellValue date{CellKind::Text, 0, kStartDate};
    std::optional<CellValue> station;  // none: no station cell holds this
    for (int row = m_orderRow + 1;; ++row) {
      const CellValue previousDate = date;
      const std::optional<CellValue> previousStation = station;
      date = m_sheet.Cell(row, m_dateColumn);
      station = m_sheet.Cell(row, m_stationColumn);
      // The profile still open at the end of the data is as complete as any.
      if (row > lastRow) break;
      const bool newGroup = (!IsText(previousDate, kNoGroupDate) && !Equal(date, previousDate)) ||
                            (previousStation && !Equal(*station, *previousStation));
      // The tables are full only when a 51st profile comes.
      const bool profileRow = newGroup ? Equal(previousDate, m_profileDate) : Equal(date, m_profileDate);
      if (profileRow && m_k > kMaxStations) {
        m_read.report.Warn("Max of 50 stations exceeded!" + msgBreak +
                           "Try putting a blank line between stations in your BuildIC worksheet.");
        return;
      }
      if (newGroup) {
        if (profileRow) CloseProfile();
        continue;  // the row that starts a group is never a sample
      }
      if (!profileRow) continue;
      if (m_n == kMaxSamples) {
        m_read.report.Warn("Max of 200 depths exceeded for a given profile!" + msgBreak +
                           "This error may have been caused by previous errors.");
        break;
      }
      const CellValue time = m_sheet.Cell(row, m_timeColumn), depth = m_sheet.Cell(row, m_depthColumn);
      if (ReadsAsZero(*station) && ReadsAsZero(time) && ReadsAsZero(depth)) break;
      ++m_n;
      const auto k = static_cast<size_t>(m_k), n = static_cast<size_t>(m_n);
      d.sampleStation(k, n) = CellText(*station);
      d.sampleDepth(k, n) = ArithmeticValue(depth);
      d.sampleValue1(k, n) = ArithmeticValue(m_sheet.Cell(row, m_value1Column));
      d.sampleValue2(k, n) = ArithmeticValue(m_sheet.Cell(row, m_value2Column));
    }
    if (m_n > 0) CloseProfile();
  }

  const spreadsheet::Sheet& m_sheet;
  const int m_maxColumns, m_NCol;
  const ShowStatus& m_showStatus;
  BuildIcRead& m_read;
  int m_stationColumn = 0, m_dateColumn = 0, m_timeColumn = 0, m_depthColumn = 0;
  int m_value1Column = 0, m_value2Column = 0, m_value3Column = 0, m_value4Column = 0;
  CellValue m_profileDate;
  int m_orderRow = 0;
  int m_k = 1, m_n = 0;  // the profile being read and its samples so far
};

}  // namespace

BuildIcRead ReadBuildICFIle3(const std::string& buildIcFile, int NCol, const ShowStatus& showStatus) {
  BuildIcRead read;
  if (showStatus) showStatus("Opening user spreadsheet file: " + msgBreak + buildIcFile);
  try {
    auto workbook = spreadsheet::Workbook::Open(buildIcFile);
    if (!workbook) throw CellFailure{WorkbookRunError(workbook.error())};
    auto sheet = workbook->ReadSheet("BuildIC", kBuildIcSheetBounds);
    if (!sheet) throw CellFailure{WorkbookRunError(sheet.error())};
    const int maxColumns = std::min<int>(workbook->MaxColumns(), kBuildIcSheetBounds.columns);
    BuildIcSheetReader(sheet.value(), maxColumns, NCol, showStatus, read).Run();
  } catch (const CellFailure& failure) {
    read.report.Fail(failure.error, FailureMessage(failure.error, buildIcFile), buildIcFile);
    if (showStatus) showStatus("");
    return read;
  }
  if (showStatus) showStatus("Closing Excel");
  return read;
}

}  // namespace tez
