// The action commands run by flows in a played stage: volleys of a shot
// command, one swing per sword command, summons laid out by the patterns,
// flow operations, the game wait, warps and targets.
#include "editor/data/common_palette.h"
#include "game/data/game_globals.h"
#include "game/runtime/action_commands.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_platform.h"
#include "tests/game_runtime/shot_stage.h"
#include "tests/support/test_support.h"

namespace {
using namespace combat;

class ActionCommandTest : public shots::cShotPlayTest {
 protected:
  cPlayDriver& Start(cGameStage& s) {
    shots::ShotSizes(s, 16, 16);
    m_Driver.reset(new cPlayDriver());
    m_Driver->Start(s);
    PlayRecordedRequests().clear();
    return *m_Driver;
  }
};

TEST_F(ActionCommandTest, AShotOfTimeTenFiresTenVolleysAndASwordSwingsOnce) {
  Database.m_vSwordType.assign(1, shots::SwordType({1}));
  struct Case {
    int kind, shots;
  } cases[] = {{kCmdShot, 10}, {kCmdSword, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    cGameStage s = Arena();
    cEdShot p = shots::Block(0);
    p.m_UseLife = 1, p.m_Life = 1;
    HeroDef(s).m_Flows.push_back(shots::FlowWith(kStartAlways, shots::Command(k.kind, p, 10)));
    Start(s);
    // One second of flow: the command runs 60 frames.
    for (int f = 0; f < 60; ++f) m_Driver->Frame();
    EXPECT_EQ(k.shots, Scene().m_nNextShotId);
  }
}

TEST_F(ActionCommandTest, SummonsFollowThePatterns) {
  cEdChara entry;
  entry.m_Control = 1;
  entry.m_Faction = 3;
  entry.m_GraphicNo = 2;
  cEdChara player_entry = entry;
  player_entry.m_Control = 0;
  CommonPalette.m_vCharaPal = {entry, player_entry};
  struct Case {
    int pattern, count, entry, spawned;
  } cases[] = {{4, 4, 0, 4}, {0, 2, 0, 2}, {0, 2, 1, 0}, {0, 2, 7, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pattern * 100 + k.count * 10 + k.entry);
    cGameStage s = Arena();
    cEdShot p = shots::Block(0);
    p.m_Formation = int8_t(k.pattern);
    p.m_Count = int8_t(k.count);
    p.m_FormParams[0] = 1;
    p.m_Direction = 6;  // up, into the open air
    p.m_SummonNo = int16_t(k.entry);
    HeroDef(s).m_Flows.push_back(shots::FlowWith(kStartAlways, shots::Command(kCmdSummonChara, p, 1)));
    Start(s);
    m_Driver->Frame();
    EXPECT_EQ(k.spawned, int(CharaList.size()));
    for (cChara& c : CharaList) EXPECT_EQ(3, c.m_nFaction);
  }
}

TEST_F(ActionCommandTest, FlowOperationsActOnThisFlowTheOthersOrAnId) {
  struct Case {
    int target, id;
    bool paused[3];  // flows A (runs the command), B (id 2), C (id 3)
  } cases[] = {
      {0, 0, {true, false, false}},
      {1, 0, {false, true, true}},
      {2, 2, {false, true, false}},
      {2, 0, {false, false, false}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.target * 10 + k.id);
    cGameStage s = Arena();
    cEdCommand op = NewCommand(0, kCmdFlowOp);
    op.m_Params[0] = 2;  // "一時停止"
    op.m_Params[1] = k.target;
    op.m_Params[2] = k.id;
    op.m_Time = 1;
    cEdFlow a = shots::FlowWith(kStartAlways, op);
    a.m_Commands.push_back(NewCommand(0, kCmdWait));
    a.m_Commands.back().m_Time = 50;
    a.m_FlowId = 1;
    cEdFlow b = shots::FlowWith(kStartAlways, NewCommand(0, kCmdWait));
    b.m_Commands.back().m_Time = 50;
    b.m_FlowId = 2;
    cEdFlow c = b;
    c.m_FlowId = 3;
    HeroDef(s).m_Flows.push_back(a);
    HeroDef(s).m_Flows.push_back(b);
    HeroDef(s).m_Flows.push_back(c);
    Start(s);
    m_Driver->Frame();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(k.paused[i], Hero().m_FlowStates[i].m_bPaused != 0) << i;
  }
}

TEST_F(ActionCommandTest, AGameWaitHoldsStillForItsFrames) {
  for (int tenths : {0, 1, 3}) {
    SCOPED_TRACE(tenths);
    cGameStage s = Arena();
    cEdCommand wait = NewCommand(0, kCmdGameWait);
    wait.m_Params[0] = tenths;
    HeroDef(s).m_Flows.push_back(shots::FlowWith(kStartAlways, wait));
    Start(s);
    m_Driver->Frame();
    EXPECT_EQ(tenths * 6, Scene().m_nPauseFrames);
    EXPECT_EQ(1, Requests("pause 0 " + std::to_string(tenths * 6)));
  }
  // A key wait ends on the decide key, with the decide sound.
  cGameStage s = Arena();
  Start(s);
  PlayScriptPauseButtons({0, 0, 0, 0, 0, 1});
  Scene().m_Wait = cWaitRecord();
  Scene().m_Wait.m_bKeyWait = 1;
  const int before = Scene().m_nPauseFrames;
  Scene().RunPauseThread(1);
  EXPECT_EQ(5, Scene().m_nPauseFrames - before);
  EXPECT_EQ(1, Requests("se 1"));
}

TEST_F(ActionCommandTest, WarpsRevertInBlocksAndOutsideTheStage) {
  struct Case {
    int dir_type, direction, distance, target_x, target_type;
    double dx;  // the move kept (0: reverted)
  } cases[] = {
      {0, 2, 4, 0, 0, -64},  // 4 hbl to the left
      {0, 3, 4, 0, 0, 0},    // into the wall on the right
      {0, 2, 40, 0, 0, 0},   // beyond the stage's left edge
      {2, 0, 0, -2, 0, -64}, // relative: two blocks left
      {2, 0, 0, 30, 1, 0},   // absolute, outside the stage
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dir_type * 1000 + k.direction * 100 + k.distance + k.target_x);
    cGameStage s = Arena();
    test_stage::Block(s, 12, 13);
    Chara(s, 10, 13);
    Start(s);
    m_Driver->Frame();
    cChara& warper = CharaList.front();
    const double x0 = warper.m_dX, y0 = warper.m_dY;
    cEdCommand warp = NewCommand(0, kCmdWarp);
    cEdMove& m = *warp.m_Move.get();
    m.m_DirType = int8_t(k.dir_type);
    m.m_Direction = int8_t(k.direction);
    m.m_Distance = int16_t(k.distance);
    m.m_TargetX = int16_t(k.target_x);
    m.m_TargetY = 13;
    m.m_TargetType = int8_t(k.target_type);
    m.m_FlipX = m.m_FlipY = 0;
    if (k.target_type == 0) m.m_TargetY = 0;
    EXPECT_EQ(k.dx != 0, Warp(warper, warp) == 1);
    EXPECT_EQ(x0 + k.dx, warper.m_dX);
    EXPECT_EQ(y0, warper.m_dY);
  }
}

TEST_F(ActionCommandTest, TargetsAcrossFactionsWithEachFilter) {
  cGameStage s = Arena();
  HeroDef(s).m_Faction = 0;
  Chara(s, 9, 13, 2).m_CharaId = 7;            // serial 1: far, ID 7
  Chara(s, 6, 13, 3).m_Invincible = 2;         // serial 2: nearest, shots pass
  Chara(s, 5, 13, 3).m_Block = 1;              // serial 3: near, a block
  Chara(s, 17, 13, 4);                         // serial 4: far away
  Start(s);
  m_Driver->Frame();
  std::vector<cChara*> c;
  for (cChara& x : CharaList) c.push_back(&x);
  struct Case {
    int what, faction, all, self, inv2, block, use_id, id;
    cCharaBase* expected;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, &Hero()},
      {1, 0, 0, 0, 0, 0, 0, 0, c[0]},
      {2, 3, 0, 0, 0, 0, 0, 0, c[1]},        // nearest of faction 3
      {2, 3, 0, 0, 1, 0, 0, 0, c[2]},        // ... without mode 2
      {2, 3, 0, 0, 1, 1, 0, 0, nullptr},     // ... nor blocks: none
      {2, 0, 1, 1, 1, 1, 0, 0, &Hero()},     // all factions, not itself
      {3, 2, 0, 0, 0, 0, 1, 7, c[0]},        // the first of ID 7
      {3, 0, 1, 0, 0, 0, 1, 8, nullptr},     // no ID 8 anywhere
      {3, 0, 1, 1, 0, 0, 0, 0, &Hero()},     // first across factions: the hero's
  };
  cChara& runner = *c[0];
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const Case& k = cases[i];
    SCOPED_TRACE(i);
    cVector<int32_t> params(10, 0);
    params[0] = k.what, params[1] = k.faction, params[2] = k.all, params[3] = 1, params[4] = k.self;
    params[6] = k.inv2, params[7] = k.block, params[8] = k.use_id, params[9] = k.id;
    SetTarget(runner, params);
    EXPECT_EQ(k.expected, runner.m_pTarget);
    if (k.expected) {
      int listed = 0;
      for (cCharaBase* x : k.expected->m_TargetedBy) listed += x == &runner;
      EXPECT_EQ(1, listed);
    }
  }
}
}  // namespace
