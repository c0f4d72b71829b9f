// The demo project's stages played natively: in Stage01 the hero starts
// three cells above the ground and lands on it; in Stage03 it falls
// through the glass its faction passes, out of the stage, and the stage
// starts again.
#include <algorithm>

#include "tests/game_runtime/play_driver.h"
#include "tests/support/test_support.h"

namespace {
class DemoStageTest : public cTempDirTest {};

TEST_F(DemoStageTest, Stage01TheHeroLandsOnTheGround) {
  cPlayDriver d;
  ASSERT_TRUE(d.StartDemoStage("Stage01"));
  const double start = d.Hero().m_dBottom;
  d.RunUntil([&] { return d.Hero().LRUD[kDown] != 0; }, 300);
  EXPECT_EQ((13 + 10) * 32 - 1, int(d.Hero().m_dBottom));  // the ground's top row is 13
  EXPECT_EQ(3 * 32, int(d.Hero().m_dBottom) - int(start));
  d.RunUntil([] { return false; }, 60);
  EXPECT_EQ(0, d.Hero().m_bDying);
}

TEST_F(DemoStageTest, Stage03TheHeroFallsOutAndTheStageStartsAgain) {
  cPlayDriver d;
  ASSERT_TRUE(d.StartDemoStage("Stage03"));
  d.RunUntil([&] { return d.Hero().m_bDying != 0; }, 600);
  std::vector<std::string> log = d.PlayLog();
  auto dead = std::find(log.begin(), log.end(), "Dead 2");
  ASSERT_NE(dead, log.end());
  d.RunUntil([&] { return d.Hero().m_bDying == 0; }, 120);
  log = d.PlayLog();
  dead = std::find(log.begin(), log.end(), "Dead 2");
  ASSERT_NE(dead, log.end());
  EXPECT_NE(std::find(dead, log.end(), "Out SetStage"), log.end());
}
}  // namespace
