#pragma once
// Distances on the globe and the angle functions they use.
#include <string_view>

namespace wendlor {

// Pi as the angle functions take it, to 15 digits.
inline constexpr double kPi = 3.14159265358979;

double DegToRad(double degrees);
// The square of sin x, for x in radians.
double SinSquared(double x);
double MinValue(double a, double b);
// Arc sine in radians; the argument is clamped to -1..1, so exactly 1 gives pi/2.
double ArcSin(double x);

inline constexpr double kEarthRadiusKm = 6367;

// A point of the globe in radians, with the cosine of its latitude, which every distance from it
// needs: a point made once serves any number of distances.
struct GlobePoint {
  double phi = 0, lambda = 0, cosPhi = 1;
  static GlobePoint FromDegrees(double lat, double lon);
};
// The angle between two points at the centre of the earth, in radians, by the haversine formula.
double CentralAngle(const GlobePoint& a, const GlobePoint& b);

// Haversine distance between two points in decimal degrees, in "MI", "FT", "YD", "KM" or "M"
// (any case); -1 for any other unit.
double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2, std::string_view unit);

}  // namespace wendlor
