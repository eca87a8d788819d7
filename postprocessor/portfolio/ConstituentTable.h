#pragma once
// The built-in constituent descriptions of the three kinds of run data.
#include <string>

#include "platform/base/Array1.h"

namespace vesk {

inline constexpr int kW2ConstCodes = 250;       // codes of plot-file runs
inline constexpr int kCmdRunConstRows = 18;     // rows of command-file runs
inline constexpr int kReleaseConstRows = 16;    // rows of dam-release files

struct ConstituentTable {
  // Plot-file runs, by constituent code 1..250.
  base::Array1<std::string> w2ConstListText{kW2ConstCodes};  // name, TAB, units
  base::Array1<std::string> w2ConstAxisTitle{kW2ConstCodes};
  base::Array1<std::string> w2ConstName{kW2ConstCodes};
  base::Array1<double> w2ConstAxisMin{kW2ConstCodes};
  base::Array1<double> w2ConstAxisMax{kW2ConstCodes};
  base::Array1<double> w2ConstLegendMin{kW2ConstCodes};
  base::Array1<double> w2ConstLegendMax{kW2ConstCodes};
  base::Array1<double> w2ConstLegendStep{kW2ConstCodes};
  // Title lines 1..3 above the colour legend, indexed (code, line).
  base::Array1<base::Array1<std::string>> w2ConstLegendTitle{kW2ConstCodes,
                                                              base::Array1<std::string>(3)};

  // Command-file runs, by row 1..18 (row 18, the algae limiting factor, has no list entry).
  base::Array1<std::string> cmdRunConstListText{kCmdRunConstRows};
  base::Array1<std::string> cmdRunConstName{kCmdRunConstRows};
  base::Array1<std::string> cmdRunConstAxisTitle{kCmdRunConstRows};
  base::Array1<double> cmdRunConstLegendMin{kCmdRunConstRows};
  base::Array1<double> cmdRunConstLegendMax{kCmdRunConstRows};
  base::Array1<double> cmdRunConstLegendStep{kCmdRunConstRows};
  base::Array1<base::Array1<std::string>> cmdRunConstLegendTitle{kCmdRunConstRows,
                                                                  base::Array1<std::string>(3)};

  // Dam-release files of command-file runs, by row 1..16.
  base::Array1<std::string> releaseConstListText{kReleaseConstRows};
  base::Array1<std::string> releaseConstName{kReleaseConstRows};
  base::Array1<std::string> releaseConstAxisTitle{kReleaseConstRows};
};

}  // namespace vesk
