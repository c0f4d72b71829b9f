// The stage runtime's later pieces played through the scene: the item a
// block hands to the hero standing on it, the status stock carried into
// the next stage, a free play's ranking that keeps the file's earlier
// entries, the animation players of characters nobody sees, and the menu
// cursor the Game starts with.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "editor/data/command.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals.h"
#include "game/data/ranking_file.h"
#include "game/platform/input.h"
#include "game/runtime/chara.h"
#include "game/runtime/play_platform.h"
#include "tests/game_runtime/play_driver.h"
#include "tests/game_runtime/runtime_fixture.h"
#include "tests/support/test_support.h"

namespace {
enum { kGround = 13 };

class StageRuntimeEnds : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SystemData = cEdSystem();
    OptionData = cOptionData();
    RankingData = cRankingData();
  }
  void TearDown() override {
    unsetenv("KV_TRACE_LOG");
    TestPlayMode = 0;
    SingleStage = 0;
    SceneManager.m_bRanking = 0;
    SystemData = cEdSystem();
    cTempDirTest::TearDown();
  }
  // An item of the stage palette whose code statement adds 1 to the score.
  static cEdItem ScoreItem() {
    cEdItem item;
    item.m_GraphicNo = 1;
    item.m_PickupType = 0;
    cEdCommand code = NewCommand(1, kCmdRunCode - kItemCommandOffset);
    code.m_Text = "score = score + 1";
    item.m_Commands.push_back(code);
    return item;
  }
  // Ground with the hero at cell 2; the ground cells listed give item 1 of
  // the stage palette.
  static cGameStage BlockItemStage(std::initializer_list<int> givers) {
    cGameStage s = test_stage::Make(20, 15, 4, 0.5);
    for (int x = 0; x < 20; ++x) {
      cEdBlock& b = test_stage::Block(s, x, kGround);
      for (int g : givers)
        if (g == x) {
          b.m_ItemKind = kPaletteStage;
          b.m_ItemNo = 1;
        }
    }
    test_stage::Hero(s, 2, kGround - 1);
    s.m_vItemPal = {cEdItem(), ScoreItem()};
    return s;
  }
  // Moves the hero one cell to the right, as a walk would.
  static void StepRight(cHero& hero) {
    hero.m_dX += 32;
    hero.AfterMoveX();
  }
};

// Standing on the block: the item comes at once and then every 60 frames;
// stepping onto another giving cell hands out its item at once; a plain
// cell gives nothing.
TEST_F(StageRuntimeEnds, BlockItemOncePerSecondAndAtOnceOnAnotherCell) {
  cPlayDriver d;
  d.Start(BlockItemStage({2, 3}));
  PlayData.m_nScore = 0;
  const int first = d.RunUntil([] { return PlayData.m_nScore > 0; }, 10);
  ASSERT_EQ(1, PlayData.m_nScore) << first;
  EXPECT_GT(d.Hero().m_nBlockCount, 0);
  EXPECT_LE(d.Hero().m_nBlockCount, LoadedStage.m_nHitSteps * 60);
  // The item comes on a pass the hero lands on the cell (it sinks a little
  // between landings), so each time allows a frame or two.
  struct Step {
    int frames;
    bool step_right;
    int score;
  } steps[] = {
      {57, false, 1},  // still the first second on the same cell
      {8, false, 2},   // the second item, about 60 frames after the first
      {20, false, 2},
      {3, true, 3},    // onto cell 3, which gives at once
      {55, false, 3},
      {10, false, 4},  // and again a second later
      {3, true, 4},    // cell 4 gives nothing
      {120, false, 4},
  };
  for (const Step& s : steps) {
    if (s.step_right) StepRight(d.Hero());
    for (int f = 0; f < s.frames; ++f) d.Frame();
    EXPECT_EQ(s.score, PlayData.m_nScore) << s.frames << (s.step_right ? " after a step" : "");
    EXPECT_FALSE(d.Hero().m_bDying);
  }
}

