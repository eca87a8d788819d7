#pragma once
// A station catalogue as the search reads it.
#include <cstddef>
#include <vector>

#include "metdata/finder/Catalogues.h"
#include "metdata/finder/Distance.h"

namespace wendlor {

// A loaded table of stations with their positions read once as numbers (the values of the stored
// texts), so that a search converts no text.
class StationCatalogue {
 public:
  StationCatalogue() = default;
  explicit StationCatalogue(StationTable stations);

  const StationTable& Stations() const { return m_stations; }
  size_t Count() const { return m_stations.Upper(); }
  // Station k, 1 to Count().
  const StationRecord& operator[](size_t k) const { return m_stations[k]; }

  // Positions in catalogue order from 0: station k at k - 1. Degrees as the stored texts read.
  const std::vector<double>& Latitudes() const { return m_lat; }
  const std::vector<double>& Longitudes() const { return m_lon; }
  const std::vector<GlobePoint>& Points() const { return m_points; }

 private:
  StationTable m_stations;
  std::vector<double> m_lat, m_lon;
  std::vector<GlobePoint> m_points;
};

}  // namespace wendlor
