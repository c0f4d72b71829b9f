// The hero: its body from the stage's hero ranges, walking and flying, the
// camera that follows it (not under auto-scroll), and its moves: a flying
// hero stays in the scroll range, a walking one below the stage gives 7.
#include "tests/game_runtime/runtime_fixture.h"

namespace {
class HeroTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    cRuntimeFixture::SetUp();
    Player.resize(1);
  }
  cHero& Hero(int flight = 0, int scale = 1) {
    cEdChara def;
    def.m_Control = 0;
    def.m_Flight = (uint8_t)flight;
    def.m_Giant = (int8_t)scale;
    def.m_FaceRight = 0;
    cHero& h = Player[P1];
    h.Setup(0, def, 400, 400);
    h.PlaceAtCell(5, 5);
    return h;
  }
};

TEST_F(HeroTest, BodyFromTheStageRanges) {
  cHero& walker = Hero(0);
  EXPECT_EQ(16, walker.m_nW);
  EXPECT_EQ(24, walker.m_nH);
  EXPECT_EQ(8, walker.m_nGfxOffX);
  EXPECT_EQ(8, walker.m_nGfxOffY);  // standing on the picture's bottom
  EXPECT_EQ(0, walker.m_bFloat);
  EXPECT_EQ(0, walker.m_bRight);
  EXPECT_EQ(&Input.At(0), walker.m_pInput);
  EXPECT_EQ(320 + 5 * 32 + 8 + 0.5, walker.m_dX);
  EXPECT_EQ(320 + 5 * 32 + 31, walker.m_dBottom);
  // Hit boxes centred on the picture cell: against items 16 x 16.
  EXPECT_EQ(0, walker.m_HitItem.m_nOffX);
  EXPECT_EQ(0, walker.m_HitItem.m_nOffY);
  EXPECT_EQ(16, walker.m_HitItem.m_nW);
  cHero& flyer = Hero(2);
  EXPECT_EQ(16, flyer.m_nH);
  EXPECT_EQ(8, flyer.m_nGfxOffY);  // centred
  EXPECT_EQ(1, flyer.m_bFloat);
  EXPECT_EQ(kBlockHit, flyer.m_cBlockMode);
  // Twice the size: the picture grows up from the feet.
  cHero& giant = Hero(0, 2);
  EXPECT_EQ(32, giant.m_nW);
  EXPECT_EQ(48, giant.m_nH);
  EXPECT_EQ(320 + 5 * 32 + 31, giant.m_dBottom);
}

TEST_F(HeroTest, SetFlyingAtRunTime) {
  cHero& h = Hero(2);
  h.m_nFlyChange = 0;
  h.m_dVX = h.m_dVY = h.m_dInertiaX = 1;
  h.SetFlying(0, 1);
  EXPECT_EQ(2, h.m_nFlyChange);
  EXPECT_EQ(0, h.m_dVX + h.m_dVY + h.m_dInertiaX);
  EXPECT_EQ(24, h.m_nH);
  h.m_nFlyChange = 0;
  h.SetFlying(0, 1);  // no change of the gravity state
  EXPECT_EQ(0, h.m_nFlyChange);
}

TEST_F(HeroTest, TheCameraFollowsUnlessItScrollsByItself) {
  LoadedStage = test_stage::Make(60, 40, 1, 0.5);
  Build(LoadedStage);
  cHero& h = Hero(0);
  h.m_dX = 1000;
  h.AfterMoveX();
  EXPECT_EQ(1000 - (320 - 8), m_Scene.m_ScrollX.m_dPos);
  h.m_dY = 900;
  h.AfterMoveY();
  EXPECT_EQ(900 - (240 - 12), m_Scene.m_ScrollY.m_dPos);
  h.m_dX = 330;  // near the stage's edge the view stops at the scroll range
  h.AfterMoveX();
  EXPECT_EQ(320, m_Scene.m_ScrollX.m_dPos);
  m_Scene.m_ScrollX.m_bAuto = 1;
  h.m_dX = 1000;
  h.AfterMoveX();
  EXPECT_EQ(320, m_Scene.m_ScrollX.m_dPos);
}

TEST_F(HeroTest, MovesInY) {
  cHero& walker = Hero(0);
  walker.m_dY = 320 + 15 * 32 - 20;  // the bottom below the stage
  walker.m_dVY = 5;
  EXPECT_EQ(7, walker.StepY());
  cHero& flyer = Hero(2);
  m_Scene.m_ScrollY.SetLimits(2, 10, 1, 1);  // scroll range 384..671
  flyer.m_dY = 660;
  flyer.m_dVY = 6;
  EXPECT_EQ(0, flyer.StepY());
  EXPECT_EQ(672 - 16, flyer.m_dY);
  // Knock-back replaces the x speed; inertia decelerates by the friction.
  flyer.m_dKnockX = -2;
  flyer.m_dVX = 1;
  const double x = flyer.m_dX;
  flyer.StepX();
  EXPECT_EQ(x - 2, flyer.m_dX);
}
}  // namespace
