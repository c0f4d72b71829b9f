// The character effect's sweep over the presets: normal, reversed, out and
// back, looping, and a sweep whose start equals its end.
#include <gtest/gtest.h>

#include "game/data/game_globals.h"
#include "game/runtime/chara_effect_run.h"

namespace {
class CharaEffectRunTest : public ::testing::Test {
 protected:
  // Entry 1 sweeps from start to end over time tenths of a second.
  void Prepare(int start, int end, int time) {
    m_Entry.m_nType = 2;
    m_Entry.m_nParam[0] = time;
    CharaEffectTemplates.assign(2, cCharaEffectPreset());
    CharaEffectTemplatesRev.assign(2, cCharaEffectPreset());
    for (int reversed : {0, 1}) {
      cCharaEffectPreset& p = (reversed ? CharaEffectTemplatesRev : CharaEffectTemplates)[1];
      p.m_nIndex = 1;
      p.m_pEntry = &m_Entry;
      p.m_nStart = reversed ? end : start;
      p.m_nEnd = reversed ? start : end;
      p.m_dValue = p.m_nStart;
      p.m_dStep = SweepIncrement(start, end, time);
    }
  }
  void TearDown() override {
    CharaEffectTemplates.clear();
    CharaEffectTemplatesRev.clear();
  }
  // Steps until Step reports the end (at most limit steps): the steps
  // taken, or -1 when it never ended.
  static int StepsToEnd(cCharaEffectRun& run, int limit = 200) {
    for (int i = 1; i <= limit; ++i)
      if (run.Step()) return i;
    return -1;
  }
  cEdCharaEffect m_Entry;
};

TEST_F(CharaEffectRunTest, ExecutionTypes) {
  // 0 to 12 over 1 tenth: 2 a frame, past the end on the 7th step.
  struct Case {
    int type, loop, steps;
    double first;  // the value after the first step
  } cases[] = {{0, 0, 7, 2}, {1, 0, 7, 10}, {2, 0, 14, 2}, {0, 1, -1, 2}, {2, 1, -1, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type * 10 + k.loop);
    Prepare(0, 12, 1);
    cCharaEffectRun run;
    run.Start(1, k.type, k.loop);
    EXPECT_TRUE(run.Running());
    EXPECT_EQ(2, run.Kind());
    EXPECT_EQ(k.type == 1 ? 12 : 0, run.m_dValue);
    cCharaEffectRun probe = run;
    probe.Step();
    EXPECT_DOUBLE_EQ(k.first, probe.m_dValue);
    EXPECT_EQ(k.steps, StepsToEnd(run));
  }
}

TEST_F(CharaEffectRunTest, OutAndBackTurnsRoundOnce) {
  Prepare(0, 12, 1);
  cCharaEffectRun run;
  run.Start(1, 2, 0);
  for (int i = 0; i < 7; ++i) run.Step();
  EXPECT_EQ(1, run.m_bReversed);
  EXPECT_EQ(12, run.m_dValue);  // the return leg starts at the end
}

TEST_F(CharaEffectRunTest, EqualStartAndEndNeverEnds) {
  Prepare(5, 5, 1);
  cCharaEffectRun run;
  run.Start(1, 0, 0);
  EXPECT_EQ(-1, StepsToEnd(run));
  EXPECT_EQ(5, run.m_dValue);
}

TEST_F(CharaEffectRunTest, IndexZeroStopsTheEffect) {
  Prepare(0, 12, 1);
  cCharaEffectRun run;
  run.Start(1, 0, 1);
  run.Start(0, 0, 0);
  EXPECT_FALSE(run.Running());
  EXPECT_EQ(nullptr, run.m_pEntry);
}
}  // namespace
