// The demo's goal stages played with scripted keys: coins whose code
// statement counts, a goal item whose commands clear the stage before the
// rest of its list, and a stage in two parts that goes on to its second.
#include <string>

#include "game/data/game_globals.h"
#include "game/platform/input.h"
#include "tests/game_runtime/play_driver.h"
#include "tests/support/test_support.h"

namespace {
class GoalStage : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SystemData = cEdSystem();
  }
  void TearDown() override {
    TestPlayMode = 0;
    SingleStage = 0;
    cTempDirTest::TearDown();
  }
  // Right held until the stage end (or 900 frames).
  static int WalkToTheGoal(cPlayDriver& d) {
    return d.RunUntil([&] { return d.Scene().m_nPhase == kPhaseStageEnd; }, 900, kDirRight);
  }
};

TEST_F(GoalStage, CoinsCountAndTheGoalClears) {
  cPlayDriver d;
  ASSERT_TRUE(d.StartDemoStage("Stage06"));
  PlayData.m_CommonVar.Fill(0);
  PlayData.m_nScore = 0;
  const int frames = WalkToTheGoal(d);
  ASSERT_EQ(kPhaseStageEnd, d.Scene().m_nPhase) << frames;
  EXPECT_EQ(3, PlayData.m_CommonVar[1]);
  // The goal's own 5000 come after its clear and never run.
  EXPECT_EQ(30, PlayData.m_nScore);
  EXPECT_EQ(0, d.Scene().m_nNextPart);
  // The CLEAR banner, then decide: a test play of one stage plays it again.
  d.RunUntil([] { return false; }, 50);
  d.Frame();
  d.Frame(0, 1);
  EXPECT_EQ(kPhaseFadeOut, d.Scene().m_nPhase);
  EXPECT_EQ(kScenePlay, SceneManager.m_nNextScene);
}

TEST_F(GoalStage, TheFirstPartLeadsToTheSecond) {
  cPlayDriver d;
  ASSERT_TRUE(d.StartDemoStage("Stage03-1"));
  TestPlayMode = 0;
  SingleStage = 0;
  SceneManager.m_nGameMode = kGameFree;
  SceneManager.m_nPlayMode = kPlayFree;
  PlayData.SetStagePath("data\\vesk\\Stage03-1.vesk_421");
  PlayData.m_nStageNo = 1;
  ASSERT_EQ(1, PlayData.m_bNumberedStage);
  WalkToTheGoal(d);
  ASSERT_EQ(kPhaseStageEnd, d.Scene().m_nPhase);
  EXPECT_EQ(2, d.Scene().m_nNextPart);
  EXPECT_EQ(0, d.Scene().IsLastPart(2));
  EXPECT_EQ(1, d.Scene().IsLastPart(3));
  std::string name;
  EXPECT_EQ(1, d.Scene().NextStageName(name, 2));
  EXPECT_NE(std::string::npos, name.find("Stage03-2"));
  EXPECT_EQ(kScenePlay, d.Scene().EndStage());
  EXPECT_EQ(2, PlayData.m_nStageNo);
  EXPECT_EQ("ふたつのパート 2", LoadedStage.m_strName);
}
}  // namespace
