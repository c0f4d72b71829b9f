/*
 * Gives every item dialog the same flow. Without an element, nothing is bound or shown and OK ends
 * like Cancel. With one, OK copies the controls into it before ending with IDOK.
 */
#include "editor/tools/item_dialog_win32.h"

#include "editor/shell/resource.h"

void cListItemDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  if (HasElement()) {
    RegisterGroups();
    DataToCtrls();
  }
  m_bInitDone = 1;
}

void cListItemDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  switch (LOWORD(wparam)) {
    case IDC_OK:
      if (!HasElement()) {
        End(0);
        break;
      }
      CtrlsToData();
      End(IDOK);
      break;
    case IDC_CANCEL:
    case IDCANCEL:  // Escape
      End(0);
      break;
  }
}

LRESULT cListItemDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  // Other messages keep the default result; the close box ends with 0.
  if (message != WM_CLOSE) return r;
  End(0);
  return TRUE;
}
