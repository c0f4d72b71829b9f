/*
 * Implements the command dialogs driven by tables and rules. cRuledCommandDlg gets its binding
 * tables from the rule set's table function, using the flow kind whose chooser row names the
 * dialog template. After each change it copies the controls into m_Work, runs the rule view,
 * refills m_Names through FillLists, reshows the changed controls and re-enables the switched
 * ones. Subclasses add lists that follow another choice by overriding FillLists and pushing new
 * texts with RefillCombos once m_bInitDone is set. Variable renames go through RenameVariableAt,
 * which edits GValInfoList or the edit stage's value list in place.
 */
#include "editor/sheets/command_misc_dlgs_win32.h"

#include <algorithm>

#include "editor/controls/combo_logic.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/common_palette.h"
#include "editor/data/condition.h"
#include "editor/data/editor_globals.h"
#include "editor/data/gval_info.h"
#include "editor/data/stage.h"
#include "editor/shell/input_dialogs_win32.h"
#include "editor/shell/stage_edit_state.h"

// Set only by cCmdStatusDlg::OnStatusChanged, and only while the left side's type parameter is 0.
int LastLeftStatus = -1;

namespace {

// The flow kind whose dialog uses this template.
int FlowKindOfDialog(int dialog_id) {
  // Kind 0 is skipped; the first kind whose chooser row uses this template wins, and 0 is returned
  // when none does.
  for (int k = 1; k < kCommandKindCount; ++k)
    if (CommandChooserRow(k).m_nDlgId == dialog_id) return k;
  return 0;
}

// Empty tables returned by reference when the rule set has none for a kind, so the base
// constructor always gets an object.
const cCommandDlgTables kNoTables{};

const cCommandDlgTables& TablesOf(const cCommandRules& rules, int dialog_id) {
  // The rule set maps the flow kind, not the template id, to tables; a template that no kind uses
  // passes kind 0.
  const cCommandDlgTables* t = rules.m_pfnTables(FlowKindOfDialog(dialog_id));
  return t ? *t : kNoTables;
}

// Order follows cCommandRules: tables, new-command defaults, view, accept.
const cCommandRules kMiscRules = {MiscCommandTables, SetMiscCommandDefaults, MiscCommandView, AcceptMiscCommand};

// Gives 0 for a parameter the command does not have, so the list builders also work on short
// commands.
int32_t Param(const cEdCommand& cmd, int i) { return cmd.m_Params.InRange(i) ? cmd.m_Params[i] : 0; }

}  // namespace

// ---- The ruled base ----

cRuledCommandDlg::cRuledCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request,
                                   cWndList* list, cCtrl* anchor, int centre, const cCommandRules& rules)
    : cBoundCommandDlg(id, parent, kind, request, list, anchor, centre, TablesOf(rules, id)), m_Rules(rules) {}

void cRuledCommandDlg::UpdateCtrls() {
  // Before the controls attach, m_Work is not overwritten from them, so the first pass works on
  // the bound command's values.
  if (m_bInitDone) CtrlsToData();
  // The view takes m_Work by reference and may change it, so the lists are rebuilt after it rather
  // than before.
  const cCmdDlgView v = m_Rules.m_pfnView(m_Work);
  FillLists();
  // Only the ids the view names are reshown or re-enabled; ids with no bound control are skipped.
  for (int id : v.m_Changed)
    if (cCtrl* c = Ctrl(id)) c->ShowData();
  for (int id : v.m_Switched)
    if (cCtrl* c = Ctrl(id)) c->Enable(v.IsEnabled(id) ? TRUE : FALSE);
}

void cRuledCommandDlg::Commit() {
  // The accept rule adjusts m_Work before the base Commit runs.
  m_Rules.m_pfnAccept(m_Work);
  cBoundCommandDlg::Commit();
}

void cRuledCommandDlg::RefillCombos(std::initializer_list<int> ids) {
  // Ids whose control is not an int32 combo are skipped; m_Names[id] is created empty if missing,
  // and std::map keeps each list at the same address for the combo.
  for (int id : ids)
    if (auto* combo = CtrlAs<cCtrlCombo<int32_t>>(id)) {
      combo->SetItemsVec(&m_Names[id]);
      combo->ShowData();
    }
}

void cRuledCommandDlg::SetComboMin(int id, int minimum) {
  // Does nothing until the command tables are bound.
  if (!m_BoundCommand) return;
  const cPageBindings<cEdCommand>& t = m_BoundCommand->m_Table;
  // Every row with this id that is placed as an int32 combo gets the minimum in both its parameter
  // and its control logic, so the two agree.
  for (int i = 0; i < t.m_nRows; ++i)
    if (t.m_lpRows[i].m_Id == id && m_BoundCommand->m_RowPlace[i].first == kPlaceComboI32) {
      auto& group = m_BoundCommand->m_CombosI32[m_BoundCommand->m_RowPlace[i].second];
      group.m_Param.m_Min = minimum;
      group.m_Ctrl.m_Logic.m_Min = minimum;
    }
}

