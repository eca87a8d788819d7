/*
 * Reads fixed-column control files, and the bathymetry files they name, into a model description.
 * The helpers throw ReadFailure at the first line or value they cannot use, and the public readers
 * catch it and hand it back as a status or a report. W2ConReader passes once over the control
 * file, then reads one bathymetry file per waterbody with the counts, branch ranges and file names
 * the cards gave. Cards are handled as they come, so GRID has to stand before BRANCH G, LOCATION
 * and BTH FILE, which use its counts, and BRANCH G before LOCATION, which is checked against the
 * branches found.
 */
#include "interface/modelfiles/ControlFileReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "interface/modelfiles/ConstituentCards.h"
#include "interface/modelfiles/PathHelpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

// A failure while reading; it travels up to the reader's one report, as the readers have always
// ended at the first failure.
struct ReadFailure {
  // Left empty when message carries the text; otherwise its number decides in RunErrorReport
  // whether the long advice is added.
  RunError error;
  std::string message;  // set when the failure brings its own text instead of the usual report
  W2ConError kind = W2ConError::RunTime;
  bool reportsWhere = true;  // the report ends with the bathymetry file and the step reading stood at
};

// Turns the cursor's null at the end of the file into error 62, so callers use the line without a
// test of their own.
const std::string& NextLine(base::LineCursor& file) {
  const std::string* line = file.Next();
  if (!line) throw ReadFailure{ErrInputPastEnd(), ""};
  return *line;
}

// Fails like NextLine when fewer than count lines are left.
void SkipLines(base::LineCursor& file, int count) {
  for (int i = 0; i < count; ++i) NextLine(file);
}

// Every card line begins with a label field of 8 columns: the card's name on its title line, a
// waterbody, branch or constituent name on a data line.
constexpr size_t kLabelWidth = 8;

// The number in columns first..first+7 of a card line.
double Field(const std::string& line, size_t first) { return base::ReadNumber(base::Mid(line, first, 8)); }

// The blanks stay in the name, so a short card is compared with its padding: "grid    ", not
// "grid".
std::string CardName(const std::string& line) { return base::ToLower(base::Mid(line, 1, kLabelWidth)); }

// The whole file is read before the first card is looked at, so a file that cannot be opened fails
// here and not halfway through a card.
base::LineCursor OpenLines(const std::string& path) {
  auto lines = base::ReadLines(base::ResolvePath(path));
  if (!lines && lines.error().kind == base::FileError::NotFound) throw ReadFailure{ErrFileNotFound(), ""};
  if (!lines) {
    // What the path is (a folder, a FIFO, a file it may not read) and its name, after the number.
    RunError access = ErrPathAccess();
    access.description += ": " + lines.error().message;
    throw ReadFailure{access, ""};
  }
  // Lines ended by CR alone (a Mac editor's saving) read as one line holding the CRs; each CR
  // ends a line as a CR LF would.
  std::vector<std::string> split;
  for (std::string& line : lines.value()) {
    if (line.find('\r') == std::string::npos) {
      split.push_back(std::move(line));
      continue;
    }
    std::vector<std::string> parts = base::Split(line, '\r');
    // A CR at the very end of a line leaves an empty last part, which is no line of its own: "a",
    // CR, "b", CR gives "a" and "b". The size test keeps a line from vanishing altogether.
    if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
    for (std::string& part : parts) split.push_back(std::move(part));
  }
  return base::LineCursor(std::move(split));
}

// Refuses what does not convert to a 32-bit integer, is negative or is above limit, before the
// value sizes or indexes an array. The name serves the message alone.
int CheckedCount(double value, int limit, const std::string& name) {
  int32_t count = 0;
  if (!base::ToInt32(value, count) || count < 0 || count > limit) {
    throw ReadFailure{ErrSubscript(name + " of " + base::NumberTextTrimmed(value) + " is outside 0 to " +
                                   std::to_string(limit)),
                      ""};
  }
  return count;
}

