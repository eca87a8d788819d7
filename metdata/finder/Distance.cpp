/*
 * Computes great-circle distances by turning degrees into GlobePoints, finding the angle between
 * two of them at the earth's centre, and scaling that angle by a radius in the requested unit.
 */
#include "metdata/finder/Distance.h"

#include <cmath>

#include "platform/base/Text.h"

namespace wendlor {

double DegToRad(double degrees) { return degrees * kPi / 180; }

double SinSquared(double x) { return (1 - std::cos(2 * x)) / 2; }

double MinValue(double a, double b) { return a > b ? b : a; }

double ArcSin(double x) {
  // At exactly +-1 the arc-tangent form divides by zero; the answer there is +-pi/2.
  if (x >= 1) return kPi / 2;
  if (x <= -1) return -kPi / 2;
  return std::atan(x / std::sqrt(1 - x * x));
}

GlobePoint GlobePoint::FromDegrees(double lat, double lon) {
  double phi = DegToRad(lat);
  return {phi, DegToRad(lon), std::cos(phi)};
}

double CentralAngle(const GlobePoint& a, const GlobePoint& b) {
  double h = SinSquared((b.phi - a.phi) / 2) + a.cosPhi * b.cosPhi * SinSquared((b.lambda - a.lambda) / 2);
  // Rounding can lift the root slightly above 1 for opposite points, hence the cap. Points on the
  // equator 90 degrees apart give h = 0.5, root 0.7071, arc sine pi/4 and result pi/2, which is
  // about 10001 in "KM".
  return 2 * ArcSin(MinValue(1, std::sqrt(h)));
}

double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2, std::string_view unit) {
  std::string u = base::ToUpper(unit);
  double radius;
  if (u == "MI") radius = 3956;
  else if (u == "FT") radius = 20887680;
  else if (u == "YD") radius = 6962560;
  else if (u == "KM") radius = kEarthRadiusKm;
  else if (u == "M") radius = 6367000;
  else return -1;
  return radius * CentralAngle(GlobePoint::FromDegrees(lat1, lon1), GlobePoint::FromDegrees(lat2, lon2));
}

}  // namespace wendlor
