// The demo stage "Messages" played with scripted keys: the message over
// the hero shows the variables, touching the guide stops the game on its
// message until the decide key, then the sign, the sparks and the sound
// come; the flyer changes its graphic under its looping character effect;
// and the attempt, recorded, plays back with the same state hash at every
// frame.
#include <algorithm>

#include "demo/demo_combat.h"
#include "demo/demo_messages.h"
#include "demo/demo_stages.h"
#include "game/data/game_globals.h"
#include "game/data/game_tables.h"
#include "game/data/replay_file.h"
#include "game/platform/input.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_state_hash.h"
#include "tests/game_runtime/play_driver.h"
#include "tests/support/test_support.h"

namespace {
class MessagesDemoTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    m_SavedDb = Database;
    SystemData.SetDefaults();
    ASSERT_TRUE(WriteDemoStages(".") && WriteCombatStage(".") && WriteMessagesStage("."));
    ASSERT_EQ(1, Database.Load());
    BuildDatabaseTables(AnimeSteps, EffectSteps, CharaEffectTemplates, CharaEffectTemplatesRev,
                        ScrEffectTemplates, ScrEffectTemplatesRev);
    PlayRecordedRequests().clear();
    // Twelve frames of nothing, then the decide key.
    std::vector<unsigned> keys(12, 0);
    keys.push_back(1);
    PlayScriptPauseButtons(keys);
    m_Driver.reset(new cPlayDriver());
  }
  void TearDown() override {
    m_Driver.reset();
    PlayScriptPauseButtons({});
    Database = m_SavedDb;
    BuildDatabaseTables(AnimeSteps, EffectSteps, CharaEffectTemplates, CharaEffectTemplatesRev,
                        ScrEffectTemplates, ScrEffectTemplatesRev);
    cTempDirTest::TearDown();
  }
  static int Requested(const std::string& what) {
    const auto& r = PlayRecordedRequests();
    return (int)std::count(r.begin(), r.end(), what);
  }
  static const cChara* Named(const char* name) {
    for (const cChara& c : CharaList)
      if (c.m_Def.m_Name == name) return &c;
    return nullptr;
  }
  cEdDatabase m_SavedDb;
  std::unique_ptr<cPlayDriver> m_Driver;
};

TEST_F(MessagesDemoTest, MessagesEffectsPictureAndCharaEffects) {
  ASSERT_TRUE(m_Driver->StartDemoStage("Messages"));
  cPlayScene& scene = m_Driver->Scene();
  // The hero's message with its variables, over its head.
  m_Driver->Frame();
  ASSERT_FALSE(scene.m_lstText.empty());
  EXPECT_EQ("コイン 000 ステージ 0", scene.m_lstText.front().m_strText);
  EXPECT_EQ(m_Driver->Hero().m_nSerial, scene.m_lstText.front().m_nOwnerId);
  const cChara* flyer = Named("へんしん");
  ASSERT_NE(nullptr, flyer);
  EXPECT_TRUE(flyer->m_Effect.Running());
  std::vector<int> graphics;
  // Walk right into the guide.
  const int frames = m_Driver->RunUntil([] { return Requested("se 1") > 0; }, 600, kDirRight);
  EXPECT_LT(frames, 600);
  EXPECT_EQ(1, Requested("se 11"));
  EXPECT_EQ(1, Requested("pause 1 12"));
  EXPECT_EQ(1, Requested("se 17"));  // database sound 1
  // The message is gone, the sign stands, the sparks fly (the hero's touch
  // and the guide's).
  for (const cTextObj& t : scene.m_lstText) EXPECT_FALSE(t.m_nKind == kTextMessage && t.m_nPos == 0);
  EXPECT_EQ(1u, scene.m_lstPicture.size());
  EXPECT_EQ(1, PictureSurfaces.Size());
  EXPECT_GE(scene.m_lstEffect.size(), 1u);
  const cChara* guide = Named("案内");
  EXPECT_TRUE(!guide || guide->m_bDying);
  // The flyer waves on and changes its graphic.
  for (int k = 0; k < 150; ++k) {
    m_Driver->Frame();
    if (const cChara* f = Named("へんしん")) graphics.push_back(f->m_nGraphicNo);
  }
  EXPECT_NE(graphics.end(), std::find(graphics.begin(), graphics.end(), 3));
  EXPECT_NE(graphics.end(), std::find(graphics.begin(), graphics.end(), 4));
  ASSERT_NE(nullptr, Named("へんしん"));
  EXPECT_TRUE(Named("へんしん")->m_Effect.Running());
}

TEST_F(MessagesDemoTest, RecordedAttemptPlaysBackWithTheSameHashes) {
  ASSERT_TRUE(m_Driver->StartDemoStage("Messages"));
  cPlayScene& scene = m_Driver->Scene();
  std::vector<uint64_t> recorded;
  for (int k = 0; k < 240; ++k) {
    m_Driver->Frame(k < 200 ? kDirRight : 0, 0);
    recorded.push_back(PlayStateHash(scene));
  }
  ASSERT_EQ(1, Requested("pause 1 12"));
  const std::string path = "user_data\\Messages.qorn_421";
  MakeFolders("user_data");
  ASSERT_EQ(1, ReplayData.Save(path.c_str(), LoadedStage, StageCopy, PlayDataStart));
  m_Driver.reset();
  std::vector<unsigned> keys(12, 0);
  keys.push_back(1);
  PlayScriptPauseButtons(keys);
  PlayData.Reset();
  LoadedStage = cGameStage();
  StageCopy = cGameStage();
  ASSERT_EQ(1, ReplayData.Load(path.c_str(), LoadedStage, StageCopy, PlayData));
  LoadedStagePath = path;
  SceneManager.m_nGameMode = kGameReplay;
  SceneManager.m_nPlayMode = kPlayReplay;
  SceneManager.m_nPrevScene = kSceneTitle;
  cPlayScene replay;
  std::vector<uint64_t> played;
  for (int frame = 0; frame < 400 && played.size() < recorded.size(); ++frame) {
    const bool play = replay.m_nPhase == kPhasePlay;
    replay.Run();
    if (play) played.push_back(PlayStateHash(replay));
  }
  SceneManager.m_nGameMode = kGameFree;
  ASSERT_EQ(recorded.size(), played.size());
  for (size_t k = 0; k < recorded.size(); ++k) ASSERT_EQ(recorded[k], played[k]) << "frame " << k;
}
}  // namespace
