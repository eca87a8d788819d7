/*
 * Scales a grid's cell widths by factors read from a text file and writes widths out as a
 * bathymetry file. ReadAdjFactors picks one of two layouts by the keyword on the file's second
 * line, draws its numbers through NumberStream and multiplies through Scale, changing the caller's
 * widths only when the whole reading succeeds. WriteAdjustedBathymetry copies the head of the
 * original file and prints the widths it is given, so the reading has to come first for adjusted
 * widths to appear.
 */
#include "interface/grid/WidthAdjustment.h"

#include <algorithm>

#include "interface/modelfiles/FieldWriters.h"
#include "interface/modelfiles/PathHelpers.h"
#include "interface/modelfiles/RunError.h"
#include "interface/grid/VolumeTables.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

base::Error<AdjustError> Refused(AdjustError kind, const std::string& message) { return {kind, message, {}}; }

// The numbers after the range line: items between blanks, commas and line ends.
class NumberStream {
 public:
  // Line ends are lost here, so the factors of one layer may run over several lines; only the
  // order of the items counts.
  NumberStream(const std::vector<std::string>& lines, size_t from) {
    for (size_t n = from; n < lines.size(); ++n) {
      std::string line = lines[n];
      std::replace(line.begin(), line.end(), ',', ' ');
      std::replace(line.begin(), line.end(), '\t', ' ');
      for (const std::string& item : base::Split(line, ' ')) {
        if (!item.empty()) m_items.push_back(item);
      }
    }
  }
  // The layer serves the messages only; the item handed out is simply the next one.
  base::Result<double, AdjustError> Next(int layer) {
    if (m_next >= m_items.size()) {
      return Refused(AdjustError::TooFewNumbers,
                     "The adjustment factor file ends before the factors of layer " + std::to_string(layer) + ".");
    }
    const std::string& item = m_items[m_next++];
    if (!base::IsNumberText(item)) {
      return Refused(AdjustError::BadNumber, "The adjustment factor file holds /" + item + "/ where layer " +
                                                 std::to_string(layer) + " needs a number.");
    }
    return base::ReadNumber(item);
  }

 private:
  std::vector<std::string> m_items;
  size_t m_next = 0;
};

struct Span {
  long long first = 0, last = 0;
};

base::Result<std::vector<Span>, AdjustError> RangeSpans(const std::string& line, const ModelGrid& g) {
  auto ranges = CheckSegRangeSyntax(line);
  if (!ranges) return Refused(AdjustError::RangeSyntax, ranges.error().message);
  std::vector<Span> spans;
  for (const std::string& s : ranges.value()) {
    const size_t dash = s.find('-');
    // A value of -1 marks a missing or leading dash, which then shares the refusal below with
    // columns outside the grid.
    const double first = dash == std::string::npos || dash == 0 ? -1 : base::ReadNumber(s.substr(0, dash));
    const double last = dash == std::string::npos ? -1 : base::ReadNumber(s.substr(dash + 1));
    if (first < 0 || last < 0 || last > g.IMX || first > g.IMX) {
      return Refused(AdjustError::RangeOutsideGrid, "The segment range /" + s +
                                                        "/ of the adjustment factor file names no columns 0-" +
                                                        std::to_string(g.IMX) + ".");
    }
    spans.push_back({base::ClampInt32(first), base::ClampInt32(last)});
  }
  return spans;
}

void Scale(base::CellArray1<double>& widths, const ModelGrid& g, long long first, long long last, size_t k,
           double factor) {
  // Limits the columns to both arrays. k is not limited here, so the caller must keep it in range.
  const long long hi = std::min(last, static_cast<long long>(std::min(widths.UpperColumn(), g.CWidth.UpperColumn())));
  for (long long i = std::max(first, 0LL); i <= hi; ++i) {
    // Starts from the grid's width, not the one in widths, so a second factor for a column
    // replaces the first: 50 with 1.2 and then 0.9 ends as 45, not 54.
    widths(static_cast<size_t>(i), k) = factor * g.CWidth(static_cast<size_t>(i), k);
  }
}

}  // namespace

std::vector<std::string> SimpleFactorSample() {
  return {"title line", "all segments", " 1     1.2 ", " 2     1.0", "etc. for all layers"};
}

std::vector<std::string> DetailedFactorSample() {
  return {"title line", "by segment", "       1-27     28-60", " 1     1.2        1.3", " 2     1.0        0.9",
          "etc. for all layers"};
}

std::string DefaultFactorFile(const std::string& bathFilePath) {
  // Only the file's base name is put in lower case; the folder keeps its spelling.
  return base::JoinPath(base::FolderOf(bathFilePath), base::ToLower(BaseNameOnly(bathFilePath)) + ".adj_widths.txt");
}

std::string AdjustedBathymetryFile(const std::string& bathFilePath) {
  return base::JoinPath(base::FolderOf(bathFilePath), base::ToLower(BaseNameOnly(bathFilePath)) + ".adj.npt");
}

