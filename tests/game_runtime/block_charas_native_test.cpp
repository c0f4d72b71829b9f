// Block characters met by the hero: push-outs of a walking and a flying
// hero, a rider following its platform, the 5-dot strip under the feet,
// the fast landing on a rising platform, squeezes, and "Dead 6" in play.
#include "tests/game_runtime/combat_stage.h"

#include <algorithm>

#include "game/data/game_globals.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "tests/support/test_support.h"

namespace {
using namespace combat;

class BlockCharaTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SystemData.SetDefaults();
    m_Driver.reset(new cPlayDriver());
  }
  void TearDown() override {
    m_Driver.reset();
    cTempDirTest::TearDown();
  }
  // The arena with `count` block characters parked far from the hero.
  cPlayDriver& Start(int count, int fly = 0, bool roof = false) {
    cGameStage s = Arena();
    if (roof) test_stage::Block(s, 3, 12);  // right above the hero's head
    HeroDef(s).m_Flight = (uint8_t)fly;
    for (int i = 0; i < count; ++i) {
      cEdChara& c = Chara(s, 12 + 2 * i, 5, 1);
      c.m_Block = 1;
      c.m_Flight = 1;
    }
    m_Driver->Start(s);
    for (cChara& c : CharaList) c.m_bActive = 1;
    cHero& hero = m_Driver->Hero();
    hero.ClearContacts();
    hero.SaveBox();
    return *m_Driver;
  }
  // Puts block character i with its box at (x, y, w, h), now and at the
  // start of the pass, with velocity (vx, vy).
  static cChara& Put(int i, double x, double y, int w, int h, double vx = 0, double vy = 0) {
    auto it = CharaList.begin();
    std::advance(it, i);
    cChara& c = *it;
    c.m_nW = w;
    c.m_nH = h;
    c.m_dX = x;
    c.m_dY = y;
    c.AfterMoveX();
    c.AfterMoveY();
    c.SaveBox();
    c.m_dVX = vx;
    c.m_dVY = vy;
    return c;
  }
  std::unique_ptr<cPlayDriver> m_Driver;
};

TEST_F(BlockCharaTest, PushOutsOfAWalkingAndAFlyingHero) {
  struct Case {
    int fly;  // the flying option: 0 walking, 2 flying against blocks
    int from_left;
    double gap;  // where the hero ends, from the pusher's edge
  } cases[] = {{0, 1, 1.5}, {0, 0, 0.5}, {2, 1, 1}, {2, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fly * 10 + k.from_left);
    cPlayDriver& d = Start(1, k.fly);
    cHero& hero = d.Hero();
    const double l = hero.m_dX, r = hero.m_dRight;
    // Tall enough to cover the hero's side, reaching 3 dots into it.
    cChara& x = k.from_left ? Put(0, l - 29, hero.m_dY - 8, 32, hero.m_nH + 16)
                            : Put(0, r - 2, hero.m_dY - 8, 32, hero.m_nH + 16);
    EXPECT_EQ(0, d.Scene().BlockCharaPass(hero, CharaList));
    if (k.from_left) {
      EXPECT_EQ(x.m_dRight + k.gap, hero.m_dX);
      EXPECT_EQ(1, hero.LRUD[kLeft]);
    } else {
      EXPECT_EQ(x.m_dX - hero.m_nW - k.gap, hero.m_dX);
      EXPECT_EQ(1, hero.LRUD[kRight]);
    }
    m_Driver.reset(new cPlayDriver());
  }
}

TEST_F(BlockCharaTest, ARiderFollowsItsPlatform) {
  cPlayDriver& d = Start(1);
  cHero& hero = d.Hero();
  cChara& x = Put(0, hero.m_dX - 8, hero.m_dBottom + 1, 64, 16);
  hero.m_bRiding = 1;
  hero.m_nRideSerial = x.m_nSerial;
  hero.m_dRideX = x.m_dX;
  hero.m_dRideY = x.m_dY;
  x.m_dX += 2;
  x.m_dY += 3;
  hero.m_dVX = 1;
  d.Scene().FollowRiddenChara(hero);
  EXPECT_EQ(3, hero.m_dVX);
  EXPECT_EQ(3, hero.m_dVY);
  // A platform that is gone leaves the rider as it is.
  hero.m_nRideSerial = -5;
  d.Scene().FollowRiddenChara(hero);
  EXPECT_EQ(3, hero.m_dVX);
}

TEST_F(BlockCharaTest, TheFiveDotStripKeepsARiderRiding) {
  for (int below : {1, 5, 6}) {
    SCOPED_TRACE(below);
    cPlayDriver& d = Start(1);
    cHero& hero = d.Hero();
    hero.m_bFloat = 0;
    // The platform's top `below` dots under the feet (1: right under them).
    cChara& x = Put(0, hero.m_dX - 8, hero.m_dBottom + below, 64, 16);
    hero.m_bRiding = 1;
    hero.m_nRideSerial = x.m_nSerial;
    const int stands = below <= 5;
    EXPECT_EQ(stands, d.Scene().StandsOnRiddenChara(hero));
    EXPECT_EQ(stands, d.Scene().StandsOnBlockChara(hero));
    d.Scene().BlockCharaPass(hero, CharaList);
    EXPECT_EQ(stands, hero.m_bRiding);
    m_Driver.reset(new cPlayDriver());
  }
}

