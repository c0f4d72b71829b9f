// Flow and command stepping on a character with scripted flows: command
// passes, parallel and blocking commands, triggers, groups, the early end
// at HP 0, adding and removing flows, and the movement setting.
#include <gtest/gtest.h>

#include <climits>

#include "editor/data/database.h"
#include "editor/data/flow.h"
#include "game/platform/input.h"
#include "editor/data/move_shot_params.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {
// The two command kinds whose table entries SetUp swaps for LogCommand and KillCommand; Cmd builds
// the logging kind unless told otherwise.
enum { kLogType = 1, kKillType = 11 };
// Pass maps these pointers back to command indices by address, so the entries stay meaningful only
// while the character's command vectors are not reallocated.
std::vector<const cEdCommand*> Ran;  // commands executed, in order
int LogCommand(cCharaBase&, cCommandState& s) {
  Ran.push_back(s.m_pDef);
  return 0;
}
// Setting HP to 0 after logging is what HpZeroEndsTheRunOfTheOtherFlows relies on to see the
// remaining flows skipped in the same run.
int KillCommand(cCharaBase& c, cCommandState& s) {
  Ran.push_back(s.m_pDef);
  c.m_nHp = 0;
  return 0;
}

// Time is in tenths of a second; with one pass a frame, Cmd(1) lasts 6 passes, and values outside
// the field types are truncated by the casts.
cEdCommand Cmd(int time, int parallel = 0, int type = kLogType) {
  cEdCommand c;
  c.m_Kind = uint8_t(type);
  c.m_Time = int16_t(time);
  c.m_Parallel = uint8_t(parallel);
  return c;
}
cEdFlow Flow(int trigger, std::vector<cEdCommand> commands, int group = 0, int id = 0) {
  cEdFlow f;
  f.m_Trigger = uint8_t(trigger);
  f.m_FlowGroup = uint8_t(group);
  f.m_FlowId = uint8_t(id);
  for (const cEdCommand& c : commands) f.m_Commands.push_back(c);
  return f;
}

class FlowTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    // One pass a frame, so a tenth of a second is 6 passes.
    Build(test_stage::Make(20, 15, 1, 0.5));
    // Every expected pass list assumes one hit step a frame; with more steps the same times would
    // span more passes.
    ASSERT_EQ(1, LoadedStage.m_nHitSteps);
    // The test's own bodies stand in for the real ones until TearDown.
    m_SavedLog = CommandExecTable[kLogType];
    m_SavedKill = CommandExecTable[kKillType];
    CommandExecTable[kLogType] = LogCommand;
    CommandExecTable[kKillType] = KillCommand;
    Ran.clear();
  }
  void TearDown() override {
    CommandExecTable[kLogType] = m_SavedLog;
    CommandExecTable[kKillType] = m_SavedKill;
    cRuntimeFixture::TearDown();
  }
  tCommandExec m_SavedLog = nullptr, m_SavedKill = nullptr;
  // HP starts at 10 so a kill command visibly changes it; the flows are copied into the
  // character's own definition first, because the flow states point into m_Def.m_Flows, as
  // AddModeOneRelinksAndRemoveById checks.
  cChara& WithFlows(std::vector<cEdFlow> flows) {
    cChara& c = AddChara(100, 100);
    c.m_nHp = 10;
    c.m_Def.m_Flows.clear();
    for (const cEdFlow& f : flows) c.m_Def.m_Flows.push_back(f);
    c.SetFlows(c.m_Def.m_Flows, 1, 0, -1);
    return c;
  }
  // The indices (within flow f) of the commands run by one pass.
  std::vector<int> Pass(cChara& c, int f = 0) {
    Ran.clear();
    // Each pass starts the always-kind flows and then runs them once, so a flow that ended in the
    // previous pass can start again only if its started mark was cleared.
    c.StartFlows(kStartAlways);
    c.RunCharaFlows(0);
    std::vector<int> out;
    // Commands of other flows match no index in flow f and are left out of the result.
    for (const cEdCommand* p : Ran)
      for (int j = 0; j < c.m_Def.m_Flows[f].m_Commands.Size(); ++j)
        if (p == &c.m_Def.m_Flows[f].m_Commands[j]) out.push_back(j);
    return out;
  }
};

