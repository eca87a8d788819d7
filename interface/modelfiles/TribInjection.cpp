/*
 * Turns selected grid cells into tributaries of the model: it lists the cells, divides a flow
 * among them, writes a flow, temperature and concentration file per cell, and rewrites the
 * tributary cards of the control file to match. A cell's position in the InjectionCells list is
 * its tributary number; SplitFlow, the numbered files and the cards rely on it, so one list in one
 * order must serve them. The list from TribConstituentColumns likewise sets both the ctr file
 * columns and the ON switches of CTR CON. MarkExistingTribs changes the grid's selection, so it
 * has to run before InjectionCells.
 */
#include "interface/modelfiles/TribInjection.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "interface/modelfiles/ConstituentCards.h"
#include "interface/modelfiles/ControlFileReader.h"
#include "interface/modelfiles/FieldWriters.h"
#include "interface/modelfiles/RunError.h"
#include "platform/base/LineCursor.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

constexpr int kConstituents = kEditorConstituents;
// With the 8-column label, nine fields of 8 columns fill a card line of 80 columns.
constexpr int kFieldsPerLine = 9;
constexpr int kFieldWidth = 8;
const std::string kLabel(8, ' ');

// The waterbody of a segment: the one holding the branch whose segments, boundaries included,
// take it in. A model without branch tables has one waterbody.
size_t WaterbodyOf(const ModelGrid& grid, int segment) {
  for (size_t jb = 1; jb <= grid.US.Upper() && jb <= grid.DS.Upper(); ++jb) {
    // The boundary segments lie one outside the branch on either side: with US 2 and DS 10 the
    // branch takes in segments 1 to 11. The first branch that fits, and that a waterbody holds,
    // decides.
    if (segment < grid.US[jb] - 1 || segment > grid.DS[jb] + 1) continue;
    for (size_t jw = 1; jw <= grid.BS.Upper() && jw <= grid.BE.Upper(); ++jw) {
      if (double(jb) >= grid.BS[jw] && double(jb) <= grid.BE[jw]) return jw;
    }
  }
  return 1;
}

// At most three decimals; the result is an error when the text cannot be placed in its field, and
// callers pass that on.
FieldText DayText(double day) {
  std::string text = base::FormatPattern(day, "0.###");
  return RightJustifyReal(kFieldWidth, text);
}

FieldText ValueText(double value, const char* pattern) {
  std::string text = base::FormatPattern(value, pattern);
  return RightJustifyReal(kFieldWidth, text);
}

// A file's three heading lines: the title, an empty line and the column labels.
base::Status<FieldError> Heading(base::LineFileWriter& out, int n, const std::string& what, const std::string& labels) {
  FieldText title = LeftJustifyText(40, "Trib " + std::to_string(n) + " " + what);
  if (!title) return title.error();
  out.Line(std::string(24, ' ') + title.value());
  out.Line("");
  out.Line(labels);
  return {};
}

// The window rows of one file, each day followed by the inside or the outside values.
base::Status<FieldError> Rows(base::LineFileWriter& out, const TribFileValues& v, const std::vector<double>& inside,
                              const char* pattern) {
  for (const WindowRow& row : WindowRows(v.TMSTRT, v.TMEND, v.first, v.last)) {
    FieldText day = DayText(row.day);
    if (!day) return day.error();
    std::string line = day.value();
    for (double value : inside) {
      // Outside the window the row still lists each column, with 0 in place of its value.
      FieldText field = ValueText(row.inside ? value : 0, pattern);
      if (!field) return field.error();
      line += field.value();
    }
    out.Line(line);
  }
  return {};
}

// The supplemental file's rows past its three heading lines, each flow scaled by fraction.
base::Status<FieldError> SupplementalRows(base::LineFileWriter& out, const std::vector<std::string>& lines,
                                          double fraction) {
  // Columns 1 to 8 hold the day and 9 to 16 the flow. The days are taken over as they stand, so
  // the injection window plays no part here.
  for (size_t i = 3; i < lines.size(); ++i) {
    FieldText day = DayText(base::ReadNumber(base::Mid(lines[i], 1, 8)));
    if (!day) return day.error();
    FieldText flow = ValueText(base::ReadNumber(base::Mid(lines[i], 9, 8)) * fraction, "0.00E+00");
    if (!flow) return flow.error();
    out.Line(day.value() + flow.value());
  }
  return {};
}

