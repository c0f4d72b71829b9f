// The title and options scenes stepped frame by frame with scripted input:
// shown items, the decide of every item, the slot list, the play
// preparations, option edits and the options file they leave.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/log.h"
#include "demo/demo_stages.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals.h"
#include "game/data/story_slots.h"
#include "game/runtime/play_platform.h"
#include "game/shell/option_scene.h"
#include "game/shell/play_start.h"
#include "game/shell/title_scene.h"
#include "tests/game_shell/scene_steps.h"
#include "tests/support/blocked_saves.h"
#include "tests/support/test_support.h"

namespace {
class FrontScene : public cSceneSteps {
 protected:
  void SetUp() override {
    cSceneSteps::SetUp();
    SceneManager.m_nScene = kSceneTitle;
    SceneManager.m_nNextScene = kSceneTitle;
    FrontSetFileAnswers(0, 0);
    FrontSetDialogName("");
    SingleStage = 0;
  }
  void TearDown() override {
    Release();
    SingleStage = 0;
    cSceneSteps::TearDown();
  }
  void ShowOnly(cVector<cEdSysLabel>& menu, std::vector<int> items) {
    for (int i = 0; i < menu.Size(); ++i)
      menu[i].m_bShow = std::find(items.begin(), items.end(), i) != items.end() ? 1 : 0;
  }
  std::vector<std::string> Requests() const { return PlayRecordedRequests(); }
};

TEST_F(FrontScene, ShownTitleItems) {
  struct cCase {
    std::vector<int> enabled;
    std::vector<int> shown;
  } cases[] = {
      {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}},
      {{5}, {5}},
      {{}, {0}},
      {{1, 6}, {1, 6}},
  };
  for (const cCase& c : cases) {
    ShowOnly(SystemData.m_vTitleMenu, c.enabled);
    cTitleScene title;
    Frame(title);
    ASSERT_EQ((int)c.shown.size(), title.m_Box.m_nRows);
    for (size_t r = 0; r < c.shown.size(); ++r) EXPECT_EQ(c.shown[r], title.m_Box.m_aItems[r]);
    EXPECT_EQ(32 * title.m_Box.m_nRows + 2, title.m_Box.m_nHeight);
  }
  // The first frame asks for the title music.
  EXPECT_EQ("music 0", Requests().front());
}

TEST_F(FrontScene, TextMenuBoxFollowsTheLongestText) {
  SystemData.m_bTitleImage = 0;
  ShowOnly(SystemData.m_vTitleMenu, {0, 6});
  cTitleScene title;
  Frame(title);
  // "しゅうりょう" is six characters: 32 x 6 + 34.
  EXPECT_EQ(32 * 6 + 34, title.m_Box.m_nWidth);
  EXPECT_EQ(192, title.m_Box.m_nX);
  SystemData.m_bTitleImage = 1;
  cTitleScene pictures;
  Frame(pictures);
  EXPECT_EQ(288 - 96, pictures.m_Box.m_nX);  // bmp\GameMode.bmp is 192 wide
  EXPECT_EQ(192 + 32, pictures.m_Box.m_nWidth);
}

