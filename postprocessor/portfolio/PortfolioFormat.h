#pragma once
// The layout of a portfolio file in all its versions: the version tags, and the window and item
// blocks as tables of lines that the writer and the loader walk in the same order.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/KeyLine.h"
#include "postprocessor/runfiles/PlotOption.h"
#include "postprocessor/runfiles/PlotWindowSettings.h"
#include "postprocessor/runfiles/PortfolioItem.h"

namespace vesk {

inline constexpr int kPortfolioVersions = 29;
inline constexpr int kCurrentPortfolioVersion = 29;
inline constexpr size_t kKeyWidth = base::kKeyLineWidth;  // key padded to 19 characters and the colon

// "FMT2".."FMT9", "FMTA".."FMTM", "FMTO".."FMTV": versions 1..29 (no tag uses the letter N).
std::string VersionTag(int version);
// The version whose tag the first four characters of line are; 0 when they are none.
int VersionOfTag(std::string_view line);

// The field a line stores; the pointed type decides how it is written and read: a 16-bit field
// takes the value rounded with halves to even, a float single precision, a double the number.
using FieldRef = std::variant<int16_t*, float*, double*, std::string*, PlotOption*>;

// What an older file that lacks a line leaves in the field.
enum class Absent { Always, Kept, Value, Empty };

// Window-block lines whose value does not come straight from PlotWindowSettings.
enum class WindowRole {
  Field,
  FontSize,
  FontName,
  Top,
  Left,
  Width,
  Height,
  Smoothing,  // only for Animation and Time-Depth windows
};

// Work the loader does right after a window line, or where it would stand in an older file.
enum class AfterLine {
  None,
  UnitCheck,       // after the withdrawal lines: settings written under the other unit system
  SaveAxes,        // after the ninth LEGEND COLOR: the saved axis copies
  WithdrawalFile,  // WITH. DATA FILE is emptied when no such file exists
  DifferenceFile,  // DIFFERENCE FLAG is cleared when no such file exists
};

template <class Record>
struct LineSpec {
  const char* key;  // exactly as written, padded, with the colon in column 20
  int fromVersion;
  FieldRef (*field)(Record&, int k);  // nullptr for the window lines with a role of their own
  int k;                              // index of the repeated lines (bands, sub-plots)
  bool trimmed;                       // a text read with its outer blanks removed
  Absent absent;
  double absentValue;
  WindowRole role;
  AfterLine after;
};

using WindowLineSpec = LineSpec<PlotWindowSettings>;
using ItemLineSpec = LineSpec<PortfolioItem>;

// The window block, 144 lines (smoothing lines included), in file order; and the item block.
const std::vector<WindowLineSpec>& WindowBlockLines();
const std::vector<ItemLineSpec>& ItemBlockLines();

inline constexpr char kNumberOfItemsKey[] = "NUMBER OF ITEMS    :";

// The number text of the file: the general number text of the field's precision.
std::string FormatValue(const FieldRef& field);
// The value part of a key line: everything from column 21 on.
std::string ValueOf(const std::string& line);
// Copies a window's axis settings into its saved copies, where both the writer and the loader do it.
void SaveAxes(PlotWindowSettings& s);

}  // namespace vesk