// Both the files on disk and the names in the control file come from here, which keeps them the
// same: "qtr_tr" and 3 give "qtr_tr3.npt".
std::string TribFileName(const char* stem, int n) { return stem + std::to_string(n) + ".npt"; }

// The cards whose old data lines a rewritten card drops up to, and which are copied themselves.
bool EndsSkipping(const std::string& card) {
  // Card names are compared in lower case over exactly 8 columns, so the blank that ends "cdt con
  // " counts.
  return card == "trib int" || card == "dst trib" || card == "cdt con " || card == "qdt file" || card == "snp file";
}

bool Rewritten(const std::string& card) {
  return card == "in/outfl" || card == "trib pla" || card == "trib seg" || card == "trib top" ||
         card == "trib bot" || card == "ctr con " || card == "qtr file" || card == "ttr file" || card == "ctr file";
}

// The non-blank 8-column entries of a data line, after its label.
void AppendEntries(const std::string& line, std::vector<std::string>& entries) {
  // Column 9 is the first after the label. Blank entries are left out, so those after a gap move
  // up.
  for (size_t column = 9; column <= line.size(); column += kFieldWidth) {
    std::string entry = base::Trim(base::Mid(line, column, kFieldWidth));
    if (!entry.empty()) entries.push_back(std::move(entry));
  }
}

// Copies the control file line by line and replaces the data of the tributary cards. It holds
// references to the cells and columns, which must outlive it, and is meant for a single Run, since
// its flags are not reset.
class TribCardRewriter {
 public:
  TribCardRewriter(const std::string& path, const std::vector<InjectionCell>& cells, const std::vector<int>& columns)
      : m_out(path), m_cells(cells), m_columns(columns) {}

  InjectionStatus Run(std::vector<std::string> lines) {
    base::LineCursor file(std::move(lines));
    while (const std::string* line = file.Next()) {
      const std::string card = base::ToLower(base::Mid(*line, 1, kFieldWidth));
      // An ordinary line is copied, or dropped while the old data of a rewritten card is being
      // skipped; the old TRIB INT data is gathered first, because its entries are carried over.
      if (!EndsSkipping(card) && !Rewritten(card)) {
        if (!m_skipping) {
          m_out.Line(*line);
        } else if (m_tribIntPending) {
          AppendEntries(*line, m_oldTribInt);
        }
        continue;
      }
      // The old TRIB INT entries are complete only when the next known card turns up, so the new
      // ones go out here, ahead of that card's own line.
      if (m_tribIntPending) {
        if (auto written = TribIntEntries(); !written) return written;
      }
      m_out.Line(*line);
      m_skippedFrom = base::Trim(*line);
      if (auto written = Card(card, file); !written) return written;
    }
    if (!m_countFound) return InjectionRefusal("Error... no IN/OUTFLOW card found in w2_con.npt.");
    // Old data lines running to the end would hide cards of the model that the rewrite cannot
    // tell from them.
    if (m_skipping) {
      return InjectionRefusal("Error... no known card follows the card " + m_skippedFrom + " of w2_con.npt.");
    }
    // Commit comes last, so a refusal or a field that does not fit returns before the new text is
    // put in place.
    if (auto committed = m_out.Commit(); !committed) return InjectionFailure(committed.error());
    return {};
  }