// Every item decided with the cursor put on it by the game mode: the play
// mode, the ranking switch of that mode, the next scene and the requests.
TEST_F(FrontScene, DecideTable) {
  MakeFolders("user_data\\challenge\\");
  SystemData.m_Ranking[0].m_bOn = 1;
  SystemData.m_Ranking[1].m_bOn = 0;
  SystemData.m_Ranking[2].m_bOn = 1;
  SystemData.m_Ranking[3].m_bOn = 0;
  SystemData.m_nWorldCount = 12;
  struct cCase {
    int item, stage_answer, replay_answer;
    int play_mode, ranking, phase, next_scene;
    const char* request;  // recorded after the decide sound, or null
  } cases[] = {
      {kGameNew, 0, 0, kPlayStory, 1, kTitlePhaseFadeOut, kSceneWorldMap, nullptr},
      {kGameContinue, 0, 0, kPlayStory, 1, kTitlePhaseSlots, -1, nullptr},
      {kGameChallenge, 0, 0, kPlayChallenge, 0, kTitlePhaseFadeOut, kSceneStageSelect, nullptr},
      {kGameFree, 1, 0, kPlayFree, 1, kTitlePhaseFadeOut, kScenePlay, "open-stage 1"},
      {kGameFree, 0, 0, kPlayFree, 1, kTitlePhaseMenu, -1, "open-stage 0"},
      {kGameReplay, 0, 1, kPlayReplay, 0, kTitlePhaseFadeOut, kScenePlay, "open-replay 1"},
      {kGameReplay, 0, 0, kPlayReplay, 0, kTitlePhaseMenu, -1, "open-replay 0"},
      {kGameOption, 0, 0, -1, -1, kTitlePhaseFadeOut, kSceneOption, nullptr},
      {kGameQuit, 0, 0, -1, -1, kTitlePhaseMenu, -1, "close 0"},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.item);
    SceneManager.m_nGameMode = c.item;
    SceneManager.m_nPlayMode = -1;
    SceneManager.m_bRanking = -1;
    SceneManager.m_nNextScene = -1;
    FrontSetFileAnswers(c.stage_answer, c.replay_answer);
    cTitleScene title;
    RunTo(title, kTitlePhaseMenu);
    PlayRecordedRequests().clear();
    Press(title, 0, 1);
    EXPECT_EQ(c.item, SceneManager.m_nGameMode);
    EXPECT_EQ(c.play_mode, SceneManager.m_nPlayMode);
    EXPECT_EQ(c.ranking, SceneManager.m_bRanking);
    EXPECT_EQ(c.phase, title.m_nPhase);
    EXPECT_EQ(c.next_scene, SceneManager.m_nNextScene);
    ASSERT_FALSE(Requests().empty());
    EXPECT_EQ("se 1", Requests()[0]);
    if (c.request) {
      ASSERT_GE(Requests().size(), 2u);
      EXPECT_EQ(c.request, Requests()[1]);
    }
  }
  // A missing challenge file: a fresh challenge sized to the world count.
  EXPECT_EQ(12, PlayData.m_ChallengeWorld.Size());
}

TEST_F(FrontScene, NewGameAndCursorBackOnTheLastChoice) {
  ShowOnly(SystemData.m_vTitleMenu, {0, 5});
  {
    cTitleScene title;
    RunTo(title, kTitlePhaseMenu);
    EXPECT_EQ(0, MenuCursor.Top()->m_Y);
    Press(title, kDirDown);
    EXPECT_TRUE(Requested("cursor 0"));
    Press(title, 0, 1);
    RunTo(title, kTitlePhaseFadeOut);
    Frame(title);
    EXPECT_EQ(kSceneOption, SceneManager.m_nScene);
    EXPECT_EQ(kSceneTitle, SceneManager.m_nPrevScene);
  }
  // Back from the options: the cursor is on "オプション" again.
  cTitleScene again;
  Frame(again);
  EXPECT_EQ(1, MenuCursor.Top()->m_Y);
  // Only "オプション" shown: the game mode's row does not exist, and the
  // first move wraps it onto the one row.
  ShowOnly(SystemData.m_vTitleMenu, {5});
  SceneManager.m_nGameMode = kGameQuit;
  cTitleScene only;
  RunTo(only, kTitlePhaseMenu);
  Press(only, 0, 1);
  EXPECT_EQ(kGameOption, SceneManager.m_nGameMode);
  EXPECT_EQ(kSceneOption, SceneManager.m_nNextScene);
}

