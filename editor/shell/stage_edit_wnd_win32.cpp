#include "editor/shell/stage_edit_wnd_win32.h"

#include <string>

#include "common/platform_win32.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/main_frame_win32.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/test_play.h"

namespace {
const DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME;
const int kDefaultX = 50, kDefaultY = 50;
const int kMaxW = 640, kMaxH = 480, kMinW = 384, kMinH = 160;
}  // namespace

cStageEditWnd::cStageEditWnd(cWnd* parent, cWndList* list) : cDlg(IDD_STAGE_EDIT, parent, kWndDialog, list) {
  const cEdWindowPos& pos = EditConfig.m_StageWndPos;
  int w = kMaxW, h = kMaxH;
  m_InitPos = {kDefaultX, kDefaultY};
  if (pos.m_bValid && pos.m_nW > 0 && pos.m_nH > 0) {
    w = pos.m_nW < kMinW ? kMinW : pos.m_nW > kMaxW ? kMaxW : pos.m_nW;
    h = pos.m_nH < kMinH ? kMinH : pos.m_nH > kMaxH ? kMaxH : pos.m_nH;
    m_InitPos = {pos.m_nX, pos.m_nY};
  }
  SetSizeInfo(w, h, kMinW, kMinH, kMaxW, kMaxH, kStyle, 0, 0, 0, 0, 3);
  CurEditor = 0;
}

cStageEditWnd::~cStageEditWnd() {
  if (CurStageEditWnd == this) CurStageEditWnd = nullptr;
}

void cStageEditWnd::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  SetWindowPos(m_hWnd, nullptr, m_InitPos.x, m_InitPos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  HICON icon = static_cast<HICON>(LoadImageA(m_hInst, MAKEINTRESOURCEA(IDI_EDITOR), IMAGE_ICON, 16, 16, 0));
  if (icon) SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  UpdateTitle();
  AddAccelerators(m_hWnd, IDR_ACCEL_STAGE);
  OnSize();
  m_bInitDone = 1;
}

void cStageEditWnd::Refresh() { UpdateTitle(); }

void cStageEditWnd::ShowPalettes() {
  if (m_hWnd) ShowWindow(m_hWnd, SW_SHOW);
}

void cStageEditWnd::HideAll() {
  if (m_hWnd) ShowWindow(m_hWnd, SW_HIDE);
}

void cStageEditWnd::UpdateTitle() {
  if (!m_hWnd) return;
  std::string title = kEditorName;
  if (!StageEditState.m_strStagePath.empty()) title += "  " + StageEditState.m_strStagePath;
  SetWindowTextA(m_hWnd, title.c_str());
}

void cStageEditWnd::TestPlay(int whole_game) {
  TestPlayHooks.m_pStageWnd = m_hWnd;
  ::TestPlay(whole_game);
  // The stage and the common palette may now be saved.
  UpdateTitle();
}

void cStageEditWnd::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  switch (LOWORD(wparam)) {
    case ID_TEST_PLAY:
    case ID_TEST_PLAY_KEY:
    case ID_TEST_PLAY_TOOL:
    case ID_TEST_PLAY_F5:
      if (StageEditState.m_bStageOpen) TestPlay(0);
      break;
    case ID_TEST_PLAY_ALL:
    case ID_TEST_PLAY_ALL_KEY:
    case ID_TEST_PLAY_ALL_TOOL:
      TestPlay(1);
      break;
  }
}

void cStageEditWnd::OnSize() {
  // The canvas fills the content area between the scroll bars.
  HWND canvas = GetDlgItem(m_hWnd, IDC_CANVAS);
  if (canvas)
    MoveWindow(canvas, m_ContentOrigin.x, m_ContentOrigin.y, m_ContentSize.cx, m_ContentSize.cy, TRUE);
}

LRESULT cStageEditWnd::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  switch (message) {
    case WM_DESTROY: {
      RECT rc;
      if (::GetWindowRect(hwnd, &rc)) {
        RECT client;
        ::GetClientRect(hwnd, &client);
        EditConfig.m_StageWndPos.Set(rc.left, rc.top, client.right, client.bottom);
      }
      PrjOptionData.Save(PathPrjOption.c_str());
      if (CurStageEditWnd == this) CurStageEditWnd = nullptr;
      return TRUE;
    }
    case WM_SIZE:
      OnSize();
      return TRUE;
    case WM_CLOSE:
      // Until the stage file commands bring the save question, closing
      // ends the Editor at once (no edit can change the stage yet).
      End(0);
      if (hMainWnd) DestroyWindow(hMainWnd);
      return TRUE;
    case WM_KEYDOWN:
      switch (wparam) {
        case VK_SPACE:
          if (StageEditState.m_bStageOpen) StageEditState.NextPaletteKind();
          SetFocus(hwnd);
          break;
        case VK_F7:
          SendMessageA(hwnd, WM_COMMAND, ID_TEST_PLAY_ALL_KEY, 0);
          break;
          // F5 reaches the window as accelerator 40165; one press starts
          // one test play.
      }
      return TRUE;
    case WM_SYSCOMMAND:
      if ((wparam & 0xfff0) == SC_MINIMIZE) {
        m_bMinimized = 1;
        HideAll();
        MainFrame.Minimise();
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
        return TRUE;
      }
      return FALSE;
  }
  return r;
}
