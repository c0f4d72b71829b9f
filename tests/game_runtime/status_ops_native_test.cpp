// Status operations and status conditions: the operators in each width
// with their clamps, the percent and HP/SP modes, unlimited lives, a
// missing target, the sight of characters that are not the hero, and the
// condition for each operand source.
#include <climits>

#include "editor/data/condition.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/status_ops.h"
#include "tests/game_runtime/combat_stage.h"
#include "tests/support/test_support.h"

namespace {
using namespace combat;

TEST(StatusOperator, WidthsOperatorsAndClamps) {
  struct Case {
    int op, value, operand, width, lo, hi, result;
  } cases[] = {
      {1, 7, 1, kWidth8, 0, 7, 7},                      // Z 7 + 1 stays 7
      {1, 90, 9, kWidth8, 0, 99, 99},                   // ID 90 + 9
      {1, 90, 100, kWidth8, 0, 99, 0},                  // 190 wraps to -66 in the byte
      {0, 5, 300, kWidth8, 0, 99, 44},                  // the operand is cut to the byte
      {2, 10, 20, kWidth32, 0, 999999, 0},
      {4, 17, 0, kWidth32, 0, 999999, 17},              // ÷ 0: unchanged
      {5, 17, 0, kWidth32, 0, 999999, 17},              // remainder by 0: unchanged
      {4, 17, 5, kWidth32, 0, 999999, 3},
      {5, -17, 5, kWidth32, -999999, 999999, -2},
      {4, INT_MIN, -1, kWidth32, -999999, 999999, 999999},  // no overflow trap
      {5, INT_MIN, -1, kWidth32, -999999, 999999, 0},
      {3, 100000, 100000, kWidth32, -999999, 999999, 999999},  // the sign broke: same signs
      {3, 100000, -100000, kWidth32, -999999, 999999, -999999},
      {3, 65536, 65536, kWidth32, -999999, 999999, 999999},  // wraps to 0
      {3, 300, 3, kWidth32, -999999, 999999, 900},
      {6, 30, 50, kWidth32, 0, 999999, 15},
      {6, 3, 50, kWidth32, -999999, 999999, 2},          // 1.5 rounds away from zero
      {6, -3, 50, kWidth32, -999999, 999999, -2},
      {1, 100, 50, kWidth16, 0, 200, 150},
      {1, 32767, 1, kWidth16, 0, 200, 0},                // 16-bit wrap, then the clamp
      {7, 12, 3, kWidth32, 0, 999999, 12},               // an unknown operator changes nothing
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.op * 1000 + k.value);
    EXPECT_EQ(k.result, ApplyStatusOperator(k.op, k.value, k.operand, k.width, k.lo, k.hi));
  }
}

class StatusTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SystemData.SetDefaults();
    cGameStage s = Arena();
    cEdChara& e = Chara(s, 8, 13);
    e.m_Hp = 30;
    e.m_Sp = 20;
    m_Driver.reset(new cPlayDriver());
    m_Driver->Start(s);
    m_Driver->Frame();
    PlayRecordedRequests().clear();
  }
  void TearDown() override {
    m_Driver.reset();
    cTempDirTest::TearDown();
  }
  cChara& Enemy() { return CharaList.front(); }
  cHero& Hero() { return m_Driver->Hero(); }
  // "ステータスの操作" parameters: subject kind 0 status, owner, item, operator, constant.
  static cVector<int32_t> Op(int owner, int item, int op, int constant) {
    cVector<int32_t> p(18, 0);
    p[3] = owner, p[4] = item, p[5] = op, p[7] = constant;
    return p;
  }
  std::unique_ptr<cPlayDriver> m_Driver;
};

TEST_F(StatusTest, OperationsOnCharacterAndSystemItems) {
  cChara& e = Enemy();
  e.m_nHp = 30;
  // HP: the three modes.
  cVector<int32_t> p = Op(0, 1, 2, 50);
  p[15] = 1;  // 50 % of the maximum: 15
  OperateStatus(e, p);
  EXPECT_EQ(15, e.m_nHp);
  p[15] = 2;  // 50 % of the current value: 8 (7.5 rounded away from zero)
  OperateStatus(e, p);
  EXPECT_EQ(7, e.m_nHp);
  // The maximum cuts the current value.
  OperateStatus(e, Op(0, 3, 0, 5));
  EXPECT_EQ(5, e.m_Def.m_Hp);
  EXPECT_EQ(5, e.m_nHp);
  // Percent of the item's own value.
  e.m_Def.m_Defence = 40;
  cVector<int32_t> q = Op(0, 11, 1, 50);
  q[14] = 1;
  OperateStatus(e, q);
  EXPECT_EQ(60, e.m_Def.m_Defence);
  // Z in its byte.
  e.m_Def.m_Z = 7;
  OperateStatus(e, Op(0, 6, 1, 1));
  EXPECT_EQ(7, e.m_Def.m_Z);
  // Stopping sets the friction per pass.
  OperateStatus(e, Op(0, 13, 0, 100));
  EXPECT_DOUBLE_EQ(cCharaBase::FrictionFromStop(100), e.m_dFriction);
  // The sight only of the hero.
  const uint8_t sight = e.m_Def.m_SightRange;
  OperateStatus(e, Op(0, 8, 0, 10));
  EXPECT_EQ(sight, e.m_Def.m_SightRange);
  OperateStatus(Hero(), Op(0, 8, 0, 10));
  EXPECT_EQ(160, Hero().m_nSight);
  // A missing target changes nothing.
  e.m_pTarget = nullptr;
  const int score = e.m_Def.m_Score;
  OperateStatus(e, Op(1, 14, 0, 77));
  EXPECT_EQ(score, e.m_Def.m_Score);
  // The score, and lives that stay unlimited.
  PlayData.m_nScore = 999990;
  OperateStatus(e, Op(2, 3, 1, 100));
  EXPECT_EQ(999999, PlayData.m_nScore);
  PlayData.m_nLives = 999999;
  OperateStatus(e, Op(2, 4, 2, 1));
  EXPECT_EQ(999999, PlayData.m_nLives);
  PlayData.m_nLives = 3;
  OperateStatus(e, Op(2, 4, 1, 200));
  EXPECT_EQ(99, PlayData.m_nLives);
}