base::Status<AdjustError> ReadAdjFactors(const std::string& adjFactorPath, const ModelGrid& g,
                                         base::CellArray1<double>& widths) {
  auto lines = base::ReadLines(adjFactorPath);
  if (!lines) return Refused(AdjustError::CannotRead, lines.error().message);
  const std::vector<std::string>& file = lines.value();
  const std::string line2 = file.size() > 1 ? file[1] : "";
  // A comma ends the keyword, so remarks may follow it on the line; without one, find gives npos
  // and substr takes the whole line.
  const std::string keyword = base::RTrim(base::LTrim(line2.substr(0, line2.find(','))));
  const size_t NLay = g.NLay > 0 ? static_cast<size_t>(std::min<size_t>(g.NLay, widths.UpperLayer())) : 0;
  // The factors are applied to a copy, so an error return below leaves the caller's widths as they
  // were.
  base::CellArray1<double> adjusted = widths;
  if (keyword == "all segments") {
    NumberStream numbers(file, 2);
    for (size_t k = 1; k <= NLay; ++k) {
      // Each layer takes two numbers, its own number and its factor. The first is read past and
      // not compared with k, so rows must stand in layer order from 1.
      auto layer = numbers.Next(static_cast<int>(k));
      auto factor = layer ? numbers.Next(static_cast<int>(k)) : layer;
      if (!factor) return factor.error();
      // Only US..DS of each branch is scaled; columns outside the branches keep the width they
      // came with.
      for (int jb = 1; jb <= g.NBr && static_cast<size_t>(jb) <= g.DS.Upper(); ++jb) {
        Scale(adjusted, g, base::ClampInt32(g.US[static_cast<size_t>(jb)]), base::ClampInt32(g.DS[static_cast<size_t>(jb)]),
              k, factor.value());
      }
    }
  } else if (keyword == "by segment") {
    auto spans = RangeSpans(file.size() > 2 ? file[2] : "", g);
    if (!spans) return spans.error();
    NumberStream numbers(file, 3);
    for (size_t k = 1; k <= NLay; ++k) {
      // For the ranges 1-27 28-60 a layer takes three numbers, as in 1 1.2 1.3. Where ranges
      // overlap, the later one wins.
      if (auto layer = numbers.Next(static_cast<int>(k)); !layer) return layer.error();
      for (const Span& span : spans.value()) {
        auto factor = numbers.Next(static_cast<int>(k));
        if (!factor) return factor.error();
        Scale(adjusted, g, span.first, span.last, k, factor.value());
      }
    }
  } else {
    return Refused(AdjustError::Keyword, "Line 2 of the adjustment factor file must read \"all segments\" or "
                                         "\"by segment\" (in lower case), not /" + keyword + "/.");
  }
  widths = std::move(adjusted);
  return {};
}

base::Status<AdjustError> WriteAdjustedBathymetry(const std::string& bathFilePath, const ModelGrid& g,
                                                  const base::CellArray1<double>& widths) {
  if (g.NWB > 1) {
    return Refused(AdjustError::SeveralWaterbodies,
                   "An adjusted bathymetry file is written for a model of one waterbody; this model has " +
                       std::to_string(g.NWB) + ".");
  }
  auto source = base::ReadLines(bathFilePath);
  if (!source) return Refused(AdjustError::CannotRead, source.error().message);
  const size_t columnLines = (static_cast<size_t>(std::max(g.NCol, 0)) + 9) / 10;
  const size_t layerLines = (static_cast<size_t>(std::max(g.NLay, 0)) + 9) / 10;
  // One line, four column blocks and one layer block, each block two lines plus its values at ten
  // to a line. 28 columns and 23 layers take 3 value lines each: 1 + 4 * 5 + 2 + 3 = 26.
  const size_t header = 1 + 4 * (2 + columnLines) + 2 + layerLines;
  if (source->size() < header) {
    return Refused(AdjustError::BathymetryTooShort, "The bathymetry file " + bathFilePath + " ends before its " +
                                                        "layer heights; no adjusted file is written.");
  }
  const std::string path = AdjustedBathymetryFile(bathFilePath);
  base::LineFileWriter out(path);
  for (size_t n = 0; n < header; ++n) out.Line(source.value()[n]);
  const size_t NLay = static_cast<size_t>(std::max(g.NLay, 0));
  for (int jb = 1; jb <= g.NBr && static_cast<size_t>(jb) <= g.DS.Upper(); ++jb) {
    // One column more on either side takes in the branch's boundary segments. The long long 1
    // keeps the result from overflowing when the clamped value is at the int limit.
    const long long first = base::ClampInt32(g.US[static_cast<size_t>(jb)]) - 1LL;
    const long long last = base::ClampInt32(g.DS[static_cast<size_t>(jb)]) + 1LL;
    for (long long i = std::max(first, 0LL); i <= last && static_cast<size_t>(i) <= widths.UpperColumn(); ++i) {
      base::Array1<std::string> texts(NLay);
      for (size_t k = 1; k <= NLay; ++k) {
        // One decimal is kept, so 12.34 is written as 12.3; layers beyond those of widths are
        // written as zero.
        texts[k] = base::FormatPattern(k <= widths.UpperLayer() ? widths(static_cast<size_t>(i), k) : 0, "######0.0");
      }
      out.Line("");
      out.Line("Segment " + std::to_string(i) + " widths [B]       Branch " + std::to_string(jb));
      if (auto written = PrintFieldsA(static_cast<int>(NLay), texts, 10, "A", 8, out, ""); !written) {
        return Refused(AdjustError::DoesNotFit, written.error().message);
      }
    }
  }
  // Commit comes after every segment has been formatted, so a width that does not fit returns
  // without it.
  if (auto committed = out.Commit(); !committed) {
    return Refused(AdjustError::CannotWrite, CannotWriteText(path, committed.error().message));
  }
  return {};
}

}  // namespace tez
