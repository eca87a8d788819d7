#pragma once
// The level file of a Time-Depth window ("windowN.lvl", format "LVL2"): one line per colour-legend
// step, each with the colour of its level.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/FileDescriptor.h"
#include "platform/base/Result.h"

namespace vesk {

struct LevelColour {
  int red = 0, green = 0, blue = 0;
};

// The file's lines: "LVL2", "'", then a line for min, min + step, ... (summed in single precision)
// while the level has not passed max. A step of 0, one that leads away from max, or one too small
// to move the sum writes no level line.
std::vector<std::string> SurferLevelLines(float min, float max, float step,
                                          const std::function<LevelColour(float level)>& colourOf);

base::Status<base::FileError> WriteSurferLevelFile(const std::string& path, float min, float max, float step,
                                                   const std::function<LevelColour(float level)>& colourOf);

}  // namespace vesk
