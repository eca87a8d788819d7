#pragma once
// The trace file "windowN.dat" of an Animation window, written when an animation stops: per
// model column its location and the value of largest magnitude met, with the day it was met.
#include <string>
#include <vector>

#include "platform/base/FileDescriptor.h"
#include "platform/base/Result.h"

namespace vesk {

struct TraceColumn {
  double location = 0, value = 0, time = 0;
};

inline constexpr const char* kTraceHeader = "  location     value      time";

// The header, then one line of three fields of exactly 10 characters per column.
std::vector<std::string> AnimationTraceLines(const std::vector<TraceColumn>& columns);

base::Status<base::FileError> WriteAnimationTraceFile(const std::string& path, const std::vector<TraceColumn>& columns);

}  // namespace vesk
