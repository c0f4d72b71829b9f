// Stage set-up on a small stage: the report-log markers, the block grid,
// the hero, the characters and items (a carried item is not placed on its
// own), the camera, the timers, the frame rate and the music request; and
// the hand-over of the play state and replays at a stage start.
#include <algorithm>

#include "common/log.h"
#include "game/data/game_globals.h"
#include "game/runtime/block_grid.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"
#include "tests/game_runtime/floor_stage.h"
#include "tests/support/test_support.h"

namespace {
class StageSetupTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    ASSERT_TRUE(LogOpen("Report_Game.txt"));
    cGameStage& s = LoadedStage;
    SetFloorStageWithHero(s, 20);
    cEdChara enemy;
    enemy.m_GraphicNo = 5;
    enemy.m_Control = 1;
    enemy.m_Hp = 3;
    enemy.m_X = 8;
    enemy.m_Y = 13;
    enemy.m_CarryItemIndex = 0;  // carries the first item
    s.m_vPlacedCharas.push_back(enemy);
    cEdItem item;
    item.m_GraphicNo = 2;
    item.m_X = 8;
    item.m_Y = 13;
    s.m_vPlacedItems.push_back(item);
    item.m_X = 12;
    s.m_vPlacedItems.push_back(item);
    s.m_nFrameRate = 45;
    s.m_nHitLevel = 4;
    s.m_nShotHitPrec = 2;
    s.m_nBgm = 2;
    s.m_bTimeLimit = 1;
    s.m_nTimeLimit = 90;
    StageCopy = cGameStage();
    StageCopy.CopySettingsFrom(s, 1);
    PlayRecordedRequests().clear();
    SceneManager.m_nGameMode = kGameFree;
    PlayData.Reset();
  }
  void TearDown() override {
    Player.clear();
    StageBlocks.clear();
    CharaList.clear();
    ItemList.clear();
    cTempDirTest::TearDown();
  }
};

TEST_F(StageSetupTest, BuildsTheStage) {
  cPlayScene scene;
  scene.SetStage(0, 1);
  EXPECT_EQ((std::vector<std::string>{"In SetStage", "A", "B", "10", "11", "12", "C", "D", "Out SetStage"}),
            ReadLines("Report_Game.txt"));
  // The grid: (15 + 20) rows of 64 cells; the floor at row 14 + 10.
  EXPECT_EQ(35 * 64, StageBlocks.Size());
  EXPECT_EQ(3, StageBlocks.At(10 + (24 << 6)).m_nGraphic);
  EXPECT_EQ(1, StageBlocks.At(10 + (24 << 6)).m_nType);
  EXPECT_EQ(0, StageBlocks.At(10 + (23 << 6)).m_nGraphic);
  // The hero's walking box (16 x 24 on the bottom of its picture) stands
  // on its cell, half a dot right of the picture's offset; one enemy with
  // its item, one item alone.
  ASSERT_EQ(1, Player.Size());
  EXPECT_EQ((2 + 10) * 32 + 8 + 0.5, Player[0].m_dX);
  EXPECT_EQ((13 + 10) * 32 + 8, Player[0].m_dY);
  EXPECT_EQ((13 + 10) * 32 + 31, Player[0].m_dBottom);
  EXPECT_EQ(16, Player[0].m_nW);
  EXPECT_EQ(24, Player[0].m_nH);
  ASSERT_EQ(1u, CharaList.size());
  EXPECT_EQ(0, CharaList.front().m_Item.m_nSerial);
  EXPECT_EQ(1, CharaList.front().m_Item.m_bHeld);
  EXPECT_EQ(2, CharaList.front().m_Item.m_nGraphicNo);
  ASSERT_EQ(1u, ItemList.size());
  EXPECT_EQ(1, ItemList.front().m_nSerial);
  EXPECT_EQ((12 + 10) * 32 + 2.5, ItemList.front().m_dX);
  // Camera clamped to the stage; timers; frame rate; passes; music.
  EXPECT_EQ(320, scene.m_ScrollX.m_dPos);
  EXPECT_EQ(320, scene.m_ScrollY.m_dPos);
  EXPECT_EQ(90, scene.m_nTimeLeft);
  EXPECT_EQ(0, scene.m_bNoTimeLimit);
  EXPECT_EQ(45, SceneManager.m_nFrameRate);
  EXPECT_EQ(4, scene.m_vShotHitPass.Size());
  EXPECT_EQ(255, scene.m_vStageVar.Size());
  EXPECT_EQ(60, scene.m_vGroupMark.Size());
  EXPECT_EQ((std::vector<std::string>{"bgm 2"}), PlayRecordedRequests());
}

