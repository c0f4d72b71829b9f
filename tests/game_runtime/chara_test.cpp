// Computer characters: who acts in a pass (a walker finishes a jump begun
// on screen, a flyer stops, judgement 1 latches, judgement 2 acts as 0,
// group marks), the moves of a pass, block characters' boxes, the carried
// item's blinking icon, and the character pass's crushes and removals.
#include "tests/game_runtime/runtime_fixture.h"

namespace {
class CharaTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    cRuntimeFixture::SetUp();
    ItemList.clear();
  }
  // A character set up from a definition on stage cell (x, y).
  cChara& Place(cEdChara d, int x, int y) {
    CharaList.emplace_back();
    cChara& c = CharaList.back();
    c.Setup(int(CharaList.size()), d, nullptr, 0, 0, 0);
    c.PlaceAtCell(x, y);
    return c;
  }
  static cEdChara Def(int flight = 0, int act_cond = 0, int range = 0) {
    cEdChara d;
    d.m_GraphicNo = 3;
    d.m_Control = 1;
    d.m_Hp = 1;
    d.m_Flight = uint8_t(flight);
    d.m_ActCondType = uint8_t(act_cond);
    d.m_ActRange = uint8_t(range);
    return d;
  }
  // The view's left edge in map dots.
  void ViewAt(double x) { m_Scene.m_ScrollX.m_dPos = x; }
};

