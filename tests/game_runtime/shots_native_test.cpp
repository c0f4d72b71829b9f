// Shots in a played stage: the direction options, the placements of the
// fire patterns per direction code, the volleys of each pattern, clone
// angles and spread draws, life by time and distance, the block test, the
// movement types' first passes and homing shots whose target goes away.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/game_globals.h"
#include "game/runtime/action_commands.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/shot_patterns.h"
#include "game/runtime/stage_objects.h"
#include "tests/game_runtime/shot_stage.h"
#include "tests/support/test_support.h"

namespace {
using namespace combat;

TEST(ShotDirection, OptionsByFacing) {
  struct Case {
    int option, left, right;
  } cases[] = {{0, 2, 3}, {1, 3, 2}, {2, 2, 2}, {3, 3, 3}, {4, 6, 7}, {5, 7, 6}, {6, 6, 6},
               {7, 7, 7}, {8, 8, 8}, {9, 9, 9}, {10, 10, 10}, {11, 11, 11}, {13, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.option);
    EXPECT_EQ(k.left, ShotDirectionCode(k.option, 0, 0));
    EXPECT_EQ(k.right, ShotDirectionCode(k.option, 1, 0));
  }
  // "入力方向": the flow's start direction, none as "前".
  EXPECT_EQ(6, ShotDirectionCode(12, 1, 3));
  EXPECT_EQ(3, ShotDirectionCode(12, 1, 0));
  EXPECT_EQ(2, ShotDirectionCode(12, 0, 0));
}

TEST(ShotUnits, ConstantsKeepTheirBitPatterns) {
  auto bits = [](double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
  };
  EXPECT_EQ(0x3FE6A09E667F3BCDull, bits(kShotDiagonal));
  EXPECT_EQ(0x3F91DF46A2529D34ull, bits(kShotDegToRad));
  EXPECT_EQ(0x3F91DF46A2529D39ull, bits(kWaveDegToRad));
  const int angles[12] = {0, 0, 0, 180, 0, 0, 90, 270, 45, 315, 135, 225};
  for (int d = 0; d < 12; ++d) {
    EXPECT_EQ(angles[d], DirectionAngleInt(d));
    EXPECT_EQ(angles[d], DirectionAngle(d));
  }
}

// Placements without a play scene: the view stands at (0, 0). The shooter's
// picture is 32 x 32 at screen (100, 200); members are 16 x 16; 3 members
// with "間隔" 1 (G 16, g 8), speed 5.
class ShotPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Shooter.m_rcScreen[0] = 100, m_Shooter.m_rcScreen[1] = 200;
    m_Shooter.m_rcScreen[2] = 131, m_Shooter.m_rcScreen[3] = 231;
    m_Shooter.m_nGfxW = m_Shooter.m_nGfxH = 32;
    m_Params = shots::Block();
    m_Params.m_Count = 3;
    m_Params.m_FormParams[0] = 1;
    m_Volley.m_pShooter = &m_Shooter;
    m_Volley.m_pParams = &m_Params;
  }
  cShotLaunch Launch(int dir) {
    cShotLaunch st;
    st.m_nWidth = st.m_nHeight = 16;
    st.m_dSpeed = 5;
    st.m_nDir = dir;
    return st;
  }
  cChara m_Shooter;
  cEdShot m_Params;
  cVolley m_Volley;
};

struct PlaceCase {
  int dir, right, x0, y0, step_x, step_y;
  double vx, vy;
};

void ExpectPlaced(const PlaceCase& k, const cShotLaunch& st) {
  SCOPED_TRACE(k.dir * 10 + k.right);
  EXPECT_EQ(k.x0, st.m_nX0);
  EXPECT_EQ(k.y0, st.m_nY0);
  EXPECT_EQ(k.step_x, st.m_nStepX);
  EXPECT_EQ(k.step_y, st.m_nStepY);
  EXPECT_DOUBLE_EQ(k.vx, st.m_dVx);
  EXPECT_DOUBLE_EQ(k.vy, st.m_dVy);
}

