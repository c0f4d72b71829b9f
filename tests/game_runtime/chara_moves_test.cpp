// The other characters' movement commands on small stages, one pass a
// frame: patrols turning at walls and ledges (also with fixed facing),
// circles (radius 0 still, a full turn back home, the mended divisors),
// charges that need a live target, homing with and without an interval,
// the return from off screen, "移動の無効化" and "向き変更".
#include <climits>
#include <cmath>

#include "editor/data/flow.h"
#include "editor/data/move_shot_params.h"
#include "game/runtime/command_state.h"
#include "game/runtime/play_platform.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {
cEdCommand MoveCmd(int kind, int time, int speed) {
  cEdCommand c;
  c.m_Kind = uint8_t(kind);
  c.m_Time = int16_t(time);
  cEdMove& m = c.m_Move.Create();
  m.m_Speed = int16_t(speed);
  m.m_NoMoveX = m.m_NoMoveY = 0;
  return c;
}

class CharaMovesTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    cGameStage s = test_stage::Make(20, 15, 1, 0.5);
    test_stage::Row(s, 3, 9, 10);   // a platform
    test_stage::Row(s, 0, 19, 14);  // the ground
    test_stage::Block(s, 12, 13);   // a wall on the ground
    Build(s);
    Player.resize(1);
    cEdChara hero;
    hero.m_Control = 0;
    Player[P1].Setup(0, hero, 0, 0);
    Player[P1].PlaceAtCell(17, 13);
    PlayRecordedRequests().clear();
  }
  void TearDown() override {
    ItemList.clear();
    cRuntimeFixture::TearDown();
  }
  // A character running one command for ever (its flow restarts).
  cChara& Actor(const cEdCommand& command, int x, int y, int flight = 0, int fixed = 1, int right = 1) {
    cEdFlow flow;
    flow.m_Trigger = kStartAlways;
    flow.m_Commands.push_back(command);
    cEdChara d;
    d.m_GraphicNo = 3;
    d.m_Control = 1;
    d.m_Hp = 1;
    d.m_Flight = uint8_t(flight);
    d.m_FixedDir = uint8_t(fixed);
    d.m_FaceRight = uint8_t(right);
    d.m_ActRange = 3;  // acts everywhere
    d.m_Flows.push_back(flow);
    CharaList.emplace_back();
    cChara& c = CharaList.back();
    c.Setup(1, d, nullptr, (x + 10) * 32 + 16, (y + 10) * 32 + 16, 0);
    c.PlaceAtCell(x, y);
    return c;
  }
  // One frame of one pass, as the play frame runs the characters.
  void Pass() {
    for (cChara& c : CharaList) c.ClearStartedMarks();
    m_Scene.UpdateActivity();
    for (cChara& c : CharaList) {
      c.ClearContacts();
      c.SaveBox();
    }
    m_Scene.CharaPass(0);
  }
  int Sounds(const char* what) {
    int n = 0;
    for (const std::string& s : PlayRecordedRequests()) n += s == what;
    return n;
  }
};

TEST_F(CharaMovesTest, APatrolTurnsAtLedgesAndWallsEvenWithFixedFacing) {
  // On the platform (cells 3-9 of row 10) it walks to each end and back.
  cChara& on_platform = Actor(MoveCmd(3, 100, 20), 5, 9);
  cChara& on_ground = Actor(MoveCmd(3, 100, 20), 9, 13);
  double min_x = 1e9, max_x = -1e9;
  int turns = 0, ground_turns = 0, facing = on_platform.m_bRight, ground_facing = on_ground.m_bRight;
  for (int pass = 0; pass < 600; ++pass) {
    Pass();
    ASSERT_EQ(2u, CharaList.size()) << pass;
    min_x = std::min(min_x, on_platform.m_dX);
    max_x = std::max(max_x, on_platform.m_dRight);
    turns += on_platform.m_bRight != facing;
    facing = on_platform.m_bRight;
    ground_turns += on_ground.m_bRight != ground_facing;
    ground_facing = on_ground.m_bRight;
    // It never walks off the platform's row.
    ASSERT_EQ((9 + 10) * 32 + 31, int(on_platform.m_dBottom)) << pass;
  }
  EXPECT_GE(turns, 4);
  EXPECT_GT(min_x, (3 + 10) * 32 - 16);
  EXPECT_LT(max_x, (10 + 10) * 32 + 16);
  // The walker on the ground turns at the wall of cell 12.
  EXPECT_GE(ground_turns, 2);
  EXPECT_LT(on_ground.m_dRight, (12 + 10) * 32);
  // A flyer does not patrol.
  cChara& flyer = Actor(MoveCmd(3, 100, 20), 5, 3, 1);
  const double x = flyer.m_dX;
  Pass();
  EXPECT_EQ(x, flyer.m_dX);
}