 private:
  InjectionStatus Card(const std::string& card, base::LineCursor& file) {
    const int n = static_cast<int>(m_cells.size());
    // IN/OUTFL needs no skipping, because Count takes its data from the cursor itself and the
    // lines after it are copied.
    m_skipping = !EndsSkipping(card) && card != "in/outfl";
    if (card == "in/outfl") return Count(file);
    if (card == "trib int") {
      m_tribIntPending = true;
      // TRIB INT ends the skipping of the card before it, yet starts its own until its old entries
      // have been gathered.
      m_skipping = true;
      return {};
    }
    if (EndsSkipping(card)) return {};
    // Sized for both uses: one text per tributary for TRIB PLA and one per constituent for CTR
    // CON, whichever is more.
    base::Array1<std::string> texts(static_cast<size_t>(std::max(n, kConstituents)));
    base::Array1<double> numbers(static_cast<size_t>(n));
    FieldStatus printed;
    if (card == "trib pla") {
      texts.Fill("SPECIFY");
      printed = PrintFieldsA(n, texts, kFieldsPerLine, "A", kFieldWidth, m_out, kLabel);
    } else if (card == "trib seg" || card == "trib top" || card == "trib bot") {
      for (int j = 1; j <= n; ++j) {
        const InjectionCell& cell = m_cells[static_cast<size_t>(j - 1)];
        numbers[static_cast<size_t>(j)] = card == "trib seg" ? cell.segment : card == "trib top" ? cell.top : cell.bottom;
      }
      // Segments are printed as whole numbers, the top and bottom elevations as reals.
      printed = PrintFieldsA(n, numbers, kFieldsPerLine, card == "trib seg" ? "I" : "F", kFieldWidth, m_out, kLabel);
    } else if (card == "ctr con ") {
      // CTR CON comes in two layouts: labelled, with one line per constituent, or a plain block of
      // ON and OFF entries. The first data line tells which, and is only peeked at so that
      // LabelledCtrCon can still read it.
      if (const std::string* next = file.Peek(); next && IsLabelledDataLine(*next)) return LabelledCtrCon(file);
      for (size_t r = 1; r <= kConstituents; ++r) texts[r] = Carried(static_cast<int>(r)) ? "ON" : "OFF";
      printed = PrintFieldsA(kConstituents, texts, kFieldsPerLine, "A", kFieldWidth, m_out, kLabel);
    } else {
      if (auto names = FileNames(card); !names) return names;
    }
    if (!printed) return InjectionFailure(printed.error());
    // The blank line that closed the old card was dropped with its data, so a new one is written.
    m_out.Line("");
    return {};
  }

  bool Carried(int r) const { return std::find(m_columns.begin(), m_columns.end(), r) != m_columns.end(); }

  // One line per constituent, to the card's blank line: each keeps its name and note, and is
  // switched on when the ctr files carry it.
  InjectionStatus LabelledCtrCon(base::LineCursor& file) {
    // The data lines are consumed here, so nothing is left to skip; the closing blank line stays
    // in the cursor and Run copies it.
    m_skipping = false;
    while (const std::string* next = file.Peek()) {
      if (base::Trim(*next).empty()) break;
      file.Next();
      const int r = EditorConstituentOf(*next);
      // A line whose constituent is not recognised gives 0 and is switched OFF.
      m_out.Line(WithLabelledValues(*next, r != 0 && Carried(r) ? "ON" : "OFF"));
    }
    return {};
  }

  InjectionStatus Count(base::LineCursor& file) {
    std::vector<double> values;
    if (ReadStatus read = ReadFreeFormat(file, 8, values); !read) return InjectionFailure(read.error());
    // The old count is kept before it is overwritten, because TribIntEntries needs it to know how
    // many old entries are real. The IN/OUTFL card must therefore come before TRIB INT; otherwise
    // the count is still 0 and the new entries are all OFF.
    m_oldCount = static_cast<int>(values[0]);
    values[0] = static_cast<double>(m_cells.size());
    std::string line = kLabel;
    for (double& value : values) {
      FieldText field = RightJustifyReal(kFieldWidth, value);
      if (!field) return InjectionFailure(field.error());
      line += field.value();
    }
    m_out.Line(line);
    m_countFound = true;
    return {};
  }

  InjectionStatus FileNames(const std::string& card) {
    const char* stem = card == "qtr file" ? "qtr_tr" : card == "ttr file" ? "ttr_tr" : "ctr_tr";
    for (int n = 1; n <= static_cast<int>(m_cells.size()); ++n) {
      // Each line is an 8-column label such as "Tr 3" followed by the file name in 20 columns.
      FieldText label = LeftJustifyText(kFieldWidth, "Tr " + std::to_string(n));
      FieldText name = LeftJustifyText(20, TribFileName(stem, n));
      if (!label) return InjectionFailure(label.error());
      if (!name) return InjectionFailure(name.error());
      m_out.Line(label.value() + name.value());
    }
    return {};
  }

