#pragma once
// The recorder's icons, drawn in code, by the numbers its windows use: 145 idle, 129 recording,
// 128 paused.
#include <cstdint>
#include <vector>

namespace reelsp2 {

struct IconPixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;  // top row first; empty for a number that has no icon
};

IconPixels LoadIcon(int id);

}  // namespace reelsp2
