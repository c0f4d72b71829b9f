// The step lists built from the Anime and Effect lists of the database.
#include "game/data/step_tables.h"

#include <climits>
#include <vector>

#include "editor/data/database.h"
#include "tests/game_data/game_data_test_support.h"

namespace {

class StepTablesTest : public cGameDataTest {};

struct cFrameSpec {
  int frame, time, command;
};

// Builds an editor animation from (frame, time, command) triples. The default frame list is
// cleared first, so the result holds only the given frames.
cEdAnime MakeAnime(const std::vector<cFrameSpec>& frames) {
  cEdAnime a;
  a.m_vFrames.clear();
  for (const cFrameSpec& f : frames) {
    cEdAnimeFrame frame;
    frame.m_nFrame = f.frame;
    frame.m_nTime = f.time;
    frame.m_bCommand = f.command;
    a.m_vFrames.push_back(frame);
  }
  return a;
}

// Works like MakeAnime for effects. Effect frames have no command flag, so the third field of each
// triple is ignored.
cEdEffect MakeEffect(const std::vector<cFrameSpec>& frames) {
  cEdEffect e;
  e.m_vFrames.clear();
  for (const cFrameSpec& f : frames) {
    cEdEffectFrame frame;
    frame.m_nFrame = f.frame;
    frame.m_nTime = f.time;
    e.m_vFrames.push_back(frame);
  }
  return e;
}

struct cStepSpec {
  int frame, ticks, hold;
};
// Compares a built step list entry by entry. The ASSERT_EQ on the size returns only from this
// helper, so a wrong length stops the loop before any index past the end is read.
void ExpectSteps(const cAnimePattern& steps, const std::vector<cStepSpec>& want) {
  ASSERT_EQ(steps.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(steps[i].m_Frame, want[i].frame) << "step " << i;
    EXPECT_EQ(steps[i].m_Ticks, want[i].ticks) << "step " << i;
    EXPECT_EQ(steps[i].m_Hold, want[i].hold) << "step " << i;
  }
}

TEST_F(StepTablesTest, AnimeStepsHoldFromTheFirstCommandFrameAndEndOneShot) {
  Database.m_vAnime.assign(4, cEdAnime());
  Database.m_vAnime[0] = MakeAnime({{7, 5, 0}, {8, 9, 1}});
  Database.m_vAnime[1] = MakeAnime({{11, 2, 0}, {12, 3, 1}, {13, 4, 0}});
  Database.m_vAnime[2] = MakeAnime({});
  Database.m_vAnime[3] = MakeAnime({{1, 1, 1}, {2, 1, 0}});
  cVector<cAnimePattern> steps(9);  // rebuilt, not added to
  BuildAnimeStepTables(steps);
  ASSERT_EQ(steps.Size(), 4);
  // Entry 0, the none entry: every frame held for 0 ticks, then it restarts.
  ExpectSteps(steps[0], {{7, 0, 1}, {8, 0, 1}, {kAnimeRestart, 0, 1}});
  // Entry 1 traces the rule for ordinary entries. Each time is scaled by 6 into ticks (2 gives 12,
  // 3 gives 18, 4 gives 24). The hold is 0 until the first frame with the command flag (frame 12),
  // then stays 1, even for frame 13 whose flag is 0. The list closes with kAnimeEnd.
  ExpectSteps(steps[1], {{11, 12, 0}, {12, 18, 1}, {13, 24, 1}, {kAnimeEnd, 0, 0}});
  // An empty frame list still gets the end code, so every list has at least one step.
  ExpectSteps(steps[2], {{kAnimeEnd, 0, 0}});
  // Here the first frame already carries the command flag, so every frame holds; a time of 1
  // becomes 6 ticks.
  ExpectSteps(steps[3], {{1, 6, 1}, {2, 6, 1}, {kAnimeEnd, 0, 0}});
}

TEST_F(StepTablesTest, AnimeStepsPlayThroughTheStepperAndEndAtMinusFour) {
  Database.m_vAnime.assign(2, cEdAnime());
  Database.m_vAnime[1] = MakeAnime({{11, 2, 0}, {12, 3, 1}, {13, 4, 0}});
  cVector<cAnimePattern> steps;
  BuildAnimeStepTables(steps);
  cAnimeStepper stepper;
  stepper.Assign(steps[1]);
  std::vector<int> shown;
  // Sixty steps cover the 11 + 18 + 24 = 53 frame steps and then seven steps of the end code.
  for (int tick = 0; tick < 60; ++tick) shown.push_back(stepper.Step());
  // Frame 11 for 12 ticks (the first shows after one step), 12 for 18, 13
  // for 24, then the end code stays.
  EXPECT_EQ(shown[0], 11);
  EXPECT_EQ(shown[10], 11);
  EXPECT_EQ(shown[11], 12);
  EXPECT_EQ(shown[28], 12);
  EXPECT_EQ(shown[29], 13);
  EXPECT_EQ(shown[52], 13);
  // shown[53] is the first step past the 53 frame steps, and from there the end code repeats.
  EXPECT_EQ(shown[53], kAnimeEnd);
  EXPECT_EQ(shown[59], kAnimeEnd);
}

TEST_F(StepTablesTest, EffectStepsNeverHoldExceptTheNoneEntry) {
  Database.m_vEffect.assign(3, cEdEffect());
  Database.m_vEffect[0] = MakeEffect({{3, 4, 0}});
  Database.m_vEffect[1] = MakeEffect({{0, 1, 0}, {1, 2, 0}, {2, 10, 0}});
  Database.m_vEffect[2] = MakeEffect({});
  cVector<cAnimePattern> steps;
  BuildEffectStepTables(steps);
  ASSERT_EQ(steps.Size(), 3);
  // Entry 0 of the effects gets 0 ticks, hold 1 and the restart code, just as the anime entry 0
  // does.
  ExpectSteps(steps[0], {{3, 0, 1}, {kAnimeRestart, 0, 1}});
  // Effects are scaled the same way (times 1, 2 and 10 become 6, 12 and 60 ticks), but these steps
  // never hold.
  ExpectSteps(steps[1], {{0, 6, 0}, {1, 12, 0}, {2, 60, 0}, {kAnimeEnd, 0, 0}});
  ExpectSteps(steps[2], {{kAnimeEnd, 0, 0}});
}

TEST_F(StepTablesTest, DamagedFrameValuesNeitherOverflowNorReadAsControlCodes) {
  Database.m_vAnime.assign(2, cEdAnime());
  Database.m_vAnime[1] = MakeAnime({{-3, INT_MAX, 1}, {-4, -5, 0}, {INT_MAX, 1, 0}});
  cVector<cAnimePattern> steps;
  BuildAnimeStepTables(steps);
  // Negative frames (-3, -4) come out as 0, so none can be mistaken for a control code such as
  // kAnimeEnd. A time of INT_MAX stays INT_MAX rather than wrapping when scaled by 6, and -5 gives
  // 0 ticks. The first frame's command flag makes all three steps hold.
  ExpectSteps(steps[1], {{0, INT_MAX, 1}, {0, 0, 1}, {INT_MAX, 6, 1}, {kAnimeEnd, 0, 0}});
}

TEST_F(StepTablesTest, TablesOfTheDefaultDatabaseHaveOneListPerEntry) {
  cVector<cAnimePattern> anime, effect;
  BuildAnimeStepTables(anime);
  BuildEffectStepTables(effect);
  EXPECT_EQ(anime.Size(), Database.m_vAnime.Size());
  EXPECT_EQ(effect.Size(), Database.m_vEffect.Size());
  for (int i = 0; i < anime.Size(); ++i)
    EXPECT_EQ(anime[i].Size(), Database.m_vAnime[i].m_vFrames.Size() + 1);
}

}  // namespace
