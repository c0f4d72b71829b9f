// The stage edit state: history depth against free memory, undo and redo
// of the placement layers, test play, kind switching with its memory.
#include "editor/shell/stage_edit_state.h"

#include <climits>

#include "editor/data/stage.h"
#include "tests/editor_shell/shell_test_support.h"

namespace {

// Drives the global StageEditState, which cShellTest resets around each test, against a 32 by 32
// stage of its own.
class StageEditStateTest : public cShellTest {
 protected:
  cEdStage m_Stage;
  cStageEditState& St() { return StageEditState; }
  void SetUp() override {
    cShellTest::SetUp();
    // 1024 cells: each chara undo buffer holds 32 × 32 entries, and SnapshotSize(32, 32) is the
    // size of one copy.
    m_Stage.SetSize(32, 32, 0, 0);
  }
  // Edit n: block graphic n at (n, 0), recorded as a step first.
  void Edit(int n, int flags = kLayerAll) {
    // The step is recorded before the change, so undoing edit n restores the stage as it was
    // before n.
    St().RecordStep(flags, m_Stage);
    // n % 9 + 1 never gives 0, so BlocksPlaced counts each edit; every n writes its own cell, so n
    // must stay below 32.
    BlockAt(m_Stage, n, 0) = Block(n % 9 + 1);
  }
  int BlocksPlaced() {
    int n = 0;
    for (const cEdBlock& b : m_Stage.m_vBlockCells) n += b.m_GraphicNo != 0;
    return n;
  }
};

TEST_F(StageEditStateTest, SnapshotSizeIsTheEstimatePerCell) {
  // 1024 cells × 2273 bytes = 2,327,552.
  EXPECT_EQ(SnapshotSize(32, 32), 2327552u);
  EXPECT_EQ(SnapshotSize(512, 512), 512ull * 512 * 2273);
  EXPECT_EQ(SnapshotSize(0, 32), 0u);
}

// A depth N needs s + 2 × s × N bytes, one snapshot plus an undo and a redo copy per step. With 8
// GiB free: (8,589,934,592 − s) / (2 × s) = 6.7, so 6.
TEST_F(StageEditStateTest, DepthThatFitsIsSixtyFourBitAndNeverWraps) {
  const uint64_t s = SnapshotSize(512, 512);  // 595,853,312 bytes
  struct Case {
    int depth;
    uint64_t free;
    int expected;
  } cases[] = {
      {9, s + 2 * s * 9, 9},           // exactly enough
      {9, s + 2 * s * 9 - 1, 8},       // one byte short
      {5, s + 2 * s * 2 + 100, 2},     // lowered to (free - s) / (2 s)
      {5, s - 1, 0},                   // below one snapshot: 0, not a wrapped huge depth
      {5, 0, 0},                       //
      {0, 1ull << 40, 0},              // no history asked
      {-3, 1ull << 40, 0},             //
      {INT_MAX, 1ull << 62, INT_MAX},  // s x N x 2 cannot overflow
      {INT_MAX, 8ull << 30, int((8ull * 1024 * 1024 * 1024 - s) / (2 * s))},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HistoryDepthThatFits(c.depth, s, c.free), c.expected) << c.depth << " " << c.free;
  // With a zero snapshot size the requested depth is kept whatever the free memory.
  EXPECT_EQ(HistoryDepthThatFits(4, 0, 0), 4);  // an empty stage needs nothing
}

// With free = s + 4s + 5 the depth falls from 5 to 2; the lowered depth is also written back into
// the stage, and each history buffer gets two slots.
TEST_F(StageEditStateTest, AllocHistoryLowersTheStagesDepthToWhatFits) {
  const uint64_t s = SnapshotSize(32, 32);
  m_Stage.m_nUndoDepth = 5;
  InjectedFreeMemory() = s + 2 * s * 2 + 5;
  St().AllocHistory(m_Stage);
  EXPECT_EQ(St().m_nHistoryDepth, 2);
  EXPECT_EQ(m_Stage.m_nUndoDepth, 2);
  EXPECT_EQ(St().m_vUndoBlock.Size(), 2);
  EXPECT_EQ(St().m_vRedoItem.Size(), 2);
  EXPECT_EQ(St().m_vUndoChara[0].Size(), 32 * 32);

  // Below one snapshot the depth is 0; RecordStep then keeps nothing, so Undo has nothing to
  // return.
  InjectedFreeMemory() = s / 2;  // less than one snapshot
  m_Stage.m_nUndoDepth = 5;
  St().AllocHistory(m_Stage);
  EXPECT_EQ(St().m_nHistoryDepth, 0);
  EXPECT_EQ(m_Stage.m_nUndoDepth, 0);
  Edit(1);
  EXPECT_FALSE(St().CanUndo());
  EXPECT_EQ(St().Undo(m_Stage), 0);

  // 2^40 bytes is far beyond the roughly 44 MB that nine steps of a 32 by 32 stage need.
  InjectedFreeMemory() = 1ull << 40;  // enough: the depth stays
  m_Stage.m_nUndoDepth = 9;
  St().AllocHistory(m_Stage);
  EXPECT_EQ(St().m_nHistoryDepth, 9);
  EXPECT_EQ(m_Stage.m_nUndoDepth, 9);
}

// A depth of 5 keeps only the last five of seven steps, so undo stops after edits 7 down to 3 are
// removed; edits 1 and 2 stay.
TEST_F(StageEditStateTest, FiveUndosOfSevenEditsBringBackTheSecondEdit) {
  m_Stage.m_nUndoDepth = 5;
  St().AllocHistory(m_Stage);
  for (int n = 1; n <= 7; ++n) Edit(n);
  EXPECT_EQ(St().m_nUndoCount, 5);
  // Undo returns 1 for each step it restores and 0 once the history is empty.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(St().Undo(m_Stage), 1);
  EXPECT_EQ(BlocksPlaced(), 2);
  EXPECT_NE(BlockAt(m_Stage, 2, 0).m_GraphicNo, 0);
  EXPECT_EQ(St().Undo(m_Stage), 0);  // a sixth does nothing
  EXPECT_EQ(BlocksPlaced(), 2);

  // Redo walks forward again to the seventh edit.
  EXPECT_EQ(St().m_nRedoCount, 5);
  // Each undone step moves to the redo side, so there are five redos to replay.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(St().Redo(m_Stage), 1);
  EXPECT_EQ(BlocksPlaced(), 7);
  EXPECT_EQ(St().Redo(m_Stage), 0);
}

TEST_F(StageEditStateTest, AnEditAfterUndoEmptiesRedo) {
  m_Stage.m_nUndoDepth = 3;
  St().AllocHistory(m_Stage);
  Edit(1);
  Edit(2);
  St().Undo(m_Stage);
  EXPECT_TRUE(St().CanRedo());
  // Recording a new step after an undo drops every pending redo.
  Edit(3);
  EXPECT_FALSE(St().CanRedo());
  EXPECT_EQ(St().Redo(m_Stage), 0);
  // Edit 2 was undone and cannot come back.
  EXPECT_EQ(BlocksPlaced(), 2);  // edits 1 and 3
}

// A step recorded with kLayerCharas saves and restores that layer alone; block and item changes
// made afterwards survive both undo and redo.
TEST_F(StageEditStateTest, UndoRestoresOnlyTheLayersOfTheStep) {
  m_Stage.m_nUndoDepth = 2;
  St().AllocHistory(m_Stage);
  CharaAt(m_Stage, 1, 1) = Chara(4);
  St().RecordStep(kLayerCharas, m_Stage);
  CharaAt(m_Stage, 1, 1) = Chara(5);
  CharaAt(m_Stage, 2, 1) = Chara(6);
  BlockAt(m_Stage, 3, 3) = Block(7);
  ItemAt(m_Stage, 4, 4) = Item(8);
  // The chara layer goes back to its snapshot as a whole: (1,1) returns to 4, and (2,1), placed
  // after the step, is emptied.
  ASSERT_EQ(St().Undo(m_Stage), 1);
  EXPECT_EQ(CharaAt(m_Stage, 1, 1).m_GraphicNo, 4);
  EXPECT_EQ(CharaAt(m_Stage, 2, 1).m_GraphicNo, 0);
  EXPECT_EQ(BlockAt(m_Stage, 3, 3).m_GraphicNo, 7);  // not in the step
  EXPECT_EQ(ItemAt(m_Stage, 4, 4).m_GraphicNo, 8);
  ASSERT_EQ(St().Redo(m_Stage), 1);
  EXPECT_EQ(CharaAt(m_Stage, 1, 1).m_GraphicNo, 5);
  EXPECT_EQ(CharaAt(m_Stage, 2, 1).m_GraphicNo, 6);
}

TEST_F(StageEditStateTest, UndoAppliesThePalettesAsTheyAreNow) {
  m_Stage.m_nUndoDepth = 2;
  St().AllocHistory(m_Stage);
  m_Stage.m_vBlockPal.assign(2, cEdBlock());
  m_Stage.m_vBlockPal[1] = Block(3);
  m_Stage.m_vBlockPal[1].m_BlockType = 2;
  cEdBlock placed = Block(3);
  // An inheriting block takes its fields from stage palette entry 1, in every inherit group.
  placed.m_InheritKind = kPaletteStage;
  placed.m_InheritNo = 1;
  placed.m_bbInherit.assign(kBlockInheritGroups, 1);
  BlockAt(m_Stage, 0, 0) = placed;
  St().RecordStep(kLayerBlocks, m_Stage);
  BlockAt(m_Stage, 0, 0).Clear();
  m_Stage.m_vBlockPal[1].m_BlockType = 0;  // the palette changes after the step
  // The graphic comes back from the snapshot, but the block type comes from the palette as it is
  // now (0), not as it was when the step was recorded (2).
  ASSERT_EQ(St().Undo(m_Stage), 1);
  EXPECT_EQ(BlockAt(m_Stage, 0, 0).m_GraphicNo, 3);
  EXPECT_EQ(BlockAt(m_Stage, 0, 0).m_BlockType, 0);
}

TEST_F(StageEditStateTest, NothingIsRecordedDuringTestPlay) {
  m_Stage.m_nUndoDepth = 3;
  St().AllocHistory(m_Stage);
  // While test play runs, RecordStep stores nothing, so the undo count stays 0.
  TestPlayRunning = 1;
  Edit(1);
  EXPECT_EQ(St().m_nUndoCount, 0);
  TestPlayRunning = 0;
  // The test play freed the history; its end rebuilds it, empty and usable.
  St().ClearHistory();
  St().AllocHistory(m_Stage);
  EXPECT_FALSE(St().CanUndo());
  Edit(2);
  EXPECT_EQ(St().Undo(m_Stage), 1);
  EXPECT_EQ(BlockAt(m_Stage, 2, 0).m_GraphicNo, 0);
}

TEST_F(StageEditStateTest, ProjectLoadHooksReachTheState) {
  // Fills StageEditHooks so the project loader's calls reach StageEditState.
  ConnectStageEditHooks();
  EditStage.SetSize(16, 8, 0, 0);
  EditStage.m_nUndoDepth = 4;
  // Free memory of 4s allows depth 1 (3s needed) but not 2 (5s), with the pitch as width.
  InjectedFreeMemory() = SnapshotSize(EditStage.m_nPitch, 8) * 4;  // room for one step
  StageEditHooks.m_pSetStage("data\\vesk\\A.vesk_421", 1);
  StageEditHooks.m_pAllocHistory(EditStage.m_nUndoDepth, EditStage.m_nPitch, EditStage.m_nHeight);
  EXPECT_EQ(St().m_strStagePath, "data\\vesk\\A.vesk_421");
  EXPECT_EQ(St().m_bStageOpen, 1);
  EXPECT_EQ(St().m_nHistoryDepth, 1);
  // The lowered depth is written back to EditStage as well.
  EXPECT_EQ(EditStage.m_nUndoDepth, 1);
}

TEST_F(StageEditStateTest, KindSwitchRemembersSelectionAndBrushPerKind) {
  St().SetPaletteKind(kEntryBlock);
  St().m_nSelIndex = 4;
  St().m_nBrushW = 3;
  St().m_nBrushH = 2;
  St().m_bClipValid = 1;
  // Item has no memory yet: selection 0, a 1 by 1 brush, and the clipboard emptied.
  St().SetPaletteKind(kEntryItem);
  EXPECT_EQ(St().m_nSelIndex, 0);
  EXPECT_EQ(St().m_nBrushW, 1);
  EXPECT_EQ(St().m_bClipValid, 0);  // a kind change empties the clipboard
  St().m_nSelIndex = 7;
  // Returning to block restores its selection 4 and 3 by 2 brush.
  St().SetPaletteKind(kEntryBlock);
  EXPECT_EQ(St().m_nSelIndex, 4);
  EXPECT_EQ(St().m_nBrushW, 3);
  EXPECT_EQ(St().m_nBrushH, 2);
  // The kinds cycle block, chara, item and back to block, each restoring its own memory (item's
  // selection 7).
  St().NextPaletteKind();
  St().NextPaletteKind();
  EXPECT_EQ(St().m_nPaletteKind, kEntryItem);
  EXPECT_EQ(St().m_nSelIndex, 7);
  St().NextPaletteKind();
  EXPECT_EQ(St().m_nPaletteKind, kEntryBlock);

  // A temporary switch keeps the kind it left so that kind can be returned to.
  St().SwitchPaletteKindTemp(kEntryChara);
  EXPECT_EQ(St().m_nPrevPaletteKind, kEntryBlock);
}

TEST_F(StageEditStateTest, PenModeGivesTheCursorKind) {
  // Modes 3 and 4 share cursor kind 3.
  const int expected[] = {0, 1, 2, 3, 3};
  for (int mode = 0; mode < 5; ++mode) {
    St().SetPenMode(mode);
    EXPECT_EQ(St().m_nCursorKind, expected[mode]) << mode;
  }
}

TEST_F(StageEditStateTest, ResetKeepsHistoryAndKindMemory) {
  m_Stage.m_nUndoDepth = 2;
  St().AllocHistory(m_Stage);
  Edit(1);
  St().m_KindMemory[2].m_nSelIndex = 5;
  St().m_strStagePath = "x";
  St().m_nBrushW = 4;
  St().m_vBrushBlock.assign(4, Block(2));
  // Reset clears the path, the range and the brush (back to one empty block), but keeps the undo
  // history and the per-kind memory.
  St().Reset();
  EXPECT_EQ(St().m_strStagePath, "");
  EXPECT_EQ(St().m_nBrushW, 1);
  EXPECT_EQ(St().m_vBrushBlock.Size(), 1);
  EXPECT_EQ(St().m_vBrushBlock[0].m_GraphicNo, 0);
  EXPECT_EQ(St().m_nRangeX, -1);
  EXPECT_EQ(St().m_nUndoCount, 1);
  EXPECT_EQ(St().m_KindMemory[2].m_nSelIndex, 5);
}

}  // namespace