TEST_F(ShotPlacementTest, StraightALinesUpAcrossTheFlight) {
  const double k = kShotDiagonal * 5;
  // Right: 16 + h apart vertically, the middle one on the shooter's centre
  // line (216 - 8), just right of the picture.
  const PlaceCase cases[] = {
      {2, 0, 85, 176, 0, 32, -5, 0},
      {3, 0, 132, 176, 0, 32, 5, 0},
      {6, 0, 76, 184, 32, 0, 0, -5},
      {7, 0, 76, 232, 32, 0, 0, 5},
      {8, 0, int(int(116 + kShotDiagonal * (1 - 16 - 8) - 8) - kShotDiagonal * 2 * 16),
       int(int(216 - kShotDiagonal * 24 - 8) + kShotDiagonal * 2 * 16), int(kShotDiagonal * 32),
       int(-kShotDiagonal * 32), -k, -k},
  };
  for (const PlaceCase& c : cases) {
    cShotLaunch st = Launch(c.dir);
    PlaceStraightA(m_Volley, st);
    ExpectPlaced(c, st);
  }
  // The middle member's centre is the shooter's.
  cShotLaunch st = Launch(3);
  PlaceStraightA(m_Volley, st);
  EXPECT_EQ(216, st.m_nY0 + st.m_nStepY + 8);
}

TEST_F(ShotPlacementTest, StraightBStacksUpwardFromTheFeet) {
  const PlaceCase cases[] = {
      {2, 0, 85, 216, 0, -32, -5, 0}, {3, 0, 132, 216, 0, -32, 5, 0},
      {6, 0, 85, 216, 0, -32, 0, -5}, {6, 1, 132, 216, 0, -32, 0, -5},
      {7, 0, 85, 216, 0, -32, 0, 5},  {7, 1, 132, 216, 0, -32, 0, 5},
  };
  for (const PlaceCase& c : cases) {
    m_Shooter.m_bRight = c.right;
    cShotLaunch st = Launch(c.dir);
    PlaceStraightB(m_Volley, st);
    ExpectPlaced(c, st);
  }
}

TEST_F(ShotPlacementTest, SpreadStartsAtOnePointAndOffsetsAddLast) {
  const PlaceCase cases[] = {
      {2, 0, 85, 208, 0, 0, 0, 0}, {3, 0, 132, 208, 0, 0, 0, 0},
      {6, 0, 108, 184, 0, 0, 0, 0}, {7, 0, 108, 232, 0, 0, 0, 0},
  };
  for (const PlaceCase& c : cases) {
    cShotLaunch st = Launch(c.dir);
    PlaceSpread(m_Volley, st);
    ExpectPlaced(c, st);
    st = Launch(c.dir);
    st.m_nOffX = 5, st.m_nOffY = -7;
    PlaceSpread(m_Volley, st);
    EXPECT_EQ(c.x0 + 5, st.m_nX0);
    EXPECT_EQ(c.y0 - 7, st.m_nY0);
  }
}

TEST_F(ShotPlacementTest, LightningColumnsAreCentredOnTheTarget) {
  cChara target;
  target.m_rcScreen[0] = 300, target.m_rcScreen[1] = 100;
  target.m_nGfxW = target.m_nGfxH = 32;
  m_Shooter.m_pTarget = &target;
  struct Case {
    int columns, spacing, x0, col_step;
  } cases[] = {{3, 2, 308 - 32, 32}, {2, 2, 308 - 16, 32}, {1, 2, 308, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.columns);
    m_Params.m_FormParams[1] = int16_t(k.columns);
    m_Params.m_FormParams[2] = int16_t(k.spacing);
    cShotLaunch st = Launch(7);  // falling from the top of the view
    PlaceLightning(m_Volley, st);
    EXPECT_EQ(k.x0, st.m_nX0);
    EXPECT_EQ(0, st.m_nY0);
    EXPECT_EQ(k.col_step, st.m_nColStepX);
    EXPECT_EQ(16, st.m_nStepY);
    EXPECT_DOUBLE_EQ(5, st.m_dVy);
  }
  m_Shooter.m_pTarget = nullptr;
}

