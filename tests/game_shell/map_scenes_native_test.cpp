// The world map, the world-map menu and the stage select stepped frame by
// frame with scripted input: active pages, the walker's steps, the world
// window, the stage starts, the menu's saves and the challenge list.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/log.h"
#include "demo/demo_stages.h"
#include "demo/demo_world_map.h"
#include "game/data/game_globals.h"
#include "game/data/story_slots.h"
#include "game/runtime/play_platform.h"
#include "game/shell/play_start.h"
#include "game/shell/stage_select_scene.h"
#include "game/shell/world_map_menu_scene.h"
#include "game/shell/world_map_scene.h"
#include "tests/game_shell/scene_steps.h"
#include "tests/support/blocked_saves.h"
#include "tests/support/test_support.h"

namespace {
enum { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

class MapScenes : public cSceneSteps {
 protected:
  void SetUp() override {
    cSceneSteps::SetUp();
    PlayData.Reset();
    SceneManager.m_nScene = kSceneWorldMap;
    SceneManager.m_nPrevScene = kSceneTitle;
    SceneManager.m_nNextScene = kSceneWorldMap;
    SceneManager.m_nSelCursor = SceneManager.m_nSelTop = 0;
    // A 20 x 15 map of passable chips; chip 0 is impassable.
    WorldMapData.SetDefaults();
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 20; ++x) WorldMapData.SetCell(x, y, 5);
  }
  void TearDown() override {
    Release();
    WorldMapData.SetDefaults();
    cSceneSteps::TearDown();
  }
  // An event of one page of type at (x, y).
  cEdWorldEventPage& Event(int x, int y, int type) {
    cEdWorldEvent event;
    event.m_nX = x;
    event.m_nY = y;
    event.m_Pages.assign(1, cEdWorldEventPage());
    event.m_Pages[0].m_nType = type;
    WorldMapData.m_Events.push_back(event);
    return WorldMapData.m_Events.back().m_Pages[0];
  }
  cEdWorldEventPage& WorldAt(int x, int y, int number, const char* stage = "data\\vesk\\World01.vesk") {
    cEdWorldEventPage& page = Event(x, y, kEventWorld);
    page.m_nWorldNo = number;
    page.m_strStage = stage;
    page.m_strWorldName = "ワールド１";
    return page;
  }
  // The demo project with its world map and goal stages.
  void DemoProject() {
    LogOpen("Report_Game.txt");
    ASSERT_GT(WriteDemoStages("."), 0);
    ASSERT_EQ(1, WriteDemoWorldMap("."));
    ConnectGameGlobals();
    MakeFolders("user_data\\story\\");
    MakeFolders("user_data\\challenge\\");
  }
  // A world map scene stepped into its map phase at (x, y).
  void EnterAt(cWorldMapScene& map, int x, int y) {
    PlayData.m_nMapX = x;
    PlayData.m_nMapY = y;
    RunTo(map, kMapPhaseMap);
  }
};

TEST_F(MapScenes, ActivePageConditions) {
  struct cCase {
    int cond_world, cleared, var, value, op, var_value, threshold, total;
    bool active;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, true},      // no condition
      {3, 0, 0, 0, 0, 0, 0, 0, false},     // required world not cleared
      {3, 1, 0, 0, 0, 0, 0, 0, true},      // and cleared
      {0, 0, 5, 7, 0, 7, 0, 0, true},      // = holds
      {0, 0, 5, 7, 0, 6, 0, 0, false},     // = fails
      {0, 0, 5, 7, 1, 6, 0, 0, true},      // !=
      {0, 0, 5, 7, 1, 7, 0, 0, false},
      {0, 0, 5, 7, 2, 7, 0, 0, true},      // >=
      {0, 0, 5, 7, 2, 6, 0, 0, false},
      {0, 0, 5, 7, 3, 7, 0, 0, true},      // <=
      {0, 0, 5, 7, 3, 8, 0, 0, false},
      {0, 0, 5, 7, 4, 8, 0, 0, true},      // >
      {0, 0, 5, 7, 4, 7, 0, 0, false},
      {0, 0, 5, 7, 5, 6, 0, 0, true},      // <
      {0, 0, 5, 7, 5, 7, 0, 0, false},
      {0, 0, 5, 7, 6, 7, 0, 0, false},     // an operator above 5 never holds
      {0, 0, 0, 0, 0, 0, 100, 99, false},  // below the score threshold
      {0, 0, 0, 0, 0, 0, 100, 100, true},
  };
  for (const cCase& c : cases) {
    WorldMapData.m_Events.clear();
    cEdWorldEventPage& page = Event(1, 1, kEventRoad);
    page.m_nCondWorld = c.cond_world;
    page.m_nCondVar = c.var;
    page.m_nCondValue = c.value;
    page.m_nCondCmp = c.op;
    page.m_nCondScore = c.threshold;
    PlayData.m_WorldClear[3] = c.cleared;
    PlayData.m_CommonVar[5] = c.var_value;
    PlayData.m_nTotalScore = c.total;
    EXPECT_EQ(c.active, ActivePage(&WorldMapData.m_Events[0]) != nullptr)
        << c.cond_world << " " << c.op << " " << c.var_value << " " << c.total;
  }
  // The first page that holds wins.
  WorldMapData.m_Events[0].m_Pages.push_back(cEdWorldEventPage());
  WorldMapData.m_Events[0].m_Pages[1].m_nType = kEventWall;
  PlayData.m_nTotalScore = 0;
  ASSERT_NE(nullptr, ActivePage(&WorldMapData.m_Events[0]));
  EXPECT_EQ(kEventWall, ActivePage(&WorldMapData.m_Events[0])->m_nType);
  EXPECT_EQ(nullptr, ActivePage(nullptr));
}

