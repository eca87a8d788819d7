#pragma once
// The short-wave solar radiation of one hour, from the sun's altitude and the cloud cover, for the
// RQUAL files.
#include "platform/base/Array1.h"

namespace wendlor {

// The sun's altitude in degrees at the Julian day, at latitude (north positive) and longitude
// (west positive), the clock on the standard meridian of the longitude.
double SolarAltitude(double julianDay, int month, const base::Array1<double>& equationOfTime, double latitude,
                     double longitude);
// The radiation of that hour under cloudCover tenths; 0 while the sun is not above the horizon.
double SolarRadiation(double julianDay, int month, const base::Array1<double>& equationOfTime, double lossFraction,
                      double factor, double latitude, double longitude, double cloudCover);

}  // namespace wendlor
