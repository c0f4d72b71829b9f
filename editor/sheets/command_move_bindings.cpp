/*
 * Describes each movement command dialog as static data: rows bind control ids to command
 * parameters or to move-block fields, with minimum, maximum and a paired id, grouped per dialog in
 * Defs. MoveDlgTables hands out each dialog's joined pages. SetMoveNewDefaults, MoveDlgView and
 * MoveDlgAccepts look the dialog up by template id and act on a cEdCommand and its move block.
 * Views are lists of {id, flag} pairs built through Set, where a later entry for an id overwrites
 * an earlier one, so rules applied later take precedence. LineView may also clear flip flags in
 * the record and report them in m_Cleared.
 */
#include "editor/sheets/command_move_bindings.h"

#include <algorithm>

#include "editor/data/command_catalogue.h"
#include "editor/sheets/data_sheets_resource.h"
#include "editor/sheets/move_ratio.h"

// Same template order as the entries in Defs.
const int kMoveDlgIds[10] = {IDD_CMD_WAIT,        IDD_CMD_LINE_MOVE,   IDD_CMD_GROUND_MOVE, IDD_CMD_CIRCLE_MOVE,
                             IDD_CMD_CHARGE_MOVE, IDD_CMD_HOMING_MOVE, IDD_CMD_AVOID_MOVE,  IDD_CMD_NO_MOVE,
                             IDD_CMD_TURN,        IDD_CMD_JUMP};