  // One entry per new tributary: the old ones as far as they go, "OFF" for the rest.
  InjectionStatus TribIntEntries() {
    m_tribIntPending = false;
    const int n = static_cast<int>(m_cells.size());
    base::Array1<std::string> entries(static_cast<size_t>(n), "OFF");
    // Entries beyond the old count are ignored, and a negative count is raised to 0 before the
    // unsigned conversion. With old entries ON, OFF, a count of 2 and 5 new tributaries, the card
    // becomes ON, OFF, OFF, OFF, OFF.
    const size_t kept = std::min({m_oldTribInt.size(), static_cast<size_t>(std::max(m_oldCount, 0)),
                                  static_cast<size_t>(n)});
    for (size_t j = 1; j <= kept; ++j) entries[j] = m_oldTribInt[j - 1];
    FieldStatus printed = PrintFieldsA(n, entries, kFieldsPerLine, "A", kFieldWidth, m_out, kLabel);
    if (!printed) return InjectionFailure(printed.error());
    m_out.Line("");
    return {};
  }

  base::LineFileWriter m_out;
  const std::vector<InjectionCell>& m_cells;
  const std::vector<int>& m_columns;
  // m_skipping drops old data lines, m_countFound records that IN/OUTFL was rewritten, and
  // m_tribIntPending means the TRIB INT line is out but its new entries are not.
  bool m_skipping = false, m_countFound = false, m_tribIntPending = false;
  int m_oldCount = 0;
  std::vector<std::string> m_oldTribInt;
  // The last known card met, named in the refusal when its data seems to run to the end of the
  // file.
  std::string m_skippedFrom;
};

}  // namespace

base::Error<InjectionError> InjectionRefusal(const std::string& message) {
  return {InjectionError::Refused, message + msgBreak + kNoChanges, ""};
}

// Walks the segments in order and the layers downward within each, so the cells of a segment stand
// next to each other, as SplitFlow requires.
std::vector<InjectionCell> InjectionCells(const ModelGrid& grid, double elBot) {
  std::vector<InjectionCell> cells;
  for (int i = 1; i <= grid.NCol; ++i) {
    const size_t w = WaterbodyOf(grid, i);
    // Layer tops of this waterbody, T[NLay] its bottom elevation.
    std::vector<double> T(static_cast<size_t>(grid.NLay) + 2, 0);
    T[static_cast<size_t>(grid.NLay)] = w <= grid.EBOT.Upper() ? grid.EBOT[w] : 0;
    // Tops are built upward from the bottom elevation. With 4 layers of height 2 and a bottom at
    // 100, T[4] is 100, T[3] 102 and T[2] 104, so a cell in layer 3 reaches from 102 down to 100.
    for (int k = grid.NLay - 1; k >= 1; --k) T[size_t(k)] = T[size_t(k) + 1] + grid.HLay[size_t(k)];
    for (int k = 1; k <= grid.NLay; ++k) {
      const double share = grid.GCSel(size_t(i), size_t(k));
      if (share == -1) continue;
      // The last layer has no layer top below it, so elBot closes it.
      cells.push_back({i, k, share, T[size_t(k)], k == grid.NLay ? elBot : T[size_t(k) + 1]});
    }
  }
  return cells;
}

// Selects the cells of the tributaries already in the control file with share 0, replacing any
// share the cell had, and returns the numbers of those whose placement it does not know.
// RewriteTribCards replaces the old tributary cards, so old tributaries carry on only as cells of
// the new list.
std::vector<int> MarkExistingTribs(ModelGrid& grid, const ControlFileData& control) {
  std::vector<int> unknown;
  for (int j = 1; j <= control.NTR && size_t(j) <= control.tribs.Upper(); ++j) {
    const TribInfo& trib = control.tribs[size_t(j)];
    const std::string placement = base::ToLower(base::Trim(trib.placement));
    const bool spread = placement == "distr" || placement == "density";
    if (!spread && placement != "specify") {
      unknown.push_back(j);
      continue;
    }
    const long long i = static_cast<long long>(trib.segment);
    // DISTR and DENSITY take in all layers of the segment that have a width; SPECIFY takes the
    // layer whose elevation matches the tributary's top, and none when that top is 0 or less.
    if (spread || trib.top > 0) {
      // Layers 1 and NLay are the boundary layers and are left out.
      for (int k = 2; k <= grid.NLay - 1; ++k) {
        if (!grid.CWidth.InRange(i, k) || !grid.GCSel.InRange(i, k) || grid.CWidth(size_t(i), size_t(k)) <= 0) continue;
        if (spread || (size_t(k) <= grid.EL.Upper() && std::abs(trib.top - grid.EL[size_t(k)]) < 0.001)) {
          grid.GCSel(size_t(i), size_t(k)) = 0;
        }
      }
    }
  }
  return unknown;
}

