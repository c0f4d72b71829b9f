// The hero's sight mask: what each sight kind builds on surfaces 65 and 66,
// a sight of 0 dark all over, a failed creation that fills nothing, and
// where the frame's window into the mask starts for the hero's place and
// facing.
#include "game/runtime/sight_mask.h"

#include <string>
#include <vector>

#include "common/platform.h"
#include "game/data/game_globals.h"
#include "game/runtime/hero.h"
#include "game/runtime/look_platform.h"
#include "tests/game_runtime/play_driver.h"
#include "tests/support/test_support.h"

namespace {
using Lines = std::vector<std::string>;

TEST(SightMask, WindowFollowsTheHero) {
  // Sight 192: mask 1664 x 1344; a 32 x 32 picture at (304, 224).
  struct Case {
    int kind, left, top, right, sx, sy;
  } cases[] = {
      {kSightDisc, 304, 224, 1, 512, 432},  // the hole's centre on the picture's centre
      {kSightSquare, 304, 224, 0, 512, 432},
      {kSightDiscAhead, 304, 224, 1, 336, 432},    // 192 - 16 dots ahead to the right
      {kSightSquareAhead, 304, 224, 0, 688, 432},  // and to the left
      {kSightDisc, -5000, 224, 1, 1024, 432},      // limited to the mask
      {kSightDisc, 304, 5000, 1, 512, 0},
  };
  for (const Case& c : cases) {
    int sx = -1, sy = -1;
    SightMaskSource(c.kind, SightMaskWidth(192), SightMaskHeight(192), 32, 32, c.left, c.top, c.right, 192,
                    &sx, &sy);
    EXPECT_EQ(c.sx, sx) << c.kind << " " << c.left;
    EXPECT_EQ(c.sy, sy) << c.kind << " " << c.top;
  }
}

class SightMaskTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    m_Driver.reset(new cPlayDriver());
    cGameStage s = test_stage::Make(20, 15);
    test_stage::Hero(s, 5, 5);
    m_Driver->Start(s);
    LookRecording(true);
  }
  void TearDown() override {
    LookRecording(false);
    m_Driver.reset();
    cTempDirTest::TearDown();
  }
  Lines Build(int kind, int sight) {
    Player[P1].m_Def.m_SightShape = (uint8_t)kind;
    Player[P1].m_nSight = sight;
    LookRecord().clear();
    m_Driver->Scene().CreateSightMask();
    return LookRecord();
  }
  std::unique_ptr<cPlayDriver> m_Driver;
};

TEST_F(SightMaskTest, MaskPerKind) {
  const Lines start = {"release 65", "release 66"};
  auto with = [&](Lines tail) {
    Lines all = start;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  EXPECT_EQ(with({"create 65 1280 960", "fill 65 0 0 1280 960 16"}), Build(kSightDisc, 0));  // dark all over
  for (int kind : {kSightSquare, kSightSquareAhead})
    EXPECT_EQ(with({"create 65 1344 1024", "fill 65 0 0 1344 1024 16", "fill 65 640 480 64 64 0"}),
              Build(kind, 32))
        << kind;
  // The same disc serves both disc kinds; the shift ahead comes when drawing.
  for (int kind : {kSightDisc, kSightDiscAhead})
    EXPECT_EQ(with({"create 65 1344 1024", "fill 65 0 0 1344 1024 16", "create 66 64 64",
                    "fill 66 0 0 64 64 0", "circle 65 672 512 32 66 32 32"}),
              Build(kind, 32))
        << kind;
}

TEST_F(SightMaskTest, AFailedCreationFillsNothing) {
  const int closes = SysRecordedCloseRequests();
  LookFailCreate(kSightMaskSurface);
  EXPECT_EQ((Lines{"release 65", "release 66", "create 65 1344 1024"}), Build(kSightDisc, 32));
  LookRecording(true);
  LookFailCreate(kSightHoleSurface);
  EXPECT_EQ((Lines{"release 65", "release 66", "create 65 1344 1024", "fill 65 0 0 1344 1024 16",
                   "create 66 64 64"}),
            Build(kSightDisc, 32));
  // Each failure shows the out-of-memory box and asks the window to close.
  EXPECT_EQ(closes + 2, SysRecordedCloseRequests());
}

TEST_F(SightMaskTest, DrawnOverTheFrameOnlyForALimitedSight) {
  Build(kSightDisc, 32);
  cHero& hero = Player[P1];
  hero.m_Def.m_SightShape = kSightAll;
  LookRecord().clear();
  hero.DrawSightMask();
  EXPECT_EQ(Lines{}, LookRecord());
  hero.m_Def.m_SightShape = kSightDisc;
  hero.UpdateScreenRect();
  int sx, sy;
  SightMaskSource(kSightDisc, 1344, 1024, hero.m_nGfxW, hero.m_nGfxH, hero.m_rcScreen[0], hero.m_rcScreen[1],
                  1, 32, &sx, &sy);
  hero.DrawSightMask();
  EXPECT_EQ(Lines{"blt -1 0 0 640 480 65 " + std::to_string(sx) + " " + std::to_string(sy) + " 1"},
            LookRecord());
}
}  // namespace