TEST_F(CharaMovesTest, Circles) {
  cEdCommand still = MoveCmd(4, 100, 60);
  still.m_Move->m_Radius = 0;
  still.m_Move->m_SpeedType = 1;
  cChara& c0 = Actor(still, 3, 3, 1);
  const double x0 = c0.m_dX, y0 = c0.m_dY;
  // Radius 2 half blocks, 6 degrees a frame: a full turn in 60 passes.
  cEdCommand round = MoveCmd(4, 100, 60);
  round.m_Move->m_Radius = 2;
  round.m_Move->m_SpeedType = 1;
  round.m_Move->m_Angle = 0;
  round.m_Move->m_Distance = 360;
  cChara& c = Actor(round, 10, 5, 1);
  const double hx = c.m_dX, hy = c.m_dY;
  double far_x = 0, far_y = 0;
  for (int pass = 0; pass < 60; ++pass) {
    Pass();
    far_x = std::max(far_x, std::fabs(c.m_dX - hx));
    far_y = std::max(far_y, std::fabs(c.m_dY - hy));
  }
  EXPECT_EQ(x0, c0.m_dX);
  EXPECT_EQ(y0, c0.m_dY);
  EXPECT_NEAR(hx, c.m_dX, 1.5);
  EXPECT_NEAR(hy, c.m_dY, 1.5);
  EXPECT_NEAR(64, std::max(far_x, far_y), 3);
  EXPECT_GT(std::min(far_x, far_y), 20);
}

TEST_F(CharaMovesTest, TheCirclesDivisors) {
  cChara& c = Actor(MoveCmd(1, 0, 0), 3, 3, 1);
  auto start = [&](int type, int time, double speed, int from, int to) {
    static cEdCommand command;
    command = MoveCmd(4, time, 0);
    command.m_Move->m_SpeedType = int8_t(type);
    command.m_Move->m_Angle = int16_t(from);
    command.m_Move->m_Distance = int16_t(to);
    command.m_Move->m_Radius = 1;
    cCommandState s;
    s.m_pDef = &command;
    s.m_nTotal = time * 6;
    s.m_dSpeed = speed;
    CommandStartTable[4](s, c, 0);
    return s;
  };
  // Type 0 with no passes: the whole span in one pass.
  cCommandState s = start(0, 0, 0, 0, 90);
  EXPECT_DOUBLE_EQ(90, s.m_dSpeed);
  s = start(0, 1, 0, 0, 90);
  EXPECT_DOUBLE_EQ(15, s.m_dSpeed);
  // Type 1 with speed 0: the time stays.
  s = start(1, 2, 0, 0, 90);
  EXPECT_EQ(12, s.m_nTotal);
  s = start(1, 2, 3, 0, 90);
  EXPECT_EQ(30, s.m_nTotal);
  // A quotient beyond the int range is held at the largest int.
  s = start(1, 2, 1e-12, 0, 7000);
  EXPECT_EQ(INT_MAX, s.m_nTotal);
}

TEST_F(CharaMovesTest, AChargeNeedsALiveTarget) {
  cEdCommand charge = MoveCmd(5, 100, 20);
  cChara& lonely = Actor(charge, 3, 3, 1);
  lonely.Detach();  // no target
  cChara& chaser = Actor(charge, 3, 6, 1);
  const double lx = lonely.m_dX, ly = lonely.m_dY, cx = chaser.m_dX;
  for (int pass = 0; pass < 30; ++pass) Pass();
  EXPECT_EQ(lx, lonely.m_dX);
  EXPECT_EQ(ly, lonely.m_dY);
  // The chaser flies toward the hero (to its right and below).
  EXPECT_GT(chaser.m_dX, cx + 30);
  // A target that is dying on the first pass: still for the whole run.
  Player[P1].m_bDying = 1;
  cChara& late = Actor(charge, 5, 3, 1);
  const double x = late.m_dX;
  for (int pass = 0; pass < 10; ++pass) Pass();
  EXPECT_EQ(x, late.m_dX);
}

