/*
 * Builds a table that sets chosen input values of several control files side by side, one
 * tab-separated row per variable and one column per file. A first pass over the files finds how
 * many algae, epiphyte and CBOD groups each has, since the largest count fixes how many rows a
 * repeated card needs. Then each card group appends its labelled rows and adds one cell per file
 * to them, in the order of the files, which is also the order of the header. The first failure
 * ends the comparison and no partial table is returned.
 */
#include "interface/modelfiles/ControlFileComparison.h"

#include <algorithm>
#include <optional>

#include "interface/modelfiles/PathHelpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace tez {
namespace {

// Tells which count of the control file sets the number of data lines below a card's title.
enum class GroupCount { None, Algae, Epiphytes, Cbod };

// The place of a name in variables is its field number on the data line, counted from 1. Field 0,
// columns 1 to 8, is not shown. In GRID, NWB is therefore read from columns 9 to 16 and NBR from
// 17 to 24. Inserting or reordering names moves the values they are paired with.
struct CompareGroup {
  const char* title;
  GroupCount count;  // None: the first data line only
  std::vector<const char*> variables;
};

// The card groups in the order of the table. "OM RATE" is read twice, as the table always had it.
const std::vector<CompareGroup>& CompareGroups() {
  static const std::vector<CompareGroup> groups = {
      {"GRID", GroupCount::None, {"NWB", "NBR", "IMX", "KMX"}},
      {"IN/OUTFLOW", GroupCount::None, {"NTR", "NST", "NIW", "NWD", "NGT", "NSP", "NPI", "NPU"}},
      {"CONSTITUENTS", GroupCount::None, {"NCG", "NSS", "NAL", "NEP", "NBOD"}},
      {"TIME CON", GroupCount::None, {"TMSTRT", "TMEND", "YEAR"}},
      {"DLT CON", GroupCount::None, {"NDLT", "DLTMIN"}},
      {"DLT LIMIT", GroupCount::None, {"VISC", "CELC"}},
      {"LOCATION", GroupCount::None, {"LAT", "LONG", "EBOT", "BS", "BE", "JBDN"}},
      {"INIT CND", GroupCount::None, {"T2I", "ICEI", "WTYPEC"}},
      {"CALCULAT", GroupCount::None, {"VBC", "EBC", "MBC", "PQC", "EVC", "PRC"}},
      {"DEAD SEA", GroupCount::None, {"WINDC", "QINC", "QOUTC", "HEATC"}},
      {"HEAT EXCH", GroupCount::None, {"SLHTC", "SROC", "RHEVAP", "METIC", "FETCHC", "AFW", "BFW", "CFW", "WINDH"}},
      {"ICE COVER", GroupCount::None, {"ICEC", "SLICEC", "ALBEDO", "HWICE", "BICE", "GICE", "ICEMIN", "ICET2"}},
      {"TRANSPORT", GroupCount::None, {"SLTRC", "THETA"}},
      {"HYD COEF", GroupCount::None, {"AX", "DX", "CBHE", "TSED", "FI", "TSEDF", "FRICC"}},
      {"EDDY VISC", GroupCount::None, {"AZC", "AZSLC", "AZMAX"}},
      {"CST COMP", GroupCount::None, {"CCC", "LIMC", "CUF"}},
      {"EX COEF", GroupCount::None, {"EXH2O", "EXSS", "EXOM", "BETA", "EXC", "EXIC"}},
      {"ALGAL RATE", GroupCount::Algae, {"AG", "AR", "AE", "AM", "AS", "AHSP", "AHSN", "AHSSI", "ASAT"}},
      {"ALGAL TEMP", GroupCount::Algae, {"AT1", "AT2", "AT3", "AT4", "AK1", "AK2", "AK3", "AK4"}},
      {"ALG STOICH", GroupCount::Algae, {"ALGP", "ALGN", "ALGC", "ALGSI", "ALCHLA", "ALPOM", "ANEQN", "ANPR"}},
      {"EPIPHYTE", GroupCount::Epiphytes, {"EPIC"}},
      {"EPI INIT", GroupCount::Epiphytes, {"EPICI"}},
      {"EPI RATE", GroupCount::Epiphytes, {"EG", "ER", "EE", "EM", "EB", "EHSP", "EHSN", "EHSSI"}},
      {"EPI HALF", GroupCount::Epiphytes, {"ESAT", "EHS", "ENEQN", "ENPR"}},
      {"EPI TEMP", GroupCount::Epiphytes, {"ET1", "ET2", "ET3", "ET4", "EK1", "EK2", "EK3", "EK4"}},
      {"EPI STOICH", GroupCount::Epiphytes, {"EP", "EN", "EC", "ESI", "ECHLA", "EPOM"}},
      {"DOM", GroupCount::None, {"LDOMDK", "RDOMDK", "LRDDK"}},
      {"POM", GroupCount::None, {"LPOMDK", "RPOMDK", "LRPDK", "POMS"}},
      {"OM STOICH", GroupCount::None, {"ORGP", "ORGN", "ORGC", "ORGSI"}},
      {"OM RATE", GroupCount::None, {"OMT1", "OMT2", "OMK1", "OMK2"}},
      {"CBOD  ", GroupCount::Cbod, {"KBOD", "TBOD", "RBOD"}},
      {"CBOD STOI", GroupCount::Cbod, {"BODP", "BODN", "BODC"}},
      {"PHOSPHOR", GroupCount::None, {"PO4R", "PARTP"}},
      {"AMMONIUM", GroupCount::None, {"NH4R", "NH4DK"}},
      {"NH4 RATE", GroupCount::None, {"NH4T1", "NH4T2", "NH4K1", "NH4K2"}},
      {"NITRATE", GroupCount::None, {"NO3DK", "NO3S"}},
      {"NO3 RATE", GroupCount::None, {"NO3T1", "NO3T2", "NO3K1", "NO3K2"}},
      {"SILICA", GroupCount::None, {"DSIR", "PSIS", "PSIDK", "PARTSI"}},
      {"IRON", GroupCount::None, {"FER", "FES"}},
      {"SED CO2", GroupCount::None, {"CO2R"}},
      {"STOICH 1", GroupCount::None, {"O2NH4", "O2OM"}},
      {"STOICH 2", GroupCount::Algae, {"O2AR", "O2AG"}},
      {"STOICH 3", GroupCount::Epiphytes, {"O2ER", "O2EG"}},
      {"O2 LIMIT", GroupCount::None, {"O2LIM"}},
      {"SEDIMENT", GroupCount::None, {"SEDC", "SEDPRC", "SEDCI", "SEDK", "FSOD", "FSED"}},
      {"SOD RATE", GroupCount::None, {"SODT1", "SODT2", "SODK1", "SODK2"}},
      {"OM RATE", GroupCount::None, {"OMT1", "OMT2", "OMK1", "OMK2"}},
      {"REAERATION", GroupCount::None, {"TYPE", "EQN#", "COEF1", "COEF2", "COEF3", "COEF4"}},
  };
  return groups;
}

const char* GroupLabel(GroupCount count) {
  switch (count) {
    case GroupCount::Algae: return "Alg";
    case GroupCount::Epiphytes: return "Epi";
    case GroupCount::Cbod: return "Cbod";
    case GroupCount::None: break;
  }
  return "";
}

// Field k of a data line: columns 8k+1 to 8k+8 as written; a line that ends early gives less.
std::string Field(const std::string& line, size_t k) {
  // On a line of 20 characters, field 1 gives columns 9 to 16, field 2 the four characters left,
  // and field 3 an empty string. The length test is needed because substr throws when the start
  // lies beyond the end.
  const size_t start = 8 * k;
  return start < line.size() ? line.substr(start, 8) : "";
}

// The model knows a card by the first 8 characters of its title line, so real files write
// "IN/OUTFL" and "CONSTITU" where the table spells the titles out.
constexpr size_t kCardNameWidth = 8;

// Padding makes short names compare as whole names: "DOM" becomes "DOM" and five spaces, so a line
// starting "DOMAIN" does not match. It also keeps "CBOD" apart from "CBOD STOI", which is cut to
// "CBOD STO". Case and leading spaces count.
std::string CardName(const std::string& text) {
  std::string name = text.substr(0, std::min(text.size(), kCardNameWidth));
  name.resize(kCardNameWidth, ' ');
  return name;
}

// A card's title line has the card's name and is not a switch line, which holds " ON" or " OFF".
bool IsTitleLine(const std::string& line, const std::string& title) {
  return CardName(line) == CardName(title) && line.find(" ON") == std::string::npos &&
         line.find(" OFF") == std::string::npos;
}

// The first matching line wins, so a title listed twice in the groups gives the same values twice.
// A file without the card gives nullopt, which the caller turns into blank cells rather than a
// failure.
std::optional<size_t> TitleLine(const ComparedFile& file, const std::string& title) {
  for (size_t i = 0; i < file.lines.size(); ++i) {
    if (IsTitleLine(file.lines[i], title)) return i;
  }
  return std::nullopt;
}

// Keeps the original error as the kind, so callers can still read its number, and adds the text
// meant for display.
base::Error<RunError> Failure(const RunError& error) {
  return {error, ErrorText(error) + msgBreak + "opening W2 input file.", ""};
}

// The path is added because several files are read in one run and the standard description does
// not tell which one ended early.
RunError PastTheEnd(const ComparedFile& file) {
  return {ErrInputPastEnd().number, ErrInputPastEnd().description + ": " + file.path};
}

// NAL, NEP and NBOD of each file from the line after its last title line of the card
// "CONSTITUENTS"; blank is 0.
struct GroupCounts {
  std::vector<int> algae, epiphytes, cbod;
  // With no files the result is 0, since max_element would return the end iterator, which must not
  // be dereferenced. Here and in Of, a count of None would fall through to cbod, so callers test
  // for None first.
  int Largest(GroupCount count) const {
    const std::vector<int>& of = count == GroupCount::Algae ? algae : count == GroupCount::Epiphytes ? epiphytes : cbod;
    return of.empty() ? 0 : *std::max_element(of.begin(), of.end());
  }
  int Of(GroupCount count, size_t file) const {
    return count == GroupCount::Algae ? algae[file] : count == GroupCount::Epiphytes ? epiphytes[file] : cbod[file];
  }
};

// Pushes exactly one entry per file to each list, even when the card is absent and the counts are
// 0, so that a file's index also finds its counts.
base::Result<GroupCounts, RunError> PreScan(const std::vector<ComparedFile>& files) {
  GroupCounts counts;
  for (const ComparedFile& file : files) {
    std::string nal, nep, nbod;
    for (size_t i = 0; i < file.lines.size(); ++i) {
      if (!IsTitleLine(file.lines[i], "CONSTITUENTS")) continue;
      if (i + 1 >= file.lines.size()) return Failure(PastTheEnd(file));
      // Fields 3, 4 and 5 are columns 25 to 32, 33 to 40 and 41 to 48, matching the places of NAL,
      // NEP and NBOD in the CONSTITUENTS group. A later card overwrites the values of an earlier
      // one.
      nal = Field(file.lines[i + 1], 3);
      nep = Field(file.lines[i + 1], 4);
      nbod = Field(file.lines[i + 1], 5);
    }
    counts.algae.push_back(static_cast<int>(base::ReadNumber(nal)));
    counts.epiphytes.push_back(static_cast<int>(base::ReadNumber(nep)));
    counts.cbod.push_back(static_cast<int>(base::ReadNumber(nbod)));
  }
  for (GroupCount count : {GroupCount::Algae, GroupCount::Epiphytes, GroupCount::Cbod}) {
    // Checked before the table is built, because the largest count multiplies the rows. One file
    // above the limit fails the whole comparison.
    if (counts.Largest(count) > kMaxCompareGroups) {
      return Failure(ErrSubscript(std::string("more than ") + std::to_string(kMaxCompareGroups) + " " +
                                  GroupLabel(count) + " groups"));
    }
  }
  return counts;
}

// The rows of one card group, appended to the table: one per variable, for a group card one per
// variable and group line.
std::optional<RunError> ReadGroup(const CompareGroup& group, const std::vector<ComparedFile>& files,
                                  const GroupCounts& counts, ComparisonTable& table) {
  const bool perGroup = group.count != GroupCount::None;
  // Rows are made for the file with the most groups. If two files have NAL 1 and 3, ALGAL RATE
  // with its 9 variables gets 27 rows, and the first file's cells are blank in the last 18.
  const int lineCount = perGroup ? counts.Largest(group.count) : 1;
  const size_t first = static_cast<size_t>(table.compareRowCount);
  for (int j = 1; j <= lineCount; ++j) {
    for (const char* variable : group.variables) {
      std::string row = std::string(group.title) + "\t" + variable;
      if (perGroup) row += std::string("  ") + GroupLabel(group.count) + " " + std::to_string(j);
      // Rows are numbered from 1, so the raised count is the index of the new row.
      ++table.compareRowCount;
      table.compareRows.Resize(table.compareRowCount);
      table.compareRows[table.compareRowCount] = std::move(row);
    }
  }
  for (size_t f = 0; f < files.size(); ++f) {
    const ComparedFile& file = files[f];
    const std::optional<size_t> title = TitleLine(file, group.title);
    const int ownLines = perGroup ? counts.Of(group.count, f) : 1;
    size_t row = first;
    for (int j = 1; j <= lineCount; ++j) {
      // Lines beyond the file's own count are not read, because they belong to whatever follows
      // the card.
      const bool read = title && j <= ownLines;
      // Data lines follow the title directly, so group j stands j lines below it. The end of the
      // file matters only for a line that is to be read.
      const size_t lineIndex = title ? *title + static_cast<size_t>(j) : 0;
      if (read && lineIndex >= file.lines.size()) return PastTheEnd(file);
      for (size_t k = 1; k <= group.variables.size(); ++k) {
        // A blank cell still adds its tab and moves to the next row; without that, the values of
        // later files would slide into the wrong column. As first is the row before the group, the
        // increment comes before the access.
        table.compareRows[++row] += "\t" + (read ? Field(file.lines[lineIndex], k) : std::string());
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// Shortens a name to the part that tells the files apart: "w2_con.base" gives "base" and
// "w2_con_dry" gives "_dry". The bare "w2_con" would leave nothing, so it gets the full standard
// name. The result is in lower case.
std::string CompareColumnHeader(const std::string& path) {
  const std::string name = base::ToLower(BaseNameOnly(path));
  const size_t dot = name.find("w2_con.");
  std::string header = dot != std::string::npos ? name.substr(dot + 7) : name.size() > 6 ? name.substr(6) : "";
  if (header.empty() && name == "w2_con") header = "w2_con.npt";
  return header;
}

base::Result<ComparisonTable, RunError> CompareControlFiles(const std::vector<ComparedFile>& files) {
  // The counts must cover all files before any group is read, since a later file may need more
  // rows than the first.
  base::Result<GroupCounts, RunError> counts = PreScan(files);
  if (!counts) return counts.error();
  ComparisonTable table;
  table.header = {"Input Group", "Variable"};
  for (const ComparedFile& file : files) table.header.push_back(CompareColumnHeader(file.path));
  for (const CompareGroup& group : CompareGroups()) {
    if (std::optional<RunError> failure = ReadGroup(group, files, counts.value(), table)) {
      return Failure(*failure);
    }
  }
  return table;
}

}  // namespace tez