namespace {

using tCmdRows = tBindRows<cEdCommand>;
using tMoveRows = tBindRows<cEdMove>;

// ---- The command's own fields ----

const tCmdRows kTurnRows = {
    {1127, kBindCombo, {.m_nParam = 0}, 0, 0, 0, &TurnNames},
};
// Parameter 0 is the height choice; parameters 1 to 4 are edits with their minimum, maximum and
// paired id.
const tCmdRows kJumpRows = {
    {1178, kBindCombo, {.m_nParam = 0}, 0, 0, 0, &JumpHeightNames},
    {1309, kBindEdit, {.m_nParam = 1}, 0, 200, 1310},
    {1305, kBindEdit, {.m_nParam = 2}, 1, 20, 1306},
    {1311, kBindEdit, {.m_nParam = 3}, 0, 200, 1312},
    {1307, kBindEdit, {.m_nParam = 4}, 1, 20, 1308},
};

// ---- The move block ----

// "時間・速度・距離" (the time edits are the command's).
const tMoveRows kSpeedRows = {
    {1126, kBindCombo, {.m_pI8 = &cEdMove::m_SpeedType}, 0, 0, 0, &SpeedTypeNames},
    {1118, kBindEdit, {.m_pI16 = &cEdMove::m_Speed}, -200, 200, 1119},
    {1120, kBindEdit, {.m_pI16 = &cEdMove::m_CloneSpeed}, -200, 200, 1121},
    {1122, kBindEdit, {.m_pI16 = &cEdMove::m_Distance}, 1, 64, 1123},
    {11240, kBindEdit, {.m_pI16 = &cEdMove::m_CloneDistance}, -40, 40, 11270},
    {1131, kBindCombo, {.m_pI8 = &cEdMove::m_Unit}, 0, 0, 0, &UnitNames},
};
// "慣性": the turn correction counts in tenths (0.0 .. 9.9).
const tMoveRows kInertiaRows = {
    {1143, kBindCheck, {.m_pU8 = &cEdMove::m_Inertia}},
    {1139, kBindEdit, {.m_pI16 = &cEdMove::m_MaxSpeed}, 0, 200, 1140},
    {1141, kBindEdit, {.m_pF64 = &cEdMove::m_TurnCorrection}, 0, 99, 1142},
};
// "その他" (with the command's 1263).
const tMoveRows kNoAnimeRows = {
    {1400, kBindCheck, {.m_pU8 = &cEdMove::m_NoMoveAnime}},
};
// 直線移動's "移動方向".
const tMoveRows kLineRows = {
    {1127, kBindCombo, {.m_pI8 = &cEdMove::m_DirType}, 0, 0, 0, &MoveDirTypeNames},
    {1128, kBindCombo, {.m_pI8 = &cEdMove::m_Direction}, 0, 0, 0, &DirectionNames},
    {1398, kBindCheck, {.m_pU8 = &cEdMove::m_TurnReverse}},
    {1129, kBindCombo, {.m_pI8 = &cEdMove::m_TargetType}, 0, 0, 0, &MoveTargetTypeNames},
    {1397, kBindCheck, {.m_pU8 = &cEdMove::m_UseTargetX}},
    {1135, kBindEdit, {.m_pI16 = &cEdMove::m_TargetX}, -640, 640, 1136},
    {1137, kBindEdit, {.m_pI16 = &cEdMove::m_TargetDotX}, -640, 640, 1138},
    {1144, kBindCheck, {.m_pU8 = &cEdMove::m_FlipX}},
    {1149, kBindCheck, {.m_pU8 = &cEdMove::m_UseTargetY}},
    {1388, kBindEdit, {.m_pI16 = &cEdMove::m_TargetY}, -640, 640, 1389},
    {1390, kBindEdit, {.m_pI16 = &cEdMove::m_TargetDotY}, -640, 640, 1391},
    {1145, kBindCheck, {.m_pU8 = &cEdMove::m_FlipY}},
    {1146, kBindCheck, {.m_pU8 = &cEdMove::m_StopAtTarget}},
    {1147, kBindCheck, {.m_pU8 = &cEdMove::m_Smooth}},
    {1130, kBindEdit, {.m_pI16 = &cEdMove::m_Angle}, -7200, 7200, 1132},
    {1133, kBindEdit, {.m_pI16 = &cEdMove::m_CloneAngle}, -7200, 7200, 1134},
    {1150, kBindCheck, {.m_pU8 = &cEdMove::m_AngleFlip}},
    {1396, kBindCheck, {.m_pU8 = &cEdMove::m_NoMoveX}},
    {1148, kBindCheck, {.m_pU8 = &cEdMove::m_NoMoveY}},
    {1399, kBindCheck, {.m_pU8 = &cEdMove::m_KeepFacing}},
};
// 突撃移動's "移動方向", also in 誘導移動.
const tMoveRows kChargeRows = {
    {1135, kBindEdit, {.m_pI16 = &cEdMove::m_TargetX}, -640, 640, 1136},
    {1137, kBindEdit, {.m_pI16 = &cEdMove::m_TargetDotX}, -640, 640, 1138},
    {1144, kBindCheck, {.m_pU8 = &cEdMove::m_FlipX}},
    {1388, kBindEdit, {.m_pI16 = &cEdMove::m_TargetY}, -640, 640, 1389},
    {1390, kBindEdit, {.m_pI16 = &cEdMove::m_TargetDotY}, -640, 640, 1391},
    {1145, kBindCheck, {.m_pU8 = &cEdMove::m_FlipY}},
    {1146, kBindCheck, {.m_pU8 = &cEdMove::m_NoMoveX}},
    {1148, kBindCheck, {.m_pU8 = &cEdMove::m_NoMoveY}},
    {1399, kBindCheck, {.m_pU8 = &cEdMove::m_KeepFacing}},
};
// The homing dialog adds these radius edits on top of the charge rows.
const tMoveRows kHomingRows = {
    {1169, kBindEdit, {.m_pI16 = &cEdMove::m_Radius}, 0, 10, 1170},
    {1171, kBindEdit, {.m_pI16 = &cEdMove::m_CloneRadius}, 0, 10, 1172},
    {1147, kBindCheck, {.m_pU8 = &cEdMove::m_Smooth}},
};
// The avoid dialog reuses the direction combo and facing check of the line rows.
const tMoveRows kAvoidRows = {
    {1128, kBindCombo, {.m_pI8 = &cEdMove::m_Direction}, 0, 0, 0, &DirectionNames},
    {1399, kBindCheck, {.m_pU8 = &cEdMove::m_KeepFacing}},
};
// 円移動: its own time, angle and radius edits.
const tMoveRows kCircleRows = {
    {1264, kBindCombo, {.m_pI8 = &cEdMove::m_Direction}, 0, 0, 0, &RotationNames},
    {1144, kBindCheck, {.m_pU8 = &cEdMove::m_FlipX}},
    {1145, kBindCheck, {.m_pU8 = &cEdMove::m_FlipY}},
    {1146, kBindCheck, {.m_pU8 = &cEdMove::m_NoMoveX}},
    {1148, kBindCheck, {.m_pU8 = &cEdMove::m_NoMoveY}},
    {1399, kBindCheck, {.m_pU8 = &cEdMove::m_KeepFacing}},
    {1126, kBindCombo, {.m_pI8 = &cEdMove::m_SpeedType}, 0, 0, 0, &CircleSpeedTypeNames},
    {1118, kBindEdit, {.m_pI16 = &cEdMove::m_Speed}, -180, 180, 1119},
    {1120, kBindEdit, {.m_pI16 = &cEdMove::m_CloneSpeed}, -180, 180, 1121},
    {1382, kBindEdit, {.m_pI16 = &cEdMove::m_Angle}, -7200, 7200, 1383},
    {1384, kBindEdit, {.m_pI16 = &cEdMove::m_CloneAngle}, -7200, 7200, 1385},
    {1124, kBindEdit, {.m_pI16 = &cEdMove::m_Distance}, -7200, 7200, 1125},
    {11241, kBindEdit, {.m_pI16 = &cEdMove::m_CloneDistance}, -7200, 7200, 11271},
    {1183, kBindEdit, {.m_pI16 = &cEdMove::m_Radius}, 0, 20, 1184},
    {1386, kBindEdit, {.m_pI16 = &cEdMove::m_CloneRadius}, -20, 20, 1387},
};

// m_Tables points into this same entry's pages and is set once in Defs.
struct cMoveDlgDef {
  int m_DialogId;
  cJoinedPage<cEdCommand> m_Command;
  cJoinedPage<cEdMove> m_Move;
  bool m_bMove;  // the dialog keeps its values in a move block
  cCommandDlgTables m_Tables;
};

// Every movement dialog, in kind order. 273 binds the time only; its move
// block is kept (with the values it has) but none of its fields is shown.
cMoveDlgDef* Defs() {
  // Static, so the tables' pointers into each entry's pages stay valid for the whole run.
  static cMoveDlgDef defs[] = {
      {IDD_CMD_WAIT, {IDD_CMD_WAIT, {&CmdTimeRows()}}, {IDD_CMD_WAIT, {}}, false, {}},
      {IDD_CMD_LINE_MOVE,
       {IDD_CMD_LINE_MOVE, {&CmdTimeRows(), &CmdAnimeRows()}},
       {IDD_CMD_LINE_MOVE, {&kSpeedRows, &kInertiaRows, &kNoAnimeRows, &kLineRows}},
       true,
       {}},
      {IDD_CMD_GROUND_MOVE,
       {IDD_CMD_GROUND_MOVE, {&CmdTimeRows(), &CmdAnimeRows()}},
       {IDD_CMD_GROUND_MOVE, {&kSpeedRows, &kInertiaRows, &kNoAnimeRows}},
       true,
       {}},
      {IDD_CMD_CIRCLE_MOVE,
       {IDD_CMD_CIRCLE_MOVE, {&CmdTimeRows(), &CmdAnimeRows()}},
       {IDD_CMD_CIRCLE_MOVE, {&kCircleRows, &kNoAnimeRows}},
       true,
       {}},
      {IDD_CMD_CHARGE_MOVE,
       {IDD_CMD_CHARGE_MOVE, {&CmdTimeRows(), &CmdAnimeRows()}},
       {IDD_CMD_CHARGE_MOVE, {&kSpeedRows, &kInertiaRows, &kNoAnimeRows, &kChargeRows}},
       true,
       {}},
      {IDD_CMD_HOMING_MOVE,
       {IDD_CMD_HOMING_MOVE, {&CmdTimeRows(), &CmdAnimeRows()}},
       {IDD_CMD_HOMING_MOVE, {&kSpeedRows, &kInertiaRows, &kNoAnimeRows, &kChargeRows, &kHomingRows}},
       true,
       {}},
      {IDD_CMD_AVOID_MOVE,
       {IDD_CMD_AVOID_MOVE, {&CmdTimeRows(), &CmdAnimeRows()}},
       {IDD_CMD_AVOID_MOVE, {&kSpeedRows, &kInertiaRows, &kNoAnimeRows, &kAvoidRows}},
       true,
       {}},
      {IDD_CMD_NO_MOVE, {IDD_CMD_NO_MOVE, {&CmdTimeRows()}}, {IDD_CMD_NO_MOVE, {}}, true, {}},
      {IDD_CMD_TURN, {IDD_CMD_TURN, {&CmdTimeRows(), &kTurnRows, &CmdAnimeRows(), &CmdSoundRows()}}, {IDD_CMD_TURN, {}}, false, {}},
      {IDD_CMD_JUMP,
       {IDD_CMD_JUMP, {&kJumpRows, &CmdAnimeRows(), &CmdSoundRows(), &CmdMuteRows()}},
       {IDD_CMD_JUMP, {}},
       false,
       {}},
  };
  // Runs once, on the first call: each dialog's tables point at its own command page and, only
  // where m_bMove is set, at its move page; the third table is always null.
  static bool tied = [] {
    for (cMoveDlgDef& d : defs) d.m_Tables = {&d.m_Command.m_Page, d.m_bMove ? &d.m_Move.m_Page : nullptr, nullptr};
    return true;
  }();
  (void)tied;
  return defs;
}

const cMoveDlgDef* FindDef(int dialog_id) {
  cMoveDlgDef* defs = Defs();
  // 10 is the number of entries in defs; an unknown id gives null.
  for (int i = 0; i < 10; ++i)
    if (defs[i].m_DialogId == dialog_id) return &defs[i];
  return nullptr;
}

// The five movements with the shared "時間・速度・距離" and "慣性" groups.
bool HasSpeedGroup(int dialog_id) {
  return dialog_id == IDD_CMD_LINE_MOVE || dialog_id == IDD_CMD_GROUND_MOVE || dialog_id == IDD_CMD_CHARGE_MOVE ||
         dialog_id == IDD_CMD_HOMING_MOVE || dialog_id == IDD_CMD_AVOID_MOVE;
}

// A later rule on an id replaces an earlier one.
void Set(cEnableList& list, std::initializer_list<int> ids, bool on) {
  for (int id : ids) {
    // Linear search: an existing entry is overwritten in place and keeps its position; a new id is
    // appended.
    auto it = std::find_if(list.begin(), list.end(), [id](const std::pair<int, int>& e) { return e.first == id; });
    if (it != list.end())
      it->second = on ? 1 : 0;
    else
      list.push_back({id, on ? 1 : 0});
  }
}

void SpeedGroupView(const cEdMove& m, cMoveDlgView& v) {
  // Each speed type disables one set: type 0 disables 1122, 11240 and 1131; type 1 disables 1118
  // and 1120; type 2 disables 1113 and 1115 and shows the ratio line. For example, type 2 with
  // distance 10 and speed 4 fills m_RatioLine from MoveRatioLine(10, 4, unit).
  const int speed_type = m.m_SpeedType;
  const bool ratio = speed_type == 2;
  Set(v.m_Enable, {1113, 1115}, speed_type != 2);
  Set(v.m_Enable, {1118, 1120}, speed_type != 1);
  Set(v.m_Enable, {1122, 11240, 1131}, speed_type != 0);
  Set(v.m_Show, {kIdMoveRatioLine, kIdMoveRatioNote}, ratio);
  if (ratio) v.m_RatioLine = MoveRatioLine(m.m_Distance, m.m_Speed, m.m_Unit);
  // The top speed and turn correction edits follow the inertia check.
  Set(v.m_Enable, {1139, 1141}, m.m_Inertia != 0);
}

// 直線移動's direction rules.
void LineView(cEdMove& m, cMoveDlgView& v) {
  // Direction type 0 uses the fixed direction combo and disables every target control.
  if (m.m_DirType == 0) {
    Set(v.m_Enable, {1128, 1398}, true);
    Set(v.m_Enable, {1129, 1397, 1135, 1137, 1144, 1149, 1388, 1390, 1145, 1146, 1147}, false);
    Set(v.m_Enable, {1150}, m.m_Direction != 12);  // "入力方向" has no mirrored rotation
    return;
  }
  // Any other direction type works toward a target, so the fixed direction combo and its reverse
  // check are disabled.
  Set(v.m_Enable, {1128, 1398}, false);
  Set(v.m_Enable, {1129, 1397, 1149, 1146, 1147, 1150}, true);
  // Target types 0 and 1 allow mirroring; any other type disables 1144 and 1145.
  const bool relative = m.m_TargetType == 0 || m.m_TargetType == 1;
  Set(v.m_Enable, {1144, 1145}, relative);
  if (!relative) {
    // Absolute and screen targets cannot be mirrored.
    if (m.m_FlipX) v.m_Cleared.push_back(1144);
    if (m.m_FlipY) v.m_Cleared.push_back(1145);
    // A flag is reported in m_Cleared only when it was set, but both flags are zeroed either way.
    m.m_FlipX = 0;
    m.m_FlipY = 0;
  }
  // Because Set replaces entries, an unchecked X target disables 1144 even when a relative target
  // enabled it: target type 0 with m_UseTargetX 0 ends with 1144 disabled.
  if (m.m_UseTargetX)
    Set(v.m_Enable, {1135, 1137}, true);
  else
    Set(v.m_Enable, {1135, 1137, 1144}, false);
  if (m.m_UseTargetY)
    Set(v.m_Enable, {1388, 1390}, true);
  else
    Set(v.m_Enable, {1388, 1390, 1145}, false);
}

}  // namespace

