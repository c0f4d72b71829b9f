// The palette entry operations: clipboard and selection indexes through
// insert, cut and insert across the two palettes, delete; paste, new
// entries with default inheritance, the brush load, the count change.
#include "editor/shell/palette_entry_ops.h"

#include "tests/editor_shell/shell_test_support.h"

namespace {

class PaletteEntryOpsTest : public cShellTest {
 protected:
  cPaletteOpsSet m_Set;
  cStageEditState& St() { return StageEditState; }
  cPaletteEntryOps& Ops(int stage, int kind) { return m_Set.Get(stage, kind); }

  void SetUp() override {
    cShellTest::SetUp();
    Fill(EditStage.m_vBlockPal, "s", 8);
    Fill(CommonPalette.m_vBlockPal, "c", 6);
    Fill(EditStage.m_vCharaPal, "s", 4);
    Fill(CommonPalette.m_vCharaPal, "c", 6);
  }
  template <class T>
  static void Fill(cVector<T>& list, const char* prefix, int n) {
    list.assign(n, T());
    for (int i = 0; i < n; ++i) {
      list[i].m_Name = prefix + std::to_string(i);
      list[i].m_GraphicNo = int16_t(i ? i : 0);
    }
  }
  template <class T>
  static std::string Names(const cVector<T>& list) {
    std::string out;
    for (const T& e : list) out += (out.empty() ? "" : " ") + e.m_Name;
    return out;
  }
  void Select(int stage, int index) {
    St().m_bSelStage = stage;
    St().m_nSelIndex = index;
  }
};

TEST_F(PaletteEntryOpsTest, CopyThenInsertCopiedMovesTheClipboardIndexWithItsEntry) {
  cPaletteEntryOps& stage = Ops(1, kEntryBlock);
  Select(1, 5);
  stage.RunCommand(kCmdPaletteCopy);
  EXPECT_EQ(St().m_bClipValid, 1);
  EXPECT_EQ(St().m_nClipIndex, 5);
  Select(1, 2);
  stage.RunCommand(kCmdPaletteInsertCopied);
  EXPECT_EQ(Names(EditStage.m_vBlockPal), "s0 s1 s5 s2 s3 s4 s5 s6 s7");
  EXPECT_EQ(St().m_nClipIndex, 6);  // still on the copied entry
  EXPECT_EQ(EditStage.m_vBlockPal[St().m_nClipIndex].m_Name, "s5");
  EXPECT_EQ(St().m_bClipValid, 1);  // a copy stays for more insertions
  // The brush follows the selection's number.
  EXPECT_EQ(St().m_vBrushBlock[0].m_Name, "s5");
}

TEST_F(PaletteEntryOpsTest, CutThenInsertCopiedMovesTheEntryWithinAPalette) {
  cPaletteEntryOps& stage = Ops(1, kEntryBlock);
  Select(1, 5);
  stage.RunCommand(kCmdPaletteCut);
  // A cut entry is not pasted over another.
  Select(1, 3);
  stage.RunCommand(kCmdPalettePaste);
  EXPECT_EQ(Names(EditStage.m_vBlockPal), "s0 s1 s2 s3 s4 s5 s6 s7");
  Select(1, 2);
  stage.RunCommand(kCmdPaletteInsertCopied);
  EXPECT_EQ(Names(EditStage.m_vBlockPal), "s0 s1 s5 s2 s3 s4 s6 s7");
  EXPECT_EQ(St().m_bClipValid, 0);
  EXPECT_EQ(St().m_bClipCut, 0);
}

TEST_F(PaletteEntryOpsTest, CutFromCommonInsertIntoStageMovesBetweenPalettes) {
  CommonPalette.m_vCharaPal[3].m_InheritKind = kPaletteStage;
  CommonPalette.m_vCharaPal[3].m_InheritNo = 1;
  Select(0, 3);
  Ops(0, kEntryChara).RunCommand(kCmdPaletteCut);
  Select(1, 2);
  Ops(1, kEntryChara).RunCommand(kCmdPaletteInsertCopied);
  EXPECT_EQ(Names(CommonPalette.m_vCharaPal), "c0 c1 c2 c4 c5");
  EXPECT_EQ(Names(EditStage.m_vCharaPal), "s0 s1 c3 s2 s3");
  EXPECT_EQ(EditStage.m_vCharaPal[2].m_InheritKind, kPaletteNone);  // a stage source is cleared
  EXPECT_EQ(St().m_bClipValid, 0);

  // A common-palette source stays in a stage entry.
  CommonPalette.m_vCharaPal[4].m_InheritKind = kPaletteCommon;
  CommonPalette.m_vCharaPal[4].m_InheritNo = 2;
  Select(0, 4);
  Ops(0, kEntryChara).RunCommand(kCmdPaletteCopy);
  Ops(1, kEntryChara).PasteEntry(1);
  EXPECT_EQ(EditStage.m_vCharaPal[1].m_InheritKind, kPaletteCommon);
  EXPECT_EQ(EditStage.m_vCharaPal[1].m_InheritNo, 2);
  // Pasting into the common palette always clears the source.
  Ops(0, kEntryChara).PasteEntry(1);
  EXPECT_EQ(CommonPalette.m_vCharaPal[1].m_InheritKind, kPaletteNone);
}

TEST_F(PaletteEntryOpsTest, DeleteKeepsSelectionAndClipboardOnTheirEntries) {
  cPaletteEntryOps& stage = Ops(1, kEntryBlock);
  Select(1, 6);
  stage.RunCommand(kCmdPaletteCopy);  // clipboard on s6
  Select(1, 5);
  stage.DeleteEntry(2);  // before both
  EXPECT_EQ(St().m_nSelIndex, 4);
  EXPECT_EQ(EditStage.m_vBlockPal[4].m_Name, "s5");
  EXPECT_EQ(St().m_nClipIndex, 5);
  EXPECT_EQ(St().m_vBrushBlock[0].m_Name, "s5");
  stage.DeleteEntry(4);  // the selected entry
  EXPECT_EQ(St().m_nSelIndex, 0);
  stage.DeleteEntry(4);  // the clipboard's source
  EXPECT_EQ(St().m_bClipValid, 0);
  // A selection in the other palette is left alone.
  Select(0, 3);
  stage.DeleteEntry(1);
  EXPECT_EQ(St().m_nSelIndex, 3);
  stage.DeleteEntry(40);  // past the end: nothing
  EXPECT_EQ(EditStage.m_vBlockPal.Size(), 4);
}

TEST_F(PaletteEntryOpsTest, InsertNewAtTheEndGivesTheStageDefaultInheritance) {
  PrjOptionData.m_nDefInheritPal[kDefInheritStage * 3 + kEntryChara] = kPaletteCommon;
  Select(1, 2);
  Ops(1, kEntryChara).RunCommand(kCmdPaletteAppendNew);
  ASSERT_EQ(EditStage.m_vCharaPal.Size(), 5);
  const cEdChara& added = EditStage.m_vCharaPal[4];
  EXPECT_EQ(added.m_InheritKind, kPaletteCommon);
  EXPECT_EQ(added.m_InheritNo, 4);
  EXPECT_EQ(added.m_bbInherit, PrjOptionData.m_bbDefInherit[kEntryChara]);
  // In the common palette a new entry inherits nothing, before the index.
  Ops(0, kEntryChara).InsertNewEntry(1);
  EXPECT_EQ(CommonPalette.m_vCharaPal.Size(), 7);
  EXPECT_EQ(CommonPalette.m_vCharaPal[1].m_Name, PrjOptionData.m_DefChara.m_Name);
  EXPECT_EQ(CommonPalette.m_vCharaPal[2].m_Name, "c1");
}

TEST_F(PaletteEntryOpsTest, LoadBrushTakesTheSelectedPalettesEntryWhicheverWindowAsks) {
  Select(1, 3);
  Ops(0, kEntryBlock).LoadBrush();  // the common window runs it
  EXPECT_EQ(St().m_vBrushBlock[0].m_Name, "s3");
  // Placing from the stage palette: group "ステージ→配置".
  const int g = kDefInheritStagePlace * 3 + kEntryBlock;
  EXPECT_EQ(St().m_vBrushBlock[0].m_InheritKind, PrjOptionData.m_nDefInheritPal[g]);
  Select(0, 4);
  Ops(1, kEntryBlock).LoadBrush();
  EXPECT_EQ(St().m_vBrushBlock[0].m_Name, "c4");
  // A selection past the list falls back to entry 0; none loads nothing.
  Select(0, 40);
  St().m_nBrushW = 3;
  Ops(0, kEntryBlock).LoadBrush();
  EXPECT_EQ(St().m_nSelIndex, 0);
  EXPECT_EQ(St().m_vBrushBlock[0].m_Name, "c0");
  EXPECT_EQ(St().m_nBrushW, 1);
  Select(0, -1);
  St().m_vBrushBlock[0].m_Name = "x";
  Ops(0, kEntryBlock).LoadBrush();
  EXPECT_EQ(St().m_vBrushBlock[0].m_Name, "x");
}

TEST_F(PaletteEntryOpsTest, OpenEntrySheetSelectsAndPointsAtTheEntry) {
  EXPECT_EQ(Ops(0, kEntryChara).OpenEntrySheet(-1), 0);
  EXPECT_EQ(Ops(0, kEntryChara).OpenEntrySheet(6), 0);
  ASSERT_EQ(Ops(0, kEntryChara).OpenEntrySheet(2), 1);
  EXPECT_EQ(St().m_bSelStage, 0);
  EXPECT_EQ(St().m_nSelIndex, 2);
  EXPECT_EQ(St().m_nEditMode, kEditCommonEntry);
  EXPECT_EQ(St().m_lpEditChara, &CommonPalette.m_vCharaPal[2]);
  EXPECT_EQ(St().m_vBrushChara[0].m_Name, "c2");
  Ops(1, kEntryChara).OpenEntrySheet(1);
  EXPECT_EQ(St().m_nEditMode, kEditStageEntry);
}

// A sheet opened from a palette window and closed: the brush is the entry
// as the sheet left it, with the default inheritance of placing from that
// side; sheets of placed cells and of the default entry leave the brush.
TEST_F(PaletteEntryOpsTest, BrushAfterSheetIsTheEditedEntryWithPlacingInheritance) {
  PrjOptionData.m_nDefInheritPal[kDefInheritStagePlace * 3 + kEntryChara] = kPaletteStage;
  PrjOptionData.m_nDefInheritPal[kDefInheritCommonPlace * 3 + kEntryChara] = kPaletteCommon;
  struct Case {
    int stage, mode, side, inherit_kind;
    const char* name;
  } cases[] = {
      {1, kEditStageEntry, 1, kPaletteStage, "edited s2"},
      {0, kEditCommonEntry, 0, kPaletteCommon, "edited c2"},
      {1, kEditPlaced, -1, kPaletteNone, "s2"},
      {0, kEditDefaultEntry, -1, kPaletteNone, "c2"},
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_EQ(Ops(c.stage, kEntryChara).OpenEntrySheet(2), 1);
    St().m_nEditMode = c.mode;
    cVector<cEdChara>& list = c.stage ? EditStage.m_vCharaPal : CommonPalette.m_vCharaPal;
    if (c.side >= 0) list[2].m_Name = std::string("edited ") + list[2].m_Name;  // the sheet's commit
    St().m_bSelStage = 1 - c.stage;  // another window was clicked meanwhile
    EXPECT_EQ(BrushAfterSheet(St(), kEntryChara), c.side) << c.mode;
    EXPECT_EQ(St().m_vBrushChara[0].m_Name, c.name) << c.mode;
    EXPECT_EQ(St().m_vBrushChara[0].m_InheritKind, c.inherit_kind) << c.mode;
    if (c.side >= 0) {
      EXPECT_EQ(St().m_vBrushChara[0].m_InheritNo, 2) << c.mode;
    }
  }
}

TEST_F(PaletteEntryOpsTest, CountChangeResizesWithDefaultsAndEmptiesTheClipboard) {
  Fill(CommonPalette.m_vBlockPal, "c", 10);
  Select(1, 3);
  Ops(1, kEntryBlock).RunCommand(kCmdPaletteCopy);
  PrjOptionData.m_nDefInheritPal[kEntryBlock] = kPaletteCommon;
  Ops(1, kEntryBlock).ChangeCount(10);
  ASSERT_EQ(EditStage.m_vBlockPal.Size(), 11);
  EXPECT_EQ(EditStage.m_vBlockPal[7].m_InheritKind, kPaletteNone);  // an old entry
  EXPECT_EQ(EditStage.m_vBlockPal[8].m_InheritKind, kPaletteCommon);
  EXPECT_EQ(EditStage.m_vBlockPal[8].m_InheritNo, 8);
  EXPECT_EQ(EditStage.m_vBlockPal[10].m_InheritKind, kPaletteNone);  // common has no entry 10
  EXPECT_EQ(St().m_bClipValid, 0);
  EXPECT_EQ(St().m_bStageChanged, 1);
  Ops(0, kEntryBlock).ChangeCount(0);  // at least one entry after entry 0
  EXPECT_EQ(Names(CommonPalette.m_vBlockPal), "c0 c1");
  EXPECT_EQ(St().m_bCommonChanged, 1);
}

TEST_F(PaletteEntryOpsTest, ClipboardHoldsCopies) {
  std::shared_ptr<cEdItem> clip;
  cEdItem item;
  item.m_Name = "a";
  EXPECT_EQ(ClipSet(clip, item), 1);
  item.m_Name = "b";
  EXPECT_EQ(ClipGet(clip).m_Name, "a");
  std::shared_ptr<cEdItem> none;
  EXPECT_EQ(ClipGet(none).m_GraphicNo, 0);
}

}  // namespace