TEST_F(StatusTest, DivisionAndRemainderByZeroLeaveTheVariable) {
  cChara& e = Enemy();
  e.m_Vars[2] = 17;
  for (int op : {4, 5}) {
    cVector<int32_t> p = Op(0, 0, op, 0);
    p[2] = 2;
    OperateStatus(e, p);
    EXPECT_EQ(17, e.m_Vars[2]);
  }
  // A random operand whose bounds span the whole range does not overflow.
  cVector<int32_t> r = Op(0, 0, 0, 0);
  r[2] = 2, r[6] = 1, r[8] = INT_MIN, r[9] = INT_MAX;
  OperateStatus(e, r);
  EXPECT_GE(e.m_Vars[2], -999999);
  EXPECT_LE(e.m_Vars[2], 999999);
}

TEST_F(StatusTest, AnotherCharacterEmptiedByAnOperationAsksForTheSweep) {
  cChara& e = Enemy();
  Hero().m_pTarget = &e;
  OperateStatus(Hero(), Op(1, 1, 0, 0));
  EXPECT_EQ(1, m_Driver->Scene().m_bStatusChanged);
  // "消滅" of the hero's target: it leaves without dying.
  m_Driver.reset();
  SetUp();
  Hero().m_pTarget = &Enemy();
  cVector<int32_t> vanish(3, 0);
  vanish[0] = 1;
  OperateStatus2(Hero(), vanish);
  EXPECT_EQ(1, Enemy().m_bVanished);
  EXPECT_EQ(1, m_Driver->Scene().m_bStatusChanged);
}

TEST_F(StatusTest, ConditionsForEachOperandSource) {
  cChara& e = Enemy();
  e.m_nHp = 20;
  e.m_Vars[1] = 20;
  PlayData.m_CommonVar[5] = 20;
  m_Driver->Scene().m_vStageVar[6] = 21;
  Hero().m_nHp = 20;
  Hero().m_Def.m_SightRange = 20;
  e.m_pTarget = &Hero();
  auto cond = [](int source) {
    cEdCondition c;
    c.m_Kind = 4;
    c.m_Object = 0;
    c.m_Status = 1;  // HP
    c.m_RightType = int8_t(source);
    return c;
  };
  struct Case {
    cEdCondition c;
    int holds;
  };
  std::vector<Case> cases;
  cEdCondition c = cond(0);
  c.m_Value = 20, c.m_Compare = 0;
  cases.push_back({c, 1});  // constant
  c.m_Percent = 1, c.m_Value = 50, c.m_Compare = 2;
  cases.push_back({c, 1});  // HP 20 >= 50 % of 30
  c = cond(1);
  c.m_RandMin = 25, c.m_RandMax = 21, c.m_Compare = 5;
  cases.push_back({c, 1});  // random 21..25, either order
  c = cond(2);
  c.m_RightObject = 1, c.m_RightStatus = 1, c.m_Compare = 0;
  cases.push_back({c, 1});  // the target's HP
  c.m_RightStatus = 8;
  cases.push_back({c, 1});  // the hero's sight (the target is the hero)
  c.m_RightObject = 0;
  cases.push_back({c, 0});  // the sight of a character that is not the hero
  c = cond(3);
  c.m_RightVarScope = 0, c.m_RightVarNo = 5, c.m_Compare = 0;
  cases.push_back({c, 1});  // a common variable
  c.m_RightVarScope = 1, c.m_RightVarNo = 6, c.m_Compare = 5;
  cases.push_back({c, 1});  // a stage variable
  c = cond(0);
  c.m_Object = 1, c.m_Value = 20;
  cases.push_back({c, 1});  // the target's HP as subject
  c = cond(0);
  c.m_Object = 2, c.m_Status = 4, c.m_Value = 0, c.m_Compare = 2;
  cases.push_back({c, 0});  // unlimited lives: never holds
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    PlayData.m_nLives = 999999;
    EXPECT_EQ(cases[i].holds, m_Driver->Scene().CheckCondition(cases[i].c, &e));
  }
  // Without a target a target condition does not hold.
  e.m_pTarget = nullptr;
  cEdCondition t = cond(0);
  t.m_Object = 1;
  EXPECT_EQ(0, m_Driver->Scene().CheckCondition(t, &e));
}
}  // namespace
