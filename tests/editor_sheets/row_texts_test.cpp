/*
 * Checks the one-line texts that the editor's lists show for flows and key conditions. Each case
 * starts the output string with leftover text, so the formatters must replace it rather than
 * append to it. The key condition cases cover times and pressed keys, the judge mark, released
 * keys, and key lists longer or shorter than the name table.
 */
#include "editor/sheets/row_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(FlowRowText, CountGroupAndId) {
  cEdFlow flow;
  flow.m_Commands.resize(3);
  flow.m_FlowGroup = 1;
  flow.m_FlowId = 2;
  std::string out = "old";
  // Three commands print as "×3", followed by the group and id marks.
  FlowRowText(out, 0, flow);
  EXPECT_EQ(out, "×3 a B");
  flow.m_Commands.clear();
  flow.m_FlowGroup = 0;
  flow.m_FlowId = 30;
  FormatFlowRow(out, 5, flow);
  // With no group the group mark is "-", and this id prints in brackets.
  EXPECT_EQ(out, "×0 - [30]");
}

// Sets the listed key indexes to pressed. Judge gives the condition type, and any sets
// m_NoTimeMax, which makes the upper time print as ∞.
cEdKeyCondition Keys(std::initializer_list<int> pressed, int judge, int any, int lo = 0, int hi = 0) {
  cEdKeyCondition k;
  for (int key : pressed) k.m_Keys[key] = kKeyPressed;
  k.m_KeyCondType = static_cast<uint8_t>(judge);
  k.m_NoTimeMax = static_cast<uint8_t>(any);
  k.m_TimeMin = static_cast<int16_t>(lo);
  k.m_TimeMax = static_cast<int16_t>(hi);
  return k;
}

TEST(KeyCondRowText, TimesThenPressedKeysWithTheJudgeMark) {
  struct {
    cEdKeyCondition cond;
    const char* expected;
  } cases[] = {
      {Keys({}, 0, 1), "1～∞ ： "},
      {Keys({11}, 0, 1), "1～∞ ： Z "},
      {Keys({11, 12}, 0, 1), "1～∞ ： Z + X "},
      {Keys({0, 9, 10, 18}, 1, 0, 2, 30), "2～30 ： 方n ･ 方向 ･ アn ･ F "},
      {Keys({1, 8}, 2, 0, 1, 1), "1～1 ： ← / →↓ "},
      {Keys({5}, 7, 0, 1, 9), "1～9 ： ←↑ "},
      {Keys({5, 6}, 7, 0, 1, 9), "1～9 ： ←↑ [7] ←↓ "},
  };
  for (auto& c : cases) {
    std::string out = "old";
    FormatKeyCondRow(out, 0, c.cond);
    EXPECT_EQ(out, c.expected);
  }
  // Released keys are not listed; a key list of another length is read as far
  // as both go.
  cEdKeyCondition k = Keys({11}, 0, 1);
  k.m_Keys[12] = kKeyReleased;
  k.m_Keys.resize(40, kKeyPressed);
  std::string out;
  KeyCondRowText(out, 0, k);
  EXPECT_EQ(out, "1～∞ ： Z ");
  // Cut to three entries, key 11 falls outside the list, so only the times and separator remain.
  k.m_Keys.resize(3);
  KeyCondRowText(out, 0, k);
  EXPECT_EQ(out, "1～∞ ： ");
}

TEST(KeyCondRowText, ShortNamesBesideTheDialogNames) {
  // The row texts take key names from the short table by the same index as the dialog table, so
  // the two lengths must agree.
  ASSERT_EQ(KeyCondShortKeyNames.Size(), KeyConditionKeyNames.Size());
  EXPECT_EQ(KeyCondShortKeyNames[0], "方n");
  EXPECT_EQ(KeyCondShortKeyNames[18], "F");
}

}  // namespace
