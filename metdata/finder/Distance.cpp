#include "metdata/finder/Distance.h"

#include <cmath>

#include "platform/base/Text.h"

namespace wendlor {

namespace {
constexpr double kPi = 3.14159265358979;
}

double DegToRad(double degrees) { return degrees * kPi / 180; }

double SinSquared(double x) { return (1 - std::cos(2 * x)) / 2; }

double MinValue(double a, double b) { return a > b ? b : a; }

double ArcSin(double x) {
  // At exactly +-1 the arc-tangent form divides by zero; the answer there is +-pi/2.
  if (x >= 1) return kPi / 2;
  if (x <= -1) return -kPi / 2;
  return std::atan(x / std::sqrt(1 - x * x));
}

double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2, std::string_view unit) {
  std::string u = base::ToUpper(unit);
  double radius;
  if (u == "MI") radius = 3956;
  else if (u == "FT") radius = 20887680;
  else if (u == "YD") radius = 6962560;
  else if (u == "KM") radius = 6367;
  else if (u == "M") radius = 6367000;
  else return -1;
  double phi1 = DegToRad(lat1), lambda1 = DegToRad(lon1), phi2 = DegToRad(lat2), lambda2 = DegToRad(lon2);
  double h = SinSquared((phi2 - phi1) / 2) + std::cos(phi1) * std::cos(phi2) * SinSquared((lambda2 - lambda1) / 2);
  return radius * 2 * ArcSin(MinValue(1, std::sqrt(h)));
}

}  // namespace wendlor
