// A stage recorded with scripted input, saved as a replay file, loaded into
// fresh globals and played in the replay game mode gives the same state
// hash at every play frame, and starts again when its input runs out; F1
// and F2 during play. Native only: the play frames draw, and the Windows
// build draws on the display.
#include <algorithm>
#include <memory>

#include "common/log.h"
#include "demo/demo_flows.h"
#include "game/data/game_globals.h"
#include "game/data/replay_file.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/play_state_hash.h"
#include "game/runtime/stage_objects.h"
#include "tests/game_runtime/floor_stage.h"
#include "tests/support/test_support.h"

namespace {

const char* const kReplayPath = "user_data\\qorn\\Stage01_00.qorn_421";

class ReplayPlayTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    ASSERT_TRUE(LogOpen("Report_Game.txt"));
    MakeFolders(kReplayFolder);
    DatSetVersion(kDataVersion, 1);
    SystemData.SetDefaults();
    SystemData.m_bReplayKeys = 1;
    cGameStage& s = LoadedStage;
    // A whole floor: the hero must not fall out.
    cEdChara& hero = SetFloorStageWithHero(s, 60);
    hero.m_FixedDir = 0;
    hero.m_Flows = DemoHeroFlows();  // walks and jumps on the scripted keys
    // Others that patrol, circle, charge and home in, and coins.
    cEdChara enemy = hero;
    enemy.m_Control = 1;
    enemy.m_FixedDir = 1;
    enemy.m_Flows = DemoPatrolFlows(10);
    enemy.m_X = 30;
    s.m_vPlacedCharas.push_back(enemy);
    enemy.m_Flows = DemoChargeFlows(10);
    enemy.m_X = 14;
    s.m_vPlacedCharas.push_back(enemy);
    enemy.m_Flight = 1;
    enemy.m_Flows = DemoCircleFlows(2);
    enemy.m_X = 8;
    enemy.m_Y = 8;
    s.m_vPlacedCharas.push_back(enemy);
    enemy.m_Flows = DemoHomingFlows(2);
    enemy.m_X = 20;
    enemy.m_Y = 4;
    enemy.m_CloneCount = 1;
    enemy.m_CloneOffsetX = 40;
    s.m_vPlacedCharas.push_back(enemy);
    for (int x : {6, 12}) {
      cEdItem coin;
      coin.m_GraphicNo = 2;
      coin.m_X = (int16_t)x;
      coin.m_Y = 12;
      coin.m_Giant = int8_t(x == 12 ? 2 : 1);
      s.m_vPlacedItems.push_back(coin);
    }
    s.m_nScrollModeX = 1;  // the camera moves by itself
    s.m_nAutoScrollX = 25;
    s.m_bTimeLimit = 1;
    s.m_nTimeLimit = 300;
    StageCopy = cGameStage();
    StageCopy.CopySettingsFrom(s, 1);
    LoadedStagePath = "data\\vesk\\Stage01.vesk_421";
    PlayRecordedRequests().clear();
    PlaySetReplayKeys(0, 0);
    PlayData.Reset();
    PlayData.m_nStartLives = 3;
    PlayData.SetStagePath(LoadedStagePath.c_str());
    PlayData.m_CommonVar[7] = 70;
    ReplayData.Clear();
    ReplayDataPrev.Clear();
    StartMode(kGameFree, kPlayFree);
  }
  void TearDown() override {
    Player.clear();
    StageBlocks.clear();
    CharaList.clear();
    ItemList.clear();
    SceneManager.m_nGameMode = kGameFree;
    SystemData.SetDefaults();
    PlaySetReplayKeys(0, 0);
    DatSetVersion(kDataVersion, 0);
    cTempDirTest::TearDown();
  }
  void RecordAndPlayBackTwice();
  void PlayBackTwice(const std::vector<uint64_t>& recorded);
  // What the hero did while the attempt was recorded.
  static double s_MinX, s_MaxX;
  static int s_Airborne;
  static void StartMode(int game_mode, int play_mode) {
    SceneManager.m_nGameMode = game_mode;
    SceneManager.m_nPlayMode = play_mode;
    SceneManager.m_nPrevScene = kSceneTitle;
  }
  // Scripted input of play frame k: left and right in turns, a button now
  // and then.
  static void ScriptedInput(int k) {
    Input[0].m_wDirection = uint16_t(((k / 25) % 2 ? 2 : 1) | (k % 40 < 10 ? 4 : 0));
    Input[0].m_wButtons = uint16_t(k % 30 < 4 ? 1 : 0);
  }
  // Runs frames until `count` play frames have run (or a bound is hit);
  // each play frame's hash after the frame. Input is scripted when record.
  static std::vector<uint64_t> RunPlayFrames(cPlayScene& scene, int count, bool record) {
    std::vector<uint64_t> hashes;
    for (int frame = 0; frame < 1000 && int(hashes.size()) < count; ++frame) {
      const bool play = scene.m_nPhase == kPhasePlay;
      if (record && play) ScriptedInput(int(hashes.size()));
      scene.Run();
      if (play) hashes.push_back(PlayStateHash(scene));
      if (play && record && Player.Size() > 0) {
        s_MinX = std::min(s_MinX, Player[P1].m_dX);
        s_MaxX = std::max(s_MaxX, Player[P1].m_dX);
        s_Airborne += Player[P1].m_bJumpAir;
      }
    }
    return hashes;
  }
};