TEST_F(MapScenes, WalkerSteps) {
  Event(6, 4, kEventWall);
  WorldMapData.SetCell(4, 6, 0);                            // impassable, no event
  WorldMapData.SetCell(6, 6, 0);                            // impassable with a road
  Event(6, 6, kEventRoad);
  struct cCase {
    int x, y;
    unsigned keys;
    int to_x, to_y, dir;
  } cases[] = {
      {5, 5, kLeft | kUp, 4, 5, 2},   // two held: only left
      {5, 5, kRight | kDown, 6, 5, 3},
      {5, 5, kUp | kDown, 5, 4, 1},   // up before down
      {0, 5, kLeft, 0, 5, 2},         // map edges keep the cell, turn the walker
      {19, 5, kRight, 19, 5, 3},
      {5, 0, kUp, 5, 0, 1},
      {5, 14, kDown, 5, 14, 0},
      {6, 5, kUp, 6, 5, 1},           // a wall refuses the step
      {4, 5, kDown, 4, 5, 0},         // an impassable chip without a page
      {6, 5, kDown, 6, 6, 0},         // a road page makes it passable
  };
  for (const cCase& c : cases) {
    cWorldMapScene map;
    EnterAt(map, c.x, c.y);
    map.m_nDir = 9;
    Frame(map, uint16_t(c.keys));
    EXPECT_EQ(c.to_x, MenuCursor.Top()->m_X) << c.x << "," << c.y << " " << c.keys;
    EXPECT_EQ(c.to_y, MenuCursor.Top()->m_Y) << c.x << "," << c.y << " " << c.keys;
    EXPECT_EQ(c.dir, map.m_nDir) << c.x << "," << c.y << " " << c.keys;
    EXPECT_EQ(c.to_x - 9, map.m_nViewX);
    EXPECT_EQ(288, MenuCursor.Top()->m_Value1);
    EXPECT_EQ(224, MenuCursor.Top()->m_Value2);
  }
  // The view follows the walker; the cell before the step is kept.
  EXPECT_EQ(6, PlayData.m_nPrevMapX);
  EXPECT_EQ(5, PlayData.m_nPrevMapY);
}

