/*
 * Turns the cells of a Build File sheet into a ModelDescription with a located and refined grid,
 * together with a report of what was missing or failed. ReadBuildFile4 opens the workbook and
 * hands its sheet to ReadBuildSheet, which runs one BuildSheetReader over it. The reader works in
 * a fixed order, because the columns, widths and grid need the counts and the unit factor that the
 * header gives. A checked cell that is blank adds a notice and reading goes on, while a
 * CellFailure thrown below Run ends the read and is reported with the stage reached.
 */
#include "interface/buildfile/BuildFileReader.h"

#include <cstdint>

#include "interface/buildfile/CellValues.h"
#include "interface/buildfile/FindUSDS.h"
#include "interface/buildfile/ReGrid.h"
#include "interface/modelfiles/ControlFileReader.h"
#include "platform/base/Text.h"

namespace tez {
namespace {

using spreadsheet::CellValue;

constexpr double kFeetPerMetre = 3.2808399;

// What the reader takes of the sheet: the header rows and a row per layer, a column per segment
// and one for the layer heights, and no more cells than the model's grid with those header rows
// beside it; a sheet that asks for more is refused before it costs more.
constexpr int kHeaderRows = 12;
constexpr spreadsheet::SheetBounds kBuildSheetBounds{kHeaderRows + kMaxLayers, kMaxSegments + 1,
                                                     kMaxCells + kHeaderRows * spreadsheet::kMaxColumns};

// The stage is a status text, put in lower case so that it runs on after "while": "Building
// grid..." becomes "building grid...".
std::string FailureMessage(const RunError& error, const std::string& buildFilePath, const std::string& stage) {
  return ErrorText(error) + msgBreak + "reading or using Excel build file: " + msgBreak + buildFilePath + msgBreak +
         "while " + base::ToLower(stage) + "." + msgBreak +
         "The first thing to check is to make sure there is a worksheet in your Excel spreadsheet named 'BuildFile'.";
}

// A count from the header, checked before it sizes anything.
int CheckedCount(const CellValue& cell, const std::string& name, int limit) {
  // A blank count is 0 here and so is refused; a fraction is rounded first, so 2.5 passes as 2. A
  // number beyond 32 bits fails in the conversion, as an overflow, before the range is looked at.
  const int32_t count = WholeNumber32(cell);
  if (count < 1 || count > limit) {
    throw CellFailure{ErrSubscript(name + " of " + std::to_string(count) + " is outside 1 to " + std::to_string(limit))};
  }
  return count;
}

// "US" (feet) or anything else: the first two characters of the cell, blanks at either end
// dropped, padded to two again.
std::string UnitsDescriptor(const CellValue& cell) {
  // The cut to two characters comes before the trim, so "US feet" gives "US" but " US" gives "U ",
  // which ReadHeader does not take as feet. Case counts too: "us" is not "US".
  return base::PadRight(base::Trim(base::PadRight(CellText(cell), 2)), 2);
}

// Reads one sheet once. The sheet, the path and the status callback are held by reference and must
// outlive the reader; the result gathers in m_read, which Run moves out at the end, hence its call
// on a temporary.
class BuildSheetReader {
 public:
  BuildSheetReader(const spreadsheet::Sheet& sheet, int maxColumns, const std::string& path, ModelDescription model,
                   const ShowStatus& showStatus)
      : m_sheet(sheet), m_maxColumns(maxColumns), m_path(path), m_showStatus(showStatus) {
    m_read.model = std::move(model);
  }

  BuildFileRead Run() && {
    try {
      // A sheet of one cell gives a single value rather than a table.
      if (static_cast<int64_t>(m_sheet.LastRow()) * m_sheet.LastColumn() <= 1) throw CellFailure{ErrTypeMismatch()};
      ReadHeader();
      ReadColumns();
      ReadWidths();
      // Only the status text changes here: the sheet is already in memory and no step runs under
      // this stage.
      Stage(kStageClosing);
      BuildGrid();
    } catch (const CellFailure& failure) {
      // Notices gathered so far stay in the report, and the model keeps whatever was filled in
      // before the failure.
      m_read.report.Fail(failure.error, FailureMessage(failure.error, m_path, m_stage), m_stage);
    }
    // Reached after success and failure alike, so the status text is cleared either way.
    if (m_showStatus) m_showStatus("");
    return std::move(m_read);
  }

 private:
  void Stage(const std::string& text) {
    // Recorded even when there is no callback, since the failure message needs it.
    m_stage = text;
    if (m_showStatus) m_showStatus(text);
  }

  // A cell of the used range; beyond it the read fails as an index outside the table does.
  CellValue Cell(int64_t row, int64_t column) const {
    if (!m_sheet.Contains(row, column)) {
      throw CellFailure{ErrSubscript("row " + std::to_string(row) + ", column " + std::to_string(column) +
                                     " is outside the sheet's used range")};
    }
    return m_sheet.Cell(row, column);
  }

