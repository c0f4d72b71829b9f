/*
 * Checks how a condition is written as one line of text for the data sheets. FormatConditionOn
 * builds the text for an explicit open sheet, and FormatCondition does the same for the sheet held
 * in OpenDataSheet. FillObjectNames gives the objects a sheet offers. Each field that no name
 * table covers must come out as its number in brackets, while the rest of the line is built as
 * usual. Every test runs on the cSheetDataTest fixture.
 */
#include "editor/sheets/condition_text.h"

#include "tests/editor_sheets/sheet_test_data.h"

namespace {

// One text case: a label for failure output, the open sheet the text is made for, the condition,
// and the exact text expected.
struct cCondCase {
  const char* name;
  int sheet;
  cEdCondition cond;
  const char* expected;
};

// The lambdas capture nothing, so they convert to this plain function pointer. Each one sets only
// the fields its case needs and leaves the others at their defaults.
cEdCondition Cond(int kind, void (*set)(cEdCondition&)) {
  cEdCondition c;
  c.m_Kind = static_cast<int8_t>(kind);
  set(c);
  return c;
}

class ConditionText : public cSheetDataTest {};

// The same status condition names the hero on a block or item sheet, and names itself on a chara
// sheet or from an item command. Each kind is therefore tried on the sheet that picks its wording.
TEST_F(ConditionText, EveryKindReadsAsOnItsSheet) {
  const cCondCase cases[] = {
      {"none", kOpenSheetBlock, Cond(0, [](cEdCondition&) {}), ""},
      {"common variable", kOpenSheetBlock, Cond(1, [](cEdCondition& c) { c.m_VarNo = 7, c.m_Value = 10; }),
       "コモン変数条件 ： 「007 A」 が 10 である"},
      {"stage variable", kOpenSheetChara,
       Cond(2, [](cEdCondition& c) { c.m_VarNo = 3, c.m_Value = -5, c.m_Compare = 2; }),
       "ステージ変数条件 ： 「003 扉」 が -5 以上"},
      {"chara variable", kOpenSheetChara,
       Cond(3, [](cEdCondition& c) { c.m_VarNo = 3, c.m_Value = 1, c.m_Compare = 1; }),
       "キャラ変数条件 ： キャラ変数 「3 キャラ変数-3」が 1 でない"},
      {"status, percent", kOpenSheetBlock,
       Cond(4,
            [](cEdCondition& c) {
              // The comma operator chains the assignments in one statement. Percent 1 writes the
              // value as 50% and compare 3 picks the closing word.
              c.m_Object = 1, c.m_Status = 1, c.m_Value = 50, c.m_Percent = 1, c.m_Compare = 3;
            }),
       "ステータス条件 ： ターゲット の HP が 50% 以下"},
      {"status on a block", kOpenSheetBlock, Cond(4, [](cEdCondition& c) { c.m_Status = 1, c.m_Value = 3; }),
       "ステータス条件 ： 主人公 の HP が 3 である"},
      {"status on a chara", kOpenSheetChara, Cond(4, [](cEdCondition& c) { c.m_Status = 1, c.m_Value = 3; }),
       "ステータス条件 ： 自分 の HP が 3 である"},
      {"status on an item", kOpenSheetItem, Cond(4, [](cEdCondition& c) { c.m_Status = 2, c.m_Value = 3; }),
       "ステータス条件 ： 主人公 の SP が 3 である"},
      {"status from an item command", kOpenSheetItemCommand,
       Cond(4, [](cEdCondition& c) { c.m_Status = 2, c.m_Value = 3; }),
       "ステータス条件 ： 自分 の SP が 3 である"},
      {"chara variable against a random range", kOpenSheetChara,
       Cond(4,
            [](cEdCondition& c) {
              // Right type 1 compares against a random range, written as min～max.
              c.m_VarNo = 3, c.m_RightType = 1, c.m_RandMin = 1, c.m_RandMax = 6, c.m_Compare = 4;
            }),
       "ステータス条件 ： 自分 の 「3 キャラ変数-3」 が 1～6 より上"},
      {"system value against a status", kOpenSheetBlock,
       Cond(4,
            [](cEdCondition& c) {
              // Object 2 is a system value, so no owner name comes before it; the right side names
              // the target's SP.
              c.m_Object = 2, c.m_Status = 3, c.m_RightType = 2, c.m_RightObject = 1, c.m_RightStatus = 2;
            }),
       "ステータス条件 ： スコア が ターゲット の SP である"},
      {"status against a chara variable", kOpenSheetChara,
       Cond(4,
            [](cEdCondition& c) { c.m_Status = 1, c.m_RightType = 2, c.m_RightVarNo = 8, c.m_Compare = 5; }),
       "ステータス条件 ： 自分 の HP が 自分 の 「8 キャラ変数-8」 より下"},
      {"status against the system", kOpenSheetChara,
       Cond(4,
            [](cEdCondition& c) {
              c.m_Status = 1, c.m_RightType = 2, c.m_RightObject = 2, c.m_RightStatus = 0;
            }),
       "ステータス条件 ： 自分 の HP が 時間 である"},
      {"variables on both sides", kOpenSheetBlock,
       Cond(4,
            [](cEdCondition& c) {
              c.m_LeftType = 1, c.m_VarNo = 12, c.m_RightType = 3, c.m_RightVarScope = 1, c.m_RightVarNo = 3;
              // Here the percent mark follows the right-hand variable, not a number.
              c.m_Percent = 1, c.m_Compare = 3;
            }),
       "ステータス条件 ： 「012 コイン」が 「003 扉」% 以下"},
      {"state giant 1", kOpenSheetBlock, Cond(5, [](cEdCondition& c) { c.m_Status = 5, c.m_VarNo = 1; }),
       "ステータス条件2 ： 主人公 の 巨大化 が しない である"},
      {"state giant 10", kOpenSheetChara, Cond(5, [](cEdCondition& c) { c.m_Status = 5, c.m_VarNo = 10; }),
       "ステータス条件2 ： 自分 の 巨大化 が ×100 である"},
      {"system state", kOpenSheetChara,
       Cond(5, [](cEdCondition& c) { c.m_Object = 2, c.m_Status = 1, c.m_VarNo = 1, c.m_Compare = 1; }),
       "ステータス条件2 ： 縦スクロール が オートスクロール でない"},
      {"position", kOpenSheetChara, Cond(6, [](cEdCondition& c) { c.m_Status = 2, c.m_Compare = 1; }),
       "ステータス条件3 ： 自分 が ブロックに乗っている(ブロックキャラも含む) でないなら"},
      {"position on a block", kOpenSheetBlock, Cond(6, [](cEdCondition& c) { c.m_Status = 3; }),
       "ステータス条件3 ： 主人公 が 画面内にいる なら"},
      {"distance", kOpenSheetBlock, Cond(7, [](cEdCondition& c) { c.m_Direction = 1, c.m_Value = 10; }),
       "距離条件 ： 前 10 以内"},
  };
  for (const cCondCase& c : cases) {
    // The output starts as "old", so the check also proves the text replaces the string's contents
    // instead of being appended.
    std::string out = "old";
    FormatConditionOn(out, c.cond, c.sheet);
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

// Stored values no table reaches show "[n]" and never end the Editor.
TEST_F(ConditionText, UnreachableNamesShowTheirNumber) {
  // Kind 9 gives only "[9]". With no sheet open the object reads "[0]", and a state value of 11,
  // past the ten giant states, reads "[11]".
  const cCondCase cases[] = {
      {"kind", kOpenSheetBlock, Cond(9, [](cEdCondition&) {}), "[9]"},
      {"variable", kOpenSheetBlock, Cond(1, [](cEdCondition& c) { c.m_VarNo = 300, c.m_Compare = 9; }),
       "コモン変数条件 ： 「300 [300]」 が 0 [9]"},
      {"chara variable", kOpenSheetChara, Cond(3, [](cEdCondition& c) { c.m_VarNo = 0; }),
       "キャラ変数条件 ： キャラ変数 「[0]」が 0 である"},
      {"status", kOpenSheetChara, Cond(4, [](cEdCondition& c) { c.m_Status = 40, c.m_RightType = 7; }),
       "ステータス条件 ： 自分 の [40] が [7] である"},
      {"no sheet open", kOpenSheetNone, Cond(6, [](cEdCondition& c) { c.m_Status = -1; }),
       "ステータス条件3 ： [0] が [-1] なら"},
      {"state value", kOpenSheetChara, Cond(5, [](cEdCondition& c) { c.m_Status = 5, c.m_VarNo = 11; }),
       "ステータス条件2 ： 自分 の 巨大化 が [11] である"},
      {"distance", kOpenSheetChara, Cond(7, [](cEdCondition& c) { c.m_Direction = 7, c.m_Compare = -2; }),
       "距離条件 ： [7] 0 [-2]"},
  };
  for (const cCondCase& c : cases) {
    std::string out;
    FormatConditionOn(out, c.cond, c.sheet);
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

// FormatCondition reads the sheet from the global OpenDataSheet, so the same default position
// condition names a different object after the global changes.
TEST_F(ConditionText, RowCallbackFollowsTheOpenSheet) {
  cEdCondition c;
  c.m_Kind = kCondPosition;
  std::string out;
  OpenDataSheet = kOpenSheetBlock;
  FormatCondition(out, 0, c);
  EXPECT_EQ(out, "ステータス条件3 ： 主人公 が 左向き なら");
  OpenDataSheet = kOpenSheetChara;
  FormatCondition(out, 0, c);
  EXPECT_EQ(out, "ステータス条件3 ： 自分 が 左向き なら");
}

TEST_F(ConditionText, ObjectNamesByOpenSheet) {
  // The list starts non-empty to show that FillObjectNames clears it, and with no sheet open it
  // stays empty. The item-command call with 1 ends with システム, while the item call with 0 gives two
  // names.
  std::vector<std::string> names = {"old"};
  FillObjectNames(names, 1, kOpenSheetNone);
  EXPECT_TRUE(names.empty());
  FillObjectNames(names, 0, kOpenSheetItem);
  EXPECT_EQ(names, (std::vector<std::string>{"主人公", "ターゲット"}));
  FillObjectNames(names, 1, kOpenSheetItemCommand);
  EXPECT_EQ(names, (std::vector<std::string>{"自分", "ターゲット", "システム"}));
  // EntryNoText puts "No." before the number.
  EXPECT_EQ(EntryNoText(12), "No.12");
}

}  // namespace
