// Collision on a small grid (20 x 15 stage cells; cell (x, y) of the stage
// is grid cell (x + 10, y + 10), its dots from 320 + 32x on): void faction,
// the once-true latch, deadly blocks, push-outs, samples by scale, the fall
// threshold and keeping characters in view under auto-scroll.
#include "editor/data/condition.h"
#include "game/runtime/tile_collision.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {
class TileCollisionTest : public cRuntimeFixture {
 protected:
  // Stage cell (x, y) as a grid cell.
  cBlockCell& Cell(int x, int y) { return m_Scene.CellAt(x + 10, y + 10); }
  void Solid(int x, int y, int type = 1, int void_faction = -1) {
    cBlockCell& c = Cell(x, y);
    c.m_Block.m_GraphicNo = 1;
    c.m_Block.m_NoHitFaction = (uint8_t)void_faction;
    c.m_Block.m_BlockType = (uint8_t)type;
    c.m_nGraphic = 1;
    c.m_nType = (uint8_t)type;
  }
  // A hero-controlled body (control 0) of the same shape as AddChara's.
  cChara& AddHeroBody(double x, double y) {
    cChara& c = AddChara(x, y);
    c.m_nCtrl = 0;
    return c;
  }
};

TEST_F(TileCollisionTest, VoidFactionPassesTheBlock) {
  Solid(5, 5, 1, 3);
  // Right edge at dot 320 + 160 + 4: inside the block's column.
  cChara& c = AddChara(320 + 160 + 4 - 15, 320 + 160, 16, 24, 3);
  EXPECT_EQ(0, Cell(5, 5).Solidity(3));
  EXPECT_EQ(1, Cell(5, 5).Solidity(2));
  EXPECT_EQ(0, m_Scene.CheckRightBlock(c));
  EXPECT_EQ(0, c.LRUD[kRight]);
  Cell(5, 5).m_Block.m_NoHitFaction = 255;  // none
  EXPECT_EQ(0, m_Scene.CheckRightBlock(c));
  EXPECT_EQ(1, c.LRUD[kRight]);
  EXPECT_EQ(320 + 160 - 1, c.m_dRight);
}

TEST_F(TileCollisionTest, ConditionsAndTheOnceTrueLatch) {
  Player.resize(1);
  Solid(5, 5);
  cEdCondition on;  // stage variable 0 is 1
  on.m_Kind = 2;
  on.m_VarNo = 0;
  on.m_Value = 1;
  on.m_Compare = 0;
  for (int once : {0, 1}) {
    cBlockCell& cell = Cell(5, 5);
    cell.m_Block.m_Conditions = {on};
    cell.m_Block.m_CondLatch = (uint8_t)once;
    cell.m_bLatch = 0;
    m_Scene.m_vStageVar[0] = 0;
    EXPECT_EQ(0, cell.Solidity(1)) << once;  // not there: passable, no floor
    m_Scene.m_vStageVar[0] = 1;
    EXPECT_EQ(1, cell.Solidity(1)) << once;
    m_Scene.m_vStageVar[0] = 0;
    EXPECT_EQ(once, cell.Solidity(1)) << once;  // latched only with the flag
  }
}

TEST_F(TileCollisionTest, ConditionListsAndVariables) {
  Player.resize(1);
  cChara& c = AddChara(400, 400);
  EXPECT_EQ(1, m_Scene.CheckConditionList({}, 0, &c));
  EXPECT_EQ(0, m_Scene.CheckConditionList({}, 1, &c));
  EXPECT_EQ(0, m_Scene.CheckConditionList({}, 2, &c));
  cEdCondition common;
  common.m_Kind = 1;
  common.m_VarNo = 1;
  common.m_Value = 5;
  PlayData.Reset();
  PlayData.m_CommonVar[1] = 5;
  EXPECT_EQ(1, m_Scene.CheckCondition(common, &c));
  common.m_Compare = 4;  // greater
  EXPECT_EQ(0, m_Scene.CheckCondition(common, &c));
  PlayData.m_CommonVar[1] = 6;
  EXPECT_EQ(1, m_Scene.CheckCondition(common, &c));
  cEdCondition own;
  own.m_Kind = 3;
  own.m_VarNo = 2;
  own.m_Value = -4;
  c.m_Vars[2] = -4;
  EXPECT_EQ(1, m_Scene.CheckCondition(own, &c));
  EXPECT_EQ(1, m_Scene.CheckConditionList({own, common}, 0, &c));
  c.m_Vars[2] = 0;
  EXPECT_EQ(0, m_Scene.CheckConditionList({own, common}, 0, &c));
  EXPECT_EQ(1, m_Scene.CheckConditionList({own, common}, 1, &c));
  cEdCondition unknown;  // a kind without a body does not hold
  unknown.m_Kind = 12;
  EXPECT_EQ(0, m_Scene.CheckCondition(unknown, &c));
}

