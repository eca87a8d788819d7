/*
 * Overwrites constituent entries from a comma-separated text file, giving each line that is not a
 * comment the next code in file order. Each line is cut from the front twelve times, and the
 * position of a piece decides which field it fills.
 */
#include "postprocessor/portfolio/ConstituentDefinitions.h"

#include "platform/base/Numbers.h"
#include "platform/base/TextFile.h"

namespace vesk {

void TakeCommaField(std::string& line, std::string& field) {
  const size_t comma = line.find(',');
  if (comma == std::string::npos) {
    field = line;
  } else {
    field = line.substr(0, comma);
    // Only here does line get shorter: "Temp,C" gives "Temp", then "C", and "C" again for each
    // later field of a short line.
    if (comma + 1 < line.size()) line = line.substr(comma + 1);
  }
  const size_t caret = field.find("^3");
  if (caret != std::string::npos) field = field.substr(0, caret) + '\xB3' + field.substr(caret + 2);
}

void ReadConstituentDefinitions(const std::string& path, ConstituentTable& table) {
  auto lines = base::ReadLines(path);
  if (!lines) return;  // no file, or unreadable: the built-in entries stay
  int code = 0;
  for (std::string line : lines.value()) {
    // Comment lines are skipped before the count, so they use up no code; an empty line does use
    // one.
    if (!line.empty() && line[0] == '*') continue;
    if (++code > kW2ConstCodes) break;
    std::string f[13];
    for (int i = 1; i <= 12; ++i) TakeCommaField(line, f[i]);
    table.w2ConstListText[code] = f[1] + "\t" + f[2];
    table.w2ConstAxisTitle[code] = f[3];
    table.w2ConstName[code] = f[4];
    table.w2ConstAxisMin[code] = base::ReadNumber(f[5]);
    table.w2ConstAxisMax[code] = base::ReadNumber(f[6]);
    table.w2ConstLegendMin[code] = base::ReadNumber(f[7]);
    table.w2ConstLegendMax[code] = base::ReadNumber(f[8]);
    table.w2ConstLegendStep[code] = base::ReadNumber(f[9]);
    for (int k = 1; k <= 3; ++k) table.w2ConstLegendTitle[code][k] = f[9 + k];
  }
}

}  // namespace vesk
