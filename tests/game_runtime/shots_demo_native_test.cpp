// The demo project's shot stage (Stage08) played natively: X fires a shot
// ahead of the hero and three of them bring the target down; C swings the
// sword; the turret aims at a hero that comes near, and the summoner calls
// its walker.
#include "editor/data/database.h"
#include "game/data/game_globals.h"
#include "game/platform/input.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/shot.h"
#include "tests/game_runtime/play_driver.h"
#include "tests/support/test_support.h"

namespace {
enum { kButtonFire = 2, kButtonSword = 4 };

class ShotDemoTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    m_Saved = Database;
  }
  void TearDown() override {
    Database = m_Saved;
    cTempDirTest::TearDown();
  }
  cEdDatabase m_Saved;
};

int CountShots(cPlayScene& scene, int kind_shot) {
  int n = 0;
  for (const cShot& s : scene.m_lstShot) n += s.m_bShot == kind_shot;
  return n;
}

TEST_F(ShotDemoTest, Stage08TheHeroShootsTheTargetDownAndSwings) {
  cPlayDriver d;
  ASSERT_TRUE(d.StartDemoStage("Stage08"));
  ASSERT_TRUE(Database.Load());  // the demo's sword type
  d.RunUntil([] { return false; }, 30);
  ASSERT_EQ(0, CountShots(d.Scene(), 1));
  const size_t charas = CharaList.size();
  // Three presses, a third of a second apart.
  for (int press = 0; press < 3; ++press) {
    d.Frame(0, kButtonFire);
    if (press == 0) {
      ASSERT_EQ(1, CountShots(d.Scene(), 1));
      const cShot& s = d.Scene().m_lstShot.front();
      EXPECT_GT(s.m_dX, d.Hero().m_dRight);  // ahead of the hero
      EXPECT_GT(s.m_dVx, 0);
    }
    d.RunUntil([] { return false; }, 20);
  }
  d.RunUntil([] { return false; }, 60);
  EXPECT_EQ(charas - 1, CharaList.size());  // the target fell
  EXPECT_EQ(100, PlayData.m_nScore);
  d.Frame(0, kButtonSword);
  EXPECT_EQ(1, CountShots(d.Scene(), 0));
}

TEST_F(ShotDemoTest, Stage08TheTurretAimsAtTheHeroAndTheSummonerCalls) {
  cPlayDriver d;
  ASSERT_TRUE(d.StartDemoStage("Stage08"));
  const size_t charas = CharaList.size();
  // Walk right until the turret's shots come.
  int frames = d.RunUntil([&] { return CountShots(d.Scene(), 1) > 0; }, 600, kDirRight);
  ASSERT_LT(frames, 600);
  const cShot& s = d.Scene().m_lstShot.front();
  EXPECT_EQ(1, s.m_nCtrl);
  EXPECT_LT(s.m_dVx, 0);  // toward the hero on its left
  d.RunUntil([&] { return CharaList.size() > charas; }, 600, kDirRight);
  EXPECT_GT(CharaList.size(), charas);
}
}  // namespace
