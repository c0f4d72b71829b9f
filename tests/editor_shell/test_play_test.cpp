// Test play: the Game's notices and the checks before the Game starts,
// with a fake launcher.
#include "editor/shell/test_play.h"

#include "editor/data/editor_globals.h"
#include "editor/data/replaced_files.h"
#include "tests/editor_shell/program_file_builder.h"
#include "tests/editor_shell/shell_test_support.h"
#include "tests/support/test_support.h"

namespace {

struct cFakeGame {
  int m_bLaunchResult = 1;
  int m_bRunning = 0;
  int m_nLaunches = 0;
  std::string m_strProgram, m_strParams;
  int m_nActivations = 0;
  int m_nHistoryUpdates = 0;
};
cFakeGame Fake;

// Runs each test in an empty project folder with the Game program.
class TestPlayTest : public cShellTest {
 protected:
  cProjectFolder m_Folder;

  void SetUp() override {
    cShellTest::SetUp();
    m_Folder.Enter();
    Fake = cFakeGame();
    TestPlayHooks = cTestPlayHooks();
    TestPlayHooks.m_pLaunch = [](const char* program, const char* params) {
      ++Fake.m_nLaunches;
      Fake.m_strProgram = program;
      Fake.m_strParams = params;
      return Fake.m_bLaunchResult;
    };
    TestPlayHooks.m_pGameRunning = [] { return Fake.m_bRunning; };
    TestPlayHooks.m_pActivateStageWnd = [] { ++Fake.m_nActivations; };
    TestPlayHooks.m_pHistoryChanged = [] { ++Fake.m_nHistoryUpdates; };
    AppActive = 1;
    MakeFolders("data\\vesk\\");
    WriteFileBytes("Game.exe", ProgramWithString1(u"GAME"));
    // A saved, unchanged stage of this version with the hero placed.
    EditStage.SetSize(32, 32, 0, 0);
    CharaAt(EditStage, 3, 4) = Chara(1, 0);
    StageEditState.m_strStagePath = "data\\vesk\\Stage01.vesk_421";
    StageEditState.m_bStageOpen = 1;
    StageEditState.AllocHistory(EditStage);
    SysRecordedMessages().clear();
  }
  void TearDown() override {
    TestPlayHooks = cTestPlayHooks();
    AppActive = 0;
    m_Folder.Leave();
    cShellTest::TearDown();
  }
  static std::string LastMessage() {
    return SysRecordedMessages().empty() ? std::string() : SysRecordedMessages().back().text;
  }
};

TEST_F(TestPlayTest, StartsTheGameOnTheStageOrTheWholeGame) {
  ASSERT_GT(StageEditState.m_nHistoryDepth, 0);
  StageEditState.m_bCommonChanged = 1;
  EXPECT_EQ(TestPlay(0), 1);
  EXPECT_TRUE(SysRecordedMessages().empty()) << LastMessage();
  EXPECT_EQ(Fake.m_nLaunches, 1);
  EXPECT_EQ(Fake.m_strProgram, "Game.exe");
  EXPECT_EQ(Fake.m_strParams, "data\\vesk\\Stage01.vesk_421");
  EXPECT_EQ(TestPlayRunning, 1);
  EXPECT_EQ(AppActive, 0);
  EXPECT_EQ(StageEditState.m_nHistoryDepth, 0);  // freed for the Game
  EXPECT_EQ(StageEditState.m_bCommonChanged, 0);
  EXPECT_TRUE(FileExists("data\\CommonPalette.nwyle"));

  // The Game's end notice rebuilds the history and allows the next run.
  const int32_t one = 1;
  EXPECT_EQ(OnGameNotice(kGameNoticeEnd, &one, 4), 1);
  EXPECT_EQ(TestPlayRunning, 0);
  EXPECT_GT(StageEditState.m_nHistoryDepth, 0);
  EXPECT_EQ(Fake.m_nActivations, 1);

  // The whole game: no command line.
  EXPECT_EQ(TestPlay(1), 1);
  EXPECT_EQ(Fake.m_strParams, "");
  OnGameEnded();
  // Without a stage open nothing is checked or written.
  StageEditState.m_bStageOpen = 0;
  StageEditState.m_strStagePath.clear();
  MakeFolders("x\\");
  SysRemoveFile("data\\CommonPalette.nwyle");
  EXPECT_EQ(TestPlay(1), 1);
  EXPECT_FALSE(FileExists("data\\CommonPalette.nwyle"));
  EXPECT_TRUE(SysRecordedMessages().empty()) << LastMessage();
}

TEST_F(TestPlayTest, EveryFailureShowsItsMessageAndClearsTheFlag) {
  struct Case {
    const char* name;
    void (*arrange)();
    const char* message;
    int flag_after;
    size_t boxes = 1;
  } cases[] = {
      {"no game", [] { SysRemoveFile("Game.exe"); }, "ゲームプログラムが見つかりません！", 0},
      {"running", [] { TestPlayRunning = 1; }, "二重起動はできません！", 1},
      {"process still runs", [] { Fake.m_bRunning = 1; }, "二重起動はできません！", 0},
      {"never saved", [] { StageEditState.m_strStagePath.clear(); },
       "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！", 0},
      {"no hero", [] { CharaAt(EditStage, 3, 4) = cEdChara(); }, "プレイヤーが配置されていません！", 0},
      {"stage not written",
       [] {
         StageEditState.m_bStageChanged = 1;
         MakeFolders("data\\vesk\\Stage01.vesk_421\\");
       },
       "ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！", 0, 2},
      {"palette not written", [] { MakeFolders("data\\CommonPalette.nwyle\\"); },
       "data\\CommonPalette.nwyle の保存に失敗しました！", 0},
      {"launch fails", [] { Fake.m_bLaunchResult = 0; }, "ゲームプログラムが呼び出せません！", 0},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.arrange();
    const int depth = StageEditState.m_nHistoryDepth;
    EXPECT_EQ(TestPlay(0), 0) << c.name;
    ASSERT_EQ(SysRecordedMessages().size(), c.boxes) << c.name;
    if (c.boxes == 2) {
      EXPECT_EQ(SysRecordedMessages()[0].text, "data\\vesk\\Stage01.vesk_421 の保存に失敗しました！");
    }
    EXPECT_EQ(LastMessage(), c.message) << c.name;
    EXPECT_EQ(SysRecordedMessages().back().caption, "エラー") << c.name;
    EXPECT_EQ(TestPlayRunning, c.flag_after) << c.name;
    EXPECT_EQ(Fake.m_nLaunches, 0 + (std::string(c.name) == "launch fails")) << c.name;
    if (std::string(c.name) != "launch fails") {
      EXPECT_EQ(StageEditState.m_nHistoryDepth, depth) << c.name;
    }
  }
}

// The Game reads the common palette file: a damaged one the load could not
// move aside is written over on Yes and the Game starts; on No it keeps its
// bytes and the test play stops without a further box, so the question
// itself says that No means no test play.
TEST_F(TestPlayTest, ADamagedPaletteLeftUnwrittenIsWrittenOverOnlyAfterYes) {
  const std::vector<uint8_t> junk = {0xA5, 1, 0, 0, 9};
  for (int answer : {SYS_IDNO, SYS_IDYES}) {
    TearDown();
    SetUp();
    WriteFileBytes("data\\CommonPalette.nwyle", junk);
    HoldUnkeptFiles({{"data\\CommonPalette.nwyle", ""}});
    SysSetMessageBoxAnswer(answer);
    EXPECT_EQ(TestPlay(0), answer == SYS_IDYES) << answer;
    ASSERT_EQ(SysRecordedMessages().size(), 1u) << answer;
    EXPECT_EQ(SysRecordedMessages()[0].caption, "上書きの確認");
    EXPECT_EQ(SysRecordedMessages()[0].text,
              "data\\CommonPalette.nwyle は読み込めず、名前も変えられなかったため、書き換えずに残してあります。\n"
              "テストプレイのゲームはこのファイルを読むため、上書きしないとテストプレイは始まりません。\n"
              "上書きして保存しますか？");
    EXPECT_EQ(Fake.m_nLaunches, answer == SYS_IDYES) << answer;
    EXPECT_EQ(TestPlayRunning, answer == SYS_IDYES) << answer;
    EXPECT_EQ(ReadFileBytes("data\\CommonPalette.nwyle") == junk, answer == SYS_IDNO) << answer;
    OnGameEnded();
  }
  HoldUnkeptFiles({});
}

TEST_F(TestPlayTest, AChangedStageIsSavedFirstAndACancelledSaveStops) {
  StageEditState.m_bStageChanged = 1;
  EXPECT_EQ(TestPlay(0), 1);
  EXPECT_EQ(StageEditState.m_bStageChanged, 0);
  cEdStage saved;
  ASSERT_EQ(saved.Load("data\\vesk\\Stage01.vesk_421"), 1);
  EXPECT_EQ(CharaAt(saved, 3, 4).m_GraphicNo, 1);
  OnGameEnded();

  // A stage of an older version asks for a name; no dialog answers here,
  // as when the author cancels it: no Game, and the message that the stage
  // must be saved.
  StageEditState.m_strStagePath = "data\\vesk\\Old.vesk_420";
  Fake = cFakeGame();
  EXPECT_EQ(TestPlay(0), 0);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(LastMessage(), "ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！");
  EXPECT_EQ(Fake.m_nLaunches, 0);
  EXPECT_EQ(TestPlayRunning, 0);
}

// A saved, unchanged stage that holds two heroes (made outside the map's
// placing rule) is written before the Game reads it, with the last hero of
// row order only.
TEST_F(TestPlayTest, AStageWithTwoHeroesIsPlayedWithTheLast) {
  ASSERT_EQ(EditStage.Save(StageEditState.m_strStagePath.c_str()), 1);
  CharaAt(EditStage, 9, 2) = Chara(2, 0);  // before (3, 4) in row order
  CharaAt(EditStage, 1, 7) = Chara(5, 0);  // the last
  StageEditState.m_bStageChanged = 0;
  EXPECT_EQ(TestPlay(0), 1);
  cEdStage saved;
  ASSERT_EQ(saved.Load("data\\vesk\\Stage01.vesk_421"), 1);
  int heroes = 0;
  for (const cEdChara& c : saved.m_vCharaCells) heroes += c.m_GraphicNo != 0 && c.m_Control == 0;
  EXPECT_EQ(heroes, 1);
  EXPECT_EQ(CharaAt(saved, 1, 7).m_GraphicNo, 5);
  EXPECT_EQ(StageEditState.m_bStageChanged, 0);
}

TEST_F(TestPlayTest, OnlyAWellFormedEndNoticeDuringATestPlayCounts) {
  const int32_t one = 1, zero = 0;
  struct Case {
    uint64_t type;
    const void* data;
    uint32_t size;
    int running;
    int ended;
  } cases[] = {
      {kGameNoticeEnd, &one, 4, 1, 1}, {kGameNoticeEnd, &one, 8, 1, 1},   {kGameNoticeEnd, &zero, 4, 1, 0},
      {kGameNoticeEnd, &one, 3, 1, 0}, {kGameNoticeEnd, &one, 0, 1, 0},   {kGameNoticeEnd, nullptr, 4, 1, 0},
      {kGameNoticeEnd, &one, 4, 0, 0}, {kGameNoticeStart, &one, 4, 1, 0}, {2, &one, 4, 1, 0},
      {0x100000000ull, &one, 4, 1, 0},
  };
  for (const Case& c : cases) {
    Fake = cFakeGame();
    StageEditState.ClearHistory();
    TestPlayRunning = c.running;
    EXPECT_EQ(OnGameNotice(c.type, c.data, c.size), c.ended) << c.type << " " << c.size;
    EXPECT_EQ(TestPlayRunning, c.ended ? 0 : c.running);
    EXPECT_EQ(Fake.m_nActivations, c.ended);
    EXPECT_EQ(StageEditState.m_nHistoryDepth > 0, c.ended == 1);
  }
  // Without a stage path the history stays empty, the window is activated.
  StageEditState.ClearHistory();
  StageEditState.m_strStagePath.clear();
  TestPlayRunning = 1;
  Fake = cFakeGame();
  EXPECT_EQ(OnGameNotice(kGameNoticeEnd, &one, 4), 1);
  EXPECT_EQ(StageEditState.m_nHistoryDepth, 0);
  EXPECT_EQ(Fake.m_nActivations, 1);
  EXPECT_EQ(TestPlayRunning, 0);
}

}  // namespace
