/*
 * Holds the data side of the dialogs of kinds 16 to 24: binding tables built from the cmdrow
 * builders, kMiscTables indexed by flow kind, the defaults of a new command, and view rules that
 * decide enabling and write fixed values into the working copy. MiscCommandView is recomputed from
 * the command each time; a rule that changes a value records the control in m_Changed so the
 * dialog can show it again, and records every control it decides in m_Switched. P and Force write
 * only into parameters that exist, so a short parameter list never grows. The status, flag and
 * item helpers give the dialogs the lists and ranges the binding tables cannot hold.
 */
#include "editor/sheets/command_misc_bindings.h"

#include <algorithm>
#include <tuple>

#include "editor/data/command_catalogue.h"
#include "editor/data/condition.h"

using namespace cmdrow;

// A linear search; an id never passed to Set reads as disabled.
bool cCmdDlgView::IsEnabled(int id) const {
  return std::find(m_Enabled.begin(), m_Enabled.end(), id) != m_Enabled.end();
}
// Each call appends, so an id set twice stays enabled once any call turned it on.
void cCmdDlgView::Set(int id, bool on) {
  m_Switched.push_back(id);
  if (on) m_Enabled.push_back(id);
}
void cCmdDlgView::SetAll(std::initializer_list<int> ids, bool on) {
  for (int id : ids) Set(id, on);
}

// In field order: common combo, common button, stage combo, stage button.
const cVarRenameIds kMessageVarIds = {1046, 1378, 1050, 1051};

