/*
 * Runs the dialogs that edit a condition record. A chooser opens first; its buttons name a kind,
 * and RunCondDialog builds that kind's dialog class from a factory table indexed by kind and runs
 * it. Each cCondDlg copies the request's record into m_Work and binds its controls to m_Work
 * through the kind's binding table, with Names handing out its member lists. OK reads the controls
 * back and copies m_Work into the record, while Cancel leaves the record alone. Subclasses
 * recompute lists, enabling and ranges in UpdateCtrls, which runs once before the controls are
 * attached (lists only) and again after.
 */
#include "editor/sheets/condition_dlgs_win32.h"

#include <algorithm>
#include <new>

#include "common/out_of_memory.h"
#include "editor/controls/combo_logic.h"
#include "editor/controls/request_dialog_win32.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/editor_globals.h"
#include "editor/data/gval_info.h"
#include "editor/sheets/condition_text.h"
#include "editor/shell/input_dialogs_win32.h"
#include "editor/shell/stage_edit_state.h"

void (*CondDialogOpened)(cDlg* dlg) = nullptr;

namespace {

// A linear search over the chooser rows; an id no row has gives 0.
int KindOfDialog(int dialog_id) {
  for (int k = 1; k < kCondKindCount; ++k)
    if (CondChooserRow(k).m_DialogId == dialog_id) return k;
  return 0;
}

// The dialog class of each kind: the openers of the chooser are this one
// routine over the table.
template <class D>
cCondDlg* MakeCondDlg(WORD id, cDlg* parent, const cEditRequest& r, cCtrl* anchor) {
  // nothrow new returns null when allocation fails instead of throwing; the centring flag is set
  // only when there is an anchor.
  return new (std::nothrow) D(id, parent, kWndDialog, r, nullptr, anchor, anchor ? 1 : 0);
}
using tMakeCondDlg = cCondDlg* (*)(WORD, cDlg*, const cEditRequest&, cCtrl*);
// Indexed by condition kind, in the chooser's row order; kinds mapped to plain cCondDlg behave
// only as their binding tables say.
const tMakeCondDlg kCondDlgClasses[kCondKindCount] = {
    nullptr,
    MakeCondDlg<cVarCondDlg>,      // 196 コモン変数条件
    MakeCondDlg<cVarCondDlg>,      // 197 ステージ変数条件
    MakeCondDlg<cCondDlg>,         // 218 キャラ変数条件
    MakeCondDlg<cStatusCondDlg>,   // 269 ステータス条件
    MakeCondDlg<cStatusCond2Dlg>,  // 274 ステータス条件2
    MakeCondDlg<cCondDlg>,         // 275 ステータス条件3
    MakeCondDlg<cCondDlg>,         // 219 距離条件
};

const cVector<std::string>& ValueNames(int object) {
  // Built once on first use from the status tables and kept; the system list serves kObjectSystem
  // and the character list any other object.
  static cVector<std::string> chara, system;
  if (chara.empty())
    for (const cStatusItem& s : StatusItemTable) chara.push_back(s.m_Name);
  if (system.empty())
    for (const cStatusItem& s : SystemItemTable) system.push_back(s.m_Name);
  return object == kObjectSystem ? system : chara;
}

// Null when the control is missing or is not a combo of element type T.
template <class T>
cCtrlCombo<T>* ComboOf(cCtrl* c) {
  return dynamic_cast<cCtrlCombo<T>*>(c);
}

}  // namespace

// ---- The condition dialog base ----

cCondDlg::cCondDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
                   int centre)
    : cEditDlgBase(id, parent, kind, list, anchor, centre),
      m_Request(request),
      m_Bound(*CondDialogBindings(KindOfDialog(id))),
      m_nDialogId(id) {
  // Without a record m_Work keeps its default-constructed values.
  if (const auto* record = static_cast<const cEdCondition*>(m_Request.m_pData)) m_Work = *record;
  // The dialog id decides the kind, overriding whatever kind the record held.
  m_Work.m_Kind = static_cast<int8_t>(KindOfDialog(id));
  // Runs after the kind is set, so the defaults see this dialog's kind.
  if (m_Request.m_bNew) SetNewConditionDefaults(m_Work);
  // Filled before binding so Names has lists to hand out.
  FillVarNames();
  m_Bound.Bind(
      m_Work, [this](const cCtrlBinding<cEdCondition>& b) { return Names(b); }, nullptr);
}