const cCommandDlgTables* MoveDlgTables(int dialog_id) {
  const cMoveDlgDef* d = FindDef(dialog_id);
  return d ? &d->m_Tables : nullptr;
}

void SetMoveNewDefaults(int dialog_id, cEdCommand& cmd) {
  const cMoveDlgDef* d = FindDef(dialog_id);
  if (!d) return;
  // Every known dialog starts with time 1.
  cmd.m_Time = 1;
  if (d->m_bMove) {
    // Every dialog with m_bMove gets a new block, the no-move dialog included; every one of them
    // except the circle gets top speed 200.
    cEdMove& m = cmd.m_Move.Create();
    if (dialog_id == IDD_CMD_CIRCLE_MOVE) {
      m.m_SpeedType = 1;
      m.m_Speed = 20;
      m.m_Angle = 0;
      m.m_Distance = 360;  // the end angle
      m.m_Radius = 6;
    } else {
      m.m_MaxSpeed = 200;
      if (dialog_id == IDD_CMD_HOMING_MOVE) m.m_Radius = 0;
    }
  }
  // Parameter 0 of the turn is set only when the command already has that parameter.
  if (dialog_id == IDD_CMD_TURN && cmd.m_Params.InRange(0)) cmd.m_Params[0] = 5;
  if (dialog_id == IDD_CMD_JUMP) {
    // Without a 並列実行 box a jump always runs with the next command.
    cmd.m_Parallel = 1;
    // Index 0 is never written; parameters 1 to 4 get 100, 7, 0 and 4, each inside its row's range
    // (0..200 or 1..20).
    const int32_t jump[] = {0, 100, 7, 0, 4};
    for (int i = 1; i < 5; ++i)
      if (cmd.m_Params.InRange(i)) cmd.m_Params[i] = jump[i];
  }
}

