/*
 * Copies a plot window's side file byte for byte to its data file, then either builds a workbook
 * from the same side file or offers the copy for opening. The sheet's cells come from a callback,
 * so a caller with another table layout can use the same path from row check to opening. Each
 * failure shows a message and ends the command, and whatever was written before it stays on disk.
 */
#include "postprocessor/windows/ExportCurveBlocks.h"

#include <utility>

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "platform/forms/DesktopOpener.h"
#include "postprocessor/portfolio/CurveBlocks.h"
#include "postprocessor/driver/AnimationControl.h"
#include "postprocessor/state.h"

namespace vesk {

namespace {

constexpr const char* kSheet = "Export";

void Report(const std::string& message) { base::MsgBox(message, base::MsgButtons::OK, base::MsgIcon::Exclamation); }

}  // namespace

void ShowExportSheet(int w, int rows, const ExportSheetFill& fill) {
  // Rows beyond a sheet's last would be lost without a word: the data file keeps them all.
  if (rows > spreadsheet::kSheetRows) {
    return Report("The data of window " + std::to_string(w) + " takes " + std::to_string(rows) + " rows, more than the " +
                  std::to_string(spreadsheet::kSheetRows) + " of a sheet: it is in the file " + WindowDataFile(w) +
                  " only.");
  }
  const std::string path = base::JoinPath(programSettings.dataFolder, "window" + std::to_string(w) + ".xlsx");
  spreadsheet::SheetStream sheet(path, kSheet);
  // A failed fill returns before Finish, so its own message is the one shown and the opener is not
  // called.
  if (auto filled = fill(sheet); !filled) return Report(filled.error().message);
  if (auto saved = sheet.Finish(); !saved) return Report(saved.error().message);
  if (!ExportOpener()(path)) Report("The spreadsheet program cannot be started to show " + path + ".");
}

void OfferExportFile(const std::string& path) {
  if (base::MsgBox("Data saved in file: " + path + "\nOpen file in Notepad?", base::MsgButtons::YesNo) ==
      base::MsgResult::Yes) {
    if (!ExportOpener()(path)) Report("The text viewer cannot be started to show " + path + ".");
  }
}

// The reference is to one static function object, so assigning to it changes the opener for both
// the workbooks and the data copy.
std::function<bool(const std::string& path)>& ExportOpener() {
  static std::function<bool(const std::string&)> opener = [](const std::string& path) {
    // The exit callback holds its own copy of the path, because it can run after this call has
    // returned.
    return forms::OpenWithDesktop(path, [path](int exitCode) {
             Report("The file " + path + " was written, but no program opened it: the desktop's opener ended with code " +
                    std::to_string(exitCode) + ".");
           }).started;
  };
  return opener;
}

void ExportCurveBlocks(int w) {
  if (w < 1 || w > kPlotWindows) return;
  const std::string source = base::JoinPath(programSettings.dataFolder, "window" + std::to_string(w) + ".tmp");
  const std::string target = WindowDataFile(w);
  // Without a side file there is nothing to export, and the last export stays as it was.
  auto bytes = base::ReadBytes(source);
  if (!bytes) return Report("There is no plotted data to export: " + source + " cannot be read.");
  // The data file is written before the choice of output, so it is there even when the rows are
  // too many for a sheet.
  if (auto copied = base::WriteBytes(target, bytes.value()); !copied) return Report(copied.error().message);
  if (plotCommand.exportToExcel == 1) {
    auto lines = base::ReadLines(source);
    if (!lines) return Report(lines.error().message);
    CurveBlockSheet cells = CurveBlockCells(lines.value());
    // The rows are counted now because the callback moves the cells away; it can therefore fill a
    // sheet only once.
    const int rows = SheetRows(cells);
    return ShowExportSheet(w, rows, [&](spreadsheet::SheetStream& sheet) -> base::Status<base::FileError> {
      WriteSheet(std::move(cells), sheet);
      return {};
    });
  }
  OfferExportFile(target);
}

}  // namespace vesk