  void Check(const CellValue& cell, std::string message, bool plain = false) {
    // An error value does not count as missing: IsMissing throws for it, which ends the read.
    if (IsMissing(cell)) m_read.report.Add({std::move(message), plain});
  }

  void ReadHeader() {
    Stage(kStageSegmentation);
    BuildFileHeader& h = m_read.model.buildHeader;
    const CellValue title = Cell(1, 1);
    // The counts and multipliers are kept as cells and converted in later stages, so text in place
    // of the layer count is reported under the widths stage. All of row 3 is fetched before the
    // first Check, so a sheet narrower than six columns fails without any of these notices.
    m_NBr = Cell(3, 1);
    m_NCol = Cell(3, 2);
    m_NLay = Cell(3, 3);
    m_CMult = Cell(3, 4);
    m_LMult = Cell(3, 5);
    const CellValue units = Cell(3, 6);
    // A grid of five columns or fewer leaves the used range six cells wide: the interpolation
    // mode is then an empty cell, which only a refinement would need.
    m_IntMode = m_sheet.Cell(3, 7);
    h.buildTitle = CellText(title);
    h.UType = UnitsDescriptor(units);
    Check(m_NBr, "#branches not found.", true);
    Check(m_NCol, "#columns not found.");
    Check(m_NLay, "#layers not found.");
    Check(m_CMult, "column multiplier (colmult) not found.");
    Check(m_LMult, "layer multiplier (laymult) not found.");
    Check(units, "units descriptor not found.");

    // Conversion comes before the check: text that is no number fails the read at once, while a
    // blank gives 0 and then a notice.
    h.initWse = ArithmeticValue(Cell(5, 1));
    h.elBot = ArithmeticValue(Cell(5, 2));
    const CellValue latitude = Cell(5, 3), longitude = Cell(5, 4);
    Check(Cell(5, 1), "initial water surface elevation not found.");
    Check(Cell(5, 2), "bottom elevation not found.");
    Check(latitude, "latitude not found.");
    Check(longitude, "longitude not found.");
    h.buildLat = CellText(latitude);
    h.buildLong = CellText(longitude);

    // Feet become metres, 100 feet giving 30.48. The factor kept here, about 0.3048, is applied
    // later to DLX, the widths and the layer heights, so the header has to be read before them.
    if (h.UType == "US") {
      h.initWse /= kFeetPerMetre;
      h.elBot /= kFeetPerMetre;
      m_lengthFactor = 1 / kFeetPerMetre;
    }
  }

  void ReadColumns() {
    Stage(kStageColumns);
    ModelGrid& g = m_read.model.grid;
    g.NCol = CheckedCount(m_NCol, "#columns", kMaxSegments);
    // The heights stand in the column after the last: the older format stops at 256 columns.
    if (g.NCol + 1 > m_maxColumns) {
      throw CellFailure{ErrSubscript(std::to_string(g.NCol) + " columns and the layer heights need " +
                                     std::to_string(g.NCol + 1) + " sheet columns, beyond the " +
                                     std::to_string(m_maxColumns) + " of this workbook's format; save it as .xlsx")};
    }
    const auto n = static_cast<size_t>(g.NCol);
    // The arrays count from 1, so index i is also sheet column i.
    g.PHIO = base::Array1<double>(n);
    for (size_t i = 1; i <= n; ++i) {
      const CellValue cell = Cell(7, static_cast<int64_t>(i));
      g.PHIO[i] = ArithmeticValue(cell);
      Check(cell, "PHIO for a segment appears to be missing (column=" + std::to_string(i) + ").");
    }
    g.DLX = base::Array1<double>(n);
    for (size_t i = 1; i <= n; ++i) {
      const CellValue cell = Cell(9, static_cast<int64_t>(i));
      const double length = ArithmeticValue(cell);
      Check(cell, "DLX for a segment appears to be missing (column=" + std::to_string(i) + ").");
      g.DLX[i] = length * m_lengthFactor;
    }
    g.NC = base::Array1<std::string>(n);
    for (size_t i = 1; i <= n; ++i) {
      const CellValue cell = Cell(11, static_cast<int64_t>(i));
      // A numeric code becomes text here, 2 giving "2", and a blank one is passed over by FindUSDS
      // as no junction.
      g.NC[i] = CellText(cell);
      Check(cell, "junction code for a segment appears to be missing (column=" + std::to_string(i) + ").");
    }
  }