void cCondDlg::FillVarNames() {
  MakeNumberedNames(m_vCommonVars, GValInfoList);
  MakeNumberedNames(m_vStageVars, EditStage.m_vValInfo);
  FillObjectNames(m_vObjects, 1);
  FillObjectNames(m_vObjectsNoSystem, 0);
  // The value lists follow the objects currently chosen in m_Work; a rename runs this again.
  m_vLeftValues = ValueNames(m_Work.m_Object);
  m_vRightValues = ValueNames(m_Work.m_RightObject);
}

const cVector<std::string>* cCondDlg::Names(const cCtrlBinding<cEdCondition>& b) {
  // Binding name ids map to this dialog's own lists, which live as long as the dialog; any other
  // id keeps the binding's own list.
  switch (b.m_Names) {
    case kNamesCommonVars:
      return &m_vCommonVars;
    case kNamesStageVars:
      return &m_vStageVars;
    case kNamesObjects:
      return &m_vObjects;
    case kNamesObjectsNoSystem:
      return &m_vObjectsNoSystem;
    case kNamesLeftValues:
      return &m_vLeftValues;
    case kNamesRightValues:
      return &m_vRightValues;
    case kNamesLeftVars:
      return &m_vLeftVars;
    case kNamesRightVars:
      return &m_vRightVars;
    case kNamesStateEntries:
      return &m_vEntries;
    case kNamesStates:
      return &m_vStates;
    default:
      return b.m_lpNames;
  }
}

void cCondDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  // The picture control is hidden in every condition dialog.
  if (HWND picture = GetDlgItem(m_hWnd, kIdCondPicture)) ShowWindow(picture, SW_HIDE);
  UpdateCtrls();  // the lists that depend on the record are filled first
  // Registration comes after the first UpdateCtrls, so the combos are created over lists that
  // already match the record.
  m_Bound.Register(*this);
  // Set before DataToCtrls so the second UpdateCtrls refills the now attached combos.
  m_bAttached = 1;
  DataToCtrls();
  // The enabling rules act on the attached controls; no change of a
  // control runs them again until the dialog is initialised.
  UpdateCtrls();
  m_bInitDone = 1;
  if (CondDialogOpened) CondDialogOpened(this);
}

void cCondDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  const int id = LOWORD(wparam);
  if (id == kIdCondOk || id == IDOK) {
    CtrlsToData();
    // With no record the edit is dropped, but the dialog still ends with 1.
    if (auto* record = static_cast<cEdCondition*>(m_Request.m_pData)) *record = m_Work;
    End(1);
    return;
  }
  if (id == kIdCondCancel || id == IDCANCEL) {
    End(0);
    return;
  }
  // Only clicks on the three rename buttons reach Rename; each subclass decides what its ids mean.
  if (HIWORD(wparam) == BN_CLICKED && (id == 1050 || id == 1405 || id == 1052)) Rename(id);
  // After initialisation, any change of a control reruns the enabling and list rules.
  if (m_bInitDone && FindChangedCtrl(wparam)) UpdateCtrls();
}

void cCondDlg::RenameVariable(int combo_id, cVector<cEdValInfo>& names, int write_file) {
  auto* combo = ComboOf<int16_t>(Ctrl(combo_id));
  // A combo with no selection counts as variable 0; a variable the rename rules reject, or one
  // outside the name list, only beeps.
  const int var = combo && combo->m_List.GetCurSel() >= 0 ? combo->GetData() : 0;
  if (!RenameHasVariable(var) || !names.InRange(var)) {
    MessageBeep(MB_OK);
    return;
  }
  std::string name = names[var].m_strName;
  // A false result from the input dialog leaves the names untouched.
  if (!InputString(this, nullptr, &name, 12, 1, "変数名の入力", combo, 1)) return;
  names[var].m_strName = name;
  // The controls are read into m_Work before the lists are rebuilt, so the other choices survive
  // the refill.
  CtrlsToData();
  FillVarNames();
  UpdateCtrls();
  combo->Refill();
  combo->ShowData();
  // A failed write is reported; the name stays for the write at shut-down.
  if (write_file) SaveVariableNames();
}

