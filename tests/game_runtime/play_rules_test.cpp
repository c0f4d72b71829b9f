// The play scene's rules that need no display: scroll axes, the passes on
// which characters and shots meet, the music request of a set-up, lives,
// the timers and the random generator.
#include "game/data/game_globals.h"
#include "game/platform/game_common.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scroll_axis.h"
#include "tests/support/test_support.h"

namespace {
TEST(ScrollAxis, Geometry) {
  struct {
    int cells, shift, pitch;
  } rows[] = {{20, 6, 64}, {13, 6, 64}, {12, 5, 32}, {1, 5, 32}, {512, 10, 1024}};
  for (auto& r : rows) {
    cScrollAxis x;
    x.Setup(0, r.cells);
    EXPECT_EQ(r.shift, x.m_nShift) << r.cells;
    EXPECT_EQ(r.pitch, x.m_nPitch) << r.cells;
    EXPECT_EQ(r.cells + 20, x.m_nCells);
    EXPECT_EQ(r.cells * 32 + 640, x.m_nOuter);
    EXPECT_EQ((r.cells + 10) * 32, x.m_nFull);
    EXPECT_EQ(320, x.m_nBase);
    EXPECT_EQ(640, x.m_nView);
  }
  // The vertical axis differs: 15 cells give shift 0, pitch 35 and a 480-dot view.
  cScrollAxis y;
  y.Setup(1, 15);
  EXPECT_EQ(0, y.m_nShift);
  EXPECT_EQ(35, y.m_nPitch);
  EXPECT_EQ(480, y.m_nView);
}

TEST(ScrollAxis, LimitsAndClamp) {
  cScrollAxis x;
  x.Setup(0, 40);  // stage dots 320 .. 1600
  // Zero limits give the whole stage, 320 to 1600; a clamp to either end sets m_bAtLimit, and one
  // inside it clears the flag.
  x.SetLimits(0, 0, 0, 0);
  EXPECT_EQ(320, x.m_nMin);
  EXPECT_EQ(1600, x.m_nMax);
  x.m_dPos = 100;
  x.Clamp();
  EXPECT_EQ(320, x.m_dPos);
  EXPECT_EQ(1u, x.m_bAtLimit);
  x.m_dPos = 500;
  x.Clamp();
  EXPECT_EQ(500, x.m_dPos);
  EXPECT_EQ(0u, x.m_bAtLimit);
  x.m_dPos = 2000;
  x.Clamp();
  // The position stops at 960, the maximum of 1600 minus the 640-dot view.
  EXPECT_EQ(960, x.m_dPos);
  // The limits are cell*32+320, and the last cell counts with its width: (10+1)*32+320 = 672.
  x.SetLimits(5, 10, 1, 1);  // cells 5 .. 10: dots 480 .. 672
  EXPECT_EQ(480, x.m_nMin);
  EXPECT_EQ(672, x.m_nMax);
  x.m_dPos = 600;
  x.Clamp();  // the view is wider than the limits: the first limit wins
  // 672-640 = 32 lies below 480, so the minimum is kept.
  EXPECT_EQ(480, x.m_dPos);
  x.SetLimits(10, 2, 1, 1);  // a last limit before the first: at least the first
  EXPECT_EQ(x.m_nMin, x.m_nMax);
}

TEST(ScrollAxis, AutoScrollMovesSpeedTenthsPerFrame) {
  cScrollAxis x;
  x.Setup(0, 100);
  x.SetLimits(0, 0, 0, 0);
  x.m_dPos = 320;
  // 30 tenths is 3 dots per frame, split over 4 passes, so four Steps move 320 to 323.
  x.SetAutoScroll(1, 30, 4);  // 3 dots a frame of 4 passes
  for (int i = 0; i < 4; ++i) x.Step();
  EXPECT_DOUBLE_EQ(323.0, x.m_dPos);
  x.SetAutoScroll(0, 30, 4);
  EXPECT_EQ(0.0, x.m_dSpeed);
  EXPECT_EQ(0u, x.m_bAuto);
  x.SetAutoScroll(1, 30, 0);  // no passes: nothing moves
  EXPECT_EQ(0.0, x.m_dSpeed);
}

TEST(ShotHitPasses, MarksThePassesOfThePrecision) {
  auto marked = [](int n, int p) {
    std::vector<int> out;
    cVector<int32_t> v = BuildShotHitPasses(n, p);
    // Collects the 1-based numbers of the passes with a non-zero entry.
    for (int i = 0; i < v.Size(); ++i)
      if (v[i]) out.push_back(i + 1);
    return out;
  };
  EXPECT_EQ((std::vector<int>{1, 3, 5, 7, 9}), marked(10, 5));
  EXPECT_EQ((std::vector<int>{1, 4, 7}), marked(10, 3));
  // Precision 6 of 8 marks every pass but the 4th; precision 0 marks them all, and 0 passes gives
  // an empty vector.
  EXPECT_EQ((std::vector<int>{1, 2, 3, 5, 6, 7, 8}), marked(8, 6));
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), marked(4, 0));
  EXPECT_TRUE(marked(0, 3).empty());
}