TEST_F(MapScenes, ForcedWindowAndGoingBack) {
  DemoProject();
  WorldMapData.m_Events.clear();
  WorldAt(6, 5, 1);
  cWorldMapScene map;
  EnterAt(map, 5, 5);
  // Onto a world not cleared and not passable: the window opens by itself.
  Frame(map, kRight);
  ASSERT_EQ(kMapPhaseStart, map.m_nPhase);
  EXPECT_TRUE(Requested("cursor 0"));  // a sideways step sounds too
  EXPECT_EQ(6, PlayData.m_nMapX);
  Frame(map);
  EXPECT_EQ(1, map.m_bStageLoaded);
  EXPECT_EQ(1, MenuCursor.Top()->m_Y);  // on "やっぱりやめる"
  EXPECT_TRUE(LastWorldFrame().m_bWindow);
  EXPECT_EQ(260, LastWorldFrame().m_nMarkY - 16);
  Press(map, 0, 1);
  EXPECT_EQ(kMapPhaseMap, map.m_nPhase);
  EXPECT_EQ(5, MenuCursor.Top()->m_X);  // back on the cell it came from
  EXPECT_EQ(1, MenuCursor.Records().Size());
  // Again, and "ステージに挑む": the stage is prepared and play comes next.
  Frame(map, kRight);
  Frame(map);
  Press(map, kUp);
  Press(map, 0, 1);
  EXPECT_EQ(kMapPhaseFadeOut, map.m_nPhase);
  EXPECT_EQ(kScenePlay, SceneManager.m_nNextScene);
  EXPECT_EQ(1, PlayData.m_nWorld);
  EXPECT_EQ(1, PlayData.m_nStageNo);
  EXPECT_EQ("data\\vesk\\World01.", PlayData.m_strStageStem);
  EXPECT_EQ(0, PlayData.m_pEventPage.m_nEvent);
  EXPECT_EQ(0, PlayData.m_pEventPage.m_nPage);
  EXPECT_EQ(3, PlayData.m_nMapDir);
}

TEST_F(MapScenes, ClearedWorldsOnDecide) {
  DemoProject();
  WorldMapData.m_Events.clear();
  cEdWorldEventPage& page = WorldAt(5, 5, 2);
  PlayData.m_WorldClear[2] = 1;
  for (int replay = 0; replay < 2; ++replay) {
    WorldMapData.m_Events[0].m_Pages[0].m_bReplay = replay;
    cWorldMapScene map;
    EnterAt(map, 5, 5);
    Frame(map);
    EXPECT_EQ(kMapPhaseMap, map.m_nPhase);  // cleared: no window by itself
    Press(map, 0, 1);
    EXPECT_EQ(replay ? kMapPhaseStart : kMapPhaseMap, map.m_nPhase) << replay;
  }
  (void)page;
}

TEST_F(MapScenes, EnteringOnAWorldAndBackFromAMiss) {
  DemoProject();
  WorldMapData.m_Events.clear();
  WorldAt(5, 5, 1);
  {
    // Standing on a world not cleared: its stage starts after the fade-in.
    cWorldMapScene map;
    PlayData.m_nMapX = 5;
    PlayData.m_nMapY = 5;
    RunTo(map, kMapPhaseFadeOut);
    EXPECT_EQ(kScenePlay, SceneManager.m_nNextScene);
    EXPECT_EQ(5, PlayData.m_nPrevMapX);
    EXPECT_EQ(1, PlayData.m_nWorld);
  }
  {
    // Back from a miss: the walker goes back to the cell before the world.
    cWorldMapScene map;
    PlayData.m_bBackFromMiss = 1;
    PlayData.m_nPrevMapX = 4;
    PlayData.m_nPrevMapY = 5;
    EnterAt(map, 5, 5);
    EXPECT_EQ(0, PlayData.m_bBackFromMiss);
    EXPECT_EQ(4, MenuCursor.Top()->m_X);
    Frame(map);
    EXPECT_EQ(kMapPhaseMap, map.m_nPhase);
  }
  // And the music of the story.
  EXPECT_TRUE(Requested("music 1"));
}