TEST_F(StageSetupTest, RetryRestoresSettingsAndKeepsTheMusic) {
  cPlayScene scene;
  scene.SetStage(0, 1);
  PlayData.m_nBgm = 2;  // what the main window recorded
  LoadedStage.m_nAutoScrollX = 77;
  PlayRecordedRequests().clear();
  scene.SetStage(1, 0);
  EXPECT_EQ(StageCopy.m_nAutoScrollX, LoadedStage.m_nAutoScrollX);
  EXPECT_TRUE(PlayRecordedRequests().empty());
  EXPECT_EQ(1u, CharaList.size());  // rebuilt, not added to
}

// The pause menu's retry restores the play data of the stage start, also
// when replays are not saved.
TEST_F(StageSetupTest, RetryWithReplaySavingOffKeepsLivesPartAndStageName) {
  SystemData.m_bReplayKeys = 0;
  SceneManager.m_nPlayMode = kPlayFree;  // retry is offered
  PlayData.m_nLives = 3;
  PlayData.m_nStageNo = 2;
  PlayData.m_strStageStem = "data\\vesk\\Stage01.";
  cPlayScene scene;
  scene.SetStage(0, 1);
  PlayData.m_nLives = 1;  // what the attempt used up
  scene.m_nPhase = kPhasePause;
  scene.m_nStep = 1;
  MenuCursor.Reset();
  MenuCursor.Top()->m_Y = 2;  // "リトライ"
  Input.At(0).ClearButtons();
  Input.At(0).m_wDirection = 0;  // no direction moves the cursor off "リトライ"
  Input.At(0).m_bLatch = 0;
  Input.At(0).m_wButtons = 1;  // decide
  scene.Run();
  EXPECT_EQ(kPhaseReady, scene.m_nPhase);
  EXPECT_EQ(3, PlayData.m_nLives);
  EXPECT_EQ(2, PlayData.m_nStageNo);
  EXPECT_EQ("data\\vesk\\Stage01.", PlayData.m_strStageStem);
  Input.At(0).ClearButtons();
  SystemData.m_bReplayKeys = 1;
}

// A close that came while the pause thread ran ends every phase, and a text
// thrown by Init closes the Game through the main window.
TEST_F(StageSetupTest, ClosingEndsEveryPhaseAndAThrownInitTextCloses) {
  for (int phase : {kPhaseFadeIn, kPhaseReady, kPhasePause, kPhaseStageEnd, kPhaseMissMenu, kPhaseGameOver}) {
    cPlayScene scene;
    scene.SetStage(0, 1);
    scene.m_nPhase = phase;
    scene.m_bClosing = 1;
    PlayRecordedRequests().clear();
    scene.Run();
    EXPECT_EQ(std::vector<std::string>{"close 0"}, PlayRecordedRequests()) << phase;
    EXPECT_EQ(phase, scene.m_nPhase) << "the phase stops where it was";
  }
  struct cThrowingScene : cPlayScene {
    void Init() override { throw "init failed"; }
  } thrower;
  PlayRecordedRequests().clear();
  thrower.Run();
  EXPECT_GE(thrower.m_nPhase, 0) << "the scene goes on";
  ASSERT_FALSE(PlayRecordedRequests().empty());
  EXPECT_EQ("close 0", PlayRecordedRequests().front());
}

