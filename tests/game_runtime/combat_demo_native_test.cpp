// The demo's combat stage played natively: the hero lands on the moving
// platform and rides it over the pit, picks up the coins it passes, walks
// off into the pit ("Dead 2") and, after its dying wait, the stage is set
// up again.
#include <algorithm>

#include "game/platform/input.h"
#include "game/runtime/chara.h"
#include "tests/game_runtime/combat_stage.h"
#include "tests/support/test_support.h"

namespace {
class CombatDemoTest : public cTempDirTest {};

TEST_F(CombatDemoTest, Stage05RideThePlatformThenFallIntoThePit) {
  cPlayDriver d;
  ASSERT_TRUE(d.StartDemoStage("Stage05"));
  const size_t coins = ItemList.size();
  ASSERT_EQ(5u, coins);  // the weak enemy carries the sixth
  EXPECT_GT(d.RunUntil([&] { return d.Hero().m_bRiding != 0; }, 120), 0);
  ASSERT_EQ(1, d.Hero().m_bRiding);
  const double x0 = d.Hero().m_dX;
  d.RunUntil([] { return false; }, 60);
  EXPECT_EQ(1, d.Hero().m_bRiding);
  EXPECT_GT(d.Hero().m_dX, x0 + 64);  // carried over the pit
  EXPECT_LT(ItemList.size(), coins);  // took coins on the way
  EXPECT_EQ(0, d.Hero().m_bDying);
  // Off the platform into the pit.
  d.RunUntil([&] { return d.Hero().m_bDying != 0; }, 120, kDirRight);
  ASSERT_EQ(1, d.Hero().m_bDying);
  d.RunUntil([&] { return d.Hero().m_bDying == 0; }, 100);
  const std::vector<std::string> log = d.PlayLog();
  const auto dead = std::find(log.begin(), log.end(), "Dead 2");
  ASSERT_NE(log.end(), dead);
  EXPECT_NE(log.end(), std::find(dead, log.end(), "Out SetStage"));
}
}  // namespace
