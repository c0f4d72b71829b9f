// The hero in a played stage, stepped frame by frame by the play driver
// through the native seam (play_platform_native.cpp):
// dropped above a floor it falls and lands with the camera on it; dropped
// over a gap it falls out of the stage, dies with "Dead 2" and the stage
// is set up again; crushes and deadly blocks give their death names.
#include <algorithm>
#include <cstring>

#include "game/platform/input.h"
#include "tests/game_runtime/play_driver.h"
#include "tests/support/test_support.h"

namespace {
class HeroFallTest : public cTempDirTest {
 protected:
  // 20 x 15 cells, 4 passes a frame, ground on the bottom row.
  cGameStage Ground() {
    cGameStage s = test_stage::Make(20, 15, 4, 0.5);
    test_stage::Row(s, 0, 19, 14);
    return s;
  }
  std::vector<std::string> Deaths() const {
    std::vector<std::string> out;
    for (const std::string& line : m_Driver->PlayLog())
      if (line.compare(0, 4, "Dead") == 0 || line.compare(0, 6, "Player") == 0) out.push_back(line);
    return out;
  }
  int Count(const std::string& line) const {
    const std::vector<std::string> log = m_Driver->PlayLog();
    return (int)std::count(log.begin(), log.end(), line);
  }
  void SetUp() override {
    cTempDirTest::SetUp();
    m_Driver.reset(new cPlayDriver());
  }
  void TearDown() override {
    m_Driver.reset();
    cTempDirTest::TearDown();
  }
  std::unique_ptr<cPlayDriver> m_Driver;
};

TEST_F(HeroFallTest, DroppedAboveAFloorItLands) {
  cGameStage s = Ground();
  test_stage::Hero(s, 3, 8);  // five cells of air below
  m_Driver->Start(s);
  cPlayDriver& d = *m_Driver;
  ASSERT_EQ(kPhasePlay, d.Scene().m_nPhase);
  const double start = d.Hero().m_dY;
  d.Frame();
  EXPECT_GT(d.Hero().m_dY, start);  // falling
  EXPECT_EQ(1, d.Hero().m_bFalling);
  const int frames = d.RunUntil([&] { return d.Hero().LRUD[kDown] != 0; }, 300);
  EXPECT_LT(frames, 300);
  // On the ground: its bottom on the last row above the floor (row 14).
  EXPECT_EQ((14 + 10) * 32 - 1, int(d.Hero().m_dBottom));
  EXPECT_EQ(0, d.Hero().m_dVY);
  EXPECT_EQ(0, d.Hero().m_bFalling);
  EXPECT_NE(nullptr, d.Hero().m_pFloorCell);
  // It stays there, and the camera stays on the stage's bottom edge.
  d.RunUntil([] { return false; }, 30);
  EXPECT_EQ((14 + 10) * 32 - 1, int(d.Hero().m_dBottom));
  EXPECT_EQ(1, d.Hero().LRUD[kDown]);
  EXPECT_EQ((15 + 10) * 32 - 480, d.Scene().m_ScrollY.m_dPos);
  EXPECT_TRUE(Deaths().empty());
}

TEST_F(HeroFallTest, TheCameraFollowsTheHero) {
  cGameStage s = test_stage::Make(20, 40, 4, 0.5);
  test_stage::Row(s, 0, 19, 39);
  test_stage::Hero(s, 3, 2);
  m_Driver->Start(s);
  cPlayDriver& d = *m_Driver;
  EXPECT_EQ(320, d.Scene().m_ScrollY.m_dPos);  // held at the stage's top
  d.RunUntil([&] { return d.Hero().m_dY > 1000; }, 600);
  const cHero& h = d.Hero();
  EXPECT_EQ(h.m_dY - (240 - (h.m_nH >> 1)), d.Scene().m_ScrollY.m_dPos);
}

TEST_F(HeroFallTest, OverAGapItFallsOutAndTheStageStartsAgain) {
  cGameStage s = Ground();
  s.m_vPlacedBlocks.erase(s.m_vPlacedBlocks.begin() + 2, s.m_vPlacedBlocks.begin() + 5);  // gap at 2..4
  test_stage::Hero(s, 3, 8);
  m_Driver->Start(s);
  cPlayDriver& d = *m_Driver;
  d.RunUntil([&] { return d.Hero().m_bDying != 0; }, 600);
  ASSERT_EQ(1, d.Hero().m_bDying);
  EXPECT_EQ(std::vector<std::string>{"Dead 2"}, Deaths());
  EXPECT_EQ(1, Count("Out SetStage"));
  // The death is shown for a while, then the stage is set up again.
  d.RunUntil([&] { return Count("Out SetStage") == 2; }, 120);
  EXPECT_EQ(2, Count("Out SetStage"));
  EXPECT_EQ(0, d.Hero().m_bDying);
  EXPECT_EQ(std::vector<std::string>{"Dead 2"}, Deaths());
  EXPECT_EQ((8 + 10) * 32 + 8, d.Hero().m_dY);  // back on its start cell
}

TEST_F(HeroFallTest, ABlockItsFactionPassesLetsItFall) {
  cGameStage s = Ground();
  for (cEdBlock& b : s.m_vPlacedBlocks) b.m_NoHitFaction = 1;  // the hero's faction
  test_stage::Hero(s, 3, 8);
  m_Driver->Start(s);
  cPlayDriver& d = *m_Driver;
  d.RunUntil([&] { return d.Hero().m_bDying != 0; }, 600);
  EXPECT_EQ(std::vector<std::string>{"Dead 2"}, Deaths());
}

TEST_F(HeroFallTest, LandingOnADeadlyBlock) {
  cGameStage s = Ground();
  for (cEdBlock& b : s.m_vPlacedBlocks) b.m_BlockType = 2;
  test_stage::Hero(s, 3, 8);
  m_Driver->Start(s);
  cPlayDriver& d = *m_Driver;
  d.RunUntil([&] { return d.Hero().m_bDying != 0; }, 600);
  EXPECT_EQ(std::vector<std::string>{"Dead 4"}, Deaths());
}

TEST_F(HeroFallTest, TheSameInputGivesTheSameFrames) {
  // The hero's body frame by frame, bit for bit, over two plays of a stage
  // with a fall, a landing and a death.
  cGameStage s = Ground();
  s.m_vPlacedBlocks.erase(s.m_vPlacedBlocks.begin() + 6, s.m_vPlacedBlocks.begin() + 8);
  test_stage::Hero(s, 3, 2);
  std::vector<double> plays[2];
  for (auto& trace : plays) {
    m_Driver.reset(new cPlayDriver());
    m_Driver->Start(s);
    for (int frame = 0; frame < 200; ++frame) {
      m_Driver->Frame(frame % 50 < 25 ? kDirRight : 0, 0);
      trace.push_back(m_Driver->Hero().m_dX);
      trace.push_back(m_Driver->Hero().m_dY);
      trace.push_back(m_Driver->Hero().m_dVY);
    }
  }
  ASSERT_EQ(plays[0].size(), plays[1].size());
  EXPECT_EQ(0, std::memcmp(plays[0].data(), plays[1].data(), plays[0].size() * sizeof(double)));
}

TEST_F(HeroFallTest, CrushedBetweenBlocks) {
  cGameStage s = Ground();
  test_stage::Hero(s, 3, 13);
  m_Driver->Start(s);
  cPlayDriver& d = *m_Driver;
  d.Frame();
  const double x = d.Hero().m_dX, y = d.Hero().m_dY;
  // Blocks appear in the hero's cell and on both sides of it: pushed out
  // to the right and back to the left, it touches both sides at once.
  for (int cx = 2; cx <= 4; ++cx) {
    cBlockCell& cell = d.Scene().CellAt(cx + 10, 13 + 10);
    cell.m_nGraphic = 1;
    cell.m_nType = 1;
  }
  d.Frame();
  EXPECT_EQ((std::vector<std::string>{"Player[P1].LRUD = 1,1,0,1", "Dead SP"}), Deaths());
  EXPECT_EQ(1, d.Hero().m_bDying);
  // The body box is back where the pass began.
  EXPECT_EQ(x, d.Hero().m_dX);
  EXPECT_EQ(y, d.Hero().m_dY);
}
}  // namespace