TEST_F(MapScenes, AutoSaveAfterPlay) {
  MakeFolders("user_data\\story\\");
  PlayData.m_bAutoSave = 1;
  PlayData.m_nSlot = 2;
  SceneManager.m_nPrevScene = kSceneTitle;
  {
    cWorldMapScene map;
    Frame(map);
  }
  EXPECT_FALSE(FileExists("user_data\\story\\Story03.dat"));
  SceneManager.m_nPrevScene = kScenePlay;
  {
    cWorldMapScene map;
    Frame(map);
  }
  EXPECT_TRUE(FileExists("user_data\\story\\Story03.dat"));
}

// A slot file copied to another slot (a player branching a play) saves back
// into the slot it was loaded from, not into the slot written inside it.
TEST_F(MapScenes, AutoSaveOfACopiedSlotGoesToTheSlotItWasLoadedFrom) {
  MakeFolders("user_data\\story\\");
  PlayData.m_bAutoSave = 1;
  PlayData.m_nSlot = 2;
  ASSERT_EQ(1, PlayData.SaveToSlot(2));
  const std::vector<uint8_t> slot3 = ReadFileBytes("user_data\\story\\Story03.dat");
  WriteFileBytes("user_data\\story\\Story05.dat", slot3);
  PlayData.Reset();
  ASSERT_EQ(1, PlayData.LoadSlot(4));
  EXPECT_EQ(4, PlayData.m_nSlot);
  PlayData.m_nPlayScore = 1234;  // the stage just cleared
  SceneManager.m_nPrevScene = kScenePlay;
  {
    cWorldMapScene map;
    Frame(map);
  }
  EXPECT_EQ(slot3, ReadFileBytes("user_data\\story\\Story03.dat"));
  cStorySave saved;
  ASSERT_EQ(1, saved.LoadSlot(4));
  EXPECT_EQ(1234, saved.m_nPlayScore);
  EXPECT_EQ(4, saved.m_nSlot);
}

TEST_F(MapScenes, StageStartLives) {
  WorldAt(5, 5, 4);
  struct cCase {
    int share, unlimited, lives, start;
  } cases[] = {{1, 0, 3, 4}, {1, 1, 3, 999999}, {0, 0, 3, 5}, {0, 1, 3, 5}};
  for (const cCase& c : cases) {
    SystemData.m_bShareLives = c.share;
    SystemData.m_bInfiniteLives[kPlayStory] = c.unlimited;
    SystemData.m_nLives[kPlayStory] = 5;
    PlayData.m_nLives = c.lives;
    cWorldMapScene map;
    EnterAt(map, 5, 4);
    Frame(map, kDown);
    map.PrepareStageStart();
    EXPECT_EQ(c.start, PlayData.m_nStartLives) << c.share << c.unlimited;
    EXPECT_EQ(4, PlayData.m_nWorld);
  }
}

TEST_F(MapScenes, LivesBoxAndDetails) {
  const cTextBox unlimited = LivesBox(999999);
  EXPECT_EQ("∞", unlimited.m_strText);
  EXPECT_EQ(32, unlimited.m_nWidth);
  EXPECT_EQ(589, unlimited.m_nX);
  const cTextBox twelve = LivesBox(12);
  EXPECT_EQ("12", twelve.m_strText);
  EXPECT_EQ(48, twelve.m_nWidth);
  EXPECT_EQ(573, twelve.m_nX);
  // A world with a best score: name at 184, "ハイスコア" line 20 below.
  WorldAt(5, 5, 1).m_bPassThrough = 1;
  PlayData.RecordStageBest("data\\vesk\\World01.", 1234);
  cWorldMapScene map;
  EnterAt(map, 5, 5);
  Frame(map);
  const cWorldMapFrame& frame = LastWorldFrame();
  EXPECT_EQ(1234, map.m_nHighScore);
  EXPECT_EQ(184, frame.m_Name.m_nY);
  EXPECT_EQ(304 - 5 * 8, frame.m_Name.m_nX);
  ASSERT_TRUE(frame.m_Score.m_bShow);
  EXPECT_EQ(SystemData.m_vTerm[2] + "1234", frame.m_Score.m_strText);
  EXPECT_EQ(204, frame.m_Score.m_nY);
  ASSERT_EQ(1u, frame.m_Events.size());
  EXPECT_EQ((5 - map.m_nViewX) * 32, frame.m_Events[0].m_nX);
}

