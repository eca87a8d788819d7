/*
 * Reads a portfolio file into a copy of the portfolio the caller started with, then finds and
 * checks the run behind each item. Window blocks and items are read completely first, so a
 * malformed file is refused before the user is asked anything. After that each item in turn has
 * its run located, if need be by asking for a folder, and its branch, location and day fitted to
 * the run's header. Two exceptions steer the ending: ReadFailure for a file that cannot be used,
 * and Stop for a failure already recorded in the result.
 */
#include "postprocessor/portfolio/PortfolioLoader.h"

#include <cmath>
#include <vector>

#include "platform/base/LineCursor.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/PortfolioFormat.h"
#include "postprocessor/portfolio/RunList.h"
#include "postprocessor/runfiles/DayLookup.h"
#include "postprocessor/runfiles/PlotFileHeader.h"

namespace vesk {
namespace {

// Turns feet into metres; AdaptItemUnits uses the reciprocal for the other direction.
constexpr double kMetresPerFoot = 0.3048;
// Elevations of plot-file Time Series items are stored as elevation + 5000 (depths as <= 0).
constexpr double kElevationOffset = 5000;

// Any failure of the file itself: too few lines, a value its field cannot hold, no version tag.
struct ReadFailure {
  // When empty, the message shows the progress text of the moment instead.
  std::string reason;
};

// The next line; running out of lines makes the file unreadable.
const std::string& NextLine(base::LineCursor& cursor) {
  // Null means the lines are used up. The returned reference is the cursor's own, so callers that
  // need the text later copy it.
  const std::string* line = cursor.Next();
  if (!line) throw ReadFailure{};
  return *line;
}

// Throws for a number that does not fit 16 bits, so one oversized value refuses the whole file.
int16_t ReadInt16(const std::string& text) {
  int16_t value = 0;
  if (!base::ToInt16(base::ReadNumber(text), value)) throw ReadFailure{};
  return value;
}

// Stores a line's value by the field's type. A trimmed numeric field is converted as a whole
// (MODEL TYPE), so a text that is not a number makes the file unreadable.
void StoreValue(const FieldRef& field, const std::string& value, bool trimmed) {
  struct Visitor {
    const std::string& value;
    bool trimmed;
    void operator()(int16_t* v) const {
      // Without trimming the text goes straight to the number reader, with no check that it is a
      // number at all.
      const std::string text = trimmed ? base::Trim(value) : value;
      if (trimmed && !base::IsNumberText(text)) throw ReadFailure{};
      *v = ReadInt16(text);
    }
    void operator()(float* v) const { *v = static_cast<float>(base::ReadNumber(value)); }
    void operator()(double* v) const { *v = base::ReadNumber(value); }
    void operator()(std::string* v) const { *v = trimmed ? base::Trim(value) : value; }
    void operator()(PlotOption* v) const { *v = PlotOption::FromText(value); }
  };
  std::visit(Visitor{value, trimmed}, field);
}

// Kept and Always leave the field untouched, so it holds what the starting portfolio had there.
void StoreAbsent(const FieldRef& field, Absent absent, double value) {
  if (absent == Absent::Empty) {
    // Empty has an effect on text fields only.
    if (auto* text = std::get_if<std::string*>(&field)) (*text)->clear();
    return;
  }
  // Value in turn does nothing to a text field, whose overload below is empty.
  if (absent != Absent::Value) return;
  struct Visitor {
    double value;
    void operator()(int16_t* v) const { *v = static_cast<int16_t>(value); }
    void operator()(float* v) const { *v = static_cast<float>(value); }
    void operator()(double* v) const { *v = value; }
    void operator()(std::string*) const {}
    void operator()(PlotOption* v) const { *v = PlotOption(value); }
  };
  std::visit(Visitor{value}, field);
}

// A distance of the run header as the number its single-precision text reads, so that it is
// written back as that text.
double SingleValue(float value) { return base::ReadNumber(base::NumberTextSingle(value)); }

// Window numbers and plot types index the program's tables; a file with others is refused.
void CheckRange(const char* what, int16_t value, int16_t low, int16_t high) {
  // The reason names the line and the allowed range, and takes the place of the progress text in
  // the error message.
  if (value < low || value > high)
    throw ReadFailure{std::string(what) + " out of range (" + std::to_string(low) + " to " +
                      std::to_string(high) + "): " + std::to_string(value)};
}

// Run paths are made by plain concatenation of folder and name, so a folder must bring its own
// separator: "runs/b" becomes "runs/b/". An empty folder stays empty, which keeps the path
// relative.
std::string WithSeparator(const std::string& folder) {
  if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder;
  return folder + "/";
}

// A failure that ends the checks of the items; the file itself was read.
struct Stop {};

// Serves one load only, since Run moves the result out. It holds references to the request and the
// questions, which must outlive it.
class Loader {
 public:
  Loader(const PortfolioLoadRequest& request, PortfolioQuestions& questions)
      : m_request(request), m_questions(questions) {
    // Starting from a copy is what gives the Kept rule its values. The units in it are not
    // overwritten either: the file's unit system goes to m_fileUnits, and the settings are adapted
    // to the caller's.
    m_result.portfolio = request.start;
  }
  LoadedPortfolio Run();

