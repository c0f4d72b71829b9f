// The character base: jump figures, impacts against resistance, HP and SP
// changes, landing and ceiling bumps, knock-back, and the removal of a
// character with its cross-references.
#include <cmath>

#include "game/runtime/shot.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {
class CharaBaseTest : public cRuntimeFixture {};

TEST_F(CharaBaseTest, JumpSpeedRisePassesAndTenths) {
  // One pass a frame, g = 0.5.
  cChara& c = AddChara(400, 400);
  const double v = (-0.5 - std::sqrt(0.5 * 256.5)) / 2;
  EXPECT_DOUBLE_EQ(v, c.JumpSpeed(32));
  EXPECT_NEAR(-5.912375826453062, c.JumpSpeed(32), 1e-12);
  EXPECT_DOUBLE_EQ(v, c.JumpSpeedHbl(2));
  c.m_nCtrl = 0;  // the hero's jump is damped by the stage's gravity
  EXPECT_DOUBLE_EQ(v * (0.99 - 0.025 * 0.5), c.JumpSpeed(32));
  c.m_nCtrl = 1;
  EXPECT_EQ(12, cCharaBase::RisePasses(v));  // trunc(1 + 11.82)
  EXPECT_EQ(3, c.JumpTenths(2));             // 12 div 1 div 6 + 1
  // Four passes a frame: g = 0.5 / 16 per pass.
  LoadedStage.SetHitLevel(4);
  const double g = 0.5 / 16;
  const double v4 = (-g - std::sqrt(g * (8 * 64 + g))) / 2;
  EXPECT_DOUBLE_EQ(v4, c.JumpSpeedHbl(4));
  EXPECT_EQ(int(4 - v4 / g), cCharaBase::RisePasses(v4));
  EXPECT_EQ((int(4 - v4 / g) / 4) / 6 + 1, c.JumpTenths(4));
  EXPECT_EQ(0.1 / 16, cCharaBase::FrictionFromStop(10));
  // A negative height jumps as a height of 0 instead of giving NaN.
  EXPECT_DOUBLE_EQ(-g / 2, c.JumpSpeedHbl(-3));
  EXPECT_EQ(8, cCharaBase::RisePasses(-g / 2) * 2);
  EXPECT_EQ(-80, cCharaBase::SightDots(-5));  // a signed byte times 16
  EXPECT_EQ(16 * 40, cCharaBase::SightDots(40));
}

TEST_F(CharaBaseTest, ImpactsAgainstResistance) {
  LoadedStage.SetHitLevel(4);
  cChara& c = AddChara(400, 400);
  c.m_Def.m_ImpactResist = 5;
  double x20 = 0, y20 = 0;
  cCharaBase::ImpactVelocity(&x20, &y20, 20, 1, 0);
  struct {
    int impact;
    double knock;
  } cases[] = {{30, x20}, {3, 0}, {-30, -x20}, {25, x20}};
  for (const auto& k : cases) {
    c.m_dKnockX = c.m_dKnockY = 0;
    c.m_bImpact = 0;
    c.ApplyImpact(k.impact, 1, 0);
    EXPECT_DOUBLE_EQ(k.knock, c.m_dKnockX) << k.impact;
    EXPECT_EQ(1, c.m_bImpact) << k.impact;  // also when the resistance took it all
  }
  // Inertia and a fall that point against the knock-back stop.
  c.m_dInertiaX = 2;
  c.m_dVY = 3;
  c.ApplyImpact(10, -1, -1);
  EXPECT_EQ(0, c.m_dInertiaX);
  EXPECT_EQ(0, c.m_dVY);
}

TEST_F(CharaBaseTest, ImpactMovesOneHalfBlockPerUnit) {
  LoadedStage.SetHitLevel(4);
  for (int a : {1, 4, 20}) {
    double vx = 0, vy = 0;
    cCharaBase::ImpactVelocity(&vx, &vy, a, 3, 0);
    double moved = 0;
    for (double v = vx; v > 0; v -= 0.25) moved += v;
    EXPECT_NEAR(16.0 * a, moved, 1.0) << a;
    EXPECT_EQ(0, vy);
  }
  double vx = 7, vy = 7;
  cCharaBase::ImpactVelocity(&vx, &vy, 5, 0, 0);
  EXPECT_EQ(0, vx);
  EXPECT_EQ(0, vy);
}

