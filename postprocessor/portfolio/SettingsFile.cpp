#include "postprocessor/portfolio/SettingsFile.h"

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/base/TextFile.h"
#include "postprocessor/portfolio/RunList.h"
#include "postprocessor/portfolio/SettingsItemReader.h"
#include "postprocessor/state.h"

namespace vesk {
namespace {

constexpr char kFormSetup[] = "FORMSETUP";
constexpr char kSeparator[] = "-----";

std::string SettingsPath() { return base::JoinPath(programSettings.dataFolder, "vesk.ini"); }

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

void ReadPlacement(SettingsItemReader& reader) {
  double v[4];  // left, top, width, height
  for (double& value : v) value = NeedNumber(reader);
  if (v[0] + v[2] > windowForms.screenWidthTwips || v[1] + v[3] > windowForms.screenHeightTwips)
    return;  // off the screen: the window stays where start-up put it
  int32_t placed[4];
  for (int k = 0; k < 4; ++k)
    if (!base::ToInt32(v[k], placed[k])) return;
  programSettings.portfolioFormLeft = placed[0];
  programSettings.portfolioFormTop = placed[1];
  programSettings.portfolioFormWidth = placed[2];
  programSettings.portfolioFormHeight = placed[3];
}

void ReadUnits(SettingsItemReader& reader) {
  const std::string line = NeedLine(reader);
  if (line == "SI") {
    portfolio.portfolioUnits = "SI";
    programSettings.siUnits = 1;
    programSettings.kmDistances = 1;
  } else if (line == "American") {
    portfolio.portfolioUnits = "American";
    programSettings.siUnits = 0;
    programSettings.kmDistances = 0;
  } else {
    programSettings.siUnits = NeedInt16(base::ReadNumber(line));
    if (programSettings.siUnits == 1) portfolio.portfolioUnits = "SI";
    programSettings.kmDistances = NeedInt16(NeedNumber(reader));
  }
}

void ReadRecentLists(SettingsItemReader& reader) {
  std::string line;
  while (recentLists.recentPortfolioCount < kRecentPortfolioSlots && reader.Line(line)) {
    if (line == kSeparator) break;
    recentLists.recentPortfolios[++recentLists.recentPortfolioCount] = line;
  }
  while (reader.Line(line)) {
    if (recentLists.recentRunFileCount == kRecentRunFileSlots) break;
    if (line == kSeparator || base::Trim(line).empty() || !NamesExistingFile(line)) continue;
    recentLists.recentRunFiles[++recentLists.recentRunFileCount] = line;
  }
}

void Read(SettingsItemReader& reader) {
  const std::string first = NeedLine(reader);
  if (first == kFormSetup) {
    ReadPlacement(reader);
    portfolio.portfolioPath = NeedLine(reader);
  } else {
    portfolio.portfolioPath = first;
  }
  if (reader.AtEnd()) return;
  ReadUnits(reader);
  if (reader.AtEnd()) return;
  std::string surfer;
  if (reader.Item(surfer) && base::ToUpper(surfer) == "SURFER") programSettings.surferEnabled = 1;
  ReadRecentLists(reader);
}

// A portfolio directly in the data folder is kept as its bare name; the loader finds it there.
std::string StoredPortfolioPath(const std::string& path) {
  const std::string& folder = programSettings.dataFolder;
  for (const char separator : {'/', '\\'}) {
    const std::string prefix = folder + separator;
    const size_t at = path.find(prefix);
    if (folder.empty() || at == std::string::npos) continue;
    const std::string rest = path.substr(at + prefix.size());
    if (rest.find_first_of("/\\") == std::string::npos) return rest;
  }
  return path;
}

}  // namespace

bool ReadSettingsFile() {
  portfolio.portfolioPath.clear();
  portfolio.portfolioUnits = "American";
  programSettings.siUnits = programSettings.kmDistances = programSettings.surferEnabled = 0;
  recentLists.recentPortfolioCount = recentLists.recentRunFileCount = 0;
  const std::string path = SettingsPath();
  if (!base::FileExists(path)) return false;
  auto bytes = base::ReadBytes(path);
  try {
    if (!bytes) throw Corrupt{};
    SettingsItemReader reader(std::move(bytes.value()));
    Read(reader);
  } catch (const Corrupt&) {
    base::MsgBox("Error reading vesk.ini file.\rFile may be corrupt.", base::MsgButtons::OK,
                 base::MsgIcon::Exclamation);
  }
  return true;
}

bool WriteSettingsFile() {
  portfolio.portfolioPath = StoredPortfolioPath(portfolio.portfolioPath);
  base::LineFileWriter file(SettingsPath());
  file.Line(kFormSetup);
  file.Line(base::NumberText(programSettings.portfolioFormLeft));
  file.Line(base::NumberText(programSettings.portfolioFormTop));
  file.Line(base::NumberText(programSettings.portfolioFormWidth));
  file.Line(base::NumberText(programSettings.portfolioFormHeight));
  file.Line(portfolio.portfolioPath);
  file.Line(portfolio.portfolioUnits);
  file.Line(programSettings.surferEnabled == 1 ? "SURFER" : "NOSURFER");
  for (int i = 1; i <= recentLists.recentPortfolioCount; ++i)
    file.Line(recentLists.recentPortfolios[i]);
  file.Line(kSeparator);
  for (int i = 1; i <= recentLists.recentRunFileCount; ++i) file.Line(recentLists.recentRunFiles[i]);
  return file.Commit().ok();
}

}  // namespace vesk
