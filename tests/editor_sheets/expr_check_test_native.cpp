// The checker's verdicts with the boxes it raised (recorded by the native
// build's message seam).
#include "editor/sheets/expr_check.h"

#include <gtest/gtest.h>

#include "common/platform.h"

namespace {

// One case: the expression, the expected 1/0 result of CheckExpression, and the exact box texts it
// should raise, in order.
struct cVerdict {
  const char* text;
  int accepted;
  std::vector<std::string> messages;
};

// Collects the texts of every recorded box, in order, and fails the test if any box was raised
// with a caption other than エラー.
std::vector<std::string> Boxes() {
  std::vector<std::string> texts;
  for (const cSysMessage& m : SysRecordedMessages()) {
    EXPECT_EQ(m.caption, "エラー");
    texts.push_back(m.text);
  }
  return texts;
}

// Accepted expressions raise no box, and each rejection raises exactly the listed texts. "hp =
// rand(a, b)" raises two boxes, so checking continues after the first bad constant.
TEST(CheckExpression, Verdicts) {
  const cVerdict cases[] = {
      {"hp = 2 * (3 + 4)", 1, {}},
      {"hp = rand(5, 1)", 1, {}},
      {"my.hp = 5", 1, {}},
      {"sys.time = time + 1", 1, {}},
      {"sp = 0", 1, {}},
      {"", 1, {}},
      {"   ", 1, {}},
      {"C[3] = 1", 1, {}},
      {"S5 = 1", 1, {}},
      {"Cabc = 1", 1, {}},
      {"my.hp = rand(1 , 6) * 10", 1, {}},
      {"hp = -5 - +5", 1, {}},
      {"hp = - 5", 0, {"式 \"hp = - 5\" が不正です！"}},
      {"hp = ()", 1, {}},
      {"hp = 2*3", 0, {"定数 \"2*3\" が認識できません！"}},
      {"xx.hp = 1", 0, {"オブジェクト \"xx.\" が認識できません！"}},
      {"hp = xx.sp", 0, {"オブジェクト \"xx.\" が認識できません！"}},
      {"hp = (2 + 3", 0, {"\")\"が見つかりません！"}},
      {"hp = rand(1)", 0, {"関数 rand の引数が不正です！"}},
      {"hp = rand(1, 2, 3)", 0, {"関数 rand の引数が不正です！"}},
      {"hp = rand(a, b)", 0, {"定数 \"a\" が認識できません！", "定数 \"b\" が認識できません！"}},
      {"hp = 10 / 0", 0, {"0除算が行われました！(hp = 10 / 0)"}},
      {"hp = 10 % (2 - 2)", 0, {"0除算が行われました！(hp = 10 % 0)"}},
      {"hp = abs(3)", 0, {"定数 \"abs(3)\" が認識できません！"}},
      {"hp\t= 1", 0, {"定数 \"hp\t=\" が認識できません！"}},
      {"hp =", 0, {"式 \"hp =\" が不正です！"}},
      {"+ 1", 0, {"式 \"+ 1\" が不正です！"}},
      {"1 = 2", 0, {"式 \"1 = 2\" が不正です！"}},
      {"hp + 1 = 2", 0, {"式 \"hp + 1 = 2\" が不正です！"}},
      // Unknown values: variables, status values, unequal rand bounds.
      {"hp = 10 / hp", 1, {}},
      {"hp = 10 % C1", 1, {}},
      {"hp = 10 / (sp - sp)", 1, {}},
      {"hp = 10 / rand(0, 1)", 1, {}},
      {"hp = 10 / rand(0, 0)", 0, {"0除算が行われました！(hp = 10 / 0)"}},
      {"hp = (C1) / 0", 0, {"0除算が行われました！(hp = 0 / 0)"}},
      // No trap at the edges of 32 bits.
      {"hp = -2147483648 / -1", 1, {}},
      {"hp = -2147483648 % -1", 1, {}},
      {"hp = 2147483647 * 2147483647 + 2147483647", 1, {}},
      {"hp = rand(-2147483648, 2147483647)", 1, {}},
      {"hp = 99999999999999999999999 - -99999999999999999999", 1, {}},
  };
  // The record is cleared before each case so a case sees only its own boxes. It is also cleared
  // after the loop so later tests start empty.
  for (const cVerdict& c : cases) {
    SysRecordedMessages().clear();
    EXPECT_EQ(CheckExpression(c.text, 0), c.accepted) << c.text;
    EXPECT_EQ(Boxes(), c.messages) << c.text;
  }
  SysRecordedMessages().clear();
}

// CheckExprCalls evaluates silently to an int. Division and remainder truncate toward zero (-7 / 2
// = -3, -7 % 2 = -1). INT_MIN / -1 stays INT_MIN and INT_MIN % -1 gives 0, and 2147483647 + 1
// wraps. Oversized literals pin to the 32-bit limits. An assignment yields its clamped right side:
// "hp = -5" gives 0 and "C1 = -5000000" gives -999999.
TEST(CheckExpression, Values) {
  struct {
    const char* text;
    int value;
  } cases[] = {
      {"1 + 2 * 3", 7},
      {"8 - 2 - 1", 5},
      {"2 * (3 + 4)", 14},
      {"-7 / 2", -3},
      {"-7 % 2", -1},
      {"-2147483648 / -1", -2147483647 - 1},
      {"-2147483648 % -1", 0},
      {"2147483647 + 1", -2147483647 - 1},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
      {"rand(4, 4)", 4},
      {"hp = 5000000", 5000000},
      {"hp = -5", 0},
      {"C1 = -5000000", -999999},
      {"4 5", 5},
      {"()", 0},
  };
  for (auto& c : cases) {
    SysRecordedMessages().clear();
    // "4 5" evaluating to 5 shows that a bare sequence of terms yields its last one.
    EXPECT_EQ(CheckExprCalls(c.text, 0), c.value) << c.text;
    EXPECT_TRUE(SysRecordedMessages().empty()) << c.text;
  }
  EXPECT_EQ(CheckExprTerms("3 * 4", 0), 12);
  // The bounds are given high-first, and the result must still fall in 1..6. The call is made once
  // and the value kept, because each call may draw a new number.
  int r = CheckExprCalls("rand(6, 1)", 0);
  EXPECT_GE(r, 1);
  EXPECT_LE(r, 6);
  SysRecordedMessages().clear();
}

}  // namespace