TEST_F(TileCollisionTest, DeadlyBlocks) {
  Solid(5, 5, 2);
  Solid(2, 8, 2);
  const double x = 320 + 160 + 4 - 15, y = 320 + 160;
  cChara& hero = AddHeroBody(x, y);
  EXPECT_EQ(2, m_Scene.CheckRightBlock(hero));  // the hero dies from the side
  cChara& enemy = AddChara(x, y);
  EXPECT_EQ(0, m_Scene.CheckRightBlock(enemy));  // pushed back like a solid block
  EXPECT_EQ(1, enemy.LRUD[kRight]);
  // Landing on it: the hero dies, a computer character lands.
  Put(hero, 320 + 64 + 8, 320 + 256 + 2 - 23);
  EXPECT_EQ(2, m_Scene.CheckBottomBlock(hero));
  EXPECT_EQ(&Cell(2, 8), hero.m_pLastFloorCell);
  Put(enemy, 320 + 64 + 8, 320 + 256 + 2 - 23);
  EXPECT_EQ(0, m_Scene.CheckBottomBlock(enemy));
  EXPECT_EQ(320 + 255, enemy.m_dBottom);
  // A flying character that dies on blocks dies on any solid block.
  Solid(2, 8, 1);
  enemy.SetMoveMode(3);
  Put(enemy, 320 + 64 + 8, 320 + 256 + 2 - 23);
  EXPECT_EQ(2, m_Scene.CheckBottomBlock(enemy));
}

TEST_F(TileCollisionTest, PushOuts) {
  // A block in grid column 3 (dots 96..127): a right edge at 100 goes back
  // to 95, a left edge at 100 forward to 128.
  Solid(-7, 0);
  cChara& c = AddChara(100 - 15, 330);
  c.m_dInertiaX = 1;
  EXPECT_EQ(0, m_Scene.CheckRightBlock(c));
  EXPECT_EQ(95, c.m_dRight);
  EXPECT_EQ(80, c.m_dX);
  EXPECT_EQ(0, c.m_dInertiaX);
  EXPECT_EQ(1, c.m_nWallSide);
  Put(c, 100, 330);
  EXPECT_EQ(0, m_Scene.CheckLeftBlock(c));
  EXPECT_EQ(128, c.m_dX);
  EXPECT_EQ(0, c.m_nWallSide);
  EXPECT_EQ(1, c.LRUD[kLeft]);
  // A ceiling: the top moves to the first row below the cell.
  Put(c, 100 + 32, 320 + 20);
  Solid(-6, 0);
  EXPECT_EQ(0, m_Scene.CheckTopBlock(c));
  EXPECT_EQ(352, c.m_dY);
}

TEST_F(TileCollisionTest, CollideInTheOrderOfTheMove) {
  Solid(4, 5);
  Solid(6, 5);
  // Between two blocks, touching both: both sides push it, the result is 0.
  cChara& c = AddChara(320 + 6 * 32 - 8, 320 + 160);
  c.m_nW = c.m_nBaseW = 48;
  Put(c, 320 + 4 * 32 + 20, 320 + 160);
  c.m_dVX = 1;
  EXPECT_EQ(0, m_Scene.CollideBlocksX(c));
  EXPECT_EQ(1, c.LRUD[kRight]);
  EXPECT_EQ(1, c.LRUD[kLeft]);
  // A flying character passing through blocks is never stopped, and keeps
  // its previous floor cell.
  cChara& ghost = AddChara(320 + 4 * 32 + 4, 320 + 160);
  ghost.SetMoveMode(1);
  ghost.m_pFloorCell = &Cell(0, 0);
  EXPECT_EQ(0, m_Scene.CollideBlocksX(ghost));
  EXPECT_EQ(0, m_Scene.CollideBlocksY(ghost));
  EXPECT_EQ(&Cell(0, 0), ghost.m_pFloorCell);
  EXPECT_EQ(0, ghost.LRUD[kLeft] + ghost.LRUD[kRight]);
  EXPECT_EQ(0, m_Scene.IsPlaceBlocked(ghost));
  cChara& walker = AddChara(320 + 4 * 32 + 4, 320 + 160);
  EXPECT_EQ(1, m_Scene.IsPlaceBlocked(walker));
  EXPECT_EQ(1, walker.TouchesSolidCell());
  EXPECT_EQ(1, walker.TouchesSolidMapCell());
  // Free cells, but a block character stands there.
  cChara& free = AddChara(320 + 10 * 32, 320 + 160);
  EXPECT_EQ(0, free.TouchesSolidCell());
  EXPECT_EQ(0, m_Scene.IsPlaceBlocked(free));
  cChara& block = AddChara(320 + 10 * 32 + 8, 320 + 160);
  block.m_Def.m_Block = 1;
  EXPECT_EQ(1, m_Scene.IsPlaceBlocked(free));
  EXPECT_EQ(0, m_Scene.IsPlaceBlocked(block));  // not by itself
}