TEST_F(FrontScene, SlotListRowsPagingAndEmptySlots) {
  MakeFolders("user_data\\story\\");
  PlayData.Reset();
  PlayData.m_nLap = 3;
  ASSERT_TRUE(PlayData.SaveToSlot(0));
  ASSERT_TRUE(PlayData.SaveToSlot(12));
  PlayData.Reset();
  SceneManager.m_nGameMode = kGameContinue;
  cTitleScene title;
  RunTo(title, kTitlePhaseMenu);
  Press(title, 0, 1);
  ASSERT_EQ(kTitlePhaseSlots, title.m_nPhase);
  EXPECT_EQ(10, title.m_nSlotRows);
  EXPECT_EQ(0, title.m_nSlotTop);
  // Down once: row 1, an empty slot: the error sound, nothing else.
  Press(title, kDirDown);
  EXPECT_EQ(1, MenuCursor.Top()->m_Y);
  EXPECT_EQ(kSlotListY + 16, MenuCursor.Top()->m_Value2);
  EXPECT_EQ(kSlotListX, MenuCursor.Top()->m_Value1);
  PlayRecordedRequests().clear();
  Press(title, 0, 1);
  EXPECT_EQ(std::vector<std::string>{"se 3"}, Requests());
  EXPECT_EQ(kTitlePhaseSlots, title.m_nPhase);
  // Right jumps a page: the first visible row and the row move by 9.
  Press(title, kDirRight);
  EXPECT_EQ(9, title.m_nSlotTop);
  EXPECT_EQ(10, MenuCursor.Top()->m_Y);
  Press(title, kDirDown);
  Press(title, kDirDown);
  EXPECT_EQ(12, MenuCursor.Top()->m_Y);
  EXPECT_EQ(kSlotListY + 16 * (12 - title.m_nSlotTop), MenuCursor.Top()->m_Value2);
  // Cancel: back to the menu with the cursor on "つづきから".
  Press(title, 0, 2);
  EXPECT_EQ(kTitlePhaseMenu, title.m_nPhase);
  EXPECT_EQ(1, MenuCursor.Top()->m_Y);
  EXPECT_EQ(1, MenuCursor.Records().Size());
  // Back in the list (it starts at row 0 again) and on slot 1: loaded.
  Press(title, 0, 1);
  Frame(title);
  Press(title, 0, 1);
  EXPECT_EQ(kTitlePhaseFadeOut, title.m_nPhase);
  EXPECT_EQ(kSceneWorldMap, SceneManager.m_nNextScene);
  EXPECT_EQ(3, PlayData.m_nLap);
}

TEST_F(FrontScene, FewSlotsShowThatManyRows) {
  StorySlots.resize(4);
  SceneManager.m_nGameMode = kGameContinue;
  cTitleScene title;
  RunTo(title, kTitlePhaseMenu);
  Press(title, 0, 1);
  Frame(title);
  EXPECT_EQ(4, title.m_nSlotRows);
  StorySlots.resize(kStorySlots);
}

TEST_F(FrontScene, StartNewGameLives) {
  WorldMapData.m_nStartX = 4;
  WorldMapData.m_nStartY = 6;
  SystemData.m_bInfiniteLives[0] = 1;
  PlayData.m_nLap = 2;
  StartNewGame();
  EXPECT_EQ(kUnlimitedLives, PlayData.m_nStartLives);
  EXPECT_EQ(kUnlimitedLives, PlayData.m_nLives);
  EXPECT_EQ(4, PlayData.m_nMapX);
  EXPECT_EQ(6, PlayData.m_nMapY);
  EXPECT_EQ(0, PlayData.m_nLap);
  EXPECT_EQ("aaa", PlayData.m_strRankName);
  SystemData.m_bInfiniteLives[0] = 0;
  SystemData.m_nLives[0] = 3;
  StartNewGame();
  EXPECT_EQ(3, PlayData.m_nStartLives);
  EXPECT_EQ(2, PlayData.m_nLives);
}

TEST_F(FrontScene, StartFromStageFileLives) {
  LogOpen("Report_Game.txt");
  ASSERT_GT(WriteDemoStages("."), 0);
  ConnectGameGlobals();
  struct cCase {
    int single, infinite, lives, start_lives, left;
  } cases[] = {
      {1, 0, 5, kUnlimitedLives, kUnlimitedLives},
      {0, 1, 5, kUnlimitedLives, kUnlimitedLives},
      {0, 0, 5, 5, 4},
  };
  SystemData.m_nLives[kPlayFree] = 5;
  for (const cCase& c : cases) {
    SingleStage = c.single;
    SystemData.m_bInfiniteLives[kPlayFree] = c.infinite;
    SystemData.m_nLives[kPlayFree] = c.lives;
    ASSERT_TRUE(StartFromStageFile("data\\vesk\\Stage01.vesk_421", 0));
    EXPECT_EQ(c.start_lives, PlayData.m_nStartLives);
    EXPECT_EQ(c.left, PlayData.m_nLives);
    EXPECT_EQ(1, PlayData.m_nWorld);
    EXPECT_EQ(1, PlayData.m_nStageNo);
    EXPECT_EQ("data\\vesk\\Stage01.", PlayData.m_strStageStem);
  }
}

TEST_F(FrontScene, StageFileByFullPathAndMissingFile) {
  LogOpen("Report_Game.txt");
  ASSERT_GT(WriteDemoStages("."), 0);
  ConnectGameGlobals();
  std::string full = m_Dir + "/data/vesk/Stage02.vesk_421";
  ASSERT_TRUE(StartFromStageFile(full.c_str(), 0));
  // Made relative to the project folder for the stem.
  EXPECT_EQ("data\\vesk\\Stage02.", PlayData.m_strStageStem);
  PlayData.m_nLap = 7;
  EXPECT_EQ(0, StartFromStageFile("data\\vesk\\Missing.vesk_421", 0));
}