// An index read from a file, checked against the array it selects from.
template <class Array>
size_t CheckedIndex(const Array& array, double index) {
  // Rounds to the nearest whole number, halves to the even one in the default rounding mode: 2.5
  // selects 2 and 3.5 selects 4.
  double whole = std::nearbyint(index);
  // Written as a negated comparison so that NaN is refused too. The bound of 1e9 comes before the
  // cast, because casting a double that long long cannot hold is undefined.
  if (!(whole >= 0) || whole > 1e9 || !array.InRange(static_cast<long long>(whole))) throw ReadFailure{ErrSubscript(), ""};
  return static_cast<size_t>(whole);
}

// Walks count fields over as many lines as they need and hands each to store with its number from
// 1. A count of zero or less reads no line at all, so the cursor stays where it was.
template <class Store>
void ReadBlock(base::LineCursor& file, int count, int perLine, int width, int skip, bool refuseCommas, Store store) {
  if (count <= 0 || perLine <= 0 || width <= 0) return;
  // Rounds up: 23 values at 10 to a line give (23 + 9) / 10 = 3 lines.
  int lines = (count + perLine - 1) / perLine;
  int n = 0;
  for (int line = 1; line <= lines; ++line) {
    const std::string& text = NextLine(file);
    // Tested before any field of the line is stored, since cutting comma-separated text at fixed
    // columns would give wrong numbers without an error.
    if (refuseCommas && text.find(',') != std::string::npos) {
      throw ReadFailure{{},
                        "The bathymetry file is in the comma-separated form, which cannot be read here: "
                        "save it in the fixed-width form of ten fields of 8 characters a line.",
                        W2ConError::CommaSeparated};
    }
    const std::string_view view(text);
    const auto fieldWidth = static_cast<size_t>(width);
    for (int f = 0; f < perLine; ++f) {
      // Ends the last line early: with 23 values the third line gives three fields and the rest of
      // it is ignored.
      if (++n > count) break;
      // Columns past the line's end give a shorter or empty field.
      const size_t start = static_cast<size_t>(skip) + static_cast<size_t>(f) * fieldWidth;
      // substr throws when it starts past the end, hence the test. With fields of 8 and no skip, a
      // line of 20 characters gives a third field of 4 characters and an empty fourth.
      store(n, start < view.size() ? view.substr(start, fieldWidth) : std::string_view());
    }
  }
}

// The shared body of both ReadFieldBlock overloads, which differ in convert alone. The size is
// checked before the first line is taken, so a count that is too large leaves the cursor unmoved.
template <class T, class Convert>
ReadStatus ReadFieldBlockInto(base::LineCursor& file, int count, int perLine, int width, base::Array1<T>& values,
                              int skip, Convert convert) {
  try {
    // The sign is tested first because the cast would turn a negative count into a huge one.
    if (count > 0 && static_cast<size_t>(count) > values.Upper()) throw ReadFailure{ErrSubscript(), ""};
    ReadBlock(file, count, perLine, width, skip, false,
              [&](int n, std::string_view text) { values[static_cast<size_t>(n)] = convert(text); });
  } catch (const ReadFailure& failure) {
    // Values stored before the failure stay in the caller's array.
    return base::Error<RunError>{failure.error, ErrorText(failure.error), ""};
  }
  return {};
}

// Values one after another from the following lines, separated by blanks, commas or line ends;
// the rest of the last line used is dropped. Columns 1 to 8 of a line are its label ("WB 1",
// "TDS"), never a value.
std::vector<double> FreeFormatValues(base::LineCursor& file, size_t count) {
  std::vector<double> values;
  // The count is tested before a line is taken, so a count of 0 reads nothing. A blank line, or
  // one no longer than its label, gives no value and the search goes on in the next line.
  while (values.size() < count) {
    const std::string& line = NextLine(file);
    size_t i = kLabelWidth;
    while (i < line.size() && values.size() < count) {
      while (i < line.size() && (line[i] == ' ' || line[i] == ',' || line[i] == '\t')) ++i;
      size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != ',' && line[i] != '\t') ++i;
      // Separators at the end of a line leave start at the line's end with nothing after it;
      // without the test they would count as one more value.
      if (i > start) values.push_back(base::ReadNumber(std::string_view(line).substr(start, i - start)));
    }
  }
  return values;
}

// Everything ReadW2Con keeps while it reads: the description it fills, the step text that
// reports end with, the cards found, and the error flag that the branch-count check may set
// without ending the read.
class W2ConReader {
 public:
  W2ConReader(ModelDescription model, std::string key) : m_model(std::move(model)), m_key(std::move(key)) {}