TEST(StageMusic, RequestRules) {
  // restart, keep, stage BGM, last BGM -> requested BGM or -1.
  struct {
    int restart, keep, stage, last, want;
  } rows[] = {
      {1, 1, 3, 3, -1}, {1, 0, 3, 3, 3},  {1, 1, 4, 3, 4}, {1, 1, 0, 0, 0},
      {0, 0, 3, 3, -1}, {0, 1, 3, 3, -1}, {0, 0, 4, 3, 4}, {0, 0, 0, 0, -1},
  };
  // -1 is no request: a restart re-requests the same BGM unless keep is set, a different BGM is
  // always requested, and BGM 0 is requested only on a restart.
  for (auto& r : rows)
    EXPECT_EQ(r.want, StageBgmRequest(r.restart, r.keep, r.stage, r.last))
        << r.restart << r.keep << " " << r.stage << " " << r.last;
}

TEST(Lives, LoseLife) {
  cStorySave play;
  TestPlayMode = SingleStage = 0;
  play.m_nLives = 2;
  // The return is 1 while play goes on: a life is taken from 2, none from unlimited or in a test
  // play of one stage, and 0 lives give 0.
  EXPECT_EQ(1, cPlayScene::LoseLife(play));
  EXPECT_EQ(1, play.m_nLives);
  play.m_nLives = 0;
  EXPECT_EQ(0, cPlayScene::LoseLife(play));
  play.m_nLives = kUnlimitedLives;
  EXPECT_EQ(1, cPlayScene::LoseLife(play));
  EXPECT_EQ(kUnlimitedLives, play.m_nLives);
  TestPlayMode = SingleStage = 1;
  play.m_nLives = 0;
  EXPECT_EQ(1, cPlayScene::LoseLife(play));
  EXPECT_EQ(0, play.m_nLives);
  TestPlayMode = SingleStage = 0;
}

TEST(PlayTimers, TimeAndTimeLimit) {
  cPlayScene scene;
  for (int i = 0; i < 60; ++i) scene.UpdateTimer();
  EXPECT_EQ(60, scene.m_nFrames);
  // 60 calls give 100 in m_nTime; a call with m_nTime at 599999 leaves m_nFrames at 60.
  EXPECT_EQ(100, scene.m_nTime);
  scene.m_nTime = 599999;
  scene.UpdateTimer();
  EXPECT_EQ(60, scene.m_nFrames);
  scene.m_bNoTimeLimit = 1;
  scene.m_nTimeLeft = 999;
  CountTicks(0, 60);
  for (int i = 0; i < 120; ++i) EXPECT_EQ(0, scene.CountDownTime(-1));
  EXPECT_EQ(999, scene.m_nTimeLeft);
  scene.m_bNoTimeLimit = 0;
  scene.m_nTimeLeft = 2;
  int ran_out = 0;
  // With 2 left, running out is reported on exactly one call, and the count stops at 0.
  for (int i = 0; i < 120; ++i) ran_out += scene.CountDownTime(-1);
  EXPECT_EQ(1, ran_out);
  EXPECT_EQ(0, scene.m_nTimeLeft);
}

TEST(PlayRandom, LinearCongruentialSequence) {
  PlaySrand(1);
  EXPECT_EQ(41, PlayRand());
  EXPECT_EQ(18467, PlayRand());
  EXPECT_EQ(6334, PlayRand());
  // Reseeding with the same value repeats the sequence from its first value.
  PlaySrand(1);
  EXPECT_EQ(41, PlayRand());
}

TEST(WaitRecord, MessageDelay) {
  cWaitRecord w;
  w.Fill(1, 1, 0, 0);
  EXPECT_EQ(10, w.m_nDelay);
  // The fourth argument set to 1 zeroes the delay of 10 given by the first two.
  w.Fill(1, 1, 0, 1);
  EXPECT_EQ(0, w.m_nDelay);
  w.Fill(0, 0, 30, 0);
  EXPECT_EQ(0, w.m_nDelay);
  EXPECT_EQ(30, w.m_nFrames);
}
}  // namespace
