// The demo project's stages played natively: in Stage01 the hero starts
// three cells above the ground and lands on it, walks with Right at its
// speed with the camera following, jumps with button 1 to its authored
// height and dies in the gap; in Stage03 it falls through the glass its
// faction passes, out of the stage, and the stage starts again; played
// past the glass, its showcase character shows its picture on its keys.
#include <algorithm>
#include <cmath>

#include "demo/demo_flows.h"
#include "common/platform.h"
#include "editor/data/database.h"
#include "game/platform/input.h"
#include "game/runtime/effect_obj.h"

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

TEST_F(DemoStageTest, Stage01RightWalksButtonOneJumpsTheGapKills) {
  cPlayDriver d;
  ASSERT_TRUE(d.StartDemoStage("Stage01"));
  d.RunUntil([&] { return d.Hero().LRUD[kDown] != 0; }, 300);
  d.RunUntil([] { return false; }, 5);
  const double x0 = d.Hero().m_dX, view0 = d.Scene().m_ScrollX.m_dPos;
  const int ground = int(d.Hero().m_dBottom);
  // Right for 110 frames, past the low platform: the walk's speed a frame,
  // less the passes in which the walk flow starts again.
  const int walk = 110;
  d.RunUntil([] { return false; }, walk, kDirRight);
  const double walked = d.Hero().m_dX - x0;
  EXPECT_GT(walked, 0.9 * walk * kDemoHeroSpeed / 10);
  EXPECT_LE(walked, walk * kDemoHeroSpeed / 10.0);
  EXPECT_EQ(1, d.Hero().m_bRight);
  EXPECT_GT(d.Scene().m_ScrollX.m_dPos, view0);
  EXPECT_NEAR(d.Scene().m_ScrollX.m_dPos + 320 - 8, d.Hero().m_dX, 1);  // the camera keeps it centred
  // Button 1 held: the whole jump, to within a few dots of its height.
  int top = ground;
  int frames = d.RunUntil(
      [&] {
        top = std::min(top, int(d.Hero().m_dBottom));
        return top < ground && d.Hero().LRUD[kDown] != 0;
      },
      200, 0, 1);
  EXPECT_LT(frames, 200);
  EXPECT_NEAR(ground - top, kDemoHeroJumpHbl * 16, 6);
  EXPECT_EQ(ground, int(d.Hero().m_dBottom));
  // On to the right into the gap.
  d.RunUntil([&] { return d.Hero().m_bDying != 0; }, 600, kDirRight);
  const std::vector<std::string> log = d.PlayLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "Dead 2"), log.end());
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
// Stage01's cast as placed, then played with the hero standing and then
// walking right: the patrollers walk and turn on their platforms, the
// circler goes round, the charger rests until the hero comes near.
TEST_F(DemoStageTest, Stage01TheCastActs) {
  cPlayDriver d;
  ASSERT_TRUE(d.StartDemoStage("Stage01"));
  auto named = [](const char* name) {
    std::vector<cChara*> found;
    for (cChara& c : CharaList)
      if (c.m_Def.m_Name == name) found.push_back(&c);
    return found;
  };
  ASSERT_EQ(3u, named("巡回").size());  // one on the brick platform, two clones on the stone one
  ASSERT_EQ(1u, named("旋回").size());
  ASSERT_EQ(1u, named("突撃").size());
  cChara* patrol = named("巡回")[0];
  cChara* circler = named("旋回")[0];
  cChara* charger = named("突撃")[0];
  // Items: six coins, one carried, one of scale 2.
  EXPECT_EQ(5u, ItemList.size());
  int carried = 0;
  for (cChara& c : CharaList) carried += c.m_Item.m_bHeld;
  EXPECT_EQ(1, carried);
  int big = 0;
  for (cItem& item : ItemList) big += item.m_nW == 56;
  EXPECT_EQ(1, big);
  const double cx = circler->m_dX, cy = circler->m_dY, charger_x = charger->m_dX;
  double pmin = 1e9, pmax = -1e9, far = 0;
  int turns = 0, facing = patrol->m_bRight;
  for (int frame = 0; frame < 240; ++frame) {
    d.Frame();
    pmin = std::min(pmin, patrol->m_dX);
    pmax = std::max(pmax, patrol->m_dX);
    turns += patrol->m_bRight != facing;
    facing = patrol->m_bRight;
    far = std::max(far, std::hypot(circler->m_dX - cx, circler->m_dY - cy));
  }
  EXPECT_GT(pmax - pmin, 40);
  EXPECT_GE(turns, 2);
  EXPECT_NEAR(96, far, 6);            // a circle of radius 3 half blocks
  EXPECT_EQ(charger_x, charger->m_dX);  // the hero is far away
  // Walking right brings the hero near: the charger moves.
  d.RunUntil([&] { return charger->m_dX != charger_x; }, 300, kDirRight);
  EXPECT_NE(charger_x, charger->m_dX);
  EXPECT_LT(charger->m_dX, charger_x);  // toward the hero, on its left
}

// Stage03 played through its showcase character: the hero walks past the
// glass onto the ground, jumps with button 1 and presses button 2 while in
// the air, the keys of the showcase's key flow, whose flow operation starts
// its show flow. That flow's picture is picture 1 "見本", which the demo
// gives a bitmap: shown in the middle of the screen at its own size, and no
// message ends the play.
TEST_F(DemoStageTest, Stage03ShowcaseShowsItsPicture) {
  cPlayDriver d;
  const cEdDatabase saved_db = Database;
  SysRecordedMessages().clear();
  ASSERT_TRUE(d.StartDemoStageOnItsDatabase("Stage03"));
  ASSERT_TRUE(Database.m_vPicture.InRange(1));
  EXPECT_EQ("見本", Database.m_vPicture[1].m_strName);
  d.RunUntil([] { return false; }, 60, kDirRight);
  d.RunUntil([&] { return d.Hero().LRUD[kDown] != 0; }, 120);
  ASSERT_EQ(0, d.Hero().m_bDying);
  d.RunUntil([] { return false; }, 20, 0, 1);
  d.RunUntil([&] { return !d.Scene().m_lstPicture.empty() || !SysRecordedMessages().empty(); }, 10, 0, 1 | 2);
  ASSERT_TRUE(SysRecordedMessages().empty()) << SysRecordedMessages().front().text;
  ASSERT_EQ(1u, d.Scene().m_lstPicture.size());
  const cPictureObj& p = d.Scene().m_lstPicture.front();
  EXPECT_EQ(1, p.m_nIndex);
  EXPECT_EQ(160, p.m_nWidth);
  EXPECT_EQ(80, p.m_nHeight);
  EXPECT_EQ(int(d.Scene().m_ScrollX.m_dPos) + 240, int(p.m_dX));
  EXPECT_EQ(int(d.Scene().m_ScrollY.m_dPos) + 200, int(p.m_dY));
  // It stays its 3 s, then goes.
  d.RunUntil([] { return false; }, 170);
  EXPECT_EQ(1u, d.Scene().m_lstPicture.size());
  d.RunUntil([&] { return d.Scene().m_lstPicture.empty(); }, 30);
  EXPECT_TRUE(d.Scene().m_lstPicture.empty());
  Database = saved_db;
}
}  // namespace