cMoveDlgView MoveDlgView(int dialog_id, cEdCommand& cmd) {
  cMoveDlgView v;
  cEdMove* m = cmd.m_Move.get();
  // The line rules run before the shared speed rules; their ids do not overlap, so the order
  // changes no entry.
  if (HasSpeedGroup(dialog_id) && m) {
    if (dialog_id == IDD_CMD_LINE_MOVE) LineView(*m, v);
    SpeedGroupView(*m, v);
  }
  // In the circle, type 0 enables 1113 and 1115 and disables 1118 and 1120; any other type does
  // the reverse.
  if (dialog_id == IDD_CMD_CIRCLE_MOVE && m) {
    Set(v.m_Enable, {1113, 1115}, m->m_SpeedType == 0);
    Set(v.m_Enable, {1118, 1120}, m->m_SpeedType != 0);
  }
  // 1263 follows m_NoMoveAnime in each of the six dialogs whose move rows include kNoAnimeRows.
  if ((HasSpeedGroup(dialog_id) || dialog_id == IDD_CMD_CIRCLE_MOVE) && m)
    Set(v.m_Enable, {1263}, m->m_NoMoveAnime != 0);
  if (dialog_id == IDD_CMD_JUMP) {
    // A command without parameter 0 counts as type 0; only type 2 enables 1309, 1311 and 1307,
    // while 1305 is enabled for every type.
    const int type = cmd.m_Params.InRange(0) ? cmd.m_Params[0] : 0;
    Set(v.m_Enable, {1309, 1311, 1307}, type == 2);
    Set(v.m_Enable, {1305}, true);
  }
  return v;
}

bool MoveDlgAccepts(int dialog_id, const cEdCommand& cmd) {
  const cEdMove* m = cmd.m_Move.get();
  // Only speed-group dialogs at speed type 2 are checked; the circle and any command without a
  // move block pass.
  if (!HasSpeedGroup(dialog_id) || !m || m->m_SpeedType != 2) return true;
  return MoveRatioAccepted(m->m_Distance, m->m_Speed, m->m_Unit);
}
