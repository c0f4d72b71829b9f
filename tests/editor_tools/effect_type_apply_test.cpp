#include "editor/tools/effect_type_apply.h"

#include <gtest/gtest.h>

namespace {

void SetValues(cEffectParamEdits& e, std::initializer_list<int> values) {
  int i = 0;
  for (int v : values) e.m_Values[i++] = v;
}
std::vector<int> Values(const cEffectParamEdits& e) { return std::vector<int>(e.m_Values, e.m_Values + 5); }

// A new record shown at the page's start: ranges applied, values brought in,
// defaults not loaded.
TEST(ApplyEffectType, FirstShowKeepsTheRecord) {
  cEffectParamEdits e;
  WidenParamRanges(e);
  int8_t last = -1;
  ApplyEffectType(e, 1, 1, 1, 1, last);
  EXPECT_EQ(last, 1);
  EXPECT_EQ(e.m_Labels[0], "実行時間(1/10s)");
  EXPECT_EQ(e.m_Labels[1], "開始位置(dot)");
  EXPECT_EQ(e.m_Labels[2], "終了位置(dot)");
  EXPECT_EQ(std::vector<bool>(e.m_bEnabled, e.m_bEnabled + 5),
            (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(Values(e), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_EQ(e.m_Note, "Direct3D有効時：遅い\nDirect3D無効時：遅い");
  EXPECT_FALSE(e.m_bSwatch);
}

TEST(ApplyEffectType, ChangingTheTypeLoadsItsDefaults) {
  cEffectParamEdits e;
  int8_t last = -1;
  SetValues(e, {5, 0, 32, 0, 0});
  ApplyEffectType(e, 1, 1, 1, 1, last);
  ApplyEffectType(e, 1, 6, 1, 1, last);  // 破裂 -> 点滅
  EXPECT_EQ(Values(e), (std::vector<int>{10, 2, 0, 0, 0}));
  EXPECT_EQ(std::vector<bool>(e.m_bEnabled, e.m_bEnabled + 5),
            (std::vector<bool>{true, true, false, false, false}));
  // The same type again leaves the values.
  SetValues(e, {33, 7, 0, 0, 0});
  ApplyEffectType(e, 1, 6, 1, 1, last);
  EXPECT_EQ(Values(e), (std::vector<int>{33, 7, 0, 0, 0}));
  // 色変化 shows the swatch.
  ApplyEffectType(e, 1, 13, 1, 1, last);
  EXPECT_TRUE(e.m_bSwatch);
  EXPECT_EQ(e.m_Min[3], 16);
  EXPECT_EQ(e.m_Max[3], 207);

  cEffectParamEdits s;
  int8_t scrLast = 3;
  ApplyEffectType(s, 0, 1, 1, 1, scrLast);  // a screen effect changed to 移動
  EXPECT_EQ(Values(s), (std::vector<int>{10, 0, 0, 640, 0}));
  EXPECT_EQ(std::vector<int>(s.m_Min, s.m_Min + 5), (std::vector<int>{1, -640, -480, -640, -480}));
  EXPECT_EQ(std::vector<int>(s.m_Max, s.m_Max + 5), (std::vector<int>{9999, 640, 480, 640, 480}));
  for (bool enabled : s.m_bEnabled) EXPECT_TRUE(enabled);
  EXPECT_FALSE(s.m_bSwatch);
}

// Selecting another record: ranges widened first so the stored values
// survive, then the type's ranges bring them in; lastType follows.
TEST(ApplyEffectType, SelectingARecordClampsIntoItsTypeRanges) {
  cEffectParamEdits e;
  int8_t last = 1;
  WidenParamRanges(e);
  EXPECT_EQ(e.m_Min[2], -9999);
  EXPECT_EQ(e.m_Max[2], 9999);
  SetValues(e, {20, 3, 9, 0, 0});
  ApplyEffectType(e, 1, 16, 1, 0, last);  // ぼかし: 開始強度 1..1
  last = 16;
  EXPECT_EQ(Values(e), (std::vector<int>{20, 1, 4, 0, 0}));
  // Without setRanges the ranges stay as they are.
  WidenParamRanges(e);
  SetValues(e, {-5, 0, 0, 0, 0});
  ApplyEffectType(e, 1, 16, 0, 0, last);
  EXPECT_EQ(e.m_Values[0], -5);
  EXPECT_EQ(e.m_Min[0], -9999);
  // A stored type past the table reads as unused parameters.
  ApplyEffectType(e, 1, 40, 1, 0, last);
  EXPECT_EQ(e.m_Note, "");
  for (bool enabled : e.m_bEnabled) EXPECT_FALSE(enabled);
}

}  // namespace
