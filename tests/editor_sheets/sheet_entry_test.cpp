// Stepping a data sheet through its palette copy, the commit by edit mode,
// and the used character groups.
#include "editor/sheets/sheet_entry.h"

#include "editor/data/stage.h"
#include "editor/sheets/chara_groups.h"
#include "tests/editor_shell/shell_test_support.h"

namespace {

TEST(AddWrapTest, WrapsPastEitherEnd) {
  struct Case {
    int value, step, min, max, expected;
  } cases[] = {{4, +1, 1, 4, 1}, {1, -1, 1, 4, 4}, {2, +1, 1, 4, 3}, {1, +1, 1, 1, 1}, {0, -1, 0, 9, 9}};
  for (const Case& c : cases)
    EXPECT_EQ(AddWrap(c.value, c.step, c.min, c.max), c.expected) << c.value << c.step;
}

class SheetEntryTest : public cShellTest {
 protected:
  cStageEditState& St() { return StageEditState; }
  static cVector<cEdBlock> Palette(int n) {
    cVector<cEdBlock> list(n, cEdBlock());
    for (int i = 0; i < n; ++i) list[i].m_Name = "e" + std::to_string(i);
    return list;
  }
};

TEST_F(SheetEntryTest, StepsSkipEntryZeroAndKeepTheWorkInTheCopy) {
  cVector<cEdBlock> copy = Palette(5);
  int index = 4;
  cEdBlock work = copy[4];
  work.m_Name = "edited";
  cEdBlock* next = StepPaletteEntry(copy, work, &index, +1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(next, &copy[1]);
  EXPECT_EQ(copy[4].m_Name, "edited");  // kept in the copy, not yet in the palette
  EXPECT_EQ(StepPaletteEntry(copy, copy[1], &index, -1)->m_Name, "edited");
  EXPECT_EQ(index, 4);
  // With two entries both arrows stay on entry 1.
  cVector<cEdBlock> two = Palette(2);
  index = 1;
  StepPaletteEntry(two, two[1], &index, +1);
  EXPECT_EQ(index, 1);
  StepPaletteEntry(two, two[1], &index, -1);
  EXPECT_EQ(index, 1);
}

TEST_F(SheetEntryTest, CommitByMode) {
  EditStage.SetSize(4, 4, 0, 0);
  EditStage.m_nUndoDepth = 2;
  St().AllocHistory(EditStage);
  EditStage.m_vBlockPal = Palette(4);
  CommonPalette.m_vBlockPal = Palette(3);
  cEdBlock work;
  work.m_GraphicNo = 6;
  work.m_Name = "work";

  // Mode 0: an undo step of the block layer, then the placed cell.
  St().m_nEditMode = kEditPlaced;
  cEdBlock& cell = EditStage.m_vBlockCells[EditStage.CellIndex(1, 1)];
  St().m_lpEditBlock = &cell;
  cVector<cEdBlock> none;
  CommitSheet(St(), EditStage, work, none);
  EXPECT_EQ(cell.m_Name, "work");
  EXPECT_EQ(St().m_vUndoFlags[0], kLayerBlocks);
  EXPECT_EQ(St().m_bStageChanged, 1);
  St().Undo(EditStage);
  EXPECT_EQ(cell.m_GraphicNo, 0);

  // Mode 1: the sheet's palette copy with the stepped entries replaces the stage list.
  St().m_nEditMode = kEditStageEntry;
  St().m_nSelIndex = 2;
  cVector<cEdBlock> copy = EditStage.m_vBlockPal;
  copy[1].m_Name = "visited";
  CommitSheet(St(), EditStage, work, copy);
  EXPECT_EQ(EditStage.m_vBlockPal[1].m_Name, "visited");
  EXPECT_EQ(EditStage.m_vBlockPal[2].m_Name, "work");

  // Mode 2: the common palette; mode 3: the project default entry.
  St().m_nEditMode = kEditCommonEntry;
  St().m_nSelIndex = 1;
  copy = CommonPalette.m_vBlockPal;
  CommitSheet(St(), EditStage, work, copy);
  EXPECT_EQ(CommonPalette.m_vBlockPal[1].m_Name, "work");
  EXPECT_EQ(St().m_bCommonChanged, 1);
  St().m_nEditMode = kEditDefaultEntry;
  work.m_Name = "default";
  CommitSheet(St(), EditStage, work, none);
  EXPECT_EQ(PrjOptionData.m_DefBlock.m_Name, "default");
}

TEST_F(SheetEntryTest, CommitOfAStageEntryReachesThePlacedCellsThatInheritIt) {
  EditStage.SetSize(4, 4, 0, 0);
  cVector<cEdChara> copy(3, cEdChara());
  EditStage.m_vCharaPal = copy;
  cEdChara placed;
  placed.m_GraphicNo = 1;
  placed.m_InheritKind = kPaletteStage;
  placed.m_InheritNo = 2;
  placed.m_bbInherit.assign(kCharaInheritGroups, 1);
  EditStage.m_vCharaCells[EditStage.CellIndex(2, 2)] = placed;
  cEdChara work;
  work.m_GraphicNo = 1;
  work.m_Hp = 777;
  St().m_nEditMode = kEditStageEntry;
  St().m_nSelIndex = 2;
  CommitSheet(St(), EditStage, work, copy);
  EXPECT_EQ(EditStage.m_vCharaCells[EditStage.CellIndex(2, 2)].m_Hp, 777);
}

// The flow tab's copy dates from its last showing: onto a newer copy of
// another page it brings its flows and the inherit flag of the flows and
// leaves every other field, inherit flags included, as the newer copy has it.
TEST(FlowTabFieldsTest, OnlyTheFlowsAndTheirInheritFlagGo) {
  cEdChara flow_tab;
  flow_tab.m_Name = "old";
  flow_tab.m_Z = 1;
  flow_tab.m_Flows.resize(3);
  flow_tab.m_bbInherit.assign(kCharaInheritGroups, 0);
  flow_tab.m_bbInherit[kCharaFlowGroup] = 1;
  cEdChara newer;
  newer.m_Name = "new";
  newer.m_Z = 5;
  newer.m_Flows.resize(1);
  newer.m_bbInherit.assign(kCharaInheritGroups, 0);
  newer.m_bbInherit[2] = 1;
  TakeFlowTabFields(newer, flow_tab);
  EXPECT_EQ(newer.m_Name, "new");
  EXPECT_EQ(newer.m_Z, 5);
  EXPECT_EQ(newer.m_Flows.Size(), 3);
  EXPECT_EQ(newer.m_bbInherit[kCharaFlowGroup], 1);
  EXPECT_EQ(newer.m_bbInherit[2], 1);
}

TEST_F(SheetEntryTest, UsedGroupsMarkOnlyGroupsInRange) {
  EditStage.SetSize(8, 2, 0, 0);
  struct Placed {
    int x, has, group;
  } placed[] = {{0, 1, 5}, {1, 1, 5}, {2, 1, 12}, {3, 0, 7}, {4, 1, 60}, {5, 1, -1}, {6, 1, 59}};
  for (const Placed& p : placed) {
    cEdChara& c = EditStage.m_vCharaCells[EditStage.CellIndex(p.x, 0)];
    c.m_GraphicNo = 1;
    c.m_HasGroup = uint8_t(p.has);
    c.m_GroupNo = int16_t(p.group);
  }
  int32_t used[kCharaGroupCount];
  FindUsedGroups(EditStage, used);
  int count = 0;
  for (int g = 0; g < kCharaGroupCount; ++g) count += used[g];
  EXPECT_EQ(count, 3);
  EXPECT_EQ(used[5], 1);
  EXPECT_EQ(used[12], 1);
  EXPECT_EQ(used[59], 1);
  EXPECT_EQ(used[7], 0);
}

// The group window's first place (636 x 60) beside the stage editor window
// on a 1024 x 768 work area: above it where there is room, else below it,
// and never off the work area.
TEST(CharaGroupWndTest, FirstPlaceLeavesTheWindowWhole) {
  const cPlaceRect work = {0, 0, 1024, 768};
  struct Case {
    const char* what;
    int stage_x, stage_y, stage_h;
    int want_x, want_y;
  } cases[] = {
      {"room above", 100, 120, 600, 108, 40},
      {"no room above: below", 50, 50, 600, 58, 658},
      {"neither: at the bottom", 50, 60, 680, 58, 708},
      {"off the right edge", 900, 100, 600, 388, 20},
  };
  for (const Case& c : cases) {
    const cPlaceRect stage = {c.stage_x, c.stage_y, c.stage_x + 660, c.stage_y + c.stage_h};
    int x = 0, y = 0;
    GroupWndFirstPos(stage, 636, 60, work, &x, &y);
    EXPECT_EQ(x, c.want_x) << c.what;
    EXPECT_EQ(y, c.want_y) << c.what;
  }
}

// Every opening after the first: the remembered place when the window is
// whole there and clear of the stage editor window (100..760 x 120..700);
// else beside that window as at the first opening.
TEST(CharaGroupWndTest, LaterOpeningsKeepTheRememberedPlaceOnlyWhereItIsSeen) {
  const cPlaceRect work = {0, 0, 1024, 768};
  const cPlaceRect stage = {100, 120, 760, 700};
  struct Case {
    const char* what;
    int stored, sx, sy;
    int want_x, want_y;
  } cases[] = {
      {"remembered above the stage window", 1, 108, 40, 108, 40},
      {"remembered below it", 1, 300, 704, 300, 704},
      {"at the stage window's corner: beside it", 1, 101, 143, 108, 40},
      {"partly below the screen: beside it", 1, 300, 740, 108, 40},
      {"nothing remembered", 0, 0, 0, 108, 40},
  };
  for (const Case& c : cases) {
    int x = 0, y = 0;
    GroupWndPlace(stage, 636, 60, work, c.stored, c.sx, c.sy, &x, &y);
    EXPECT_EQ(x, c.want_x) << c.what;
    EXPECT_EQ(y, c.want_y) << c.what;
  }
}

}  // namespace
