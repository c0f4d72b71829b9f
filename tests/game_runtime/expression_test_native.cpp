// The statements of "コードの実行": values, stores, levels, prefixes, the
// actions after an assignment, the error messages and the bad indices.
// Native only: the message boxes are recorded instead of shown.
#include <functional>
#include <string>

#include "common/platform.h"
#include "editor/data/expr_keywords.h"
#include "game/runtime/expression.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {

class ExpressionTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    cRuntimeFixture::SetUp();
    PlayData.Reset();
    PlayData.m_nLives = 3;
    SysRecordedMessages().clear();
    SysRecordedCloseRequests() = 0;
    m_pMe = &AddChara(100, 100);
    m_pMe->m_Def.m_Hp = 20;
    m_pMe->m_nHp = 10;
    m_pMe->m_Def.m_Sp = 8;
    m_pMe->m_nSp = 4;
    m_pOther = &AddChara(200, 100);
    m_pOther->m_Def.m_Hp = 30;
    m_pOther->m_nHp = 7;
  }
  void TearDown() override {
    SysRecordedMessages().clear();
    SysRecordedCloseRequests() = 0;
    cRuntimeFixture::TearDown();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const cSysMessage& m : SysRecordedMessages()) out.push_back(m.text);
    return out;
  }
  cChara* m_pMe = nullptr;
  cChara* m_pOther = nullptr;
};

struct cStoreCase {
  const char* code;
  int ran;      // what RunCode returns
  int c1;       // C1 afterwards (starts at 0)
};

TEST_F(ExpressionTest, StatementsStoreByLevelsLeftToRight) {
  const cStoreCase cases[] = {
      {"C1 = 1 + 2 + 3", 1, 6},
      {"C1 = 3 * 2 + 1", 1, 7},
      {"C1 = 1 + 3 * 2", 1, 7},
      {"C1 = 10 - 2 - 3", 1, 5},
      {"C1 = 100 / 10 / 5", 1, 2},
      {"C1 = (1 + 2) * 3", 1, 9},
      {"C1 = ((1 + 2) * (3 + 1))", 1, 12},
      {"C1 = 7 / 2", 1, 3},
      {"C1 = -7 / 2", 1, -3},
      {"C1 = -7 % 2", 1, -1},
      {"C1 = 2000000", 1, 999999},
      {"C1 = -2000000", 1, -999999},
      {"C1 = 1.5", 1, 5},              // "1." names no object and is dropped
      {"C1 = 12abc", 1, 12},           // a word is its leading number
      {"C1 = foo(3)", 1, 0},           // not a function: one word, 0
      {"C1 = C7", 1, 70},
      {"C1 = Cx(3)", 1, 55},           // common variable 0
      {"C1 = sys.C7 + my.C7", 1, 140}, // prefixes do not change variables
      {"C1 = hp", 1, 10},
      {"C1 = abc.hp", 1, 10},          // a later unknown prefix is dropped
      {"C1 = 5 / 0", 0, 0},
      {"C1 = (5 / 0) + 2", 0, 2},
      {"C1 = 2147483647 + 1", 1, -999999},   // wraps, then the bounds
      {"C1 = -2147483648 / -1", 1, -999999}, // wraps to INT_MIN, no trap
      {"C1 = -2147483648 % -1", 1, 0},
      {"hp=5", 1, 0},
      {"", 1, 0},
      {"     ", 1, 0},
      {"5 = 3", 1, 0},                 // no storage: nothing written
      {"C1 = C2 = 3", 1, 0},           // C1 takes C2; the second "=" writes nothing
      {"C1 = (C2 = 4) + 1", 1, 5},
  };
  for (const cStoreCase& c : cases) {
    PlayData.m_CommonVar.Fill(0);
    PlayData.m_CommonVar[0] = 55;
    PlayData.m_CommonVar[7] = 70;
    m_pMe->m_nHp = 10;
    EXPECT_EQ(RunCode(c.code, *m_pMe), c.ran) << c.code;
    EXPECT_EQ(PlayData.m_CommonVar[1], c.c1) << c.code;
    EXPECT_EQ(m_pMe->m_nHp, 10) << c.code;
  }
  EXPECT_EQ(SysRecordedCloseRequests(), 0);
}