// A close during the play scene's set-up stops it at the next of its
// checks: no stage is set up, the scene is left closing, and its run only
// sends the close again. A close that comes once the stage is set up
// leaves it so, but closing, so no frame is drawn. Without a close the
// set-up completes and the scene plays.
TEST_F(StageSetupTest, CloseDuringSetUpStopsItBetweenSteps) {
  struct cCase {
    int stopAfter;  // checks answered "go on" before the stop; -1 never stops
    bool setUp, closing;
  };
  // Checks 0-2 lie between the scene's set-up steps, 3 in the stage's set-up
  // before the characters' start flows, 4 after it.
  const cCase cases[] = {{0, false, true}, {1, false, true}, {2, false, true},
                         {3, false, true}, {4, true, true},  {-1, true, false}};
  for (const cCase& c : cases) {
    SceneManager.m_nPrevScene = kSceneTitle;
    PlayStopAfterChecks() = c.stopAfter;
    ASSERT_TRUE(LogOpen("Report_Game.txt"));
    PlayRecordedRequests().clear();
    cPlayScene scene;
    scene.Run();  // the first run sets the scene up
    PlayStopAfterChecks() = -1;
    const std::vector<std::string> lines = ReadLines("Report_Game.txt");
    const std::vector<std::string>& requests = PlayRecordedRequests();
    const bool setUp = std::find(lines.begin(), lines.end(), "Out SetStage") != lines.end();
    const bool closeSent = std::find(requests.begin(), requests.end(), "close 0") != requests.end();
    EXPECT_EQ(c.setUp, setUp) << c.stopAfter;
    EXPECT_EQ(c.closing ? 1 : 0, scene.m_bClosing) << c.stopAfter;
    EXPECT_EQ(c.closing, closeSent) << c.stopAfter;
    if (!c.setUp) {
      ASSERT_FALSE(lines.empty()) << c.stopAfter;
      EXPECT_EQ("Play set-up stopped by the close", lines.back()) << c.stopAfter;
      EXPECT_EQ(c.stopAfter == 3, lines.front() == "In SetStage") << c.stopAfter;
      EXPECT_EQ("close 0", requests.back()) << c.stopAfter;
    }
  }
}

// The grid made ahead is taken only when it has the size SetStage needs;
// whichever way the grid was made, its cells are the same.
TEST_F(StageSetupTest, APreparedBlockGridIsTakenOnlyAtItsSize) {
  // The size the grid is made ahead at is the size SetStage makes, for
  // widths around a change of the row pitch.
  for (int width : {1, 12, 13, 44, 45, 256}) {
    SetFloorStageWithHero(LoadedStage, width);
    cPlayScene scene;
    scene.SetStage(0, 1);
    EXPECT_EQ(size_t(StageBlocks.Size()), BlockGridCells(width, 15)) << width;
  }
  SetFloorStageWithHero(LoadedStage, 20);
  const size_t cells = BlockGridCells(20, 15);
  ASSERT_EQ(35u * 64u, cells);
  enum { kNone, kFits, kLarger, kDropped };
  const cBlockCell empty;
  for (int prepared : {kNone, kFits, kLarger, kDropped}) {
    if (prepared != kNone) PrepareBlockGrid(prepared == kLarger ? cells + 1 : cells);
    if (prepared == kDropped) DropBlockGrid();
    cPlayScene scene;
    scene.SetStage(0, 1);
    // Taken or not, nothing is left waiting.
    cVector<cBlockCell> left;
    EXPECT_FALSE(TakeBlockGrid(cells, left)) << prepared;
    ASSERT_EQ(cells, size_t(StageBlocks.Size())) << prepared;
    for (int key = 0; key < StageBlocks.Size(); ++key) {
      cBlockCell& cell = StageBlocks[key];
      if (key >= 10 + (24 << 6) && key < 30 + (24 << 6)) {
        EXPECT_EQ(3, cell.m_nGraphic) << prepared << " " << key;
        continue;
      }
      cEdBlock block = empty.m_Block;
      if (cell.m_nGraphic != 0 || cell.m_nType != 0 || cell.m_bLatch != 0 ||
          !cRecord::Equals(cell.m_Block, block) || cell.m_Block.m_bbInherit != block.m_bbInherit ||
          !cell.m_Block.m_Conditions.empty() || cell.m_Block.m_X != 0 || cell.m_Block.m_Y != 0) {
        ADD_FAILURE() << "cell " << key << " not empty, grid " << prepared;
        break;
      }
    }
  }
}

TEST_F(StageSetupTest, ReplayHandOver) {
  SystemData.m_bReplayKeys = 1;
  cPlayScene scene;
  PlayData.m_nPlayScore = 11;
  scene.SetStage(0, 1);
  ReplayData.Record(1, 2);
  PlayData.m_nPlayScore = 22;
  scene.SetStage(1, 0);
  EXPECT_EQ(11, PlayDataPrevStart.m_nPlayScore);
  EXPECT_EQ(22, PlayDataStart.m_nPlayScore);
  EXPECT_EQ(1, ReplayDataPrev.Frames());
  EXPECT_EQ(0, ReplayData.Frames());
  EXPECT_EQ(ReplayData.m_nSeed, scene.m_nSeed);
  SystemData.m_bReplayKeys = 0;
  ReplayData.Record(1, 2);
  scene.SetStage(1, 0);
  EXPECT_EQ(1, ReplayData.Frames());  // recording off: nothing handed over
  SystemData.m_bReplayKeys = 1;
}
}  // namespace
