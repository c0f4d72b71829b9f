#include "editor/tools/item_dialog_win32.h"

#include "editor/shell/resource.h"

void ItemDialogCommand(cDlg& dlg, WPARAM wparam, bool has_record) {
  switch (LOWORD(wparam)) {
    case IDC_OK:
      if (!has_record) {
        dlg.End(0);
        break;
      }
      dlg.CtrlsToData();
      dlg.End(IDOK);
      break;
    case IDC_CANCEL:
    case IDCANCEL:  // Escape
      dlg.End(0);
      break;
  }
}

LRESULT ItemDialogMessage(cDlg& dlg, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = dlg.DlgProc(hwnd, message, wparam, lparam);
  if (message != WM_CLOSE) return r;
  dlg.End(0);
  return TRUE;
}
