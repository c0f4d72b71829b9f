// The parameter dialogs of the flow, stage and status commands (kinds 16
// to 24: フローの操作 225, ステージクリア 245, ゲームウエイト 244,
// メッセージ 239, ワープ 264, ターゲットの設定 265, ステータスの操作 215,
// ステータスの操作2 266, アイテムの取得 268) as data: one binding table per
// dialog, the new-command defaults, and the rules that enable controls and
// clear values from the working copy. The Win32 dialogs
// (command_misc_dlgs_win32.*) only apply them.
#pragma once
#include <initializer_list>
#include <string>

#include "common/containers.h"
#include "editor/sheets/command_bindings.h"

// Row builders of the command tables (here and in command_media_bindings).
namespace cmdrow {
inline cFieldRef<cEdCommand> Param(int i) {
  cFieldRef<cEdCommand> f;
  f.m_nParam = i;
  return f;
}
inline cCtrlBinding<cEdCommand> Combo(int id, int param, const cVector<std::string>* names, int minimum = 0) {
  cCtrlBinding<cEdCommand> b;
  b.m_Id = id;
  b.m_Kind = kBindCombo;
  b.m_Field = Param(param);
  b.m_Min = minimum;
  b.m_lpNames = names;
  return b;
}
// A combo whose texts the dialog supplies.
inline cCtrlBinding<cEdCommand> DlgCombo(int id, int param, int minimum) {
  cCtrlBinding<cEdCommand> b = Combo(id, param, nullptr, minimum);
  b.m_Names = kNamesDialog;
  return b;
}
inline cCtrlBinding<cEdCommand> Edit(int id, int param, int minimum, int maximum, int spin) {
  cCtrlBinding<cEdCommand> b;
  b.m_Id = id;
  b.m_Kind = kBindEdit;
  b.m_Field = Param(param);
  b.m_Min = minimum;
  b.m_Max = maximum;
  b.m_SpinId = spin;
  return b;
}
inline cCtrlBinding<cEdCommand> Check(int id, int param) {
  cCtrlBinding<cEdCommand> b;
  b.m_Id = id;
  b.m_Kind = kBindCheck;
  b.m_Field = Param(param);
  return b;
}
inline cCtrlBinding<cEdCommand> Button(int id) {
  cCtrlBinding<cEdCommand> b;
  b.m_Id = id;
  b.m_Kind = kBindButton;
  return b;
}
template <int N>
cPageBindings<cEdCommand> Page(int dialog, const cCtrlBinding<cEdCommand> (&rows)[N]) {
  return {dialog, rows, N, 0, 0};
}
}  // namespace cmdrow

// What the rules of a dialog decide for the current working copy.
struct cCmdDlgView {
  cVector<int> m_Switched;  // controls whose enabling the rules decide
  cVector<int> m_Enabled;   // those of them enabled
  cVector<int> m_Changed;   // controls whose bound value the rules changed
  bool IsEnabled(int id) const;
  // Adds id to the switched controls, enabled when on.
  void Set(int id, bool on);
  void SetAll(std::initializer_list<int> ids, bool on);
};

// The tables of a flow kind 16..24 (null for any other kind).
const cCommandDlgTables* MiscCommandTables(int flow_kind);
// Defaults of a new command of the command's kind (time 0, the parallel
// flag and the kind's parameters; the warp's movement block).
void SetMiscCommandDefaults(cEdCommand& cmd);
// Enabling and cleared values of the kind's dialog; values are changed in
// cmd where a disabled control shows a fixed state.
cCmdDlgView MiscCommandView(cEdCommand& cmd);
// What OK does beyond taking the controls: メッセージ runs in parallel
// unless 一時停止 is ticked.
void AcceptMiscCommand(cEdCommand& cmd);

// The variable lists beside the message and code statements: combo and
// rename button of the common and stage variables.
struct cVarRenameIds {
  int m_CommonCombo, m_CommonButton, m_StageCombo, m_StageButton;
};
extern const cVarRenameIds kMessageVarIds;  // 239: 1046/1378, 1050/1051

// ---- ステータスの操作 (215) ----
enum {
  kIdOpLeftType = 11175,
  kIdOpObject = 1400,
  kIdOpStatus = 1401,
  kIdOpScope = 11176,
  kIdOpVar = 1402,
  kIdOpVarName = 1405,
  kIdOpOperator = 1174,
  kIdOpRightType = 11177,
  kIdOpConst = 1403,
  kIdOpRandMin = 1048,
  kIdOpRandMax = 1054,
  kIdOpObject2 = 11178,
  kIdOpStatus2 = 1176,
  kIdOpScope2 = 11179,
  kIdOpVar2 = 1051,
  kIdOpVarName2 = 1052,
  kIdOpPercent = 1175,
  kIdOpCalcMode = 11180,
  kIdOpBar = 1398,
  kIdOpNoInvincible = 1399,
};
// Parameters of the status operation.
enum {
  kOpLeftType = 0,
  kOpScope = 1,
  kOpVar = 2,
  kOpObject = 3,
  kOpStatus = 4,
  kOpOperator = 5,
  kOpRightType = 6,
  kOpConst = 7,
  kOpRandMin = 8,
  kOpRandMax = 9,
  kOpScope2 = 10,
  kOpVar2 = 11,
  kOpObject2 = 12,
  kOpStatus2 = 13,
  kOpPercent = 14,
  kOpCalcMode = 15,
  kOpBar = 16,
  kOpNoInvincible = 17,
};
enum eOpVarList { kOpVarsNone, kOpVarsChara, kOpVarsCommon, kOpVarsStage };
// What 215 shows beyond the enabling: which lists its combos hold and the
// range of the constant and random edits.
struct cStatusOpLists {
  int m_LeftSystem, m_RightSystem;  // 1401 / 1176 list the system values
  eOpVarList m_LeftVars, m_RightVars;
  int m_RangeMin, m_RangeMax;
};
cStatusOpLists StatusOpLists(const cEdCommand& cmd);
// The status names of a character (object 0 or 1) or of the system (2).
const cVector<std::string>& StatusOpNames(int object);

// ---- ステータスの操作2 (266) ----
// The flags of the object and the value names of the chosen flag: combo
// row r of the values stands for value r + m_ValueFirst. The flag and value
// are brought into the lists (the values changed in cmd).
struct cFlagOpChoice {
  cVector<std::string> m_Flags, m_Values;
  int m_ValueFirst;
};
cFlagOpChoice FlagOpChoice(cEdCommand& cmd);

// ---- アイテムの取得 (268) ----
// The palettes offered: the common one alone while a common palette entry
// is edited (edit mode 2), else common and stage.
const cVector<std::string>& GetItemPaletteNames(int edit_mode);
// The note under 268 shows while the command lies in a flow of an item's
// フローの変更 command (no chara sheet, an item sheet, a flow edit).
bool GetItemNoteShown(bool chara_sheet, bool item_sheet, bool item_flow_edit);