TEST_F(FlowTest, CommandPassesAndParallelStarts) {
  struct Case {
    const char* name;
    std::vector<cEdCommand> commands;
    std::vector<std::vector<int>> passes;  // commands run in each pass; the flow ends after the last
  } cases[] = {
      {"time 0 runs one pass", {Cmd(0), Cmd(0)}, {{0}, {1}}},
      {"negative total runs one pass", {Cmd(-3), Cmd(0)}, {{0}, {1}}},
      {"time 1 runs 6 passes", {Cmd(1)}, {{0}, {0}, {0}, {0}, {0}, {0}}},
      {"only parallel: all from the first pass, ends with the last", {Cmd(1, 1), Cmd(0, 1)}, {{0, 1}}},
      {"blocking after parallel starts with them", {Cmd(1, 1), Cmd(0), Cmd(0)}, {{0, 1}, {0, 2}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Clearing CharaList gives each case a fresh character.
    CharaList.clear();
    cChara& c = WithFlows({Flow(kStartAlways, k.commands)});
    for (size_t p = 0; p < k.passes.size(); ++p) {
      c.ClearStartedMarks();
      EXPECT_EQ(k.passes[p], Pass(c)) << "pass " << p;
      // The flow stays active until its last expected pass. For time 1 that is six passes of
      // command 0, active after passes 0 to 4 and idle after pass 5; in the last case the parallel
      // command 0 of time 1 runs only twice because the flow ends when blocking command 2
      // finishes.
      EXPECT_EQ(p + 1 < k.passes.size(), c.m_FlowStates[0].m_bActive != 0) << "pass " << p;
    }
  }
}

TEST_F(FlowTest, FinishedFlowRestartsOnlyInTheNextFrame) {
  cChara& c = WithFlows({Flow(kStartAlways, {Cmd(0)})});
  EXPECT_EQ(std::vector<int>{0}, Pass(c));
  EXPECT_EQ(std::vector<int>{}, Pass(c));  // same frame: no restart
  c.ClearStartedMarks();
  EXPECT_EQ(std::vector<int>{0}, Pass(c));
}

TEST_F(FlowTest, GroupStartsTheFirstInListOrder) {
  // Both flows share group 1, so only the first in list order starts, and after it ends it is
  // picked again rather than the second.
  cChara& c = WithFlows({Flow(kStartAlways, {Cmd(0), Cmd(0)}, 1), Flow(kStartAlways, {Cmd(0)}, 1)});
  Pass(c);
  EXPECT_TRUE(c.m_FlowStates[0].m_bActive);
  EXPECT_FALSE(c.m_FlowStates[1].m_bActive);
  Pass(c);  // the first ends
  c.ClearStartedMarks();
  Pass(c);
  EXPECT_TRUE(c.m_FlowStates[0].m_bActive);
  EXPECT_FALSE(c.m_FlowStates[1].m_bActive);
}

TEST_F(FlowTest, KindNineteenNeverStartsByItself) {
  cChara& c = WithFlows({Flow(kStartByOperation, {Cmd(0)})});
  // Starting with every kind below kStartByOperation leaves the flow idle; only FlowOperation
  // starts it.
  for (int k = 0; k < kStartByOperation; ++k) c.StartFlows(k);
  EXPECT_FALSE(c.m_FlowStates[0].m_bActive);
  c.FlowOperation(0, c.m_FlowStates[0]);
  EXPECT_TRUE(c.m_FlowStates[0].m_bActive);
}

TEST_F(FlowTest, HpZeroEndsTheRunOfTheOtherFlows) {
  cChara& c = WithFlows({Flow(kStartAlways, {Cmd(1, 0, kKillType)}), Flow(kStartAlways, {Cmd(1)})});
  c.StartFlows(kStartAlways);
  Ran.clear();
  // The kill command zeroes HP, RunCharaFlows returns 1, and the second flow's command never runs,
  // so Ran holds one entry.
  EXPECT_EQ(1, c.RunCharaFlows(0));
  EXPECT_EQ(1u, Ran.size());
}

TEST_F(FlowTest, AddModeOneRelinksAndRemoveById) {
  cChara& c = WithFlows({Flow(kStartAlways, {Cmd(0)}, 0, 1), Flow(kStartAlways, {Cmd(0)}, 0, 2)});
  cVector<cEdFlow> added;
  added.push_back(Flow(kStartDeath, {Cmd(0), Cmd(0)}, 0, 3));
  // Inserting at position 1 gives flow ids 1, 3, 2; every state must be relinked to the moved
  // definitions and their commands.
  c.SetFlows(added, 1, 1, 1);
  ASSERT_EQ(3, c.m_FlowStates.Size());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(&c.m_Def.m_Flows[i], c.m_FlowStates[i].m_pDef);
    EXPECT_EQ(&c.m_Def.m_Flows[i].m_Commands[0], c.m_FlowStates[i].m_Commands[0].m_pDef);
  }
  EXPECT_EQ(3, c.m_FlowStates[1].m_pDef->m_FlowId);
  EXPECT_EQ(2, c.m_FlowStates[1].m_nSerial);
  c.SetFlows(added, 1, 1, -1);  // appended
  EXPECT_EQ(3, c.m_FlowStates[3].m_pDef->m_FlowId);
  // Both copies of id 3 go, leaving two flows, although the call returns 1; an id with no flow
  // returns -1, and id 0 removes every flow and returns 0.
  EXPECT_EQ(1, c.RemoveFlowsById(3));
  ASSERT_EQ(2, c.m_FlowStates.Size());
  EXPECT_EQ(2, c.m_FlowStates[1].m_pDef->m_FlowId);
  EXPECT_EQ(&c.m_Def.m_Flows[1], c.m_FlowStates[1].m_pDef);
  EXPECT_EQ(-1, c.RemoveFlowsById(9));
  EXPECT_EQ(0, c.RemoveFlowsById(0));
  EXPECT_TRUE(c.m_FlowStates.empty());
  EXPECT_TRUE(c.m_Def.m_Flows.empty());
}

TEST_F(FlowTest, CopiedCharacterPointsAtItsOwnFlows) {
  cChara& c = WithFlows({Flow(kStartAlways, {Cmd(0)})});
  cChara copy;
  // The copy's states point at its own definitions, not at those of c.
  copy.CopyChara(c);
  EXPECT_EQ(&copy.m_Def.m_Flows[0], copy.m_FlowStates[0].m_pDef);
}

TEST_F(FlowTest, KeyFlowStartsOncePerPressOrRepeatsWhileHeld) {
  const cEdKeyCondition right = test_stage::KeyHeld(2);
  for (int repeat = 0; repeat < 2; ++repeat) {
    SCOPED_TRACE(repeat ? "hold repeat" : "once per press");
    CharaList.clear();
    cEdFlow f = Flow(kStartAlways, {Cmd(0)});
    f.m_KeyConditions = {right};
    f.m_HoldRepeat = uint8_t(repeat);
    cChara& c = WithFlows({f});
    cInput& in = Input.At(0);
    // Right is pressed for three frames, released, then pressed again: once per press starts on
    // frames 0 and 4 only, hold repeat on every held frame.
    const int held[] = {1, 1, 1, 0, 1, 1};
    std::vector<int> starts;
    for (int frame : held) {
      in.m_wDirection = uint16_t(frame ? kDirRight : 0);
      // History and changes are recorded each frame before the pass so the press edge can be told
      // from a held key.
      in.RecordHistory();
      in.RecordChanges();
      c.ClearStartedMarks();
      starts.push_back(int(Pass(c).size()));
    }
    // The global input is cleared so a held right does not carry into the next case or test.
    in.ClearDirection();
    const std::vector<int> want =
        repeat ? std::vector<int>{1, 1, 1, 0, 1, 1} : std::vector<int>{1, 0, 0, 0, 1, 0};
    EXPECT_EQ(want, starts);
    EXPECT_EQ(2, c.m_FlowStates[0].m_nStartDir);  // started with right held
  }
}

TEST_F(FlowTest, StartOnTheRunningFlowBeginsItAgain) {
  cChara& c = WithFlows({Flow(kStartAlways, {Cmd(0), Cmd(1), Cmd(0)})});
  EXPECT_EQ(std::vector<int>{0}, Pass(c));
  EXPECT_EQ(std::vector<int>{1}, Pass(c));
  // Command 1 is still running here; the operation restarts the flow, so the next run executes
  // command 0 again.
  c.FlowOperation(0, c.m_FlowStates[0]);
  EXPECT_TRUE(c.m_FlowStates[0].m_bActive);
  Ran.clear();
  c.RunCharaFlows(0);
  ASSERT_EQ(1u, Ran.size());
  EXPECT_EQ(&c.m_Def.m_Flows[0].m_Commands[0], Ran[0]);
}

TEST_F(FlowTest, ALongCueStartsWithTheFlowSkippingFrames) {
  // An animation of 2 tenths (12 frames) before its command frame, cued on a
  // command after one of 1 tenth (6 passes): it starts with the flow, 6
  // frames in.
  const cVector<cEdAnime> saved = Database.m_vAnime;
  Database.m_vAnime.resize(2);
  Database.m_vAnime[1].m_vFrames.resize(2);
  Database.m_vAnime[1].m_vFrames[0].m_nTime = 2;
  Database.m_vAnime[1].m_vFrames[0].m_bCommand = 0;
  Database.m_vAnime[1].m_vFrames[1].m_bCommand = 1;
  cEdCommand cued = Cmd(1);
  cued.m_Anime = 1;
  cChara& c = WithFlows({Flow(kStartAlways, {Cmd(1), cued})});
  c.StartFlows(kStartAlways);
  c.RunCharaFlows(0);
  // The database is restored before the assertions so a failing ASSERT cannot leave the trimmed
  // anime list behind.
  Database.m_vAnime = saved;
  ASSERT_EQ(1, c.m_Anims.Size());
  EXPECT_EQ(1, c.m_Anims[0].m_nAnime);
  // The anime's 12 frames before its command frame, less the 6 passes of the first command, give a
  // start 6 frames in.
  EXPECT_EQ(6, c.m_Anims[0].m_nPos);
  EXPECT_EQ(6, c.m_Anims[0].m_nLength);
  EXPECT_EQ(c.m_FlowStates[0].m_nSerial, c.m_Anims[0].m_nSerial);
}

TEST(ResolveMoveSetting, TimeOrSpeedFromTheDistance) {
  struct Case {
    int type, unit, distance, total;
    double speed;
    int want_total;
    double want_speed;
  } cases[] = {
      {0, 1, 100, 10, 2.0, 10, 2.0},               // time and speed: unchanged
      {1, 1, 100, 10, 2.0, 10, 10.0},              // time and distance
      {1, 0, 2, 4, 0, 4, 8.0},                     // half blocks: 32 dots
      {1, 1, 100, 0, 0, 0, 100.0},                 // no passes: the whole distance in one
      {2, 1, 100, 10, 3.0, 33, 3.0},               // speed and distance, truncated
      {2, 1, 100, 10, 0.0, 10, 0.0},               // speed 0 keeps the time
      {2, 1, 30000, 10, 1e-300, INT_MAX, 1e-300},  // held at the largest int
  };
  for (const Case& k : cases) {
    cEdCommand c;
    cEdMove& m = c.m_Move.Create();
    m.m_SpeedType = int8_t(k.type);
    m.m_Unit = int8_t(k.unit);
    m.m_Distance = int16_t(k.distance);
    cCommandState s;
    s.m_nTotal = k.total;
    s.m_dSpeed = k.speed;
    ResolveMoveSetting(s, c, 0);
    EXPECT_EQ(k.want_total, s.m_nTotal) << k.type << " " << k.distance;
    EXPECT_DOUBLE_EQ(k.want_speed, s.m_dSpeed) << k.type << " " << k.distance;
  }
}
}  // namespace
