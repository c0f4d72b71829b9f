// The data sheets' binding tables and rules: the tables agree with the
// record layouts, the enabling rules by inherit box, mode, computer or
// player, graphic kind, mark, action, sight, area and group, the value
// rules, and the picker's point-to-cell rule.
#include "editor/sheets/sheet_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "editor/sheets/chara_groups.h"
#include "editor/shell/stage_edit_state.h"

namespace {

// CharaPages indexes the three character pages by the page number used in the
// ComputerAndPlayerDependency cases: 0 is the basic page, 1 the graphic page and 2 the status
// page.
const cPageBindings<cEdChara>* CharaPages[] = {&CharaBasicBindings(), &CharaGraphicBindings(),
                                               &CharaStatusBindings()};

// Copies a cVector into a std::vector so that EXPECT_EQ can compare it, in order, with a braced
// list and print both sides on failure.
std::vector<int> Ids(const cVector<int>& v) { return std::vector<int>(v.begin(), v.end()); }

TEST(SheetBindingsTest, TablesHaveUniqueIdsAndBoxesCoverTheirFlags) {
  // Box k of a page owns inherit flag first_flag + k, so every box's flag must stay below the
  // record's flag count, and each box needs a nonzero checkbox id and at least one governed
  // control.
  auto check = [](const auto& page, int boxes, int first_flag, int flag_count) {
    std::set<int> ids;
    // set::insert returns false in .second for an id already seen, so a repeated control id fails
    // and the message names it.
    for (int i = 0; i < page.m_nRows; ++i)
      EXPECT_TRUE(ids.insert(page.m_lpRows[i].m_Id).second)
          << page.m_DialogId << " id " << page.m_lpRows[i].m_Id;
    EXPECT_EQ(page.m_nBoxes, boxes) << page.m_DialogId;
    EXPECT_EQ(page.m_nFirstFlag, first_flag);
    for (int k = 0; k < boxes; ++k) {
      EXPECT_NE(InheritBoxId(page, k), 0) << page.m_DialogId << " box " << k;
      EXPECT_FALSE(GovernedIds(page, k).empty()) << page.m_DialogId << " box " << k;
      EXPECT_LT(first_flag + k, flag_count);
    }
  };
  check(BlockPageBindings(), 11, 0, kBlockInheritGroups);
  // The character pages' flags run on without gaps: basic holds 0..8 (9 boxes), graphic 9..22 (9 +
  // 14 = 23) and status 23..35 (23 + 13 = 36), all below kCharaInheritGroups.
  check(CharaBasicBindings(), 9, 0, kCharaInheritGroups);
  check(CharaGraphicBindings(), 14, 9, kCharaInheritGroups);
  check(CharaStatusBindings(), 13, 23, kCharaInheritGroups);
}

TEST(SheetBindingsTest, GovernedControlsAreTheListedOnes) {
  struct Case {
    int box;
    std::vector<int> ids;
  };
  // Each case pairs a box index with the ids it governs in table order, because the vector
  // comparison is order-sensitive.
  const Case block[] = {{0, {1002}},
                        {1, {1044, 1041, 1042, 1043, 1255, 1051}},
                        {2, {1254, 1036, 1446, 1038}},
                        {5, {1260, 11040, 1445}},
                        {8, {1263, 1130}},
                        {9, {1270, 12640}}};
  for (const Case& c : block) EXPECT_EQ(Ids(GovernedIds(BlockPageBindings(), c.box)), c.ids) << c.box;
  const Case graphic[] = {{0, {1254, 1036, 1446, 1038}}, {4, {1270, 1452, 1186}}, {13, {1267, 1268}}};
  for (const Case& c : graphic) EXPECT_EQ(Ids(GovernedIds(CharaGraphicBindings(), c.box)), c.ids);
  const Case status[] = {{9, {1257, 1078}}, {10, {1180, 1079}}, {12, {1077}}};
  for (const Case& c : status) EXPECT_EQ(Ids(GovernedIds(CharaStatusBindings(), c.box)), c.ids);
  EXPECT_EQ(InheritBoxId(CharaGraphicBindings(), 12), 11036);
  EXPECT_EQ(InheritBoxId(CharaGraphicBindings(), 13), 1041);
}

TEST(SheetBindingsTest, FactionNoneReadsAsMinusOneThroughTheSignedCombo) {
  const cCtrlBinding<cEdBlock>* b = FindBinding(BlockPageBindings(), 1262);
  ASSERT_NE(b, nullptr);
  cEdBlock r;
  // 255 as a signed 8-bit value is -1, so the binding reads the stored byte as signed before it
  // reaches the combo, while 0 reads back unchanged.
  r.m_NoHitFaction = 255;
  EXPECT_EQ(BoundValue(*b, r), -1);  // row 0 ("なし") at minimum -1
  r.m_NoHitFaction = 0;
  EXPECT_EQ(BoundValue(*b, r), 0);
}

TEST(SheetRulesTest, InheritBoxDisablesExactlyItsGroup) {
  const auto& page = BlockPageBindings();
  for (int box = 0; box < page.m_nBoxes; ++box) {
    cEdBlock r;
    // The record gets an inherit source and nonzero graphic, mark, action and item settings before
    // both calls, so the inherit flag is the only thing that differs between before and after.
    r.m_InheritKind = kPaletteCommon;
    r.m_InheritNo = 1;
    r.m_GraphicKind = kSheetChara;
    r.m_MarkShow = 1;
    r.m_Action = 3;
    r.m_ItemKind = kPaletteCommon;
    cEnableList before, after;
    PageEnables(page, r, kEditStageEntry, before);
    // Exactly one flag changes between the two calls, so every governed id must drop to 0 and
    // every other id must keep its earlier state.
    r.m_bbInherit[box] = 1;
    PageEnables(page, r, kEditStageEntry, after);
    const cVector<int> governed = GovernedIds(page, box);
    for (const auto& e : after) {
      const bool is_governed = std::find(governed.begin(), governed.end(), e.first) != governed.end();
      EXPECT_EQ(e.second, is_governed ? 0 : EnabledOf(before, e.first)) << "box " << box << " id " << e.first;
    }
  }
}

TEST(SheetRulesTest, ModesAndParentDecideTheInheritControls) {
  struct Case {
    int mode, inherit_kind, source, parent, box;
  } cases[] = {{kEditPlaced, 0, 1, 0, 0},
               {kEditPlaced, 2, 1, 1, 1},
               {kEditStageEntry, 1, 1, 1, 1},
               {kEditCommonEntry, 0, 0, 0, 0},
               {kEditDefaultEntry, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    cEdBlock r;
    r.m_InheritKind = static_cast<uint8_t>(c.inherit_kind);
    cEnableList e;
    PageEnables(BlockPageBindings(), r, c.mode, e);
    EXPECT_EQ(EnabledOf(e, kIdInheritSource), c.source) << c.mode;
    EXPECT_EQ(EnabledOf(e, kIdInheritParent), c.parent) << c.mode;
    EXPECT_EQ(EnabledOf(e, 1024), c.box) << c.mode;
  }
  // The source combo offers 3 choices to a placed object, 2 to a stage entry and 1 to a default
  // entry; a common entry's item source offers 2.
  EXPECT_EQ(InheritSourceNames(kEditPlaced).Size(), 3);
  EXPECT_EQ(InheritSourceNames(kEditStageEntry).Size(), 2);
  EXPECT_EQ(InheritSourceNames(kEditDefaultEntry).Size(), 1);
  EXPECT_EQ(ItemSourceNames(kEditCommonEntry).Size(), 2);
}

TEST(SheetRulesTest, BlockGraphicMarkActionAndItemEnabling) {
  struct Case {
    int kind, mark, action, item;
    int frame, picker, mark_no, x, item_no;
  } cases[] = {{0, 0, 0, 0, 0, 1, 0, 0, 0},
               {1, 1, 1, 1, 1, 1, 1, 1, 1},
               {4, 2, 2, 2, 1, 0, 1, 0, 1},
               {3, 0, 3, 0, 0, 1, 0, 1, 0}};
  for (const Case& c : cases) {
    cEdBlock r;
    r.m_GraphicKind = static_cast<uint8_t>(c.kind);
    r.m_MarkShow = static_cast<uint8_t>(c.mark);
    r.m_Action = static_cast<uint8_t>(c.action);
    r.m_ItemKind = static_cast<uint8_t>(c.item);
    cEnableList e;
    PageEnables(BlockPageBindings(), r, kEditStageEntry, e);
    EXPECT_EQ(EnabledOf(e, 1038), c.frame) << c.kind;
    EXPECT_EQ(EnabledOf(e, 1446), c.picker) << c.kind;
    EXPECT_EQ(EnabledOf(e, 11040), c.mark_no);
    EXPECT_EQ(EnabledOf(e, 1445), c.mark_no);
    EXPECT_EQ(EnabledOf(e, 1130), c.x) << c.action;
    EXPECT_EQ(EnabledOf(e, 12640), c.item_no);
  }
}

TEST(SheetRulesTest, ComputerAndPlayerDependency) {
  struct Case {
    int page, id, computer, player;
  } cases[] = {{0, 1044, 1, 0}, {0, 1259, 1, 0}, {0, 1052, 1, 1}, {1, 1262, 1, 0},
               {1, 1267, 0, 1}, {2, 1257, 1, 0}, {2, 1078, 1, 0}, {2, 1180, 1, 0},
               {2, 1071, 1, 0}, {2, 1077, 1, 0}, {2, 1061, 1, 1}};
  for (const Case& c : cases)
    for (int control : {0, 1}) {
      cEdChara r;
      r.m_Control = static_cast<uint8_t>(control);
      r.m_HasGroup = 1;
      cEnableList e;
      PageEnables(*CharaPages[c.page], r, kEditStageEntry, e);
      EXPECT_EQ(EnabledOf(e, c.id), control ? c.computer : c.player) << c.id << " control " << control;
    }
  // A checked box leaves its group disabled whatever the control says.
  cEdChara r;
  r.m_Control = 1;
  // Basic-page flag 4 governs 1044, so 1044 reads 0 even though control 1 enables it in the table
  // above.
  r.m_bbInherit[4] = 1;
  cEnableList e;
  PageEnables(CharaBasicBindings(), r, kEditStageEntry, e);
  EXPECT_EQ(EnabledOf(e, 1044), 0);
}

TEST(SheetRulesTest, ControlStaysDisabledForPlacedAndDefaultEntries) {
  for (int mode : {kEditPlaced, kEditStageEntry, kEditCommonEntry, kEditDefaultEntry}) {
    cEdChara r;
    r.m_InheritKind = kPaletteCommon;
    cEnableList e;
    PageEnables(CharaBasicBindings(), r, mode, e);
    // Only stage and common entries enable 1256 and 1025; 1257 stays off in all four modes under
    // the record's default control value.
    const int own = mode == kEditStageEntry || mode == kEditCommonEntry;
    EXPECT_EQ(EnabledOf(e, 1256), own) << mode;
    EXPECT_EQ(EnabledOf(e, 1025), own) << mode;
    EXPECT_EQ(EnabledOf(e, 1257), 0);
  }
}

TEST(SheetRulesTest, SightAreaAndGroup) {
  struct Case {
    int control, sight, area, group;
    int sight_on, range_on, group_on, group_no_on, group_after;
  } cases[] = {
      {0, 0, 0, 1, 1, 0, 0, 0, 1},  // player: no group controls, sight on, range off for the whole screen
      {0, 2, 0, 1, 1, 1, 0, 0, 1},  // player with a circle: range on
      {1, 2, 0, 1, 0, 0, 1, 1, 1},  // computer: sight off, group on
      {1, 0, 0, 0, 0, 0, 1, 0, 0},  // group cleared: its number off, value kept
      {1, 0, 3, 1, 0, 0, 0, 0, 0},  // "全範囲": group off and cleared
  };
  for (const Case& c : cases) {
    cEdChara r;
    r.m_Control = static_cast<uint8_t>(c.control);
    r.m_SightShape = static_cast<uint8_t>(c.sight);
    r.m_ActRange = static_cast<uint8_t>(c.area);
    r.m_HasGroup = static_cast<uint8_t>(c.group);
    r.m_GroupNo = 17;
    // The value rules run before the enable checks so that those checks see the group flag as the
    // rules left it; the group number 17 survives every case, even when the flag is cleared.
    ApplyValueRules(CharaStatusBindings(), r, 0);
    cEnableList g, s;
    PageEnables(CharaGraphicBindings(), r, kEditStageEntry, g);
    PageEnables(CharaStatusBindings(), r, kEditStageEntry, s);
    EXPECT_EQ(EnabledOf(g, 1267), c.sight_on);
    EXPECT_EQ(EnabledOf(g, 1268), c.range_on);
    EXPECT_EQ(EnabledOf(s, 1180), c.group_on);
    EXPECT_EQ(EnabledOf(s, 1079), c.group_no_on);
    EXPECT_EQ(r.m_HasGroup, c.group_after);
    EXPECT_EQ(r.m_GroupNo, 17);
  }
}

TEST(SheetRulesTest, GraphicKindRangesAndClamping) {
  struct Case {
    int kind, own, no_max, frame_min, frame_max, frame_on, picker;
  } block[] = {{0, 3, 119, 0, 999, 0, 1}, {1, 3, 119, 0, 39, 1, 1}, {4, 3, 2, 0, 239, 1, 0}},
    chara[] = {{2, 3, 119, -999, 999, 0, 1}, {1, 3, 119, -19, 19, 1, 1}, {4, 3, 2, -239, 239, 1, 0}};
  for (const Case& c : block) {
    const cGraphicRange g = BlockGraphicRange(c.kind, c.own);
    EXPECT_EQ(g.m_NoMax, c.no_max);
    EXPECT_EQ(g.m_FrameMin, c.frame_min);
    EXPECT_EQ(g.m_FrameMax, c.frame_max);
    EXPECT_EQ(g.m_bFrame, c.frame_on);
    EXPECT_EQ(g.m_bPicker, c.picker);
  }
  for (const Case& c : chara) {
    const cGraphicRange g = CharaGraphicRange(c.kind, c.own);
    EXPECT_EQ(g.m_NoMax, c.no_max);
    EXPECT_EQ(g.m_FrameMin, c.frame_min);
    EXPECT_EQ(g.m_FrameMax, c.frame_max);
  }
  // Kind 1 with shift 30 shows 19; kind 0 keeps the stored frame.
  cEdChara c;
  c.m_GraphicKind = kSheetChara;
  c.m_GraphicShift = 30;
  // The value rules clamp into CharaGraphicRange, so a shift of 30 falls to that range's maximum.
  ApplyValueRules(CharaGraphicBindings(), c, 3);
  EXPECT_EQ(c.m_GraphicShift, 19);
  cEdBlock b;
  b.m_GraphicKind = kSheetBlock;
  b.m_Frame = 300;
  b.m_GraphicNo = 50;
  ApplyValueRules(BlockPageBindings(), b, 3);
  EXPECT_EQ(b.m_Frame, 300);
  // With 3 own bitmaps, the own-bitmap kind clamps number 50 to 2 and frame 300 to 239, the same
  // limits as the kind-4 block row above.
  b.m_GraphicKind = kSheetOwnBmp;
  ApplyValueRules(BlockPageBindings(), b, 3);
  EXPECT_EQ(b.m_GraphicNo, 2);
  EXPECT_EQ(b.m_Frame, 239);
  // An inherited graphic group is left alone.
  b.m_GraphicNo = 50;
  // Box 2 governs the graphic number, frame and picker controls; an inherit source is also set,
  // because with none the value rules clear every flag, as the next test shows.
  b.m_bbInherit[2] = 1;
  b.m_InheritKind = kPaletteCommon;
  ApplyValueRules(BlockPageBindings(), b, 3);
  EXPECT_EQ(b.m_GraphicNo, 50);
}

TEST(SheetRulesTest, InheritSourceNoneClearsEveryFlag) {
  cEdChara r;
  r.m_InheritKind = kPaletteNone;
  // Flags 3, 20 and 36 lie outside the basic page's own range 0..8, so a source of none clears
  // every flag of the record, not only this page's flags.
  r.m_bbInherit[3] = r.m_bbInherit[20] = r.m_bbInherit[36] = 1;
  ApplyValueRules(CharaBasicBindings(), r, 0);
  for (uint8_t f : r.m_bbInherit) EXPECT_EQ(f, 0);
}

TEST(SheetRulesTest, ActionKeepsLoadedXThenTakesDefaults) {
  // last carries the previous action from call to call and starts at -1. A different action
  // replaces X with that action's default (30 for 4, 0 for 2, 7 for 1), and action 9 has an X
  // range whose maximum is 0.
  int last = -1;
  EXPECT_EQ(OnBlockActionChanged(&last, 3, 150), 150);  // loading keeps X
  EXPECT_EQ(OnBlockActionChanged(&last, 4, 150), 30);
  EXPECT_EQ(OnBlockActionChanged(&last, 4, 80), 80);  // the same action keeps X
  EXPECT_EQ(OnBlockActionChanged(&last, 2, 80), 0);   // no X
  EXPECT_EQ(OnBlockActionChanged(&last, 1, 0), 7);
  EXPECT_EQ(BlockActionRange(9).m_Max, 0);
}

TEST(SheetRulesTest, PointToCell) {
  struct Case {
    int x, y, cell;
  } cases[] = {{70, 100, 33}, {0, 470, 14}, {255, 479, 119}, {0, 0, 0}, {-5, 900, 14}, {400, -3, 105}};
  for (const Case& c : cases) EXPECT_EQ(PickCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
  EXPECT_EQ(PickSheetOfKind(3), 3);
  // Kind 4, the kind whose picker is off in the range rows above, has no picker sheet and yields
  // -1.
  EXPECT_EQ(PickSheetOfKind(4), -1);
}

TEST(SheetRulesTest, GroupBoxIds) {
  // Groups 1..40 map to 1412 + n and groups 41..59 to 1413 + n, so group 0 takes 1453, the id
  // between group 40 and group 41.
  EXPECT_EQ(GroupBoxId(0), 1453);
  EXPECT_EQ(GroupBoxId(1), 1413);
  EXPECT_EQ(GroupBoxId(40), 1452);
  EXPECT_EQ(GroupBoxId(41), 1454);
  EXPECT_EQ(GroupBoxId(59), 1472);
}

}  // namespace
