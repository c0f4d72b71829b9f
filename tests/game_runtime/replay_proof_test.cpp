// The demo's combat stage (riders, pickups, a kill, touch damage), its
// goal stage (code statements, rand, an item that clears the stage) and
// its shot stage (volleys, sword swings, an aiming turret, summons) are
// recorded with scripted keys, written as replay files, read back into
// fresh globals and played in the replay game mode: the state hash agrees
// after every play frame. The same log with one input bit flipped parts
// from it. The Windows build runs the same proof under Wine, without a
// display: the play draws nothing there, and its state must not care.
#include <algorithm>
#include <string>
#include <vector>

#include "common/log.h"
#include "demo/demo_combat.h"
#include "demo/demo_goal.h"
#include "demo/demo_shots.h"
#include "demo/demo_stages.h"
#include "game/data/game_globals.h"
#include "game/data/game_stage_load.h"
#include "game/data/replay_file.h"
#include "game/platform/input.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/play_state_hash.h"
#include "game/runtime/stage_objects.h"
#include "tests/support/test_support.h"

namespace {

struct cProofCase {
  const char* stage;
  int frames;  // play frames recorded at most
  // The direction and button words of play frame k.
  uint16_t (*direction)(int k);
  uint16_t (*buttons)(int k);
};

// Combat: the platform carries the hero through the coins over the pit,
// then it walks off and falls: the attempt ends with its death.
uint16_t CombatDirection(int k) { return k < 110 ? 0 : kDirRight; }
uint16_t CombatButtons(int k) { return k > 140 && k % 50 < 3 ? 1 : 0; }
// Goal: right all the way, jumping every second once the coins are taken.
uint16_t GoalDirection(int) { return kDirRight; }
uint16_t GoalButtons(int k) { return k > 130 && k % 60 < 5 ? 1 : 0; }

// Shots: X held in bursts while walking right towards the target and the
// turret, a sword swing now and then, a jump over the summoned walkers.
uint16_t ShotDirection(int k) { return k % 120 < 80 ? kDirRight : 0; }
uint16_t ShotButtons(int k) {
  uint16_t b = k % 40 < 20 ? 2 : 0;
  if (k % 90 == 45) b |= 4;
  if (k % 150 == 100) b |= 1;
  return b;
}

const cProofCase kCases[] = {
    {"Stage05", 420, CombatDirection, CombatButtons},
    {"Stage06", 600, GoalDirection, GoalButtons},
    {"Stage08", 600, ShotDirection, ShotButtons},
};

class ReplayProof : public cTempDirTest, public ::testing::WithParamInterface<cProofCase> {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    ASSERT_TRUE(LogOpen("Report_Game.txt"));
    ASSERT_TRUE(WriteDemoStages(".") && WriteCombatStage(".") && WriteGoalStages(".") && WriteShotStage("."));
    MakeFolders(kReplayFolder);
    ConnectGameGlobals();
    SystemData.SetDefaults();
    SystemData.m_bReplayKeys = 1;
    m_strStage = std::string("data\\vesk\\") + GetParam().stage + ".vesk_421";
    ASSERT_TRUE(LoadStageFileInto(LoadedStage, m_strStage.c_str(), 0, &StageCopy));
    LoadedStagePath = m_strStage;
    PlayRecordedRequests().clear();
    PlayData.Reset();
    PlayData.m_nStartLives = 3;
    PlayData.SetStagePath(m_strStage.c_str());
    ReplayData.Clear();
    ReplayDataPrev.Clear();
    TestPlayMode = 0;
    SingleStage = 0;
    SceneManager.m_nGameMode = kGameFree;
    SceneManager.m_nPlayMode = kPlayFree;
    SceneManager.m_nPrevScene = kSceneTitle;
  }
  void TearDown() override {
    Player.clear();
    StageBlocks.clear();
    CharaList.clear();
    ItemList.clear();
    SceneManager.m_nGameMode = kGameFree;
    SystemData.SetDefaults();
    Input.At(0).ClearDirection();
    Input.At(0).ClearButtons();
    cTempDirTest::TearDown();
  }
  // Play frames until the attempt leaves the play phase (a stage end, or
  // a set-up after a miss) or `count` ran; the hash after each play frame.
  static std::vector<uint64_t> Play(cPlayScene& scene, int count, bool record) {
    std::vector<uint64_t> hashes;
    bool played = false;
    for (int frame = 0; frame < count + 200 && int(hashes.size()) < count; ++frame) {
      const bool play = scene.m_nPhase == kPhasePlay;
      if (played && !play) break;
      if (record && play) {
        const int k = int(hashes.size());
        Input[0].m_wDirection = GetParam().direction(k);
        Input[0].m_wButtons = GetParam().buttons(k);
      }
      scene.Run();
      if (play) {
        played = true;
        hashes.push_back(PlayStateHash(scene));
      }
      if (record && play && Player.Size() > 0) {
        s_MinItems = std::min(s_MinItems, int(ItemList.size()));
        s_Rode |= Player[P1].m_bRiding;
        s_Died |= Player[P1].m_bDying;
        s_MaxShots = std::max(s_MaxShots, int(scene.m_lstShot.size()));
      }
    }
    return hashes;
  }
  // Fresh globals, then the replay file loaded as the title's replay item
  // does, and played.
  std::vector<uint64_t> PlayFile(const char* path, int count) {
    PlayData.Reset();
    PlayDataStart.Reset();
    ReplayData.Clear();
    LoadedStage = cGameStage();
    StageCopy = cGameStage();
    Player.clear();
    CharaList.clear();
    ItemList.clear();
    EXPECT_EQ(ReplayData.Load(path, LoadedStage, StageCopy, PlayData), 1);
    LoadedStagePath = path;
    SceneManager.m_nGameMode = kGameReplay;
    SceneManager.m_nPlayMode = kPlayReplay;
    cPlayScene scene;
    return Play(scene, count, false);
  }
  std::string m_strStage;
  static int s_MinItems, s_Rode, s_Died, s_MaxShots;
};
int ReplayProof::s_MinItems = 0, ReplayProof::s_Rode = 0, ReplayProof::s_Died = 0, ReplayProof::s_MaxShots = 0;

