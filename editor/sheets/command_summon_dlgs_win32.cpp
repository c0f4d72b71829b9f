/*
 * Implements one summon dialog class on the tables that its template id selects. The constructor
 * lists the entries of the stored palette. UpdateCtrls reads the controls into m_Work and applies
 * the enabling pairs. It then refills the entry list when the palette changes and sets up the
 * formation edits when the formation differs from the one they were set up for.
 */
#include "editor/sheets/command_summon_dlgs_win32.h"

#include "editor/data/editor_globals.h"
#include "editor/sheets/command_move_dlgs_win32.h"
#include "editor/sheets/command_summon_bindings.h"
#include "editor/sheets/shot_param_setup.h"
#include "editor/shell/stage_edit_state.h"

namespace {

// An unknown id gets a static empty tables object, so the base constructor always receives a
// reference.
const cCommandDlgTables& TablesOf(int dialog_id) {
  static const cCommandDlgTables none;
  const cCommandDlgTables* t = SummonDlgTables(dialog_id);
  return t ? *t : none;
}

}  // namespace

cSummonCommandDlg::cSummonCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request,
                                     cWndList* list, cCtrl* anchor, int centre)
    : cAnimeSoundCommandDlg(id, parent, kind, request, list, anchor, centre, TablesOf(id), true) {
  // Without a block, m_ListedPalette stays -1 and the entry list stays empty, so the first
  // UpdateCtrls that finds a block lists its palette.
  if (m_Work.m_Shot) {
    m_ListedPalette = m_Work.m_Shot->m_SummonPalette;
    SummonEntryNames(id, m_ListedPalette, m_EntryNames);
  }
}

void cSummonCommandDlg::NewDefaults(cEdCommand& work) { SetSummonNewDefaults(m_ResId, work); }

const cVector<std::string>* cSummonCommandDlg::Names(int id) {
  if (id == kIdSummonPalette) return &SummonPaletteChoices(StageEditState.m_nEditMode);
  if (id == kIdSummonEntry) return &m_EntryNames;
  return cAnimeSoundCommandDlg::Names(id);
}

void cSummonCommandDlg::UpdateCtrls() {
  CtrlsToData();
  cEdShot* shot = m_Work.m_Shot.get();
  if (!shot) return;
  // Enabling comes before the refill, and both use the values CtrlsToData has just read.
  ApplyCtrlEnables(*this, SummonDlgEnables(m_ResId, m_Work));
  // Another palette: its entries at once, the position kept in range.
  if (shot->m_SummonPalette != m_ListedPalette) {
    m_ListedPalette = shot->m_SummonPalette;
    SummonEntryNames(m_ResId, m_ListedPalette, m_EntryNames);
    if (m_BoundShot) m_BoundShot->RefillNamed({kIdSummonEntry});
  }
  // m_FormationSetUp starts at 255, so the first call always sets up the edits for the stored
  // formation.
  if (static_cast<uint8_t>(shot->m_Formation) != m_FormationSetUp) SetupFormation();
}

void cSummonCommandDlg::SetupFormation() {
  cEdShot& shot = *m_Work.m_Shot;
  // Passing the last set-up formation lets SetupFormationParams tell the first set-up from a new
  // choice. Each value goes into the block before its edit is ranged, enabled and shown; the label
  // is set even when the edit is missing.
  const cShotParamSetup setup = SetupFormationParams(shot.m_Formation, shot.m_FormParams, m_FormationSetUp);
  for (int i = 0; i < 3; ++i) {
    const cParamEditState& p = setup.m_Params[i];
    SetDlgItemTextA(m_hWnd, kFormationLabelIds[i], p.m_Label.c_str());
    shot.m_FormParams[i] = static_cast<int16_t>(p.m_Value);
    auto* edit = dynamic_cast<cCtrlEditVal<int16_t>*>(Ctrl(kFormationEditIds[i]));
    if (!edit) continue;
    edit->SetRange(static_cast<int16_t>(p.m_Min), static_cast<int16_t>(p.m_Max));
    edit->Enable(p.m_bEnabled ? TRUE : FALSE);
    edit->ShowData();
  }
}
