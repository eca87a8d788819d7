/*
 * Works out solar radiation in two steps: SolarAltitude finds the sun's height from day, hour and
 * place, and SolarRadiation turns it into clear-sky radiation reduced for losses and cloud.
 */
#include "metdata/builder/SolarRadiation.h"

#include <cmath>

#include "metdata/finder/Distance.h"

namespace wendlor {

double SolarAltitude(double julianDay, int month, const base::Array1<double>& equationOfTime, double latitude,
                     double longitude) {
  double n = std::floor(julianDay);
  double hour = 24 * (julianDay - n);
  // Longitude 80 falls to the meridian 75; the 5 degrees between them set solar time back by about
  // 0.33 hours.
  double standardMeridian = std::floor(longitude / 15) * 15;
  double solarTime = hour - 0.066667 * (longitude - standardMeridian) + equationOfTime[static_cast<size_t>(month)];
  double hourAngle = (solarTime - 12) * 0.2618;
  // Largest on day 172, at 0.40928 radians or about 23.45 degrees.
  double declination = 0.40928 * std::cos(0.017214 * (172 - n));
  double s = std::sin(0.017453 * latitude) * std::sin(declination) +
             std::cos(declination) * std::cos(0.017453 * latitude) * std::cos(hourAngle);
  return ArcSin(s) * 57.2958;
}

double SolarRadiation(double julianDay, int month, const base::Array1<double>& equationOfTime, double lossFraction,
                      double factor, double latitude, double longitude, double cloudCover) {
  double a = SolarAltitude(julianDay, month, equationOfTime, latitude, longitude);
  // The polynomial below does not vanish under the horizon: at -20 degrees it gives about 28, so
  // night must return early.
  if (a <= 0) return 0;
  double clearSky = 2.044 * a + 0.1296 * a * a - 0.001941 * a * a * a + 0.000007591 * a * a * a * a;
  // Cloud cover of 10 tenths leaves 1 - 0.65 = 0.35 of the clear-sky value.
  return (1 - lossFraction) * 0.8597 * factor * 24 * clearSky * (1 - 0.0065 * cloudCover * cloudCover);
}

}  // namespace wendlor
