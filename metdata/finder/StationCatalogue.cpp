/*
 * Takes over a station table and converts its positions once, filling three vectors in step, so
 * that table entry k, counted from 1, matches index k - 1 in each.
 */
#include "metdata/finder/StationCatalogue.h"

#include "platform/base/Numbers.h"

namespace wendlor {

StationCatalogue::StationCatalogue(StationTable stations) : m_stations(std::move(stations)) {
  size_t n = m_stations.Upper();
  m_lat.reserve(n);
  m_lon.reserve(n);
  m_points.reserve(n);
  for (size_t k = 1; k <= n; ++k) {
    double lat = base::ReadNumber(m_stations[k].lat), lon = base::ReadNumber(m_stations[k].lon);
    m_lat.push_back(lat);
    m_lon.push_back(lon);
    m_points.push_back(GlobePoint::FromDegrees(lat, lon));
  }
}

}  // namespace wendlor