double ReplayPlayTest::s_MinX = 1e9, ReplayPlayTest::s_MaxX = -1e9;
int ReplayPlayTest::s_Airborne = 0;

// Records 200 play frames with the scripted input, saves them as a replay,
// loads it into fresh globals and plays it in the replay game mode: the
// same state hash at every play frame, and again when its input has run
// out and it starts again from the file.
void ReplayPlayTest::RecordAndPlayBackTwice() {
  const int frames = 200;
  std::vector<uint64_t> recorded;
  {
    cPlayScene scene;
    recorded = RunPlayFrames(scene, frames, true);
    ASSERT_EQ(int(recorded.size()), frames);
    EXPECT_EQ(ReplayData.Frames(), frames);
    EXPECT_GT(scene.m_ScrollX.m_dPos, 320);  // the camera moved
    EXPECT_GT(s_MaxX - s_MinX, 32);          // the hero walked
    EXPECT_GT(s_Airborne, 0);                // and jumped
    // The circler and the first coin, left behind by the camera, vanished;
    // the hero took the other coin.
    EXPECT_EQ(5u, CharaList.size());
    EXPECT_EQ(0u, ItemList.size());
    ASSERT_EQ(ReplayData.Save(kReplayPath, LoadedStage, StageCopy, PlayDataStart), 1);
  }
  PlayBackTwice(recorded);
}

// Loads the saved replay into fresh globals as the title screen's request
// does and plays it in the replay game mode: the recorded state hash at
// every play frame, and again when its input has run out and it starts
// again from the file.
void ReplayPlayTest::PlayBackTwice(const std::vector<uint64_t>& recorded) {
  const int frames = int(recorded.size());
  PlayData.Reset();
  PlayDataStart.Reset();
  ReplayData.Clear();
  LoadedStage = cGameStage();
  StageCopy = cGameStage();
  ASSERT_EQ(ReplayData.Load(kReplayPath, LoadedStage, StageCopy, PlayData), 1);
  EXPECT_EQ(PlayData.m_CommonVar[7], 70);
  LoadedStagePath = kReplayPath;
  StartMode(kGameReplay, kPlayReplay);

  cPlayScene scene;
  std::vector<uint64_t> played = RunPlayFrames(scene, frames, false);
  ASSERT_EQ(played.size(), recorded.size());
  for (int k = 0; k < frames; ++k) ASSERT_EQ(played[k], recorded[k]) << "play frame " << k;
  // The input has run out: the stage starts again from the file.
  PlayData.m_CommonVar[7] = 5;
  scene.Run();
  EXPECT_EQ(scene.m_nPhase, kPhaseReady);
  EXPECT_EQ(PlayData.m_CommonVar[7], 70);
  played = RunPlayFrames(scene, frames, false);
  ASSERT_EQ(played.size(), recorded.size());
  for (int k = 0; k < frames; ++k) ASSERT_EQ(played[k], recorded[k]) << "second run, play frame " << k;
}

TEST_F(ReplayPlayTest, RecordedStagePlaysBackFrameByFrame) { RecordAndPlayBackTwice(); }

// A stage that takes the stocked lives: the replay's start state holds the
// lives from before the stage, and each of its runs takes the stocked ones
// as the recorded attempt did.
TEST_F(ReplayPlayTest, StockedLivesComeBackAtEachRun) {
  SystemData.m_bbStock.At(23) = 1;  // "人数"
  LoadedStage.m_bStockLoad = StageCopy.m_bStockLoad = 1;
  PlayData.SaveStock(P1, LoadedStage.m_vPlacedCharas[0], 0, 0, cStockEffect(), 0, 7, 0);
  RecordAndPlayBackTwice();
  EXPECT_EQ(PlayData.m_nLives, 7);
}

// A replay plays with the lives its attempt had: recorded at the stage's
// entry, after a miss, or by a pause-menu retry after a miss, on a stage
// that takes the stocked lives (each set-up of the replay takes them again)
// and on one that does not (the replay's entry starts a new play).
struct cRetryCase {
  const char* what;
  int stocked;  // the stage takes the stock with its 7 lives
  int misses;   // before the recorded attempt
  int pause_retry;
  int lives;  // of the recorded attempt
};

class ReplayOfRetry : public ReplayPlayTest, public ::testing::WithParamInterface<cRetryCase> {};