TEST_F(CharaBaseTest, HpAndSpChanges) {
  cChara& c = AddChara(400, 400);
  c.m_Def.m_Hp = 10;
  c.m_Def.m_Sp = 10;
  c.m_nHp = 10;
  c.m_Def.m_Invincible = 1;
  EXPECT_EQ(0, c.ChangeHp(-10, 0, 1));
  EXPECT_EQ(10, c.m_nHp);
  EXPECT_EQ(0, c.m_HpGauge.m_nFrames);
  EXPECT_EQ(1, c.ChangeHp(-10, 1, 0));  // ignoring invincibility
  EXPECT_EQ(0, c.m_nHp);
  c.m_nHp = 4;
  EXPECT_EQ(0, c.ChangeHp(+10, 0, 0));  // heals, capped at the maximum
  EXPECT_EQ(10, c.m_nHp);
  c.m_Def.m_Invincible = 0;
  EXPECT_EQ(0, c.ChangeHp(-3, 0, 1));
  EXPECT_EQ(7, c.m_nHp);
  EXPECT_EQ(120, c.m_HpGauge.m_nFrames);
  EXPECT_EQ(35, c.m_HpGauge.m_nBar);
  EXPECT_DOUBLE_EQ(-15, c.m_HpGauge.m_dChange);
  EXPECT_DOUBLE_EQ(-0.25, c.m_HpGauge.m_dPerFrame);
  c.m_nHp = 5;
  c.m_HpGauge = cGauge();
  EXPECT_EQ(1, c.ChangeHp(-5, 0, 1));
  EXPECT_EQ(0, c.m_nHp);
  EXPECT_EQ(0, c.m_HpGauge.m_nFrames);  // no gauge for a fatal change
  // SP: 1 only when the maximum is 0 or less.
  c.m_nSp = 2;
  EXPECT_EQ(0, c.ChangeSp(-5, 1));
  EXPECT_EQ(0, c.m_nSp);
  EXPECT_EQ(0, c.ChangeSp(+50, 1));
  EXPECT_EQ(10, c.m_nSp);
  EXPECT_EQ(120, c.m_SpGauge.m_nFrames);
  c.m_Def.m_Sp = 0;
  EXPECT_EQ(1, c.ChangeSp(1, 0));
}

TEST_F(CharaBaseTest, LandAndBumpCeiling) {
  cChara& c = AddChara(400, 0, 16, 24);
  Put(c, 400, 95.7 - 23);
  ASSERT_DOUBLE_EQ(95.7, c.m_dBottom);
  c.m_dVY = 3;
  c.m_bJumping = c.m_bJumpAir = c.m_bJumpCut = c.m_bImpact = 1;
  c.m_nAirPasses = 5;
  c.Land();
  EXPECT_NEAR(63.7, c.m_dBottom, 1e-9);
  EXPECT_EQ(1, c.m_nCellB);
  EXPECT_EQ(0, c.m_dVY);
  EXPECT_EQ(1, c.LRUD[kDown]);
  EXPECT_EQ(0, c.m_bJumping + c.m_bJumpAir + c.m_bJumpCut + c.m_bImpact + c.m_nAirPasses + c.m_bFalling);
  // The top at 70.2 moves to the first row below its cell: 96.2.
  Put(c, 400, 70.2);
  c.m_dVY = -4;
  c.BumpCeiling();
  EXPECT_NEAR(96.2, c.m_dY, 1e-9);
  EXPECT_EQ(0, c.m_dVY);
  EXPECT_EQ(1, c.LRUD[kUp]);
  EXPECT_EQ(1, c.m_bJumpCut);
  EXPECT_EQ(1, c.m_bJumping);
}