  // Callable on a temporary alone, because it moves the model and the report out and leaves the
  // reader spent. The model is returned after a failure as well, partly filled; the report tells
  // whether it may be kept.
  W2ConRead Run() && {
    // Done before anything can fail, so the returned model has it at 0 whatever the outcome.
    m_model.buildHeader.elBot = 0;
    m_step = "opening control file = " + m_model.control.controlFilePath;
    try {
      // ReadControlFile gives false when a LOCATION check has already put its message in the
      // report; the bathymetry is then left unread.
      if (ReadControlFile() && m_key != "findmet") {
        RequireCardsOfTheBathymetry();
        ReadBathymetry();
      }
    } catch (const ReadFailure& failure) {
      // After the branch-count message the read ends without a second report.
      if (!m_errorFlag) {
        m_errorFlag = true;
        Fail(failure);
      }
    }
    // A branch-count mismatch has so far only warned, and a failure after it was kept quiet, so
    // the report can still be ok here. This makes the read fail, with no text because the warning
    // has told the user.
    if (m_errorFlag && m_report.ok()) m_report.Fail(W2ConError::BranchCount, "", m_model.control.controlFilePath);
    return {std::move(m_model), std::move(m_report)};
  }

 private:
  // Failures of the control file itself name that file and end there. The others name the
  // bathymetry file and end with the step, which RunErrorReport adds for numbered errors and this
  // method adds for failures with their own text.
  void Fail(const ReadFailure& failure) {
    if (!failure.reportsWhere) {
      m_report.Fail(failure.kind, failure.message, m_model.control.controlFilePath);
      return;
    }
    m_report.Fail(failure.kind, failure.message.empty() ? RunErrorReport(failure.error) : failure.message + Where(),
                  m_model.control.bathFilePath);
  }

  // Uses the path and step as they are at the moment of the call, so m_step has to be set before
  // the reading it describes.
  std::string Where() const {
    return msgBreak + "reading bathymetry file:" + msgBreak + m_model.control.bathFilePath + msgBreak + m_step;
  }

  std::string RunErrorReport(const RunError& error) const {
    std::string report = ErrorText(error) + Where();
    // 62 is reading past the end of the file. These two numbers get the advice on line ends and
    // field widths; other errors stop after the step text.
    if (error.number == 62 || error.number == 75) {
      report += msgBreak + "Input past end of bathymetry file: " + msgBreak + m_model.control.bathFilePath + msgBreak +
                "First make sure that your bathymetry file(s) are in DOS text format. If your w2_con.npt, bth.npt, or "
                "w2.inc files are of Unix origin, you must edit them in the DOS editor (open DOS window, type 'edit "
                "filename') and save them to put the right line feeds and carriage returns in the file." +
                msgBreak +
                "In your bathymetry file (bth.npt), make sure there are no blank fields in your column widths (e.g., "
                "blank instead of zero).  Also, make sure fields are space-delimited.  Make sure that #columns and "
                "#layers in control file match that of the bathymetry file (bth.npt).";
    }
    return report;
  }

  // The last member, false, makes Fail blame the control file and leave the bathymetry file and
  // step out of the text.
  ReadFailure ControlFileFailure(W2ConError kind, const std::string& what) const {
    return {{}, "The control file" + msgBreak + m_model.control.controlFilePath + msgBreak + what, kind, false};
  }

  // Cards that an earlier model fed must not stand in for cards this file lacks: the bathymetry
  // would be read with another model's branches or files.
  void RequireCardsOfTheBathymetry() const {
    // The first card missing in this order is the one named. GRID is not in the list because
    // ReadControlFile has already refused a file without it.
    for (const auto& [found, card] : {std::pair{m_branchesFound, "BRANCH G"}, std::pair{m_locationsFound, "LOCATION"},
                                      std::pair{m_bthFilesFound, "BTH FILE"}}) {
      if (!found) {
        throw ControlFileFailure(W2ConError::MissingCard,
                                 "has no " + std::string(card) + " card, which reading the bathymetry needs.");
      }
    }
  }

