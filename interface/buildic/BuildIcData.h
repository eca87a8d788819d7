#pragma once
// The Build IC tables: which model segment each field station stands for, where temperature and
// dissolved oxygen go in the profile file, and the samples of each station's profile. Profile k
// belongs to mapping row k: they pair by position, never by name.
#include <string>

#include "platform/base/Array1.h"
#include "platform/base/CellArray1.h"

namespace tez {

inline constexpr int kMaxStations = 50;
inline constexpr int kMaxSamples = 200;

struct BuildIcData {
  int mapCount = 0;
  base::Array1<double> mapSegment = base::Array1<double>(kMaxStations);  // [1..50]
  // Output order of parameter columns 1 to 4; only a number above 0 puts the parameter in.
  double paramOrder1 = 0, paramOrder2 = 0, paramOrder3 = 0, paramOrder4 = 0;
  base::Array1<int> profileDepthCount = base::Array1<int>(kMaxStations);  // [1..50]
  // [station 1..50][sample 1..200]
  base::CellArray1<std::string> sampleStation = base::CellArray1<std::string>(kMaxStations, kMaxSamples);
  base::CellArray1<double> sampleDepth = base::CellArray1<double>(kMaxStations, kMaxSamples);  // below the surface
  base::CellArray1<double> sampleValue1 = base::CellArray1<double>(kMaxStations, kMaxSamples);  // temperature
  base::CellArray1<double> sampleValue2 = base::CellArray1<double>(kMaxStations, kMaxSamples);  // dissolved oxygen
};

}  // namespace tez
