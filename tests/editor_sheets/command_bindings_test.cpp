// A command dialog binds into blocks the command may lack, and its
// parameter rows must lie inside the kind's parameter list.
#include "editor/sheets/command_bindings.h"

#include <gtest/gtest.h>

namespace {

// Control 1100 edits the move block's m_Speed in the range 0 to 999; the page has id 9001 and one
// row.
const cCtrlBinding<cEdMove> kMoveRows[] = {{1100, kBindEdit, {.m_pI16 = &cEdMove::m_Speed}, 0, 999}};
const cPageBindings<cEdMove> kMovePage = {9001, kMoveRows, 1, 0, 0};
const cCtrlBinding<cEdShot> kShotRows[] = {{1200, kBindCombo, {.m_pI8 = &cEdShot::m_Formation}}};
const cPageBindings<cEdShot> kShotPage = {9002, kShotRows, 1, 0, 0};
// Rows 1301 and 1302 bind parameter slots 0 and 2 instead of members, while 1300 binds the
// command's own m_Time.
const cCtrlBinding<cEdCommand> kParamRows[] = {
    {1300, kBindEdit, {.m_pI16 = &cEdCommand::m_Time}, 0, 999},
    {1301, kBindEdit, {.m_nParam = 0}, 0, 10},
    {1302, kBindCheck, {.m_nParam = 2}},
};
const cPageBindings<cEdCommand> kParamPage = {9003, kParamRows, 3, 0, 0};

// EnsureCommandBlocks makes m_Move only when a move page is given and m_Shot only when a shot page
// is given. A parameter page alone makes neither, and a block that already exists keeps its speed
// of 77.
TEST(CommandBindingsTest, MissingBlocksAreMadeOnlyWhereTheDialogBindsThem) {
  struct Case {
    bool has_move, has_shot;
    cCommandDlgTables tables;
    bool want_move, want_shot;
  } cases[] = {
      {false, false, {nullptr, &kMovePage, nullptr}, true, false},
      {false, false, {nullptr, nullptr, &kShotPage}, false, true},
      {false, false, {&kParamPage, nullptr, nullptr}, false, false},
      {true, false, {nullptr, &kMovePage, &kShotPage}, true, true},
  };
  for (const Case& c : cases) {
    cEdCommand cmd;
    if (c.has_move) cmd.m_Move.Create().m_Speed = 77;
    if (c.has_shot) cmd.m_Shot.Create();
    EnsureCommandBlocks(cmd, c.tables);
    EXPECT_EQ(static_cast<bool>(cmd.m_Move), c.want_move);
    EXPECT_EQ(static_cast<bool>(cmd.m_Shot), c.want_shot);
    if (c.has_move) {
      EXPECT_EQ(cmd.m_Move->m_Speed, 77) << "an existing block keeps its values";
    }
  }
}

// Given a parameter count, the result is the id of a row whose slot lies past that count, or 0 if
// none does. With 3 slots nothing lies outside; with 2, row 1302 (slot 2) does; with 0, the first
// such row is 1301.
TEST(CommandBindingsTest, ParameterRowsOutsideTheKindsListAreFound) {
  EXPECT_EQ(ParamRowOutside(kParamPage, 3), 0);
  EXPECT_EQ(ParamRowOutside(kParamPage, 2), 1302);
  EXPECT_EQ(ParamRowOutside(kParamPage, 0), 1301);
}

}  // namespace