TEST_F(CharaBaseTest, KnockBack) {
  LoadedStage.SetHitLevel(4);
  test_stage::Block(LoadedStage, 0, 5);
  Build(LoadedStage);
  cChara& c = AddChara(330, 0);
  // Standing on a floor: a downward knock-back is dropped.
  c.m_pFloorCell = &m_Scene.CellAt(10, 15);
  c.m_dKnockY = 1;
  c.m_dVY = 0.5;
  c.ApplyKnockY();
  EXPECT_EQ(0, c.m_dKnockY);
  EXPECT_EQ(0.5, c.m_dVY);
  // In the air it replaces its share of the previous pass.
  c.m_pFloorCell = nullptr;
  c.m_dKnockY = -2;
  c.ApplyKnockY();
  EXPECT_EQ(-1.5, c.m_dVY);
  c.DecayKnockY();
  EXPECT_EQ(-1.75, c.m_dKnockY);
  c.ApplyKnockY();
  EXPECT_EQ(-1.25, c.m_dVY);
  // Flying: added on top.
  c.m_bFloat = 1;
  c.m_dKnockY = 1;
  c.m_dVY = 0.5;
  c.ApplyKnockY();
  EXPECT_EQ(1.5, c.m_dVY);
  // Decay toward 0 by 1/N, never past it; gravity stops while knocked up.
  c.m_dKnockX = 0.1;
  c.DecayKnockX();
  EXPECT_EQ(0, c.m_dKnockX);
  c.m_bFloat = 0;
  c.m_dKnockY = -1;
  c.m_dVY = 0;
  c.ApplyCharaGravity();
  EXPECT_EQ(0, c.m_dVY);
  c.m_dKnockY = 0;
  c.ApplyCharaGravity();
  EXPECT_EQ(0.5 / 16, c.m_dVY);
}

TEST_F(CharaBaseTest, EraseCharaDropsEveryReference) {
  Player.resize(1);
  cChara& a = AddChara(400, 400);
  cChara& b = AddChara(450, 400);
  cChara& gone = AddChara(500, 400);
  a.m_pTarget = &gone;
  b.m_pTarget = &gone;
  gone.m_TargetedBy = {&a, &b};
  cShot shot;
  shot.m_pTarget = &gone;
  gone.m_OwnedShots.push_back(&shot);
  m_Scene.m_vCharaByFaction.At(1) = {&a, &b, &gone};
  ASSERT_EQ(&Player[P1], gone.m_pTarget ? gone.m_pTarget : &Player[P1]);
  gone.m_pTarget = &Player[P1];
  Player[P1].m_TargetedBy = {&gone, &gone};
  auto it = std::prev(CharaList.end());
  EXPECT_TRUE(cCharaBase::EraseChara(it) == CharaList.end());
  EXPECT_EQ(nullptr, a.m_pTarget);
  EXPECT_EQ(nullptr, b.m_pTarget);
  EXPECT_EQ(nullptr, shot.m_pTarget);
  EXPECT_TRUE(Player[P1].m_TargetedBy.empty());
  EXPECT_EQ((cVector<cCharaBase*>{&a, &b}), m_Scene.m_vCharaByFaction.At(1));
  EXPECT_EQ(2u, CharaList.size());
}

TEST_F(CharaBaseTest, ResetStateTargetsTheHero) {
  Player.resize(1);
  cEdChara def;
  def.m_Hp = 7;
  def.m_Sp = 3;
  def.m_SightRange = 4;
  def.m_StopEase = 20;
  cChara& c = AddChara(400, 400);
  c.ResetState(&def, 10, 20, 2);
  c.ResetState(&def, 10, 20, 2);  // added once only
  EXPECT_EQ(&Player[P1], c.m_pTarget);
  EXPECT_EQ((cVector<cCharaBase*>{&c}), Player[P1].m_TargetedBy);
  EXPECT_EQ(7, c.m_nHp);
  EXPECT_EQ(3, c.m_nSp);
  EXPECT_EQ(9, c.m_Vars.Size());
  EXPECT_EQ(64, c.m_nSight);
  EXPECT_EQ(-1, c.m_nWallSide);
  EXPECT_EQ(1, c.m_bFalling);
  EXPECT_EQ(2, c.m_nCloneNo);
  EXPECT_DOUBLE_EQ(0.2, c.m_dFriction);
}
}  // namespace
