// The demo stage Looks played natively: its layers draw back to front with
// the clouds drifting, its marked blocks show their marks (but not the one
// only the Editor shows), the block whose condition holds is drawn and the
// other is not, the status window and the time are drawn, and the warning
// sounds once a second from 115 s down. The hero's keys start the circle
// and the shake, tint the screen red and fade the tint back.
#include <algorithm>

#include "editor/data/database.h"
#include "game/data/game_globals.h"
#include "game/data/game_tables.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_platform.h"
#include "tests/game_runtime/play_driver.h"
#include "tests/support/test_support.h"

namespace {
class LooksDemoTest : public cTempDirTest {
 protected:
  void TearDown() override {
    LookRecording(false);
    cTempDirTest::TearDown();
  }
};

int Count(const std::vector<std::string>& lines, const std::string& prefix) {
  return (int)std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.compare(0, prefix.size(), prefix) == 0; });
}

TEST_F(LooksDemoTest, LayersBlocksStatusAndWarning) {
  cPlayDriver d;
  ASSERT_TRUE(d.StartDemoStage("Looks"));
  LookRecording(true);
  for (int i = 0; i < 4; ++i) LookSetSurfaceSize(0, 55 + i, i == 3 ? 128 : i == 2 ? 320 : 640, 480);
  d.Frame();
  const std::vector<std::string> frame = LookRecord();
  // The colour layer, the two picture layers keyed, the front layer after the blocks.
  ASSERT_GE(frame.size(), 4u);
  EXPECT_EQ("fill -1 0 0 640 480 201", frame[0]);
  auto at = [&](const std::string& line) {
    return (int)(std::find(frame.begin(), frame.end(), line) - frame.begin());
  };
  const int hills = at("blt -1 0 0 640 480 56 0 0 1"),
            clouds = at("blt -1 0 0 1 480 57 319 0 1");  // drifted by a dot
  EXPECT_LT(hills, clouds);
  EXPECT_LT(clouds, (int)frame.size());
  // Marks 1-5 on sheet 43 at (0, 32 m); the Editor's mark 6 is not drawn.
  for (int m = 1; m <= 6; ++m)
    EXPECT_EQ(m <= 5 ? 1 : 0, Count(frame, "blt -1 " + std::to_string(32 * (6 + 2 * (m - 1))) +
                                               " 320 32 32 43 0 " + std::to_string(32 * m) + " 1"))
        << m;
  // The grass in front comes after the blocks in front of the objects.
  const int grass = at("blt -1 0 0 128 480 58 0 0 1");
  EXPECT_GT(grass, clouds);
  EXPECT_LT(grass, (int)frame.size());
  EXPECT_EQ(1, Count(frame, "blt -1 0 0 640 20 46 0 0 0"));  // the status window
  EXPECT_EQ(1, Count(frame, "number 272 24 32 32 51 0 160 120 3 1"));
  // Condition blocks: graphic 4 at stage cells (20, 8) and (22, 8); the
  // first one is drawn and latched.
  const cPlayScene& s = d.Scene();
  EXPECT_EQ(1, StageBlocks[(20 + 10) + ((8 + 10) << s.m_ScrollX.m_nShift)].m_bLatch);
  EXPECT_EQ(0, StageBlocks[(22 + 10) + ((8 + 10) << s.m_ScrollX.m_nShift)].m_bLatch);
  // The clouds drift one dot a frame.
  const double offset = d.Scene().m_dLayerOffset[2][0];
  d.Frame();
  EXPECT_DOUBLE_EQ(offset - 1 < 0 ? offset + 319 : offset - 1, d.Scene().m_dLayerOffset[2][0]);
  // Warnings: one a second from 115 down.
  PlayRecordedRequests().clear();
  d.RunUntil([&] { return d.Scene().m_nTimeLeft <= 113; }, 60 * 8);
  d.Frame();
  const std::vector<std::string>& r = PlayRecordedRequests();
  EXPECT_EQ(3, (int)std::count(r.begin(), r.end(), "se 13"));  // at 115, 114 and 113
}

TEST_F(LooksDemoTest, KeysStartScreenEffectsAndColours) {
  enum { kA = 16, kS = 32, kD = 64, kF = 128 };
  const cEdDatabase saved = Database;
  cPlayDriver d;
  // On the project's database, which holds the stage's screen effects.
  ASSERT_TRUE(d.StartDemoStageOnItsDatabase("Looks"));
  LookRecording(true);
  cPlayScene& s = d.Scene();
  d.Frame(0, kA);
  d.Frame();
  ASSERT_EQ(1, s.m_ScrEffect.Running());
  EXPECT_EQ(10, s.m_ScrEffect.m_pEntry->m_nType);
  LookRecord().clear();
  d.Frame();
  // The disc of 95 dots around the hero, the rest colour 16.
  EXPECT_EQ(1, Count(LookRecord(), "copyframe 67"));
  EXPECT_EQ(1, Count(LookRecord(), "circleclip "));
  // It holds for 3 s and ends.
  d.RunUntil([&] { return !s.m_ScrEffect.Running(); }, 60 * 4);
  EXPECT_EQ(0, s.m_ScrEffect.Running());
  d.Frame(0, kF);
  d.Frame();
  ASSERT_EQ(1, s.m_ScrEffect.Running());
  EXPECT_EQ(2, s.m_ScrEffect.m_pEntry->m_nType);
  // Red at 60 % in 18 frames (DirectDraw at 8 bits natively), then back.
  d.Frame(0, kS);
  d.RunUntil([&] { return !s.m_ScreenColor.m_bActive; }, 60);
  EXPECT_EQ(255, s.m_ScreenColor.m_Color[0]);
  EXPECT_EQ(102, s.m_ScreenColor.m_nLevel);  // trunc(255 - 60 x 2.55)
  d.Frame(0, kD);
  d.RunUntil([&] { return !s.m_ScreenColor.m_bActive; }, 60);
  EXPECT_EQ(255, s.m_ScreenColor.m_nLevel);
  s.m_ScrEffect = cScrEffectRun();
  Database = saved;
  BuildDatabaseTables(AnimeSteps, EffectSteps, CharaEffectTemplates, CharaEffectTemplatesRev,
                      ScrEffectTemplates, ScrEffectTemplatesRev);
}
}  // namespace