TEST_P(ReplayOfRetry, PlaysWithTheLivesOfItsAttempt) {
  const cRetryCase& c = GetParam();
  if (c.stocked) {
    SystemData.m_bbStock.At(23) = 1;  // "人数"
    LoadedStage.m_bStockLoad = StageCopy.m_bStockLoad = 1;
    PlayData.SaveStock(P1, LoadedStage.m_vPlacedCharas[0], 0, 0, cStockEffect(), 0, 7, 0);
  }
  const int frames = 120;
  std::vector<uint64_t> recorded;
  {
    cPlayScene scene;
    for (int miss = 0; miss < c.misses; ++miss) {
      RunPlayFrames(scene, 20, true);
      scene.KillHero(Player.At(P1));
      for (int k = 0; k < 300 && scene.m_nPhase == kPhasePlay; ++k) scene.Run();
      ASSERT_EQ(kPhaseReady, scene.m_nPhase) << "set up again after the miss";
    }
    if (c.pause_retry) {
      RunPlayFrames(scene, 20, true);
      scene.m_nPhase = kPhasePause;
      scene.m_nStep = 1;
      MenuCursor.Top()->m_Y = 2;  // "リトライ"
      Input.At(0).m_bLatch = 0;
      Input.At(0).m_wDirection = 0;
      Input.At(0).m_wButtons = 1;
      scene.Run();
      ASSERT_EQ(kPhaseReady, scene.m_nPhase) << "set up again by the retry";
    }
    recorded = RunPlayFrames(scene, frames, true);
    ASSERT_EQ(int(recorded.size()), frames);
    ASSERT_EQ(ReplayData.Frames(), frames);
    EXPECT_EQ(c.lives, PlayData.m_nLives);
    ASSERT_EQ(ReplayData.Save(kReplayPath, LoadedStage, StageCopy, PlayDataStart), 1);
  }
  PlayBackTwice(recorded);
  EXPECT_EQ(c.lives, PlayData.m_nLives);
  // A clear in the replay hands it to a new play scene, set up without a
  // reload: that run too starts from the file, not from the stock and the
  // settings the clear left.
  PlayData.RestoreStageStart(1, SceneManager.m_nPlayMode);
  PlayData.SaveStock(P1, LoadedStage.m_vPlacedCharas[0], 0, 0, cStockEffect(), 0, 3, 0);
  LoadedStage.m_nAutoScrollX = 99;
  SceneManager.m_nPrevScene = kScenePlay;
  cPlayScene next;
  const std::vector<uint64_t> played = RunPlayFrames(next, frames, false);
  ASSERT_EQ(played.size(), recorded.size());
  for (int k = 0; k < frames; ++k) ASSERT_EQ(played[k], recorded[k]) << "run after a clear, play frame " << k;
}

INSTANTIATE_TEST_SUITE_P(Attempts, ReplayOfRetry,
                         ::testing::Values(cRetryCase{"StockedAtEntry", 1, 0, 0, 7},
                                           cRetryCase{"StockedAfterAMiss", 1, 1, 0, 6},
                                           cRetryCase{"StockedAfterTwoMisses", 1, 2, 0, 5},
                                           cRetryCase{"StockedPauseRetryAfterAMiss", 1, 1, 1, 6},
                                           cRetryCase{"AfterAMiss", 0, 1, 0, 1},
                                           cRetryCase{"PauseRetryAfterAMiss", 0, 1, 1, 1}),
                         [](const ::testing::TestParamInfo<cRetryCase>& info) {
                           return std::string(info.param.what);
                         });

TEST_F(ReplayPlayTest, SetUpHandsTheAttemptsOver) {
  cPlayScene scene;
  RunPlayFrames(scene, 30, true);
  const int seed = ReplayData.m_nSeed;
  scene.SetStage(1, 0);  // a retry
  EXPECT_EQ(ReplayDataPrev.Frames(), 30);
  EXPECT_EQ(ReplayDataPrev.m_nSeed, seed);
  EXPECT_EQ(ReplayData.Frames(), 0);
}

TEST_F(ReplayPlayTest, SaveKeys) {
  cPlayScene scene;
  RunPlayFrames(scene, 1, true);
  // F2 right after the first set-up: nothing recorded before it.
  PlaySetReplayKeys(0, 1);
  PlayRecordedRequests().clear();
  for (int i = 0; i < 61; ++i) EXPECT_EQ(CheckReplaySaveKeys(), 0);
  // The error sound at most once every 60 calls.
  EXPECT_EQ(PlayRecordedRequests(), (std::vector<std::string>{"se 3", "se 3"}));
  PlaySetReplayKeys(1, 1);  // F1 wins
  PlayRecordedRequests().clear();
  EXPECT_EQ(CheckReplaySaveKeys(), 1);
  EXPECT_EQ(PlayRecordedRequests(), (std::vector<std::string>{"se 1", "save-replay 0"}));
  // Forbidden by the System data, and in the replay game mode.
  SystemData.m_bReplayKeys = 0;
  EXPECT_EQ(CheckReplaySaveKeys(), 0);
  SystemData.m_bReplayKeys = 1;
  SceneManager.m_nGameMode = kGameReplay;
  EXPECT_EQ(CheckReplaySaveKeys(), 0);
}

}  // namespace
