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
  static const cCommandDlgTables none;
  const cCommandDlgTables* t = MoveDlgTables(dialog_id);
  return t ? *t : none;
}

}  // namespace

void ApplyCtrlEnables(cBoundCommandDlg& dlg, const cEnableList& list) {
  for (const std::pair<int, int>& e : list) {
    if (cCtrl* c = dlg.Ctrl(e.first))
      c->Enable(e.second ? TRUE : FALSE);
    else if (HWND h = GetDlgItem(dlg.m_hWnd, e.first))
      EnableWindow(h, e.second ? TRUE : FALSE);
  }
}

cMoveCommandDlg::cMoveCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                                 cCtrl* anchor, int centre)
    : cBoundCommandDlg(id, parent, kind, request, list, anchor, centre, TablesOf(id)) {
  FillDbCombo(m_AnimeNames, Database.m_vAnime, "なし", 0, 2, 0);
  FillDbCombo(m_SoundNames, Database.m_vSound, "なし", 0, 2, 0);
}

void cMoveCommandDlg::NewDefaults(cEdCommand& work) { SetMoveNewDefaults(m_ResId, work); }

const cVector<std::string>* cMoveCommandDlg::Names(int id) {
  if (id == 1263) return &m_AnimeNames;
  if (id == kIdMoveSound) return &m_SoundNames;
  return nullptr;
}

void cMoveCommandDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cBoundCommandDlg::OnCommand(wparam, lparam);
  // In 向き変更 and ジャンプ 1131 is the sound: a new choice plays it.
  const bool sound_list = m_ResId == IDD_CMD_TURN || m_ResId == IDD_CMD_JUMP;
  if (sound_list && m_bInitDone && LOWORD(wparam) == kIdMoveSound && HIWORD(wparam) == CBN_SELCHANGE)
    PlaySelectedSound(m_hWnd, &EditorMci,
                      static_cast<int>(SendDlgItemMessageA(m_hWnd, kIdMoveSound, CB_GETCURSEL, 0, 0)));
}

void cMoveCommandDlg::UpdateCtrls() {
  CtrlsToData();
  const cMoveDlgView v = MoveDlgView(m_ResId, m_Work);
  ApplyCtrlEnables(*this, v.m_Enable);
  for (const std::pair<int, int>& s : v.m_Show)
    if (HWND h = GetDlgItem(m_hWnd, s.first)) ShowWindow(h, s.second ? SW_SHOW : SW_HIDE);
  if (!v.m_RatioLine.empty()) SetDlgItemTextA(m_hWnd, kIdMoveRatioLine, v.m_RatioLine.c_str());
  for (int id : v.m_Cleared)
    if (cCtrl* c = Ctrl(id)) c->ShowData();
}

bool cMoveCommandDlg::CanAccept() {
  CtrlsToData();
  if (MoveDlgAccepts(m_ResId, m_Work)) return true;
  ErrorBoxf("%s", kMoveRatioMessage);
  return false;
}