namespace {

// Only the string member pointer is set, so the binding reads and writes a text member rather than
// a parameter.
cFieldRef<cEdCommand> Member(std::string cEdCommand::*p) {
  cFieldRef<cEdCommand> f;
  f.m_pStr = p;
  return f;
}
// The primary template has no definition, so only int8_t, int16_t and uint8_t members of the
// movement block can be bound.
template <class T>
cFieldRef<cEdMove> MoveField(T cEdMove::*p);
template <>
cFieldRef<cEdMove> MoveField(int8_t cEdMove::*p) {
  cFieldRef<cEdMove> f;
  f.m_pI8 = p;
  return f;
}
template <>
cFieldRef<cEdMove> MoveField(int16_t cEdMove::*p) {
  cFieldRef<cEdMove> f;
  f.m_pI16 = p;
  return f;
}
template <>
cFieldRef<cEdMove> MoveField(uint8_t cEdMove::*p) {
  cFieldRef<cEdMove> f;
  f.m_pU8 = p;
  return f;
}
// Limits and spin default to 0 and names to null, which is what check rows need.
template <class T>
cCtrlBinding<cEdMove> MoveRow(int id, eBindKind kind, T cEdMove::*p, int minimum = 0, int maximum = 0,
                              int spin = 0, const cVector<std::string>* names = nullptr) {
  cCtrlBinding<cEdMove> b;
  b.m_Id = id;
  b.m_Kind = kind;
  b.m_Field = MoveField(p);
  b.m_Min = minimum;
  b.m_Max = maximum;
  b.m_SpinId = spin;
  b.m_lpNames = names;
  return b;
}

// 225 フローの操作
const cCtrlBinding<cEdCommand> kFlowRows[] = {
    Combo(1178, 0, &FlowOpNames),
    Combo(11175, 1, &FlowTargetNames),
    Combo(1096, 2, &FlowIdNames),
};
// 245 ステージクリア
const cCtrlBinding<cEdCommand> kStageClearRows[] = {
    Combo(1313, 0, &StageClearNames), Edit(1314, 1, 1, 99, 1315), Check(1437, 2),
    Edit(1316, 3, 0, 999, 1317),      Edit(1318, 4, 0, 999, 1319),
};
// 244 ゲームウエイト: the wait lies in p0, not in the command's time.
const cCtrlBinding<cEdCommand> kGameWaitRows[] = {Edit(1113, 0, 0, 999, 1114)};

// The message text is bound to m_Text instead of a parameter, with a limit of 4096.
cCtrlBinding<cEdCommand> MessageText() {
  cCtrlBinding<cEdCommand> b;
  b.m_Id = 1002;
  b.m_Kind = kBindText;
  b.m_Field = Member(&cEdCommand::m_Text);
  b.m_Max = 4096;
  return b;
}
// 239 メッセージ (the two variable combos are the dialog's own)
const cCtrlBinding<cEdCommand> kMessageRows[] = {
    MessageText(),
    Check(1235, 9),
    Button(1378),
    Button(1051),
    Combo(1232, 0, &MessagePosNames),
    Edit(1206, 1, 0, 20, 1207),
    Edit(1210, 2, 0, 15, 1211),
    Edit(1040, 3, -999, 999, 1045),
    Edit(1048, 4, -999, 999, 1049),
    Check(1234, 5),
    Combo(1233, 6, &MessageTimeNames),
    Edit(1113, 7, 1, 9999, 1114),
    Check(1231, 8),
};
// 264 ワープ: the movement block only.
const cCtrlBinding<cEdMove> kWarpRows[] = {
    MoveRow(1127, kBindCombo, &cEdMove::m_DirType, 0, 0, 0, &WarpDirTypeNames),
    MoveRow(1128, kBindCombo, &cEdMove::m_Direction, 0, 0, 0, &DirectionNames),
    MoveRow(1122, kBindEdit, &cEdMove::m_Distance, 0, 64, 1123),
    MoveRow(11240, kBindEdit, &cEdMove::m_CloneDistance, -40, 40, 11270),
    MoveRow(1129, kBindCombo, &cEdMove::m_TargetType, 0, 0, 0, &WarpTargetTypeNames),
    MoveRow(1135, kBindEdit, &cEdMove::m_TargetX, -640, 640, 1136),
    MoveRow(1137, kBindEdit, &cEdMove::m_TargetDotX, -640, 640, 1138),
    MoveRow(1144, kBindCheck, &cEdMove::m_FlipX),
    MoveRow(1388, kBindEdit, &cEdMove::m_TargetY, -640, 640, 1389),
    MoveRow(1390, kBindEdit, &cEdMove::m_TargetDotY, -640, 640, 1391),
    MoveRow(1145, kBindCheck, &cEdMove::m_FlipY),
};
// 265 ターゲットの設定
const cCtrlBinding<cEdCommand> kTargetRows[] = {
    Combo(1390, 0, &TargetNames), Combo(1391, 3, &TargetRangeNames), Edit(1261, 1, 0, 7, 1262),
    Check(1397, 2),               Check(1395, 8),                    Edit(1263, 9, 0, 98, 1264),
    Check(1392, 4),               Check(1393, 5),                    Check(1396, 6),
    Check(1394, 7),
};
// 215 ステータスの操作
const cCtrlBinding<cEdCommand> kStatusRows[] = {
    Combo(kIdOpLeftType, kOpLeftType, &LeftOperandNames),
    Combo(kIdOpObject, kOpObject, &ObjectNames),
    DlgCombo(kIdOpStatus, kOpStatus, 0),
    Combo(kIdOpScope, kOpScope, &VarScopeNames),
    DlgCombo(kIdOpVar, kOpVar, 1),
    Button(kIdOpVarName),
    Combo(kIdOpOperator, kOpOperator, &OperatorNames),
    Combo(kIdOpRightType, kOpRightType, &RightOperandNames),
    Edit(kIdOpConst, kOpConst, -999999, 999999, 1404),
    Edit(kIdOpRandMin, kOpRandMin, -999999, 999999, 1053),
    Edit(kIdOpRandMax, kOpRandMax, -999999, 999999, 1055),
    Combo(kIdOpObject2, kOpObject2, &ObjectNames),
    DlgCombo(kIdOpStatus2, kOpStatus2, 0),
    Combo(kIdOpScope2, kOpScope2, &VarScopeNames),
    DlgCombo(kIdOpVar2, kOpVar2, 1),
    Button(kIdOpVarName2),
    Check(kIdOpPercent, kOpPercent),
    Combo(kIdOpCalcMode, kOpCalcMode, &CalcModeNames),
    Check(kIdOpBar, kOpBar),
    Check(kIdOpNoInvincible, kOpNoInvincible),
};
// 266 ステータスの操作2
const cCtrlBinding<cEdCommand> kStatus2Rows[] = {
    Combo(11174, 0, &ObjectNames),
    DlgCombo(1173, 1, 0),
    DlgCombo(1397, 2, 0),
};
// 268 アイテムの取得
const cCtrlBinding<cEdCommand> kGetItemRows[] = {DlgCombo(1408, 0, 0), DlgCombo(1409, 1, 1)};

// Page takes the row count from the array's size.
const cPageBindings<cEdCommand> kFlowPage = Page(225, kFlowRows);
const cPageBindings<cEdCommand> kStageClearPage = Page(245, kStageClearRows);
const cPageBindings<cEdCommand> kGameWaitPage = Page(244, kGameWaitRows);
const cPageBindings<cEdCommand> kMessagePage = Page(239, kMessageRows);
// Written out because Page builds only pages of commands; the layout is the same: dialog, rows,
// count and two zeros.
const cPageBindings<cEdMove> kWarpPage = {264, kWarpRows, sizeof kWarpRows / sizeof kWarpRows[0], 0, 0};
const cPageBindings<cEdCommand> kTargetPage = Page(265, kTargetRows);
const cPageBindings<cEdCommand> kStatusPage = Page(215, kStatusRows);
const cPageBindings<cEdCommand> kStatus2Page = Page(266, kStatus2Rows);
const cPageBindings<cEdCommand> kGetItemPage = Page(268, kGetItemRows);

// Entry n is the kind kCmdFlowOp + n, so the order must follow the kind numbering; the warp uses
// the movement slot instead of the command slot.
const cCommandDlgTables kMiscTables[] = {
    {&kFlowPage, nullptr, nullptr},   {&kStageClearPage, nullptr, nullptr}, {&kGameWaitPage, nullptr, nullptr},
    {&kMessagePage, nullptr, nullptr}, {nullptr, &kWarpPage, nullptr},       {&kTargetPage, nullptr, nullptr},
    {&kStatusPage, nullptr, nullptr}, {&kStatus2Page, nullptr, nullptr},    {&kGetItemPage, nullptr, nullptr},
};

// A missing parameter yields a static spare that is reset to 0 on each such call, so writes to it
// are dropped and all missing parameters share it.
int32_t& P(cEdCommand& cmd, int i) {
  static int32_t spare;
  if (!cmd.m_Params.InRange(i)) return spare = 0;
  return cmd.m_Params[i];
}
int32_t Get(const cEdCommand& cmd, int i) { return cmd.m_Params.InRange(i) ? cmd.m_Params[i] : 0; }

// Writes value into parameter i and records the control when it changes.
void Force(cEdCommand& cmd, cCmdDlgView& v, int id, int i, int32_t value) {
  // A missing parameter or an unchanged value records nothing, so m_Changed lists only real
  // changes.
  if (!cmd.m_Params.InRange(i) || cmd.m_Params[i] == value) return;
  cmd.m_Params[i] = value;
  v.m_Changed.push_back(id);
}

// The 表示時間 rule shared by メッセージ and ピクチャーの表示: 一時停止
// applies only to a timed display; key wait shows it ticked, stage end
// cleared.
void ShowTimeRule(cEdCommand& cmd, cCmdDlgView& v, int time_param, int pause_param) {
  // Modes 0 and 1 disable the duration and the pause box and fix the pause; mode 2 enables both;
  // any other mode disables them and leaves the pause alone. For メッセージ (time p6, pause p8) mode 0
  // sets p8 to 1, and AcceptMiscCommand then clears the parallel flag.
  const int mode = Get(cmd, time_param);
  v.SetAll({1113, 1231}, mode == 2);
  if (mode == 0) Force(cmd, v, 1231, pause_param, 1);
  if (mode == 1) Force(cmd, v, 1231, pause_param, 0);
}

bool IsCharaObject(int object) { return object == 0 || object == 1; }

const cStatusItem* LeftStatusRow(const cEdCommand& cmd) {
  // The system object's values have rows of their own.
  const cVector<cStatusItem>& table = Get(cmd, kOpObject) == 2 ? SystemItemTable : StatusItemTable;
  // An index outside the table gives null, which leaves the percentage disabled and the range at
  // ±999999.
  const int b = Get(cmd, kOpStatus);
  return table.InRange(b) ? &table[b] : nullptr;
}

// A status index past the list of the side's object (a character's value
// kept when the object became the system) takes the list's first entry; a
// character variable past 8 takes the first.
void KeepSideInLists(cEdCommand& cmd, cCmdDlgView& v) {
  // The count of system status names bounds a status index whose object is the system.
  const int status_count = StatusOpNames(2).Size();
  // Both sides, first the left and then the right, get the same check.
  for (auto [id, object, status] : {std::tuple{int(kIdOpStatus), int(kOpObject), int(kOpStatus)},
                                    {int(kIdOpStatus2), int(kOpObject2), int(kOpStatus2)}})
    if (Get(cmd, object) == 2 && Get(cmd, status) >= status_count) Force(cmd, v, id, status, 0);
  const cStatusOpLists l = StatusOpLists(cmd);
  const int chara_vars = CharaVarNames.Size();
  // The comparison is strict, so an index equal to the list's count is kept and variables count
  // from 1; a larger one becomes 1.
  if (l.m_LeftVars == kOpVarsChara && Get(cmd, kOpVar) > chara_vars) Force(cmd, v, kIdOpVar, kOpVar, 1);
  if (l.m_RightVars == kOpVarsChara && Get(cmd, kOpVar2) > chara_vars) Force(cmd, v, kIdOpVar2, kOpVar2, 1);
}

void StatusOpView(cEdCommand& cmd, cCmdDlgView& v) {
  // The lists are fixed first so the lists, ranges and enabling below see the corrected values.
  KeepSideInLists(cmd, v);
  const cStatusOpLists l = StatusOpLists(cmd);
  // Left type 0 operates on a status value; any other left type operates on a variable, whose
  // scope combo is then enabled.
  const bool left_status = Get(cmd, kOpLeftType) == 0;
  const int right = Get(cmd, kOpRightType);
  v.SetAll({kIdOpObject, kIdOpStatus}, left_status);
  v.Set(kIdOpScope, !left_status);
  v.Set(kIdOpVar, l.m_LeftVars != kOpVarsNone);
  v.Set(kIdOpVarName, l.m_LeftVars == kOpVarsCommon || l.m_LeftVars == kOpVarsStage);
  v.Set(kIdOpNoInvincible, left_status && IsCharaObject(Get(cmd, kOpObject)));
  // Right type 0 is a constant, 1 a random range, 2 a status of the second object and 3 a variable
  // in the second scope.
  v.Set(kIdOpConst, right == 0);
  v.SetAll({kIdOpRandMin, kIdOpRandMax}, right == 1);
  v.SetAll({kIdOpObject2, kIdOpStatus2}, right == 2);
  v.Set(kIdOpScope2, right == 3);
  v.Set(kIdOpVar2, l.m_RightVars != kOpVarsNone);
  v.Set(kIdOpVarName2, l.m_RightVars == kOpVarsCommon || l.m_RightVars == kOpVarsStage);
  // HP and SP of a character take the calculation mode and the bar; other
  // values a percentage where their row allows it; a variable neither.
  const cStatusItem* row = left_status ? LeftStatusRow(cmd) : nullptr;
  // Status 1 and 2 of a character object count as HP and SP, which take the calculation mode and
  // the bar instead of the percentage.
  const bool hp_sp = left_status && IsCharaObject(Get(cmd, kOpObject)) &&
                     (Get(cmd, kOpStatus) == 1 || Get(cmd, kOpStatus) == 2);
  v.Set(kIdOpPercent, !hp_sp && row && row->m_PercentInOperation);
  // The clamp that follows writes through Force, so only bounds that actually move are recorded.
  v.SetAll({kIdOpCalcMode, kIdOpBar}, hp_sp);
  // The constant and random bounds are kept within the left value's range.
  for (auto [id, i] : {std::pair{kIdOpConst, int(kOpConst)}, {kIdOpRandMin, int(kOpRandMin)},
                       {kIdOpRandMax, int(kOpRandMax)}})
    Force(cmd, v, id, i, std::clamp(Get(cmd, i), l.m_RangeMin, l.m_RangeMax));
}

}  // namespace

