// Conditions of kinds 5-7 (settings, facing and standing, distance to the
// hero), the once-true latch of a flow, and the floor blocks' actions.
#include "editor/data/condition.h"
#include "editor/data/flow.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {
class ConditionTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    cRuntimeFixture::SetUp();
    Player.resize(1);
    cEdChara def;
    def.m_Control = 0;
    Player[P1].Setup(0, def, 400, 400);
    Put(Player[P1], 400, 400);
    Player[P1].UpdateScreenRect();
  }
  static cEdCondition Cond(int kind, int object, int status, int compare, int number = 0, int value = 0) {
    cEdCondition c;
    c.m_Kind = int8_t(kind);
    c.m_Object = int8_t(object);
    c.m_Status = int8_t(status);
    c.m_Compare = int8_t(compare);
    c.m_VarNo = int16_t(number);
    c.m_Value = value;
    return c;
  }
};

TEST_F(ConditionTest, SettingsAndStates) {
  cChara& c = AddChara(300, 300);
  c.m_Def.m_Flight = 1;
  c.m_bRight = 1;
  LoadedStage.m_nScrollModeX = 1;
  struct Case {
    cEdCondition cond;
    int want;
  } cases[] = {
      {Cond(5, 0, 3, 0, 1), 1},   // flying = 1
      {Cond(5, 0, 3, 1, 1), 0},   // flying != 1
      {Cond(5, 2, 0, 0, 1), 1},   // horizontal auto scroll
      {Cond(5, 2, 1, 0, 1), 0},   // vertical
      {Cond(5, 0, 0, 0, 0), 0},   // "消滅": false
      {Cond(5, 1, 3, 0, 0), 1},   // the target (the hero) does not fly
      {Cond(6, 0, 1, 0), 1},      // faces right
      {Cond(6, 0, 0, 0), 0},      // faces left
      {Cond(6, 0, 0, 1), 1},      // inverted
      {Cond(6, 0, 2, 0), 0},      // flying: not on a block
      {Cond(6, 1, 2, 0), 0},      // the hero is falling
      {Cond(6, 0, 9, 1), 1},      // an unknown item inverted holds
  };
  for (const Case& k : cases)
    EXPECT_EQ(k.want, m_Scene.CheckCondition(k.cond, &c)) << int(k.cond.m_Kind) << " " << int(k.cond.m_Status)
                                                          << " " << int(k.cond.m_Compare);
  c.m_pTarget = nullptr;
  EXPECT_EQ(0, m_Scene.CheckCondition(Cond(6, 1, 0, 1), &c));  // no target: false, not inverted
}

TEST_F(ConditionTest, DistanceModesFollowTheFacing) {
  // A character whose picture ends 40 dots left of the hero's narrowed
  // picture; their body centres are 64 dots apart.
  cHero& h = Player[P1];
  cChara& c = AddChara(h.m_dX - 64, h.m_dY);
  struct Case {
    int right, mode, value, compare, want;
  } cases[] = {
      {1, 0, 3, 0, 1}, {1, 0, 1, 0, 0}, {1, 0, 1, 1, 1},  // both sides
      {1, 1, 3, 0, 1}, {0, 1, 3, 0, 0},                   // in front when facing right
      {1, 2, 3, 0, 0}, {0, 2, 3, 0, 1},                   // behind when facing left
      {1, 6, 4, 0, 1}, {1, 6, 3, 0, 0},                   // circle: 64 dots
      {1, 9, 9, 0, 0}, {1, 0, 3, 2, 0},                   // other mode, other comparison
  };
  for (const Case& k : cases) {
    c.m_bRight = k.right;
    cEdCondition cond = Cond(7, 0, 0, k.compare, 0, k.value);
    cond.m_Direction = int8_t(k.mode);
    EXPECT_EQ(k.want, m_Scene.CheckCondition(cond, &c)) << k.right << " " << k.mode << " " << k.value;
  }
}

TEST_F(ConditionTest, FlowLatchHoldsOnceTrue) {
  cChara& c = AddChara(300, 300);
  c.m_Vars.assign(9, 0);
  cEdFlow f;
  cEdCondition v = Cond(3, 0, 0, 0);
  v.m_VarNo = 1;
  v.m_Value = 5;
  f.m_Conditions.push_back(v);
  f.m_CondLatch = 1;
  c.m_Def.m_Flows.push_back(f);
  c.SetFlows(c.m_Def.m_Flows, 1, 0, -1);
  cFlowState& fs = c.m_FlowStates[0];
  EXPECT_EQ(0, m_Scene.CheckFlowConditions(fs, &c));
  c.m_Vars[1] = 5;
  EXPECT_EQ(1, m_Scene.CheckFlowConditions(fs, &c));
  c.m_Vars[1] = 0;
  EXPECT_EQ(1, m_Scene.CheckFlowConditions(fs, &c));
}

TEST_F(ConditionTest, FloorBlockActions) {
  cHero& h = Player[P1];
  cBlockCell& cell = m_Scene.CellAt(15, 15);
  cell.m_nType = 1;
  h.m_pFloorCell = &cell;
  const int n = LoadedStage.m_nHitSteps;
  // Conveyor to the left: X / 10 dots a frame.
  cell.m_Block.m_Action = 4;
  cell.m_Block.m_ActionX = 20;
  h.m_dVX = 0;
  m_Scene.ApplyBlockAction(h);
  EXPECT_DOUBLE_EQ(-2.0 / n, h.m_dVX);
  // No jump.
  h.m_nBlockTime = 0;
  cell.m_Block.m_Action = 2;
  m_Scene.ApplyBlockAction(h);
  EXPECT_EQ(1, h.m_bNoJump);
  // Spring: a jump of X half blocks; no-jump cleared.
  h.m_nBlockTime = 0;
  cell.m_Block.m_Action = 1;
  cell.m_Block.m_ActionX = 4;
  m_Scene.ApplyBlockAction(h);
  EXPECT_EQ(0, h.m_bNoJump);
  EXPECT_DOUBLE_EQ(h.JumpSpeedHbl(4), h.m_dVY);
  EXPECT_EQ(1, h.m_bJumping);
  // A flying hero gets nothing.
  h.m_bFloat = 1;
  h.m_dVY = 0;
  m_Scene.ApplyBlockAction(h);
  EXPECT_EQ(0, h.m_dVY);
}
}  // namespace
