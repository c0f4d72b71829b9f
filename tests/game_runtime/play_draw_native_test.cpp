// The drawing pass of a played stage, as the native side records it: the
// Z layers and the unlayered order, the pause shortcut, dying characters
// leaving in the frame their animation ends (frozen too), and what the end
// of the hero's dying wait leads to: a retry, the miss menu, game over or
// the replay's restart.
#include "tests/game_runtime/combat_stage.h"

#include <algorithm>
#include <functional>

#include "game/data/game_globals.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "tests/support/test_support.h"

namespace {
using namespace combat;

class PlayDrawTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SystemData.SetDefaults();
    m_Driver.reset(new cPlayDriver());
    PlayRecordDrawing(true);
  }
  void TearDown() override {
    PlayRecordDrawing(false);
    m_Driver.reset();
    CharaEffectTemplates.clear();
    CharaEffectTemplatesRev.clear();
    cTempDirTest::TearDown();
  }
  // The objects drawn by one frozen drawing.
  std::vector<std::string> Drawn(int in_play = 0) {
    PlayDrawRecord().clear();
    m_Driver->Scene().Draw(in_play, 1, 0, 1);
    return PlayDrawRecord();
  }
  static std::string Name(const char* what, int serial) {
    return std::string(what) + " " + std::to_string(serial);
  }
  int SetUps() const {
    const std::vector<std::string> log = m_Driver->PlayLog();
    return (int)std::count(log.begin(), log.end(), "Out SetStage");
  }
  std::unique_ptr<cPlayDriver> m_Driver;
};

TEST_F(PlayDrawTest, ZLayersAndTheUnlayeredOrder) {
  for (int use_z : {1, 0}) {
    SCOPED_TRACE(use_z);
    cGameStage s = Arena();
    s.m_bUseZ = use_z;
    HeroDef(s).m_Z = 2;
    Chara(s, 6, 13).m_Z = 2;
    Chara(s, 8, 13).m_Z = 0;
    Item(s, 10, 13, 2, 0).m_Z = 1;
    m_Driver->Start(s);
    const int first = CharaList.front().m_nSerial, second = CharaList.back().m_nSerial;
    const int item = ItemList.front().m_nSerial;
    const std::vector<std::string> z = {"layers 0",         "blocks 0", Name("chara", second),
                                        Name("item", item), "hero",     Name("chara", first),
                                        "layers 1",         "blocks 1", "footer 26"};
    const std::vector<std::string> flat = {"layers 0",         "blocks 0",           "hero",
                                           Name("item", item), Name("chara", first), Name("chara", second),
                                           "layers 1",         "blocks 1",           "footer 26"};
    EXPECT_EQ(use_z ? z : flat, Drawn());
    m_Driver.reset(new cPlayDriver());
  }
}

TEST_F(PlayDrawTest, PausingCanHideTheObjects) {
  cGameStage s = Arena();
  Chara(s, 6, 13);
  m_Driver->Start(s);
  m_Driver->Scene().m_nPhase = kPhasePause;
  SystemData.m_bHideOnPause = 1;
  // The objects are hidden, the pause menu is not.
  const std::string menu = "phase " + std::to_string(kPhasePause);
  EXPECT_EQ((std::vector<std::string>{"layers 0", "layers 1", menu}), Drawn());
  SystemData.m_bHideOnPause = 0;
  EXPECT_EQ(8u, Drawn().size());
  EXPECT_EQ(menu, Drawn().back());
}

TEST_F(PlayDrawTest, ADyingCharacterLeavesInTheFrameItsAnimationEnds) {
  // CharaEffect 1 blinks for 1 tenth of a second: 6 drawn frames, then its
  // value passes the end.
  static cEdCharaEffect blink;
  blink.m_nType = 6;
  CharaEffectTemplates.assign(2, cCharaEffectPreset());
  CharaEffectTemplates[1].m_nIndex = 1;
  CharaEffectTemplates[1].m_pEntry = &blink;
  CharaEffectTemplates[1].m_nEnd = 1;
  CharaEffectTemplates[1].m_dStep = 1.0 / 6;
  CharaEffectTemplatesRev = CharaEffectTemplates;
  cGameStage s = Arena();
  Chara(s, 6, 13).m_DeathEffect = 1;
  Chara(s, 8, 13);
  m_Driver->Start(s);
  cChara& with_effect = CharaList.front();
  const int serial = with_effect.m_nSerial;
  for (cChara& c : CharaList) EXPECT_EQ(0, c.Kill());
  // Without an effect it leaves at once, even in a frozen frame.
  std::vector<std::string> drawn = Drawn();
  EXPECT_EQ(1u, CharaList.size());
  EXPECT_NE(drawn.end(), std::find(drawn.begin(), drawn.end(), Name("dying", serial)));
  // Frozen frames keep the effect where it is.
  for (int i = 0; i < 20; ++i) Drawn();
  ASSERT_EQ(1u, CharaList.size());
  // Drawn frames of play step it; the seventh ends it and removes it.
  int frames = 0;
  while (!CharaList.empty() && frames < 20) {
    m_Driver->Scene().Draw(1, 0, 1, 1);
    ++frames;
  }
  EXPECT_EQ(7, frames);
}