// The stock a stage end keeps (HP, SP and the running character effect)
// is the hero's start in the next stage when that stage says so, and
// nothing of it when it does not.
TEST_F(StageRuntimeEnds, StockCarriedIntoTheNextStage) {
  const cVector<cCharaEffectPreset> saved = CharaEffectTemplates, saved_rev = CharaEffectTemplatesRev;
  CharaEffectTemplates.assign(3, cCharaEffectPreset());
  CharaEffectTemplatesRev.assign(3, cCharaEffectPreset());
  for (int load : {1, 0}) {
    SystemData.m_bbStock.At(4) = SystemData.m_bbStock.At(11) = SystemData.m_bbStock.At(12) = 1;
    cGameStage stage = test_stage::Make(20, 15, 4, 0.5);
    test_stage::Row(stage, 0, 19, kGround);
    cEdChara& def = test_stage::Hero(stage, 2, kGround - 1);
    def.m_Hp = 10;
    def.m_Sp = 8;
    stage.m_bStockSave = 1;
    cPlayDriver d;
    d.Start(stage);
    cHero& hero = d.Hero();
    hero.m_nHp = 7;
    hero.m_nSp = 3;
    hero.m_Effect.Start(2, 0, 1);
    d.Scene().EndStage();
    ASSERT_EQ(1, PlayData.m_bStockValid);
    // The next stage, as a next part enters it: set up without a reload.
    LoadedStage.m_bStockSave = 0;
    LoadedStage.m_bStockLoad = load;
    d.Scene().SetStage(0, 1);
    cHero& next = d.Hero();
    EXPECT_EQ(load ? 7 : 10, next.m_nHp) << load;
    EXPECT_EQ(load ? 3 : 8, next.m_nSp) << load;
    EXPECT_EQ(load ? 2 : 0, (int)next.m_Effect.m_nIndex) << load;
    EXPECT_EQ(load ? 1 : 0, next.m_Effect.m_bLoop) << load;
  }
  CharaEffectTemplates = saved;
  CharaEffectTemplatesRev = saved_rev;
}

// A stage that takes the stock with its lives: entering it gives the
// stocked lives, and setting it up again after a miss (by the retry, the
// miss menu's retry, a pause-menu retry besides) keeps the lives left, so
// with two lives stocked the third miss is game over. Entered again, as
// the next part or from the world map, it gives the stocked lives again.
TEST_F(StageRuntimeEnds, StockedLivesRunOutOverMisses) {
  enum { kRetry, kMissMenu, kPauseRetry };
  struct Case {
    const char* what;
    int way, play_mode, game_mode;
  } cases[] = {
      {"a retry after each miss", kRetry, kPlayFree, kGameFree},
      {"the miss menu's retry", kMissMenu, kPlayStory, kGameNew},
      {"a pause-menu retry after each miss", kPauseRetry, kPlayFree, kGameFree},
  };
  enum { kStocked = 2 };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SystemData.m_bbStock.At(23) = 1;  // "人数"
    SystemData.m_bReturnToMap = c.way == kMissMenu;
    cGameStage stage = test_stage::Make(20, 15, 4, 0.5);
    test_stage::Row(stage, 0, 19, kGround);
    test_stage::Hero(stage, 2, kGround - 1);
    stage.m_bStockLoad = 1;
    cPlayDriver d;
    d.Start(stage);
    cPlayScene& scene = d.Scene();
    auto run_to_play = [&] { d.RunUntil([&] { return scene.m_nPhase == kPhasePlay; }, 5); };
    // Enters the stage as the play scene does when it comes from prev.
    auto enter = [&](int prev) {
      SceneManager.m_nPrevScene = prev;
      scene.Init();
      scene.m_nPhase = kPhaseReady;
      run_to_play();
    };
    // A story or free play whose earlier stage stocked two lives.
    TestPlayMode = SingleStage = 0;
    SceneManager.m_nPlayMode = c.play_mode;
    SceneManager.m_nGameMode = c.game_mode;
    PlayData.m_nStartLives = 5;
    PlayData.SaveStock(P1, stage.m_vPlacedCharas[0], 10, 0, cStockEffect(), 0, kStocked, 0);
    enter(kSceneWorldMap);
    ASSERT_EQ(kPhasePlay, scene.m_nPhase);
    EXPECT_EQ(kStocked, PlayData.m_nLives);
    for (int misses = 1; misses <= kStocked + 1; ++misses) {
      scene.KillHero(d.Hero());
      d.RunUntil([&] { return scene.m_nPhase != kPhasePlay; }, 100);
      if (misses > kStocked) break;
      if (c.way == kMissMenu) {
        ASSERT_EQ(kPhaseMissMenu, scene.m_nPhase) << misses;
        d.Frame(0, 1);  // "リトライ"
      }
      ASSERT_EQ(kPhaseReady, scene.m_nPhase) << misses;
      EXPECT_EQ(kStocked - misses, PlayData.m_nLives) << misses;
      if (c.way == kPauseRetry) {
        scene.m_nPhase = kPhasePause;
        scene.m_nStep = 1;
        MenuCursor.Reset();
        MenuCursor.Top()->m_Y = 2;  // "リトライ"
        Input.At(0).m_bLatch = 0;
        d.Frame(0, 1);
        ASSERT_EQ(kPhaseReady, scene.m_nPhase) << misses;
        EXPECT_EQ(kStocked - misses, PlayData.m_nLives) << misses;
      }
      run_to_play();
      Input.At(0).m_bLatch = 0;
    }
    EXPECT_EQ(kPhaseGameOver, scene.m_nPhase);
    for (int prev : {kScenePlay, kSceneWorldMap}) {
      enter(prev);
      EXPECT_EQ(kStocked, PlayData.m_nLives) << "entered from scene " << prev;
    }
  }
}