  // False when a LOCATION check ended the read (its message is the failure).
  bool ReadControlFile() {
    base::LineCursor file = OpenLines(m_model.control.controlFilePath);
    bool gridFound = false;
    // Lines that match no card name are passed over, among them the data lines of cards not read
    // here. A handler moves the same cursor on, so the loop resumes after the lines it used.
    while (const std::string* line = file.Next()) {
      const std::string card = CardName(*line);
      if (card == "grid    ") {
        ReadGrid(file);
        gridFound = true;
      } else if (card == "time con") {
        std::vector<double> values = FreeFormatValues(file, 3);
        m_model.control.TMSTRT = values[0];
        m_model.control.TMEND = values[1];
        m_model.control.YEAR = values[2];
      } else if (card == "branch g") {
        ReadBranches(file);
        m_branchesFound = true;
      } else if (card == "location") {
        if (!ReadLocations(file)) return false;
        m_locationsFound = true;
      } else if (card == "bth file") {
        ReadBthFiles(file);
        m_bthFilesFound = true;
      }
    }
    // A control file of the comma form has none of the fixed-column cards: read on, it would open
    // as an empty model.
    if (!gridFound) {
      throw ControlFileFailure(W2ConError::NotFixedColumn,
                               "has no GRID card: it is not in the fixed-column form of w2_con.npt, the only form "
                               "that can be read here. A control file of the comma-separated form (w2_con.csv) "
                               "cannot be read.");
    }
    return true;
  }

  void ReadGrid(base::LineCursor& file) {
    const std::string& line = NextLine(file);
    ModelGrid& g = m_model.grid;
    g.NWB = CheckedCount(Field(line, 9), kMaxWaterbodies, "NWB");
    // Kept as read and unchecked: it is compared with the number of BRANCH G lines and sizes
    // nothing.
    m_gridBranches = Field(line, 17);
    g.IMX = CheckedCount(Field(line, 25), kMaxSegments, "IMX");
    g.KMX = CheckedCount(Field(line, 33), kMaxLayers, "KMX");
    // The separate limits would still allow 100000 by 10000. With 999 by 999 the product is
    // exactly 1000000 and passes; 1000 by 999 gives 1001000 and is refused.
    if (static_cast<long long>(g.IMX + 1) * (g.KMX + 1) > kMaxCells) {
      throw ReadFailure{ErrSubscript("IMX by KMX of " + std::to_string(g.IMX) + " by " + std::to_string(g.KMX) +
                                     " cells is beyond " + std::to_string(kMaxCells)),
                        ""};
    }
  }

  void ReadBranches(base::LineCursor& file) {
    m_step = "reading BRANCH G records in control file";
    ModelGrid& g = m_model.grid;
    for (int j = 1; j <= 10000; ++j) {
      const std::string& line = NextLine(file);
      // After the label the values are split at blanks, not at columns, so fields that are out of
      // line still read: "2 31 0 -5 0" gives US 2, DS 31, UHS 0 and DHS 5.
      std::string rest = base::Trim(base::Mid(line, 9));
      if (base::Trim(line).empty()) {
        // The blank line after the last branch is what ends the card: met at j = 4, it means three
        // branches.
        g.NBr = j - 1;
        if (m_gridBranches != g.NBr) {
          m_report.Warn("Error in W2 control file..." + msgBreak + "#branches under GRID does not match" + "\r" +
                        "#branches found under BRANCH G." + msgBreak +
                        "If you have no GRID field in your w2_con.npt file," + "\r" +
                        "your w2_con.npt file is obsolete and needs updating." + "\r" +
                        "See W2 v3.11 input stream requirements.");
          // Reading goes on, so the rest of the model is still filled, but Run ends with a
          // failure, and later failures are not reported a second time.
          m_errorFlag = true;
        }
        return;
      }
      // The number of branches is unknown until the blank line, so the arrays take the size j with
      // each line read.
      for (base::Array1<double>* a : {&g.US, &g.DS, &g.UHS, &g.DHS}) a->Resize(static_cast<size_t>(j));
      // A value is taken only when a blank follows it; DHS takes what is left.
      auto takeBefore = [&rest](double& target, bool absolute) {
        size_t blank = rest.find(' ');
        if (blank == std::string::npos) return;
        double value = base::ReadNumber(rest.substr(0, blank));
        target = absolute ? std::fabs(value) : value;
        rest = base::Trim(rest.substr(blank + 1));
      };
      takeBefore(g.US[j], false);
      takeBefore(g.DS[j], false);
      takeBefore(g.UHS[j], true);
      size_t blank = rest.find(' ');
      g.DHS[j] = std::fabs(base::ReadNumber(blank == std::string::npos ? rest : rest.substr(0, blank)));
    }
  }

