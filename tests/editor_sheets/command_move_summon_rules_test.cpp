// The movement and summon dialogs' tables and rules: new-command defaults,
// enabling for the values shown, the OK rule of speed and distance, the
// palette lists, and parameter rows that fit their kinds.
#include <gtest/gtest.h>

#include "editor/data/command_catalogue.h"
#include "editor/data/common_palette.h"
#include "editor/data/editor_globals.h"
#include "editor/data/stage.h"
#include "editor/sheets/command_chooser_table.h"
#include "editor/sheets/command_move_bindings.h"
#include "editor/sheets/command_summon_bindings.h"
#include "editor/sheets/data_sheets_resource.h"

namespace {

// Builds a command of the given kind as the chooser hands it over, with both the move and the shot
// block dropped, so each defaults call below has to create whatever block it needs itself.
cEdCommand NewOf(int kind) {
  cEdCommand c = NewCommand(0, kind);
  c.m_Move.reset();  // a new row from the chooser has no block yet
  c.m_Shot.reset();
  return c;
}

// Each move kind 1..10 and summon kind 13..15 goes through its chooser row. The row's dialog id
// must match the id table at kind - 1 (or kind - 13), and that id must have tables.
// ParamRowOutside returning 0 means no parameter row of the template lies past the catalogue's
// parameter count for the kind.
TEST(CommandMoveRules, EachKindOpensItsTemplateAndParameterRowsFit) {
  for (int kind = 1; kind <= 10; ++kind) {
    const int id = kMoveDlgIds[kind - 1];
    EXPECT_EQ(CommandChooserRow(kind).m_nDlgId, id) << kind;
    const cCommandDlgTables* t = MoveDlgTables(id);
    ASSERT_NE(t, nullptr) << id;
    EXPECT_EQ(ParamRowOutside(*t->m_pCommand, CommandCatalog[kind].m_ParamCount), 0) << id;
    // A move table exists exactly for the kinds CommandUsesMove reports. No move dialog carries a
    // shot table, while every summon dialog must.
    EXPECT_EQ(t->m_pMove != nullptr, CommandUsesMove(kind)) << id;
    EXPECT_EQ(t->m_pShot, nullptr);
  }
  for (int kind = 13; kind <= 15; ++kind) {
    const int id = kSummonDlgIds[kind - 13];
    EXPECT_EQ(CommandChooserRow(kind).m_nDlgId, id) << kind;
    const cCommandDlgTables* t = SummonDlgTables(id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(ParamRowOutside(*t->m_pCommand, CommandCatalog[kind].m_ParamCount), 0) << id;
    EXPECT_NE(t->m_pShot, nullptr);
  }
  // Ids outside a family give no tables: 209 is not a move dialog, and the wait dialog is not a
  // summon dialog.
  EXPECT_EQ(MoveDlgTables(209), nullptr);
  EXPECT_EQ(SummonDlgTables(IDD_CMD_WAIT), nullptr);
}

// Kinds 1, 9 and 10 get no move block; 9 and 10 carry parameters instead, and only 10 starts
// parallel. Kind 4 starts with speed type 1, speed 20, distance 360 and radius 6, where kinds 2,
// 3, 6 and 8 get max speed 200 and speed 10.
TEST(CommandMoveRules, NewCommandDefaults) {
  struct Case {
    int kind;
    int time, parallel;
    bool move;
    int max_speed, speed_type, speed, distance, radius;
    std::vector<int32_t> params;
  } cases[] = {
      {1, 1, 0, false, 0, 0, 0, 0, 0, {}},
      {2, 1, 0, true, 200, 0, 10, 0, 0, {}},
      {3, 1, 0, true, 200, 0, 10, 0, 0, {}},
      {4, 1, 0, true, 0, 1, 20, 360, 6, {}},
      {6, 1, 0, true, 200, 0, 10, 0, 0, {}},
      {8, 1, 0, true, 200, 0, 10, 0, 0, {}},
      {9, 1, 0, false, 0, 0, 0, 0, 0, {5}},
      {10, 1, 1, false, 0, 0, 0, 0, 0, {0, 100, 7, 0, 4}},
  };
  for (const Case& c : cases) {
    cEdCommand cmd = NewOf(c.kind);
    // The expected speed of 10 or 20, never 99, is what shows that the defaults overwrite an
    // existing block instead of filling only an empty one.
    if (c.move) cmd.m_Move.Create().m_Speed = 99;  // a stale block is replaced
    SetMoveNewDefaults(kMoveDlgIds[c.kind - 1], cmd);
    EXPECT_EQ(cmd.m_Time, c.time) << c.kind;
    EXPECT_EQ(cmd.m_Parallel, c.parallel) << c.kind;
    EXPECT_EQ(static_cast<bool>(cmd.m_Move), c.move) << c.kind;
    if (c.move) {
      EXPECT_EQ(cmd.m_Move->m_MaxSpeed, c.max_speed) << c.kind;
      EXPECT_EQ(cmd.m_Move->m_SpeedType, c.speed_type) << c.kind;
      EXPECT_EQ(cmd.m_Move->m_Speed, c.speed) << c.kind;
      EXPECT_EQ(cmd.m_Move->m_Distance, c.distance) << c.kind;
      EXPECT_EQ(cmd.m_Move->m_Radius, c.radius) << c.kind;
    }
    EXPECT_EQ(std::vector<int32_t>(cmd.m_Params.begin(), cmd.m_Params.end()), c.params) << c.kind;
  }
}

// Across the five speed-group dialogs, each speed type enables one set of controls and disables
// the rest. Only type 2 shows the ratio line and its note.
TEST(CommandMoveRules, SpeedGroupByTypeWithRatioLine) {
  struct Case {
    int speed_type;
    std::vector<int> on, off;
    bool ratio_shown;
  } cases[] = {
      {0, {1113, 1115, 1118, 1120}, {1122, 11240, 1131}, false},
      {1, {1113, 1115, 1122, 11240, 1131}, {1118, 1120}, false},
      {2, {1118, 1120, 1122, 11240, 1131}, {1113, 1115}, true},
  };
  for (int id : {IDD_CMD_LINE_MOVE, IDD_CMD_GROUND_MOVE, IDD_CMD_CHARGE_MOVE, IDD_CMD_HOMING_MOVE,
                 IDD_CMD_AVOID_MOVE}) {
    for (const Case& c : cases) {
      // The command is built as kind 2 for every dialog; the defaults and the view are chosen by
      // the dialog id passed, not by the command's kind.
      cEdCommand cmd = NewOf(2);
      SetMoveNewDefaults(id, cmd);
      cmd.m_Move->m_SpeedType = static_cast<int8_t>(c.speed_type);
      cmd.m_Move->m_Distance = 3;
      cmd.m_Move->m_Speed = 20;
      cmd.m_Move->m_CloneDistance = 40;  // clones do not count
      const cMoveDlgView v = MoveDlgView(id, cmd);
      for (int on : c.on) EXPECT_EQ(EnabledOf(v.m_Enable, on), 1) << id << " " << c.speed_type << " " << on;
      for (int off : c.off) EXPECT_EQ(EnabledOf(v.m_Enable, off), 0) << id << " " << c.speed_type << " " << off;
      EXPECT_EQ(EnabledOf(v.m_Show, kIdMoveRatioLine), c.ratio_shown ? 1 : 0);
      EXPECT_EQ(EnabledOf(v.m_Show, kIdMoveRatioNote), c.ratio_shown ? 1 : 0);
      // The text is distance in dots over speed: 2.40 × 20 = 48, which is distance 3 at 16 dots,
      // with the clone distance of 40 left out. The other two speed types give an empty string.
      EXPECT_EQ(v.m_RatioLine, c.ratio_shown ? "距離(dot)÷速度　＝　2.40 (※分身は無視)" : "");
    }
  }
}

// For all four combinations, 1139 and 1141 are enabled exactly when inertia is set, and 1263
// exactly when the no-anime box is set, so neither box affects the other's controls.
TEST(CommandMoveRules, InertiaAndAnimeFollowTheirBoxes) {
  for (int inertia : {0, 1})
    for (int no_anime : {0, 1}) {
      cEdCommand cmd = NewOf(3);
      SetMoveNewDefaults(IDD_CMD_GROUND_MOVE, cmd);
      cmd.m_Move->m_Inertia = static_cast<uint8_t>(inertia);
      cmd.m_Move->m_NoMoveAnime = static_cast<uint8_t>(no_anime);
      const cMoveDlgView v = MoveDlgView(IDD_CMD_GROUND_MOVE, cmd);
      EXPECT_EQ(EnabledOf(v.m_Enable, 1139), inertia);
      EXPECT_EQ(EnabledOf(v.m_Enable, 1141), inertia);
      EXPECT_EQ(EnabledOf(v.m_Enable, 1263), no_anime);
    }
}

// 直線移動: direction type, target type and the X/Y boxes.
TEST(CommandMoveRules, LineMoveDirectionRules) {
  // Each case sets direction type, direction, target type and the X/Y use flags, with both flips
  // switched on. flips_cleared says whether building the view must reset both flips to 0.
  struct Case {
    const char* what;
    int dir_type, dir, target_type, use_x, use_y;
    std::vector<int> on, off;
    bool flips_cleared;
  } cases[] = {
      {"direction", 0, 0, 0, 1, 1, {1128, 1398, 1150}, {1129, 1397, 1135, 1137, 1144, 1149, 1388, 1390, 1145, 1146, 1147},
       false},
      {"input direction", 0, 12, 0, 1, 1, {1128}, {1150}, false},
      {"relative target", 1, 0, 1, 1, 1, {1129, 1397, 1149, 1146, 1147, 1150, 1135, 1137, 1144, 1388, 1390, 1145},
       {1128, 1398}, false},
      {"screen target", 1, 0, 3, 1, 1, {1135, 1388}, {1144, 1145}, true},
      {"absolute target", 1, 0, 2, 1, 1, {1135}, {1144, 1145}, true},
      {"no X target", 1, 0, 0, 0, 1, {1388, 1390, 1145}, {1135, 1137, 1144}, false},
      {"no Y target", 1, 0, 0, 1, 0, {1135, 1137, 1144}, {1388, 1390, 1145}, false},
  };
  for (const Case& c : cases) {
    cEdCommand cmd = NewOf(2);
    SetMoveNewDefaults(IDD_CMD_LINE_MOVE, cmd);
    cEdMove& m = *cmd.m_Move;
    // Under type 0, direction 12 turns 1150 off, which direction 0 leaves on. A target with no X
    // or no Y disables that axis's three controls and keeps the other axis's controls on.
    m.m_DirType = static_cast<int8_t>(c.dir_type);
    m.m_Direction = static_cast<int8_t>(c.dir);
    m.m_TargetType = static_cast<int8_t>(c.target_type);
    m.m_UseTargetX = static_cast<uint8_t>(c.use_x);
    m.m_UseTargetY = static_cast<uint8_t>(c.use_y);
    m.m_FlipX = m.m_FlipY = 1;
    // MoveDlgView writes to the command. For the absolute (2) and screen (3) targets it sets both
    // flips to 0 and lists the two cleared controls in m_Cleared.
    const cMoveDlgView v = MoveDlgView(IDD_CMD_LINE_MOVE, cmd);
    for (int on : c.on) EXPECT_EQ(EnabledOf(v.m_Enable, on), 1) << c.what << " " << on;
    for (int off : c.off) EXPECT_EQ(EnabledOf(v.m_Enable, off), 0) << c.what << " " << off;
    EXPECT_EQ(m.m_FlipX == 0 && m.m_FlipY == 0, c.flips_cleared) << c.what;
    EXPECT_EQ(v.m_Cleared.size(), c.flips_cleared ? 2u : 0u) << c.what;
    // The angle and the three movement boxes are never disabled.
    for (int id : {1130, 1133, 1396, 1148, 1399}) EXPECT_NE(EnabledOf(v.m_Enable, id), 0) << c.what << " " << id;
  }
  // Back to a relative target: enabled again, the marks stay off.
  cEdCommand cmd = NewOf(2);
  SetMoveNewDefaults(IDD_CMD_LINE_MOVE, cmd);
  cmd.m_Move->m_DirType = 1;
  cmd.m_Move->m_TargetType = 3;
  // This first view, with the screen target, already zeroes the flips. Returning to the relative
  // target re-enables 1144 but leaves the flips at 0 rather than restoring the 1 they had.
  MoveDlgView(IDD_CMD_LINE_MOVE, cmd);
  cmd.m_Move->m_TargetType = 1;
  const cMoveDlgView v = MoveDlgView(IDD_CMD_LINE_MOVE, cmd);
  EXPECT_EQ(EnabledOf(v.m_Enable, 1144), 1);
  EXPECT_EQ(cmd.m_Move->m_FlipX, 0);
}

// Circle moves switch 1113 on for speed type 0 and 1118 on for speed type 1, and never show a
// ratio line. MoveDlgAccepts passes them even at speed 0, which it rejects for the homing dialog
// under speed type 2.
TEST(CommandMoveRules, CircleAndJumpRules) {
  for (int speed_type : {0, 1}) {
    cEdCommand cmd = NewOf(4);
    SetMoveNewDefaults(IDD_CMD_CIRCLE_MOVE, cmd);
    cmd.m_Move->m_SpeedType = static_cast<int8_t>(speed_type);
    const cMoveDlgView v = MoveDlgView(IDD_CMD_CIRCLE_MOVE, cmd);
    EXPECT_EQ(EnabledOf(v.m_Enable, 1113), speed_type == 0 ? 1 : 0);
    EXPECT_EQ(EnabledOf(v.m_Enable, 1118), speed_type == 1 ? 1 : 0);
    EXPECT_TRUE(v.m_Show.empty()) << "circle moves have no ratio line";
    // No check on OK, even at speed 0.
    cmd.m_Move->m_Speed = 0;
    EXPECT_TRUE(MoveDlgAccepts(IDD_CMD_CIRCLE_MOVE, cmd));
  }
  for (int type : {0, 1, 2}) {
    // The jump command comes straight from NewCommand, and its first parameter selects the type.
    // Only type 2 enables 1309, 1311 and 1307, while 1305 stays on for all three types.
    cEdCommand cmd = NewCommand(0, kCmdJump);
    cmd.m_Params[0] = type;
    const cMoveDlgView v = MoveDlgView(IDD_CMD_JUMP, cmd);
    for (int id : {1309, 1311, 1307}) EXPECT_EQ(EnabledOf(v.m_Enable, id), type == 2 ? 1 : 0) << type;
    EXPECT_EQ(EnabledOf(v.m_Enable, 1305), 1);
  }
}

// Only speed type 2 is checked: distance over speed must reach 0.10. With unit 0, distance 1 at
// speed 200 fails and distance 2 passes. With unit 1, distance 1 at speed 10 or -10 passes. Speed
// 0 fails even at distance 64. Types 0 and 1, and the no-move dialog, skip the check.
TEST(CommandMoveRules, RatioCheckOnlyBySpeedAndDistance) {
  struct Case {
    int id, speed_type, distance, speed, unit;
    bool ok;
  } cases[] = {
      {IDD_CMD_LINE_MOVE, 2, 1, 200, 0, false},  // 0.08
      {IDD_CMD_LINE_MOVE, 2, 2, 200, 0, true},   // 0.16
      {IDD_CMD_LINE_MOVE, 2, 1, 10, 1, true},    // 0.10, the bound is inclusive
      {IDD_CMD_LINE_MOVE, 2, 1, -10, 1, true},
      {IDD_CMD_HOMING_MOVE, 2, 64, 0, 0, false},  // speed 0 always fails
      {IDD_CMD_AVOID_MOVE, 1, 1, 0, 0, true},     // time and distance: no check
      {IDD_CMD_GROUND_MOVE, 0, 1, 200, 0, true},
      {IDD_CMD_NO_MOVE, 2, 1, 0, 0, true},  // its template lacks the group
  };
  for (const Case& c : cases) {
    cEdCommand cmd = NewOf(2);
    SetMoveNewDefaults(c.id, cmd);
    cmd.m_Move->m_SpeedType = static_cast<int8_t>(c.speed_type);
    cmd.m_Move->m_Distance = static_cast<int16_t>(c.distance);
    cmd.m_Move->m_Speed = static_cast<int16_t>(c.speed);
    cmd.m_Move->m_Unit = static_cast<int8_t>(c.unit);
    EXPECT_EQ(MoveDlgAccepts(c.id, cmd), c.ok) << c.id << " " << c.distance << "/" << c.speed;
  }
}

// Each summon dialog starts with time, anime, sound and summon number all 1, and mirrors X. The
// block summon fails when an enemy is present and leaves score and range off. The character and
// item summons zero the score and switch the range on at 100.
TEST(CommandSummonRules, NewCommandDefaults) {
  struct Case {
    int id;
    int fail_hero, fail_enemy, flip_x, zero_score, use_life, life;
  } cases[] = {
      {IDD_CMD_BLOCK_SUMMON, 0, 1, 1, 0, 0, 0},
      {IDD_CMD_CHARA_SUMMON, 0, 0, 1, 1, 1, 100},  // a fresh block mirrors X already
      {IDD_CMD_ITEM_SUMMON, 0, 0, 1, 1, 1, 100},
  };
  for (const Case& c : cases) {
    // NewOf(13) serves all three dialogs. The defaults are keyed by the dialog id and must create
    // the shot block, which ASSERT_TRUE checks before it is read.
    cEdCommand cmd = NewOf(13);
    SetSummonNewDefaults(c.id, cmd);
    ASSERT_TRUE(cmd.m_Shot);
    EXPECT_EQ(cmd.m_Time, 1);
    EXPECT_EQ(cmd.m_Anime, 1);
    EXPECT_EQ(cmd.m_Sound, 1);
    const cEdShot& s = *cmd.m_Shot;
    EXPECT_EQ(s.m_SummonNo, 1) << c.id;
    EXPECT_EQ(s.m_FailIfPlayer, c.fail_hero) << c.id;
    EXPECT_EQ(s.m_FailIfEnemy, c.fail_enemy) << c.id;
    EXPECT_EQ(s.m_FlipX, c.flip_x) << c.id;
    EXPECT_EQ(s.m_ZeroScore, c.zero_score) << c.id;
    EXPECT_EQ(s.m_UseRange, c.use_life) << c.id;
    EXPECT_EQ(s.m_Range, c.life) << c.id;
  }
}

// In want, 1 and 0 mean enabled and disabled, and -1 means the dialog's enable list lacks the
// control, as with 1385 for the character summon and 1261 for the item summon.
TEST(CommandSummonRules, EnablingByModeLifeAndFaction) {
  struct Case {
    int id, summon_type, use_life, faction_mode;
    std::vector<std::pair<int, int>> want;
  } cases[] = {
      {IDD_CMD_BLOCK_SUMMON, 0, 0, 0, {{1379, 1}, {1385, 1}, {1054, 1}, {1057, 1}}},
      {IDD_CMD_BLOCK_SUMMON, 1, 0, 0, {{1379, 0}, {1385, 0}, {1054, 0}, {1057, 0}}},
      {IDD_CMD_BLOCK_SUMMON, 2, 0, 0, {{1379, 1}, {1057, 1}}},
      {IDD_CMD_CHARA_SUMMON, 0, 1, 0, {{1394, 1}, {1261, 0}, {1385, -1}}},
      {IDD_CMD_CHARA_SUMMON, 0, 0, 1, {{1394, 0}, {1261, 0}}},
      {IDD_CMD_CHARA_SUMMON, 0, 0, 2, {{1261, 1}}},
      {IDD_CMD_ITEM_SUMMON, 0, 0, 2, {{1394, 0}, {1261, -1}}},
      {IDD_CMD_ITEM_SUMMON, 0, 1, 0, {{1394, 1}}},
  };
  // For the block summon, type 1 disables all four listed controls and type 0 enables them. For
  // the character summon, 1394 follows the range box and 1261 turns on only under faction mode 2.
  for (const Case& c : cases) {
    cEdCommand cmd = NewOf(14);
    SetSummonNewDefaults(c.id, cmd);
    cmd.m_Shot->m_SummonType = static_cast<int8_t>(c.summon_type);
    cmd.m_Shot->m_UseRange = static_cast<uint8_t>(c.use_life);
    cmd.m_Shot->m_SummonFaction = static_cast<int8_t>(c.faction_mode);
    const cEnableList e = SummonDlgEnables(c.id, cmd);
    for (const auto& w : c.want) EXPECT_EQ(EnabledOf(e, w.first), w.second) << c.id << " " << w.first;
  }
}

TEST(CommandSummonRules, PaletteChoicesAndEntryLists) {
  // Mode 2 offers a single palette, the common one; modes 0, 1 and 3 offer two.
  EXPECT_EQ(SummonPaletteChoices(2).size(), 1u);
  EXPECT_EQ(SummonPaletteChoices(2)[0], "コモンパレット");
  for (int mode : {0, 1, 3}) EXPECT_EQ(SummonPaletteChoices(mode).size(), 2u) << mode;

  // Entry lists skip entry 0 and number the rest from 001, with a space before the name. Three
  // common blocks give "001 石" and "002 " for the empty name; two stage blocks give one line; four
  // stage items give three. The second argument picks common (0) or stage (1).
  CommonPalette.m_vBlockPal.assign(3, cEdBlock());
  CommonPalette.m_vBlockPal[1].m_Name = "石";
  EditStage.m_vBlockPal.assign(2, cEdBlock());
  EditStage.m_vBlockPal[1].m_Name = "土";
  CommonPalette.m_vCharaPal.assign(2, cEdChara());
  CommonPalette.m_vCharaPal[1].m_Name = "敵";
  EditStage.m_vItemPal.assign(4, cEdItem());
  cVector<std::string> names;
  SummonEntryNames(IDD_CMD_BLOCK_SUMMON, 0, names);
  EXPECT_EQ(names, (cVector<std::string>{"001 石", "002 "}));
  SummonEntryNames(IDD_CMD_BLOCK_SUMMON, 1, names);
  EXPECT_EQ(names, (cVector<std::string>{"001 土"}));
  SummonEntryNames(IDD_CMD_CHARA_SUMMON, 0, names);
  EXPECT_EQ(names, (cVector<std::string>{"001 敵"}));
  SummonEntryNames(IDD_CMD_ITEM_SUMMON, 1, names);
  EXPECT_EQ(names.size(), 3u);
  // The palettes are emptied rather than restored, so later tests in this binary find these four
  // lists empty.
  CommonPalette.m_vBlockPal.clear();
  CommonPalette.m_vCharaPal.clear();
  EditStage.m_vBlockPal.clear();
  EditStage.m_vItemPal.clear();
}

}  // namespace
