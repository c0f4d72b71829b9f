/*
 * Checks two dialog helpers: the move ratio rule, which formats the "距離÷速度" line and decides
 * whether OK is allowed, and the shot parameter setup, which gives each of the three parameter
 * rows a label, range, value and enable flag, plus the aim controls' state. The setup functions
 * share a `remembered` type byte passed by reference. Reopening or choosing again the type it
 * holds keeps the given values, clamped into range. Choosing a different type loads that type's
 * defaults and updates the byte.
 */
#include <gtest/gtest.h>

#include "editor/sheets/move_ratio.h"
#include "editor/sheets/shot_param_setup.h"

namespace {

// The expected lines fit a distance scaled by 16 for unit 0 and taken as is for unit 1: 1×16÷200 =
// 0.08 and 2×16÷200 = 0.16. With unit 1, 1÷11 shows 0.09. Only ratios of magnitude 0.10 or more
// are accepted, and a speed of 0 shows 0.00 and is refused.
TEST(MoveRatio, LineAndOkRuleWithItsBounds) {
  struct {
    int distance, speed, unit;
    bool accepted;
    const char* line;
  } cases[] = {
      {1, 200, 0, false, "距離(dot)÷速度　＝　0.08 (※分身は無視)"},
      {2, 200, 0, true, "距離(dot)÷速度　＝　0.16 (※分身は無視)"},
      {1, 10, 1, true, "距離(dot)÷速度　＝　0.10 (※分身は無視)"},
      {1, -10, 1, true, "距離(dot)÷速度　＝　-0.10 (※分身は無視)"},
      {1, 11, 1, false, "距離(dot)÷速度　＝　0.09 (※分身は無視)"},
      {5, 0, 0, false, "距離(dot)÷速度　＝　0.00 (※分身は無視)"},
      {-32768, 1, 0, true, "距離(dot)÷速度　＝　-524288.00 (※分身は無視)"},
  };
  // Both the verdict and the text are checked for each case, so a line that looks right cannot
  // hide a wrong OK rule.
  for (auto& c : cases) {
    EXPECT_EQ(MoveRatioAccepted(c.distance, c.speed, c.unit), c.accepted) << c.distance << " " << c.speed;
    EXPECT_EQ(MoveRatioLine(c.distance, c.speed, c.unit), c.line);
  }
  EXPECT_STREQ(kMoveRatioMessage, "「距離÷速度」を0.10以上、または-0.10以下にして下さい！");
}

TEST(ShotParamSetup, OpeningKeepsStoredValuesAndAChangeLoadsDefaults) {
  // Starts as kParamTypeNone, so the first call counts as opening a stored shot rather than as a
  // change.
  uint8_t remembered = kParamTypeNone;
  // A saved 落雷 shot reopened: its values stay (clamped into range).
  const int16_t stored[3] = {12, 60, 5};
  cShotParamSetup s = SetupFormationParams(3, stored, remembered);
  EXPECT_EQ(remembered, 3);
  EXPECT_EQ(s.m_Params[0].m_Label, "間隔(hbl)");
  EXPECT_EQ(s.m_Params[1].m_Label, "列の数");
  EXPECT_EQ(s.m_Params[2].m_Label, "列の間隔(hbl)");
  EXPECT_EQ(s.m_Params[0].m_Value, 12);
  // The stored 60 comes back as 50, so 列の数 is clamped to an upper bound below 60.
  EXPECT_EQ(s.m_Params[1].m_Value, 50);
  EXPECT_EQ(s.m_Params[2].m_Value, 5);
  EXPECT_FALSE(s.m_bAimEnabled);
  EXPECT_EQ(s.m_AimCheck, 1);
  EXPECT_FALSE(s.m_bPosByAngleEnabled);

  // 直進A, then a change to 落雷: all three enabled and set to 0, 1, 0.
  remembered = kParamTypeNone;
  const int16_t shown[3] = {7, 0, 0};
  // The type changes from 3 to 0 here, yet the shown 7 survives. Only the rows that type enables
  // matter.
  s = SetupFormationParams(0, shown, remembered);
  EXPECT_EQ(s.m_Params[0].m_Value, 7);
  EXPECT_TRUE(s.m_Params[0].m_bEnabled);
  EXPECT_FALSE(s.m_Params[1].m_bEnabled);
  EXPECT_TRUE(s.m_bAimEnabled);
  EXPECT_EQ(s.m_AimCheck, -1);
  EXPECT_TRUE(s.m_bPosByAngleEnabled);
  // Going from 0 to 3 is a change, so the shown {7, 0, 0} is replaced by 落雷's defaults.
  s = SetupFormationParams(3, shown, remembered);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.m_Params[i].m_bEnabled);
  EXPECT_EQ(s.m_Params[0].m_Value, 0);
  EXPECT_EQ(s.m_Params[1].m_Value, 1);
  EXPECT_EQ(s.m_Params[2].m_Value, 0);
  EXPECT_EQ(s.m_AimCheck, 1);

  // 爆発: nothing enabled, 1063 cleared and disabled, 1062 disabled.
  s = SetupFormationParams(4, shown, remembered);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(s.m_Params[i].m_bEnabled);
  EXPECT_FALSE(s.m_bAimEnabled);
  EXPECT_EQ(s.m_AimCheck, 0);
  EXPECT_FALSE(s.m_bPosByAngleEnabled);
  // The same formation again keeps what is shown.
  const int16_t again[3] = {0, 0, 0};
  // `remembered` already holds 4, so this is the same formation and the zeros stay rather than
  // being reset.
  s = SetupFormationParams(4, again, remembered);
  EXPECT_EQ(s.m_Params[0].m_Value, 0);
}

TEST(ShotParamSetup, MoveTypes) {
  uint8_t remembered = kParamTypeNone;
  const int16_t stored[3] = {3, 500, 9};
  // Type 5 keeps 500 because its second row allows up to 999, while the third row's 9 is clamped
  // to 7.
  cShotParamSetup s = SetupShotMoveParams(5, stored, remembered);
  EXPECT_EQ(s.m_Params[0].m_Label, "誘導開始(hbl)");
  EXPECT_EQ(s.m_Params[1].m_Max, 999);
  EXPECT_EQ(s.m_Params[1].m_Value, 500);
  EXPECT_EQ(s.m_Params[2].m_Value, 7);  // 対象勢力 0..7
  EXPECT_EQ(s.m_AimCheck, -1);
  // Changing from 5 to 8 loads type 8's defaults (4, 4, 0) and relabels the third row.
  s = SetupShotMoveParams(8, stored, remembered);
  EXPECT_EQ(s.m_Params[0].m_Value, 4);
  EXPECT_EQ(s.m_Params[1].m_Value, 4);
  EXPECT_EQ(s.m_Params[2].m_Value, 0);
  EXPECT_EQ(s.m_Params[2].m_Label, "開始角度");
  // A stored type past the table: no parameters, nothing read out of range.
  s = SetupShotMoveParams(77, stored, remembered);
  // An unknown type must yield disabled, zeroed rows instead of indexing past the type table.
  EXPECT_FALSE(s.m_Params[0].m_bEnabled);
  EXPECT_EQ(s.m_Params[0].m_Value, 0);
}

}  // namespace