 private:
  Portfolio& Loaded() { return m_result.portfolio; }
  bool UnitsDiffer() const { return m_fileUnits != m_request.start.units; }

  void ReadWindowBlocks(base::LineCursor& cursor);
  void ApplyPlacement(int w, double top, double left, double width, double height);
  void AfterWindowLine(AfterLine after, PlotWindowSettings& s);
  void ReadItems(base::LineCursor& cursor);
  void AdaptItemUnits(PortfolioItem& item);
  void FindRun(int i);
  void CheckCommandFile(const std::string& path);
  void CheckPlotFile(int i, const std::string& path);
  void AskForFolder(const std::string& prompt, bool commandFile, const std::string& path);
  void Repair(int i);
  void RepairLocation(int i, const RunHeader& header);
  void RepairDay(int i, const RunHeader& header, int option, const char* rangeMessage,
                 const char* timeLabel);

  void Notice(const std::string& message, bool warning = true) {
    m_result.notices.push_back({message, warning});
  }
  // Fails the load: no items are kept, the message is shown after the repairs' notices.
  [[noreturn]] void Fail(PortfolioLoadFailure kind, const std::string& message);

  const PortfolioLoadRequest& m_request;
  PortfolioQuestions& m_questions;
  LoadedPortfolio m_result;
  int m_version = 0;
  // Stays American for version 1 files, which have no line for the unit system.
  std::string m_fileUnits = "American";
  // The last folder the user gave, with its separator. Once set it replaces the folder of the
  // items still to be looked up.
  std::string m_remembered;
  // What was being looked at, shown as the second line of the message when a ReadFailure carries
  // no reason.
  std::string m_progress;
};

// Only the count is reset; the item slots keep their contents. The result also keeps its path
// here, unlike after a ReadFailure.
void Loader::Fail(PortfolioLoadFailure kind, const std::string& message) {
  Loaded().itemCount = 0;
  m_result.failure = base::Error<PortfolioLoadFailure>{kind, message, m_result.path};
  throw Stop{};
}

void Loader::ApplyPlacement(int w, double top, double left, double width, double height) {
  // A width of at most 1 marks fractions of the screen; larger values are twips of an old file.
  if (width <= 1) {
    top *= m_request.screen.height;
    height *= m_request.screen.height;
    left *= m_request.screen.width;
    width *= m_request.screen.width;
  }
  PlotWindowSettings& s = Loaded().window[w];
  // A value that does not fit 32 bits refuses the file.
  if (!base::ToInt32(left, s.windowLeft) || !base::ToInt32(width, s.windowWidth) ||
      !base::ToInt32(top, s.windowTop) || !base::ToInt32(height, s.windowHeight))
    throw ReadFailure{};
  m_result.windowForm[w].placed = true;
}

void Loader::AfterWindowLine(AfterLine after, PlotWindowSettings& s) {
  switch (after) {
    case AfterLine::None: break;
    case AfterLine::UnitCheck:
      if (!UnitsDiffer()) break;
      // Limits and titles written under the other unit system no longer suit the plot, so the axes
      // go back to their defaults: both for an Animation, only the Y axis for a Profile. The flags
      // were read earlier in the block, so these assignments are not overwritten.
      if (s.windowType == kAnimation) {
        s.xTitleDefault = s.yTitleDefault = s.xScaleDefault = s.yScaleDefault = 1;
      } else if (s.windowType == kProfile) {
        s.yTitleDefault = s.yScaleDefault = 1;
      }
      break;
    case AfterLine::SaveAxes:
      // Runs after the unit check, so the saved copies hold the flags it may have reset. A window
      // of type 0 is skipped and keeps the 1s set at the start of its block.
      if (s.windowType != 0) SaveAxes(s);
      break;
    case AfterLine::WithdrawalFile:
      if (!NamesExistingFile(s.withdrawalDataFile)) s.withdrawalDataFile.clear();
      break;
    case AfterLine::DifferenceFile:
      if (!NamesExistingFile(s.differenceFile)) s.differenceFlag = 0;
      break;
  }
}

// The cursor must advance by exactly the lines the file's version has. A wrong decision about one
// line would give every later field its neighbour's value.
void Loader::ReadWindowBlocks(base::LineCursor& cursor) {
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings& s = Loaded().window[w];
    s.savedXScaleDefault = s.savedYScaleDefault = 1;
    // One line is read ahead, because only the first window's block is preceded by the tag and,
    // from version 2 on, the unit system. What is held after these is the block's first line.
    std::string held = NextLine(cursor);
    if (w == 1) {
      m_version = VersionOfTag(held);
      if (m_version == 0) throw ReadFailure{};
      held = NextLine(cursor);
      if (m_version >= 2) {
        m_fileUnits = held;
        held = NextLine(cursor);
      }
    }
    bool first = true;
    float fontSize = 0;
    float placement[4] = {0, 0, 0, 0};  // top, left, width, height as stored
    for (const WindowLineSpec& line : WindowBlockLines()) {
      // The line is passed over without advancing the cursor, as it is not in the file for these
      // windows. The type is known by now, being the block's first line.
      if (line.role == WindowRole::Smoothing &&
          !(s.windowType == kAnimation || (s.windowType == kTimeDepth && m_version >= 8)))
        continue;
      if (line.fromVersion > m_version) {
        StoreAbsent(line.field(s, line.k), line.absent, line.absentValue);
        // The unit check and the saved axes happen at their place in any version; the file
        // checks only concern names the file gave.
        if (line.after == AfterLine::UnitCheck || line.after == AfterLine::SaveAxes)
          AfterWindowLine(line.after, s);
        continue;
      }
      // Only the block's first line comes from the held text; the others are fetched here.
      const std::string value = ValueOf(first ? held : NextLine(cursor));
      first = false;
      switch (line.role) {
        case WindowRole::FontSize: fontSize = static_cast<float>(base::ReadNumber(value)); break;
        case WindowRole::FontName:
          // A font the window cannot take is replaced by a start-up font chosen by the size.
          m_result.windowForm[w].font = FontChoice{
              {base::Trim(value), fontSize},
              fontSize == 6.0f ? m_request.plotFormFont : m_request.mainFormFont};
          break;
        case WindowRole::Top: placement[0] = static_cast<float>(base::ReadNumber(value)); break;
        case WindowRole::Left: placement[1] = static_cast<float>(base::ReadNumber(value)); break;
        case WindowRole::Width: placement[2] = static_cast<float>(base::ReadNumber(value)); break;
        case WindowRole::Height:
          // Height is the last of the four placement lines, so the conversion waits for it. Font
          // size likewise precedes the font name, which needs it to pick the fallback.
          placement[3] = static_cast<float>(base::ReadNumber(value));
          ApplyPlacement(w, placement[0], placement[1], placement[2], placement[3]);
          break;
        case WindowRole::Field:
        case WindowRole::Smoothing: StoreValue(line.field(s, line.k), value, line.trimmed); break;
      }
      // Checked at once, before the lines below depend on the type. Type 0 is accepted.
      if (&line == &WindowBlockLines().front()) CheckRange("WINDOW TYPE", s.windowType, 0, kTraces);
      AfterWindowLine(line.after, s);
    }
  }
}

// Custom texts may quote lengths in the old unit, so the default texts are switched on for every
// plot type. The numeric conversion is for Time Series only.
void Loader::AdaptItemUnits(PortfolioItem& item) {
  item.itemUseDefaultLocationText = 1;
  item.itemUseDefaultDepthText = 1;
  if (item.itemPlotType != kTimeSeries) return;
  // The factor leads from the file's system to the caller's, and callers use this only when the
  // two differ.
  const double factor = m_request.start.units == "SI" ? kMetresPerFoot : 1 / kMetresPerFoot;
  const double stored = item.itemPlotOptions[2].Number();
  // An elevation of a plot-file run carries its offset, which is not a length to convert.
  if (stored > 0 && item.itemModelType == kPlotFileRun) {
    // From feet to metres, a stored 5100 is an elevation of 100 and becomes 100 * 0.3048 + 5000 =
    // 5030.48. Scaling the whole number would have given 1554.48.
    item.itemPlotOptions[2] = (stored - kElevationOffset) * factor + kElevationOffset;
  } else {
    // A depth stored as -10 feet becomes -3.048 metres; its sign survives.
    item.itemPlotOptions[2] = stored * factor;
  }
}

void Loader::ReadItems(base::LineCursor& cursor) {
  // The count is checked before it is used, as it bounds the loop over the item slots.
  const int16_t count = ReadInt16(ValueOf(NextLine(cursor)));
  if (count < 0 || count > kMaxItems)
    throw ReadFailure{"NUMBER OF ITEMS out of range (0 to 60): " + std::to_string(count)};
  Loaded().itemCount = count;
  for (int i = 1; i <= count; ++i) {
    PortfolioItem& item = Loaded().item[i];
    for (const ItemLineSpec& line : ItemBlockLines()) {
      if (line.fromVersion > m_version) {
        StoreAbsent(line.field(item, line.k), line.absent, line.absentValue);
        continue;
      }
      StoreValue(line.field(item, line.k), ValueOf(NextLine(cursor)), line.trimmed);
    }
    CheckRange("PLOT WINDOW", item.itemWindow, 1, kPlotWindows);
    CheckRange("PLOT TYPE", item.itemPlotType, kAnimation, kTraces);
    // The separator is added because the run name is appended directly.
    if (item.itemFolder.empty()) item.itemFolder = m_request.dataFolder + "/";
    // Has to follow the whole block, since the conversion looks at plot type, model type and
    // options together.
    if (UnitsDiffer()) AdaptItemUnits(item);
  }
}

// Returns only with a usable folder. No answer, or an empty one, ends the load through Fail, and
// this is what lets the loop in FindRun come to an end.
void Loader::AskForFolder(const std::string& prompt, bool commandFile, const std::string& path) {
  const std::optional<std::string> answer = m_questions.AskForRunFolder(prompt);
  if (!answer || answer->empty()) {
    m_result.working.currentRunDirectory = std::string();
    Fail(PortfolioLoadFailure::RunFolderNotGiven,
         commandFile ? "Error loading portfolio\rCommand file:" + path : "Error loading portfolio");
  }
  m_remembered = WithSeparator(*answer);
  m_result.folderSupplied = true;
}

// The third and fourth lines of the command file name the plot file and the release file, and both
// must exist. A file of fewer than four lines counts as unreadable, not as an incomplete run.
void Loader::CheckCommandFile(const std::string& path) {
  auto read = base::ReadLines(base::ResolvePath(base::ToNativePath(path)));
  if (!read || read->size() < 4) throw ReadFailure{};
  const std::vector<std::string>& lines = read.value();
  const std::string& programFolder = m_request.programFolder;
  const std::string plotFile = ExpandProgramFolder(lines[2], programFolder);
  m_progress = "Checking Plot file:" + plotFile;
  if (NamesExistingFile(plotFile)) {
    const std::string releaseFile = ExpandProgramFolder(lines[3], programFolder);
    m_progress = "Checking dam release file:" + releaseFile;
    if (NamesExistingFile(releaseFile)) {
      // No reader of command-file runs' data exists: such runs are listed and kept, but their
      // header stays as it was and they cannot be plotted.
      m_progress.clear();
      return;
    }
  }
  Fail(PortfolioLoadFailure::CommandRunIncomplete, "Error loading portfolio");
}

// Reads the run's header, keeps it for the repairs and works out where the item's constituent
// stands in the run. The position is recomputed on each load, so the one stored in the file does
// not matter here.
void Loader::CheckPlotFile(int i, const std::string& path) {
  PortfolioItem& item = Loaded().item[i];
  // Emptied so that the message of the ReadFailure below has a blank second line; the cause is
  // given by the notice.
  m_progress.clear();
  RunHeader header;
  auto read = ReadPlotFileHeader(base::ResolvePath(base::ToNativePath(path)), item, header, m_request.autoConvert);
  if (!read) {
    // Why the run cannot be read comes first; the load then fails as a read failure.
    m_result.notices.push_back({read.error().message, true});
    throw ReadFailure{};
  }
  m_result.runHandle[i] = read->run;
  const int32_t code = item.itemConstituent;
  const int32_t constituents = static_cast<int32_t>(header.runTimes[kConstituentCountColumn]);
  int32_t position = 0;
  // Codes 22 to 25 are not looked up but placed behind the run's own constituents: with 10 of
  // them, code 22 gives 11 and code 25 gives 14. The one exception is code 25 in the kVariantDrv1
  // variant, which stands at 3.
  if (code >= 22 && code <= 25) {
    position = code + constituents - 21;
    if (code == 25 && item.itemFileVariant == kVariantDrv1) position = 3;
  } else {
    // Bounded by the table as well as by the header's count. If a code occurs twice the last one
    // wins, and a code that is not found leaves the position at 0.
    for (int32_t k = 1; k <= constituents && k <= kMaxConstituents; ++k)
      if (header.constituentCode[k] == code) position = k;
  }
  // Moved only now, because the search above still reads the header. It is in the result even when
  // the check below fails.
  m_result.runHeader[i] = std::move(header);
  if (position <= 0 || position > INT16_MAX)
    Fail(PortfolioLoadFailure::ConstituentMissing, "Portfolio error, constituent not available");
  item.itemConstituentPosition = static_cast<int16_t>(position);
}

// Repeats until the run's file exists or the user gives no folder. If "runs/a/spill.w2p" is
// missing and the answer is "runs/b", the next round tries "runs/b/spill.w2p".
void Loader::FindRun(int i) {
  PortfolioItem& item = Loaded().item[i];
  m_result.working.currentItemIndex = static_cast<int16_t>(i);
  for (;;) {
    std::string folder = item.itemFolder;
    // The given folder is also written into the item, so the portfolio refers to the new place
    // from then on. It applies to later items even when their own folder would have worked.
    if (!m_remembered.empty()) {
      folder = m_remembered;
      item.itemFolder = folder;
    }
    m_result.working.currentRunDirectory = folder;
    m_result.working.currentRunName = item.itemRunName;
    const bool commandFile = item.itemModelType == kCommandFileRun;
    // A model type other than these two has no file extension to look for, so the file is refused.
    if (!commandFile && item.itemModelType != kPlotFileRun) throw ReadFailure{};
    const std::string path = folder + item.itemRunName + (commandFile ? ".cmd" : ".w2p");
    m_progress = (commandFile ? "Command file: " : "Checking W2 file:") + path;
    if (NamesExistingFile(path)) {
      if (commandFile) {
        CheckCommandFile(path);
      } else {
        CheckPlotFile(i, path);
      }
      return;
    }
    AskForFolder(commandFile ? "Command file: \r\n" + path + " not found.\n\rEnter new path:"
                             : "Plot file: " + path + " not found.\n\rEnter new path:",
                 commandFile, path);
  }
}

// Moves the item to the nearest segment boundary of its branch. The branch indexes the header's
// tables directly, so Repair must have brought it into range first.
void Loader::RepairLocation(int i, const RunHeader& header) {
  PortfolioItem& item = Loaded().item[i];
  const int32_t branch = base::ClampInt32(item.itemBranch);
  const int32_t first = header.branchUpstreamSegment[branch];
  const int32_t last = header.branchDownstreamSegment[branch];
  const double location = item.itemPlotOptions[1].Number();
  int32_t best = first;
  double bestDifference = 99999;
  // With boundaries at 0, 500 and 1200 for segments 2 to 4, a location of 800 is 300 from segment
  // 3 and 400 from segment 4, so segment 3 is taken. On a tie the earlier segment stays, because
  // the comparison is strict.
  for (int32_t seg = first; seg <= last; ++seg) {
    const double difference = std::fabs(header.segmentBoundaryDistance[seg] - location);
    if (difference < bestDifference) {
      bestDifference = difference;
      best = seg;
    }
  }
  const double distance = SingleValue(header.segmentBoundaryDistance[best]);
  item.itemPlotOptions[1] = distance;
  // Counted from 1 within the branch: segment 3 of a branch starting at 2 is position 2. The
  // distance is replaced in any case, but the user is told only when the position changes.
  const int32_t position = best - first + 1;
  if (item.itemPlotOptions[3].Number() != position) {
    Notice("Column location changed from " + base::NumberText(location) + " to " +
               base::NumberText(distance),
           false);
    item.itemPlotOptions[3] = position;
  }
}

// First brings the day into the run's range, then onto an output day if it lies too far from one.
// The caller says which option holds the day.
void Loader::RepairDay(int i, const RunHeader& header, int option, const char* rangeMessage,
                       const char* timeLabel) {
  PortfolioItem& item = Loaded().item[i];
  const double firstDay = header.runTimes[kFirstDayColumn];
  const double lastDay = header.runTimes[kEndDayColumn];
  double day = item.itemPlotOptions[option].Number();
  // A day outside the run goes to its first output day, also one after its end.
  if (day < firstDay || day > lastDay) {
    day = firstDay;
    item.itemPlotOptions[option] = day;
    Notice(rangeMessage);
  }
  std::string dayText = base::NumberText(day);
  const double nearest = NearestOutputDayFromText(dayText, OutputTimesOf(header, m_result.runHandle[i].value_or(RunHandle{}), item.itemModelType));
  // The tolerance is a quarter of the output interval. For output every 6 hours the interval is
  // 0.25 and the tolerance 0.0625, so 10.05 stays as it is while 10.1 is changed to 10.
  const double interval =
      header.runTimes[kIntervalDaysColumn] + header.runTimes[kIntervalHoursColumn] / 24;
  if (std::fabs(day - nearest) > interval / 4) {
    Notice(std::string(timeLabel) + base::NumberText(day) + " is not available. Changed to: " +
           base::NumberText(nearest));
    item.itemPlotOptions[option] = nearest;
  }
}

// The branch is settled before the location, which depends on it, and the day comes last. Items
// without a header pass through unchanged unless they are Traces.
void Loader::Repair(int i) {
  PortfolioItem& item = Loaded().item[i];
  // The branch, location and day repairs need the run's header, which only plot-file runs have.
  const std::optional<RunHeader>& header = m_result.runHeader[i];
  const bool located = item.itemPlotType == kProfile || item.itemPlotType == kTimeSeries ||
                       item.itemPlotType == kTimeDepth;
  if (header) {
    // A branch below 1 cannot index the run's tables; it is reset like one beyond the run's.
    if (item.itemBranch > header->branchCount || base::ClampInt32(item.itemBranch) < 1) {
      Notice("Branch not available, resetting to branch 1");
      item.itemBranch = 1;
      if (located) {
        item.itemPlotOptions[1] =
            SingleValue(header->segmentBoundaryDistance[header->branchUpstreamSegment[1]]);
        item.itemPlotOptions[3] = 1;
      }
    }
    if (located) RepairLocation(i, *header);
  }
  // A portfolio with a Traces item always fails to load. The check comes after the branch and
  // location repairs, so their notices are still shown.
  if (item.itemPlotType == kTraces) {
    Loaded().item[1].itemTraceName.clear();
    Loaded().item[kEditSlot].itemTraceName.clear();
    Fail(PortfolioLoadFailure::TracesItem, "Error loading portfolio");
  }
  if (!header) return;
  if (item.itemPlotType == kAnimation) {
    RepairDay(i, *header, 1, "Animation time step out of range, resetting to minimum",
              "Animation starting time: ");
  } else if (item.itemPlotType == kProfile) {
    RepairDay(i, *header, 2, "Profile time step out of range, resetting to minimum",
              "Profile time: ");
  }
}

LoadedPortfolio Loader::Run() {
  m_result.path = m_request.path;
  // A bare name is looked for in the data folder; a name containing a colon or a slash of either
  // kind is used as given.
  if (m_result.path.find_first_of(":\\/") == std::string::npos)
    m_result.path = base::JoinPath(m_request.dataFolder, m_result.path);
  try {
    auto lines = base::ReadLines(base::ResolvePath(base::ToNativePath(m_result.path)));
    // A missing file leaves the second line empty, as it always has; anything else is named.
    if (!lines) throw ReadFailure{lines.error().kind == base::FileError::NotFound ? "" : lines.error().message};
    base::LineCursor cursor(std::move(lines.value()));
    ReadWindowBlocks(cursor);
    ReadItems(cursor);
    // An item is found and repaired before the next one is looked at, so a failure leaves the
    // later items unchecked.
    for (int i = 1; i <= Loaded().itemCount; ++i) {
      FindRun(i);
      Repair(i);
    }
  } catch (const ReadFailure& failure) {
    // The window settings read up to the failure stay in the result; the items are dropped by
    // their count. The cleared path tells the caller that no portfolio file is current, and the
    // working folder goes back to the data folder.
    if (!failure.reason.empty()) m_progress = failure.reason;
    Loaded().itemCount = 0;
    m_result.working.currentRunDirectory = m_request.dataFolder;
    m_result.failure = base::Error<PortfolioLoadFailure>{
        PortfolioLoadFailure::Reading, "Error reading portfolio file\r" + m_progress, m_result.path};
    m_result.path.clear();
  } catch (const Stop&) {
    // The failure is recorded; the fields read and repaired before it stay.
  }
  return std::move(m_result);
}

}  // namespace

// Does not report failure by these two exceptions but in the result's failure field, which the
// caller must look at before using the items. The questions may be asked during the call.
LoadedPortfolio LoadPortfolio(const PortfolioLoadRequest& request, PortfolioQuestions& questions) {
  return Loader(request, questions).Run();
}

}  // namespace vesk
