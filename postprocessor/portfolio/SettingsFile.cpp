/*
 * Reads and writes vesk.ini, the settings kept between sessions. The file has no keys, so position
 * alone gives a line its meaning, and Read and WriteSettingsFile must keep the same order:
 * placement, portfolio path, units, SURFER word, recent portfolios, separator, recent run files.
 * The Need helpers throw Corrupt when a required value is absent or does not fit, and
 * ReadSettingsFile turns that into an error result.
 */
#include "postprocessor/portfolio/SettingsFile.h"

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/PathKind.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/SettingsItemReader.h"

namespace vesk {
namespace {

constexpr char kFormSetup[] = "FORMSETUP";
constexpr char kSeparator[] = "-----";

std::string SettingsPath(const std::string& dataFolder) { return base::JoinPath(dataFolder, "vesk.ini"); }

// Carries no data and stays inside this source: ReadSettingsFile catches it around the whole
// parse.
struct Corrupt {};

std::string NeedLine(SettingsItemReader& reader) {
  std::string line;
  if (!reader.Line(line)) throw Corrupt{};
  return line;
}

double NeedNumber(SettingsItemReader& reader) {
  double value = 0;
  if (!reader.NumberItem(value)) throw Corrupt{};
  return value;
}

int16_t NeedInt16(double value) {
  int16_t result = 0;
  if (!base::ToInt16(value, result)) throw Corrupt{};
  return result;
}

void ReadPlacement(SettingsItemReader& reader, ScreenTwips screen, SettingsFileContents& contents) {
  double v[4];  // left, top, width, height
  // All four numbers are consumed before any test, so the reader stands at the portfolio path even
  // when the placement is then dropped.
  for (double& value : v) value = NeedNumber(reader);
  // On a screen 15360 wide, left 9000 with width 8000 ends at 17000 and is refused; a window that
  // ends exactly at the edge is accepted.
  if (v[0] + v[2] > screen.width || v[1] + v[3] > screen.height)
    return;  // off the screen: the window stays where start-up put it
  FormPlacement placed;
  if (!base::ToInt32(v[0], placed.left) || !base::ToInt32(v[1], placed.top) ||
      !base::ToInt32(v[2], placed.width) || !base::ToInt32(v[3], placed.height))
    return;
  contents.portfolioForm = placed;
}

// Accepts a unit word, which sets both flags, or two numbers, the first for siUnits and the second
// for kmDistances. The words are matched exactly, including case.
void ReadUnits(SettingsItemReader& reader, SettingsFileContents& contents) {
  const std::string line = NeedLine(reader);
  if (line == "SI") {
    contents.portfolioUnits = "SI";
    contents.siUnits = 1;
    contents.kmDistances = 1;
  } else if (line == "American") {
    contents.portfolioUnits = "American";
    contents.siUnits = 0;
    contents.kmDistances = 0;
  } else {
    contents.siUnits = NeedInt16(base::ReadNumber(line));
    // With any other number portfolioUnits keeps the value it had.
    if (contents.siUnits == 1) contents.portfolioUnits = "SI";
    contents.kmDistances = NeedInt16(NeedNumber(reader));
  }
}

void ReadRecentLists(SettingsItemReader& reader, RecentLists& recent) {
  std::string line;
  // The count is tested before a line is taken, so a full list of ten leaves the separator unread
  // for the next loop.
  while (recent.recentPortfolioCount < kRecentPortfolioSlots && reader.Line(line)) {
    if (line == kSeparator) break;
    recent.recentPortfolios[++recent.recentPortfolioCount] = line;
  }
  while (reader.Line(line)) {
    if (recent.recentRunFileCount == kRecentRunFileSlots) break;
    // Skips the separator left over after a full portfolio list, and drops run files that are
    // gone. Portfolios above are taken without such a test.
    if (line == kSeparator || base::Trim(line).empty() || !NamesExistingFile(line)) continue;
    recent.recentRunFiles[++recent.recentRunFileCount] = line;
  }
}

void Read(SettingsItemReader& reader, ScreenTwips screen, SettingsFileContents& contents) {
  const std::string first = NeedLine(reader);
  // Without the FORMSETUP marker the first line is itself the portfolio path, and portfolioForm
  // stays unset.
  if (first == kFormSetup) {
    ReadPlacement(reader, screen, contents);
    contents.portfolioPath = NeedLine(reader);
  } else {
    contents.portfolioPath = first;
  }
  // A file may end after the path or after the units; the remaining contents then keep their
  // defaults.
  if (reader.AtEnd()) return;
  ReadUnits(reader, contents);
  if (reader.AtEnd()) return;
  std::string surfer;
  // Another word, such as the NOSURFER that WriteSettingsFile puts here, is consumed and leaves
  // surferEnabled as it was.
  if (reader.Item(surfer) && base::ToUpper(surfer) == "SURFER") contents.surferEnabled = 1;
  ReadRecentLists(reader, contents.recent);
}

// A portfolio directly in the data folder is kept as its bare name; the loader finds it there.
std::string StoredPortfolioPath(const std::string& path, const std::string& folder) {
  for (const char separator : {'/', '\\'}) {
    const std::string prefix = folder + separator;
    const size_t at = path.find(prefix);
    // An empty folder would make the prefix a bare separator, which almost every full path
    // contains.
    if (folder.empty() || at == std::string::npos) continue;
    const std::string rest = path.substr(at + prefix.size());
    // With folder "C:\vesk", "C:\vesk\a.pf" is stored as "a.pf", while "C:\vesk\old\a.pf" keeps
    // its full path because the rest still holds a separator.
    if (rest.find_first_of("/\\") == std::string::npos) return rest;
  }
  return path;
}

}  // namespace

std::optional<SettingsFileRead> ReadSettingsFile(const std::string& dataFolder, ScreenTwips screen) {
  const std::string path = SettingsPath(dataFolder);
  // A missing file is no error: nullopt lets the caller tell it from a file that exists but cannot
  // be read.
  if (base::KindOfPath(path) == base::PathKind::Missing) return std::nullopt;
  SettingsFileRead read;
  // Read by lines, so that a file of one endless line is refused before it fills the memory; a
  // FIFO, a device or a folder is refused with words that say which.
  const auto lines = base::ReadLines(path);
  if (!lines) {
    read.error = base::Error<SettingsFileError>{SettingsFileError::CannotRead,
                                                "Error reading vesk.ini file.\r" + lines.error().message, path};
    return read;
  }
  std::string bytes;
  // The item reader works on one string, so the lines are joined again with a uniform line end.
  for (const std::string& line : lines.value()) (bytes += line) += '\n';
  try {
    SettingsItemReader reader(std::move(bytes));
    Read(reader, screen, read.contents);
  } catch (const Corrupt&) {
    // Contents read before the bad value stay in the result beside the error.
    read.error = base::Error<SettingsFileError>{
        SettingsFileError::Corrupt, "Error reading vesk.ini file.\rFile may be corrupt.", path};
  }
  return read;
}

base::Status<SettingsFileError> WriteSettingsFile(const std::string& dataFolder,
                                                  const SettingsFileContents& contents) {
  // FORMSETUP must be followed by four numbers, so an unset placement is written with the default
  // values and the path stays on line six.
  const FormPlacement placement = contents.portfolioForm.value_or(FormPlacement{});
  const RecentLists& recent = contents.recent;
  base::LineFileWriter file(SettingsPath(dataFolder));
  file.Line(kFormSetup);
  file.Line(base::NumberText(placement.left));
  file.Line(base::NumberText(placement.top));
  file.Line(base::NumberText(placement.width));
  file.Line(base::NumberText(placement.height));
  file.Line(StoredPortfolioPath(contents.portfolioPath, dataFolder));
  // One word stands for siUnits and kmDistances together; ReadUnits sets both from it.
  file.Line(contents.portfolioUnits);
  file.Line(contents.surferEnabled == 1 ? "SURFER" : "NOSURFER");
  for (int i = 1; i <= recent.recentPortfolioCount; ++i) file.Line(recent.recentPortfolios[i]);
  // Written even when a list is empty, since without it the run files would be read back as
  // portfolios.
  file.Line(kSeparator);
  for (int i = 1; i <= recent.recentRunFileCount; ++i) file.Line(recent.recentRunFiles[i]);
  if (!file.Commit())
    return base::Error<SettingsFileError>{SettingsFileError::WriteFailed,
                                          "Error while writing vesk.ini file.", SettingsPath(dataFolder)};
  return {};
}

}  // namespace vesk