const cCommandDlgTables* MiscCommandTables(int flow_kind) {
  // Kinds outside kCmdFlowOp..kCmdGetItem have no tables.
  if (flow_kind < kCmdFlowOp || flow_kind > kCmdGetItem) return nullptr;
  return &kMiscTables[flow_kind - kCmdFlowOp];
}

void SetMiscCommandDefaults(cEdCommand& cmd) {
  const int kind = cmd.FlowKind();
  // Every kind starts with time 0; stage clear, game wait and message run in sequence and all
  // others in parallel.
  cmd.m_Time = 0;
  cmd.m_Parallel = kind == kCmdStageClear || kind == kCmdGameWait || kind == kCmdMessage ? 0 : 1;
  // Parameters not named below keep their values, and P skips any the command lacks.
  switch (kind) {
    case kCmdStageClear:
      P(cmd, 1) = 1;
      break;
    case kCmdGameWait:
      P(cmd, 0) = 20;
      break;
    case kCmdMessage:
      cmd.m_Text.clear();
      P(cmd, 0) = 0;
      P(cmd, 5) = 1;
      P(cmd, 6) = 0;
      P(cmd, 7) = 30;
      P(cmd, 8) = 1;
      break;
    case kCmdWarp: {
      // The warp's defaults live in a newly created movement block, not in parameters.
      cEdMove& move = cmd.m_Move.Create();
      move.m_Distance = 2;
      move.m_FlipX = 0;
      break;
    }
    case kCmdSetTarget:
      P(cmd, 4) = 1;
      P(cmd, 6) = 1;
      break;
    case kCmdStatusOp:
      P(cmd, kOpVar) = 1;
      P(cmd, kOpVar2) = 1;
      P(cmd, kOpBar) = 1;
      break;
    case kCmdGetItem:
      P(cmd, 1) = 1;
      break;
  }
}

