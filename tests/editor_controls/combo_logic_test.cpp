/*
 * Checks cComboLogic against a fake combo box: rows from a table or from a vector, values counted
 * from m_Min onto rows, the selection kept across refills, and the numbered-name and row-number
 * formatters. The fake keeps the system combo's rules on selection, so these checks need no
 * window.
 */
#include "editor/controls/combo_logic.h"

#include <gtest/gtest.h>

#include "editor/controls/row_number_format.h"
#include "editor/data/gval_info.h"
#include "editor/data/palette_entry.h"

namespace {

// A combo box as the system keeps one: a row out of range and emptying the
// list leave no selection.
class cFakeCombo : public iComboList {
 public:
  int GetCurSel() override { return m_Sel; }
  // A row outside the list gives no selection, as the system box does.
  void SetCurSel(int row) override { m_Sel = row >= 0 && row < static_cast<int>(m_Rows.size()) ? row : -1; }
  void ResetContent() override {
    m_Rows.clear();
    m_Sel = -1;
  }
  void AddString(const char* text) override { m_Rows.push_back(text); }
  std::vector<std::string> m_Rows;
  int m_Sel = -1;
};

// The empty string ends the table, so only four rows are added.
const char* const kKinds[] = {"なし", "左", "右", "上下", ""};

TEST(ComboLogic, TableRowsAndValuesFromTheMinimum) {
  cFakeCombo box;
  cComboLogic combo;
  combo.SetItems(box, kKinds);
  ASSERT_EQ(box.m_Rows.size(), 4u);
  EXPECT_EQ(box.m_Sel, 0);  // a new list starts on its first row
  combo.m_Min = 1;
  int value = 3;
  // With m_Min 1, value 3 selects row 3 - 1 = 2, and row 0 gives back value 1.
  combo.SelectData(box, value);
  EXPECT_EQ(box.m_Sel, 2);
  box.SetCurSel(0);
  value = combo.Taken(box, value);
  EXPECT_EQ(value, 1);
  combo.SelectData(box, 9);  // a value without a row
  EXPECT_EQ(box.m_Sel, -1);
  EXPECT_EQ(combo.GetData(box), 0);  // minimum - 1
}

TEST(ComboLogic, TakingWithoutASelectedRowKeepsTheValue) {
  // The table ends at its first entry, so no rows are added and Taken returns the value passed in.
  const char* const empty_first[] = {"", "unused", ""};
  cFakeCombo box;
  cComboLogic combo;
  combo.m_Min = 4;
  combo.SetItems(box, empty_first);
  EXPECT_TRUE(box.m_Rows.empty());
  EXPECT_EQ(box.m_Sel, -1);
  EXPECT_EQ(combo.Taken(box, 17), 17);
}

TEST(ComboLogic, RefillingAVectorKeepsTheSelectedValue) {
  cVector<std::string> names = {"a", "b", "c"};
  cFakeCombo box;
  cComboLogic combo;
  combo.SetItemsVec(box, &names);
  box.SetCurSel(2);
  names.push_back("d");
  combo.Refill(box);
  EXPECT_EQ(box.m_Rows.size(), 4u);
  EXPECT_EQ(box.m_Sel, 2);
  // With two names row 2 no longer exists, so the selection falls back to row 0.
  names = {"x", "y"};  // fewer names than the selected row
  combo.Refill(box);
  EXPECT_EQ(box.m_Sel, 0);
  // Switching to a table forgets the vector.
  combo.SetItems(box, kKinds);
  EXPECT_EQ(combo.m_lpStrings, nullptr);
  EXPECT_EQ(box.m_Rows.size(), 4u);
}

TEST(ComboLogic, SetMinKeepsTheRowAndCountsFromTheNewMinimum) {
  cFakeCombo box;
  cComboLogic combo;
  combo.SetItems(box, kKinds);
  int bound = 1;
  combo.SelectData(box, bound);
  // Row 1 stays selected and now means 2 + 1 = 3; the bound value 1 is raised to the new minimum.
  combo.SetMin(box, 2, &bound);
  EXPECT_EQ(bound, 2);
  EXPECT_EQ(box.m_Sel, 1);
  EXPECT_EQ(combo.Taken(box, bound), 3);
  // A bound value at or above the new minimum is left alone.
  bound = 5;
  combo.SetMin(box, 3, &bound);
  EXPECT_EQ(bound, 5);
}

TEST(ComboLogic, RefillWithoutASourceDoesNothing) {
  cFakeCombo box;
  box.AddString("kept");
  box.SetCurSel(0);
  cComboLogic combo;
  // No item source has been set, so the box keeps its row and selection.
  combo.Refill(box);
  EXPECT_EQ(box.m_Rows.size(), 1u);
  EXPECT_EQ(box.m_Sel, 0);
}

TEST(ComboLogic, NumberedNamesLeaveRecordZeroOut) {
  std::vector<cEdValInfo> vars(3);
  vars[1].m_strName = "スコア";
  vars[2].m_strName = "";
  cVector<std::string> out = {"old"};
  // Record 0 is skipped and numbers are padded to three digits; the old contents are replaced, not
  // added to.
  MakeNumberedNames(out, vars);
  EXPECT_EQ(out, (cVector<std::string>{"001 スコア", "002 "}));

  std::vector<cEdBlock> blocks(1);
  MakeNumberedNames(out, blocks);
  EXPECT_TRUE(out.empty());
  MakeNumberedNames(out, std::vector<cEdBlock>());
  EXPECT_TRUE(out.empty());

  std::vector<cEdItem> items(1001);
  items[1000].m_Name = "鍵";
  // 1001 records give 1000 names, and the number grows past three digits.
  MakeNumberedNames(out, items);
  ASSERT_EQ(out.size(), 1000u);
  EXPECT_EQ(out[999], "1000 鍵");
}

TEST(RowNumberFormat, ZeroPaddedWithoutPlus) {
  const struct {
    int value, width;
    const char* text;
  } cases[] = {{0, 3, "000"}, {7, 3, "007"}, {12345, 3, "12345"}, {-5, 3, "-005"}, {42, 0, "42"}};
  // The sign comes before the padding, width 0 pads nothing, and longer numbers are never cut.
  for (const auto& c : cases) {
    std::string out;
    FormatRowNumber(out, c.value, c.width);
    EXPECT_EQ(out, c.text) << c.value;
  }
}

}  // namespace
