/*
 * Routes OK and Cancel commands to Ok and End(0), passes any other command to the subclass, and
 * ends the dialog with 0 on WM_CLOSE.
 */
#include "editor/shell/ok_cancel_dlg_win32.h"

#include "editor/shell/resource.h"

void cOkCancelDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  switch (LOWORD(wparam)) {
    case IDC_OK:
    case IDOK:
      Ok();
      return;
    case IDC_CANCEL:
    case IDCANCEL:
      End(0);
      return;
  }
  OnOtherCommand(wparam);
  // Enabling is re-applied only after OnInitDialog set m_bInitDone, and only when the command
  // changed a bound control.
  if (m_bInitDone && FindChangedCtrl(wparam)) UpdateEnable();
}

LRESULT cOkCancelDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  if (message == WM_CLOSE) {
    End(0);
    return TRUE;
  }
  return r;
}
