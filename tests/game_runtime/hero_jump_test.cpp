// One pass of the jump command on the hero against a command state made by
// hand: the rise cut to 30 % when the key is released early, no jump on
// no-jump ground, the height of type 2 from the inertia speed.
#include "editor/data/command.h"
#include "editor/data/flow.h"
#include "game/platform/input.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {
enum { kButton1Key = 11 };

// The jump pass itself against a command state made by hand: ten passes,
// the jump key through the flow's key condition.
class HeroJumpPassTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    cRuntimeFixture::SetUp();
    cGameStage s = test_stage::Make(20, 15, 1, 0.5);
    test_stage::Row(s, 0, 19, 13);
    Build(s);
    Player.resize(1);
    cEdChara def;
    def.m_Control = 0;
    m_Hero = &Player[P1];
    m_Hero->Setup(0, def, 400, 400);
    m_Hero->PlaceAtCell(3, 12);
    m_Hero->m_bFalling = 0;
    m_Hero->m_pFloorCell = &m_Scene.CellAt(13, 23);
    m_Keys = test_stage::KeyHeld(kButton1Key);
    m_Flow.m_KeyConds = {&m_Keys};
    FlowRun.m_pChara = m_Hero;
    FlowRun.m_pFlow = &m_Flow;
  }
  void TearDown() override {
    FlowRun.Clear();
    Input.At(0).ClearButtons();
    cRuntimeFixture::TearDown();
  }
  void Command(int type, int p1, int p2, int p3, int p4) {
    m_Command = NewCommand(0, kCmdJump);
    m_Command.m_Params[0] = type, m_Command.m_Params[1] = p1, m_Command.m_Params[2] = p2;
    m_Command.m_Params[3] = p3, m_Command.m_Params[4] = p4;
    m_State = cCommandState();
    m_State.m_pDef = &m_Command;
    m_State.m_nTotal = 10;
    m_State.Reset();
    m_State.m_dSpeed = -4;
    // Standing, ready for a new jump.
    m_Hero->m_nJumpHold = m_Hero->m_bJumping = m_Hero->m_bJumpAir = 0;
    m_Hero->m_bJumpReady = 1;
    m_Hero->m_dVY = 0;
  }
  // One pass with the key held or not.
  void Pass(int held) {
    cInput& in = Input.At(0);
    in.m_wButtons = uint16_t(held ? 1 : 0);
    in.RecordChanges();
    m_Hero->m_bJumpRan = 0;
    m_Hero->Jump(&m_State);
  }
  cHero* m_Hero = nullptr;
  cEdKeyCondition m_Keys;
  cFlowState m_Flow;
  cEdCommand m_Command;
  cCommandState m_State;
};

TEST_F(HeroJumpPassTest, ReleasedAfterThreeOfTenPassesTheRiseIsCutTo30Percent) {
  Command(1, 0, 4, 0, 0);
  Pass(1);
  EXPECT_EQ(-4, m_Hero->m_dVY);
  Pass(1);
  Pass(1);
  EXPECT_EQ(-4, m_Hero->m_dVY);
  Pass(0);
  EXPECT_DOUBLE_EQ(-4 * 0.3, m_Hero->m_dVY);
  EXPECT_EQ(1, m_Hero->m_bJumping);
  // Pressed again in the air: no second start, no second cut.
  Pass(1);
  Pass(0);
  EXPECT_DOUBLE_EQ(-4 * 0.3, m_Hero->m_dVY);
}

TEST_F(HeroJumpPassTest, NoJumpGroundTreatsTheKeyAsReleased) {
  Command(1, 0, 4, 0, 0);
  m_Hero->m_bNoJump = 1;
  Pass(1);
  EXPECT_EQ(0, m_Hero->m_dVY);
  EXPECT_EQ(0, m_State.m_bJumpStarted);
}

TEST_F(HeroJumpPassTest, TypeTwoTakesItsHeightFromTheInertiaSpeed) {
  const int n = LoadedStage.m_nHitSteps;
  // Full height from 40 tenths (4 / N dots a pass) up, lowest at 10 and below.
  const struct {
    double inertia;
    int height;  // half blocks
  } cases[] = {
      {5.0 / n, 8}, {4.0 / n, 8}, {1.0 / n, 2}, {0, 2}, {-5.0 / n, 8}, {2.0 / n, int((8 - 2) * 0.5 + 2)},
  };
  for (const auto& c : cases) {
    Command(2, 40, 8, 10, 2);
    m_Hero->m_dVY = 0;
    m_Hero->m_dInertiaX = c.inertia;
    Pass(1);
    EXPECT_DOUBLE_EQ(m_Hero->JumpSpeed(c.height * 16), m_Hero->m_dVY) << c.inertia;
  }
}

}  // namespace
