#include "interface/backcalc/BackCalcWorkbook.h"

#include "interface/buildfile/CellValues.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace tez {
namespace {

using spreadsheet::CellKind;
using spreadsheet::CellValue;
using spreadsheet::Sheet;

constexpr double kFeetPerMetre = 3.2808399;
// The cubic-foot divisors as the stored tables were always converted, not the exact ones.
constexpr double kCubicFeetPerCubicMetre = 35.3146662126613;
constexpr double kCubicFeetPerMillionCubicMetres = 35314666.2126613;
constexpr double kSecondsPerDay = 86400;
constexpr int kFirstDataRow = 4;
// Day 0 of the 1904 system, 1 January 1904, as a serial from 30 December 1899.
constexpr double k1904Offset = 1462;
// What is read of each worksheet: columns A and B, down to a quarter of the rows an .xlsx sheet
// holds (an hourly series of almost 30 years, a daily one of 700), so that a sheet that asks for
// more is refused before it costs more. Cells of the columns beyond still mark the last used row.
constexpr int64_t kMaxSheetRows = spreadsheet::kMaxRows / 4;
constexpr spreadsheet::SheetBounds kBackCalcSheetBounds{kMaxSheetRows, 2, kMaxSheetRows * 2};

enum class Units { SI, US, Unknown };

Units UnitsOf(const Sheet& sheet) {
  const std::string unit = base::ToLower(base::Trim(CellText(sheet.Cell(2, 1))));
  if (unit == "si") return Units::SI;
  if (unit == "us") return Units::US;
  return Units::Unknown;
}

// The number of the cell's date system as a serial from 30 December 1899. The 1900 system counts
// a 29 February 1900 that never was: its days before 1 March stand one lower, and that false day
// reads as 1 March.
double SerialFromWorkbook(double number, bool date1904) {
  if (date1904) return number + k1904Offset;
  return number >= 1 && number < 61 ? number + 1 : number;
}

int DataRows(const Sheet& sheet) { return sheet.LastRow() - (kFirstDataRow - 1); }

BackCalcResult<Sheet> SheetOf(const spreadsheet::Workbook& workbook, const std::string& name) {
  base::Result<Sheet, spreadsheet::WorkbookError> sheet = workbook.ReadSheet(name, kBackCalcSheetBounds);
  if (sheet) return std::move(sheet.value());
  if (sheet.error().kind == spreadsheet::WorkbookError::NoSuchSheet) {
    return StopWith(ErrSubscript("no worksheet named " + name));
  }
  return StopWith(RunError{1004, sheet.error().message});
}

BackCalcResult<VolumeTable> ReadVolumeTable(const Sheet& sheet) {
  const Units units = UnitsOf(sheet);
  const std::string heading = base::ToLower(CellText(sheet.Cell(3, 1)));
  const int n = DataRows(sheet);
  if (n < 2) return StopWith(StopBox::Warning, "Volume function has < 2 values!");
  int volumeColumn = 0;
  if (heading.find("vol") != std::string::npos) {
    volumeColumn = 1;
  } else if (heading.find("el") != std::string::npos) {
    volumeColumn = 2;
  } else {
    return StopWith(StopBox::Plain,
                    "Could not determine Volume column from your column headers in worksheet: " + sheet.Name());
  }
  VolumeTable table;
  table.tableCount = n;
  table.tableVolume.Resize(n);
  table.tableElevation.Resize(n);
  for (int i = 1; i <= n; ++i) {
    table.tableVolume[i] = ArithmeticValue(sheet.Cell(i + kFirstDataRow - 1, volumeColumn));
    table.tableElevation[i] = ArithmeticValue(sheet.Cell(i + kFirstDataRow - 1, 3 - volumeColumn));
  }
  if (units == Units::Unknown) {
    return StopWith(StopBox::Warning, "Error... could not determine units (SI, US) for volume-elevation curve.");
  }
  if (units == Units::US) {
    for (int i = 1; i <= n; ++i) {
      table.tableElevation[i] /= kFeetPerMetre;
      table.tableVolume[i] = table.tableVolume[i] * kSecondsPerDay / kCubicFeetPerMillionCubicMetres;
    }
  }
  if (table.tableElevation[1] < table.tableElevation[n]) {
    for (int i = 1; i <= n / 2; ++i) {
      std::swap(table.tableElevation[i], table.tableElevation[n - i + 1]);
      std::swap(table.tableVolume[i], table.tableVolume[n - i + 1]);
    }
  }
  return table;
}

BackCalcResult<InputSeries> ReadInputSeries(const Sheet& sheet, SeriesSheet which, bool date1904) {
  const Units units = UnitsOf(sheet);
  const int n = std::max(DataRows(sheet), 0);
  InputSeries series;
  series.seriesCount = n;
  series.seriesTime.Resize(n);
  series.seriesValue.Resize(n);
  for (int i = 1; i <= n; ++i) {
    const std::optional<double> time = TimeOfCell(sheet.Cell(i + kFirstDataRow - 1, 1), date1904);
    if (!time) throw CellFailure{ErrTypeMismatch()};
    series.seriesTime[i] = *time;
    series.seriesValue[i] = ArithmeticValue(sheet.Cell(i + kFirstDataRow - 1, 2));
  }
  if (units == Units::Unknown) {
    static const char* const kWhat[] = {"gaged inflows", "outflows", "elevation hydrograph"};
    return StopWith(StopBox::Warning,
                    std::string("Error... could not determine units (SI, US) for ") + kWhat[static_cast<int>(which)]);
  }
  if (units == Units::US) {
    const double divisor = which == SeriesSheet::Elevation ? kFeetPerMetre : kCubicFeetPerCubicMetre;
    for (int i = 1; i <= n; ++i) series.seriesValue[i] /= divisor;
  }
  return series;
}

BackCalcResult<std::vector<std::string>> ReadAndBalance(const spreadsheet::Workbook& workbook,
                                                        std::string& backCalcStep) {
  backCalcStep = "reading Vol(H)";
  BackCalcResult<Sheet> volumeSheet = SheetOf(workbook, "Vol(H)");
  if (!volumeSheet) return volumeSheet.error();
  BackCalcResult<VolumeTable> table = ReadVolumeTable(volumeSheet.value());
  if (!table) return table.error();
  DailySeries days[3];
  for (SeriesSheet which : {SeriesSheet::Igage, SeriesSheet::Outflow, SeriesSheet::Elevation}) {
    backCalcStep = "reading " + SheetName(which);
    BackCalcResult<Sheet> sheet = SheetOf(workbook, SheetName(which));
    if (!sheet) return sheet.error();
    BackCalcResult<InputSeries> series = ReadInputSeries(sheet.value(), which, workbook.Date1904());
    if (!series) return series.error();
    BackCalcResult<DailySeries> daily = DailyReduction(series.value(), which);
    if (!daily) return daily.error();
    days[static_cast<int>(which)] = std::move(daily.value());
  }
  return WaterBalanceTable(days[0], days[1], days[2], table.value());
}

}  // namespace

std::optional<double> TimeOfCell(const CellValue& cell, bool date1904) {
  if (cell.kind == CellKind::Number) return SerialFromWorkbook(cell.number, date1904);
  if (cell.kind == CellKind::Empty) return 0.0;
  if (cell.kind == CellKind::Error) return std::nullopt;
  if (base::Trim(cell.text).empty()) return 0.0;
  if (base::IsNumberText(cell.text)) return SerialFromWorkbook(base::ReadNumber(cell.text), date1904);
  return std::nullopt;
}

BackCalcResult<std::vector<std::string>> BackCalcLines(const spreadsheet::Workbook& workbook,
                                                       std::string& backCalcStep) {
  try {
    return ReadAndBalance(workbook, backCalcStep);
  } catch (const CellFailure& failure) {
    // A text where a number or a time is needed, or an error value.
    return StopWith(failure.error);
  }
}

}  // namespace tez