TEST_F(MapScenes, BackgroundImageFollowsTheView) {
  WorldMapData.m_bBackImage = 1;
  struct cCase {
    int x, y, src_x, src_y, dest_x, dest_y;
  } cases[] = {
      {3, 2, 0, 0, 6 * 32, 5 * 32},  // view (-6, -5): shifted right and down
      {12, 10, 3 * 32, 3 * 32, 0, 0},
      {9, 7, 0, 0, 0, 0},
  };
  for (const cCase& c : cases) {
    cWorldMapScene map;
    EnterAt(map, c.x, c.y);
    const cWorldMapFrame& frame = LastWorldFrame();
    EXPECT_EQ(1, frame.m_bBackImage);
    EXPECT_EQ(c.src_x, frame.m_nBackSrcX) << c.x;
    EXPECT_EQ(c.src_y, frame.m_nBackSrcY) << c.x;
    EXPECT_EQ(c.dest_x, frame.m_nBackDestX) << c.x;
    EXPECT_EQ(c.dest_y, frame.m_nBackDestY) << c.x;
  }
}

// ---- World-map menu ----

TEST_F(MapScenes, MenuFirstSaveOfANewGame) {
  MakeFolders("user_data\\story\\");
  cWorldMapMenuScene menu;
  Frame(menu);
  EXPECT_TRUE(Requested("music 1"));
  RunTo(menu, kMenuPhaseMenu);
  EXPECT_FALSE(LastMapMenuFrame().m_Total.m_bShow);  // no total score yet
  Press(menu, 0, 1);                                 // "セーブ"
  ASSERT_EQ(kMenuPhaseSaveSlot, menu.m_nPhase);
  Frame(menu);
  EXPECT_EQ(0, MenuCursor.Top()->m_Y);  // -1 clamped to the first slot
  EXPECT_EQ(0, menu.m_nSlotTop);
  Press(menu, 0, 1);
  EXPECT_EQ(2, menu.m_nStep);
  EXPECT_EQ(1, MenuCursor.Top()->m_Y);
  Press(menu, kUp);
  Press(menu, 0, 1);
  EXPECT_EQ(0, PlayData.m_nSlot);
  EXPECT_TRUE(FileExists("user_data\\story\\Story01.dat"));
  EXPECT_TRUE(Requested("se 5"));
  EXPECT_EQ(1, menu.m_nStep);
  // Cancel back to the menu, then "オートセーブ" offers ON / OFF.
  Press(menu, 0, 2);
  EXPECT_EQ(kMenuPhaseMenu, menu.m_nPhase);
  Press(menu, kDown);
  Press(menu, 0, 1);
  ASSERT_EQ(kMenuPhaseAutoSave, menu.m_nPhase);
  Frame(menu);
  EXPECT_EQ(1, menu.m_nStep);
  EXPECT_EQ(14, LastMapMenuFrame().m_nBoxFirst);
}

TEST_F(MapScenes, MenuAutoSave) {
  MakeFolders("user_data\\story\\");
  {
    // Before any save: only the box of term 16; decide returns.
    cWorldMapMenuScene menu;
    RunTo(menu, kMenuPhaseMenu);
    Press(menu, kDown);
    Press(menu, 0, 1);
    Frame(menu);
    EXPECT_EQ(2, menu.m_nStep);
    EXPECT_EQ(16, LastMapMenuFrame().m_nBoxFirst);
    EXPECT_EQ(0, LastMapMenuFrame().m_nMarks);
    Press(menu, 0, 1);
    EXPECT_EQ(kMenuPhaseMenu, menu.m_nPhase);
    EXPECT_EQ(0, PlayData.m_bAutoSave);
  }
  {
    // ON saves at once to the slot in use.
    PlayData.m_nSlot = 3;
    cWorldMapMenuScene menu;
    RunTo(menu, kMenuPhaseMenu);
    Press(menu, kDown);
    Press(menu, 0, 1);
    Frame(menu);
    EXPECT_EQ(1, MenuCursor.Top()->m_Y);  // OFF now
    Press(menu, kUp);
    Press(menu, 0, 1);
    EXPECT_EQ(1, PlayData.m_bAutoSave);
    EXPECT_TRUE(FileExists("user_data\\story\\Story04.dat"));
    EXPECT_EQ(kMenuPhaseMenu, menu.m_nPhase);
  }
}