  bool ReadLocations(base::LineCursor& file) {
    m_step = "reading LOCATION records in control file";
    ModelGrid& g = m_model.grid;
    const size_t nwb = static_cast<size_t>(g.NWB);
    // New arrays, so that no value of a model read earlier remains.
    for (base::Array1<double>* a : {&g.LAT, &g.LONG, &g.EBOT, &g.BS, &g.BE, &g.JBDN}) *a = base::Array1<double>(nwb);
    for (size_t jw = 1; jw <= nwb; ++jw) {
      const std::string& line = NextLine(file);
      g.LAT[jw] = Field(line, 9);
      g.LONG[jw] = Field(line, 17);
      g.EBOT[jw] = Field(line, 25);
      g.BS[jw] = Field(line, 33);
      g.BE[jw] = Field(line, 41);
      g.JBDN[jw] = Field(line, 49);
      const char* failed = g.BS[jw] > g.NBr     ? "Error...  BS > NBr on LOCATION line in w2_con.npt"
                           : g.BE[jw] > g.NBr   ? "Error...  BE > NBr on LOCATION line in w2_con.npt"
                           : g.JBDN[jw] > g.NBr ? "Error... JBDN > NBr on LOCATION line in w2_con.npt"
                                                : nullptr;
      if (failed) {
        // Reported directly and not thrown, so that the text stands alone, without the bathymetry
        // file and step that Fail would append.
        m_report.Fail(W2ConError::Location, failed, m_model.control.controlFilePath);
        m_errorFlag = true;
        return false;
      }
    }
    return true;
  }

  void ReadBthFiles(base::LineCursor& file) {
    ControlFileData& c = m_model.control;
    const size_t nwb = static_cast<size_t>(m_model.grid.NWB);
    c.bthFiles = base::Array1<std::string>(nwb);
    auto folder = DirOnly(c.controlFilePath);
    // Not a failure: the names are then joined to an empty folder text and the read goes on.
    if (!folder) m_report.Add({folder.error().message, true});
    const std::string folderText = folder ? folder.value() : std::string();
    for (size_t jw = 1; jw <= nwb; ++jw) {
      const std::string& line = NextLine(file);
      c.bthFiles[jw] = base::JoinPath(folderText, base::ToNativePath(base::Trim(base::Mid(line, 9))));
      // Until ReadBathymetry takes up each file in turn, reports name the first waterbody's file.
      c.bathFilePath = c.bthFiles[1];
    }
  }