cCmdDlgView MiscCommandView(cEdCommand& cmd) {
  cCmdDlgView v;
  // Kinds without a case, such as game wait, get an empty view with nothing switched.
  switch (cmd.FlowKind()) {
    case kCmdFlowOp:
      v.Set(1096, Get(cmd, 1) == 2);
      break;
    case kCmdStageClear:
      v.Set(1314, Get(cmd, 0) == 1);
      v.SetAll({1316, 1318}, Get(cmd, 2) != 0);
      break;
    case kCmdMessage:
      v.SetAll({1206, 1210}, Get(cmd, 0) == 7 || Get(cmd, 0) == 8);
      ShowTimeRule(cmd, v, 6, 8);
      break;
    case kCmdWarp: {
      // Without a movement block no warp rule applies.
      if (!cmd.m_Move) break;
      cEdMove& m = *cmd.m_Move;
      // Direction type 2 switches from distance and direction to target coordinates.
      const bool target = m.m_DirType == 2;
      v.SetAll({1128, 1122, 11240}, !target);
      v.SetAll({1135, 1137, 1388, 1390, 1129}, target);
      const bool flips = target && m.m_TargetType == 0;
      v.SetAll({1144, 1145}, flips);
      // The flips lie in the movement block, which Force cannot reach, so they are cleared and
      // recorded here directly.
      if (target && !flips) {
        for (auto [id, flag] : {std::pair{1144, &m.m_FlipX}, {1145, &m.m_FlipY}})
          if (*flag) {
            *flag = 0;
            v.m_Changed.push_back(id);
          }
      }
      break;
    }
    case kCmdSetTarget: {
      const int target = Get(cmd, 0);
      // Targets 2 and 3 are the character targets; only target 2 offers the range combo.
      const bool chara = target == 2 || target == 3;
      v.Set(1391, target == 2);
      v.SetAll({1397, 1395, 1392, 1393, 1396, 1394}, chara);
      // 1261 is enabled only while p2 is unticked, and 1263 only while p8 is ticked.
      v.Set(1261, chara && !Get(cmd, 2));
      v.Set(1263, chara && Get(cmd, 8));
      break;
    }
    case kCmdStatusOp:
      StatusOpView(cmd, v);
      break;
  }
  return v;
}