// Options: open, palette edit with wrap both ways and cancel, volume
// applied at once and kept, the name through the dialog, then the file.
TEST_F(FrontScene, OptionEditsAndTheFileLeft) {
  MakeFolders("user_data\\");
  cOptionScene options;
  Frame(options);
  EXPECT_EQ("music 3", Requests().front());
  RunTo(options, kOptionPhaseMenu);
  EXPECT_EQ(6, options.m_nRows);
  EXPECT_EQ("0", options.m_Screen.m_strValues[0]);
  EXPECT_EQ("ON", options.m_Screen.m_strValues[1]);
  EXPECT_EQ("7", options.m_Screen.m_strValues[2]);
  EXPECT_EQ("手動登録（登録名入力）", options.m_Screen.m_strValues[3]);
  EXPECT_EQ("aaa", options.m_Screen.m_strValues[4]);
  EXPECT_EQ(320 - 16 * 5, options.m_Screen.m_nHeadingX);  // "オプション"
  // Palette: down from 0 wraps to 23, up from 23 to 0, then 1; cancel
  // brings 0 back and applies it.
  Press(options, 0, 1);
  ASSERT_EQ(2, options.m_nStep);
  PlayRecordedRequests().clear();
  Press(options, kDirDown);
  EXPECT_EQ(23, OptionData.m_nPalette);
  EXPECT_EQ("23", options.m_Screen.m_strValues[0]);
  Press(options, kDirUp);
  Press(options, kDirUp);
  EXPECT_EQ(1, OptionData.m_nPalette);
  Press(options, 0, 2);
  EXPECT_EQ(0, OptionData.m_nPalette);
  EXPECT_EQ(1, options.m_nStep);
  const std::vector<std::string> palette = {"palette 23", "cursor 0", "palette 0", "cursor 0",
                                            "palette 1",  "cursor 0", "se 2",      "palette 0"};
  EXPECT_EQ(palette, Requests());
  // Music: off, kept.
  Press(options, kDirDown);
  Press(options, 0, 1);
  Press(options, kDirUp);
  Press(options, 0, 1);
  EXPECT_EQ(0, OptionData.m_bBgm);
  // Volume: 7 -> 6, applied at once, kept; the cursor row stays.
  Press(options, kDirDown);
  Press(options, 0, 1);
  PlayRecordedRequests().clear();
  Press(options, kDirDown);
  EXPECT_EQ(std::vector<std::string>({"volume -300", "cursor 0"}), Requests());
  Press(options, 0, 1);
  EXPECT_EQ(6, OptionData.m_nSeVolume);
  EXPECT_EQ(2, MenuCursor.Top()->m_Y);
  // Ranking mode: up from 0 to 1, and 3 wraps to 0.
  Press(options, kDirDown);
  Press(options, 0, 1);
  Press(options, kDirUp);
  Press(options, 0, 1);
  EXPECT_EQ(1, OptionData.m_nRankEntry);
  // The name: the dialog's name, cut to three characters.
  FrontSetDialogName("wxyz");
  Press(options, kDirDown);
  Press(options, 0, 1);
  EXPECT_TRUE(Requested("name-dialog 0"));
  EXPECT_EQ("wxy", OptionData.m_strRankName);
  EXPECT_EQ("wxy", options.m_Screen.m_strValues[4]);
  // "もどる": out through the fade, the music player follows the switch
  // and the file is written.
  Press(options, kDirDown);
  PlayRecordedRequests().clear();
  Press(options, 0, 1);
  RunTo(options, kOptionPhaseFadeOut);
  Frame(options);
  EXPECT_EQ(kSceneTitle, SceneManager.m_nScene);
  EXPECT_EQ(kSceneOption, SceneManager.m_nPrevScene);
  EXPECT_TRUE(Requested("music-player 0"));
  std::vector<uint8_t> expected = Le32(421);
  for (uint32_t v : {4u, 0u, 0u, 6u, 1u, 1u, 4u}) {
    const std::vector<uint8_t> w = Le32(v);
    expected.insert(expected.end(), w.begin(), w.end());
  }
  for (char ch : std::string("wxy")) expected.push_back((uint8_t)ch);
  expected.push_back(0);
  EXPECT_EQ(expected, ReadFileBytes(PathOption.c_str()));
}