  // The segment arrays and CWidth are sized once and filled by each waterbody in its own range of
  // segments. HLay and EL are written anew for each waterbody, so they end up holding the last
  // one's.
  void ReadBathymetry() {
    ModelGrid& g = m_model.grid;
    ControlFileData& c = m_model.control;
    g.NLay = g.KMX;
    const size_t imx = static_cast<size_t>(g.IMX), kmx = static_cast<size_t>(g.KMX);
    g.DLX = base::Array1<double>(imx);
    g.ELWS = base::Array1<double>(imx);
    g.PHI0 = base::Array1<double>(imx);
    g.HLay = base::Array1<double>(kmx);
    g.CWidth.Resize(imx, kmx);

    for (size_t jw = 1; jw <= static_cast<size_t>(g.NWB); ++jw) {
      m_step = "reading BTH file for waterbody " + std::to_string(jw);
      g.NCol = CheckedCount(g.DS[CheckedIndex(g.DS, g.NBr)], g.IMX, "DS of branch " + std::to_string(g.NBr)) + 1;
      c.bathFilePath = c.bthFiles[CheckedIndex(c.bthFiles, static_cast<double>(jw))];
      base::LineCursor file = OpenLines(c.bathFilePath);
      std::string title = NextLine(file);
      for (char& ch : title) {
        if (ch == '\t') ch = ' ';
      }
      c.bathTitle = base::Trim(title);

      const size_t firstBranch = CheckedIndex(g.US, g.BS[CheckedIndex(g.BS, double(jw))]);
      const size_t lastBranch = CheckedIndex(g.DS, g.BE[CheckedIndex(g.BE, double(jw))]);
      // The file also holds the segment before the first branch and the one after the last.
      // Branches from US 2 to DS 31 give first 1, last 32 and n 32, and value 1 goes to segment 1.
      const long long first = CheckedCount(g.US[firstBranch], g.IMX, "US of branch " + std::to_string(firstBranch)) - 1LL;
      const long long last = CheckedCount(g.DS[lastBranch], g.IMX, "DS of branch " + std::to_string(lastBranch)) + 1LL;
      // A US of 0 would start at segment -1, and a DS equal to IMX would end one past the arrays.
      if (first < 0 || last > g.IMX) throw ReadFailure{ErrSubscript(), ""};
      const int n = static_cast<int>(std::max(0LL, last - first + 1));
      auto segment = [first](int i) { return static_cast<size_t>(first + i - 1); };

      // The fourth block is read so that the cursor gets past it, and a null target drops its
      // values.
      base::Array1<double>* friction = nullptr;
      for (base::Array1<double>* target : {&g.DLX, &g.ELWS, &g.PHI0, friction}) {
        // Two lines stand before every block of values, the layer heights and each segment's
        // widths included.
        SkipLines(file, 2);
        ReadBlock(file, n, 10, 8, 0, true, [&](int i, std::string_view text) {
          if (target) (*target)[segment(i)] = base::ReadNumber(text);
        });
      }
      SkipLines(file, 2);
      ReadBlock(file, g.NLay, 10, 8, 0, true,
                [&](int k, std::string_view text) { g.HLay[static_cast<size_t>(k)] = base::ReadNumber(text); });
      // One block of NLay widths per segment, in segment order.
      for (int i = 1; i <= n; ++i) {
        SkipLines(file, 2);
        ReadBlock(file, g.NLay, 10, 8, 0, true, [&](int k, std::string_view text) {
          g.CWidth(segment(i), static_cast<size_t>(k)) = base::ReadNumber(text);
        });
      }

      const size_t nlay = static_cast<size_t>(g.NLay);
      g.EL = base::Array1<double>(nlay);
      g.EL[nlay] = g.EBOT[CheckedIndex(g.EBOT, double(jw))];
      // Builds elevations upward from the bottom, running k from nlay - 1 down to 1. With 4
      // layers, EBOT 100 and a height of 2 in layer 3, EL[4] is 100 and EL[3] is 102.
      for (size_t k = nlay; k-- > 1;) g.EL[k] = g.EL[k + 1] + g.HLay[k];
    }
  }

  ModelDescription m_model;
  std::string m_key;
  std::string m_step;
  double m_gridBranches = 0;
  bool m_branchesFound = false, m_locationsFound = false, m_bthFilesFound = false;
  // Once set, by the branch count, a LOCATION check or a first failure, it keeps Run from
  // reporting another one.
  bool m_errorFlag = false;
  Report<W2ConError> m_report;
};

}  // namespace

ReadStatus ReadFieldBlock(base::LineCursor& file, int count, int perLine, int width, base::Array1<double>& values,
                          int skip) {
  return ReadFieldBlockInto(file, count, perLine, width, values, skip,
                            [](std::string_view text) { return base::ReadNumber(text); });
}

ReadStatus ReadFieldBlock(base::LineCursor& file, int count, int perLine, int width, base::Array1<std::string>& values,
                          int skip) {
  return ReadFieldBlockInto(file, count, perLine, width, values, skip,
                            [](std::string_view text) { return std::string(text); });
}

W2ConRead ReadW2Con(ModelDescription model, const std::string& key) {
  return W2ConReader(std::move(model), key).Run();
}

ReadStatus ReadFreeFormat(base::LineCursor& file, size_t count, std::vector<double>& values) {
  try {
    // Assigned once the whole read has succeeded, so a failure leaves the caller's values as they
    // were.
    values = FreeFormatValues(file, count);
  } catch (const ReadFailure& failure) {
    return base::Error<RunError>{failure.error, ErrorText(failure.error), ""};
  }
  return {};
}