void cVarCondDlg::Rename(int) {
  // The common dialog renames in the global list and lets RenameWritesValInfo decide the file
  // write; the stage dialog never writes the file.
  if (m_nDialogId == kIdCommonVarCond)
    RenameVariable(1045, GValInfoList, RenameWritesValInfo(m_nDialogId));
  else
    RenameVariable(1049, EditStage.m_vValInfo, 0);
}

// ---- 269 ----

void cStatusCondDlg::UpdateCtrls() {
  // Once initialised, the controls are read first so the view reflects the user's current
  // selections; before that m_Work already holds the record.
  if (m_bInitDone) CtrlsToData();
  const cStatusCondView v = StatusCondView(m_Work);
  auto list_of = [this](eVarList kind, cVector<std::string>& out) {
    // A list kind not named here leaves that list as it was.
    if (kind == kVarListChara) out = CharaVarNames;
    if (kind == kVarListCommon) out = m_vCommonVars;
    if (kind == kVarListStage) out = m_vStageVars;
    if (kind == kVarListNone) out.clear();
  };
  m_vLeftValues = ValueNames(m_Work.m_Object);
  m_vRightValues = ValueNames(m_Work.m_RightObject);
  list_of(v.m_LeftList, m_vLeftVars);
  list_of(v.m_RightList, m_vRightVars);
  if (!m_bAttached) return;  // the controls are attached after the first pass
  // Refilling the combos clears their displayed choice, so each is shown again from m_Work.
  m_Bound.RefillNamed({1401, 1176, 1402, 1051});
  for (int id : {1401, 1176}) ComboOf<int8_t>(Ctrl(id))->ShowData();
  for (int id : {1402, 1051}) ComboOf<int16_t>(Ctrl(id))->ShowData();
  // Each switched control is enabled or disabled by the view.
  for (int id : StatusCondSwitchedIds())
    if (cCtrl* c = Ctrl(id)) c->Enable(v.IsEnabled(id) ? TRUE : FALSE);
  // The right side's constant and random bounds take the left value's range.
  for (int32_t* field : {&m_Work.m_Value, &m_Work.m_RandMin, &m_Work.m_RandMax})
    *field = std::clamp(*field, static_cast<int32_t>(v.m_RangeMin), static_cast<int32_t>(v.m_RangeMax));
  // The edit boxes get the same range as the clamped fields, e.g. range 0 to 100 turns a value of
  // 150 into 100 on screen.
  for (int id : {kIdStatusConst, kIdStatusRandMin, kIdStatusRandMax})
    if (auto* e = dynamic_cast<cCtrlEditVal<int32_t>*>(Ctrl(id))) {
      e->SetRange(v.m_RangeMin, v.m_RangeMax);
      e->ShowData();
    }
  // When the view allows no percent, the flag is cleared and redisplayed so a stale mark is not
  // saved.
  if (!v.m_bPercent) {
    m_Work.m_Percent = 0;
    if (cCtrl* c = Ctrl(kIdStatusPercent)) c->ShowData();
  }
}

void cStatusCondDlg::Rename(int button_id) {
  // Only the left name button renames the left variable; every other id renames the right one.
  // Scope 1 uses the stage names and any other scope the common names.
  const int left = button_id == kIdStatusVarName;
  const int scope = left ? m_Work.m_VarScope : m_Work.m_RightVarScope;
  // Common names are written at the Editor's shut-down, stage names with
  // the stage.
  RenameVariable(left ? kIdStatusVar : kIdStatusVar2, scope == 1 ? EditStage.m_vValInfo : GValInfoList, 0);
}

// ---- 274 ----

