// The hero moved by its flows on small stages played frame by frame: the
// jump types with the jump key (full jump, cut rise, no second jump while
// held, a ceiling ends the rise), the camera under horizontal auto-scroll,
// and the spring, no-jump and conveyor ground. Native only: the play frames
// draw, and the Windows build draws on the display.
#include <algorithm>

#include "editor/data/command.h"
#include "editor/data/flow.h"
#include "game/platform/input.h"
#include "game/runtime/movement_ops.h"
#include "tests/game_runtime/runtime_fixture.h"
#include "tests/support/test_support.h"

namespace {
enum { kButton1Key = 11, kRightKey = 2 };

// Button 1 starts a jump of the type; heights in half blocks.
cEdFlow JumpFlow(int type, int high, int speed_high = 0, int speed_low = 0, int low = 0) {
  cEdFlow f;
  f.m_KeyConditions = {test_stage::KeyHeld(kButton1Key)};
  cEdCommand c = NewCommand(0, kCmdJump);
  c.m_Params[0] = type, c.m_Params[1] = speed_high, c.m_Params[2] = high;
  c.m_Params[3] = speed_low, c.m_Params[4] = low;
  f.m_Commands = {c};
  return f;
}

// Right walks at speed tenths of a dot a frame.
cEdFlow WalkFlow(int speed) {
  cEdFlow f;
  f.m_KeyConditions = {test_stage::KeyHeld(kRightKey)};
  f.m_HoldRepeat = 1;
  cEdCommand c = NewCommand(0, kCmdMove);
  c.m_Time = 1, c.m_Move->m_Direction = kMoveRight, c.m_Move->m_Speed = int16_t(speed);
  f.m_Commands = {c};
  return f;
}

// A 30 x 15 stage with ground on row 13 and the hero standing at column 3.
cGameStage GroundStage(const cVector<cEdFlow>& flows) {
  cGameStage s = test_stage::Make(30, 15, 4, 0.5);
  test_stage::Row(s, 0, 29, 13);
  cEdChara& hero = test_stage::Hero(s, 3, 12);
  hero.m_FixedDir = 0;
  hero.m_Flows = flows;
  return s;
}

class HeroMovesTest : public cTempDirTest {
 protected:
  // Starts the stage and lets the hero settle on the ground.
  cHero& Play(const cGameStage& stage) {
    m_Driver.Start(stage);
    m_Driver.RunUntil([] { return false; }, 10);
    return m_Driver.Hero();
  }
  // Frames of input; the highest point (smallest bottom) reached.
  int Run(int frames, uint16_t dir, uint16_t buttons) {
    int top = int(m_Driver.Hero().m_dBottom);
    for (int i = 0; i < frames; ++i) {
      m_Driver.Frame(dir, buttons);
      top = std::min(top, int(m_Driver.Hero().m_dBottom));
    }
    return top;
  }
  cPlayDriver m_Driver;
};

TEST_F(HeroMovesTest, TypeZeroJumpsFullWhateverTheKey) {
  // Type 1 held throughout and type 0 pressed for one frame reach the same top.
  cHero& h1 = Play(GroundStage({JumpFlow(1, 6)}));
  const int ground = int(h1.m_dBottom);
  const int full = ground - Run(80, 0, 1);
  EXPECT_NEAR(full, 6 * 16, 8);
  cHero& h0 = Play(GroundStage({JumpFlow(0, 6)}));
  int top = std::min(ground, Run(1, 0, 1));
  top = std::min(top, Run(80, 0, 0));
  EXPECT_EQ(full, ground - top);
  EXPECT_EQ(ground, int(h0.m_dBottom));
  // Type 1 pressed for one frame: a cut rise, far lower.
  Play(GroundStage({JumpFlow(1, 6)}));
  top = std::min(ground, Run(1, 0, 1));
  top = std::min(top, Run(80, 0, 0));
  EXPECT_LT(ground - top, full / 3);
  EXPECT_GT(ground - top, 0);
}

TEST_F(HeroMovesTest, HeldThroughLandingGivesNoSecondJump) {
  cHero& h = Play(GroundStage({JumpFlow(1, 4)}));
  int takeoffs = 0, was_rising = 0;
  for (int i = 0; i < 240; ++i) {
    m_Driver.Frame(0, 1);
    const int rising = h.m_dVY < 0;
    takeoffs += rising && !was_rising;
    was_rising = rising;
  }
  EXPECT_EQ(1, takeoffs);
  // Released and pressed again: a new jump.
  Run(2, 0, 0);
  const int ground = int(h.m_dBottom);
  EXPECT_LT(Run(20, 0, 1), ground - 16);
}

TEST_F(HeroMovesTest, ACeilingEndsTheRise) {
  cGameStage s = GroundStage({JumpFlow(1, 8)});
  test_stage::Block(s, 3, 10);  // two cells above the ground: the hero bumps its head
  cHero& h = Play(s);
  const int ground = int(h.m_dBottom);
  int frames = m_Driver.RunUntil([&] { return h.m_bJumpCut != 0; }, 60, 0, 1);
  ASSERT_LT(frames, 60);
  const int bumped_at = int(h.m_dBottom);
  // Held on: no more rising, down to the ground.
  for (int i = 0; i < 60 && int(h.m_dBottom) != ground; ++i) {
    m_Driver.Frame(0, 1);
    EXPECT_GE(h.m_dVY, 0);
    EXPECT_GE(int(h.m_dBottom), bumped_at);
  }
  EXPECT_EQ(ground, int(h.m_dBottom));
}

TEST_F(HeroMovesTest, UnderHorizontalAutoScrollWalkingLeavesTheCamera) {
  cGameStage s = GroundStage({WalkFlow(30)});
  s.m_nScrollModeX = 1;
  s.m_nAutoScrollX = 10;
  Play(s);
  Run(30, 0, 0);
  const double still = m_Driver.Scene().m_ScrollX.m_dPos;
  Play(s);
  const double x0 = m_Driver.Hero().m_dX;
  Run(30, kDirRight, 0);
  EXPECT_GT(m_Driver.Hero().m_dX, x0 + 30);
  EXPECT_EQ(still, m_Driver.Scene().m_ScrollX.m_dPos);
}

// The ground's actions on a hero standing on it.
TEST_F(HeroMovesTest, SpringNoJumpAndConveyorGround) {
  // "左移動" 20: 2 dots a frame to the left, whether or not the hero walks.
  cGameStage s = GroundStage({JumpFlow(1, 4)});
  for (int x = 0; x < 30; ++x) s.m_vPlacedBlocks[x].m_Action = 4, s.m_vPlacedBlocks[x].m_ActionX = 20;
  cHero& h = Play(s);
  double x0 = h.m_dX;
  Run(10, 0, 0);
  EXPECT_NEAR(x0 - 20, h.m_dX, 0.01);
  // No-jump ground: button 1 does nothing.
  s = GroundStage({JumpFlow(1, 4)});
  for (int x = 0; x < 30; ++x) s.m_vPlacedBlocks[x].m_Action = 2;
  cHero& h2 = Play(s);
  const int ground = int(h2.m_dBottom);
  EXPECT_EQ(ground, Run(30, 0, 1));
  // A spring of 6 half blocks throws the standing hero up that high.
  s = GroundStage({});
  s.m_vPlacedBlocks[3].m_Action = 1, s.m_vPlacedBlocks[3].m_ActionX = 6;
  m_Driver.Start(s);
  const int top = Run(80, 0, 0);
  EXPECT_NEAR(ground - top, 6 * 16, 8);
}
}  // namespace
