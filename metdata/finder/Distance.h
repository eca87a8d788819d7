#pragma once
// Distances on the globe and the angle functions they use.
#include <string_view>

namespace wendlor {

double DegToRad(double degrees);
// The square of sin x, for x in radians.
double SinSquared(double x);
double MinValue(double a, double b);
// Arc sine in radians; the argument is clamped to -1..1, so exactly 1 gives pi/2.
double ArcSin(double x);
// Haversine distance between two points in decimal degrees, in "MI", "FT", "YD", "KM" or "M"
// (any case); -1 for any other unit.
double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2, std::string_view unit);

}  // namespace wendlor
