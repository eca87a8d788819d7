#include "postprocessor/portfolio/PortfolioLoader.h"

#include <cmath>
#include <vector>

#include "platform/base/LineCursor.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/PortfolioFormat.h"
#include "postprocessor/portfolio/RunList.h"
#include "postprocessor/portfolio/RunSelection.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

constexpr double kMetresPerFoot = 0.3048;
// Elevations of plot-file Time Series items are stored as elevation + 5000 (depths as <= 0).
constexpr double kElevationOffset = 5000;

// Any failure of the file itself: too few lines, a value its field cannot hold, no version tag.
struct ReadFailure {
  std::string reason;
};

// The next line; running out of lines makes the file unreadable.
const std::string& NextLine(base::LineCursor& cursor) {
  const std::string* line = cursor.Next();
  if (!line) throw ReadFailure{};
  return *line;
}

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

void StoreAbsent(const FieldRef& field, Absent absent, double value) {
  if (absent == Absent::Empty) {
    if (auto* text = std::get_if<std::string*>(&field)) (*text)->clear();
    return;
  }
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

void Warn(const std::string& message) {
  base::MsgBox(message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
}

class Loader {
 public:
  void Run();

 private:
  enum class Outcome { Ok, Stopped };

  void ReadWindowBlocks(base::LineCursor& cursor);
  void ApplyFont(int w, const std::string& name, float size);
  void ApplyPlacement(int w, double top, double left, double width, double height);
  void AfterWindowLine(AfterLine after, PlotWindowSettings& s);
  void ReadItems(base::LineCursor& cursor);
  void AdaptItemUnits(PortfolioItem& item);
  Outcome FindRun(int i);
  Outcome CheckCommandFile(const std::string& path);
  Outcome CheckPlotFile(int i, const std::string& path);
  Outcome AskForFolder(const std::string& prompt, bool commandFile, const std::string& path);
  Outcome Repair(int i);
  void RepairLocation(int i);
  void RepairDay(int i, int option, const char* rangeMessage, const char* timeLabel);

  void FailReading();
  void FailLoading(const std::string& message);

  int m_version = 0;
  std::string m_fileUnits = "American";
  std::string m_remembered;
  std::string m_progress;
};

// Window numbers and plot types index the program's tables; a file with others is refused.
void CheckRange(const char* what, int16_t value, int16_t low, int16_t high) {
  if (value < low || value > high)
    throw ReadFailure{std::string(what) + " out of range (" + std::to_string(low) + " to " +
                      std::to_string(high) + "): " + std::to_string(value)};
}

bool UnitsDiffer(const std::string& fileUnits) { return fileUnits != portfolio.portfolioUnits; }

void Loader::ApplyFont(int w, const std::string& name, float size) {
  if (CurrentRunSelection().AcceptsFont(name, size)) {
    windowForms.plotWindowFont[w] = {name, size};
  } else {
    windowForms.plotWindowFont[w] = size == 6.0f ? windowForms.plotFormFont : windowForms.mainFormFont;
  }
}

void Loader::ApplyPlacement(int w, double top, double left, double width, double height) {
  // A width of at most 1 marks fractions of the screen; larger values are twips of an old file.
  if (width <= 1) {
    top *= windowForms.screenHeightTwips;
    height *= windowForms.screenHeightTwips;
    left *= windowForms.screenWidthTwips;
    width *= windowForms.screenWidthTwips;
  }
  PlotWindowSettings& s = portfolio.window[w];
  if (!base::ToInt32(left, s.windowLeft) || !base::ToInt32(width, s.windowWidth) ||
      !base::ToInt32(top, s.windowTop) || !base::ToInt32(height, s.windowHeight))
    throw ReadFailure{};
}

void Loader::AfterWindowLine(AfterLine after, PlotWindowSettings& s) {
  switch (after) {
    case AfterLine::None: break;
    case AfterLine::UnitCheck:
      if (!UnitsDiffer(m_fileUnits)) break;
      if (s.windowType == kAnimation) {
        s.xTitleDefault = s.yTitleDefault = s.xScaleDefault = s.yScaleDefault = 1;
      } else if (s.windowType == kProfile) {
        s.yTitleDefault = s.yScaleDefault = 1;
      }
      break;
    case AfterLine::SaveAxes:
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

void Loader::ReadWindowBlocks(base::LineCursor& cursor) {
  for (int w = 1; w <= kPlotWindows; ++w) {
    PlotWindowSettings& s = portfolio.window[w];
    s.savedXScaleDefault = s.savedYScaleDefault = 1;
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
      const std::string value = ValueOf(first ? held : NextLine(cursor));
      first = false;
      switch (line.role) {
        case WindowRole::FontSize: fontSize = static_cast<float>(base::ReadNumber(value)); break;
        case WindowRole::FontName: ApplyFont(w, base::Trim(value), fontSize); break;
        case WindowRole::Top: placement[0] = static_cast<float>(base::ReadNumber(value)); break;
        case WindowRole::Left: placement[1] = static_cast<float>(base::ReadNumber(value)); break;
        case WindowRole::Width: placement[2] = static_cast<float>(base::ReadNumber(value)); break;
        case WindowRole::Height:
          placement[3] = static_cast<float>(base::ReadNumber(value));
          ApplyPlacement(w, placement[0], placement[1], placement[2], placement[3]);
          break;
        case WindowRole::Field:
        case WindowRole::Smoothing: StoreValue(line.field(s, line.k), value, line.trimmed); break;
      }
      if (&line == &WindowBlockLines().front()) CheckRange("WINDOW TYPE", s.windowType, 0, kTraces);
      AfterWindowLine(line.after, s);
    }
  }
}

void Loader::AdaptItemUnits(PortfolioItem& item) {
  item.itemUseDefaultLocationText = 1;
  item.itemUseDefaultDepthText = 1;
  if (item.itemPlotType != kTimeSeries) return;
  const double factor = portfolio.portfolioUnits == "SI" ? kMetresPerFoot : 1 / kMetresPerFoot;
  const double stored = item.itemPlotOptions[2].Number();
  // An elevation of a plot-file run carries its offset, which is not a length to convert.
  if (stored > 0 && item.itemModelType == kPlotFileRun) {
    item.itemPlotOptions[2] = (stored - kElevationOffset) * factor + kElevationOffset;
  } else {
    item.itemPlotOptions[2] = stored * factor;
  }
}

void Loader::ReadItems(base::LineCursor& cursor) {
  const int16_t count = ReadInt16(ValueOf(NextLine(cursor)));
  if (count < 0 || count > kMaxItems)
    throw ReadFailure{"NUMBER OF ITEMS out of range (0 to 60): " + std::to_string(count)};
  portfolio.itemCount = count;
  for (int i = 1; i <= count; ++i) {
    PortfolioItem& item = portfolio.item[i];
    for (const ItemLineSpec& line : ItemBlockLines()) {
      if (line.fromVersion > m_version) {
        StoreAbsent(line.field(item, line.k), line.absent, line.absentValue);
        continue;
      }
      StoreValue(line.field(item, line.k), ValueOf(NextLine(cursor)), line.trimmed);
    }
    CheckRange("PLOT WINDOW", item.itemWindow, 1, kPlotWindows);
    CheckRange("PLOT TYPE", item.itemPlotType, kAnimation, kTraces);
    if (item.itemFolder.empty()) item.itemFolder = programSettings.dataFolder + "/";
    if (UnitsDiffer(m_fileUnits)) AdaptItemUnits(item);
  }
}

Loader::Outcome Loader::AskForFolder(const std::string& prompt, bool commandFile,
                                     const std::string& path) {
  const std::optional<std::string> answer = base::InputBox(prompt);
  if (!answer || answer->empty()) {
    runList.currentRunDirectory.clear();
    FailLoading(commandFile ? "Error loading portfolio\rCommand file:" + path
                            : "Error loading portfolio");
    CurrentRunSelection().dirbox1_Click();
    return Outcome::Stopped;
  }
  m_remembered = base::WithTrailingSeparator(*answer);
  portfolio.portfolioChanged = 1;
  return Outcome::Ok;
}

Loader::Outcome Loader::CheckCommandFile(const std::string& path) {
  auto read = base::ReadLines(base::ResolvePath(base::ToNativePath(path)));
  if (!read || read->size() < 4) throw ReadFailure{};
  const std::vector<std::string>& lines = read.value();
  const std::string& programFolder = programSettings.programFolder;
  const std::string plotFile = ExpandProgramFolder(lines[2], programFolder);
  m_progress = "Checking Plot file:" + plotFile;
  if (NamesExistingFile(plotFile)) {
    const std::string releaseFile = ExpandProgramFolder(lines[3], programFolder);
    m_progress = "Checking dam release file:" + releaseFile;
    if (NamesExistingFile(releaseFile)) {
      // No reader of command-file runs' data exists: such runs are listed and kept, but their
      // header stays empty and they cannot be plotted.
      m_progress.clear();
      return Outcome::Ok;
    }
  }
  FailLoading("Error loading portfolio");
  CurrentRunSelection().dirbox1_Click();
  return Outcome::Stopped;
}

Loader::Outcome Loader::CheckPlotFile(int i, const std::string& path) {
  PortfolioItem& item = portfolio.item[i];
  const RunHeader& header = runs.runHeader[i];
  m_progress.clear();
  // The reader has shown why the file cannot be read; the load then fails as a read failure.
  if (!ReadPlotFileHeader(base::ResolvePath(base::ToNativePath(path)), i)) throw ReadFailure{};
  const int32_t code = item.itemConstituent;
  const int32_t constituents = static_cast<int32_t>(header.runTimes[kConstituentCountColumn]);
  int32_t position = 0;
  if (code >= 22 && code <= 25) {
    position = code + constituents - 21;
    if (code == 25 && item.itemFileVariant == kVariantDrv1) position = 3;
  } else {
    for (int32_t k = 1; k <= constituents && k <= kMaxConstituents; ++k)
      if (header.constituentCode[k] == code) position = k;
  }
  if (position <= 0 || position > INT16_MAX) {
    FailLoading("Portfolio error, constituent not available");
    return Outcome::Stopped;
  }
  item.itemConstituentPosition = static_cast<int16_t>(position);
  return Outcome::Ok;
}

Loader::Outcome Loader::FindRun(int i) {
  PortfolioItem& item = portfolio.item[i];
  runList.currentItemIndex = static_cast<int16_t>(i);
  for (;;) {
    std::string folder = item.itemFolder;
    if (!m_remembered.empty()) {
      folder = m_remembered;
      item.itemFolder = folder;
    }
    runList.currentRunDirectory = folder;
    runList.currentRunName = item.itemRunName;
    const bool commandFile = item.itemModelType == kCommandFileRun;
    if (!commandFile && item.itemModelType != kPlotFileRun) throw ReadFailure{};
    const std::string path = folder + item.itemRunName + (commandFile ? ".cmd" : ".w2p");
    m_progress = (commandFile ? "Command file: " : "Checking W2 file:") + path;
    if (NamesExistingFile(path)) {
      return commandFile ? CheckCommandFile(path) : CheckPlotFile(i, path);
    }
    const std::string prompt = commandFile
                                   ? "Command file: \r\n" + path + " not found.\n\rEnter new path:"
                                   : "Plot file: " + path + " not found.\n\rEnter new path:";
    if (AskForFolder(prompt, commandFile, path) == Outcome::Stopped) return Outcome::Stopped;
  }
}

void Loader::RepairLocation(int i) {
  PortfolioItem& item = portfolio.item[i];
  const RunHeader& header = runs.runHeader[i];
  const int32_t branch = base::ClampInt32(item.itemBranch);
  const int32_t first = header.branchUpstreamSegment[branch];
  const int32_t last = header.branchDownstreamSegment[branch];
  const double location = item.itemPlotOptions[1].Number();
  int32_t best = first;
  double bestDifference = 99999;
  for (int32_t seg = first; seg <= last; ++seg) {
    const double difference = std::fabs(header.segmentBoundaryDistance[seg] - location);
    if (difference < bestDifference) {
      bestDifference = difference;
      best = seg;
    }
  }
  const double distance = SingleValue(header.segmentBoundaryDistance[best]);
  item.itemPlotOptions[1] = distance;
  const int32_t position = best - first + 1;
  if (item.itemPlotOptions[3].Number() != position) {
    base::MsgBox("Column location changed from " + base::NumberText(location) + " to " +
                 base::NumberText(distance));
    item.itemPlotOptions[3] = position;
  }
}

void Loader::RepairDay(int i, int option, const char* rangeMessage, const char* timeLabel) {
  PortfolioItem& item = portfolio.item[i];
  const RunHeader& header = runs.runHeader[i];
  const double firstDay = header.runTimes[kFirstDayColumn];
  const double lastDay = header.runTimes[kEndDayColumn];
  double day = item.itemPlotOptions[option].Number();
  // A day outside the run goes to its first output day, also one after its end.
  if (day < firstDay || day > lastDay) {
    day = firstDay;
    item.itemPlotOptions[option] = day;
    Warn(rangeMessage);
  }
  std::string dayText = base::NumberText(day);
  const double nearest = NearestOutputDayFromText(dayText, i);
  const double interval =
      header.runTimes[kIntervalDaysColumn] + header.runTimes[kIntervalHoursColumn] / 24;
  if (std::fabs(day - nearest) > interval / 4) {
    Warn(std::string(timeLabel) + base::NumberText(day) + " is not available. Changed to: " +
         base::NumberText(nearest));
    item.itemPlotOptions[option] = nearest;
  }
}

Loader::Outcome Loader::Repair(int i) {
  PortfolioItem& item = portfolio.item[i];
  if (item.itemPlotType == kTraces) {
    FailLoading("Error loading portfolio");
    CurrentRunSelection().dirbox1_Click();
    portfolio.item[1].itemTraceName.clear();
    portfolio.item[kEditSlot].itemTraceName.clear();
    return Outcome::Stopped;
  }
  // The remaining repairs need the run's header, which only plot-file runs have.
  if (item.itemModelType != kPlotFileRun) return Outcome::Ok;
  const RunHeader& header = runs.runHeader[i];
  const bool located = item.itemPlotType == kProfile || item.itemPlotType == kTimeSeries ||
                       item.itemPlotType == kTimeDepth;
  // A branch below 1 cannot index the run's tables; it is reset like one beyond the run's.
  if (item.itemBranch > header.branchCount || base::ClampInt32(item.itemBranch) < 1) {
    Warn("Branch not available, resetting to branch 1");
    item.itemBranch = 1;
    if (located) {
      item.itemPlotOptions[1] =
          SingleValue(header.segmentBoundaryDistance[header.branchUpstreamSegment[1]]);
      item.itemPlotOptions[3] = 1;
    }
  }
  if (located) RepairLocation(i);
  if (item.itemPlotType == kAnimation) {
    RepairDay(i, 1, "Animation time step out of range, resetting to minimum",
              "Animation starting time: ");
  } else if (item.itemPlotType == kProfile) {
    RepairDay(i, 2, "Profile time step out of range, resetting to minimum", "Profile time: ");
  }
  return Outcome::Ok;
}

void Loader::FailLoading(const std::string& message) {
  Warn(message);
  portfolio.itemCount = 0;
  programFlags.ignoreEvents = 0;
}

void Loader::FailReading() {
  portfolio.itemCount = 0;
  runList.currentRunDirectory = programSettings.dataFolder;
  programFlags.ignoreEvents = 0;
  Warn("Error reading portfolio file\r" + m_progress);
  portfolio.portfolioPath.clear();
  CurrentRunSelection().SetPortfolioCaption("New Portfolio");
}

void Loader::Run() {
  programFlags.ignoreEvents = 1;
  std::string& path = portfolio.portfolioPath;
  if (path.find_first_of(":\\/") == std::string::npos)
    path = base::JoinPath(programSettings.dataFolder, path);
  try {
    auto lines = base::ReadLines(base::ResolvePath(base::ToNativePath(path)));
    if (!lines) throw ReadFailure{};
    base::LineCursor cursor(std::move(lines.value()));
    ReadWindowBlocks(cursor);
    ReadItems(cursor);
    for (int i = 1; i <= portfolio.itemCount; ++i) {
      if (FindRun(i) == Outcome::Stopped || Repair(i) == Outcome::Stopped) return;
    }
  } catch (const ReadFailure& failure) {
    if (!failure.reason.empty()) m_progress = failure.reason;
    FailReading();
    return;
  }
  programFlags.ignoreEvents = 0;
}

}  // namespace

void LoadPortfolio() { Loader().Run(); }

}  // namespace vesk
