// The stage end: the demo's goal stage cleared by walking into its wall,
// the decide key after the CLEAR banner, the tally with its extra lives,
// the ranking positions, what follows by game mode and the stage-clear
// command's parameters.
#include <functional>
#include <string>
#include <vector>

#include "demo/demo_stages.h"
#include "demo/demo_world_map.h"
#include "game/data/game_globals.h"
#include "game/platform/input.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/stage_clear_command.h"
#include "game/runtime/stage_end_platform.h"
#include "tests/game_runtime/play_driver.h"
#include "tests/support/blocked_saves.h"
#include "tests/support/test_support.h"

namespace {
class StageEnd : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SystemData = cEdSystem();
    OptionData = cOptionData();
    RankingData = cRankingData();
    WorldMapData.SetDefaults();
  }
  void TearDown() override {
    WorldMapData.SetDefaults();
    SceneManager.m_bRanking = 0;
    cTempDirTest::TearDown();
  }
  // World01 of the demo played as the story's world 1, started from the
  // first page of the world map's first event.
  bool StartWorld(cPlayDriver& d, const char* stage = "World01") {
    if (!WriteDemoStages(".") || !WriteDemoWorldMap(".") || !d.StartDemoStage(stage)) return false;
    TestPlayMode = 0;
    SingleStage = 0;
    SceneManager.m_nGameMode = kGameNew;
    SceneManager.m_nPlayMode = kPlayStory;
    PlayData.m_nWorld = 1;
    PlayData.m_nStageNo = 1;
    PlayData.m_nLives = 3;
    PlayData.SetStagePath((std::string("data\\vesk\\") + stage + ".vesk_421").c_str());
    WorldMapData.m_Events.assign(1, cEdWorldEvent());
    WorldMapData.m_Events[0].m_Pages.assign(1, cEdWorldEventPage());
    PlayData.m_pEventPage.m_nEvent = 0;
    PlayData.m_pEventPage.m_nPage = 0;
    return true;
  }
  bool Requested(const std::string& what, int times = 1) const {
    int n = 0;
    for (const std::string& r : PlayRecordedRequests()) n += r == what;
    return n == times;
  }
};

TEST_F(StageEnd, WalkingIntoTheGoalClearsWorldOne) {
  cPlayDriver d;
  ASSERT_TRUE(StartWorld(d));
  const int frames = d.RunUntil([&] { return d.Scene().m_nPhase == kPhaseStageEnd; }, 900, kDirRight);
  ASSERT_EQ(kPhaseStageEnd, d.Scene().m_nPhase) << frames;
  // The CLEAR banner runs 50 frames; decide counts from the 51st (the
  // presses made before: ShortPressesOnTheClearWindow).
  d.RunUntil([] { return false; }, 50);
  EXPECT_EQ(kPhaseStageEnd, d.Scene().m_nPhase);
  d.Frame(0, 1);
  EXPECT_EQ(kPhaseFadeOut, d.Scene().m_nPhase);
  EXPECT_EQ(kSceneWorldMap, SceneManager.m_nNextScene);
  EXPECT_EQ(1, PlayData.m_WorldClear[1]);
  ASSERT_EQ(1, PlayData.m_StageBest.Size());
  EXPECT_EQ("data\\vesk\\World01.", PlayData.m_StageBest[0].m_Text);
}

