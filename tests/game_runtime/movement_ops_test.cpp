// The shared movement operations and "直線移動": directions resolved by the
// facing, the input direction and flying; velocities by direction, angle and
// target; inertia; and the line move run through a character's flows.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/data/command.h"
#include "editor/data/flow.h"
#include "game/runtime/movement_ops.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {
class MovementOpsTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    // One pass a frame: speeds in tenths of a dot a frame are tenths of a dot a pass.
    Build(test_stage::Make(20, 15, 1, 0.5));
  }
  cChara& Chara(int right, int flying, int fixed = 0) {
    cChara& c = AddChara(400, 400);
    c.m_bRight = right;
    c.m_bFloat = flying;
    c.m_Def.m_FixedDir = uint8_t(fixed);
    return c;
  }
};

TEST_F(MovementOpsTest, DirectionsByFacingInputAndFlying) {
  const struct {
    int direction, right, flying, start_dir, expected;
  } cases[] = {
      {kMoveFront, 1, 0, 0, kMoveRight}, {kMoveFront, 0, 0, 0, kMoveLeft},
      {kMoveBack, 1, 0, 0, kMoveLeft},   {kMoveFrontY, 1, 1, 0, kMoveDown},
      {kMoveBackY, 1, 1, 0, kMoveUp},    {kMoveBackY, 0, 1, 0, kMoveDown},
      {kMoveInput, 0, 0, 2, kMoveRight}, {kMoveInput, 1, 0, 0, kMoveRight},  // none held: as "前"
      {kMoveInput, 0, 0, 0, kMoveLeft},  {kMoveInput, 1, 1, 5, kMoveUpLeft},
      {kMoveInput, 1, 0, 5, kMoveLeft},  {kMoveInput, 0, 0, 8, kMoveRight},  // walking: no diagonals
      {kMoveInput, 0, 1, 4, kMoveDown},  {kMoveUpRight, 0, 0, 0, kMoveUpRight},
  };
  for (const auto& c : cases) {
    cChara& ch = Chara(c.right, c.flying);
    EXPECT_EQ(c.expected, ResolveMoveDirection(ch, c.direction, c.start_dir))
        << c.direction << " right " << c.right << " flying " << c.flying << " input " << c.start_dir;
  }
}

TEST_F(MovementOpsTest, VelocitiesByDirectionAndAngle) {
  const double s = 2, d = 2 / std::sqrt(2.0);
  const struct {
    int flying, fixed, direction, angle;
    double vx, vy;
    int turn;
  } cases[] = {
      {1, 0, kMoveUpRight, 0, d, -d, kTurnRight},  // "右上": speed / √2 on both axes
      {0, 0, kMoveUpRight, 0, d, 0, kTurnRight},   // walking: no vertical part
      {0, 0, kMoveUp, 0, 0, 0, kTurnKeep},         // a walker given "上" does not move
      {1, 0, kMoveDown, 0, 0, s, kTurnKeep},
      {1, 1, kMoveLeft, 0, -s, 0, kTurnKeep},        // fixed facing: no turn asked
      {1, 0, kMoveUpRight, 45, s, 0, kTurnRight},    // 135 + 45: straight right
      {1, 0, kMoveUpRight, -45, 0, -s, kTurnRight},  // 135 - 45: straight up
      {1, 0, kMoveLeft, 30, -s * std::sqrt(3.0) / 2, -s / 2, kTurnLeft},
  };
  for (const auto& c : cases) {
    cChara& ch = Chara(0, c.flying, c.fixed);
    const cMoveVelocity v = c.angle == 0 ? VelocityByDirection(ch, s, c.direction, 0)
                                         : VelocityByAngle(ch, s, c.direction, c.angle, 0);
    EXPECT_NEAR(c.vx, v.m_dX, 1e-9) << c.direction << " " << c.angle;
    EXPECT_NEAR(c.vy, v.m_dY, 1e-9) << c.direction << " " << c.angle;
    EXPECT_EQ(c.turn, v.m_nTurn) << c.direction << " " << c.angle;
  }
}

TEST_F(MovementOpsTest, TowardATargetStopsOnArrival) {
  cChara& ch = Chara(0, 1);
  cEdMove m;
  m.m_TargetType = 1;  // from the character's centre
  cCommandState st;
  st.m_dSpeed = 2;
  st.m_nTargetX = 30, st.m_nTargetY = -40;  // 50 dots away
  st.m_nRemaining = 100;
  cMoveVelocity v = VelocityToward(ch, st, m);
  EXPECT_NEAR(1.2, v.m_dX, 1e-9);
  EXPECT_NEAR(-1.6, v.m_dY, 1e-9);
  EXPECT_EQ(kTurnRight, v.m_nTurn);
  EXPECT_EQ(25, st.m_nRemaining);
  // Without the vertical target only the horizontal distance counts.
  m.m_UseTargetY = 0;
  v = VelocityToward(ch, st, m);
  EXPECT_NEAR(2, v.m_dX, 1e-9);
  EXPECT_EQ(0, v.m_dY);
  EXPECT_EQ(15, st.m_nRemaining);
}

