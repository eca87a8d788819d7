// The about box's fireworks: three bursts drawn from a seeded generator give the same picture on
// every run; a burst is scheduled, explodes, fades and goes idle as its counters say.
#include <filesystem>
#include <random>

#include "platform/base/TextFile.h"
#include "postprocessor/app/AboutFireworks.h"
#include "postprocessor/state.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

using AboutBox = AppTest;

// The about box's picture: 1935 by 1575 twips, black, on its 0..500 scale.
std::unique_ptr<graphics::Surface> Picture() {
  auto picture = graphics::Surface::ForScreen(129, 105);
  picture->SetBackColor(graphics::kBlack);
  picture->Cls();
  picture->SetScale(0, 0, 500, 500);
  return picture;
}

vesk::UniformRandom Seeded(unsigned seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

vesk::UniformRandom Constant(double value) {
  return [value] { return value; };
}

TEST_F(AboutBox, ThreeBurstsFromASeededGeneratorGiveTheSamePictureEachTime) {
  std::vector<std::string> pictures;
  for (int run = 1; run <= 2; ++run) {
    vesk::ResetProgramState();
    auto picture = Picture();
    const vesk::UniformRandom random = Seeded(2026);
    for (int tick = 0; tick < 90; ++tick) vesk::FireworksTick(*picture, random);
    const std::string path = scratch->File("fireworks" + std::to_string(run) + ".png");
    ASSERT_TRUE(picture->SavePng(path));
    pictures.push_back(base::ReadBytes(path).value());
    if (run == 1) {
      EXPECT_TRUE(picture->SavePng("about_fireworks.png"));
      int lit = 0;
      for (int x = 0; x < picture->PixelWidth(); ++x)
        for (int y = 0; y < picture->PixelHeight(); ++y) lit += picture->PointInPixels(x, y) != graphics::kBlack;
      EXPECT_GT(lit, 0) << "some trail is on the picture";
    }
  }
  EXPECT_EQ(pictures[0], pictures[1]);
}

TEST_F(AboutBox, ABurstExplodesFadesAndGoesIdleByItsCounters) {
  auto picture = Picture();
  // A delay of 0 explodes in the tick that scheduled it and draws its first segment.
  vesk::FireworksTick(*picture, Constant(0.01));
  for (int b = 1; b <= 3; ++b) {
    EXPECT_EQ(vesk::startup.aboutBurstState[b], 2) << b;
    EXPECT_EQ(vesk::aboutBursts.aboutBurstAge[b], 1) << b;
    EXPECT_EQ(vesk::aboutBursts.aboutBurstLife[b], 50) << b;
  }

  // Burst 1 with the fade steps 10, 2 and 5; the others wait for 49 ticks.
  vesk::ResetProgramState();
  vesk::startup.aboutBurstState[1] = 2;
  vesk::aboutBursts.aboutBurstLife[1] = 59;
  vesk::aboutBursts.aboutFadeStep[1][1] = 10;
  vesk::aboutBursts.aboutFadeStep[1][2] = 2;
  vesk::aboutBursts.aboutFadeStep[1][3] = 5;
  for (int k = 1; k <= 3; ++k) vesk::aboutBursts.aboutBurstColor[1][k] = 255;
  const vesk::UniformRandom late = Constant(0.99);
  auto& color = vesk::aboutBursts.aboutBurstColor[1];
  for (int tick = 1; tick <= 25; ++tick) vesk::FireworksTick(*picture, late);
  EXPECT_EQ(color[1], 5);
  vesk::FireworksTick(*picture, late);
  EXPECT_EQ(color[1], 0) << "26 ticks of 10";
  vesk::FireworksTick(*picture, late);
  EXPECT_EQ(color[1], 0) << "held at 0";
  EXPECT_EQ(vesk::startup.aboutBurstState[2], 1) << "still waiting";
  for (int tick = 28; tick <= 59; ++tick) vesk::FireworksTick(*picture, late);
  EXPECT_EQ(color[2], 255 - 2 * 59) << "a step of 2 stays above 130 while the burst draws";

  // Idle once its age reaches its life and 40 more ticks.
  for (int tick = 60; tick < 99; ++tick) vesk::FireworksTick(*picture, late);
  EXPECT_EQ(vesk::startup.aboutBurstState[1], 2);
  vesk::FireworksTick(*picture, late);
  EXPECT_EQ(vesk::aboutBursts.aboutBurstAge[1], 99);
  EXPECT_EQ(vesk::startup.aboutBurstState[1], 0);
}

}  // namespace
}  // namespace vesktest