// Each save of the story screens into a slot whose file cannot be replaced
// (as in a read-only user_data\): the old file stays, the error sound and a
// message naming the file, never the save sound, and the slot in use and
// the automatic-save switch as they were.
TEST_F(MapScenes, FailedStorySavesKeepTheOldFileAndSayIt) {
  MakeFolders("user_data\\story\\");
  const std::string file = "user_data\\story\\Story01.dat";
  struct cCase {
    const char* name;
    int slot_before, auto_before;
    std::function<void()> run;
  } cases[] = {
      {"menu save", 4, 0,
       [this] {
         cWorldMapMenuScene menu;
         RunTo(menu, kMenuPhaseMenu);
         Press(menu, 0, 1);  // "セーブ"
         Frame(menu);
         Press(menu, kUp);   // from slot 5 up to slot 1 (row 0)
         Press(menu, kUp);
         Press(menu, kUp);
         Press(menu, kUp);
         Press(menu, 0, 1);
         Press(menu, kUp);   // "セーブする"
         Press(menu, 0, 1);
         EXPECT_EQ(1, menu.m_nStep);  // back on the slot list
       }},
      {"automatic save switched on", 0, 0,
       [this] {
         cWorldMapMenuScene menu;
         RunTo(menu, kMenuPhaseMenu);
         Press(menu, kDown);
         Press(menu, 0, 1);
         Frame(menu);
         Press(menu, kUp);  // "オートセーブＯＮ"
         Press(menu, 0, 1);
         EXPECT_EQ(kMenuPhaseMenu, menu.m_nPhase);
       }},
      {"automatic save after play", 0, 1,
       [this] {
         SceneManager.m_nPrevScene = kScenePlay;
         cWorldMapScene map;
         Frame(map);
       }},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    UnblockSaves(file);
    PlayData.Reset();
    PlayData.m_nLap = 7;
    ASSERT_TRUE(PlayData.SaveToSlot(0));
    const std::vector<uint8_t> old = ReadFileBytes(file);
    BlockSaves(file);  // the save's temporary file cannot be made
    PlayData.m_nLap = 8;
    PlayData.m_nSlot = c.slot_before;
    PlayData.m_bAutoSave = c.auto_before;
    SysRecordedMessages().clear();
    PlayRecordedRequests().clear();
    c.run();
    EXPECT_EQ(old, ReadFileBytes(file));
    EXPECT_TRUE(Requested("se 3"));
    EXPECT_FALSE(Requested("se 5"));
    ASSERT_EQ(1u, SysRecordedMessages().size());
    EXPECT_NE(std::string::npos, SysRecordedMessages()[0].text.find(file));
    EXPECT_EQ(c.slot_before, PlayData.m_nSlot);
    EXPECT_EQ(c.auto_before, PlayData.m_bAutoSave);
    UnblockSaves(file);
    MenuCursor.Reset();
    Release();
  }
}