// A free play with rankings on reads the stage's ranking before it adds to
// it: the file keeps both earlier entries and gains the new one.
TEST_F(StageRuntimeEnds, FreePlayRankingKeepsEarlierEntries) {
  const char* stage_path = "data\\vesk\\Rank.vesk_421";
  std::string path;
  {
    cStorySave probe;
    probe.SetStagePath(stage_path);
    ASSERT_EQ(1, RankingPath(path, kPlayFree, probe.m_strStageStem));
  }
  MakeFolders(path.substr(0, path.rfind('\\') + 1));
  cRankingData earlier;
  earlier.m_Tables[0].Insert("one", 500);
  earlier.m_Tables[0].Insert("two", 300);
  ASSERT_EQ(1, earlier.Save(path.c_str()));
  RankingData = cRankingData();

  cGameStage stage = test_stage::Make(20, 15, 4, 0.5);
  test_stage::Row(stage, 0, 19, kGround);
  test_stage::Hero(stage, 2, kGround - 1);
  stage.m_vRankingItems.assign(5, 0);
  stage.m_vRankingItems[0] = 1;
  stage.m_bShowClear = 0;
  cPlayDriver d;
  d.Start(stage);
  // A free play from the title, as the front end starts it.
  TestPlayMode = 0;
  SingleStage = 0;
  SceneManager.m_nGameMode = kGameFree;
  SceneManager.m_nPlayMode = kPlayFree;
  SceneManager.m_bRanking = 1;
  SystemData.m_Ranking[kPlayFree].m_bOn = 1;
  OptionData.m_nRankEntry = 3;
  OptionData.m_strRankName = "new";
  PlayData.SetStagePath(stage_path);
  d.Scene().ResetGame();
  PlayData.m_nScore = 400;
  d.Scene().m_nStageEnd = 1;
  d.Frame();
  ASSERT_EQ(kPhaseStageEnd, d.Scene().m_nPhase);
  d.Frame();
  d.Frame(0, 1);
  ASSERT_EQ(1, d.Scene().m_bRanked);
  cRankingData saved;
  ASSERT_EQ(1, saved.Load(path.c_str()));
  const cVector<cRankEntry>& rows = saved.m_Tables[0].m_Entries;
  int used = 0;
  for (const cRankEntry& e : rows) used += e.m_bUsed;
  EXPECT_EQ(3, used);
  EXPECT_EQ("one", rows[0].m_strName);
  EXPECT_EQ("new", rows[1].m_strName);
  EXPECT_EQ(400, rows[1].m_nValue);
  EXPECT_EQ("two", rows[2].m_strName);
}

