/*
 * Builds the level lines in memory by stepping from min towards max and asking colourOf for each
 * level's colour, then hands them to the file writer. Input that would give no usable series still
 * yields the two header lines, so a file is written in that case too.
 */
#include "postprocessor/portfolio/SurferLevels.h"

#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/TextFile.h"

namespace vesk {

namespace {

// More levels than any colour legend has come only from a damaged step.
constexpr double kMaxLevels = 10000;

int LevelDecimals(float step) {
  // The sign is dropped because falling legends have a negative step. Steps of 5, 0.5, 0.05 and
  // 0.005 give 0, 1, 2 and 3.
  const float size = std::fabs(step);
  if (size == std::floor(size)) return 0;
  if (size > 0.1 && size < 1) return 1;
  if (size > 0.01 && size < 0.1) return 2;
  return 3;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::vector<std::string> SurferLevelLines(float min, float max, float step,
                                          const std::function<LevelColour(float level)>& colourOf) {
  std::vector<std::string> lines{"LVL2", "'"};
  const bool rising = step > 0;
  // Widening to double keeps max - min from overflowing. A range of 30 with step 0.001 means 30000
  // levels and is refused.
  if (!(step != 0) || !std::isfinite(min) || !std::isfinite(max) || (static_cast<double>(max) - min) / step > kMaxLevels) {
    return lines;
  }
  const std::string decimals = std::to_string(LevelDecimals(step));
  for (float level = min; rising ? level <= max : level >= max;) {
    const LevelColour c = colourOf(level);
    lines.push_back(base::NumberTextSingleTrimmed(level) + " 1 " + Quoted("Black") + " " + Quoted("Solid") + " 0 " +
                    Quoted("R" + std::to_string(c.red) + " G" + std::to_string(c.green) + " B" + std::to_string(c.blue)) +
                    " " + Quoted("White") + " " + Quoted("Solid") + " " + decimals);
    const float next = level + step;
    // At 16777216 adding 1 leaves a float unchanged, and without this exit the loop would not end.
    if (next == level) break;
    level = next;
  }
  return lines;
}

base::Status<base::FileError> WriteSurferLevelFile(const std::string& path, float min, float max, float step,
                                                   const std::function<LevelColour(float level)>& colourOf) {
  return base::WriteLines(path, SurferLevelLines(min, max, step, colourOf));
}

}  // namespace vesk