TEST_F(MovementOpsTest, InertiaGrowsByTheSecondStepAndTurnsFaster) {
  cChara& ch = Chara(1, 0);
  cEdMove m;
  m.m_Inertia = 1;
  m.m_TurnCorrection = 3.0;
  cCommandState st;
  st.m_dMaxSpeed = 0.05;
  cMoveVelocity v;
  v.m_dX = 1.2;  // 1.2 / 60 a pass with one pass a frame
  ch.m_bFrictionX = 1;
  ApplyMoveVelocity(ch, st, m, v, 0);
  EXPECT_NEAR(0.02, ch.m_dInertiaX, 1e-12);
  EXPECT_EQ(0, ch.m_bFrictionX);  // no braking while speeding up
  EXPECT_EQ(0, ch.m_dVX);         // the velocity goes into the inertia only
  ApplyMoveVelocity(ch, st, m, v, 0);
  ApplyMoveVelocity(ch, st, m, v, 0);
  EXPECT_NEAR(0.05, ch.m_dInertiaX, 1e-12);  // held at the maximum speed
  v.m_dX = -1.2;
  ch.m_bFrictionX = 1;
  ApplyMoveVelocity(ch, st, m, v, 0);
  EXPECT_NEAR(0.05 - 0.02 * 3, ch.m_dInertiaX, 1e-12);  // against the motion: x the turn correction
  EXPECT_EQ(1, ch.m_bFrictionX);
  EXPECT_EQ(1, ch.m_bMoving);
  EXPECT_EQ(1, ch.m_nAnime);  // walking
}

// "直線移動" through a character's flows: the facing and the velocity of
// each pass, the angle mirrored for a character placed facing right, the
// command ending when the target is reached.
TEST_F(MovementOpsTest, LineMoveThroughFlows) {
  cEdCommand c = NewCommand(0, kCmdMove);
  c.m_Time = 10;  // 60 passes
  c.m_Move->m_Direction = kMoveLeft;
  c.m_Move->m_Speed = 20;  // 2 dots a pass
  cEdFlow f;
  f.m_Commands = {c};
  cChara& ch = Chara(1, 0);
  ch.m_Def.m_Flows = {f};
  ch.SetFlows(ch.m_Def.m_Flows, 1, 0, -1);
  ch.StartFlows(kStartAlways);
  ch.m_dVX = 0;
  ch.RunCharaFlows(0);
  EXPECT_EQ(0, ch.m_bRight);
  EXPECT_EQ(-2, ch.m_dVX);
  // Angle 30 placed facing right turns into 330.
  c.m_Move->m_Angle = 30;
  f.m_Commands = {c};
  cChara& mirrored = Chara(1, 1);
  mirrored.m_Def.m_Flows = {f};
  mirrored.SetFlows(mirrored.m_Def.m_Flows, 1, 0, -1);
  EXPECT_EQ(330, mirrored.m_FlowStates[0].m_Commands[0].m_nAngle);
  // To a point 3 blocks to the left of the placement at 2 dots a pass
  // (mirrored when placed facing right: the X target is negated).
  c = NewCommand(0, kCmdMove);
  c.m_Time = 50;
  c.m_Move->m_DirType = 1;
  c.m_Move->m_TargetX = 3;
  c.m_Move->m_UseTargetY = 0;
  c.m_Move->m_Speed = 20;
  f.m_Commands = {c};
  cChara& walker = Chara(1, 0);
  walker.m_dHomeX = walker.m_dX + walker.m_nW / 2.0;
  walker.m_Def.m_Flows = {f};
  walker.SetFlows(walker.m_Def.m_Flows, 1, 0, -1);
  walker.StartFlows(kStartAlways);
  int passes = 0;
  while (walker.m_FlowStates[0].m_bActive && passes < 400) {
    walker.m_dVX = 0;
    walker.RunCharaFlows(0);
    walker.m_dX += walker.m_dVX;
    ++passes;
  }
  EXPECT_EQ(48, passes);  // 96 / 2 dots, then the command ends
  EXPECT_NEAR(walker.m_dHomeX - 96, walker.m_dX + walker.m_nW / 2.0, 2);
}
}  // namespace