void AcceptMiscCommand(cEdCommand& cmd) {
  // With 一時停止 (p8) ticked the message waits; unticked it runs in parallel.
  if (cmd.FlowKind() == kCmdMessage) cmd.m_Parallel = Get(cmd, 8) ? 0 : 1;
}

const cVector<std::string>& StatusOpNames(int object) {
  // The lists are built once from the tables on the first call and reused afterwards.
  static cVector<std::string> chara, system;
  if (chara.empty())
    for (const cStatusItem& s : StatusItemTable) chara.push_back(s.m_Name);
  if (system.empty())
    for (const cStatusItem& s : SystemItemTable) system.push_back(s.m_Name);
  // Any object other than 2 gets the character list.
  return object == 2 ? system : chara;
}

cStatusOpLists StatusOpLists(const cEdCommand& cmd) {
  cStatusOpLists l{};
  l.m_LeftSystem = Get(cmd, kOpObject) == 2;
  l.m_RightSystem = Get(cmd, kOpObject2) == 2;
  // A status side with a non-system object and status 0 lists character variables; a variable side
  // lists stage variables for scope 1 and common ones otherwise, so left type 1 with scope 1 gives
  // kOpVarsStage.
  auto vars = [&](bool side_status, int object, int status, bool side_var, int scope) {
    if (side_status && object != 2 && status == 0) return kOpVarsChara;
    if (side_var) return scope == 1 ? kOpVarsStage : kOpVarsCommon;
    return kOpVarsNone;
  };
  const int left = Get(cmd, kOpLeftType), right = Get(cmd, kOpRightType);
  l.m_LeftVars = vars(left == 0, Get(cmd, kOpObject), Get(cmd, kOpStatus), left == 1, Get(cmd, kOpScope));
  l.m_RightVars = vars(right == 2, Get(cmd, kOpObject2), Get(cmd, kOpStatus2), right == 3, Get(cmd, kOpScope2));
  // With a left status row whose operand range is 0..100, a constant of 150 is forced to 100 by
  // StatusOpView; without a row the range matches the edits' own ±999999.
  const cStatusItem* row = left == 0 ? LeftStatusRow(cmd) : nullptr;
  l.m_RangeMin = row ? row->m_OperandMin : -999999;
  l.m_RangeMax = row ? row->m_OperandMax : 999999;
  return l;
}