TEST_F(BlockCharaTest, AFastFallLandsOnARisingPlatformThatPassedTheFeet) {
  cPlayDriver& d = Start(1);
  cHero& hero = d.Hero();
  const double top = hero.m_dY;
  const int h = hero.m_nH;
  // Where the pass began: the hero higher, the platform lower.
  hero.m_dOldY = top - 5;
  hero.m_dOldBottom = top - 5 + h - 1;
  cChara& x = Put(0, hero.m_dX - 8, top + h - 2, 64, 16);
  // Now it has risen into the hero's upper half.
  x.m_dY = top + 1;
  x.AfterMoveY();
  x.m_dVY = -6;
  hero.m_dVY = 5;
  EXPECT_EQ(0, d.Scene().BlockCharaPass(hero, CharaList));
  EXPECT_EQ(x.m_dY - 1, hero.m_dBottom);
  EXPECT_EQ(1, hero.m_bRiding);
  EXPECT_EQ(x.m_nSerial, hero.m_nRideSerial);
  EXPECT_EQ(1, hero.LRUD[kDown]);
  EXPECT_EQ(0, hero.m_dVY);
}

TEST_F(BlockCharaTest, SqueezesGiveTwo) {
  {
    // Closing in from both sides over the whole height.
    cPlayDriver& d = Start(2);
    cHero& hero = d.Hero();
    Put(0, hero.m_dX - 28, hero.m_dY - 8, 32, hero.m_nH + 16, 1, 0);
    Put(1, hero.m_dRight - 3, hero.m_dY - 8, 32, hero.m_nH + 16, -1, 0);
    EXPECT_EQ(2, d.Scene().BlockCharaPass(hero, CharaList));
  }
  m_Driver.reset(new cPlayDriver());
  {
    // Pressed down onto the floor by a descending block character.
    cPlayDriver& d = Start(1);
    cHero& hero = d.Hero();
    hero.LRUD[kDown] = 1;  // the grid's floor
    Put(0, hero.m_dX - 8, hero.m_dY - 28, 64, 32, 0, 2);
    EXPECT_EQ(2, d.Scene().BlockCharaPass(hero, CharaList));
    EXPECT_EQ(1, hero.LRUD[kUp]);
  }
  m_Driver.reset(new cPlayDriver());
  {
    // A flying hero that dies on blocks dies on a block character; one
    // that passes through is never affected.
    cPlayDriver& d = Start(1, 1);
    cHero& hero = d.Hero();
    Put(0, hero.m_dX - 8, hero.m_dY - 28, 64, 32);
    hero.m_cBlockMode = kBlockDie;
    EXPECT_EQ(2, d.Scene().BlockCharaPass(hero, CharaList));
    hero.m_cBlockMode = kBlockPass;
    EXPECT_EQ(0, d.Scene().BlockCharaPass(hero, CharaList));
  }
}

TEST_F(BlockCharaTest, NoPushMovesACharacterIntoSolidCells) {
  {
    // A descending platform under the feet would lift the hero 10 dots into
    // the roof block: it does not land; a standing one lands it.
    for (double vy : {1.0, 0.0}) {
      SCOPED_TRACE(vy);
      cPlayDriver& d = Start(1, 0, true);
      cHero& hero = d.Hero();
      const double top = hero.m_dY;
      hero.m_bRiding = 1;
      Put(0, hero.m_dX - 8, hero.m_dBottom - 9, 64, 32, 0, vy);
      d.Scene().BlockCharaPass(hero, CharaList);
      if (vy > 0) {
        EXPECT_EQ(top, hero.m_dY);
        EXPECT_EQ(0, hero.m_bRiding);
      } else {
        EXPECT_EQ(top - 10, hero.m_dY);
        EXPECT_EQ(1, hero.m_bRiding);
      }
      m_Driver.reset(new cPlayDriver());
    }
  }
  // A rising ceiling would press the hero standing on the ground into it:
  // it stays where it stands (a descending one squeezes it, above).
  cPlayDriver& d = Start(1);
  cHero& hero = d.Hero();
  const double top = hero.m_dY;
  Put(0, hero.m_dX - 8, hero.m_dY - 28, 64, 32, 0, -2);
  EXPECT_EQ(0, d.Scene().BlockCharaPass(hero, CharaList));
  EXPECT_EQ(top, hero.m_dY);
}

TEST_F(BlockCharaTest, TheHeroSqueezedInPlayDiesWithDead6) {
  cGameStage s = Arena();
  for (int i = 0; i < 2; ++i) {
    cEdChara& c = Chara(s, 12 + 2 * i, 5, 1);
    c.m_Block = 1;
    c.m_Flight = 1;
  }
  m_Driver->Start(s);
  cPlayDriver& d = *m_Driver;
  cHero& hero = d.Hero();
  Put(0, hero.m_dX - 28, hero.m_dY - 8, 32, hero.m_nH + 16);
  Put(1, hero.m_dRight - 3, hero.m_dY - 8, 32, hero.m_nH + 16);
  d.Frame();
  EXPECT_EQ(1, hero.m_bDying);
  const std::vector<std::string> log = d.PlayLog();
  EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "Dead 6"));
}
}  // namespace
