// Reading a Build File of 1000 segments by 150 layers (150,300 width cells) into the model grid,
// timed beside LibreOffice headless opening the same workbook (converting it to CSV, the least it
// can do with it), when soffice is on PATH. Prints both figures.
#include <zip.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "interface/buildfile/BuildFileReader.h"
#include "platform/system/Process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The workbook is made by hand, its XML parts put together as strings and packed with libzip, so
// the read can be timed without running the exporter. The reader then loads it five times from an
// empty model, and each result is checked for its grid size before the next run. LibreOffice
// converts the same file once afterwards, and its absence does not fail the benchmark.
constexpr int kSegments = 1000, kLayers = 150, kRuns = 5;
constexpr int kNCol = kSegments + 2;

// Spreadsheet letters have no zero digit, so one is taken off before each remainder and division.
// For 1003 the remainders of 1002, 37 and 0 are 14, 11 and 0, which give O, L and A from the
// right: ALO. A column of 0 gives an empty name.
std::string ColumnName(int column) {
  std::string name;
  for (; column > 0; column = (column - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
  return name;
}

// Text goes inline in the cell, so the package needs no shared strings part. The value is not
// escaped and must hold no XML markup characters.
std::string Cell(int row, int column, const std::string& value, bool text = false) {
  const std::string ref = ColumnName(column) + std::to_string(row);
  return text ? "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + value + "</t></is></c>"
              : "<c r=\"" + ref + "\"><v>" + value + "</v></c>";
}

// One branch over columns 2..1001; the grid's rows as the Build File export lays them out.
std::string SheetXml() {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
      "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><dimension ref=\"A1:" +
      ColumnName(kNCol + 1) + std::to_string(12 + kLayers) + "\"/><sheetData>";
  // Appends one row with its cells in ascending column order. SpreadsheetML wants rows ascending
  // as well, so the calls below must stay in order of row number; the rows skipped between them
  // are simply absent.
  const auto row = [&](int r, const auto& cellOf, int columns) {
    xml += "<row r=\"" + std::to_string(r) + "\">";
    for (int c = 1; c <= columns; ++c) xml += cellOf(c);
    xml += "</row>";
  };
  row(1, [](int c) { return Cell(1, c, "benchmark reservoir", true); }, 1);
  const std::string header[] = {"1", std::to_string(kNCol), std::to_string(kLayers), "1", "1", "SI", "1"};
  // The count of 7 must match the header array, which is indexed from c - 1. Only the sixth value,
  // SI, is written as text.
  row(3, [&](int c) { return Cell(3, c, header[c - 1], c == 6); }, 7);
  row(5, [](int c) { return Cell(5, c, c == 1 ? "150" : c == 2 ? "0" : "35.5"); }, 4);
  row(7, [](int c) { return Cell(7, c, "1.57"); }, kNCol);
  row(9, [](int c) { return Cell(9, c, "500"); }, kNCol);
  row(11, [](int c) { return Cell(11, c, "0", true); }, kNCol);
  for (int k = 1; k <= kLayers; ++k) {
    // Layer k lies on sheet row 12 + k, so the layers fill rows 13 to 162, the last row the
    // dimension reference names.
    row(12 + k, [k](int c) {
      const bool wet = c >= 2 && c <= kNCol - 1 && k >= 2 && k <= kLayers - 1;
      // The column after the grid, 1003, holds 1 on every layer. A wet cell's whole part is never
      // below 300 - 149 = 151, so appending .25 adds a quarter: column 10 in layer 5 gives 298.25.
      return Cell(12 + k, c, c == kNCol + 1 ? "1" : wet ? std::to_string(300 - k + c % 7) + ".25" : "0");
    }, kNCol + 1);
  }
  return xml + "</sheetData></worksheet>";
}

bool WriteWorkbook(const std::string& path) {
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) return false;
  // libzip keeps pointers to these strings and reads them only in zip_close, so they must outlive
  // the loop below. Being static, they also have the sheet built just once.
  static const std::string parts[][2] = {
      {"_rels/.rels",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
       "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
       "Target=\"xl/workbook.xml\"/></Relationships>"},
      {"[Content_Types].xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
       "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
       "ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
       "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/><Override "
       "PartName=\"/xl/worksheets/sheet1.xml\" "
       "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>"},
      {"xl/workbook.xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
       "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet "
       "name=\"BuildFile\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
       "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
       "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
      {"xl/worksheets/sheet1.xml", SheetXml()},
  };
  for (const auto& [name, text] : parts) {
    // The last argument, 0, leaves the buffer with its string; libzip must not free it.
    zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
    // A successful add hands the source over to the archive. After a failed one it is still ours
    // to free, and the archive is discarded with nothing written.
    if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(source);
      zip_discard(zip);
      return false;
    }
  }
  // The file is compressed and written here, so a full disk or an unwritable folder shows up only
  // in this result.
  return zip_close(zip) == 0;
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("bench_buildfile_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / "bench.newbuild.xlsx").string();
  if (!WriteWorkbook(path)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  // Wall time, and the processor time too: on a shared machine the first waits for others.
  double best = 1e9, bestCpu = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    const tez::BuildFileRead read = tez::ReadBuildFile4(path, tez::ModelDescription{});
    // The two minima are kept apart, so the best processor time and the best wall time may come
    // from different runs.
    bestCpu = std::min(bestCpu, static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    best = std::min(best, Seconds(start));
    // A read that reports success must still give 1002 columns and 150 layers, or its time would
    // count for a different grid. The check comes after both clocks are read, so it is not timed.
    if (!read.report.ok() || read.model.grid.NCol != kNCol || read.model.grid.NLay != kLayers) {
      std::fprintf(stderr, "the read failed: %s\n", read.report.ok() ? "wrong grid" : read.report.Failure().message.c_str());
      return 1;
    }
  }
  std::printf("tez Build File read, %d x %d widths (%d cells), %.1f MB workbook: best of %d %.3f s (%.3f s processor)\n",
              kNCol, kLayers, kNCol * kLayers, static_cast<double>(fs::file_size(path)) / 1e6, kRuns, best, bestCpu);

  // This clock starts before the process does, so LibreOffice's own start-up is in its figure,
  // which is from a single run and not the best of five.
  const auto start = Clock::now();
  const sys::StartResult office = sys::StartProgram(
      {"soffice", "--headless", "--convert-to", "csv", "--outdir", folder.string(), path}, {sys::StartWait::Wait, ""});
  if (office.started && office.exitCode == 0) {
    std::printf("LibreOffice headless opening it (to CSV): %.3f s\n", Seconds(start));
  } else {
    std::printf("LibreOffice headless not run (soffice %s)\n", office.started ? "failed" : "not found");
  }
  // Setting the variable to any value keeps the whole folder, with the CSV if one was made.
  if (std::getenv("KEEP_BENCH_WORKBOOK")) std::printf("kept %s\n", path.c_str()); else fs::remove_all(folder);
  return 0;
}