// A stage the loader refuses (no end marker) chosen in the front end: its
// one message, no close of the Game, and the screen it was chosen from.
TEST_F(MapScenes, RefusedStageKeepsTheScreen) {
  DemoProject();
  std::vector<uint8_t> bytes = ReadFileBytes("data\\vesk\\World01.vesk_421");
  bytes.resize(bytes.size() - 4);
  WriteFileBytes("data\\vesk\\World01.vesk_421", bytes);
  WriteFileBytes("data\\vesk\\c01-1.vesk_421", bytes);
  struct cCase {
    const char* name;
    const char* file;
    std::function<void()> run;
  } cases[] = {
      {"world map, entered on the world", "World01",
       [this] {
         WorldMapData.m_Events.clear();
         WorldAt(5, 5, 1);
         PlayData.m_nPrevMapX = 4;
         PlayData.m_nPrevMapY = 5;
         cWorldMapScene map;
         EnterAt(map, 5, 5);
         Frame(map);
         EXPECT_EQ(kMapPhaseMap, map.m_nPhase);
         EXPECT_EQ(4, MenuCursor.Top()->m_X);  // off the world it may not stand on
       }},
      {"world map window", "World01",
       [this] {
         WorldMapData.m_Events.clear();
         WorldAt(6, 5, 1);
         cWorldMapScene map;
         EnterAt(map, 5, 5);
         Frame(map, kRight);
         Frame(map);
         EXPECT_EQ(0, map.m_bStageLoaded);
         Press(map, kUp);
         Press(map, 0, 1);  // "ステージに挑む" only leaves the window
         EXPECT_EQ(kMapPhaseMap, map.m_nPhase);
         EXPECT_EQ(5, MenuCursor.Top()->m_X);
       }},
      {"stage select", "c01-1",
       [this] {
         SceneManager.m_nPlayMode = kPlayChallenge;
         SceneManager.m_nGameMode = kGameChallenge;
         SystemData.m_nWorldCount = 3;
         PlayData.m_ChallengeWorld.resize(3);
         cStageSelectScene select;
         RunTo(select, kSelectPhaseSelect);
         Press(select, 0, 1);
         EXPECT_TRUE(Requested("se 3"));
         EXPECT_EQ(kSelectPhaseSelect, select.m_nPhase);
       }},
      {"free play", "World01",
       [] { EXPECT_EQ(0, StartFromStageFile("data\\vesk\\World01.vesk_421", 0)); }},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    SysRecordedMessages().clear();
    SysRecordedCloseRequests() = 0;
    PlayRecordedRequests().clear();
    MenuCursor.Reset();
    c.run();
    EXPECT_EQ(0, SysRecordedCloseRequests());
    EXPECT_FALSE(Requested("close 0"));
    ASSERT_EQ(1u, SysRecordedMessages().size());
    EXPECT_NE(std::string::npos, SysRecordedMessages()[0].text.find(c.file));
    Release();
  }
}

TEST_F(MapScenes, MenuToTitleAndBack) {
  PlayData.m_nTotalScore = 250;
  cWorldMapMenuScene menu;
  RunTo(menu, kMenuPhaseMenu);
  const cTextBox& total = LastMapMenuFrame().m_Total;
  ASSERT_TRUE(total.m_bShow);
  EXPECT_EQ(SystemData.m_vTerm[4] + "250", total.m_strText);
  Press(menu, kUp);  // wraps to "タイトルへ"
  Press(menu, 0, 1);
  ASSERT_EQ(kMenuPhaseToTitle, menu.m_nPhase);
  Frame(menu);
  EXPECT_EQ(1, MenuCursor.Top()->m_Y);
  Press(menu, 0, 1);  // "やっぱりやめる"
  EXPECT_EQ(kMenuPhaseMenu, menu.m_nPhase);
  Press(menu, 0, 1);
  Press(menu, kUp);
  Press(menu, 0, 1);
  EXPECT_EQ(kMenuPhaseFadeOut, menu.m_nPhase);
  EXPECT_EQ(kSceneTitle, SceneManager.m_nNextScene);
  // Cancel goes back to the map.
  cWorldMapMenuScene other;
  RunTo(other, kMenuPhaseMenu);
  Press(other, 0, 2);
  RunTo(other, kMenuPhaseFadeOut);
  EXPECT_EQ(kSceneWorldMap, SceneManager.m_nNextScene);
}

// ---- Stage select ----