void cStatusCond2Dlg::UpdateCtrls() {
  if (m_bInitDone) CtrlsToData();
  // The choice corrects an entry or state that the object does not offer, and the corrected values
  // are written back so m_Work always holds a listed pair.
  const cState2Choice c = State2Choice(m_Work.m_Object, m_Work.m_Status, m_Work.m_VarNo);
  m_vEntries = c.m_Entries;
  m_vStates = c.m_States;
  m_Work.m_Status = static_cast<int8_t>(c.m_Entry);
  m_Work.m_VarNo = static_cast<int16_t>(c.m_State);
  if (!m_bAttached) {
    // Both lists count from their first data value before they are attached.
    m_Bound.m_CombosI8[1].m_Param.m_Min = c.m_EntryFirst;
    m_Bound.m_CombosI16[0].m_Param.m_Min = c.m_StateFirst;
    return;
  }
  // Once attached, the minimum goes to the live combos' logic, and the combos are refilled and
  // shown with the corrected values.
  auto* entries = ComboOf<int8_t>(Ctrl(1173));
  auto* states = ComboOf<int16_t>(Ctrl(1397));
  m_Bound.RefillNamed({1173, 1397});
  entries->m_Logic.m_Min = c.m_EntryFirst;
  states->m_Logic.m_Min = c.m_StateFirst;
  entries->ShowData();
  states->ShowData();
}

// ---- The chooser ----

cCondChooserDlg::cCondChooserDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                                 cCtrl* anchor, int centre)
    : cChooserDlgBase(id, parent, kind, list, anchor, centre), m_Request(request), m_lpAnchor(anchor) {}

void cCondChooserDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  // The canvas control is hidden in the chooser.
  if (HWND canvas = GetDlgItem(m_hWnd, 1006)) ShowWindow(canvas, SW_HIDE);
  for (int k = 1; k < kCondKindCount; ++k)
    SetDlgItemTextA(m_hWnd, CondChooserRow(k).m_ButtonId, CondKindCaption(k).c_str());
  // The distance kind's button is enabled only when the request and palette kind allow a distance
  // condition.
  EnableWindow(GetDlgItem(m_hWnd, CondChooserRow(kCondDistance).m_ButtonId),
               DistanceChoiceEnabled(m_Request.m_bFlow, StageEditState.m_nPaletteKind) ? TRUE : FALSE);
  DataToCtrls();
  // An existing record goes straight to its kind's dialog; kind 0 (row 0,
  // no button) leaves the chooser open for a choice.
  const auto* record = static_cast<const cEdCondition*>(m_Request.m_pData);
  const int button = !m_Request.m_bNew && record ? CondChooserRow(record->m_Kind).m_ButtonId : 0;
  // SendMessage runs OnCommand at once, which opens the kind's dialog and ends the chooser before
  // m_bInitDone is set.
  if (button) SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  m_bInitDone = 1;
  // The hook sees the chooser only when it stays open for a choice.
  if (!button && CondDialogOpened) CondDialogOpened(this);
}

void cCondChooserDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  // Commands from anything but a kind button leave the chooser open.
  const int kind = CondKindOfButton(LOWORD(wparam));
  if (kind <= 0) return;
  auto* record = static_cast<cEdCondition*>(m_Request.m_pData);
  // The record takes the chosen kind before its dialog runs, and the chooser ends with that
  // dialog's result.
  if (record) record->m_Kind = static_cast<int8_t>(kind);
  End(RunCondDialog(kind, this, m_Request, m_lpAnchor, &m_lpDlg));
}

int RunCondDialog(int kind, cDlg* parent, const cEditRequest& request, cCtrl* anchor, cCondDlg** holder) {
  // A kind outside the table opens nothing and returns 0.
  if (kind <= 0 || kind >= kCondKindCount) return 0;
  // Without an open data sheet the kind is set and nothing opens.
  if (OpenDataSheet == kOpenSheetNone) return 1;
  const WORD id = static_cast<WORD>(CondChooserRow(kind).m_DialogId);
  // The factory runs inside RunItemDialogObject, which receives the holder for the running dialog.
  return RunItemDialogObject(holder, [&] { return kCondDlgClasses[kind](id, parent, request, anchor); });
}

std::unique_ptr<iRequestItemDialog<cEditRequest>> MakeCondChooser(cDlg* page, cCtrl* list) {
  // The chooser is given the dialog id kIdCondChooser and wrapped as the list's item dialog.
  return std::make_unique<cRequestDialogOf<cCondChooserDlg, cEditRequest>>(page, list, nullptr, kIdCondChooser,
                                                                           nullptr, nullptr);
}