// Short presses of the decide key on the CLEAR window: the banner slides in
// for 24 frames and stands from the 25th, and the key is taken from the
// 51st. A tap during the slide is not taken; a tap once the banner stands
// is, in the key's turn, whether it ended before the 51st frame or lasts
// into it; a press held since the slide is not a new one.
TEST_F(StageEnd, ShortPressesOnTheClearWindow) {
  struct Case {
    const char* what;
    int first, frames;  // the press: the phase's frame it starts on, frames held
    int leaves;         // the phase's frame that leaves for the fade-out; 0 none by the 70th
  } cases[] = {
      {"a tap during the slide", 20, 1, 0},
      {"a tap as the banner stands", 25, 1, 51},
      {"a tap of 0.1 s into the key's turn", 46, 6, 51},
      {"a tap in the key's turn", 51, 1, 51},
      {"a later tap", 60, 1, 60},
      {"a press held since the slide", 20, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cPlayDriver d;
    ASSERT_TRUE(StartWorld(d));
    d.Scene().m_nStageEnd = 1;
    d.Frame();
    ASSERT_EQ(kPhaseStageEnd, d.Scene().m_nPhase);
    int left = 0;
    for (int frame = 1; frame <= 70 && !left; ++frame) {
      d.Frame(0, frame >= c.first && frame < c.first + c.frames ? 1 : 0);
      if (d.Scene().m_nPhase != kPhaseStageEnd) left = frame;
    }
    EXPECT_EQ(c.leaves, left);
  }
}

TEST_F(StageEnd, WithoutTheBannerDecideOnTheSecondFrame) {
  cPlayDriver d;
  ASSERT_TRUE(StartWorld(d));
  LoadedStage.m_bShowClear = 0;
  d.Scene().m_nStageEnd = 1;
  d.Frame();
  ASSERT_EQ(kPhaseStageEnd, d.Scene().m_nPhase);
  d.Frame(0, 1);
  EXPECT_EQ(kPhaseStageEnd, d.Scene().m_nPhase);
  d.Frame();
  d.Frame(0, 1);
  EXPECT_EQ(kPhaseFadeOut, d.Scene().m_nPhase);
  // The no-wait switch ends the stage end by itself.
  cPlayDriver w;
  ASSERT_TRUE(StartWorld(w));
  LoadedStage.m_bSkipClearWait = 1;
  w.Scene().m_nStageEnd = 1;
  w.RunUntil([&] { return w.Scene().m_nPhase == kPhaseFadeOut; }, 60);
  EXPECT_EQ(kPhaseFadeOut, w.Scene().m_nPhase);
}

TEST_F(StageEnd, ExtraLivesOfTheTally) {
  cPlayDriver d;
  ASSERT_TRUE(StartWorld(d));
  SystemData.m_b1UpOnClear = 1;
  SystemData.m_nScorePer1Up = 1000;
  struct cCase {
    int lives, total, score, after, extra;
  } cases[] = {
      {3, 2500, 1600, 5, 2},
      {98, 2500, 1600, 99, 2},  // never above 99
      {999999, 2500, 1600, 999999, 0},
      {3, 2500, 400, 3, 0},
  };
  for (const cCase& c : cases) {
    PlayRecordedRequests().clear();
    PlayData.m_nLives = c.lives;
    PlayData.m_nPlayScore = c.total;
    PlayData.m_nScore = c.score;
    d.Scene().StageClearTally();
    EXPECT_EQ(c.after, PlayData.m_nLives) << c.lives;
    EXPECT_EQ(c.total + c.score, PlayData.m_nPlayScore);
    EXPECT_TRUE(Requested("se 15", c.extra)) << c.lives;
    EXPECT_TRUE(Requested("wait 30", c.extra)) << c.lives;
  }
}

TEST_F(StageEnd, RankingPositions) {
  cPlayDriver d;
  ASSERT_TRUE(StartWorld(d));
  SceneManager.m_bRanking = 1;
  SystemData.m_Ranking[kPlayStory].m_bOn = 1;
  LoadedStage.m_vRankingItems.assign(5, 0);
  LoadedStage.m_vRankingItems[0] = 1;
  PlayData.m_nScore = 300;
  d.Scene().OnStageClear();
  EXPECT_EQ(0, d.Scene().m_vRankPos[0]);
  EXPECT_EQ(-1, d.Scene().m_vRankPos[1]);
  EXPECT_EQ(1, d.Scene().m_bRankIn);
  EXPECT_EQ(300, d.Scene().m_vResult[0]);
  // Started by the Editor: results, no positions.
  TestPlayMode = 1;
  d.Scene().OnStageClear();
  EXPECT_EQ(-1, d.Scene().m_vRankPos[0]);
  EXPECT_EQ(0, d.Scene().m_bRankIn);
  TestPlayMode = 0;
  // A stage with a further part is ranked only at its last part.
  PlayData.SetStagePath("data\\vesk\\c01-1.vesk_421");
  WriteFileBytes("data\\vesk\\c01-2.vesk_421", ReadFileBytes("data\\vesk\\c01-1.vesk_421"));
  d.Scene().m_nNextPart = 2;
  d.Scene().OnStageClear();
  EXPECT_EQ(-1, d.Scene().m_vRankPos[0]);
  EXPECT_EQ(0, d.Scene().m_vResult[0]);
}

TEST_F(StageEnd, RegistrationAtTheDecideKey) {
  const char* fixed_name = "fix";
  for (int mode = 2; mode <= 3; ++mode) {
    cPlayDriver d;
    ASSERT_TRUE(StartWorld(d));
    MakeFolders("user_data\\story\\");
    RankingData = cRankingData();
    OptionData.m_nRankEntry = mode;
    OptionData.m_strRankName = fixed_name;
    PlayData.m_strRankName = "abc";
    SceneManager.m_bRanking = 1;
    SystemData.m_Ranking[kPlayStory].m_bOn = 1;
    LoadedStage.m_vRankingItems.assign(5, 1);
    LoadedStage.m_bShowClear = 0;
    PlayData.m_nScore = 300;
    d.Scene().m_nStageEnd = 1;
    d.Frame();
    ASSERT_EQ(kPhaseStageEnd, d.Scene().m_nPhase);
    PlayRecordedRequests().clear();
    d.Frame();
    d.Frame(0, 1);
    EXPECT_EQ(kPhaseFadeOut, d.Scene().m_nPhase);
    EXPECT_TRUE(Requested("se 16"));
    EXPECT_TRUE(Requested("se 1", 0));
    EXPECT_TRUE(Requested("name-dialog", mode == 2 ? 1 : 0));
    EXPECT_TRUE(Requested("ranking-view"));
    const cRankEntry& top = RankingData.m_Tables[0].m_Entries[0];
    EXPECT_EQ(1, top.m_bUsed);
    EXPECT_EQ(mode == 2 ? "abc" : fixed_name, top.m_strName);
    EXPECT_EQ(300, top.m_nValue);
    EXPECT_EQ(1, d.Scene().m_bRanked);
    // Registered once: F3 afterwards changes nothing.
    d.Scene().ShowRanking();
    EXPECT_TRUE(Requested("se 16"));
  }
}

TEST_F(StageEnd, WhatFollowsByGameMode) {
  cPlayDriver d;
  ASSERT_TRUE(StartWorld(d));
  MakeFolders("user_data\\challenge\\");
  cPlayScene& scene = d.Scene();
  cEdWorldEventPage& page = WorldMapData.m_Events[0].m_Pages[0];
  // Story: the world is cleared; the page's after-clear setting decides.
  const int after_clear[][2] = {{0, kSceneWorldMap}, {1, kSceneWorldMap}, {2, kSceneTitle}};
  for (auto& c : after_clear) {
    page.m_nGameClear = c[0];
    PlayData.m_WorldClear[1] = 0;
    PlayData.m_nLap = 0;
    EXPECT_EQ(c[1], scene.EndStage()) << c[0];
    EXPECT_EQ(c[0] == 1 ? 0 : 1, PlayData.m_WorldClear[1]);
    EXPECT_EQ(c[0] == 1 ? 1 : 0, PlayData.m_nLap);
  }
  // Challenge: the world's record, the total, the next world open, the file.
  SceneManager.m_nGameMode = kGameChallenge;
  SystemData.m_nWorldCount = 2;
  PlayData.m_ChallengeWorld.resize(2);
  PlayData.m_nOpenWorlds = 1;
  PlayData.m_nTotalScore = 0;
  PlayData.m_nPlayScore = 700;
  EXPECT_EQ(kSceneStageSelect, scene.EndStage());
  EXPECT_EQ(1, PlayData.m_ChallengeWorld[0].m_First);
  EXPECT_EQ(700, PlayData.m_ChallengeWorld[0].m_Second);
  EXPECT_EQ(700, PlayData.m_nTotalScore);
  EXPECT_EQ(2, PlayData.m_nOpenWorlds);
  EXPECT_TRUE(FileExists("user_data\\challenge\\Challenge.dat"));
  PlayData.m_nWorld = 2;
  PlayData.m_nPlayScore = 500;
  scene.EndStage();
  EXPECT_EQ(2, PlayData.m_nOpenWorlds);  // at most the world count
  // Free: without the series flag the same stage again; with it, the next
  // part while its file is there, else the title.
  SceneManager.m_nGameMode = kGameFree;
  PlayData.SetStagePath("data\\vesk\\World01.vesk_421");
  EXPECT_EQ(kScenePlay, scene.EndStage());
  PlayData.SetStagePath("data\\vesk\\c01-1.vesk_421");
  PlayData.m_nStageNo = 1;
  scene.m_nNextPart = 2;
  EXPECT_EQ(kSceneTitle, scene.EndStage());
  EXPECT_EQ(1, PlayData.m_nStageNo);
  WriteFileBytes("data\\vesk\\c01-2.vesk_421", ReadFileBytes("data\\vesk\\c01-1.vesk_421"));
  EXPECT_EQ(kScenePlay, scene.EndStage());
  EXPECT_EQ(2, PlayData.m_nStageNo);
  EXPECT_EQ("data\\vesk\\c01-2.vesk_421", LoadedStagePath);
  // Replay: the same stage from its start state.
  SceneManager.m_nGameMode = kGameReplay;
  EXPECT_EQ(kScenePlay, scene.EndStage());
}

// The saves at stage end into files that cannot be replaced (as in a
// read-only user_data\): the old file stays, with the error sound and a
// message naming it.
TEST_F(StageEnd, FailedSavesKeepTheOldFileAndSayIt) {
  cPlayDriver d;
  ASSERT_TRUE(StartWorld(d));
  MakeFolders("user_data\\challenge\\");
  MakeFolders("user_data\\story\\");
  struct cCase {
    const char* name;
    std::string file;
    std::function<void()> run;
  } cases[] = {
      {"challenge file", "user_data\\challenge\\Challenge.dat",
       [&d] {
         SceneManager.m_nGameMode = kGameChallenge;
         SystemData.m_nWorldCount = 2;
         PlayData.m_ChallengeWorld.resize(2);
         EXPECT_EQ(kSceneStageSelect, d.Scene().EndStage());
       }},
      {"ranking", "user_data\\story\\World01.rkg",
       [&d] {
         SceneManager.m_nGameMode = kGameNew;
         SceneManager.m_bRanking = 1;
         OptionData.m_nRankEntry = 3;  // the options' name, no dialog
         d.Scene().m_bRankIn = 1;
         d.Scene().m_bRanked = 0;
         d.Scene().ShowRanking();
         EXPECT_EQ(1, d.Scene().m_bRanked);
       }},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> old = {1, 2, 3};
    WriteFileBytes(c.file, old);
    BlockSaves(c.file);
    SysRecordedMessages().clear();
    PlayRecordedRequests().clear();
    c.run();
    EXPECT_EQ(old, ReadFileBytes(c.file));
    EXPECT_TRUE(Requested("se 3"));
    ASSERT_EQ(1u, SysRecordedMessages().size());
    EXPECT_NE(std::string::npos, SysRecordedMessages()[0].text.find(c.file));
  }
}

TEST_F(StageEnd, StageClearCommandParameters) {
  cPlayDriver d;
  ASSERT_TRUE(StartWorld(d));
  PlayData.m_nStageNo = 3;
  struct cCase {
    std::vector<int32_t> params;
    int next_part, map_x, map_y;
  } cases[] = {
      {{0, 0, 0, 0, 0}, 4, -1, -1},
      {{1, 7, 0, 0, 0}, 7, -1, -1},
      {{2, 7, 0, 0, 0}, 0, -1, -1},
      {{2, 0, 1, 3, 4}, 0, 3, 4},
      {{2, 0, 1, 50, -2}, 0, 19, 0},  // held inside the 20 x 15 map
  };
  for (const cCase& c : cases) {
    d.Scene().m_nStageEnd = 0;
    PlayData.m_nMapX = PlayData.m_nMapY = -1;
    cVector<int32_t> params;
    for (int32_t p : c.params) params.push_back(p);
    EXPECT_EQ(1, ApplyStageClear(params));
    EXPECT_EQ(1, d.Scene().m_nStageEnd);
    EXPECT_EQ(c.next_part, d.Scene().m_nNextPart);
    EXPECT_EQ(c.map_x, PlayData.m_nMapX);
    EXPECT_EQ(c.map_y, PlayData.m_nMapY);
  }
}
}  // namespace