TEST_P(ReplayProof, RecordedAttemptPlaysBackFrameByFrame) {
  const char* const path = "user_data\\qorn\\proof.qorn_421";
  const char* const flipped_path = "user_data\\qorn\\flipped.qorn_421";
  std::vector<uint64_t> recorded;
  s_MinItems = 1000;
  s_Rode = s_Died = s_MaxShots = 0;
  {
    cPlayScene scene;
    recorded = Play(scene, GetParam().frames, true);
    cReplay* log = &ReplayData;
    cStorySave* start = &PlayDataStart;
    if (ReplayData.Frames() < int(recorded.size())) {
      // A miss set the stage up again in the last frame and handed the
      // attempt over; it ends with the frame before.
      log = &ReplayDataPrev;
      start = &PlayDataPrevStart;
      ASSERT_LE(log->Frames(), int(recorded.size()));
      recorded.resize(size_t(log->Frames() - 1));
    }
    ASSERT_GT(recorded.size(), 100u);
    ASSERT_EQ(log->Save(path, LoadedStage, StageCopy, *start), 1);
    // The same log with the first button run's lowest bit flipped.
    cReplay flipped = *log;
    ASSERT_FALSE(flipped.m_BtnValues.empty());
    flipped.m_BtnValues[0] ^= 1;
    ASSERT_EQ(flipped.Save(flipped_path, LoadedStage, StageCopy, *start), 1);
  }
  // What the attempt did: on the goal stage the coins counted, the die was
  // thrown and the goal cleared the stage; on the shot stage volleys
  // flew; on the combat stage the hero took coins on it and died in the pit.
  const std::string stage = GetParam().stage;
  if (stage == "Stage06") {
    EXPECT_EQ(3, PlayData.m_CommonVar[1]);
    EXPECT_GT(PlayData.m_CommonVar[2], 0);
  } else if (stage == "Stage08") {
    EXPECT_GT(s_MaxShots, 1);
  } else {
    EXPECT_LT(s_MinItems, 5);
    EXPECT_TRUE(s_Rode);
    EXPECT_TRUE(s_Died);
  }

  const std::vector<uint64_t> played = PlayFile(path, int(recorded.size()));
  ASSERT_EQ(played.size(), recorded.size());
  for (size_t k = 0; k < recorded.size(); ++k) ASSERT_EQ(played[k], recorded[k]) << "play frame " << k;

  const std::vector<uint64_t> other = PlayFile(flipped_path, int(recorded.size()));
  size_t same = 0;
  while (same < other.size() && same < recorded.size() && other[same] == recorded[same]) ++same;
  EXPECT_LT(same, recorded.size()) << "the flipped bit changed nothing";
}

INSTANTIATE_TEST_SUITE_P(DemoStages, ReplayProof, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<cProofCase>& info) {
                           return std::string(info.param.stage);
                         });

}  // namespace
