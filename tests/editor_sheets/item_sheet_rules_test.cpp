// The item sheet's tables and rules: the governed groups of both pages,
// the enabling by graphic kind, mark, inherit box and inherit source, the
// ranges the graphic kind sets; and the item command chooser's rows and
// the flow change's enabling.
#include <gtest/gtest.h>

#include <vector>

#include "editor/data/command_catalogue.h"
#include "editor/sheets/item_command_table.h"
#include "editor/sheets/sheet_rules.h"
#include "editor/shell/stage_edit_state.h"

namespace {

// Copies a cVector into a std::vector so EXPECT_EQ can compare it with a braced list and print
// both on failure.
std::vector<int> Ids(const cVector<int>& v) { return std::vector<int>(v.begin(), v.end()); }

// Each inherit box of a page has a dialog control ID, 1024 plus its index, and governs a fixed
// group of control IDs. A checked box therefore locks every control of its group.
TEST(ItemSheetBindingsTest, BoxesGovernTheirGroupsOnBothPages) {
  struct Case {
    const cPageBindings<cEdItem>* page;
    int box;
    int box_id;
    std::vector<int> ids;
  } cases[] = {
      {&ItemBasicBindings(), 0, 1024, {1002}},
      {&ItemBasicBindings(), 1, 1025, {1044, 1041, 1042, 1043, 1255, 1051}},
      {&ItemBasicBindings(), 2, 1026, {1040}},
      {&ItemBasicBindings(), 3, 1027, {1048}},
      {&ItemBasicBindings(), 4, 1028, {1254, 1036, 1446, 1038}},
      {&ItemBasicBindings(), 5, 1029, {1256}},
      {&ItemBasicBindings(), 6, 1030, {1258}},
      {&ItemBasicBindings(), 7, 1031, {1260, 11040, 1445}},
      {&ItemEffectBindings(), 0, 1024, {1266}},
      {&ItemEffectBindings(), 1, 1025, {1265}},
      {&ItemEffectBindings(), 2, 1026, {1177}},
      {&ItemEffectBindings(), 3, 1027, {1131}},
      {&ItemEffectBindings(), 4, 1028, {1095, 1068, 1070, 1069}},
  };
  // The dialog ID and box index are streamed so a failing row can be told apart between the two
  // pages.
  for (const Case& c : cases) {
    EXPECT_EQ(InheritBoxId(*c.page, c.box), c.box_id) << c.page->m_DialogId << " box " << c.box;
    EXPECT_EQ(Ids(GovernedIds(*c.page, c.box)), c.ids) << c.page->m_DialogId << " box " << c.box;
  }
  // 13 flags: 8 on page 1, 5 on page 2.
  EXPECT_EQ(ItemBasicBindings().m_nBoxes, 8);
  // Page 2's boxes map to inherit flags 8..12 of the item, after page 1's flags 0..7. Together
  // they must cover exactly kItemInheritGroups flags.
  EXPECT_EQ(ItemEffectBindings().m_nFirstFlag, 8);
  EXPECT_EQ(ItemEffectBindings().m_nFirstFlag + ItemEffectBindings().m_nBoxes, kItemInheritGroups);
}

// A default-constructed item read through each control's binding must give the value the sheet
// shows for a new item.
TEST(ItemSheetBindingsTest, ANewItemReadsAsTheListedDefaults) {
  const cEdItem r;
  struct Case {
    const cPageBindings<cEdItem>* page;
    int id;
    int value;
  } cases[] = {
      {&ItemBasicBindings(), 1254, kSheetItem},  // アイテム
      {&ItemBasicBindings(), 1256, 6},           // Z
      {&ItemEffectBindings(), 1266, 1},          // 巨大化 しない (row 0 at minimum 1)
      {&ItemEffectBindings(), 1177, 1},          // shown above the head
      {&ItemEffectBindings(), 1131, 0},          // なし
  };
  for (const Case& c : cases) {
    // FindBinding yields nullptr for an unbound ID. The ASSERT stops the case before BoundValue
    // would dereference it.
    const cCtrlBinding<cEdItem>* b = FindBinding(*c.page, c.id);
    ASSERT_NE(b, nullptr) << c.id;
    EXPECT_EQ(BoundValue(*b, r), c.value) << c.id;
  }
  // Row 0 of 1266 reads as 1 because its binding's minimum is 1, so the shown row is the value
  // less that minimum.
  EXPECT_EQ(FindBinding(ItemEffectBindings(), 1266)->m_Min, 1);
}

// Under the cases, the frame control 1038 is enabled only for キャラ and 専用bmp, and the picker 1446
// for every kind but 専用bmp. The mark number 11040 and its picker 1445 follow a nonzero mark mode,
// and 1036 is enabled whatever the kind.
TEST(ItemSheetRulesTest, GraphicKindAndMarkEnableTheirControls) {
  struct Case {
    const char* what;
    int kind, mark;
    int frame, picker, mark_no;
  } cases[] = {
      {"ブロック", kSheetBlock, 0, 0, 1, 0},   {"キャラ", kSheetChara, 1, 1, 1, 1},
      {"アイテム", kSheetItem, 2, 0, 1, 1},    {"ショット", kSheetShot, 0, 0, 1, 0},
      {"専用bmp", kSheetOwnBmp, 1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    cEdItem r;
    r.m_GraphicKind = static_cast<uint8_t>(c.kind);
    r.m_MarkShow = static_cast<uint8_t>(c.mark);
    cEnableList list;
    PageEnables(ItemBasicBindings(), r, kEditStageEntry, list);
    EXPECT_EQ(EnabledOf(list, 1038), c.frame) << c.what;
    EXPECT_EQ(EnabledOf(list, 1446), c.picker) << c.what;
    EXPECT_EQ(EnabledOf(list, 11040), c.mark_no) << c.what;
    EXPECT_EQ(EnabledOf(list, 1445), c.mark_no) << c.what;
    EXPECT_EQ(EnabledOf(list, 1036), 1) << c.what;
  }
}

// With the graphic flag set, the whole graphic group is disabled and ApplyValueRules leaves
// out-of-range values (90, 500) as they are. Clamping applies only once the group is no longer
// inherited.
TEST(ItemSheetRulesTest, InheritedGraphicGroupStaysDisabledAndKeepsItsValues) {
  cEdItem r;
  r.m_InheritKind = kPaletteCommon;
  r.m_InheritNo = 1;
  r.m_bbInherit[kItemGraphicFlag] = 1;
  r.m_GraphicKind = kSheetOwnBmp;
  r.m_GraphicNo = 90;
  r.m_Frame = 500;
  cEnableList list;
  PageEnables(ItemBasicBindings(), r, kEditStageEntry, list);
  for (int id : {1254, 1036, 1446, 1038}) EXPECT_EQ(EnabledOf(list, id), 0) << id;
  ApplyValueRules(ItemBasicBindings(), r, 3);
  EXPECT_EQ(r.m_GraphicNo, 90);
  EXPECT_EQ(r.m_Frame, 500);
  // Not inherited: the kind's ranges hold (two own bitmaps past entry 0, frames 0..239).
  r.m_bbInherit[kItemGraphicFlag] = 0;
  ApplyValueRules(ItemBasicBindings(), r, 3);
  EXPECT_EQ(r.m_GraphicNo, 2);
  EXPECT_EQ(r.m_Frame, 239);
  r.m_GraphicKind = kSheetChara;
  r.m_Frame = 60;
  ApplyValueRules(ItemBasicBindings(), r, 3);
  // The same frame rule gives 0..39 for キャラ, so 60 becomes 39.
  EXPECT_EQ(r.m_Frame, 39);
}

// In placed mode the five page 2 boxes are enabled only when page 1 names an inherit source. The
// command list 1095 stays enabled either way.
TEST(ItemSheetRulesTest, EffectPageBoxesFollowTheInheritSource) {
  for (int source : {kPaletteNone, kPaletteCommon, kPaletteStage}) {
    cEdItem r;
    r.m_InheritKind = static_cast<uint8_t>(source);
    cEnableList list;
    PageEnables(ItemEffectBindings(), r, kEditPlaced, list);
    for (int box = 0; box < 5; ++box)
      EXPECT_EQ(EnabledOf(list, 1024 + box), source != kPaletteNone) << source << " box " << box;
    EXPECT_EQ(EnabledOf(list, 1095), 1);
  }
  // Choosing "継承しない" clears every flag.
  cEdItem r;
  // Flag 12 is the last of the 13 flags, the one governing page 2's command list group.
  r.m_bbInherit[12] = 1;
  ApplyValueRules(ItemEffectBindings(), r, 0);
  EXPECT_EQ(r.m_bbInherit[12], 0);
}

// The buttons run 1267..1287 for kinds 1..21 (kind + 1266), and ItemCommandKindOfButton maps each
// button back to its kind.
TEST(ItemCommandChooserTableTest, TwentyOneKindsOpenTheirDialogs) {
  struct Case {
    int kind;
    int button;
    int dialog;
  } cases[] = {
      {1, 1267, 217}, {2, 1268, 245}, {7, 1273, 215}, {15, 1281, 231}, {21, 1287, 252},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemCommandChooserRow(c.kind).m_nCtrlId, c.button) << c.kind;
    EXPECT_EQ(ItemCommandChooserRow(c.kind).m_nDlgId, c.dialog) << c.kind;
    EXPECT_EQ(ItemCommandKindOfButton(c.button), c.kind);
  }
  // Rows 2..21 reuse the dialog of flow command kind row + 15, for example row 2 opens kind 17's
  // dialog. They must carry the same parameter count so that dialog reads and writes them in
  // range.
  int used = 0;
  for (int row = 0; row < kCmdChooserRows; ++row) {
    const cCmdEntry& e = ItemCommandChooserRow(row);
    used += e.m_bUse;
    if (row >= 2 && row <= 21) {
      EXPECT_EQ(e.m_nDlgId, CommandChooserRow(row + 15).m_nDlgId) << row;
      EXPECT_EQ(ItemKindDialogFlowKind(row), row + 15);
      // Same parameter count as the flow kind whose dialog it opens.
      EXPECT_EQ(ItemCommandCatalog[row].m_ParamCount, CommandCatalog[row + 15].m_ParamCount) << row;
    }
    // Spare rows past the used ones open no dialog, and their buttons map to -1, so a click on one
    // chooses nothing.
    if (row >= kItemCmdChooserUsed) {
      EXPECT_EQ(e.m_nDlgId, 0) << row;
      EXPECT_EQ(ItemCommandKindOfButton(e.m_nCtrlId), -1) << row;
    }
  }
  EXPECT_EQ(used, 21);
  // ItemKindDialogFlowKind answers 0 outside rows 2..21. Row 1, the flow change, has its own
  // dialog.
  EXPECT_EQ(ItemKindDialogFlowKind(1), 0);
  EXPECT_EQ(ItemKindDialogFlowKind(22), 0);
  EXPECT_EQ(ItemCommandKindOfButton(0), -1);
}

// 追加 needs no delete ID, 削除 needs no flow setup, and 変更 needs both.
TEST(ItemCommandChooserTableTest, FlowChangeOperationEnablesItsControls) {
  struct Case {
    int op;
    int del_id, setup;
  } cases[] = {{kItemFlowAdd, 0, 1}, {kItemFlowChange, 1, 1}, {kItemFlowDelete, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ItemFlowEnables(c.op).m_bDelId, c.del_id) << c.op;
    EXPECT_EQ(ItemFlowEnables(c.op).m_bSetup, c.setup) << c.op;
  }
  const cPageBindings<cEdCommand>& page = ItemFlowDlgBindings();
  // 操作 is stored in parameter 0 and the delete ID in parameter 1, which is why the flow change's
  // catalogue entry holds 2 parameters.
  EXPECT_EQ(FindBinding(page, kIdItemFlowOp)->m_Field.m_nParam, 0);
  EXPECT_EQ(FindBinding(page, kIdItemFlowDelId)->m_Field.m_nParam, 1);
  EXPECT_EQ(ItemCommandCatalog[kItemCmdFlowChange].m_ParamCount, 2);
}

// PrepareItemFlows adds a default flow only when the command has none. A second call on two flows
// leaves the count and the first flow's ID of 3 untouched.
TEST(ItemCommandChooserTableTest, FlowSetupGivesAnEmptyCommandOneDefaultFlowOnly) {
  cEdCommand cmd;
  PrepareItemFlows(cmd);
  ASSERT_EQ(cmd.m_SubFlows.Size(), 1);
  EXPECT_TRUE(cmd.m_SubFlows[0] == cEdFlow());
  cmd.m_SubFlows[0].m_FlowId = 3;
  cmd.m_SubFlows.push_back(cEdFlow());
  PrepareItemFlows(cmd);
  EXPECT_EQ(cmd.m_SubFlows.Size(), 2);
  EXPECT_EQ(cmd.m_SubFlows[0].m_FlowId, 3);
}

}  // namespace