TEST_F(TileCollisionTest, SamplesByScale) {
  // A block at stage cell (0, 5), dots 320..351; a bottom edge from 280:
  // base width 16 samples 280, 295, 310 at scale 2 and 325 too at scale 3.
  Solid(0, 5);
  const int y = 320 + 160 + 3;
  cChara& two = AddChara(280, 400, 16, 24, 1, 2);
  int key = m_Scene.ProbeEdge(two, 280, y, 327, y);
  EXPECT_EQ(0, StageBlocks.At(key).m_nType);
  cChara& three = AddChara(280, 400, 16, 24, 1, 3);
  key = m_Scene.ProbeEdge(three, 280, y, 327, y);
  EXPECT_EQ(&Cell(0, 5), &StageBlocks.At(key));
  // Vertical edges sample every base height - 1 (23) from the top.
  key = m_Scene.ProbeEdge(three, 330, 320 + 160 - 3 * 23 + 1, 330, 0);
  EXPECT_EQ(&Cell(0, 5), &StageBlocks.At(key));
  key = m_Scene.ProbeEdge(two, 330, 320 + 160 - 3 * 23 + 1, 330, 0);
  EXPECT_NE(&Cell(0, 5), &StageBlocks.At(key));
  // Anything but a vertical or horizontal line gives key 0.
  EXPECT_EQ(0, m_Scene.ProbeEdge(three, 1, 2, 3, 4));
  // The hero's feet at scale 3: five samples, the last at the right edge.
  Put(three, 320 - 47, y - 71);  // right edge at 320: only the last sample is on the block
  ASSERT_EQ(320, three.m_dRight);
  key = m_Scene.ProbeFeet(three);
  EXPECT_EQ(&Cell(0, 5), &StageBlocks.At(key));
  Put(three, 320 - 48, y - 71);
  key = m_Scene.ProbeFeet(three);
  EXPECT_EQ(0, StageBlocks.At(key).m_nType);
  // Among equally solid cells the sample nearest the middle wins.
  Solid(1, 5);
  Put(three, 320 + 10, y - 71);
  key = m_Scene.ProbeFeet(three);
  EXPECT_EQ(m_Scene.CellKey(354, y), key);
}

TEST_F(TileCollisionTest, TheFallThreshold) {
  LoadedStage.SetHitLevel(2);  // threshold 16 passes
  cChara& c = AddChara(400, 400);
  c.m_bFalling = 0;
  for (int i = 1; i < 16; ++i) m_Scene.CheckBottomBlock(c);
  EXPECT_EQ(0, c.m_bFalling);
  EXPECT_EQ(nullptr, c.m_pFloorCell);
  m_Scene.CheckBottomBlock(c);
  EXPECT_EQ(1, c.m_bFalling);
  // The hero riding a block character never falls.
  cChara& rider = AddHeroBody(400, 400);
  rider.m_bRiding = 1;
  for (int i = 0; i < 40; ++i) m_Scene.CheckBottomBlock(rider);
  EXPECT_EQ(0, rider.m_bFalling);
  EXPECT_EQ(0, rider.m_bJumpAir);
  rider.m_bRiding = 0;
  m_Scene.CheckBottomBlock(rider);
  EXPECT_EQ(1, rider.m_bFalling);
  EXPECT_EQ(1, rider.m_bJumpAir);
}

TEST_F(TileCollisionTest, KeepingInViewUnderAutoScroll) {
  cChara& c = AddChara(400, 320 + 470);  // picture bottom below the view (320..799)
  EXPECT_EQ(0, m_Scene.KeepInViewY(c));  // no auto-scroll: nothing
  m_Scene.m_ScrollY.m_bAuto = 1;
  EXPECT_EQ(2, m_Scene.KeepInViewY(c));  // a walking character is pushed off the bottom
  EXPECT_EQ(320 + 480 - 24 - 1, c.m_dY);
  EXPECT_EQ(1, c.LRUD[kDown]);
  c.SetMoveMode(2);
  Put(c, 400, 320 + 470);
  EXPECT_EQ(0, m_Scene.KeepInViewY(c));  // a flying one is only held
  EXPECT_EQ(320 + 480 - 24 - 1, c.m_dY);
  // Horizontally: left of the view it is put at the view's left.
  m_Scene.m_ScrollX.m_bAuto = 1;
  m_Scene.m_ScrollX.m_dPos = 400;
  Put(c, 390, 500);
  m_Scene.KeepInViewX(c);
  EXPECT_EQ(400, c.m_dX);
  EXPECT_EQ(1, c.LRUD[kLeft]);
  Put(c, 400 + 640 - 10, 500);
  m_Scene.KeepInViewX(c);
  EXPECT_EQ(400 + 640 - 16 - 1, c.m_dX);
  EXPECT_EQ(1, c.LRUD[kRight]);
}

TEST(InputDirection, ToDirectionCodes) {
  const int codes[] = {0, 2, 3, 6, 7, 8, 9, 10, 11};
  for (int d = 1; d <= 8; ++d) EXPECT_EQ(codes[d], InputDirToDirection(d, 1)) << d;
  EXPECT_EQ(3, InputDirToDirection(0, 1));
  EXPECT_EQ(2, InputDirToDirection(0, 0));
}
}  // namespace
