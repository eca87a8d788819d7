/*
 * Advances three firework bursts by one tick, each a small state machine: 0 draws a random delay,
 * 1 counts it down, 2 burns. Exploding fills the burst's row in the shared aboutBursts tables;
 * burning then draws one new segment per particle, fades the colour and later blackens the old
 * segments, until the state in startup returns to 0 and the cycle repeats. Bursts, particles and
 * colour channels are all counted from 1.
 */
#include "postprocessor/app/AboutFireworks.h"

#include <algorithm>
#include <cmath>

#include "postprocessor/state/startup.h"

namespace vesk {

namespace {

constexpr int kParticles = AboutBurstTables::kParticles;
constexpr double kGravity = 0.05;
// A segment is erased this many ticks after it was drawn.
constexpr int kTrailTicks = 40;

void Explode(int b, const UniformRandom& random) {
  AboutBurstTables& t = aboutBursts;
  const double speed = 10 * random() + 5;
  for (int p = 1; p <= kParticles; ++p) {
    t.aboutParticleDx[b][p] = static_cast<float>(speed * (random() - 0.5));
    t.aboutParticleDy[b][p] = static_cast<float>(speed * (random() - 0.5));
  }
  startup.aboutBurstState[b] = 2;
  t.aboutBurstAge[b] = 0;
  for (int k = 1; k <= 3; ++k) t.aboutFadeStep[b][k] = 8 * random() + 2;
  for (int k = 1; k <= 3; ++k) t.aboutBurstColor[b][k] = 255;
  t.aboutBurstX[b] = static_cast<float>(300 * random() + 100);
  t.aboutBurstY[b] = static_cast<float>(300 * random() + 100);
  t.aboutBurstLife[b] = static_cast<int32_t>(std::floor(10 * random() + 50));
}

// The particles' segments from age `from` to age `to` of burst b.
void Segments(graphics::Surface& picture, int b, double from, double to, graphics::Color color) {
  const AboutBurstTables& t = aboutBursts;
  const double x = t.aboutBurstX[b], y = t.aboutBurstY[b];
  for (int p = 1; p <= kParticles; ++p) {
    const double dx = t.aboutParticleDx[b][p], dy = t.aboutParticleDy[b][p];
    // Both ends are computed from the burst's origin, not accumulated, so erasing meets the same
    // points as drawing. The fall grows with the square of the age: 0.05 * 10 * 10 = 5 at age 10.
    picture.Line(x + from * dx, y + from * dy + kGravity * from * from, x + to * dx, y + to * dy + kGravity * to * to,
                 color);
  }
}

void Burn(graphics::Surface& picture, int b) {
  AboutBurstTables& t = aboutBursts;
  const int32_t age = ++t.aboutBurstAge[b];
  if (age <= t.aboutBurstLife[b]) {
    auto& c = t.aboutBurstColor[b];
    Segments(picture, b, age - 1, age, graphics::Rgb(c[1], c[2], c[3]));
    for (int k = 1; k <= 3; ++k) {
      // Halves to even, as the 16-bit colour channels round.
      const double faded = std::nearbyint(c[k] - t.aboutFadeStep[b][k]);
      c[k] = static_cast<int16_t>(std::max(0.0, faded));
    }
  }
  // At age 40 d is 0, and the segment between ages 1 and 0, drawn at age 1, turns black.
  if (age >= kTrailTicks) {
    const int d = age - kTrailTicks;
    picture.PSet(t.aboutBurstX[b], t.aboutBurstY[b], graphics::kBlack);
    Segments(picture, b, d + 1, d, graphics::kBlack);
  }
  if (age == t.aboutBurstLife[b] + kTrailTicks) startup.aboutBurstState[b] = 0;
}

}  // namespace

void FireworksTick(graphics::Surface& picture, const UniformRandom& random) {
  for (int b = 1; b <= 3; ++b) {
    int16_t& state = startup.aboutBurstState[b];
    if (state == 0) {
      aboutBursts.aboutBurstDelay[b] = static_cast<int16_t>(std::floor(50 * random()));
      state = 1;
    }
    // A delay of 0 or 1 explodes in the tick that drew it, and the first segments are drawn in
    // that tick too.
    if (state == 1 && --aboutBursts.aboutBurstDelay[b] < 1) Explode(b, random);
    if (state == 2) Burn(picture, b);
  }
}

}  // namespace vesk