TEST_F(ShotPlacementTest, AimPointsAtTheTargetCentreOrStraightAhead) {
  cShotLaunch st = Launch(3);
  m_Shooter.m_bRight = 0;
  EXPECT_EQ(0, ShotAimAngle(0, 0, m_Shooter, m_Params, st));
  m_Shooter.m_bRight = 1;
  EXPECT_EQ(180, ShotAimAngle(0, 0, m_Shooter, m_Params, st));
  cChara target;
  target.m_rcScreen[0] = 284, target.m_rcScreen[1] = 284;
  target.m_nGfxW = target.m_nGfxH = 32;  // centre (300, 300)
  m_Shooter.m_pTarget = &target;
  struct Case {
    int x, y, angle;
  } cases[] = {{200, 300, 180}, {400, 300, 0}, {300, 400, 90}, {300, 200, 270}, {200, 200, 225}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x * 1000 + k.y);
    EXPECT_EQ(k.angle, ShotAimAngle(k.x, k.y, m_Shooter, m_Params, st) % 360);
  }
  m_Shooter.m_pTarget = nullptr;
}

// ---- In a played stage ----

class ShotTest : public shots::cShotPlayTest {
 protected:
  cPlayDriver& Start(cGameStage& s) {
    shots::ShotSizes(s, 16, 16);
    m_Driver->Start(s);
    PlayRecordedRequests().clear();
    return *m_Driver;
  }
  int N() const { return LoadedStage.m_nHitSteps; }
  // Fires p from the hero now; the shots added.
  std::vector<cShot*> Fire(cEdShot& p) {
    const size_t before = Scene().m_lstShot.size();
    Hero().UpdateScreenRect();
    FireShot(Scene().m_lstShot, Hero(), p, 0);
    std::vector<cShot*> added;
    size_t i = 0;
    for (cShot& s : Scene().m_lstShot)
      if (i++ >= before) added.push_back(&s);
    return added;
  }
};

TEST_F(ShotTest, PatternsLayOutTheirVolleys) {
  cGameStage s = Arena();
  Chara(s, 10, 13);  // the hero's target
  cPlayDriver& d = Start(s);
  d.Frame();
  Hero().m_pTarget = &CharaList.front();
  CharaList.front().UpdateScreenRect();
  const int n = N();
  struct Case {
    int pattern, count, p1;
    std::vector<double> angles;
  } cases[] = {
      {2, 4, 30, {135, 165, 195, 225}},  // "拡散", even
      {2, 3, 30, {150, 180, 210}},       // "拡散", odd
      {4, 8, 0, {180, 225, 270, 315, 0, 45, 90, 135}},  // "爆発"
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pattern * 100 + k.count);
    cEdShot p = shots::Block(40);
    p.m_Formation = int8_t(k.pattern);
    p.m_Count = int8_t(k.count);
    p.m_FormParams[0] = int16_t(k.p1);
    const std::vector<cShot*> added = Fire(p);
    ASSERT_EQ(k.angles.size(), added.size());
    for (size_t i = 0; i < added.size(); ++i) {
      EXPECT_NEAR(k.angles[i], shots::AngleOf(added[i]->m_dVx, added[i]->m_dVy), 1e-6);
      EXPECT_NEAR(4.0 / n, std::hypot(added[i]->m_dVx, added[i]->m_dVy), 1e-9);
      // All from one point.
      EXPECT_EQ(added[0]->m_dX, added[i]->m_dX);
    }
    Scene().ClearShots();
  }
  // "包囲" of radius 0: every member at the target's centre, flying inward.
  cEdShot p = shots::Block(40);
  p.m_Formation = 5;
  p.m_Count = 4;
  p.m_FormParams[0] = 0;
  const cChara& t = CharaList.front();
  const std::vector<cShot*> ring = Fire(p);
  ASSERT_EQ(4u, ring.size());
  for (cShot* shot : ring) {
    EXPECT_EQ(int(t.m_rcScreen[0] + 16 + Scene().m_ScrollX.m_dPos - 8), int(shot->m_dX));
    EXPECT_EQ(int(t.m_rcScreen[1] + 16 + Scene().m_ScrollY.m_dPos - 8), int(shot->m_dY));
  }
  Scene().ClearShots();
  // "落雷" and "包囲" need a target.
  Hero().m_pTarget = nullptr;
  for (int pattern : {3, 5}) {
    p.m_Formation = int8_t(pattern);
    EXPECT_TRUE(Fire(p).empty());
  }
}