cMiscCommandDlg::cMiscCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                                 cCtrl* anchor, int centre)
    : cRuledCommandDlg(id, parent, kind, request, list, anchor, centre, kMiscRules) {}

// ---- Variable renames ----

int RenameVariableAt(cWnd* dlg, cCtrl* anchor, int var, cVector<cEdValInfo>& names) {
  // Index 0 and any index past the list both mean that no variable is chosen.
  if (var <= 0 || !names.InRange(var)) {
    MessageBeep(MB_OK);
    return 0;
  }
  // Edits a copy, so a cancelled input leaves the list unchanged.
  std::string name = names[var].m_strName;
  if (!InputString(dlg, nullptr, &name, 12, 1, "変数名の入力", anchor, 1)) return 0;
  names[var].m_strName = name;
  return 1;
}

cVarRenameCombos::cVarRenameCombos(const cVarRenameIds& ids) : m_Ids(ids) {
  // Builds numbered display lists from the common list and the edit stage's list; combo 0 is the
  // common side and combo 1 the stage side, bound to m_nCommon and m_nStage.
  MakeNumberedNames(m_vCommon, GValInfoList);
  MakeNumberedNames(m_vStage, EditStage.m_vValInfo);
  m_Combos.resize(2);
  m_Combos[0].m_Param.Set(ids.m_CommonCombo, &m_nCommon, &m_vCommon, 1);
  m_Combos[1].m_Param.Set(ids.m_StageCombo, &m_nStage, &m_vStage, 1);
}

void cVarRenameCombos::Register(cDlg& dlg) { dlg.RegisterCtrlGroups(m_Combos); }

bool cVarRenameCombos::OnCommand(cDlg& dlg, WPARAM wparam) {
  const int id = LOWORD(wparam);
  // Any other notification or control is left to the dialog.
  if (HIWORD(wparam) != BN_CLICKED || (id != m_Ids.m_CommonButton && id != m_Ids.m_StageButton)) return false;
  const bool common = id == m_Ids.m_CommonButton;
  cCtrlCombo<int16_t>& combo = m_Combos[common ? 0 : 1].m_Ctrl;
  // With no selection var is 0, which makes RenameVariableAt beep.
  const int var = combo.m_List.GetCurSel() >= 0 ? combo.GetData() : 0;
  cVector<cEdValInfo>& names = common ? GValInfoList : EditStage.m_vValInfo;
  // Returns true even when the rename is cancelled, so the caller stops handling the click.
  if (!RenameVariableAt(&dlg, &combo, var, names)) return true;
  // The selection is stored before the list is rebuilt, then shown again by ShowData after Refill.
  combo.TakeData();
  MakeNumberedNames(common ? m_vCommon : m_vStage, names);
  combo.Refill();
  combo.ShowData();
  // Common names are written at once (a failure is reported); stage names
  // are saved with the stage.
  if (common) SaveVariableNames();
  return true;
}

// ---- 239 メッセージ ----

cCmdMessageDlg::cCmdMessageDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                               cCtrl* anchor, int centre)
    : cMiscCommandDlg(id, parent, kind, request, list, anchor, centre), m_Vars(kMessageVarIds) {}

void cCmdMessageDlg::OnBound() {
  // The message: 39 columns (a double-byte character counts 2) by 29 lines.
  if (m_BoundCommand && !m_BoundCommand->m_Texts.empty())
    m_BoundCommand->m_Texts[0].m_Param.SetLines(1002, &m_Work.m_Text, 4096, 39, 29, 1);
  m_Vars.Register(*this);
}

void cCmdMessageDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  // The rename buttons get the first chance at each command.
  if (m_Vars.OnCommand(*this, wparam)) return;
  cMiscCommandDlg::OnCommand(wparam, lparam);
}

// ---- 215 ステータスの操作 ----

namespace {

void FillVarList(eOpVarList kind, cVector<std::string>& out) {
  // Any other list kind leaves the list empty.
  out.clear();
  if (kind == kOpVarsChara) out = CharaVarNames;
  if (kind == kOpVarsCommon) MakeNumberedNames(out, GValInfoList);
  if (kind == kOpVarsStage) MakeNumberedNames(out, EditStage.m_vValInfo);
}

}  // namespace

void cCmdStatusDlg::FillLists() {
  RefreshLeftVarCombo();
  RefreshRightVarCombo();
}