cFlagOpChoice FlagOpChoice(cEdCommand& cmd) {
  cFlagOpChoice c{};
  // Object 2 in p0 selects the system flags; any other value the character flags.
  const cVector<cStateItem>& table = Get(cmd, 0) == 2 ? SystemStateTable : CharaStateTable;
  for (const cStateItem& s : table) c.m_Flags.push_back(s.m_Name);
  int32_t& flag = P(cmd, 1);
  // A flag outside the table becomes 0, written back into the command.
  if (!table.InRange(flag)) flag = 0;
  const cStateItem& s = table[flag];
  c.m_Values = s.m_ValueNames;
  c.m_ValueFirst = s.m_Offset;
  int32_t& value = P(cmd, 2);
  // With an offset of 1 and three value names the value runs from 1 to 3, so 7 becomes 3; with no
  // names only the offset itself remains.
  value = std::clamp<int32_t>(value, s.m_Offset, s.m_Offset + std::max(0, s.m_ValueNames.Size() - 1));
  return c;
}

const cVector<std::string>& GetItemPaletteNames(int edit_mode) {
  // Edit mode 2 offers the common palette alone; any other mode offers both.
  return edit_mode == 2 ? CommonPaletteOnlyNames : PalettePickNames;
}

bool GetItemNoteShown(bool chara_sheet, bool item_sheet, bool item_flow_edit) {
  // All three conditions must hold: not a character sheet, an item sheet and a flow edit.
  return !chara_sheet && item_sheet && item_flow_edit;
}