TEST_F(ShotTest, ClonesStepTheAngleAndMirrorIt) {
  cGameStage s = Arena();
  Start(s);
  m_Driver->Frame();
  struct Case {
    int mirror;
    std::vector<double> angles;  // offsets from the base angle of "左"
  } cases[] = {{0, {0, 10, 20, 30}}, {1, {0, 350, 340, 330}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mirror);
    cEdShot p = shots::Block(40);
    p.m_Direction = 2;  // left: base angle 0
    p.m_CloneCount = 3;
    p.m_CloneAngle = 10;
    p.m_AngleFlip = uint8_t(k.mirror);
    Hero().m_bRight = 1;
    const std::vector<cShot*> added = Fire(p);
    ASSERT_EQ(4u, added.size());
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(k.angles[i], shots::AngleOf(added[i]->m_dVx, added[i]->m_dVy), 1e-6);
      EXPECT_EQ(int(i), added[i]->m_nCloneNo);
    }
    Scene().ClearShots();
  }
}

TEST_F(ShotTest, SpreadDrawsOneRandomNumberPerCloneAndNoneWithoutSpread) {
  cGameStage s = Arena();
  Start(s);
  m_Driver->Frame();
  auto draws = [](uint32_t from, uint32_t to) {
    int k = 0;
    for (uint32_t x = from; x != to && k < 100; ++k) x = x * 214013u + 2531011u;
    return k;
  };
  struct Case {
    int spread, clones, draws;
  } cases[] = {{0, 0, 0}, {0, 5, 0}, {10, 0, 1}, {10, 3, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.spread * 10 + k.clones);
    cEdShot p = shots::Block(40);
    p.m_Spread = int16_t(k.spread);
    p.m_CloneCount = int8_t(k.clones);
    const uint32_t before = PlayRandState();
    const std::vector<cShot*> added = Fire(p);
    EXPECT_EQ(k.draws, draws(before, PlayRandState()));
    for (cShot* shot : added) {
      const double a = shots::AngleOf(shot->m_dVx, shot->m_dVy);
      const double off = a > 180 ? a - 360 : a;  // right-facing "前": base 180
      EXPECT_LE(std::fabs(std::fabs(off) - 180), k.spread + 1e-6);
    }
    Scene().ClearShots();
  }
}

TEST_F(ShotTest, LifeByTimeAndDistance) {
  cGameStage s = Arena();
  Start(s);
  m_Driver->Frame();
  const int n = N();
  struct Case {
    int use_life, life, use_range, range, speed, keep;
    int passes;  // updates that report 0 before the end (-1: never ends)
    bool still;  // the velocity is 0 from the start
  } cases[] = {
      {1, 1, 0, 0, 40, 0, n * 6, false},     // time 1: N x 6 passes
      {0, 0, 1, 4, 40, 0, 48, false},        // 64 dots less 16 at one dot a pass
      {0, 0, 1, 1, 200, 0, n, true},         // D = 0: one frame standing, then gone
      {0, 0, 1, 1, 200, 1, -1, true},        // ... or staying with the keep flag
      {0, 0, 1, 0, 40, 0, n, false},         // shorter than the body, slow: one frame
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.life * 1000 + k.range * 10 + k.keep);
    cEdShot p = shots::Block(k.speed);
    p.m_UseLife = uint8_t(k.use_life), p.m_Life = int16_t(k.life);
    p.m_UseRange = uint8_t(k.use_range), p.m_Range = int16_t(k.range);
    p.m_NoVanishAtEnd = uint8_t(k.keep);
    std::vector<cShot*> added = Fire(p);
    ASSERT_EQ(1u, added.size());
    cShot& shot = *added[0];
    EXPECT_EQ(k.still, shot.m_dVx == 0 && shot.m_dVy == 0);
    int ok = 0;
    while (ok < 1000 && shot.Update() == 0) ++ok;
    if (k.passes < 0) {
      EXPECT_EQ(1000, ok);
      EXPECT_EQ(0, shot.m_dVX);
      EXPECT_EQ(0, shot.m_Param.m_MoveType);
    } else {
      EXPECT_EQ(k.passes, ok);
    }
    Scene().ClearShots();
  }
}

TEST_F(ShotTest, ASizeOfZeroIsOneAndIdsCountUp) {
  cGameStage s = Arena();
  Start(s);
  m_Driver->Frame();
  cEdShot p = shots::Block(40);
  p.m_Giant = 0;
  p.m_Count = 3;
  const int first = Scene().m_nNextShotId;
  std::vector<cShot*> added = Fire(p);
  EXPECT_EQ(1, p.m_Giant);
  ASSERT_EQ(3u, added.size());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(first + i, added[i]->m_nSerial);
    EXPECT_EQ(16, added[i]->m_nW);
  }
  EXPECT_EQ(3, Scene().m_vShotByFaction[0].Size());
}

