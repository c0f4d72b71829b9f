// The condition chooser's rows, new-condition defaults, the 距離条件
// choice, the status condition dialog's enabling, lists and ranges (the
// system object takes its own rows), the state entries of dialog 274, the
// key dialog's time rule and the command chooser's rows.
#include "editor/sheets/condition_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "editor/sheets/command_chooser_table.h"
#include "editor/sheets/key_cond_rules.h"

namespace {

// Each row gives a kind, the button and dialog the chooser must pair with it, and its caption.
// Kind 8 and kind -3 lie outside 0..7, so both must read as an empty row with no button, no dialog
// and an empty caption.
TEST(CondChooserTest, RowsPairButtonsDialogsAndCaptions) {
  struct Case {
    int kind, button, dialog;
    const char* caption;
  } cases[] = {
      {0, 0, 0, ""},
      {1, 1267, 196, "コモン変数条件"},
      {2, 1268, 197, "ステージ変数条件"},
      {3, 1269, 218, "キャラ変数条件"},
      {4, 1270, 269, "ステータス条件"},
      {5, 1271, 274, "ステータス条件2"},
      {6, 1272, 275, "ステータス条件3"},
      {7, 1273, 219, "距離条件"},
      {8, 0, 0, ""},   // a damaged kind has no button: the chooser shows
      {-3, 0, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CondChooserRow(c.kind).m_ButtonId, c.button) << c.kind;
    EXPECT_EQ(CondChooserRow(c.kind).m_DialogId, c.dialog) << c.kind;
    EXPECT_EQ(CondKindCaption(c.kind), c.caption) << c.kind;
    // Only rows that have a button are looked up again, which shows that CondKindOfButton inverts
    // CondChooserRow; button 0 is checked separately below.
    if (c.button) {
      EXPECT_EQ(CondKindOfButton(c.button), c.kind);
    }
  }
  // Both button 0 and a number outside the chooser's buttons give -1, the answer for no kind.
  EXPECT_EQ(CondKindOfButton(0), -1);
  EXPECT_EQ(CondKindOfButton(1000), -1);
}

TEST(CondChooserTest, NewConditionDefaultsByKind) {
  // Variable number 1 is expected for kinds 1..4, right variable 1 only for kind 4, status 1 for
  // kind 5 and value 10 for kind 7. Compare stays 0 for every kind, so kinds 0 and 6 keep all of
  // these fields at zero.
  for (int kind = 0; kind < kCondKindCount; ++kind) {
    cEdCondition c;
    c.m_Kind = static_cast<int8_t>(kind);
    SetNewConditionDefaults(c);
    const bool var = kind >= 1 && kind <= 4;
    EXPECT_EQ(c.m_VarNo, var ? 1 : 0) << kind;
    EXPECT_EQ(c.m_RightVarNo, kind == 4 ? 1 : 0) << kind;
    EXPECT_EQ(c.m_Status, kind == 5 ? 1 : 0) << kind;  // status 2 starts on 透明
    EXPECT_EQ(c.m_Value, kind == 7 ? 10 : 0) << kind;
    EXPECT_EQ(c.m_Compare, 0);
  }
}

// The cases cover each pair of flow 0..1 and palette 0..2. Distance is offered whenever flow is
// nonzero; with flow 0 it is offered only for palette 1.
TEST(CondChooserTest, DistanceOfferedForFlowsOrTheCharaPalette) {
  struct Case {
    int flow, palette;
    bool on;
  } cases[] = {{0, 0, false}, {0, 1, true}, {0, 2, false}, {1, 0, true}, {1, 1, true}, {1, 2, true}};
  for (const Case& c : cases) EXPECT_EQ(DistanceChoiceEnabled(c.flow, c.palette), c.on) << c.flow << c.palette;
}

// Builds a kind-4 status condition from each side's type, object, status index and variable scope.
// Every value is cast to int8_t, so test values must stay within -128..127.
cEdCondition Status(int left, int object, int value, int scope, int right, int object2, int value2, int scope2) {
  cEdCondition c;
  c.m_Kind = kCondStatus;
  c.m_LeftType = static_cast<int8_t>(left);
  c.m_Object = static_cast<int8_t>(object);
  c.m_Status = static_cast<int8_t>(value);
  c.m_VarScope = static_cast<int8_t>(scope);
  c.m_RightType = static_cast<int8_t>(right);
  c.m_RightObject = static_cast<int8_t>(object2);
  c.m_RightStatus = static_cast<int8_t>(value2);
  c.m_RightVarScope = static_cast<int8_t>(scope2);
  return c;
}

// For each condition this lists the controls StatusCondView must enable, the variable list shown
// on each side and the allowed range of the compared value. For example, object 1 with status 7
// gives -121..119, while object 2 with status 1 gives -480..480.
TEST(StatusCondDlgTest, EnablingListsRangesAndPercent) {
  struct Case {
    const char* what;
    cEdCondition cond;
    std::set<int> enabled;
    eVarList left, right;
    int min, max;
  } cases[] = {
      {"hero HP vs constant", Status(0, 0, 1, 0, 0, 0, 0, 0), {1400, 1401, 1403, 1175}, kVarListNone,
       kVarListNone, -999999, 999999},
      {"hero chara var vs random", Status(0, 0, 0, 0, 1, 0, 0, 0), {1400, 1401, 1402, 1048, 1054},
       kVarListChara, kVarListNone, -999999, 999999},
      {"target mark vs status", Status(0, 1, 7, 0, 2, 1, 3, 0), {1400, 1401, 11178, 1176}, kVarListNone,
       kVarListNone, -121, 119},
      {"right chara var", Status(0, 1, 6, 0, 2, 0, 0, 0), {1400, 1401, 11178, 1176, 1051}, kVarListNone,
       kVarListChara, -8, 8},
      {"system row 0 has no chara variable", Status(0, 2, 0, 0, 2, 2, 0, 0), {1400, 1401, 11178, 1176},
       kVarListNone, kVarListNone, -999, 999},
      // The system rows: 時間 -999..999, the scroll speeds -480..480 and no
      // ％で指定 (the character rows of the same index would give HP's).
      {"system scroll x", Status(0, 2, 1, 0, 0, 0, 0, 0), {1400, 1401, 1403}, kVarListNone, kVarListNone,
       -480, 480},
      {"system scroll y", Status(0, 2, 2, 0, 1, 0, 0, 0), {1400, 1401, 1048, 1054}, kVarListNone,
       kVarListNone, -480, 480},
      {"system lives", Status(0, 2, 4, 0, 0, 0, 0, 0), {1400, 1401, 1403}, kVarListNone, kVarListNone, -99,
       99},
      {"common var vs stage var", Status(1, 0, 1, 0, 3, 0, 0, 1), {11176, 1402, 1405, 11179, 1051, 1052},
       kVarListCommon, kVarListStage, -999999, 999999},
      {"stage var vs common var", Status(1, 0, 0, 1, 3, 0, 0, 0), {11176, 1402, 1405, 11179, 1051, 1052},
       kVarListStage, kVarListCommon, -999999, 999999},
  };
  for (const Case& c : cases) {
    const cStatusCondView v = StatusCondView(c.cond);
    std::set<int> got;
    // Only ids from StatusCondSwitchedIds are probed, so an enabled control outside that list
    // would not show up here.
    for (int id : StatusCondSwitchedIds())
      if (v.IsEnabled(id)) got.insert(id);
    EXPECT_EQ(got, c.enabled) << c.what;
    EXPECT_EQ(v.m_LeftList, c.left) << c.what;
    EXPECT_EQ(v.m_RightList, c.right) << c.what;
    EXPECT_EQ(v.m_RangeMin, c.min) << c.what;
    EXPECT_EQ(v.m_RangeMax, c.max) << c.what;
    // The percent flag must match whether control 1175 is enabled; here that holds only for the
    // hero HP case, status 1 on object 0.
    EXPECT_EQ(v.m_bPercent, got.count(1175) ? 1 : 0) << c.what;
    // The system flag follows object 2 alone, whatever the left type or status index.
    EXPECT_EQ(v.m_LeftValueSystem, c.cond.m_Object == 2) << c.what;
  }
}

TEST(StatusCondDlgTest, PercentOnlyForHpAndSp) {
  // For object 0, values 0..14 are tried and only 1 and 2 allow percent; for object 2, values 0..4
  // never allow it.
  for (int value = 0; value < 15; ++value)
    EXPECT_EQ(StatusCompareRange(0, value).m_bPercent, value == 1 || value == 2) << value;
  for (int value = 0; value < 5; ++value) EXPECT_EQ(StatusCompareRange(2, value).m_bPercent, 0) << value;
  // A damaged value index gives the widest range, never a read past a table.
  EXPECT_EQ(StatusCompareRange(2, 9).m_Min, -999999);
  EXPECT_EQ(StatusCompareRange(0, -1).m_Max, 999999);
}

// Each case gives object, entry and state in, then the entry count, first entry number and name,
// and the entry and state the choice keeps.
TEST(StatusCond2DlgTest, EntriesByObjectKeepAValidEntry) {
  struct Case {
    int object, entry, state;
    size_t entries;
    int first, kept_entry, state_first, kept_state;
    const char* first_name;
  } cases[] = {
      {0, 1, 0, 6, 1, 1, 0, 0, "透明"},
      {1, 5, 10, 6, 1, 5, 1, 10, "透明"},        // 巨大化 counts states from 1
      {0, 0, 0, 6, 1, 1, 0, 0, "透明"},          // 消滅 is not offered
      {2, 5, 0, 2, 0, 1, 0, 0, "横スクロール"},  // hero -> system: entry brought into 0..1
      {0, 1, 7, 6, 1, 1, 0, 1, "透明"},          // a state past the entry's names is clamped
  };
  for (const Case& c : cases) {
    // For object 2, the two system entries allow only 0..1, so entry 5 is brought to 1. For object
    // 0, state 7 on entry 1 ends at 1 with states counted from 0.
    const cState2Choice ch = State2Choice(c.object, c.entry, c.state);
    EXPECT_EQ(ch.m_Entries.size(), c.entries) << c.object << "/" << c.entry;
    EXPECT_EQ(ch.m_Entries[0], c.first_name);
    EXPECT_EQ(ch.m_EntryFirst, c.first);
    EXPECT_EQ(ch.m_Entry, c.kept_entry) << c.object << "/" << c.entry;
    EXPECT_EQ(ch.m_StateFirst, c.state_first);
    EXPECT_EQ(ch.m_State, c.kept_state) << c.object << "/" << c.state;
  }
}

TEST(CondRenameTest, OnlyTheCommonVariableDialogWritesTheFile) {
  // Of the seven dialogs in the chooser table, only 196 (kind 1) writes the variable info file on
  // rename. RenameHasVariable is false for kind 0 and true for kind 3.
  for (int id : {196, 197, 218, 269, 274, 275, 219}) EXPECT_EQ(RenameWritesValInfo(id), id == 196) << id;
  EXPECT_FALSE(RenameHasVariable(0));
  EXPECT_TRUE(RenameHasVariable(3));
}

// The lower bound for the longest time is the shortest time, but at least 1, and the longest value
// is pulled into that lower bound..999. For example, {30, 10} gives 30 and 30, {5, 2000} gives a
// value of 999, and {0, 0} gives 1 and 1. The any-time flag turns the time controls off.
TEST(KeyCondDlgTest, LongestNeverBelowShortestAndAnyTimeSwitchesOff) {
  struct Case {
    int shortest, longest, any;
    int low, value, on;
  } cases[] = {
      {1, 999, 0, 1, 999, 1},  {30, 10, 0, 30, 30, 1},   {30, 60, 0, 30, 60, 1}, {999, 1, 0, 999, 999, 1},
      {0, 0, 0, 1, 1, 1},      {20, 10, 1, 20, 20, 0},  {5, 2000, 0, 5, 999, 1},
  };
  for (const Case& c : cases) {
    const cKeyTimeRule r = KeyTimeRule(c.shortest, c.longest, c.any);
    EXPECT_EQ(r.m_MaxLow, c.low) << c.shortest << " " << c.longest;
    EXPECT_EQ(r.m_MaxValue, c.value) << c.shortest << " " << c.longest;
    EXPECT_EQ(r.m_bTimesOn, c.on);
  }
  // A set built from kKeyComboIds keeps its full size only if no two key states share a combo id.
  std::set<int> ids(kKeyComboIds, kKeyComboIds + kKeyStateCount);
  EXPECT_EQ(ids.size(), static_cast<size_t>(kKeyStateCount));
}

// Rows 37 and 45 have buttons but no dialog and are unused, while row 46 lies past the table and
// reads as empty. m_nFlags is 0 on every row checked.
TEST(CommandChooserTest, RowsFollowTheCatalogue) {
  struct Case {
    int row, button, dialog, use;
  } cases[] = {{0, 0, 0, 0},        {1, 1267, 207, 1},  {7, 1273, 262, 1},  {8, 1274, 273, 1},
               {11, 1277, 209, 1},  {12, 1278, 224, 1}, {32, 1298, 238, 1}, {33, 1300, 240, 1},
               {36, 1303, 252, 1},  {37, 1304, 0, 0},   {45, 1312, 0, 0},   {46, 0, 0, 0}};
  for (const Case& c : cases) {
    const cCmdEntry& e = CommandChooserRow(c.row);
    EXPECT_EQ(e.m_nCtrlId, c.button) << c.row;
    EXPECT_EQ(e.m_nDlgId, c.dialog) << c.row;
    EXPECT_EQ(e.m_bUse, c.use) << c.row;
    EXPECT_EQ(e.m_nFlags, 0);
  }
  std::set<int> buttons;
  // An insert into the set fails on a repeated button, so each row from 1 up must own its own
  // button. Button 1299 is absent: rows 1..32 use row + 1266, and from row 33 on it is row + 1267
  // (33 gives 1300, 45 gives 1312).
  for (int r = 1; r < kCmdChooserRows; ++r) EXPECT_TRUE(buttons.insert(CommandChooserRow(r).m_nCtrlId).second);
  EXPECT_EQ(buttons.count(1299), 0u);
  EXPECT_EQ(CommandKindOfButton(1300), 33);
  EXPECT_EQ(CommandKindOfButton(1304), -1);  // a spare button chooses nothing
  EXPECT_EQ(CommandKindOfButton(1299), -1);
}

// Rows 1..15 stand at x 15, rows 16..30 at x 90 and rows 31 on at x 165. Each column restarts at y
// 10 with a pitch of 18, so row 15 sits at 10 + 14 × 18 = 262 and row 36 at 10 + 5 × 18 = 100.
// Buttons are 70 by 17.
TEST(CommandChooserTest, ButtonsStandInThreeColumns) {
  struct Case {
    int row, x, y;
  } cases[] = {{1, 15, 10}, {15, 15, 262}, {16, 90, 10}, {30, 90, 262}, {31, 165, 10}, {36, 165, 100}};
  for (const Case& c : cases) {
    const cDluRect r = CommandButtonRect(c.row);
    EXPECT_EQ(r.x, c.x) << c.row;
    EXPECT_EQ(r.y, c.y) << c.row;
    EXPECT_EQ(r.w, 70);
    EXPECT_EQ(r.h, 17);
  }
  // Row 43 leaves that grid, with x 237 and a width of only 7.
  EXPECT_EQ(CommandButtonRect(43).x, 237);  // 1310
  EXPECT_EQ(CommandButtonRect(43).w, 7);
}

// FitCommandParams pads with zeros or cuts the list to the count for the kind. A status op goes to
// 18 both from 3 and from 25, a wait goes to 0, and a message of 10 stays at 10.
TEST(CommandChooserTest, ParametersPaddedOrCutToTheKind) {
  struct Case {
    int item, kind, before, after;
  } cases[] = {
      {0, kCmdStatusOp, 3, 18}, {0, kCmdStatusOp, 25, 18}, {0, kCmdWait, 4, 0}, {0, kCmdMessage, 10, 10},
      {1, 1, 0, -1},  // the item flow change: by the item catalogue
      {0, 99, 5, 5},  // a kind no catalogue knows keeps its list
  };
  for (const Case& c : cases) {
    cEdCommand cmd;
    cmd.m_IsItemCommand = static_cast<uint8_t>(c.item);
    cmd.m_Kind = static_cast<uint8_t>(c.kind);
    cmd.m_Params.assign(c.before, 7);
    FitCommandParams(cmd);
    // An after value of -1 means the expected size is read from ItemCommandCatalog for that kind
    // instead of a fixed number.
    const int want = c.after >= 0 ? c.after : ItemCommandCatalog[c.kind].m_ParamCount;
    EXPECT_EQ(cmd.m_Params.Size(), want) << c.kind;
    // Kept slots must still hold 7 and only padded slots read 0, so existing parameters survive in
    // order.
    for (int i = 0; i < cmd.m_Params.Size(); ++i) EXPECT_EQ(cmd.m_Params[i], i < c.before ? 7 : 0);
  }
}

}  // namespace
