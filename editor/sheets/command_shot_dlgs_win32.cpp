/*
 * Implements the shot and sword dialogs on the tables of command_shot_bindings. The constructor
 * fills the effect, sword type and item entry lists, which Names hands to the binding layer by
 * control id. UpdateCtrls reads the controls into m_Work, refills the item entry list when the
 * item source changes, and applies the check-box and item rules. The shot dialog then sets up its
 * formation and move-type edits whenever the shown type differs from the one they were set up for;
 * it also opens the graphic picker and paints the preview. The sword dialog reloads the command
 * time when the sword type changes.
 */
#include "editor/sheets/command_shot_dlgs_win32.h"

#include "editor/data/editor_globals.h"
#include "editor/data/editor_globals_win32.h"
#include "editor/sheets/command_shot_bindings.h"
#include "editor/sheets/db_combo.h"
#include "editor/sheets/graphic_picker_win32.h"
#include "editor/shell/stage_edit_state.h"

namespace {

// The picker sheet passed to PickGraphicCell, the picture slot that OnPaint copies the shot sheet
// from, and the 16-dot size of the preview cell.
enum { kShotPickerSheet = 3, kShotSheetSlot = 20, kShotCell = 16 };

// Ids that close the dialog; OnCommand adds nothing for them once the base has handled them.
bool IsEnd(int id) { return id == 1000 || id == IDOK || id == 1001 || id == IDCANCEL; }

}  // namespace

// ---- Shared by both ----

cShotFamilyDlg::cShotFamilyDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                               cCtrl* anchor, int centre, const cCommandDlgTables& tables, bool sword)
    : cAnimeSoundCommandDlg(id, parent, kind, request, list, anchor, centre, tables, true), m_bSword(sword) {
  // The effect list starts with "なし"; the sword type list is built only for the sword dialog.
  FillDbCombo(m_vEffectNames, Database.m_vEffect, "なし", 0, 2, 0);
  if (m_bSword) FillDbCombo(m_vSwordNames, Database.m_vSwordType, nullptr, 0, 2, 0);
  // Records which source m_vItemNames reflects, so that UpdateCtrls rebuilds the list only when
  // the source changes. Without a block this is 0, which gives an empty list.
  m_nItemSourceShown = m_Work.m_Shot ? m_Work.m_Shot->m_ItemKind : 0;
  ItemEntryNames(m_vItemNames, m_nItemSourceShown);
}

const cVector<std::string>* cShotFamilyDlg::Names(int id) {
  switch (id) {
    case 1230:
      return &m_vEffectNames;
    case kIdSwordType:
      return &m_vSwordNames;
    case kIdItemSource:
      // The item source choices depend on the stage editor's edit mode, so the list is fetched on
      // each call rather than stored.
      return &ItemSourceNames(StageEditState.m_nEditMode);
    case kIdItemEntry:
      return &m_vItemNames;
  }
  return cAnimeSoundCommandDlg::Names(id);
}

// Without a shot block nothing is read or enabled. CtrlsToData comes first so that both the source
// check and the rules see what the controls show. RefillNamed must follow ItemEntryNames, because
// it refills from m_vItemNames.
void cShotFamilyDlg::UpdateCtrls() {
  if (!m_Work.m_Shot) return;
  CtrlsToData();
  const cEdShot& shot = *m_Work.m_Shot;
  if (shot.m_ItemKind != m_nItemSourceShown) {
    m_nItemSourceShown = shot.m_ItemKind;
    ItemEntryNames(m_vItemNames, m_nItemSourceShown);
    m_BoundShot->RefillNamed({kIdItemEntry});
  }
  cEnableList list;
  ShotDlgEnables(shot, m_bSword, list);
  ApplyCtrlEnables(*this, list);
}

// ---- ショット ----

cCmdShotDlg::cCmdShotDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                         cCtrl* anchor, int centre)
    : cShotFamilyDlg(id, parent, kind, request, list, anchor, centre, ShotDlgTables(), false) {}

void cCmdShotDlg::NewDefaults(cEdCommand& work) { ShotNewDefaults(work); }

void cCmdShotDlg::OnBound() {
  m_Preview.m_Param.Set(kIdShotPreview, kShotCell, kShotCell);
  RegisterCtrlGroup(m_Preview);
}

// The shared rules; then, for a formation or move type the edits were not
// set up for (the stored ones at opening, a new choice later), the set-up.
void cCmdShotDlg::UpdateCtrls() {
  // The base runs first so that m_Work holds the control values before the types are compared. The
  // cast matches the uint8_t trackers, which start at kParamTypeNone.
  cShotFamilyDlg::UpdateCtrls();
  if (!m_Work.m_Shot) return;
  if (static_cast<uint8_t>(m_Work.m_Shot->m_Formation) != m_nFormationShown) SetupFormation();
  if (static_cast<uint8_t>(m_Work.m_Shot->m_MoveType) != m_nMoveTypeShown) SetupMoveType();
}

void cCmdShotDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cShotFamilyDlg::OnCommand(wparam, lparam);
  const int id = LOWORD(wparam);
  // Only a button click on the pick button, after initialisation, opens the picker.
  if (IsEnd(id) || !m_bInitDone || id != kIdShotPick || HIWORD(wparam) != BN_CLICKED) return;
  auto* graphic = dynamic_cast<cCtrlEditVal<int16_t>*>(Ctrl(kIdShotGraphic));
  if (!graphic) return;
  // The picker opens on the number currently in the edit, and the edit changes only when
  // PickGraphicCell returns true.
  int16_t cell = graphic->GetValue();
  if (PickGraphicCell(&cell, kShotPickerSheet, this, GetDlgItem(m_hWnd, kIdShotPick))) graphic->SetValue(cell);
}

// Labels, ranges and enabling of three parameter edits; the values the
// set-up gives go into the working copy and the edits.
void cCmdShotDlg::ShowParams(const cShotParamSetup& setup, const int edits[3], int first_label,
                             int16_t values[3]) {
  // The label is set and the value is written into the working copy even when the edit is missing.
  // SetRange comes before ShowData, so the edit shows the new value within the new range.
  for (int i = 0; i < 3; ++i) {
    const cParamEditState& p = setup.m_Params[i];
    SetDlgItemTextA(m_hWnd, first_label + i, p.m_Label.c_str());
    values[i] = static_cast<int16_t>(p.m_Value);
    auto* edit = dynamic_cast<cCtrlEditVal<int16_t>*>(Ctrl(edits[i]));
    if (!edit) continue;
    edit->SetRange(static_cast<int16_t>(p.m_Min), static_cast<int16_t>(p.m_Max));
    edit->Enable(p.m_bEnabled ? TRUE : FALSE);
    edit->ShowData();
  }
}

void cCmdShotDlg::SetupFormation() {
  cEdShot& shot = *m_Work.m_Shot;
  const cShotParamSetup setup = SetupFormationParams(shot.m_Formation, shot.m_FormParams, m_nFormationShown);
  ShowParams(setup, kShotFormEditIds, kIdShotFormLabel0, shot.m_FormParams);
  // A negative m_AimCheck leaves the aim box's value as it was; otherwise the set-up forces that
  // value, and ShowData displays it.
  if (setup.m_AimCheck >= 0) shot.m_AimTarget = static_cast<uint8_t>(setup.m_AimCheck);
  if (cCtrl* aim = Ctrl(kIdShotAimTarget)) {
    aim->ShowData();
    aim->Enable(setup.m_bAimEnabled ? TRUE : FALSE);
  }
  if (cCtrl* by_angle = Ctrl(kIdShotPosByAngle)) by_angle->Enable(setup.m_bPosByAngleEnabled ? TRUE : FALSE);
}

void cCmdShotDlg::SetupMoveType() {
  cEdShot& shot = *m_Work.m_Shot;
  // Like the formation set-up, but the move type has no aim or position-by-angle boxes to adjust.
  ShowParams(SetupShotMoveParams(shot.m_MoveType, shot.m_MoveParams, m_nMoveTypeShown), kShotMoveEditIds,
             kIdShotMoveLabel0, shot.m_MoveParams);
}

// The cell the graphic edit names, from the shot sheet; black when the
// number lies off the sheet or the sheet is not loaded.
void cCmdShotDlg::OnPaint() {
  cCtrlPicture& preview = m_Preview.m_Ctrl;
  if (!m_bInitDone || !preview.m_hWnd) return;
  // The preview draws into its second bitmap and then presents it. Clearing first leaves black
  // wherever no cell is copied.
  cDib& dib = preview.m_Dib[1];
  dib.Clear(RGB(0, 0, 0));
  auto* graphic = dynamic_cast<cCtrlEditVal<int16_t>*>(Ctrl(kIdShotGraphic));
  int x = 0, y = 0;
  if (graphic && ShotPreviewCell(graphic->GetValue(), x, y))
    dib.Blt(0, 0, kShotCell, kShotCell, &PictureSlots[kShotSheetSlot], x, y);
  preview.Present();
}

// ---- ソード ----

cCmdSwordDlg::cCmdSwordDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                           cCtrl* anchor, int centre)
    : cShotFamilyDlg(id, parent, kind, request, list, anchor, centre, SwordDlgTables(), true) {}

void cCmdSwordDlg::NewDefaults(cEdCommand& work) { SwordNewDefaults(work); }

void cCmdSwordDlg::UpdateCtrls() {
  cShotFamilyDlg::UpdateCtrls();
  // Only a type that differs from the last one shown replaces the time. Because the tracker starts
  // at -1, the first call with any other type also overwrites the stored time with the database
  // time for that type.
  if (!m_Work.m_Shot || m_Work.m_Shot->m_MoveType == m_nSwordTypeShown) return;
  m_nSwordTypeShown = m_Work.m_Shot->m_MoveType;
  m_Work.m_Time = Database.SwordTypeTime(m_nSwordTypeShown);
  if (cCtrl* time = Ctrl(kIdCmdTime)) time->ShowData();
}