TEST_F(ShotTest, BlocksStopShotsUnlessTheyPassThrough) {
  // A wall three cells right of the hero; a tall shot meets it only with
  // a corner.
  struct Case {
    int pass_blocks, w, h, gone;
  } cases[] = {{0, 16, 16, 1}, {1, 16, 16, 0}, {0, 16, 80, 0}, {0, 40, 80, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pass_blocks * 1000 + k.w * 10 + k.h);
    cGameStage s = Arena();
    test_stage::Block(s, 6, 11);  // two rows above the hero's feet
    m_Driver.reset(new cPlayDriver());
    shots::ShotSizes(s, k.w, k.h);
    m_Driver->Start(s);
    m_Driver->Frame();
    cEdShot p = shots::Block(0);
    p.m_PassBlocks = uint8_t(k.pass_blocks);
    cShotLaunch st;
    st.m_nWidth = k.w, st.m_nHeight = k.h;
    // The body's top-left corner in the cell above the wall, its bottom
    // rows across the wall's row.
    st.m_nX = 320 + 6 * 32 + 4;
    st.m_nY = 320 + (k.h == 16 ? 11 : 10) * 32 + 4;
    Scene().m_lstShot.emplace_back();
    cShot& shot = Scene().m_lstShot.back();
    shot.Launch(0, Hero(), kShotKindShot, p, st);
    if (k.h == 80 && k.w <= 32) {
      // Corners in rows 10 and 12: the wall in row 11 lies between them.
      EXPECT_EQ(0, shot.HitsBlock());
    } else {
      EXPECT_EQ(k.gone, shot.HitsBlock());
    }
    Scene().ClearShots();
  }
}

TEST_F(ShotTest, MovementTypesOnTheirFirstPass) {
  cGameStage s = Arena();
  Chara(s, 12, 13);
  Start(s);
  m_Driver->Frame();
  Hero().m_pTarget = &CharaList.front();
  struct Case {
    int type, p1, p2, p3, speed;
    int done_after_first, float_after;  // m_bMoveDone, m_bFloat after one pass
    bool turned;                        // the velocity changed on pass 1
  } cases[] = {
      {1, 0, 0, 0, 0, 1, 1, false},    // aims at once with speed 0 too
      {1, 0, 0, 0, 40, 1, 1, true},    // ... down at the hero below
      {3, 5, 0, 0, 40, 0, 1, false},   // aims after 5 hbl
      {4, 0, 0, 0, 40, 1, 1, false},   // "誘導終了" 0: never homes
      {6, 0, 999, 0, 40, 0, 1, true},  // homes from the first pass
      {9, 0, 0, 0, 40, 1, 0, false},   // falls at once
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    cEdShot p = shots::Block(k.speed);
    p.m_Direction = 6;  // up, away from everyone
    p.m_MoveType = int8_t(k.type);
    p.m_MoveParams[0] = int16_t(k.p1), p.m_MoveParams[1] = int16_t(k.p2), p.m_MoveParams[2] = int16_t(k.p3);
    std::vector<cShot*> added = Fire(p);
    ASSERT_EQ(1u, added.size());
    cShot& shot = *added[0];
    const double vx = shot.m_dVx, vy = shot.m_dVy;
    shot.Update();
    EXPECT_EQ(k.done_after_first, shot.m_bMoveDone);
    EXPECT_EQ(k.float_after, shot.m_bFloat);
    EXPECT_EQ(k.turned, vx != shot.m_dVx || vy != shot.m_dVy);
    Scene().ClearShots();
  }
}

