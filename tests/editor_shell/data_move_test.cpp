// The data move dialog's range operation and its OK on the palettes.
#include "editor/shell/data_move.h"

#include "tests/editor_shell/shell_test_support.h"

namespace {

// Fills a list with 0..count-1, applies MoveRange and joins the result with spaces, so each case
// reads as the resulting order.
std::string Moved(int count, int first, int last, int dest, int mode) {
  cVector<int> list;
  for (int i = 0; i < count; ++i) list.push_back(i);
  MoveRange(list, first, last, dest, mode);
  std::string out;
  for (int v : list) out += (out.empty() ? "" : " ") + std::to_string(v);
  return out;
}

TEST(MoveRangeTest, MovesCopiesAndDeletesKeepingOrderAndEntryZero) {
  struct Case {
    int first, last, dest, mode;
    const char* expected;
  } cases[] = {
      {2, 4, 8, kMoveRangeMove, "0 1 5 6 7 2 3 4 8 9"},
      {6, 8, 2, kMoveRangeMove, "0 1 6 7 8 2 3 4 5 9"},
      {3, 3, 3, kMoveRangeMove, "0 1 2 3 4 5 6 7 8 9"},
      {3, 3, 4, kMoveRangeMove, "0 1 2 3 4 5 6 7 8 9"},
      {3, 3, 5, kMoveRangeMove, "0 1 2 4 3 5 6 7 8 9"},
      {2, 5, 4, kMoveRangeMove, "0 1 2 3 4 5 6 7 8 9"},  // inside the range: nothing
      {2, 5, 6, kMoveRangeMove, "0 1 2 3 4 5 6 7 8 9"},  // one past the last: nothing
      {5, 3, 8, kMoveRangeMove, "0 1 2 3 4 5 6 7 8 9"},  // ends before it starts
      {2, 3, 1, kMoveRangeMove, "0 2 3 1 4 5 6 7 8 9"},
      {2, 3, 0, kMoveRangeMove, "0 1 2 3 4 5 6 7 8 9"},   // never before entry 0
      {0, 3, 8, kMoveRangeMove, "0 1 2 3 4 5 6 7 8 9"},   // entry 0 is no part of a range
      {8, 9, 10, kMoveRangeMove, "0 1 2 3 4 5 6 7 8 9"},  //
      {1, 2, 10, kMoveRangeMove, "0 3 4 5 6 7 8 9 1 2"},
      {2, 3, 10, kMoveRangeCopy, "0 1 2 3 4 5 6 7 8 9 2 3"},
      {2, 3, 1, kMoveRangeCopy, "0 2 3 1 2 3 4 5 6 7 8 9"},
      {3, 2, 1, kMoveRangeCopy, "0 1 2 3 4 5 6 7 8 9"},
      {5, 9, 1, kMoveRangeDelete, "0 1 2 3 4"},
      {7, 20, 1, kMoveRangeDelete, "0 1 2 3 4 5 6"},
      {9, 5, 1, kMoveRangeDelete, "0 1 2 3 4 5 6 7 8 9"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Moved(10, c.first, c.last, c.dest, c.mode), c.expected)
        << c.first << ".." << c.last << " -> " << c.dest << " mode " << c.mode;
}

class DataMoveTest : public cShellTest {};

TEST_F(DataMoveTest, OkClampsOnlyASelectionInTheListAndEmptiesTheClipboard) {
  EditStage.m_vItemPal.assign(10, cEdItem());
  CommonPalette.m_vItemPal.assign(10, cEdItem());
  StageEditState.m_bSelStage = 1;
  StageEditState.m_nSelIndex = 9;
  StageEditState.m_bClipValid = 1;
  // Deleting 6..9 of 10 stage items leaves 6, so the stage selection at 9 is clamped to the last
  // index 5, and the clipboard is invalidated.
  ApplyDataMove(StageEditState, 1, kEntryItem, 6, 9, 1, kMoveRangeDelete);
  EXPECT_EQ(EditStage.m_vItemPal.Size(), 6);
  EXPECT_EQ(StageEditState.m_nSelIndex, 5);
  EXPECT_EQ(StageEditState.m_bClipValid, 0);
  EXPECT_EQ(StageEditState.m_bStageChanged, 1);
  // A selection in the other palette, or none, stays.
  StageEditState.m_bSelStage = 0;
  StageEditState.m_nSelIndex = 8;
  // With the selection in the common palette, a stage delete leaves index 8 untouched; with no
  // selection (-1), a common delete keeps -1 and marks the common palette changed.
  ApplyDataMove(StageEditState, 1, kEntryItem, 2, 5, 1, kMoveRangeDelete);
  EXPECT_EQ(StageEditState.m_nSelIndex, 8);
  StageEditState.m_nSelIndex = -1;
  ApplyDataMove(StageEditState, 0, kEntryItem, 2, 9, 1, kMoveRangeDelete);
  EXPECT_EQ(StageEditState.m_nSelIndex, -1);
  EXPECT_EQ(StageEditState.m_bCommonChanged, 1);
}

}  // namespace
