// Aiming: the solver on the point, fleeing, the scroll cases and the
// interception (possible and not, velocities always finite), the one-axis
// aims, the strict jitter snap, the charge point, the wave's phase wrap
// and the searches' range modes and ties.
#include <cmath>

#include "editor/data/move_shot_params.h"
#include "game/runtime/aiming.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {
class AimingTest : public cRuntimeFixture {
 protected:
  void TearDown() override {
    SystemData.m_bOldAutoScrollMove = 0;
    cRuntimeFixture::TearDown();
  }
  // Horizontal (and vertical) auto-scroll steps per pass.
  void Scroll(double x, double y) {
    m_Scene.m_ScrollX.m_dSpeed = x;
    m_Scene.m_ScrollY.m_dSpeed = y;
    m_Scene.m_ScrollX.m_bAtLimit = m_Scene.m_ScrollY.m_bAtLimit = 0;
  }
};

TEST_F(AimingTest, StraightAimAndFleeing) {
  cAim aim;
  // On the point: no velocity, no turn, snapped when the speed is not 0.
  EXPECT_EQ(1, AimSolve(nullptr, 100, 100, 100, 100, 2, 0, 0, 1, &aim));
  EXPECT_EQ(0, aim.m_dVX);
  EXPECT_EQ(0, aim.m_dVY);
  EXPECT_EQ(0, aim.m_nTurn);
  EXPECT_EQ(0, AimSolve(nullptr, 100, 100, 100, 100, 0, 0, 0, 1, &aim));
  // 3-4-5 toward the lower left.
  EXPECT_EQ(0, AimSolve(nullptr, 100, 100, 70, 140, 5, 0, 0, 1, &aim));
  EXPECT_DOUBLE_EQ(-3, aim.m_dVX);
  EXPECT_DOUBLE_EQ(4, aim.m_dVY);
  EXPECT_EQ(1, aim.m_nTurn);
  // A character with speed -2 flees up-left along the diagonal; a shot
  // moves straight away.
  AimSolve(nullptr, 100, 100, 150, 130, -2, 0, 0, 0, &aim);
  EXPECT_DOUBLE_EQ(-std::sqrt(2.0), aim.m_dVX);
  EXPECT_DOUBLE_EQ(-std::sqrt(2.0), aim.m_dVY);
  EXPECT_EQ(1, aim.m_nTurn);
  AimSolve(nullptr, 100, 100, 100, 130, -2, 0, 1, 0, &aim);
  EXPECT_DOUBLE_EQ(0, aim.m_dVX);
  EXPECT_DOUBLE_EQ(-2, aim.m_dVY);
}