// The demo's stock stage: walking over its block takes the item once (1 HP
// less, 100 points, the looping wave effect "波（横）"), and its second part
// starts the hero with the carried HP and effect. The block's item and the
// stock are notices of the trace log, not lines of the report log.
TEST_F(StageRuntimeEnds, DemoStockStagePlayedThrough) {
  cPlayDriver d;
  const cEdDatabase saved_db = Database;
  ASSERT_EQ(0, setenv("KV_TRACE_LOG", "Trace_Game.txt", 1));
  ASSERT_TRUE(d.StartDemoStageOnItsDatabase("Stage09-1"));
  // The project's System data, which carries HP, SP and the effect.
  ASSERT_EQ(1, SystemData.Load(PathSystem.c_str()));
  TestPlayMode = 0;
  SingleStage = 0;
  SceneManager.m_nGameMode = kGameFree;
  SceneManager.m_nPlayMode = kPlayFree;
  PlayData.SetStagePath("data\\vesk\\Stage09-1.vesk_421");
  PlayData.m_nStageNo = 1;
  PlayData.m_nScore = 0;
  d.RunUntil([&] { return d.Scene().m_nPhase == kPhaseStageEnd; }, 900, kDirRight);
  ASSERT_EQ(kPhaseStageEnd, d.Scene().m_nPhase);
  EXPECT_EQ(100, PlayData.m_nScore);
  EXPECT_EQ(9, d.Hero().m_nHp);
  const int effect = d.Hero().m_Effect.m_nIndex;
  ASSERT_TRUE(Database.m_vCharaEffect.InRange(effect));
  EXPECT_EQ("波（横）", Database.m_vCharaEffect[effect].m_strName);
  EXPECT_EQ(4, Database.m_vCharaEffect[effect].m_nType);
  ASSERT_EQ(kScenePlay, d.Scene().EndStage());
  EXPECT_EQ("ストックのステージ 2", LoadedStage.m_strName);
  d.Scene().SetStage(0, 1);
  EXPECT_EQ(9, d.Hero().m_nHp);
  EXPECT_EQ(effect, d.Hero().m_Effect.m_nIndex);
  EXPECT_EQ(1, d.Hero().m_Effect.m_bLoop);
  const std::vector<std::string> trace = ReadLines("Trace_Game.txt");
  EXPECT_EQ(1, std::count(trace.begin(), trace.end(), "Block item 2:1"));
  const std::string effect_end = " effect " + std::to_string(effect);
  EXPECT_EQ(1, std::count_if(trace.begin(), trace.end(), [&](const std::string& line) {
              return line.rfind("Stock HP 9 SP ", 0) == 0 && line.size() > effect_end.size() &&
                     line.compare(line.size() - effect_end.size(), effect_end.size(), effect_end) == 0;
            }));
  for (const std::string& line : ReadLines("Report_Game.txt"))
    EXPECT_TRUE(line.rfind("Block item", 0) != 0 && line.rfind("Stock HP", 0) != 0) << line;
  // (The first part is set up twice: once as written, once on its database.)
  const std::vector<std::string> report = d.PlayLog();
  EXPECT_EQ(3, std::count(report.begin(), report.end(), "Out SetStage"));
  Database = saved_db;
}

class UnseenAnimations : public cRuntimeFixture {};

// A flow's looping animation cue adds a player on every pass; a character
// that is transparent in view, or acting out of view, steps its players
// even in frozen frames, so they end and their number stays bounded over
// 10,000 passes. The transparent one in view still shows its bars.
TEST_F(UnseenAnimations, PlayersStayBounded) {
  struct Case {
    const char* what;
    bool on_screen, transparent;
  } cases[] = {{"transparent in view", true, true}, {"acting out of view", false, false}};
  for (const Case& k : cases) {
    CharaList.clear();
    cChara& c = AddChara(400, 400);
    c.m_bOnScreen = k.on_screen;
    c.m_bActing = 1;
    c.m_Def.m_Transparent = k.transparent;
    PlayRecordDrawing(true);
    int most = 0;
    for (int pass = 0; pass < 10000; ++pass) {
      cAnimPlayer p;
      cAnimeStep s;
      s.m_Frame = 1;
      s.m_Ticks = 2;
      cAnimeStep end;
      end.m_Frame = kAnimeEnd;
      p.m_Steps.Assign(cAnimePattern{s, end});
      p.m_nRemaining = 2;
      c.m_Anims.push_back(p);
      // Every other frame is a frozen one (a pause, a wait).
      ASSERT_EQ(0, DrawChara(c, pass & 1));
      most = std::max(most, c.m_Anims.Size());
    }
    EXPECT_LE(most, 4) << k.what;
    bool bars = false;
    for (const std::string& r : PlayDrawRecord()) bars |= r.rfind("bars", 0) == 0;
    EXPECT_EQ(k.on_screen, bars) << k.what;
    PlayRecordDrawing(false);
  }
}

// The Game's menu cursor is built with one zeroed level, the top.
TEST(MenuCursorAtStart, OneZeroedLevel) {
  EXPECT_NE(nullptr, MenuCursor.Top());
  cCursorStack stack(1);
  ASSERT_EQ(1, stack.Records().Size());
  EXPECT_EQ(&stack.Records()[0], stack.Top());
  EXPECT_EQ(nullptr, stack.Below());
  const cCursor& top = *stack.Top();
  EXPECT_EQ(0, top.m_X);
  EXPECT_EQ(0, top.m_Y);
  EXPECT_EQ(0, top.m_Value1);
  EXPECT_EQ(0, top.m_Value2);
}
}  // namespace
