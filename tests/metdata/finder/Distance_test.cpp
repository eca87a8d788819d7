/*
 * Tests great-circle distances and the small angle functions beside them. Expected distances come
 * from a second formula written here, so a mistake in the tested one is not repeated in the check.
 * Equal and opposite points, where rounding matters most, are also checked against fixed values.
 */
#include "metdata/finder/Distance.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/base/Prompt.h"

namespace wendlor {
namespace {

// The spherical law of cosines, an independent form of the same great-circle distance.
double CosineLawDistance(double lat1, double lon1, double lat2, double lon2, double radius) {
  const double toRad = M_PI / 180;
  double c = std::sin(lat1 * toRad) * std::sin(lat2 * toRad) +
             std::cos(lat1 * toRad) * std::cos(lat2 * toRad) * std::cos((lon2 - lon1) * toRad);
  // Rounding can push c slightly past 1 or -1, where acos returns NaN.
  return radius * std::acos(std::clamp(c, -1.0, 1.0));
}

TEST(GreatCircleDistance, AgreesWithTheCosineLawInEveryUnit) {
  const std::pair<const char*, double> units[] = {
      {"MI", 3956}, {"FT", 20887680}, {"YD", 6962560}, {"KM", 6367}, {"M", 6367000}, {"km", 6367}, {"mi", 3956}};
  struct Route { double lat1, lon1, lat2, lon2; };
  // The last route ends half a degree of longitude from the start's antipode, which is (-10,
  // -160).
  const Route routes[] = {{35.4, -92.3, 34.727, -92.239}, {35.4, -92.3, 52.467, 13.4}, {-33.9, 151.2, 51.5, -0.1},
                          {10, 20, -10, -160.5}};
  for (const auto& [unit, radius] : units) {
    for (const Route& r : routes) {
      double expected = CosineLawDistance(r.lat1, r.lon1, r.lat2, r.lon2, radius);
      // Both forms round differently near 0 and pi; 1e-9 of the radius is far below a metre.
      EXPECT_NEAR(GreatCircleDistance(r.lat1, r.lon1, r.lat2, r.lon2, unit), expected, radius * 1e-9)
          << unit << " " << r.lat2;
    }
  }
  EXPECT_NEAR(GreatCircleDistance(0, 0, 0, 1, "KM"), 111.125, 0.001);  // 6367 * pi / 180
  // -1 marks an unknown unit; no real distance is negative.
  EXPECT_EQ(GreatCircleDistance(0, 0, 0, 1, "NM"), -1);
  EXPECT_EQ(GreatCircleDistance(12.5, 8, 12.5, 8, "KM"), 0);
}

TEST(GreatCircleDistance, AntipodesAreHalfTheCircumferenceWithoutAMessage) {
  base::ScriptedPrompter prompter;
  EXPECT_NEAR(GreatCircleDistance(0, 0, 0, 180, "KM"), 3.14159265358979 * 6367, 1e-6);
  EXPECT_NEAR(GreatCircleDistance(35, -92, -35, 88, "MI"), 3.14159265358979 * 3956, 1e-6);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST(AngleFunctions, ArcSinClampsAndTheHelpersHoldTheirIdentities) {
  EXPECT_DOUBLE_EQ(ArcSin(1), 3.14159265358979 / 2);
  EXPECT_DOUBLE_EQ(ArcSin(-1), -3.14159265358979 / 2);
  EXPECT_DOUBLE_EQ(ArcSin(1.0000000001), 3.14159265358979 / 2);
  EXPECT_NEAR(ArcSin(0.5), M_PI / 6, 1e-15);
  // The expected pi stops at 14 decimals. EXPECT_DOUBLE_EQ allows 4 ULPs, about 1.8e-15 here, and
  // M_PI lies about 3.1e-15 higher, so using M_PI in DegToRad would fail this line.
  EXPECT_DOUBLE_EQ(DegToRad(180), 3.14159265358979);
  EXPECT_NEAR(SinSquared(0.7), std::sin(0.7) * std::sin(0.7), 1e-15);
  EXPECT_EQ(MinValue(2, 1), 1);
  EXPECT_EQ(MinValue(-1, 3), -1);
}

}  // namespace
}  // namespace wendlor