TEST_F(AimingTest, ScrollCases) {
  cObject still, synced;
  synced.m_bScrollSync = 1;
  Scroll(1, 0);
  cAim aim;
  struct Case {
    const char* name;
    int old_scroll;
    const cObject* goal;
    int mover_synced;
    double vx;
  } cases[] = {
      {"goal does not scroll", 0, &still, 0, 3 - 1},
      {"both scroll", 0, &synced, 1, 3},
      {"no goal", 0, nullptr, 0, 3},
      {"older versions add", 1, &still, 0, 3 + 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SystemData.m_bOldAutoScrollMove = k.old_scroll;
    AimSolve(k.goal, 0, 0, 30, 0, 3, k.mover_synced, 0, 0, &aim);
    EXPECT_DOUBLE_EQ(k.vx, aim.m_dVX);
  }
  // An axis at its limit does not count as moving.
  SystemData.m_bOldAutoScrollMove = 0;
  m_Scene.m_ScrollX.m_bAtLimit = 1;
  AimSolve(&still, 0, 0, 30, 0, 3, 0, 0, 0, &aim);
  EXPECT_DOUBLE_EQ(3, aim.m_dVX);
}

TEST_F(AimingTest, Interception) {
  cObject synced;
  synced.m_bScrollSync = 1;
  cAim aim;
  // The goal drifts right by 1 a pass; the mover at speed 5 meets it.
  Scroll(1, 0);
  AimSolve(&synced, 0, 0, 0, 100, 5, 0, 0, 0, &aim);
  const double vx = aim.m_dVX, vy = aim.m_dVY;
  ASSERT_TRUE(std::isfinite(vx) && std::isfinite(vy));
  const double t = 100 / vy;
  EXPECT_NEAR(0 + t * 1, vx * t, 1e-9);  // both at the same x when they meet
  EXPECT_NEAR(5, std::sqrt(vx * vx + vy * vy), 1e-9);
  EXPECT_EQ(2, aim.m_nTurn);
  // A goal that drifts faster than the mover can close in: no course; the
  // straight aim stays, result 0, the facing request as it was.
  Scroll(9, 0);
  aim.m_nTurn = 7;
  EXPECT_EQ(0, AimSolve(&synced, 0, 0, 0, 100, 1, 0, 0, 1, &aim));
  EXPECT_DOUBLE_EQ(0, aim.m_dVX);
  EXPECT_DOUBLE_EQ(1, aim.m_dVY);
  EXPECT_EQ(7, aim.m_nTurn);
  Scroll(7, 3);
  AimSolve(&synced, 0, 0, 60, 20, 1, 0, 0, 1, &aim);
  EXPECT_TRUE(std::isfinite(aim.m_dVX) && std::isfinite(aim.m_dVY));
  // Huge distances never give anything but finite velocities.
  Scroll(1e300, 1e300);
  AimSolve(&synced, 0, 0, 1e200, 3e200, 4, 0, 0, 0, &aim);
  EXPECT_TRUE(std::isfinite(aim.m_dVX) && std::isfinite(aim.m_dVY));
}

TEST_F(AimingTest, OneAxisAims) {
  cAim aim;
  EXPECT_EQ(0, AimSolveX(nullptr, 50, 50, 2, 0, 0, &aim));
  EXPECT_EQ(-2, aim.m_dVX);  // on the point: left
  EXPECT_EQ(1, aim.m_nTurn);
  EXPECT_EQ(1, AimSolveX(nullptr, 50, 51.5, 2, 0, 1, &aim));
  EXPECT_EQ(2, aim.m_nTurn);
  EXPECT_EQ(0, AimSolveX(nullptr, 50, 52, 2, 0, 1, &aim));  // strict
  EXPECT_EQ(1, AimSolveY(nullptr, 50, 49, 2, 0, 1, &aim));
  EXPECT_EQ(-2, aim.m_dVY);
  EXPECT_EQ(0, aim.m_nTurn);
}

TEST_F(AimingTest, TheJitterSnapIsStrict) {
  cEdMove move;
  move.m_Smooth = 1;
  move.m_NoMoveX = move.m_NoMoveY = 0;
  // The snap needs a step strictly longer than the distance left.
  cAim aim;
  EXPECT_EQ(1, AimSolveX(nullptr, 50, 51.5, 2, 0, 1, &aim));
  EXPECT_EQ(0, AimSolveX(nullptr, 50, 51.5, 1.5, 0, 1, &aim));
  struct Case {
    int distance;
    double speed;
    int lands;
  } cases[] = {{1, 2, 1}, {2, 2, 0}, {1, 1, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.distance << " " << k.speed);
    cChara& c = AddChara(400, 400, 16, 16);
    cCommandState state;
    state.m_dSpeed = k.speed;
    int cx, cy, nx, ny;
    ScreenCenter(c, &cx, &cy);
    AimAtX(c, state, move, nullptr, cx + k.distance, 1);
    ScreenCenter(c, &nx, &ny);
    EXPECT_EQ(k.lands ? cx + k.distance : cx, nx);
    EXPECT_EQ(k.lands ? 0 : k.speed, state.m_dStepX);
  }
  // In two dimensions the picture centre lands on the point.
  cChara& c = AddChara(500, 400, 16, 16);
  cCommandState state;
  state.m_dSpeed = 2;
  int cx, cy;
  ScreenCenter(c, &cx, &cy);
  AimAt(c, state, move, nullptr, cx + 1, cy - 1);
  int nx, ny;
  ScreenCenter(c, &nx, &ny);
  EXPECT_EQ(cx + 1, nx);
  EXPECT_EQ(cy - 1, ny);
  EXPECT_EQ(0, state.m_dStepX);
  EXPECT_EQ(0, state.m_dStepY);
}

TEST_F(AimingTest, ChargePointByAxes) {
  cChara& target = AddChara(400, 400, 16, 16);
  int cx, cy;
  ScreenCenter(target, &cx, &cy);
  cCommandState state;
  state.m_nTargetX = 10;
  state.m_nTargetY = -20;
  cEdMove move;
  move.m_NoMoveX = move.m_NoMoveY = 0;
  int x = -1, y = -1;
  ChargePoint(state, move, target, &x, &y);
  EXPECT_EQ(cx + 10, x);
  EXPECT_EQ(cy - 20, y);
  move.m_NoMoveX = 1;
  x = y = -1;
  ChargePoint(state, move, target, &x, &y);
  EXPECT_EQ(-1, x);
  EXPECT_EQ(cy - 20, y);
  move.m_NoMoveY = 1;
  x = y = -1;
  ChargePoint(state, move, target, &x, &y);
  EXPECT_EQ(cx + 10, x);
  EXPECT_EQ(-1, y);
}

TEST_F(AimingTest, TheWavesPhaseWraps) {
  // N = 1 here: phase 359.5 stepped by 1 becomes 0.5; the value uses the
  // phase before the step.
  double phase = 359.5;
  const double v = WaveVelocity(10, 1, &phase, 1, 0);
  EXPECT_DOUBLE_EQ(0.5, phase);
  const double w = 0.017453292519943295;
  EXPECT_DOUBLE_EQ(w * std::cos(w * 359.5) * 10, v);
  phase = 90;
  const double a = WaveAccel(10, 1, &phase, 1, 0);
  EXPECT_DOUBLE_EQ(-(w * std::sin(w * 90) * w * 10), a);
  EXPECT_DOUBLE_EQ(91, phase);
}

TEST_F(AimingTest, WaveValuesMatchTheFormulaOverManyTurns) {
  // Waves of one speed, pass count and offset share their remembered
  // values; each must still be the formula's double exactly, for whole and
  // fractional steps, after the phase wraps, and with more waves alive than
  // values are remembered for (ten speeds stepped in turn).
  struct cCase {
    double n, step, offset;
  };
  const cCase cases[] = {{4, 1, 0}, {1, 1, 0}, {4, 0.5, 0}, {8, 1, 90}, {2.5, 1, 0}};
  const double w1 = 0.017453292519943295;
  for (const cCase& k : cases) {
    LoadedStage.m_dHitSteps = k.n;
    double phases[10] = {};
    for (int i = 0; i < 10; ++i) phases[i] = double(int(k.n) * i * 7 % int(k.n * 360));
    for (int pass = 0; pass < int(k.n * 360) * 2 + 3; ++pass) {
      for (int i = 0; i < 10; ++i) {
        const int speed = 1 + i, amplitude = 3 + i;
        const double w = speed * w1, p0 = phases[i];
        double phase = p0;
        const double a = WaveAccel(amplitude, speed, &phase, k.step, k.offset);
        EXPECT_EQ(-(w * std::sin(w * (p0 / k.n + k.offset)) * (w / k.n) * amplitude) / k.n, a)
            << "n " << k.n << " step " << k.step << " speed " << speed << " phase " << p0;
        phase = p0;
        const double v = WaveVelocity(amplitude, speed, &phase, k.step, k.offset);
        EXPECT_EQ(w * std::cos(w * (p0 / k.n + k.offset)) * amplitude / k.n, v)
            << "n " << k.n << " step " << k.step << " speed " << speed << " phase " << p0;
        phases[i] = phase;
      }
      if (HasFailure()) return;
    }
  }
}

TEST_F(AimingTest, Searches) {
  cChara& a = AddChara(400, 400, 16, 16);
  cChara& b = AddChara(500, 400, 16, 16);
  cChara& c = AddChara(900, 400, 16, 16);
  a.m_nSerial = 1, b.m_nSerial = 2, c.m_nSerial = 3;
  for (cChara* p : {&a, &b, &c}) {
    p->m_bActive = 1;
    p->UpdateScreenRect();
  }
  a.m_bOnScreen = 0;  // the nearest, but off screen
  b.m_bOnScreen = 1;
  c.m_bOnScreen = 1;
  const cVector<cCharaBase*> list = {&a, &b, &c};
  int ax, ay;
  ScreenCenter(a, &ax, &ay);
  EXPECT_EQ(&b, FindNearestChara(ax, ay, list, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(&b, FindNearestChara(ax, ay, list, 2, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(&a, FindNearestChara(ax, ay, list, 1, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(nullptr, FindNearestChara(ax, ay, list, 3, 0, 0, 0, 0, 0, 0, 0));
  b.m_bOnScreen = c.m_bOnScreen = 0;
  EXPECT_EQ(&a, FindNearestChara(ax, ay, list, 0, 0, 0, 0, 0, 0, 0, 0));
  // A tie goes to the earlier in the list.
  int bx, by;
  ScreenCenter(b, &bx, &by);
  EXPECT_EQ(&a, FindNearestChara((ax + bx) / 2, ay, list, 1, 0, 0, 0, 0, 0, 0, 0));
  // Exclusions: by serial, invincibility, block characters, the ID.
  EXPECT_EQ(&b, FindNearestChara(ax, ay, list, 1, 0, 0, 1, 0, 0, 0, 1));
  a.m_Def.m_Invincible = 2;
  LoadedStage.m_bNoOffscreenDamage = 0;
  EXPECT_EQ(&b, FindNearestCharaTo(ax, ay, list));
  LoadedStage.m_bNoOffscreenDamage = 1;  // on screen only: nobody is
  EXPECT_EQ(nullptr, FindNearestCharaTo(ax, ay, list));
  a.m_Def.m_Invincible = 0;
  a.m_Def.m_Block = 1;
  EXPECT_EQ(&b, FindNearestChara(ax, ay, list, 1, 0, 0, 0, 0, 0, 1, 0));
  c.m_Def.m_CharaId = 4;
  EXPECT_EQ(&c, FindNearestChara(ax, ay, list, 1, 1, 4, 0, 0, 0, 0, 0));
  // The first with an ID, active or not, never a dying one.
  c.m_bActive = 0;
  EXPECT_EQ(&c, FindFirstChara(list, 1, 4, 0, 0, 0, 0, 0));
  EXPECT_EQ(nullptr, FindNearestChara(ax, ay, list, 1, 1, 4, 0, 0, 0, 0, 0));
  c.m_bDying = 1;
  EXPECT_EQ(nullptr, FindFirstChara(list, 1, 4, 0, 0, 0, 0, 0));
}
}  // namespace