TEST_F(CharaTest, WhoActs) {
  struct Case {
    const char* name;
    int flight, judgement;
    int jump_air, falling, activated;
    int expect;
  } cases[] = {
      {"walker off screen standing", 0, 0, 0, 0, 1, 0},
      {"walker off screen mid-jump", 0, 0, 1, 1, 1, 1},
      {"walker off screen falling after acting", 0, 0, 0, 1, 1, 1},
      {"walker off screen falling, never acted", 0, 0, 0, 1, 0, 0},
      {"flyer off screen", 1, 0, 1, 1, 1, 0},
      {"judgement 2 as judgement 0", 0, 2, 0, 0, 1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CharaList.clear();
    cChara& c = Place(Def(k.flight, k.judgement), 2, 5);
    ViewAt(320 + 32 * 10);  // the character is off screen to the left
    c.m_bJumpAir = k.jump_air;
    c.m_bFalling = k.falling;
    c.m_bActivated = k.activated;
    c.UpdateActionRange(m_Scene.m_vGroupMark);
    EXPECT_EQ(0, c.m_bInRange);
    EXPECT_EQ(k.expect, c.IsActing(m_Scene.m_vGroupMark));
  }
}

TEST_F(CharaTest, JudgementOneLatchesAndGroupsShareTheirRange) {
  m_Scene.m_vGroupMark.assign(kGroupMarks, 0);
  cChara& latched = Place(Def(1, 1), 2, 5);
  cEdChara grouped = Def(1);
  grouped.m_HasGroup = 1;
  grouped.m_GroupNo = 7;
  cChara& near = Place(grouped, 3, 5);
  cChara& far = Place(grouped, 18, 5);
  ViewAt(320);  // cells 0-19 visible: all three on screen
  m_Scene.UpdateActivity();
  EXPECT_EQ(1, latched.m_bActing);
  // The view moves on: the latched one keeps acting; the far member of the
  // group is in range and carries the near one.
  ViewAt(320 + 32 * 8);
  m_Scene.UpdateActivity();
  EXPECT_EQ(1, latched.m_bActing);
  EXPECT_EQ(0, near.m_bInRange);
  EXPECT_EQ(1, near.m_bActing);
  EXPECT_EQ(1, far.m_bActing);
  EXPECT_EQ(1, m_Scene.m_vGroupMark[7]);
  ViewAt(320 + 32 * 40);
  m_Scene.UpdateActivity();
  EXPECT_EQ(1, latched.m_bActing);
  EXPECT_EQ(0, near.m_bActing);
  // The range "全範囲" ignores both axes.
  cChara& everywhere = Place(Def(1, 0, 3), 2, 5);
  m_Scene.UpdateActivity();
  EXPECT_EQ(1, everywhere.m_bActing);
}

TEST_F(CharaTest, MovesOfAPass) {
  cChara& walker = Place(Def(0), 5, 5);
  // Knock-back replaces the walking speed.
  walker.m_dKnockX = 2;
  walker.m_dVX = 1;
  const double x = walker.m_dX;
  EXPECT_EQ(0, walker.StepX());
  EXPECT_DOUBLE_EQ(x + 2, walker.m_dX);
  // Into the map's left edge: 4 (removal).
  walker.m_dKnockX = 0;
  walker.m_dX = 2;
  walker.m_dVX = -5;
  EXPECT_EQ(4, walker.StepX());
  EXPECT_EQ(0, walker.m_dX);
  // Below the stage a walker gives 7; at the map's bottom a flyer 8.
  walker.m_dY = (15 + 10) * 32 + 10;
  walker.m_dVY = 1;
  EXPECT_EQ(7, walker.StepY());
  cChara& flyer = Place(Def(1), 5, 5);
  flyer.m_dY = (15 + 20) * 32 - flyer.m_nH - 1;
  flyer.m_dVY = 3;
  EXPECT_EQ(8, flyer.StepY());
  flyer.m_dY = 400;
  flyer.m_dVY = 1;
  EXPECT_EQ(0, flyer.StepY());
}

TEST_F(CharaTest, BlockCharactersAndHitBoxes) {
  cEdChara block = Def(1);
  block.m_Block = 1;
  cChara& b = Place(block, 4, 4);
  EXPECT_EQ(32, b.m_nW);
  EXPECT_EQ(32, b.m_nH);
  EXPECT_EQ(0, b.m_HitChara.m_nW);  // no body hit
  EXPECT_EQ(32, b.m_HitShot.m_nW);
  EXPECT_EQ(0, b.m_HitShot.m_nOffX);
  cEdChara big_block = block;
  big_block.m_Giant = 2;
  cChara& big = Place(big_block, 8, 8);
  EXPECT_EQ(64, big.m_HitShot.m_nW);
  EXPECT_EQ(64, big.m_HitChara.m_nH);  // the whole body once scaled
  // An ordinary walker: body 16 x 24 on the picture's bottom, shots hit a
  // 30 x 30 box centred on the picture.
  cChara& w = Place(Def(0), 2, 2);
  EXPECT_EQ(16, w.m_nW);
  EXPECT_EQ(24, w.m_nH);
  EXPECT_EQ(8, w.m_nGfxOffY);
  EXPECT_EQ(30, w.m_HitShot.m_nW);
  EXPECT_EQ(16 - 15 - 8, w.m_HitShot.m_nOffX);
  EXPECT_TRUE(w.OverlapsBox(w.m_dRight, w.m_dBottom, w.m_dRight + 5, w.m_dBottom + 5));
  EXPECT_FALSE(w.OverlapsBox(w.m_dRight + 0.5, w.m_dY, w.m_dRight + 5, w.m_dBottom));
}

TEST_F(CharaTest, TheCarriedItemBlinks) {
  cEdItem coin;
  coin.m_GraphicNo = 2;
  cItem item;
  item.Setup(0, coin, 1);
  cChara& c = Place(Def(1), 5, 5);
  c.m_Item = item;
  c.m_bOnScreen = 1;
  c.UpdateScreenRect();
  int shown = 0, first = -1, x = 0, y = 0;
  for (int frame = 0; frame < 192; ++frame)
    if (c.StepItemIcon(0, &x, &y)) {
      ++shown;
      if (first < 0) first = frame;
    }
  EXPECT_EQ(64, shown);  // 32 of every 96 frames
  EXPECT_EQ(63, first);
  EXPECT_EQ(c.m_rcScreen[0] + 16 - 8, x);
  EXPECT_EQ(c.m_rcScreen[1] - 16, y);
  // Frozen frames keep the count.
  const int count = c.m_nIconBlink;
  c.StepItemIcon(1, &x, &y);
  EXPECT_EQ(count, c.m_nIconBlink);
  c.m_Item.m_Def.m_Transparent = 1;
  for (int frame = 0; frame < 96; ++frame) EXPECT_EQ(0, c.StepItemIcon(0, &x, &y));
}

TEST_F(CharaTest, TheCharacterPassRemovesCrushedAndLeavingCharacters) {
  Player.resize(1);
  cEdChara hero;
  hero.m_Control = 0;
  Player[P1].Setup(0, hero, 0, 0);
  Player[P1].PlaceAtCell(1, 1);
  // One falls below the stage (crushed: it dies and leaves when its death
  // animation has been drawn), one flies out of the map (removed).
  cChara& faller = Place(Def(0, 0, 3), 5, 14);
  faller.m_dY = (15 + 10) * 32 + 40;
  cChara& flyer = Place(Def(1, 0, 3), 5, 5);
  flyer.m_dInertiaX = -1000;
  flyer.m_dX = 1;
  cChara& stays = Place(Def(1, 0, 3), 8, 5);
  m_Scene.UpdateActivity();
  EXPECT_EQ(0, m_Scene.CharaPass(0));
  ASSERT_EQ(2u, CharaList.size());
  EXPECT_EQ(1, faller.m_bDying);
  m_Scene.DrawObjects(-1, 1);
  ASSERT_EQ(1u, CharaList.size());
  EXPECT_EQ(&stays, &CharaList.front());
  (void)flyer;
}
}  // namespace