namespace {
// Ranking modes 0 and 1 register with F3 during the stage end (the name
// dialog only in mode 0), save the ranking file and play sound 16; the
// decide key then plays sound 1. With the no-wait switch F3 does nothing.
TEST_F(StageEnd, RegistrationByF3) {
  struct {
    int mode, no_wait;
    const char* name;  // registered under; null: nothing registered
  } cases[] = {{0, 1, nullptr}, {1, 1, nullptr}, {0, 0, "abc"}, {1, 0, "fix"}};
  for (const auto& c : cases) {
    cPlayDriver d;
    ASSERT_TRUE(StartWorld(d));
    MakeFolders("user_data\\story\\");
    RankingData = cRankingData();
    OptionData.m_nRankEntry = c.mode;
    OptionData.m_strRankName = "fix";
    PlayData.m_strRankName = "abc";
    SceneManager.m_bRanking = 1;
    SystemData.m_Ranking[kPlayStory].m_bOn = 1;
    LoadedStage.m_vRankingItems.assign(5, 1);
    LoadedStage.m_bShowClear = 0;
    LoadedStage.m_bSkipClearWait = c.no_wait;
    PlayData.m_nScore = 300;
    d.Scene().m_nStageEnd = 1;
    d.Frame();
    ASSERT_EQ(kPhaseStageEnd, d.Scene().m_nPhase);
    PlayRecordedRequests().clear();
    PlaySetRankKey(1);
    d.Frame();
    PlaySetRankKey(0);
    const cRankEntry& top = RankingData.m_Tables[0].m_Entries[0];
    if (c.name) {
      EXPECT_TRUE(Requested("se 16")) << c.mode;
      EXPECT_TRUE(Requested("name-dialog", c.mode == 0 ? 1 : 0)) << c.mode;
      EXPECT_EQ(c.name, top.m_strName) << c.mode;
      EXPECT_EQ(1, d.Scene().m_bRanked);
      EXPECT_TRUE(FileExists("user_data\\story\\World01.rkg")) << c.mode;
      d.Frame(0, 1);
      EXPECT_EQ(kPhaseFadeOut, d.Scene().m_nPhase);
      EXPECT_TRUE(Requested("se 1")) << c.mode;
      EXPECT_TRUE(Requested("se 16")) << "registered once";
    } else {
      EXPECT_TRUE(Requested("se 16", 0)) << c.mode;
      EXPECT_EQ(0, top.m_bUsed);
      EXPECT_EQ(0, d.Scene().m_bRanked);
      EXPECT_FALSE(FileExists("user_data\\story\\World01.rkg"));
      d.RunUntil([&] { return d.Scene().m_nPhase == kPhaseFadeOut; }, 60);
      EXPECT_EQ(kPhaseFadeOut, d.Scene().m_nPhase);
      EXPECT_TRUE(Requested("se 16", 0)) << "no registration without waiting";
    }
  }
}
}  // namespace
