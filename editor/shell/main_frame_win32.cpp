/*
 * Window procedure and handlers of the Editor's hidden main frame. FrameWndProc forwards every
 * message to the global MainFrame. Its OnMessage first runs the shared WndProc, then handles
 * destruction, closing, session end, activation, the Game's WM_COPYDATA notices and the WM_USER
 * rebuild of the stage editor window. The frame owns its cStageEditWnd through m_lpStageEditWnd;
 * CreateStageEditWnd replaces it, and WM_USER and the destructor delete it.
 */
#include "editor/shell/main_frame_win32.h"

#include <new>

#include "common/log.h"
#include "common/out_of_memory.h"
#include "editor/data/stage_load_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/stage_edit_wnd_win32.h"
#include "editor/shell/stage_files.h"
#include "editor/shell/test_play.h"

LRESULT CALLBACK FrameWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return MainFrame.OnMessage(hwnd, message, wparam, lparam);
}

cMainFrame::~cMainFrame() { SafeDelete(m_lpStageEditWnd); }

void cMainFrame::OnCreate(WPARAM wparam, LPARAM lparam) {
  cMainWnd::OnCreate(wparam, lparam);
  m_bCreated = 1;
}

void cMainFrame::Attach(int resource_id, HWND parent, cWndList* list) {
  HWND hwnd = m_hWnd;
  // m_hWnd is saved and put back around Init, so the already created window stays attached;
  // messages then go through FrameWndProc.
  Init(static_cast<WORD>(resource_id), parent, list);
  m_hWnd = hwnd;
  m_lpWndProc = FrameWndProc;
}

void cMainFrame::CreateStageEditWnd() {
  SafeDelete(m_lpStageEditWnd);
  m_lpStageEditWnd = new (std::nothrow) cStageEditWnd(this, &WndList);
  if (!m_lpStageEditWnd) {
    OutOfMemory();
    return;
  }
  m_lpStageEditWnd->Create(0, 1);
}

void cMainFrame::RecreateStageEditWnd(WPARAM wparam) {
  Sleep(100);
  SafeDelete(m_lpStageEditWnd);
  if (wparam != 1) return;
  // Path and open flag are copied out before Reset and written back after it. The rebuilt window
  // then edits the same stage, while the rest of the edit state and the cursor stack start afresh.
  const std::string path = StageEditState.m_strStagePath;
  const int32_t open = StageEditState.m_bStageOpen;
  StageEditState.Reset();
  StageEditState.m_strStagePath = path;
  StageEditState.m_bStageOpen = open;
  CursorStack.Reset();
  CreateStageEditWnd();
  // The global current window follows the new one; if creation failed it is null and nothing
  // further is done.
  CurStageEditWnd = m_lpStageEditWnd;
  if (!CurStageEditWnd) return;
  CurStageEditWnd->Refresh();
  SetFocus(CurStageEditWnd->m_hWnd);
}

void cMainFrame::Minimise() {
  if (m_hWnd) ShowWindow(m_hWnd, SW_MINIMIZE);
}

void cMainFrame::Restore() {
  ShowWindow(m_hWnd, SW_RESTORE);
  FocusRestorePending = 1;
  cStageEditWnd* wnd = m_lpStageEditWnd;
  // Palettes come back only in the stage editor (CurEditor 0), after its initialisation, and only
  // when they were hidden while minimised.
  if (CurEditor == 0 && wnd && wnd->m_bInitDone && wnd->m_bMinimized) {
    wnd->ShowPalettes();
    wnd->m_bMinimized = 0;
  }
}

void cMainFrame::OnCopyData(WPARAM, const COPYDATASTRUCT* data) {
  if (!data) return;
  // A trace of the notices for the test scripts (test play's start-up
  // time is read from it); the report log holds failures only.
  TraceLogf("Game notice : type %llu, %lu bytes", static_cast<unsigned long long>(data->dwData),
      static_cast<unsigned long>(data->cbData));
  // dwData is the notice type; the payload pointer and size pass through unchanged.
  OnGameNotice(static_cast<uint64_t>(data->dwData), data->lpData, data->cbData);
}

LRESULT cMainFrame::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!m_bFirstMessage) m_bFirstMessage = 1;
  // WndProc sees every message first. Its result decides DefWindowProc only for messages the
  // switch below does not return from.
  const LRESULT handled = WndProc(hwnd, message, wparam, lparam);
  cStageEditWnd* wnd = m_lpStageEditWnd;
  switch (message) {
    case WM_DESTROY:
      // The stage load thread is stopped before the message loop is told to quit.
      thEditStageLoad.Exit();
      PostQuitMessage(0);
      return 0;
    case WM_MOVE:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      // Returned as handled, so DefWindowProc never sees them.
      return 0;
    case WM_CLOSE:
      // Every close of the Editor (Escape here, the taskbar, a request
      // from another program, a fatal report) asks what the stage editor
      // window's close asks, after "終了しますか？".
      if (wnd && wnd->m_hWnd)
        wnd->CloseEditor(1);
      else if (ConfirmEditorClose(1))
        DestroyWindow(hwnd);
      return 0;
    case WM_QUERYENDSESSION:
      // The session ends (log-off, shut-down): unsaved work is asked about
      // as at every close; Cancel asks the session to wait.
      return ConfirmEditorClose(0) ? TRUE : FALSE;
    case WM_ACTIVATEAPP:
      AppActive = wparam ? 1 : 0;
      // The WM_ACTIVATEAPP sent from WM_WINDOWPOSCHANGING below carries lparam 0, so it only sets
      // AppActive and stops here.
      if (!wnd || !wnd->m_hWnd || !lparam) return 0;
      if (wparam) {
        Restore();
      } else if (CurEditor == 0 && wnd->m_bInitDone && wnd->m_bMinimized) {
        wnd->HideAll();
        wnd->m_bMinimized = 1;
        ShowWindow(hwnd, SW_MINIMIZE);
      }
      return 0;
    case WM_WINDOWPOSCHANGING:
      // Every position change reports the program active again through the handler above.
      SendMessageA(hwnd, WM_ACTIVATEAPP, 1, 0);
      return 0;
    case WM_COPYDATA:
      OnCopyData(wparam, reinterpret_cast<const COPYDATASTRUCT*>(lparam));
      return 0;
    case WM_KEYDOWN:
      // Escape is posted as WM_CLOSE so it takes the same confirmation path as every other close.
      if (wparam == VK_ESCAPE) PostMessageA(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of a system command value are masked off before comparing with
      // SC_RESTORE.
      if ((wparam & 0xfff0) == SC_RESTORE && wnd) Restore();
      return 0;
    case WM_USER:
      RecreateStageEditWnd(wparam);
      return 0;
  }
  // A nonzero handled result returns 0; otherwise default processing decides.
  return handled ? 0 : DefWindowProcA(hwnd, message, wparam, lparam);
}