TEST_F(PlayDrawTest, AfterTheDyingWait) {
  enum { kRetry, kMissMenu, kGameOver, kReplay };
  for (int outcome : {kRetry, kMissMenu, kGameOver, kReplay}) {
    SCOPED_TRACE(outcome);
    cGameStage s = Arena();
    m_Driver->Start(s);
    cPlayDriver& d = *m_Driver;
    if (outcome == kMissMenu || outcome == kGameOver) {
      TestPlayMode = SingleStage = 0;
      SceneManager.m_nPlayMode = kPlayStory;
      SystemData.m_bReturnToMap = 1;
      PlayData.m_nLives = outcome == kMissMenu ? 1 : 0;
    }
    d.Scene().KillHero(d.Hero());
    ASSERT_EQ(1, d.Hero().m_bDying);
    const int set_ups = SetUps();
    int frames = 0;
    if (outcome == kReplay) {
      // Drawn as the play frame draws, in the replay game mode.
      SceneManager.m_nGameMode = kGameReplay;
      while (d.Hero().m_bDying && frames < 100) {
        d.Scene().Draw(1, 0, 1, 1);
        ++frames;
      }
      SceneManager.m_nGameMode = kGameFree;
    } else {
      frames = d.RunUntil([&] { return d.Scene().m_nPhase != kPhasePlay; }, 100);
    }
    EXPECT_EQ(60, frames);
    switch (outcome) {
      case kRetry:
      case kReplay:
        EXPECT_EQ(kPhaseReady, d.Scene().m_nPhase);
        EXPECT_EQ(set_ups + 1, SetUps());
        EXPECT_EQ(0, d.Hero().m_bDying);
        break;
      case kMissMenu:
        EXPECT_EQ(kPhaseMissMenu, d.Scene().m_nPhase);
        EXPECT_EQ(set_ups, SetUps());
        break;
      case kGameOver:
        EXPECT_EQ(kPhaseGameOver, d.Scene().m_nPhase);
        break;
    }
    m_Driver.reset(new cPlayDriver());
  }
}

// What follows the dying wait waits for the player, and the frozen frames
// drawn meanwhile show the hero as it lies without ending its wait again:
// the phase, the lives and the miss menu's cursor stay as the player left
// them. So game over's decide key leads through the fade-out to the title,
// the pause menu opened over game over stays open, and the miss menu keeps
// its lives and lets its cursor reach "back to the map".
TEST_F(PlayDrawTest, FrozenFramesAfterTheDyingWaitLeaveThePhase) {
  enum { kGameOverLives = 0, kMissMenuLives = 3 };
  struct Case {
    const char* what;
    int lives;
    std::function<void(cPlayDriver&)> act;
    int phase, lives_after, next_scene;
  } cases[] = {
      {"game over's decide key, then the fade-out's drawing", kGameOverLives,
       [](cPlayDriver& d) {
         d.Frame(0, 1);
         d.Scene().Draw(0, 1, 0, 1);
       },
       kPhaseFadeOut, 0, kSceneTitle},
      {"the pause menu over game over, the objects shown behind it", kGameOverLives,
       [](cPlayDriver& d) {
         SystemData.m_bHideOnPause = 0;
         cPlayScene& scene = d.Scene();
         scene.m_nPausedPhase = scene.m_nPhase;
         scene.m_nPausedStep = scene.m_nStep;
         scene.m_nStep = 0;
         scene.m_nPhase = kPhasePause;
         for (int i = 0; i < 5; ++i) d.Frame();
       },
       kPhasePause, 0, -1},
      {"the miss menu standing", kMissMenuLives, [](cPlayDriver& d) { d.RunUntil([] { return false; }, 30); },
       kPhaseMissMenu, kMissMenuLives - 1, -1},
      {"the miss menu's second entry", kMissMenuLives,
       [](cPlayDriver& d) {
         d.Frame(kDirDown);
         for (int i = 0; i < 5; ++i) d.Frame();
         d.Frame(0, 1);
       },
       kPhaseFadeOut, kMissMenuLives - 1, kSceneWorldMap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_Driver.reset(new cPlayDriver());
    cPlayDriver& d = *m_Driver;
    d.Start(Arena());
    TestPlayMode = SingleStage = 0;
    SceneManager.m_nPlayMode = kPlayStory;
    SceneManager.m_nGameMode = kGameNew;
    SceneManager.m_nNextScene = -1;
    SystemData.m_bReturnToMap = 1;
    PlayData.m_nLives = c.lives;
    d.Scene().KillHero(d.Hero());
    d.RunUntil([&] { return d.Scene().m_nPhase != kPhasePlay; }, 100);
    ASSERT_EQ(c.lives ? kPhaseMissMenu : kPhaseGameOver, d.Scene().m_nPhase);
    c.act(d);
    EXPECT_EQ(c.phase, d.Scene().m_nPhase);
    EXPECT_EQ(c.lives_after, PlayData.m_nLives);
    if (c.next_scene >= 0) {
      EXPECT_EQ(c.next_scene, SceneManager.m_nNextScene);
    }
    EXPECT_EQ(1, d.Hero().m_bDying);
  }
  SceneManager.m_nGameMode = kGameFree;
}
}  // namespace