TEST_F(ExpressionTest, StatementValues) {
  struct {
    const char* code;
    int value;
  } cases[] = {{"", 0}, {"1 + 2", 3}, {"7", 7}, {"3 4", 4}, {"3 +", 6}, {"C5 = 9", 9}, {"5 = 3", 3}};
  for (const auto& c : cases) {
    ExprError = 0;
    EXPECT_EQ(EvalExpression(c.code, *m_pMe), c.value) << c.code;
  }
}

TEST_F(ExpressionTest, AssignmentInSideGroupAndArguments) {
  EXPECT_EQ(RunCode("C1 = (C2 = 4) + 1", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_CommonVar[2], 4);
  EXPECT_EQ(PlayData.m_CommonVar[1], 5);
  // C1 = C2 = 3 leaves C2 alone: the operands are the values as read.
  PlayData.m_CommonVar[2] = 8;
  EXPECT_EQ(RunCode("C1 = C2 = 3", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_CommonVar[1], 8);
  EXPECT_EQ(PlayData.m_CommonVar[2], 8);
}

TEST_F(ExpressionTest, CharaStatusesStoreWithinTheirBoundsAndWidths) {
  cChara& me = *m_pMe;
  cEdChara& d = me.m_Def;
  // Each statement with the field it must change and the value it leaves:
  // the bounds, then the width (one and two bytes read back signed).
  const struct {
    const char* code;
    std::function<int()> field;
    int value;
  } cases[] = {
      {"hp = hp + 100", [&] { return me.m_nHp; }, 20},
      {"sp = -3", [&] { return me.m_nSp; }, 0},
      {"v8 = 12", [&] { return me.m_Vars[8]; }, 12},
      {"cid = 300", [&] { return int(d.m_CharaId); }, 99},
      {"z = 9", [&] { return int(d.m_Z); }, 7},
      {"mark = 1000", [&] { return int(d.m_MarkNo); }, 119},
      {"imp = -50", [&] { return int(d.m_BodyImpact); }, -20},
      {"C1 = imp", [&] { return PlayData.m_CommonVar[1]; }, -20},
      {"stop = 500", [&] { return int(d.m_StopEase); }, 200},
      {"def = -1", [&] { return int(d.m_Defence); }, 0},
      {"impd = 21", [&] { return int(d.m_ImpactResist); }, 20},
      {"power = -5", [&] { return int(d.m_BodyPower); }, -5},
      {"getsc = 77", [&] { return int(d.m_Score); }, 77},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunCode(c.code, me), 1) << c.code;
    EXPECT_EQ(c.field(), c.value) << c.code;
  }
}

TEST_F(ExpressionTest, MaximumsBringHpAndSpIntoRange) {
  struct {
    const char* code;
    int hp, sp;
    int hp_after, sp_after;
  } cases[] = {
      {"mhp = 5", 8, 4, 5, 4},
      {"mhp = 5", 0, 4, 1, 4},
      {"msp = 5", 8, 0, 8, 1},
      {"msp = 2", 8, 6, 8, 2},
      {"mhp = 0", 3, 4, 1, 4},  // the maximum itself is at least 1
  };
  for (const auto& c : cases) {
    m_pMe->m_Def.m_Hp = 20;
    m_pMe->m_Def.m_Sp = 8;
    m_pMe->m_nHp = c.hp;
    m_pMe->m_nSp = c.sp;
    RunCode(c.code, *m_pMe);
    EXPECT_EQ(m_pMe->m_nHp, c.hp_after) << c.code;
    EXPECT_EQ(m_pMe->m_nSp, c.sp_after) << c.code;
  }
}

TEST_F(ExpressionTest, GaugesShowTheRunningCharactersChangeOnlyAfterSuccess) {
  EXPECT_EQ(RunCode("hp = hp + 4", *m_pMe), 1);
  EXPECT_EQ(m_pMe->m_HpGauge.m_nFrames, 120);
  EXPECT_DOUBLE_EQ(m_pMe->m_HpGauge.m_dChange, 4 * 50.0 / 20);
  EXPECT_EQ(m_pMe->m_SpGauge.m_nFrames, 0);
  m_pMe->m_HpGauge = cGauge();
  EXPECT_EQ(RunCode("hp = hp + 100", *m_pMe), 1);  // the actual difference: 6
  EXPECT_DOUBLE_EQ(m_pMe->m_HpGauge.m_dChange, 6 * 50.0 / 20);
  EXPECT_EQ(RunCode("sp = sp - 2", *m_pMe), 1);
  EXPECT_DOUBLE_EQ(m_pMe->m_SpGauge.m_dChange, -2 * 50.0 / 8);
  // A failure reports nothing even though HP changed before it.
  m_pMe->m_HpGauge = cGauge();
  EXPECT_EQ(RunCode("hp = (C1 = 5 / 0) + 3", *m_pMe), 0);
  EXPECT_EQ(m_pMe->m_nHp, 3);
  EXPECT_EQ(m_pMe->m_HpGauge.m_nFrames, 0);
  // Changes through tg. are not the running character's.
  m_pMe->m_pTarget = m_pOther;
  EXPECT_EQ(RunCode("tg.hp = 1", *m_pMe), 1);
  EXPECT_EQ(m_pOther->m_nHp, 1);
  EXPECT_EQ(m_pOther->m_HpGauge.m_nFrames, 0);
}

TEST_F(ExpressionTest, PrefixesChooseTheCharacter) {
  Player.emplace_back();
  cHero& hero = Player.back();
  hero.ResetState(nullptr, 10, 10, 0);
  hero.m_Def.m_Hp = 50;
  hero.m_nHp = 40;
  m_pOther->m_Vars[3] = 600;
  // Without a target tg. fails silently and nothing is stored.
  EXPECT_EQ(RunCode("sys.time = tg.v3", *m_pMe), 0);
  EXPECT_TRUE(SysRecordedMessages().empty());
  m_Scene.m_nTimeLeft = 50;
  m_pMe->m_pTarget = m_pOther;
  EXPECT_EQ(RunCode("sys.time = tg.v3", *m_pMe), 1);
  EXPECT_EQ(m_Scene.m_nTimeLeft, 600);
  m_pOther->m_Vars[3] = 5000;
  EXPECT_EQ(RunCode("time = tg.v3", *m_pMe), 1);
  EXPECT_EQ(m_Scene.m_nTimeLeft, 999);
  EXPECT_EQ(RunCode("C1 = pl.hp + my.hp", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_CommonVar[1], 50);
  EXPECT_EQ(RunCode("pl.hp = pl.hp - 15", *m_pMe), 1);
  EXPECT_EQ(hero.m_nHp, 25);
  // A prefix qualifies one word only.
  EXPECT_EQ(RunCode("C2 = tg.hp + hp", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_CommonVar[2], 17);
  // sys. before a character status names no character: a silent failure.
  EXPECT_EQ(RunCode("C3 = 4 + sys.hp", *m_pMe), 0);
  EXPECT_EQ(PlayData.m_CommonVar[3], 0);
  EXPECT_EQ(RunCode("sys.hp = 0", *m_pMe), 0);
  EXPECT_EQ(m_pMe->m_nHp, 10);
  EXPECT_TRUE(SysRecordedMessages().empty());
}

// The keyword tables and operator levels are the ones the Editor's checker
// reads (ExprFind, ExprOperatorLevel): every word it accepts runs here, with
// the meaning its place in the table gives it.
TEST_F(ExpressionTest, EveryWordTheCheckerAcceptsRuns) {
  Player.emplace_back();
  Player.back().ResetState(nullptr, 10, 10, 0);
  m_pMe->m_pTarget = m_pOther;
  // "sys." qualifies the system values, the other prefixes a character's.
  const int sys = ExprFind(ExprObjects, "sys");
  ASSERT_GE(sys, 0);
  for (int i = 0; i < ExprObjects.Size(); ++i) {
    const std::string& object = ExprObjects[i];
    for (const std::string& name : i == sys ? ExprSystemVars : ExprCharaVars)
      EXPECT_EQ(RunCode("C1 = " + object + "." + name + " + 0", *m_pMe), 1) << object << "." << name;
  }
  for (const std::string& name : ExprCharaVars) EXPECT_EQ(RunCode(name + " = " + name, *m_pMe), 1) << name;
  for (const std::string& name : ExprSystemVars) EXPECT_EQ(RunCode(name + " = " + name, *m_pMe), 1) << name;
  // "C" common variables, "S" stage variables.
  PlayData.m_CommonVar.Fill(0);
  EXPECT_EQ(RunCode(ExprVarKinds[0] + "3 = 5", *m_pMe), 1);
  EXPECT_EQ(RunCode(ExprVarKinds[1] + "3 = 6", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_CommonVar[3], 5);
  EXPECT_EQ(m_Scene.m_vStageVar[3], 6);
  for (const std::string& name : ExprFunctions) {
    EXPECT_EQ(RunCode("C1 = " + name + "(4,4)", *m_pMe), 1) << name;
    EXPECT_EQ(PlayData.m_CommonVar[1], 4) << name;
  }
  // Each pair of operators in "C1 = 9 a 4 b 3" goes by the checker's levels
  // (no step divides by 0).
  auto apply = [](int op, int a, int b) {
    switch (op) {
      case kExprAdd: return a + b;
      case kExprSub: return a - b;
      case kExprMul: return a * b;
      case kExprDiv: return a / b;
      default: return a % b;
    }
  };
  for (int a = kExprAdd; a <= kExprMod; ++a) {
    for (int b = kExprAdd; b <= kExprMod; ++b) {
      const std::string code = "C1 = 9 " + ExprOperators[a] + " 4 " + ExprOperators[b] + " 3";
      const int expected = ExprOperatorLevel(b) < ExprOperatorLevel(a) ? apply(a, 9, apply(b, 4, 3))
                                                                       : apply(b, apply(a, 9, 4), 3);
      EXPECT_EQ(RunCode(code, *m_pMe), 1) << code;
      EXPECT_EQ(PlayData.m_CommonVar[1], expected) << code;
    }
  }
  EXPECT_TRUE(SysRecordedMessages().empty());
  EXPECT_EQ(SysRecordedCloseRequests(), 0);
}

TEST_F(ExpressionTest, HpAtZeroOfAnotherCharacterAsksForTheDeathSweep) {
  m_pMe->m_pTarget = m_pOther;
  m_Scene.m_bStatusChanged = 0;
  EXPECT_EQ(RunCode("hp = 0", *m_pMe), 1);
  EXPECT_EQ(m_Scene.m_bStatusChanged, 0);
  EXPECT_EQ(RunCode("tg.hp = 3", *m_pMe), 1);
  EXPECT_EQ(m_Scene.m_bStatusChanged, 0);
  EXPECT_EQ(RunCode("tg.hp = 0", *m_pMe), 1);
  EXPECT_EQ(m_Scene.m_bStatusChanged, 1);
}

TEST_F(ExpressionTest, SystemStatuses) {
  PlayData.m_nScore = 10;
  EXPECT_EQ(RunCode("score = score + 25", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_nScore, 35);
  EXPECT_EQ(RunCode("score = -4", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_nScore, 0);
  EXPECT_EQ(RunCode("life = life + 200", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_nLives, 99);
  // Unlimited lives read 0 and stay unlimited.
  PlayData.m_nLives = kUnlimitedLives;
  EXPECT_EQ(RunCode("C1 = life", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_CommonVar[1], 0);
  EXPECT_EQ(RunCode("life = life - 1", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_nLives, kUnlimitedLives);
  // A scroll speed goes to the stage's setting and to the camera.
  LoadedStage.m_nScrollModeX = 1;
  EXPECT_EQ(RunCode("scrlx = 1000", *m_pMe), 1);
  EXPECT_EQ(LoadedStage.m_nAutoScrollX, 480);
  EXPECT_EQ(RunCode("scrly = -20", *m_pMe), 1);
  EXPECT_EQ(LoadedStage.m_nAutoScrollY, -20);
}

TEST_F(ExpressionTest, SightOfThePlayerControlledCharacterFollows) {
  m_pMe->m_nCtrl = 0;
  EXPECT_EQ(RunCode("sight = 3", *m_pMe), 1);
  EXPECT_EQ(m_pMe->m_Def.m_SightRange, 3);
  EXPECT_EQ(m_pMe->m_nSight, 48);
  m_pOther->m_nCtrl = 1;
  m_pOther->m_nSight = 7;
  m_pMe->m_pTarget = m_pOther;
  EXPECT_EQ(RunCode("tg.sight = 99", *m_pMe), 1);
  EXPECT_EQ(m_pOther->m_Def.m_SightRange, 40);
  EXPECT_EQ(m_pOther->m_nSight, 7);
}

TEST_F(ExpressionTest, MessagesAreExact) {
  struct {
    const char* code;
    const char* message;
  } cases[] = {
      {"C1 = (1 + 2", "\")\"が見つかりません！"},
      {"C1 = rand(1, 2", "\")\"が見つかりません！"},
      {"C1 = rand(1, (2)", "\")\"が見つかりません！"},
      {"C1 = rand()", "関数 rand の引数が不正です！"},
      {"C1 = rand(1)", "関数 rand の引数が不正です！"},
      {"C1 = rand(1,2,3)", "関数 rand の引数が不正です！"},
      {"abc.hp = 1", "オブジェクト \"abc.\" が認識できません！"},
      {"1.5 = 2", "オブジェクト \"1.\" が認識できません！"},
      {"tg.x.hp = 1", "オブジェクト \"x.\" が認識できません！"},
      {"C1 = 5 / 0", "0除算が行われました！(C1 = 5 / 0)"},
      {"C1 = 5 % (1 - 1)", "0除算が行われました！(C1 = 5 % 0)"},
  };
  for (const auto& c : cases) {
    SysRecordedMessages().clear();
    PlayData.m_CommonVar[1] = 0;
    EXPECT_EQ(RunCode(c.code, *m_pMe), 0) << c.code;
    ASSERT_EQ(Messages(), std::vector<std::string>{c.message}) << c.code;
    EXPECT_EQ(SysRecordedMessages()[0].caption, "エラー");
    EXPECT_EQ(PlayData.m_CommonVar[1], 0) << c.code;
  }
}

TEST_F(ExpressionTest, RandDrawsInOrderAfterASeed) {
  PlaySrand(1234);
  uint32_t x = 1234;
  auto next = [&x] {
    x = x * 214013u + 2531011u;
    return int((x >> 16) & 32767);
  };
  struct {
    const char* code;
    int lo, hi;
  } cases[] = {{"C1 = rand(0,5)", 0, 5},     {"C1 = rand(5,0)", 0, 5},       {"C1 = rand(1,,6)", 1, 6},
               {"C1 = rand(-3, 3)", -3, 3},  {"C1 = rand(7,7)", 7, 7},       {"C1 = rand(2 * 3, (1 + 1))", 2, 6}};
  for (const auto& c : cases) {
    const int r = next();
    EXPECT_EQ(RunCode(c.code, *m_pMe), 1) << c.code;
    EXPECT_EQ(PlayData.m_CommonVar[1], c.lo + r % (c.hi - c.lo + 1)) << c.code;
  }
  // The widest range: lo + r, never a division by 0.
  EXPECT_EQ(RunCode("C1 = rand(-2147483648, 2147483647) + 2147483647 + 1", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_CommonVar[1], next());
  // Arguments are full statements evaluated left to right.
  EXPECT_EQ(RunCode("C1 = rand(C2 = 4, C3 = C2 + 1)", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_CommonVar[2], 4);
  EXPECT_EQ(PlayData.m_CommonVar[3], 5);
  EXPECT_EQ(PlayData.m_CommonVar[1], 4 + next() % 2);
}

TEST_F(ExpressionTest, BadIndicesAreLoggedAndNeverWriteOutside) {
  EXPECT_EQ(RunCode("S254 = 1", *m_pMe), 1);
  EXPECT_EQ(m_Scene.m_vStageVar[254], 1);
  EXPECT_EQ(SysRecordedCloseRequests(), 0);
  EXPECT_EQ(RunCode("S255 = 2", *m_pMe), 1);
  EXPECT_EQ(SysRecordedCloseRequests(), 1);
  EXPECT_EQ(m_Scene.m_vStageVar[0], 2);  // the first element stands in
  EXPECT_EQ(RunCode("C256 = 3", *m_pMe), 1);
  EXPECT_EQ(SysRecordedCloseRequests(), 2);
  // An operator without a left operand: the operator itself stands in and
  // has no storage; nothing is written.
  PlayData.m_CommonVar.Fill(0);
  EXPECT_EQ(EvalExpression("= 4", *m_pMe), 4);
  EXPECT_EQ(SysRecordedCloseRequests(), 3);
  EXPECT_EQ(RunCode("C1 =", *m_pMe), 1);
  EXPECT_EQ(PlayData.m_CommonVar[1], 0);
}

TEST_F(ExpressionTest, OverlongStatementsFailAsAWhole) {
  // 5,119 bytes run; one more fails before anything is stored.
  const std::string fits = "C1 = 4" + std::string(5119 - 6, ' ');
  EXPECT_EQ(RunCode(fits, *m_pMe), 1);
  EXPECT_EQ(PlayData.m_CommonVar[1], 4);
  PlayData.m_CommonVar[1] = 0;
  EXPECT_EQ(RunCode(fits + " ", *m_pMe), 0);
  EXPECT_EQ(PlayData.m_CommonVar[1], 0);
  // "(C1)" becomes "-999999": three bytes more. At 5,116 bytes it fits, at
  // 5,117 the substitution would pass the limit and nothing is stored.
  PlayData.m_CommonVar[1] = -999999;
  const std::string head = "C2 = (C1) + 1";
  EXPECT_EQ(RunCode(head + std::string(5116 - head.size(), ' '), *m_pMe), 1);
  EXPECT_EQ(PlayData.m_CommonVar[2], -999998);
  PlayData.m_CommonVar[2] = 0;
  EXPECT_EQ(RunCode(head + std::string(5117 - head.size(), ' '), *m_pMe), 0);
  EXPECT_EQ(PlayData.m_CommonVar[2], 0);
  // The same inside a group: the whole statement stops, not just the group.
  // (The group's own text grows by 18 bytes past the limit; a group that
  // failed alone would leave "C2 = 5 + 0" to store 5.)
  const std::string nested = "C2 = 5 + ((C1) + (C1) + (C1) + (C1) + (C1) + (C1)";
  EXPECT_EQ(RunCode(nested + std::string(5118 - nested.size(), ' ') + ")", *m_pMe), 0);
  EXPECT_EQ(PlayData.m_CommonVar[2], 0);
  // Deep nesting and a long division text stay inside their buffers.
  const std::string deep = "C1 = " + std::string(2000, '(') + "3" + std::string(2000, ')');
  EXPECT_EQ(RunCode(deep, *m_pMe), 1);
  EXPECT_EQ(PlayData.m_CommonVar[1], 3);
  SysRecordedMessages().clear();
  EXPECT_EQ(RunCode("C1 = 5 / 0 " + std::string(5000, 'x'), *m_pMe), 0);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_LT(SysRecordedMessages()[0].text.size(), 1024u);
  EXPECT_EQ(SysRecordedMessages()[0].text.rfind("0除算", 0), 0u);
}

}  // namespace
