/*
 * Builds the text of a run's plot-output control file in memory, then writes it in one call. The
 * lines are a fixed heading block with the plot start and run name filled in, followed by switch
 * lines whose names and order depend on the model version. The switch names sit in tables that are
 * appended one after another, so the order of the AddSwitches calls is the order in the file. The
 * writing function adds nothing to the lines and hands back the file error, if there is one.
 */
#include "interface/modelfiles/VeskControlFile.h"

#include <array>
#include <string_view>

#include "interface/modelfiles/FieldWriters.h"
#include "platform/base/Numbers.h"

namespace tez {
namespace {

// The array sizes are written by hand. A name added without raising the size does not compile,
// while a size larger than the list leaves empty names, which would come out as switch lines with
// no name before OFF.
constexpr std::array<std::string_view, 54> kSwitchesFirst = {
    "TISSIN",  "TISSOUT", "PO4AR",  "PO4AG",  "PO4AP",  "PO4ER",  "PO4EG",  "PO4EP",   "PO4POM", "PO4DOM", "PO4OM",
    "PO4SED",  "PO4SOD",  "PO4SET", "NH4NITR", "NH4AR", "NH4AG",  "NH4AP",  "NH4ER",   "NH4EG",  "NH4EP",  "NH4POM",
    "NH4DOM",  "NH4OM",   "NH4SED", "NH4SOD", "NO3DEN", "NO3AG",  "NO3EG",  "NO3SED",  "DSIAG",  "DSIEG",  "DSIPIS",
    "DSISED",  "DSISOD",  "DSISET", "PSIAM",  "PSINET", "PSIDK",  "FESET",  "FESED",   "LDOMDK", "LRDOM",  "RDOMDK",
    "LDOMAP",  "LDOMEP",  "LPOMDK", "LRPOM",  "RPOMDK", "LPOMAP", "LPOMEP", "LPOMSET", "RPOMSET", "CBODDK"};
constexpr std::array<std::string_view, 4> kOxygenSwitches = {"DOAP", "DOEP", "DOAR", "DOER"};
// The same four names as kOxygenSwitches with the middle two exchanged. One of the two tables is
// used per file, so no name appears twice.
constexpr std::array<std::string_view, 4> kOxygenSwitchesMiddle = {"DOAP", "DOAR", "DOEP", "DOER"};
constexpr std::array<std::string_view, 15> kSwitchesSecond = {"DOPOM",  "DODOM", "DOOM",  "DONITR", "DOCBOD",
                                                              "DOREAR", "DOSED", "DOSOD", "TICAG",  "TICEG",
                                                              "SEDDK",  "SEDAS", "SEDLPOM", "SEDSET", "SODDK"};
constexpr std::array<std::string_view, 66> kSwitchesLatest = {
    "LDOMPAP", "LDOMPeP", "LPOMpAP", "LPOMPNS",  "RPOMPNS",   "LDOMnAP",   "LDOMneP", "LPOMnAP", "LPOMnNS",
    "RPOMnNS", "SEDDp",   "SEDASp",  "SEDOMSp",  "SEDNSp",    "lpomepp",   "SEDDn",   "SEDASn",  "SEDOMSn",
    "SEDNSn",  "lpomepn", "SEDDc",   "SEDASc",   "SEDOMSc",   "SEDNSc",    "lpomepc", "SEDNO3",  "PO4MR",
    "PO4MG",   "NH4MR",   "NH4MG",   "LDOMMAC",  "RPOMMAC",   "LPOMMAC",   "DOMP",    "DOMR",    "TICMC",
    "BODNS",   "SEDCB",   "SEDCBP",  "SEDCBN",   "SEDCBC",    "SEDBR",     "SEDBRP",  "SEDBRN",  "SEDBRC",
    "CBODNSP", "CBODNSN", "CO2REAER", "doh2s",   "doch4",     "h2sreaer",  "ch4reaer", "h2sd",   "ch4d",
    "sdinc",   "sdinn",   "sdinp",   "dosedia",  "fe2d",      "dofe2",     "sdinFeOOH", "sdinMnO2", "Mn2d",
    "doMn2",   "sedd1",   "sedd2"};

// A switch line: the name in columns 1-13, "OFF" in 14-16.
std::string SwitchLine(std::string_view name) {
  std::string line(name);
  // Blanks bring OFF to column 14, so DOAP gets nine of them. A name over 13 characters would be
  // cut here without notice.
  line.resize(13, ' ');
  return line + "OFF";
}

template <size_t N>
void AddSwitches(std::vector<std::string>& lines, const std::array<std::string_view, N>& names) {
  for (std::string_view name : names) lines.push_back(SwitchLine(name));
}

}  // namespace

std::vector<std::string> VeskControlLines(ModelVersion version, const std::string& startDayText,
                                          const std::string& runName) {
  // A start day text of "90.123" gives 90.623, which then has to fit the eight-column field under
  // START.
  double start = base::ReadNumber(startDayText) + 0.5;
  // A start too large for its field is written whole rather than cut into another day.
  const FieldText field = RightJustifyReal(8, start);
  const std::string startField = field ? field.value() : base::FormatPattern(start, "0.###");
  std::vector<std::string> lines = {"VESK CONTROL FILE",
                                    "",
                                    "VESK OUTPUT",
                                    "OUTPUT        ON",
                                    "",
                                    "VESK PLOT  START    DAYS   HOURS",
                                    std::string(8, ' ') + startField + "       0" + "       6",
                                    "",
                                    "VESK PLOT FILE.........................VESKFN...................................",
                                    "Wb 1    " + runName,
                                    ""};
  AddSwitches(lines, kSwitchesFirst);
  const bool middleOrder = version == ModelVersion::v3_6 || version == ModelVersion::v3_71 || version == ModelVersion::v3_72;
  AddSwitches(lines, middleOrder ? kOxygenSwitchesMiddle : kOxygenSwitches);
  AddSwitches(lines, kSwitchesSecond);
  // These follow the 73 switches that the other versions get, so a v4.0 file ends with 139 switch
  // lines.
  if (version == ModelVersion::v4_0) AddSwitches(lines, kSwitchesLatest);
  return lines;
}

base::Status<base::FileError> WriteVeskControlFile(const std::string& path, ModelVersion version,
                                                   const std::string& startDayText, const std::string& runName) {
  return base::WriteLines(path, VeskControlLines(version, startDayText, runName));
}

}  // namespace tez