TEST_F(CharaMovesTest, HomingWithAndWithoutAnInterval) {
  cEdCommand every_pass = MoveCmd(6, 100, 10);
  cEdCommand spaced = MoveCmd(6, 100, 10);
  spaced.m_Move->m_Radius = 4;  // aims every 4 passes
  cChara& a = Actor(every_pass, 3, 3, 1);
  cChara& b = Actor(spaced, 3, 3, 1);
  cHero& hero = Player[P1];
  std::vector<double> vb;
  int changes_a = 0;
  double last_a = 0;
  for (int pass = 0; pass < 12; ++pass) {
    // The hero moves up a little every pass.
    hero.m_dY -= 3;
    hero.ClampY(kClampNone);
    Pass();
    const cCommandState& sa = a.m_FlowStates[0].m_Commands[0];
    const cCommandState& sb = b.m_FlowStates[0].m_Commands[0];
    if (pass > 0 && sa.m_dStepY != last_a) ++changes_a;
    last_a = sa.m_dStepY;
    vb.push_back(sb.m_dStepY);
  }
  EXPECT_GE(changes_a, 10);
  for (int pass = 1; pass < 12; ++pass) {
    if (pass % 4 != 0) {
      EXPECT_EQ(vb[pass - 1], vb[pass]) << pass;
    }
  }
  EXPECT_NE(vb[3], vb[4]);
}

TEST_F(CharaMovesTest, ReturnsFromOffScreen) {
  cEdCommand back = MoveCmd(7, 100, 40);
  back.m_Move->m_Direction = 2;  // "左"
  cChara& c = Actor(back, 19, 3, 1);
  m_Scene.m_ScrollX.m_dPos = 320 - 200;  // the character is off the right edge
  c.UpdateScreenRect();
  ASSERT_GT(c.m_rcScreen[0], 608);
  for (int pass = 0; pass < 100; ++pass) Pass();
  c.UpdateScreenRect();
  EXPECT_LE(c.m_rcScreen[0], 608);
  EXPECT_GT(c.m_rcScreen[0], 600);
}

TEST_F(CharaMovesTest, MovementCancelled) {
  cChara& c = Actor(MoveCmd(8, 100, 0), 5, 3, 0);  // in the air, walking
  c.m_dInertiaX = 2;
  c.m_dKnockX = 1;
  const double x = c.m_dX, y = c.m_dY;
  for (int pass = 0; pass < 5; ++pass) Pass();
  EXPECT_EQ(x, c.m_dX);
  EXPECT_EQ(y, c.m_dY);  // no gravity either
  EXPECT_EQ(0, c.m_dInertiaX);
  EXPECT_EQ(0, c.m_dKnockX);
  EXPECT_EQ(1, c.m_bMoveOff);
}

TEST_F(CharaMovesTest, TurningTenTimesASecondOnlyWithFixedFacing) {
  cEdCommand turn;
  turn.m_Kind = 9;
  turn.m_Time = 10;  // one second
  turn.m_Sound = 5;
  turn.m_Params.assign(1, 3);  // away from the target
  cChara& fixed = Actor(turn, 5, 13, 0, 1, 1);
  for (int pass = 0; pass < 60; ++pass) Pass();
  EXPECT_EQ(10, Sounds("se 21"));
  EXPECT_EQ(0, fixed.m_bRight);  // the hero is to its right
  CharaList.clear();
  PlayRecordedRequests().clear();
  cChara& free = Actor(turn, 5, 13, 0, 0, 1);
  for (int pass = 0; pass < 60; ++pass) Pass();
  EXPECT_EQ(0, Sounds("se 21"));
  EXPECT_EQ(1, free.m_bRight);
}
}  // namespace