TribRead ReadTribCards(ControlFileData control) {
  TribRead read{std::move(control), {}};
  ControlFileData& c = read.control;
  try {
    base::LineCursor file = OpenLines(c.controlFilePath);
    while (const std::string* line = file.Next()) {
      const std::string card = CardName(*line);
      if (card == "in/outfl") {
        c.NTR = CheckedCount(Field(NextLine(file), 9), kMaxTributaries, "NTR");
        if (c.NTR == 0) break;
        c.tribs = base::Array1<TribInfo>(static_cast<size_t>(c.NTR));
        continue;
      }
      const bool placement = card == "trib pla", segment = card == "trib seg", top = card == "trib top",
                 bottom = card == "trib bot";
      if (!placement && !segment && !top && !bottom) continue;
      // The TRIB cards index tribs by NTR, and both may still be the caller's if no IN/OUTFLOW
      // card has come yet, so the two are checked against each other.
      if (static_cast<size_t>(c.NTR) > c.tribs.Upper()) throw ReadFailure{ErrSubscript(), ""};
      // The inner loop moves n. Each line has nine fields, from column 9 to column 73, so 11
      // tributaries take two lines, of nine and two.
      for (int n = 0; n < c.NTR;) {
        const std::string& data = NextLine(file);
        for (size_t column = 9; column <= 73 && n < c.NTR; column += 8) {
          TribInfo& trib = c.tribs[static_cast<size_t>(++n)];
          const std::string field = base::Mid(data, column, 8);
          if (placement) {
            trib.placement = base::PadRight(field, 8);
            continue;
          }
          double value = base::ReadNumber(field);
          (segment ? trib.segment : top ? trib.top : trib.bottom) = value;
          // Looks at the placement read earlier, so TRIB PLACE has to come before TRIB TOP and
          // TRIB BOT. The value stays 0 and the read goes on; the user is warned.
          if (!segment && value == 0 && base::ToLower(base::Trim(trib.placement)) == "specify") {
            read.report.Warn(std::string(top ? "Error... No top elevation specified for Tributary "
                                             : "Error... No bottom elevation specified for Tributary ") +
                             std::to_string(n) + msgBreak + "in your W2 control file:" + msgBreak + c.controlFilePath);
          }
        }
      }
    }
  } catch (const ReadFailure& failure) {
    read.report.Fail(failure.error, ErrorText(failure.error), c.controlFilePath);
  }
  return read;
}

ReadStatus ReadIcCards(const ModelDescription& model, double& initialTemperature,
                       base::Array1<double>& constituentValues) {
  try {
    // Both forms of CST ICON write up to index 21, so a smaller array is refused before the file
    // is opened.
    if (constituentValues.Upper() < 21) throw ReadFailure{ErrSubscript(), ""};
    base::LineCursor file = OpenLines(model.control.controlFilePath);
    while (const std::string* line = file.Next()) {
      const std::string card = CardName(*line);
      if (card == "init cnd") {
        initialTemperature = FreeFormatValues(file, 1)[0];
      } else if (card == "cst icon" && file.Peek() && IsLabelledDataLine(*file.Peek())) {
        // One line per constituent: the first waterbody's value of each the editor sets.
        for (size_t r = 1; r <= kEditorConstituents; ++r) constituentValues[r] = std::nan("");
        // The card ends at a blank line or at the end of the file.
        while (file.Peek() && !base::Trim(*file.Peek()).empty()) {
          const std::string& line = NextLine(file);
          // A result of 0 marks a constituent the editor does not set, and its line is skipped.
          if (const int r = EditorConstituentOf(line)) constituentValues[static_cast<size_t>(r)] = Field(line, 9);
        }
      } else if (card == "cst icon") {
        // Three reads of nine, nine and three values, each from the start of a line.
        size_t i = 1;
        // 9 + 9 + 3 fills the 21 values. Each read starts on a new line, so whatever follows the
        // ninth value on a line is dropped.
        for (size_t count : {9, 9, 3}) {
          for (double value : FreeFormatValues(file, count)) constituentValues[i++] = value;
        }
      }
    }
  } catch (const ReadFailure& failure) {
    return base::Error<RunError>{failure.error, ErrorText(failure.error), model.control.controlFilePath};
  }
  return {};
}

}  // namespace tez
