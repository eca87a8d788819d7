/*
 * Shows a comparison table in a grid and lets the user export it, print it or mark the differences
 * between two columns. Fill keeps a copy of the table in m_shown; export and print take their rows
 * from that copy and their header from the grid. The choice of columns is stored in the cell
 * colours alone: grdCompare_Click paints a column, and cmdVisDiff_Click reads row 1 to learn which
 * columns are painted. Code that recolours cells therefore changes the selection.
 */
#include "interface/shell/frmCompare.h"

#include <algorithm>
#include <cmath>

#include "interface/helpers/Warnings.h"
#include "interface/shell/Launching.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"

namespace tez {
namespace {

constexpr double kGroupWidth = 1500, kVariableWidth = 1200, kFileWidth = 900;
constexpr double kFrame1Width = 6495, kFrame2Width = 3135;
// Only the first 16 columns widen the window; the rest are reached by scrolling.
constexpr int kWidthColumns = 16;
constexpr int kFirstFileColumn = 2;

// A yellow cell still belongs to a chosen column. Without this, a column whose row 1 differed
// would count as unselected at the next highlighting.
bool IsSelected(uint32_t color) { return color == kSelectedColor || color == kDifferentColor; }

// A cell's text as compared: trimmed, and a number by its value.
struct ComparedValue {
  bool isNumber;
  double number;
  std::string text;
  // Numbers compare by exact value, so "1.50" equals "1.5"; the text decides when neither side is
  // a number. A number and a text are unequal.
  bool operator==(const ComparedValue& other) const {
    if (isNumber != other.isNumber) return false;
    return isNumber ? number == other.number : text == other.text;
  }
};

ComparedValue ValueOf(const std::string& cell) {
  const std::string text = base::Trim(cell);
  if (base::IsNumberText(text)) return {true, base::ReadNumber(text), text};
  return {false, 0, text};
}

std::unique_ptr<forms::Panel> Frame(forms::Form& form, double left, double width) {
  auto frame = std::make_unique<forms::Panel>(form);
  frame->Move(left, 120, width, 855);
  return frame;
}

std::unique_ptr<forms::Label> Caption(forms::Panel& frame, const std::string& text, double width) {
  auto caption = std::make_unique<forms::Label>(frame, text);
  caption->Move(120, 0, width, 255);
  return caption;
}

std::unique_ptr<forms::CommandButton> Button(forms::Panel& frame, const std::string& caption, double left,
                                             double width) {
  auto button = std::make_unique<forms::CommandButton>(frame, caption);
  button->Move(left, 360, width, 375);
  return button;
}

}  // namespace

frmCompare::frmCompare(const ProgramSettings& s) : m_settings(s) {
  form.SetCaption("Compare W2 Control Files");
  form.SetWidth(10230);
  form.SetHeight(7470);
  Frame1 = Frame(form, 240, kFrame1Width);
  m_frame1Caption = Caption(*Frame1, "Create a text file from this table.", 4000);
  Label1 = std::make_unique<forms::Label>(*Frame1,
                                          "You can copy-paste tab-delimited text right into an Excel spreadsheet.  ");
  Label1->Move(240, 360, 2895, 405);
  cmdEditor = Button(*Frame1, "Tab-Delimited Text &File", 3120, 1935);
  cmdPrint = Button(*Frame1, "&Print Table", 5160, 1095);
  Frame2 = Frame(form, 6840, kFrame2Width);
  m_frame2Caption = Caption(*Frame2, "Find Differences in 2 Selected Columns", 2900);
  cmdVisDiff = Button(*Frame2, "Highlight Differences", 720, 1695);
  grdCompare = std::make_unique<forms::FlexGrid>(form);
  grdCompare->Move(240, 1080, 11535, 6135);
  cmdEditor->Click = [this] { cmdEditor_Click(); };
  cmdPrint->Click = [this] { cmdPrint_Click(); };
  cmdVisDiff->Click = [this] { cmdVisDiff_Click(); };
  grdCompare->Click = [this] { grdCompare_Click(); };
  form.Resize = [this] { Form_Resize(); };
}

void frmCompare::Fill(const ComparisonTable& table) {
  m_shown = table;
  forms::FlexGrid& grid = *grdCompare;
  const int n = static_cast<int>(table.header.size()) - kFirstFileColumn;
  grid.SetRedraw(false);
  // Cutting the grid to its header row drops the rows of an earlier table before the new ones are
  // added.
  grid.SetRows(1);
  grid.SetCols(n + 2);
  grid.SetFixedCols(2);
  for (int c = 0; c < grid.Cols(); ++c) {
    grid.SetColWidth(c, c == 0 ? kGroupWidth : c == 1 ? kVariableWidth : kFileWidth);
    grid.SetTextMatrix(0, c, table.header[static_cast<size_t>(c)]);
  }
  // compareRows is read from index 1 to compareRowCount inclusive, so entry 0 is not shown. Export
  // and print use the same range.
  for (int i = 1; i <= table.compareRowCount; ++i) grid.AddItem(table.compareRows[i]);
  grid.SetRedraw(true);
  double width = 0;
  for (int c = 0; c < std::min(grid.Cols(), kWidthColumns); ++c) width += grid.ColWidth(c);
  grid.SetWidth(width + 355);
  // With 5 files the columns add up to 1500 + 1200 + 5 * 900 = 7200; 7200 + 955 = 8155 is less
  // than 6495 + 3135 + 600 = 10230, so the two frames set the width. With 8 files 9900 + 955 =
  // 10855 wins.
  form.SetWidth(static_cast<int32_t>(std::max(width + 355 + 600, kFrame1Width + kFrame2Width + 600)));
}

std::string frmCompare::HeaderLine() const {
  std::string line;
  for (int c = 0; c < grdCompare->Cols(); ++c) line += (c ? "\t" : "") + grdCompare->TextMatrix(0, c);
  return line;
}

void frmCompare::cmdEditor_Click() {
  const std::string junk = base::JoinPath(m_settings.userFolder, "junk.txt");
  base::LineFileWriter file(junk);
  file.Line(HeaderLine());
  file.Line("");
  for (int i = 1; i <= m_shown.compareRowCount; ++i) file.Line(m_shown.compareRows[i]);
  // The editor starts only after a successful commit, so it does not open a file left from an
  // earlier export.
  if (base::Status<base::FileError> written = file.Commit(); !written) {
    ShowWarning(ErrorText(ErrPathAccess()) + msgBreak + written.error().message);
    return;
  }
  forms::Application::DoEvents();
  if (std::optional<RunError> failure = PlainLaunch({ToolOrOpener(m_settings.editor), junk})) {
    ShowWarning(ErrorText(*failure) + msgBreak + "opening " + junk);
  }
}

void frmCompare::cmdPrint_Click() {
  const std::string question = "You are about to print a table that has " + std::to_string(m_shown.compareRowCount) +
                               " lines.  Continue?";
  if (base::MsgBox(question, base::MsgButtons::YesNo, base::MsgIcon::Question, kProgramTitle) != base::MsgResult::Yes) {
    return;
  }
  std::unique_ptr<graphics::Surface> printer = graphics::Surface::ForPrinter(printTo);
  printer->SetFontName("Arial");
  printer->SetFontSize(8);
  std::vector<std::string> lines{HeaderLine(), ""};
  for (int i = 1; i <= m_shown.compareRowCount; ++i) lines.push_back(m_shown.compareRows[i]);
  bool printed = true;
  for (const std::string& line : lines) {
    const double height = printer->TextHeight("Xg");
    // A line that would cross the bottom moves to a new page: at 14900 with a height of 200 on a
    // page of 15000, 15100 is too far. After one failed page turn NewPage is not called again.
    if (printer->CurrentY() + height > printer->ScaleHeight()) printed = printed && printer->NewPage();
    const double top = printer->CurrentY();
    // The TABs stand as blanks on paper; the table sets no columns of its own.
    std::string shown = line;
    std::replace(shown.begin(), shown.end(), '\t', ' ');
    printer->SetCurrentX(0);
    printer->Print(shown.empty() ? " " : shown);
    printer->SetCurrentX(0);
    printer->SetCurrentY(top + height);
  }
  // EndDoc stands first, so that the job is ended even when a page turn failed.
  if (!printer->EndDoc() || !printed) ShowWarning("Error 482 Printer error" + msgBreak + "trying to print table.");
}

void frmCompare::cmdVisDiff_Click() {
  forms::FlexGrid& grid = *grdCompare;
  grid.SetRedraw(false);
  // 0 means not found yet, which is unambiguous because the file columns start at 2.
  int first = 0, second = 0;
  for (int c = kFirstFileColumn; c < grid.Cols(); ++c) {
    if (!IsSelected(grid.CellBackColor(1, c))) continue;
    if (!first) {
      first = c;
    } else if (!second) {
      second = c;
    } else {
      ShowWarning("You have more than 2 columns selected.  Unselect additional column(s).");
      grid.SetRedraw(true);
      return;
    }
  }
  if (!second) {
    ShowWarning("You must have 2 columns selected (not more or less).");
    grid.SetRedraw(true);
    return;
  }
  // Both columns go back to cyan first, which wipes the yellow of an earlier highlighting.
  // Differences are then marked in the right-hand column of the two.
  for (int r = 1; r < grid.Rows(); ++r) {
    grid.SetCellBackColor(r, first, kSelectedColor);
    grid.SetCellBackColor(r, second, kSelectedColor);
  }
  for (int r = 1; r < grid.Rows(); ++r) {
    if (!(ValueOf(grid.TextMatrix(r, first)) == ValueOf(grid.TextMatrix(r, second)))) {
      grid.SetCellBackColor(r, second, kDifferentColor);
    }
  }
  grid.SetRedraw(true);
}

void frmCompare::grdCompare_Click() {
  forms::FlexGrid& grid = *grdCompare;
  // The fixed cells, the parameter and file names, select nothing.
  const int row = grid.MouseRow(), col = grid.MouseCol();
  if (row < grid.FixedRows() || col < grid.FixedCols()) return;
  grid.SetRedraw(false);
  // The clicked cell decides for the whole column; cyan and yellow both turn it white.
  const uint32_t color = IsSelected(grid.CellBackColor(row, col)) ? kUnselectedColor : kSelectedColor;
  for (int r = 1; r < grid.Rows(); ++r) grid.SetCellBackColor(r, col, color);
  grid.SetRedraw(true);
}

void frmCompare::Form_Resize() {
  const double step = grdCompare->RowHeight() + 2;
  // The height is cut to whole rows. With a row height of 240 the step is 242, and a form 7470
  // high gives 5670 / 242, so 23 rows and a height of 5566; a small form stops at 1000.
  const double rows = std::floor((form.Height() - 1800) / step);
  grdCompare->SetHeight(std::max(rows * step, 1000.0));
}

}  // namespace tez