  void ReadWidths() {
    Stage(kStageWidths);
    ModelGrid& g = m_read.model.grid;
    g.NLay = CheckedCount(m_NLay, "#layers", kMaxLayers);
    // Each count can be within its own limit and the two together still too large, so the product
    // is checked before the arrays are sized. One column and one layer more are counted: 10
    // columns by 5 layers count as 11 times 6, or 66 cells.
    if (static_cast<int64_t>(g.NCol + 1) * (g.NLay + 1) > kMaxCells) {
      throw CellFailure{ErrSubscript(std::to_string(g.NCol) + " columns by " + std::to_string(g.NLay) +
                                     " layers is beyond the model's " + std::to_string(kMaxCells) + " cells")};
    }
    const auto columns = static_cast<size_t>(g.NCol), layers = static_cast<size_t>(g.NLay);
    g.CWidth.Resize(columns, layers);
    g.HLay = base::Array1<double>(layers);
    for (size_t k = 1; k <= layers; ++k) {
      // Layer 1 is in row 13, right below the header rows.
      const auto row = static_cast<int64_t>(kHeaderRows + k);
      for (size_t i = 1; i <= columns; ++i) {
        const CellValue cell = Cell(row, static_cast<int64_t>(i));
        // A blank width is 0 after the warning. In layer 2 that matters: FindUSDS ends a branch at
        // a zero width, so a blank in column 4 turns a branch over columns 2 to 6 into two, 2 to 3
        // and 5 to 6.
        if (IsMissing(cell)) {
          m_read.report.Warn("column width appears to be missing (column=" + std::to_string(i) +
                             " layer=" + std::to_string(k) + ").");
        }
        // Widths and heights are read more leniently than the header: text with no leading number
        // counts as 0 and does not stop the read.
        g.CWidth(i, k) = LeadingNumber(cell) * m_lengthFactor;
      }
      g.HLay[k] = LeadingNumber(Cell(row, static_cast<int64_t>(columns + 1))) * m_lengthFactor;
    }
  }

  void BuildGrid() {
    Stage(kStageGrid);
    ModelGrid& g = m_read.model.grid;
    g.NBr = WholeNumber32(m_NBr);
    // FindUSDS sizes its arrays by this count, so the upper limit is tested first; a negative
    // count is left for FindUSDS to refuse.
    if (g.NBr > kMaxSegments) {
      throw CellFailure{ErrSubscript("#branches of " + std::to_string(g.NBr) + " is beyond " + std::to_string(kMaxSegments))};
    }
    // The branches must be located first, since ReGrid uses US and DS to tell segments from
    // boundary columns. Errors are rethrown as CellFailure so that Run adds the path and the
    // stage.
    if (auto located = FindUSDS(g); !located) throw CellFailure{located.error().kind};
    std::vector<Notice> notices;
    auto refined = ReGrid(g, m_CMult, m_LMult, m_IntMode, notices);
    // Added before the result is looked at, so a failed refinement still shows its multiplier
    // notices, ahead of the failure.
    for (Notice& notice : notices) m_read.report.Add(std::move(notice));
    if (!refined) throw CellFailure{refined.error().kind};
  }

  const spreadsheet::Sheet& m_sheet;
  const int m_maxColumns;
  const std::string& m_path;
  const ShowStatus& m_showStatus;
  BuildFileRead m_read;
  std::string m_stage = kStageOpening;
  // Turns the sheet's lengths into metres; stays 1 unless ReadHeader finds "US".
  double m_lengthFactor = 1.0;
  // Header cells as read; each is taken as a number where it is used.
  CellValue m_NBr, m_NCol, m_NLay, m_CMult, m_LMult, m_IntMode;
};

}  // namespace

BuildFileRead ReadBuildSheet(const spreadsheet::Sheet& sheet, int maxColumns, const std::string& buildFilePath,
                             ModelDescription model, const ShowStatus& showStatus) {
  return BuildSheetReader(sheet, maxColumns, buildFilePath, std::move(model), showStatus).Run();
}

BuildFileRead ReadBuildFile4(const std::string& buildFilePath, ModelDescription model, const ShowStatus& showStatus) {
  // Moves model into the result, so it can serve only one failure and its result has to be
  // returned at once.
  const auto refuse = [&](const base::Error<spreadsheet::WorkbookError>& error) {
    BuildFileRead read{std::move(model), {}};
    const RunError failure = WorkbookRunError(error);
    read.report.Fail(failure, FailureMessage(failure, buildFilePath, kStageOpening), kStageOpening);
    if (showStatus) showStatus("");
    return read;
  };
  auto workbook = spreadsheet::Workbook::Open(buildFilePath);
  if (!workbook) return refuse(workbook.error());
  auto sheet = workbook->ReadSheet("BuildFile", kBuildSheetBounds);
  if (!sheet) return refuse(sheet.error());
  return ReadBuildSheet(sheet.value(), workbook->MaxColumns(), buildFilePath, std::move(model), showStatus);
}

}  // namespace tez
