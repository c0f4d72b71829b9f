// The demo stage Dense played natively, as the drawing benchmark plays it:
// after two seconds its view holds 200 characters and about 500 shots, its
// wave runs, and every frame draws the view's blocks, three layers and the
// status window.
#include <algorithm>

#include "editor/data/database.h"
#include "game/data/game_globals.h"
#include "game/data/game_tables.h"
#include "game/runtime/look_platform.h"
#include "tests/game_runtime/play_driver.h"
#include "tests/support/test_support.h"

namespace {
class DenseDemoTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    m_Saved = Database;
  }
  void TearDown() override {
    LookRecording(false);
    Database = m_Saved;
    BuildDatabaseTables(AnimeSteps, EffectSteps, CharaEffectTemplates, CharaEffectTemplatesRev,
                        ScrEffectTemplates, ScrEffectTemplatesRev);
    cTempDirTest::TearDown();
  }
  cEdDatabase m_Saved;
};

TEST_F(DenseDemoTest, AViewFullOfObjects) {
  cPlayDriver d;
  // On the project's database, which holds the stage's screen effects.
  ASSERT_TRUE(d.StartDemoStageOnItsDatabase("Dense"));
  for (int i = 0; i < 120; ++i) d.Frame();
  cPlayScene& s = d.Scene();
  EXPECT_EQ(200, (int)CharaList.size());
  EXPECT_GE((int)s.m_lstShot.size(), 450);
  EXPECT_LE((int)s.m_lstShot.size(), 600);
  ASSERT_EQ(1, s.m_ScrEffect.Running());
  EXPECT_EQ(6, s.m_ScrEffect.m_pEntry->m_nType);
  LookRecording(true);
  for (int i = 55; i < 58; ++i) LookSetSurfaceSize(0, i, 640, 480);
  d.Frame();
  const std::vector<std::string>& drawn = LookRecord();
  auto count = [&](const std::string& prefix) {
    return (int)std::count_if(drawn.begin(), drawn.end(),
                              [&](const std::string& l) { return l.compare(0, prefix.size(), prefix) == 0; });
  };
  // 21 x 16 cells under a view that may stand between cells: at least the
  // 20 x 15 of the screen.
  EXPECT_GE(count("blt -1 ") - count("blt -1 0 0 640"), 300);
  EXPECT_EQ(1, count("wave "));
  EXPECT_EQ(1, count("blt -1 0 0 640 20 46 0 0 0"));  // the status window
}
}  // namespace