TEST_F(ShotTest, WavesStartByFacingAndAWaveSpeedOfZeroFliesStraight) {
  cGameStage s = Arena();
  Start(s);
  m_Driver->Frame();
  const int n = N();
  double phase[2] = {0, 0};
  for (int right : {0, 1}) {
    cEdShot p = shots::Block(40);
    p.m_MoveType = 8;
    p.m_MoveParams[0] = 4, p.m_MoveParams[1] = 4, p.m_MoveParams[2] = 0;
    Hero().m_bRight = right;
    std::vector<cShot*> added = Fire(p);
    ASSERT_EQ(1u, added.size());
    added[0]->Update();
    phase[right] = added[0]->m_dWavePhase;
    EXPECT_EQ(64, added[0]->m_Param.m_MoveParams[0]);
    Scene().ClearShots();
  }
  // Facing left starts 180 degrees later: 180 / 4 x N passes of phase.
  EXPECT_EQ(180 / 4 * n, phase[0] - phase[1]);
  cEdShot p = shots::Block(40);
  p.m_MoveType = 8;
  p.m_MoveParams[0] = 4, p.m_MoveParams[1] = 0;
  Hero().m_bRight = 1;
  std::vector<cShot*> added = Fire(p);
  ASSERT_EQ(1u, added.size());
  for (int i = 0; i < 20; ++i) added[0]->Update();
  EXPECT_DOUBLE_EQ(4.0 / n, added[0]->m_dVx);
  EXPECT_DOUBLE_EQ(0, added[0]->m_dVy);
}

// A homing shot whose target goes flies on straight, whatever removed it.
TEST_F(ShotTest, AHomingShotOutlivesItsTarget) {
  enum { kKilled, kErased, kVanished, kLifeOut, kSetUp, kAutoVanished };  // kVanished: "消滅"
  for (int how : {kKilled, kErased, kVanished, kLifeOut, kSetUp, kAutoVanished}) {
    SCOPED_TRACE(how);
    cGameStage s = test_stage::Make(60, 15);
    test_stage::Row(s, 0, 59, 14);
    test_stage::Hero(s, 3, 13);
    Chara(s, 15, 13).m_ActRange = 3;  // acts off screen too
    s.m_ScreenEdge[kEdgeEnemy].Set(0, 1, 0, 0, 0, 0, 0, 0);
    m_Driver.reset(new cPlayDriver());
    Start(s);
    m_Driver->Frame();
    cChara& target = CharaList.front();
    if (how == kLifeOut) target.m_nLife = 8;
    Hero().m_pTarget = &target;
    cEdShot p = shots::Block(10);
    p.m_Direction = 6;
    p.m_MoveType = 6;
    p.m_MoveParams[1] = 999;
    std::vector<cShot*> added = Fire(p);
    ASSERT_EQ(1u, added.size());
    cShot* shot = added[0];
    ASSERT_EQ(&target, shot->m_pTarget);
    ASSERT_EQ(1, target.m_OwnedShots.Size());
    switch (how) {
      case kKilled: target.Kill(); break;
      case kErased: cCharaBase::EraseChara(CharaList.begin()); break;
      case kVanished:  // "消滅" by another character
        target.m_bVanished = 1;
        Scene().m_bStatusChanged = 1;
        break;
      case kLifeOut: break;
      case kSetUp: Scene().SetStage(0, 0); break;
      case kAutoVanished:  // far beyond the right edge of the view
        Scene().m_bVanishEnemy = 1;
        target.m_dX = 320 + 50 * 32;
        target.ClampX(kClampMap);
        break;
    }
    if (how == kSetUp) continue;  // the shot list went with the stage
    for (int f = 0; f < 80 && shot->m_pTarget; ++f) m_Driver->Frame();
    m_Driver->Frame();
    ASSERT_FALSE(Scene().m_lstShot.empty());
    EXPECT_EQ(nullptr, shot->m_pTarget);
    const double vx = shot->m_dVx, vy = shot->m_dVy;
    m_Driver->Frame();
    EXPECT_EQ(vx, shot->m_dVx);
    EXPECT_EQ(vy, shot->m_dVy);
  }
}
}  // namespace