void cCmdStatusDlg::RefreshLeftVarCombo() {
  // The status names depend on the left object parameter; the kind of variable list comes from
  // StatusOpLists for the current values.
  m_Names[kIdOpStatus] = StatusOpNames(Param(m_Work, kOpObject));
  FillVarList(StatusOpLists(m_Work).m_LeftVars, m_Names[kIdOpVar]);
  // Before m_bInitDone the combos read m_Names when they attach, so only later calls push the new
  // texts.
  if (m_bInitDone) RefillCombos({kIdOpStatus, kIdOpVar});
}

void cCmdStatusDlg::RefreshRightVarCombo() {
  m_Names[kIdOpStatus2] = StatusOpNames(Param(m_Work, kOpObject2));
  FillVarList(StatusOpLists(m_Work).m_RightVars, m_Names[kIdOpVar2]);
  if (m_bInitDone) RefillCombos({kIdOpStatus2, kIdOpVar2});
}

void cCmdStatusDlg::OnStatusChanged(int id) {
  if (id != kIdOpStatus) return;
  const cStatusOpLists l = StatusOpLists(m_Work);
  for (int edit : {kIdOpConst, kIdOpRandMin, kIdOpRandMax})
    if (auto* e = CtrlAs<cCtrlEditVal<int32_t>>(edit)) {
      e->SetRange(l.m_RangeMin, l.m_RangeMax);
      e->ShowData();
    }
  // Remembered only when the left type parameter is 0.
  if (Param(m_Work, kOpLeftType) == 0) LastLeftStatus = Param(m_Work, kOpStatus);
}

void cCmdStatusDlg::UpdateCtrls() {
  // The rules bring the values into the lists and ranges, FillLists
  // refills the lists, then the edits take the left value's range.
  cMiscCommandDlg::UpdateCtrls();
  OnStatusChanged(kIdOpStatus);
}

void cCmdStatusDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  const int id = LOWORD(wparam);
  if (HIWORD(wparam) == BN_CLICKED && (id == kIdOpVarName || id == kIdOpVarName2)) {
    // The controls are read first so the scope and variable parameters match what the dialog
    // shows.
    CtrlsToData();
    const bool left = id == kIdOpVarName;
    // Scope 1 selects the stage's list; every other scope renames a common variable.
    const int scope = Param(m_Work, left ? kOpScope : kOpScope2);
    // The names change in memory; the Editor writes them at shut-down.
    if (RenameVariableAt(this, Ctrl(id), Param(m_Work, left ? kOpVar : kOpVar2),
                         scope == 1 ? EditStage.m_vValInfo : GValInfoList)) {
      // Only the side whose button was clicked gets its lists rebuilt.
      if (left)
        RefreshLeftVarCombo();
      else
        RefreshRightVarCombo();
    }
    // The click is consumed whether or not the rename succeeded.
    return;
  }
  cMiscCommandDlg::OnCommand(wparam, lparam);
}

// ---- 266 ステータスの操作2 ----

void cCmdStatus2Dlg::RefreshFlagValueCombo() {
  // The flag names and value names follow the object and flag chosen in m_Work; the value combo's
  // minimum becomes c.m_ValueFirst.
  const cFlagOpChoice c = FlagOpChoice(m_Work);
  m_Names[1173] = c.m_Flags;
  m_Names[1397] = c.m_Values;
  SetComboMin(1397, c.m_ValueFirst);
}

void cCmdStatus2Dlg::UpdateCtrls() {
  cMiscCommandDlg::UpdateCtrls();
  // The base UpdateCtrls already ran FillLists, so the new names only need pushing into the two
  // combos.
  if (m_bInitDone) RefillCombos({1173, 1397});
}

// ---- 268 アイテムの取得 ----

void cCmdGetItemDlg::FillLists() {
  // In edit mode 2 parameter 0 is forced to 0, so the item list always comes from the common
  // palette there; otherwise parameter 0 equal to 1 selects the stage palette.
  m_Names[1408] = GetItemPaletteNames(StageEditState.m_nEditMode);
  if (StageEditState.m_nEditMode == 2 && !m_Work.m_Params.empty()) m_Work.m_Params[0] = 0;
  MakeNumberedNames(m_Names[1409], Param(m_Work, 0) == 1 ? EditStage.m_vItemPal : CommonPalette.m_vItemPal);
}

void cCmdGetItemDlg::UpdateCtrls() {
  cMiscCommandDlg::UpdateCtrls();
  if (m_bInitDone) RefillCombos({1408, 1409});
}

void cCmdGetItemDlg::OnBound() {
  // The base fills the lists first; then note 1450 is shown or hidden according to which sheets
  // are open.
  cMiscCommandDlg::OnBound();
  const bool shown = GetItemNoteShown(StageEditState.m_lpCurCharaSheet != nullptr,
                                      StageEditState.m_lpCurItemSheet != nullptr,
                                      StageEditState.m_lpItemFlowEdit != nullptr);
  if (HWND note = GetDlgItem(m_hWnd, 1450)) ShowWindow(note, shown ? SW_SHOW : SW_HIDE);
}