base::Result<base::Array1<std::string>, base::FileError> ReadConstNames(const std::string& path) {
  auto lines = base::ReadLines(path);
  if (!lines) return lines.error();
  base::Array1<std::string> names(kConstituents);
  size_t n = 0;
  for (const std::string& line : lines.value()) {
    // Lines before the first one that mentions "tracer" are headings; that line is constituent 1.
    // The name is the third comma-separated part, and constituents without one keep an empty name.
    if (n == 0 && base::FindNoCase(line, "tracer") == std::string::npos) continue;
    if (++n > kConstituents) break;
    const std::vector<std::string> parts = base::Split(line, ',');
    names[n] = parts.size() > 2 ? parts[2] : std::string();
  }
  return names;
}

// Returns one flow per cell, in the order of cells. Q is first divided among the segments by
// length, then within each segment by the shares. Cells of a segment must be adjacent, or its
// length would count more than once.
std::vector<double> SplitFlow(const ModelGrid& grid, const std::vector<InjectionCell>& cells, double Q) {
  double L = 0;
  for (size_t j = 0; j < cells.size(); ++j) {
    if (j == 0 || cells[j].segment != cells[j - 1].segment) L += grid.DLX[size_t(cells[j].segment)];
  }
  std::vector<double> flows;
  for (size_t first = 0; first < cells.size();) {
    size_t end = first;
    double S = 0;
    int zeros = 0;
    while (end < cells.size() && cells[end].segment == cells[first].segment) {
      S += cells[end].share;
      zeros += cells[end].share == 0 ? 1 : 0;
      ++end;
    }
    // Segments of length 100 and 300 with Q 8 get 2 and 6.
    const double F = Q * grid.DLX[size_t(cells[first].segment)] / L;
    const double R = (1 - S) * F;
    for (size_t j = first; j < end; ++j) {
      const double share = cells[j].share;
      // Without any shares the cells of the segment divide its flow evenly.
      if (S == 0) {
        flows.push_back(F / double(end - first));
      } else if (S >= 1) {
        // Shares that add up to 1 or more are scaled down to fit the segment's flow, and cells
        // with share 0 get nothing.
        flows.push_back(share * F / S);
      } else {
        // The rest goes evenly to the cells with share 0. With F 10 and shares 0.3, 0.2, 0 and 0,
        // S is 0.5 and R is 5, so the flows are 3, 2, 2.5 and 2.5.
        flows.push_back(share == 0 ? R / zeros : share * (F - R) / S);
      }
    }
    first = end;
  }
  return flows;
}

InjectionStatus CheckInjectionDays(double first, double last) {
  // Equal days pass.
  if (first <= last) return {};
  return InjectionRefusal("The first injection day (" + DefaultNumberText(first) + ") is after the last day (" +
                 DefaultNumberText(last) + ").");
}

// A run from day 1 to 100 with a window from 10 to 20 gives days 1 and 9 outside, 10 and 20
// inside, 21 and 100 outside. The rows one day off the window hold the zero right up to it, and
// are left out when they would not lie strictly within the run.
std::vector<WindowRow> WindowRows(double TMSTRT, double TMEND, double first, double last) {
  std::vector<WindowRow> rows;
  if (first > TMSTRT) {
    rows.push_back({TMSTRT, false});
    if (first - 1 > TMSTRT) rows.push_back({first - 1, false});
    rows.push_back({first, true});
  } else {
    rows.push_back({TMSTRT, true});
  }
  if (last < TMEND) {
    rows.push_back({last, true});
    if (last + 1 < TMEND) rows.push_back({last + 1, false});
    rows.push_back({TMEND, false});
  } else {
    rows.push_back({TMEND, true});
  }
  return rows;
}