namespace {
// Shots are drawn with their Z layer, a transparent one not at all.
TEST_F(ShotTest, ShotsAreDrawnByLayer) {
  cGameStage s = Arena();
  s.m_bUseZ = 1;
  Start(s);
  m_Driver->Frame();
  struct Case {
    int z, transparent;
  } cases[] = {{6, 0}, {2, 0}, {4, 1}};
  std::vector<int> serials;
  for (const Case& k : cases) {
    cEdShot p = shots::Block(0);
    p.m_Power = 0;
    p.m_Direction = 6;
    p.m_Z = int8_t(k.z);
    p.m_Transparent = uint8_t(k.transparent);
    serials.push_back(Fire(p).at(0)->m_nSerial);
  }
  PlayRecordDrawing(true);
  Scene().Draw(1, 1, 0, 0);
  const std::vector<std::string> drawn = PlayDrawRecord();
  PlayRecordDrawing(false);
  auto at = [&](int serial) {
    const auto it = std::find(drawn.begin(), drawn.end(), "shot " + std::to_string(serial));
    return it == drawn.end() ? -1 : int(it - drawn.begin());
  };
  EXPECT_GE(at(serials[1]), 0);
  EXPECT_GT(at(serials[0]), at(serials[1]));  // layer 6 over layer 2
  EXPECT_EQ(-1, at(serials[2]));
}
}  // namespace

namespace {
// A sword swing draws the cell of its current position from the sheet of
// its type and facing (the system-memory twin when enlarged), stretched to
// its picture just ahead of its owner; a transparent one draws nothing.
TEST_F(ShotTest, SwordSwingsAreDrawnFromTheirPositionsCell) {
  cEdSwordType type = shots::SwordType({1, 1});
  type.m_vPos[0].m_nSrcX = 8;
  type.m_vPos[0].m_nSrcY = 16;
  cEdSwordPos& up = type.m_vPos[1];
  up.m_nDir = 2;  // "上"
  up.m_nSrcX = 40;
  up.m_nWidth = 16;
  up.m_nHeight = 32;
  struct Case {
    int type, right, giant, transparent, surface;
  } cases[] = {
      {0, 1, 1, 0, 1}, {0, 0, 1, 0, 0}, {1, 1, 2, 0, 7}, {1, 0, 3, 0, 6}, {0, 1, 1, 1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type * 1000 + k.right * 100 + k.giant * 10 + k.transparent);
    Database.m_vSwordType.assign(2, type);
    m_Driver.reset(new cPlayDriver());
    cGameStage s = Arena();
    Start(s);
    m_Driver->Frame();
    Hero().m_bRight = k.right;
    cEdShot p = shots::Block(0);
    p.m_MoveType = uint8_t(k.type);
    p.m_Giant = int8_t(k.giant);
    p.m_Transparent = uint8_t(k.transparent);
    p.m_PassBlocks = 1;  // the largest swing reaches into the floor
    ASSERT_EQ(1, SwingSword(Hero(), shots::Command(kCmdSword, p, 1)));
    const int serial = Scene().m_lstShot.back().m_nSerial;
    // The record's sword lines of one drawn frame.
    auto drawn = [&] {
      PlayRecordDrawing(true);
      Scene().Draw(1, 1, 0, 0);
      std::vector<std::string> lines;
      for (const std::string& line : PlayDrawRecord())
        if (line.compare(0, 6, "sword ") == 0) lines.push_back(line);
      PlayRecordDrawing(false);
      return lines;
    };
    auto line = [&](int sx, int sy, int sw, int sh, int x, int y) {
      char text[160];
      std::snprintf(text, sizeof text, "sword %d %d %d %d %d %d %d %d %d %d", serial, k.surface, sx, sy, sw, sh, x,
                    y, k.giant * sw, k.giant * sh);
      return std::vector<std::string>{text};
    };
    m_Driver->Frame();
    Hero().UpdateScreenRect();
    const int* r = Hero().m_rcScreen;
    const int w = 32 * k.giant, h = 16 * k.giant;
    // In front: beside the hero's picture, centred on its height.
    const int front_x = k.right ? r[2] + 1 : r[0] - w;
    const int front_y = r[1] + (Hero().m_nGfxH >> 1) - (h >> 1);
    if (k.transparent) {
      EXPECT_TRUE(drawn().empty());
      continue;
    }
    EXPECT_EQ(line(8, 16, 32, 16, front_x, front_y), drawn());
    // A tenth later the second position: above the hero, centred on its width.
    for (int f = 0; f < 6; ++f) m_Driver->Frame();
    Hero().UpdateScreenRect();
    const int up_x = r[0] + (Hero().m_nGfxW >> 1) - ((16 * k.giant) >> 1);
    EXPECT_EQ(line(40, 0, 16, 32, up_x, r[1] - 32 * k.giant), drawn());
  }
}
}  // namespace
