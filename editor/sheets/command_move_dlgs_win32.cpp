/*
 * Windows side of the movement dialogs. cAnimeSoundCommandDlg supplies the animation name list and
 * an optional sound list, and plays the sound chosen in that list. cMoveCommandDlg takes its
 * tables, defaults, enabling and OK rule from command_move_bindings by template id, applying each
 * view to the controls after reading them into m_Work.
 */
#include "editor/sheets/command_move_dlgs_win32.h"

#include "common/msg_box.h"
#include "editor/data/database.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/command_move_bindings.h"
#include "editor/sheets/data_sheets_resource.h"
#include "editor/sheets/db_combo.h"
#include "editor/sheets/move_ratio.h"
#include "editor/sheets/sheet_controls_win32.h"
#include "editor/shell/editor_shell_win32.h"

namespace {

const cCommandDlgTables& TablesOf(int dialog_id) {
  // Empty tables for ids without a movement definition.
  static const cCommandDlgTables none;
  const cCommandDlgTables* t = MoveDlgTables(dialog_id);
  return t ? *t : none;
}

}  // namespace

void ApplyCtrlEnables(cBoundCommandDlg& dlg, const cEnableList& list) {
  for (const std::pair<int, int>& e : list) {
    // A bound control is preferred; otherwise the raw child window is enabled, and ids with
    // neither are ignored.
    if (cCtrl* c = dlg.Ctrl(e.first))
      c->Enable(e.second ? TRUE : FALSE);
    else if (HWND h = GetDlgItem(dlg.m_hWnd, e.first))
      EnableWindow(h, e.second ? TRUE : FALSE);
  }
}

cAnimeSoundCommandDlg::cAnimeSoundCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request,
                                             cWndList* list, cCtrl* anchor, int centre,
                                             const cCommandDlgTables& tables, bool sound_list)
    : cBoundCommandDlg(id, parent, kind, request, list, anchor, centre, tables), m_bSoundList(sound_list) {
  FillDbCombo(m_AnimeNames, Database.m_vAnime, "なし", 0, 2, 0);
  FillDbCombo(m_SoundNames, Database.m_vSound, "なし", 0, 2, 0);
}

const cVector<std::string>* cAnimeSoundCommandDlg::Names(int id) {
  if (id == kIdAnimeList) return &m_AnimeNames;
  // The sound list is offered only to dialogs built with sound_list; any other id gives null.
  if (id == kIdSoundList && m_bSoundList) return &m_SoundNames;
  return nullptr;
}

void cAnimeSoundCommandDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cBoundCommandDlg::OnCommand(wparam, lparam);
  // Plays only after init, on a selection change of the sound list, using the list's current
  // index.
  if (m_bSoundList && m_bInitDone && LOWORD(wparam) == kIdSoundList && HIWORD(wparam) == CBN_SELCHANGE)
    PlaySelectedSound(m_hWnd, &EditorMci,
                      static_cast<int>(SendDlgItemMessageA(m_hWnd, kIdSoundList, CB_GETCURSEL, 0, 0)));
}

// In 向き変更 and ジャンプ 1131 is the sound; in the movements the distance unit.
cMoveCommandDlg::cMoveCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                                 cCtrl* anchor, int centre)
    : cAnimeSoundCommandDlg(id, parent, kind, request, list, anchor, centre, TablesOf(id),
                            id == IDD_CMD_TURN || id == IDD_CMD_JUMP) {}

void cMoveCommandDlg::NewDefaults(cEdCommand& work) { SetMoveNewDefaults(m_ResId, work); }

void cMoveCommandDlg::UpdateCtrls() {
  // Unlike the ruled dialogs, the controls are read into m_Work on every call, before init as
  // well.
  CtrlsToData();
  const cMoveDlgView v = MoveDlgView(m_ResId, m_Work);
  ApplyCtrlEnables(*this, v.m_Enable);
  for (const std::pair<int, int>& s : v.m_Show)
    if (HWND h = GetDlgItem(m_hWnd, s.first)) ShowWindow(h, s.second ? SW_SHOW : SW_HIDE);
  // An empty line leaves 1440's text unchanged.
  if (!v.m_RatioLine.empty()) SetDlgItemTextA(m_hWnd, kIdMoveRatioLine, v.m_RatioLine.c_str());
  // Check boxes the view cleared in m_Work are shown again so the controls match the record.
  for (int id : v.m_Cleared)
    if (cCtrl* c = Ctrl(id)) c->ShowData();
}

bool cMoveCommandDlg::CanAccept() {
  CtrlsToData();
  if (MoveDlgAccepts(m_ResId, m_Work)) return true;
  // A refused setting shows the ratio message and returns false.
  ErrorBoxf("%s", kMoveRatioMessage);
  return false;
}
