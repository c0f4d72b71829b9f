#include "editor/sheets/chara_group_wnd_win32.h"

#include <new>
#include <string>

#include "common/out_of_memory.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/data_sheets_resource.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/stage_edit_wnd_win32.h"

namespace {
// The stage editor commands the window passes on: new, open, save, test
// play, redo, undo, test play of the whole game.
const int kForwarded[] = {40003, 40004, 40005, 40006, 40010, 40011, 40133};
cCharaGroupWnd* GroupWnd = nullptr;
}  // namespace

cCharaGroupWnd::cCharaGroupWnd(cWnd* owner, cWndList* list) : cDlg(IDD_CHARA_GROUP, owner, kWndDialog, list) {
  SetSizeInfo(0, 0, 0, 0, 640, 480, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0, 0);
  m_Boxes.Resize(kCharaGroupCount);
  for (int g = 0; g < kCharaGroupCount; ++g) m_Boxes[g].m_Param.Set(GroupBoxId(g), &m_bGroupUsed[g]);
}

void cCharaGroupWnd::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  // The placement as it is remembered now, not when the object was made:
  // every opening after the first goes where the last one was left.
  const cEdWindowPos& pos = EditConfig.m_GroupWndPos;
  m_InitPos = pos.m_bValid ? POINT{pos.m_nX, pos.m_nY} : POINT{kNoStoredPos, kNoStoredPos};
  cDlg::OnInitDialog(wparam, lparam);
  // Beside the stage editor window, now that the size is known, unless the
  // remembered place is seen whole and clear of that window.
  if (m_lpParentClass && m_lpParentClass->m_hWnd) {
    RECT stage, own;
    GetWindowRect(m_lpParentClass->m_hWnd, &stage);
    GetWindowRect(m_hWnd, &own);
    const RECT work = DesktopWorkArea();
    int x = 0, y = 0;
    GroupWndPlace({stage.left, stage.top, stage.right, stage.bottom}, own.right - own.left,
                  own.bottom - own.top, {work.left, work.top, work.right, work.bottom}, pos.m_bValid,
                  pos.m_nX, pos.m_nY, &x, &y);
    MoveInsideWorkArea(m_hWnd, x, y);
  }
  RegisterCtrlGroups(m_Boxes);
  AddAccelerators(m_hWnd, 105);
  for (int g = 0; g < kCharaGroupCount; ++g)
    SetDlgItemTextA(m_hWnd, GroupBoxId(g), std::to_string(g).c_str());
  DataToCtrls();
  m_bInitDone = 1;
  OnPaint();
}

void cCharaGroupWnd::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  const int id = LOWORD(wparam);
  for (int f : kForwarded)
    if (id == f && CurStageEditWnd && CurStageEditWnd->m_hWnd) {
      SendMessageA(CurStageEditWnd->m_hWnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
      return;
    }
  // A click on a box changes nothing: the boxes show the stage.
  if (HIWORD(wparam) == BN_CLICKED && id >= 1413 && id <= 1472) OnPaint();
}

LRESULT cCharaGroupWnd::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CLOSE) return TRUE;  // the user cannot close it
  if (message == WM_KEYDOWN && wparam == VK_SPACE && CurStageEditWnd && CurStageEditWnd->m_hWnd) {
    SendMessageA(CurStageEditWnd->m_hWnd, WM_KEYDOWN, VK_SPACE, lparam);
    return TRUE;
  }
  if (message == WM_DESTROY) {
    RECT w = {}, c = {};
    GetWindowRect(hwnd, &w);
    ::GetClientRect(hwnd, &c);
    EditConfig.m_GroupWndPos.Set(w.left, w.top, c.right - c.left, c.bottom - c.top);
    SaveEditConfig(EditConfig, PathEditConfig.c_str());
  }
  return DlgProc(hwnd, message, wparam, lparam);
}

void cCharaGroupWnd::OnPaint() {
  if (!m_bInitDone) return;
  FindUsedGroups(EditStage, m_bGroupUsed);
  for (auto& box : m_Boxes) box.m_Ctrl.ShowData();
}

cCharaGroupWnd* CharaGroupWnd() { return GroupWnd; }

void ShowCharaGroupWnd(int show) {
  if (!show) {
    if (GroupWnd && GroupWnd->IsOpen()) ShowWindow(GroupWnd->m_hWnd, SW_HIDE);
    return;
  }
  if (!CurStageEditWnd) return;
  // A window gone with its stage editor window is made anew for the new one
  // (which may live at the old one's address).
  if (GroupWnd && (GroupWnd->m_lpParentClass != CurStageEditWnd || !GroupWnd->IsOpen())) SafeDelete(GroupWnd);
  if (!GroupWnd) {
    GroupWnd = new (std::nothrow) cCharaGroupWnd(CurStageEditWnd, &WndList);
    if (!GroupWnd) return OutOfMemory();
  }
  if (!GroupWnd->IsOpen()) GroupWnd->Create(0, 1);
  ShowWindow(GroupWnd->m_hWnd, SW_SHOWNOACTIVATE);
  // Never behind the stage editor window, whatever was activated last.
  RaiseOwnedWindows(CurStageEditWnd->m_hWnd);
  GroupWnd->OnPaint();
}

void RedrawCharaGroupWnd() {
  if (GroupWnd && GroupWnd->IsOpen()) GroupWnd->OnPaint();
}