InjectionStatus WriteTribFiles(const TribFileValues& v) {
  std::vector<std::string> supplemental;
  if (!v.supplementalFlowFile.empty()) {
    // Read before any tributary file is written, so an unreadable supplemental file stops the work
    // with none of them touched.
    auto lines = base::ReadLines(v.supplementalFlowFile);
    if (!lines) return InjectionFailure(lines.error());
    supplemental = std::move(lines.value());
  }
  std::vector<double> present;
  std::string names = "    JDAY";
  for (int column : v.columns) {
    const auto r = static_cast<size_t>(column);
    present.push_back(v.concentrations[r]);
    // Names are cut to 6 characters so that at least two blanks part them in their 8 columns. The
    // labels and the values in present follow the same order of columns.
    names += base::PadLeft(base::Trim(v.constNames[r]).substr(0, 6), kFieldWidth);
  }
  const int count = static_cast<int>(v.cellFlows.size());
  // Flow files first, then temperatures, then concentrations, each put in place whole.
  for (const char* stem : {"qtr_tr", "ttr_tr", "ctr_tr"}) {
    for (int n = 1; n <= count; ++n) {
      base::LineFileWriter out(base::JoinPath(v.folder, TribFileName(stem, n)));
      const std::string kind = stem[0] == 'q' ? "flows" : stem[0] == 't' ? "temperatures" : "concentrations";
      FieldStatus written = Heading(out, n, kind, stem[0] == 'c' ? names : "    JDAY     QTR");
      const double flow = v.cellFlows[size_t(n - 1)];
      if (written && stem[0] == 'q') {
        // With a supplemental file, cellFlows act as factors on its flows rather than as flows, so
        // they should then come from splitting a flow of 1.
        written = supplemental.empty() ? Rows(out, v, {flow}, "0.00E+00") : SupplementalRows(out, supplemental, flow);
      } else if (written) {
        written = Rows(out, v, stem[0] == 't' ? std::vector<double>{v.temperature} : present, "0.###");
      }
      if (!written) return InjectionFailure(written.error());
      if (auto committed = out.Commit(); !committed) return InjectionFailure(committed.error());
    }
  }
  return {};
}

// Returns the constituents the ctr files carry, in column order. A concentration of 0 means not
// carried.
base::Result<std::vector<int>, InjectionError> TribConstituentColumns(const std::string& controlFilePath,
                                                                     const base::Array1<double>& concentrations) {
  auto lines = base::ReadLines(controlFilePath);
  if (!lines) return InjectionFailure(lines.error());
  std::vector<int> columns, given;
  for (int r = 1; r <= kConstituents; ++r) {
    if (concentrations[static_cast<size_t>(r)] != 0) given.push_back(r);
  }
  const std::vector<std::string>& l = lines.value();
  size_t card = 0;
  while (card < l.size() && base::ToLower(base::Mid(l[card], 1, kFieldWidth)) != "ctr con ") ++card;
  // Without the card, or with its plain layout, the columns run by constituent number. The first
  // test also covers a card that was not found, where card equals the line count.
  if (card + 1 >= l.size() || !IsLabelledDataLine(l[card + 1])) return given;
  for (size_t i = card + 1; i < l.size() && !base::Trim(l[i]).empty(); ++i) {
    const int r = EditorConstituentOf(l[i]);
    // Here the columns follow the order of the card's lines. The test for 0 must come before the
    // index, since concentrations count from 1, and a constituent listed twice gets one column.
    if (r != 0 && concentrations[static_cast<size_t>(r)] != 0 &&
        std::find(columns.begin(), columns.end(), r) == columns.end()) {
      columns.push_back(r);
    }
  }
  // A concentration whose constituent has no line could not be switched on, so the whole request
  // is refused rather than the value dropped.
  for (int r : given) {
    if (std::find(columns.begin(), columns.end(), r) != columns.end()) continue;
    const std::string& name = LabelledName(r);
    return InjectionRefusal("The CTR CON card of w2_con.npt has no line for constituent " + std::to_string(r) +
                            (name.empty() ? "" : " (" + name + ")") +
                            ", so the tributaries cannot carry its concentration.");
  }
  return columns;
}

InjectionStatus RewriteTribCards(const std::string& controlFilePath, const std::vector<InjectionCell>& cells,
                                 const std::vector<int>& columns) {
  auto lines = base::ReadLines(controlFilePath);
  if (!lines) return InjectionFailure(lines.error());
  // The lines are already in memory when the rewriter takes the same path as its output.
  return TribCardRewriter(controlFilePath, cells, columns).Run(std::move(lines.value()));
}

}  // namespace tez