TEST_F(MapScenes, SelectWorldCountAndFileNames) {
  SystemData.m_nWorldCount = 25;
  PlayData.m_nOpenWorlds = 1;
  SystemData.m_bAllWorlds = 1;
  EXPECT_EQ(25, ChallengeWorldCount());
  SystemData.m_bAllWorlds = 0;
  EXPECT_EQ(1, ChallengeWorldCount());
  EXPECT_EQ("data\\vesk\\c07-1.vesk", ChallengeStageName(7));
  SceneManager.m_nPlayMode = kPlayChallenge;
  cStageSelectScene select;
  Frame(select);
  EXPECT_EQ(1, select.m_nRows);
  EXPECT_TRUE(Requested("music 2"));
}

TEST_F(MapScenes, SelectCursorKeptAfterPlayAndMissingFiles) {
  DemoProject();
  SceneManager.m_nPlayMode = kPlayChallenge;
  SceneManager.m_nGameMode = kGameChallenge;
  SystemData.m_nWorldCount = 25;
  SystemData.m_bAllWorlds = 1;
  PlayData.m_ChallengeWorld.resize(25);
  WriteFileBytes("data\\vesk\\c14-1.vesk_421", ReadFileBytes("data\\vesk\\c01-1.vesk_421"));
  {
    cStageSelectScene select;
    RunTo(select, kSelectPhaseSelect);
    EXPECT_EQ(10, select.m_nRows);
    // Down to world 12, which has no file: the error sound, the list stays.
    for (int i = 0; i < 11; ++i) Press(select, kDown);
    EXPECT_EQ(11, MenuCursor.Top()->m_Y);
    EXPECT_EQ(2, select.m_nTop);
    PlayRecordedRequests().clear();
    Press(select, 0, 1);
    EXPECT_TRUE(Requested("se 3"));
    EXPECT_EQ(kSelectPhaseSelect, select.m_nPhase);
    // World 14 plays.
    Press(select, kDown);
    Press(select, kDown);
    Press(select, 0, 1);
    EXPECT_EQ(kSelectPhaseFadeOut, select.m_nPhase);
    EXPECT_EQ(kScenePlay, SceneManager.m_nNextScene);
    EXPECT_EQ(14, PlayData.m_nWorld);
    EXPECT_EQ(1, PlayData.m_bNumberedStage);
    EXPECT_EQ("data\\vesk\\c14.", PlayData.m_strStageStem);
    EXPECT_EQ(13, SceneManager.m_nSelCursor);
    EXPECT_EQ(4, SceneManager.m_nSelTop);
  }
  cStageSelectScene again;
  Frame(again);
  EXPECT_EQ(13, MenuCursor.Top()->m_Y);
  EXPECT_EQ(4, again.m_nTop);
  EXPECT_EQ("ワールド5", LastSelectScreen().m_strRows[0]);
}

TEST_F(MapScenes, SelectRankingButtons) {
  SceneManager.m_nPlayMode = kPlayChallenge;
  SystemData.m_nWorldCount = 2;
  cEdSysValue& ranking = SystemData.m_Ranking[kPlayChallenge];
  struct cCase {
    int on, genres;
    bool sound;
  } cases[] = {{0, 2, false}, {1, 1, false}, {1, 2, true}};
  for (const cCase& c : cases) {
    ranking.m_bOn = c.on;
    for (int g = 0; g < ranking.m_bbFlags.Size(); ++g) ranking.m_bbFlags[g] = g < c.genres ? 1 : 0;
    PlayData.m_nRankGenre = 0;
    PlayData.m_bShowRanking = 1;
    cStageSelectScene select;
    RunTo(select, kSelectPhaseSelect);
    PlayRecordedRequests().clear();
    Press(select, 0, 4);
    EXPECT_EQ(0, PlayData.m_bShowRanking);  // toggled off, or cleared with the ranking off
    Press(select, 0, 8);
    EXPECT_EQ(c.sound, Requested("se 6") && PlayData.m_nRankGenre == 1) << c.on << c.genres;
  }
}
}  // namespace
