#pragma once
// The modelled waterbodies' positions, read from a model control file (with its bathymetry files)
// or from an RQUAL coefficients file.
#include <optional>
#include <string>

#include "metdata/finder/Notice.h"
#include "platform/base/Array1.h"
#include "platform/base/Result.h"

namespace wendlor {

inline constexpr int kMaxWaterbodies = 100;

// Values stay the texts read from the file (longitudes negated to count east positive).
struct ReferenceLocation {
  int waterbodyCount = 0;
  base::Array1<std::string> wbLat{kMaxWaterbodies}, wbLon{kMaxWaterbodies};
  base::Array1<std::string> wbBottomElev{kMaxWaterbodies}, wbSurfaceElev{kMaxWaterbodies};
  std::string title;
};

// What ends a reading early: the control file cannot be read (error 75), a card's value lines
// run past its end (62), a waterbody past the 100th (9; the first 100 stay read), or the file has
// no BTH FILE card.
enum class LocationError { AccessError, PastEnd, TooManyWaterbodies, NoBathymetryCard };

// The location as far as the reading got; every error and warning is shown with a warning icon
// unless its notice says otherwise, the warnings first.
struct LocationReading {
  ReferenceLocation location;
  std::optional<base::Error<LocationError>> error;
  // Problems of single bathymetry files (and of the control file's folder): reading went on.
  Notices warnings;
};

// A file that does not exist is read as nothing and reported by neither (the RQUAL reader still
// counts one waterbody).
LocationReading ReadW2Location(const std::string& path);
LocationReading ReadRicLocation(const std::string& path);

}  // namespace wendlor
