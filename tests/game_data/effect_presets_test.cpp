// Effect presets and the reversed copies of the effect lists.
#include "game/data/effect_presets.h"

#include <cmath>

#include "editor/data/database.h"
#include "game/data/game_tables.h"
#include "tests/game_data/game_data_test_support.h"

namespace {

// The reversed lists are globals filled by MakeReversedEffectLists, so each test starts from and
// leaves them empty.
class EffectPresetsTest : public cGameDataTest {
 protected:
  void TearDown() override {
    // Cleared before the base TearDown so that a copy made by one test never shows up as an
    // already-built list in the next.
    CharaEffectListReversed.clear();
    ScrEffectListReversed.clear();
    cGameDataTest::TearDown();
  }
  // Builds an entry of the given kind with its five parameters in order, p1 going to m_nParam[0].
  // The last two default to 0 for kinds that use only three.
  template <class Entry>
  static Entry Effect(int kind, int p1, int p2, int p3, int p4 = 0, int p5 = 0) {
    Entry e;
    e.m_nType = kind;
    const int p[5] = {p1, p2, p3, p4, p5};
    for (int i = 0; i < 5; ++i) e.m_nParam[i] = p[i];
    return e;
  }
};

TEST_F(EffectPresetsTest, CharaPresetsSweepForwardAndReversed) {
  Database.m_vCharaEffect.assign(4, cEdCharaEffect());
  Database.FixNoneEntries();
  // Kind 2 with time 10 sweeps from 0 to 32, so the step is 32 / (10 * 6) = 32/60.
  Database.m_vCharaEffect[1] = Effect<cEdCharaEffect>(2, 10, 0, 32, 4);  // "分割（横）" over 1 s
  Database.m_vCharaEffect[2] = Effect<cEdCharaEffect>(6, 20, 5, 0);      // "点滅"
  Database.m_vCharaEffect[3] = Effect<cEdCharaEffect>(4, 5, 30, 0);      // "波（横）"
  // Must run before BuildCharaEffectTables, because every reversed preset points into the copies
  // it makes.
  MakeReversedEffectLists();
  cVector<cCharaEffectPreset> forward, reversed;
  BuildCharaEffectTables(forward, reversed);
  ASSERT_EQ(forward.Size(), 4);
  ASSERT_EQ(reversed.Size(), 4);

  EXPECT_EQ(forward[1].m_nIndex, 1);
  EXPECT_EQ(forward[1].m_pEntry, &Database.m_vCharaEffect[1]);
  EXPECT_EQ(forward[1].m_nStart, 0);
  EXPECT_EQ(forward[1].m_nEnd, 32);
  EXPECT_DOUBLE_EQ(forward[1].m_dValue, 0.0);
  // The step is the absolute span over six times the time. Reversing only changes the direction,
  // so both runs share it.
  EXPECT_DOUBLE_EQ(forward[1].m_dStep, 32.0 / 60.0);
  // The reversed run goes from 32 down to 0 and points into the copy,
  // whose start and end were swapped; the database keeps what it read.
  EXPECT_EQ(reversed[1].m_pEntry, &CharaEffectListReversed[1]);
  EXPECT_EQ(reversed[1].m_nStart, 32);
  EXPECT_EQ(reversed[1].m_nEnd, 0);
  EXPECT_DOUBLE_EQ(reversed[1].m_dValue, 32.0);
  EXPECT_DOUBLE_EQ(reversed[1].m_dStep, 32.0 / 60.0);
  // The copy holds the swapped start (32), while the database entry below still holds 0 and 32.
  EXPECT_EQ(CharaEffectListReversed[1].m_nParam[1], 32);
  EXPECT_EQ(Database.m_vCharaEffect[1].m_nParam[1], 0);
  EXPECT_EQ(Database.m_vCharaEffect[1].m_nParam[2], 32);

  // "点滅" counts tenths of a second up to its time; reversing changes nothing.
  for (const cCharaEffectPreset* p : {&forward[2], &reversed[2]}) {
    EXPECT_EQ(p->m_nStart, 0);
    EXPECT_EQ(p->m_nEnd, 20);
    // Blink counts from 0 up to its time, 20, so 20 / (20 * 6) = 1/6.
    EXPECT_DOUBLE_EQ(p->m_dStep, 1.0 / 6.0);
  }
  EXPECT_EQ(CharaEffectListReversed[2].m_nParam[1], 5);
  EXPECT_DOUBLE_EQ(reversed[3].m_dValue, 0.0);
  // Kind 4 with time 5 and value 30 gives 30 / (5 * 6) = 1.0, and its reversed run starts at 0.
  EXPECT_DOUBLE_EQ(reversed[3].m_dStep, 1.0);
  // Entry 0 has kind 0: only its index and entry are set.
  EXPECT_EQ(forward[0].m_pEntry, &Database.m_vCharaEffect[0]);
  // A kind-0 entry gets no sweep: its step stays 0.
  EXPECT_DOUBLE_EQ(forward[0].m_dStep, 0.0);
}

TEST_F(EffectPresetsTest, ScrPresetsSwapTheMovePointsWhenReversed) {
  Database.m_vScrEffect.assign(4, cEdScrEffect());
  Database.FixNoneEntries();
  Database.m_vScrEffect[1] = Effect<cEdScrEffect>(1, 10, 1, 2, 3, 4);  // "移動"
  Database.m_vScrEffect[2] = Effect<cEdScrEffect>(13, 3, 18, 0);       // "モザイク"
  Database.m_vScrEffect[3] = Effect<cEdScrEffect>(2, 10, 8, 3);        // "振動（横）"
  MakeReversedEffectLists();
  cVector<cScrEffectPreset> forward, reversed;
  BuildScrEffectTables(forward, reversed);
  // For a move, the forward preset takes parameters 1 and 2. The reversed one takes 3 and 4,
  // because the copy exchanged the two points.
  EXPECT_EQ(forward[1].m_nWork, 1);
  EXPECT_EQ(forward[1].m_nToggle, 2);
  EXPECT_EQ(reversed[1].m_nWork, 3);
  EXPECT_EQ(reversed[1].m_nToggle, 4);
  EXPECT_EQ(ScrEffectListReversed[1].m_nParam[3], 1);
  EXPECT_EQ(ScrEffectListReversed[1].m_nParam[4], 2);
  // Mosaic: 18 / (3 * 6) = 1.0. The forward run starts at 18 and the reversed run at 0.
  EXPECT_DOUBLE_EQ(forward[2].m_dValue, 18.0);
  EXPECT_DOUBLE_EQ(reversed[2].m_dValue, 0.0);
  EXPECT_DOUBLE_EQ(forward[2].m_dStep, 1.0);
  EXPECT_DOUBLE_EQ(reversed[3].m_dStep, 1.0 / 6.0);
  EXPECT_EQ(ScrEffectListReversed[3].m_nParam[1], 8);  // no exchange for a shake
}

// The default database has character and screen effects whose time is 0:
// their increment is 0, not a division by zero.
TEST_F(EffectPresetsTest, AZeroOrNegativeTimeGivesNoIncrement) {
  Database.FixNoneEntries();
  // A negative time (-3) is pushed after the default entries, which have time 0. Every chara step
  // must then come out 0.
  Database.m_vCharaEffect.push_back(Effect<cEdCharaEffect>(11, -3, 0, 50));
  // A screen effect with time 0 is appended last, which is why the checks below read back().
  Database.m_vScrEffect.push_back(Effect<cEdScrEffect>(9, 0, 0, 90));
  MakeReversedEffectLists();
  cVector<cCharaEffectPreset> cf, cr;
  cVector<cScrEffectPreset> sf, sr;
  BuildCharaEffectTables(cf, cr);
  BuildScrEffectTables(sf, sr);
  for (const auto& p : cf) EXPECT_EQ(p.m_dStep, 0.0);
  for (const auto& p : cr) EXPECT_EQ(p.m_dStep, 0.0);
  for (const auto& p : sf) EXPECT_FALSE(std::isnan(p.m_dStep));
  EXPECT_EQ(sf.back().m_dStep, 0.0);
  EXPECT_EQ(sr.back().m_dStep, 0.0);
}

TEST_F(EffectPresetsTest, SweepIncrementDoesNotOverflow) {
  // The span from INT_MIN to INT_MAX is 4294967295, more than an int holds, so it must be worked
  // out without int arithmetic.
  EXPECT_DOUBLE_EQ(SweepIncrement(-2147483647 - 1, 2147483647, 1), 4294967295.0 / 6.0);
  // A time of 0 yields 0 rather than a division by zero.
  EXPECT_EQ(SweepIncrement(0, 10, 0), 0.0);
  // Start above end still gives a positive step. INT_MAX * 6 also exceeds an int.
  EXPECT_DOUBLE_EQ(SweepIncrement(10, 0, 2147483647), 10.0 / (2147483647.0 * 6.0));
}

TEST_F(EffectPresetsTest, ReversedListsAreFullCopiesAndTablesMatchTheLists) {
  Database.m_vCharaEffect.assign(5, cEdCharaEffect());
  Database.m_vScrEffect.assign(2, cEdScrEffect());
  // A stale list of 9 is replaced, not appended to: the copy ends up with the database's 5
  // entries.
  CharaEffectListReversed.assign(9, cEdCharaEffect());
  MakeReversedEffectLists();
  EXPECT_EQ(CharaEffectListReversed.Size(), 5);
  EXPECT_EQ(ScrEffectListReversed.Size(), 2);
  // Output vectors that start with 1 and 7 entries come back exactly as long as the lists, so the
  // tables are rebuilt from scratch.
  cVector<cCharaEffectPreset> cf(1), cr;
  cVector<cScrEffectPreset> sf, sr(7);
  BuildCharaEffectTables(cf, cr);
  BuildScrEffectTables(sf, sr);
  EXPECT_EQ(cf.Size(), 5);
  EXPECT_EQ(cr.Size(), 5);
  EXPECT_EQ(sf.Size(), 2);
  EXPECT_EQ(sr.Size(), 2);
}

// The start-up pass over the default database: every table as long as its
// list, the reversed copies made first.
TEST_F(EffectPresetsTest, StartUpPassBuildsEveryTableFromTheDatabase) {
  Database.FixNoneEntries();
  Database.m_vCharaEffect.push_back(Effect<cEdCharaEffect>(1, 2, 10, 20));
  cVector<cAnimePattern> anime, effect;
  cVector<cCharaEffectPreset> cf, cr;
  cVector<cScrEffectPreset> sf, sr;
  // One call builds all six tables and makes the reversed copies before the reversed tables that
  // point into them.
  BuildDatabaseTables(anime, effect, cf, cr, sf, sr);
  EXPECT_EQ(anime.Size(), Database.m_vAnime.Size());
  EXPECT_EQ(effect.Size(), Database.m_vEffect.Size());
  EXPECT_EQ(CharaEffectListReversed.Size(), Database.m_vCharaEffect.Size());
  EXPECT_EQ(ScrEffectListReversed.Size(), Database.m_vScrEffect.Size());
  ASSERT_EQ(cr.Size(), Database.m_vCharaEffect.Size());
  EXPECT_EQ(sr.Size(), Database.m_vScrEffect.Size());
  // The reversed copy swapped 10 and 20, so the reversed run starts at 20.
  EXPECT_EQ(cr.back().m_nStart, 20);
  EXPECT_EQ(cf.back().m_nStart, 10);
  // |20 - 10| / (2 * 6) = 10/12.
  EXPECT_DOUBLE_EQ(cf.back().m_dStep, 10.0 / 12.0);
}

}  // namespace