TEST_F(FrontScene, OptionsCancelLeavesAndShownItems) {
  ShowOnly(SystemData.m_vOptionMenu, {});
  cOptionScene options;
  RunTo(options, kOptionPhaseMenu);
  EXPECT_EQ(1, options.m_nRows);
  EXPECT_EQ(kOptionPalette, options.m_aItems[0]);
  Press(options, 0, 2);
  EXPECT_EQ(kOptionPhaseFadeOut, options.m_nPhase);
  EXPECT_EQ(kSceneTitle, SceneManager.m_nNextScene);
  EXPECT_TRUE(Requested("se 2"));
}

// Options left when Option.dat cannot be written (its temporary file is a
// folder here): the error sound and a message naming the file, as other
// failed saves give; the values stay in memory.
TEST_F(FrontScene, OptionsThatCannotBeSavedSayIt) {
  const std::string file = PathOption.c_str();
  BlockSaves(file);
  OptionData.m_nSeVolume = 4;
  cOptionScene options;
  RunTo(options, kOptionPhaseMenu);
  Press(options, 0, 2);
  RunTo(options, kOptionPhaseFadeOut);
  SysRecordedMessages().clear();
  PlayRecordedRequests().clear();
  Frame(options);
  EXPECT_EQ(kSceneTitle, SceneManager.m_nScene);
  EXPECT_TRUE(Requested("se 3"));
  ASSERT_EQ(1u, SysRecordedMessages().size());
  EXPECT_NE(std::string::npos, SysRecordedMessages()[0].text.find(file));
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(4, OptionData.m_nSeVolume);
}

TEST_F(FrontScene, OutOfRangeOptionFileLoadsDefaults) {
  MakeFolders("user_data\\");
  struct cCase {
    int palette, bgm, volume, mode;
    std::string name;
    int want_palette, want_bgm, want_volume, want_mode;
    std::string want_name;
  } cases[] = {
      {30, 2, -1, 9, "abcdef", 0, 1, 7, 0, "abc"},
      {-1, -5, 11, -2, "", 0, 1, 7, 0, ""},
      {23, 0, 10, 3, "\x82\xa0\x82\xa2\x82\xa4\x82\xa6", 23, 0, 10, 3, "\x82\xa0\x82\xa2\x82\xa4"},
      {5, 1, 0, 2, "ab\x82", 5, 1, 0, 2, "ab"},
  };
  for (const cCase& c : cases) {
    std::vector<uint8_t> bytes = Le32(421);
    for (uint32_t v : {4u, (uint32_t)c.palette, (uint32_t)c.bgm, (uint32_t)c.volume, (uint32_t)c.mode, 1u,
                       (uint32_t)c.name.size() + 1}) {
      const std::vector<uint8_t> w = Le32(v);
      bytes.insert(bytes.end(), w.begin(), w.end());
    }
    if (!c.name.empty()) {
      for (char ch : c.name) bytes.push_back((uint8_t)ch);
      bytes.push_back(0);
    }
    WriteFileBytes(PathOption.c_str(), bytes);
    cOptionData o;
    ASSERT_TRUE(o.Load(PathOption.c_str()));
    EXPECT_EQ(c.want_palette, o.m_nPalette);
    EXPECT_EQ(c.want_bgm, o.m_bBgm);
    EXPECT_EQ(c.want_volume, o.m_nSeVolume);
    EXPECT_EQ(c.want_mode, o.m_nRankEntry);
    EXPECT_EQ(c.want_name, o.m_strRankName);
  }
}
}  // namespace

namespace {
// A scene whose Init throws a text, as a failed load does.
class cThrowingScene : public cFrontScene {
 public:
  cThrowingScene() : cFrontScene(3, 2) {}
  void Init() override { throw "broken"; }
  int RunPhase(int phase) override {
    ran = phase;
    return 1;
  }
  int ran = -1;
};

TEST_F(FrontScene, ThrownTextInInitClosesAndGoesOnAtPhaseZero) {
  LogOpen("Report_Game.txt");
  cThrowingScene scene;
  Frame(scene);
  EXPECT_EQ(0, scene.m_nPhase);
  EXPECT_EQ(0, scene.ran);
  EXPECT_TRUE(Requested("close 0"));
}
}  // namespace
