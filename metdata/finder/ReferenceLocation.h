#pragma once
// The modelled waterbodies' positions, read from a model control file (with its bathymetry files)
// or from an RQUAL coefficients file.
#include <string>

#include "platform/base/Array1.h"

namespace wendlor {

inline constexpr int kMaxWaterbodies = 100;

// Values stay the texts read from the file (longitudes negated to count east positive).
struct ReferenceLocation {
  int waterbodyCount = 0;
  base::Array1<std::string> wbLat{kMaxWaterbodies}, wbLon{kMaxWaterbodies};
  base::Array1<std::string> wbBottomElev{kMaxWaterbodies}, wbSurfaceElev{kMaxWaterbodies};
  std::string title;
};

// Both readers report problems in message boxes and leave the result filled as far as they got.
// A file that does not exist is read as nothing (the RQUAL reader still counts one waterbody).
void ReadW2Location(const std::string& path, ReferenceLocation& location);
void ReadRicLocation(const std::string& path, ReferenceLocation& location);

}  // namespace wendlor
