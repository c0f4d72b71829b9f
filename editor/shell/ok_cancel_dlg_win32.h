// What the small modal dialogs of the stage editor share: OK runs the
// dialog's Ok (which ends it), "ｷｬﾝｾﾙ", Escape and the close box end it
// with 0, and a command that changed a control re-applies the enabling
// rules. Also the forwarding of a class procedure to its one instance.
#pragma once
#include <windows.h>

#include "common/dlg_win32.h"

class cOkCancelDlg : public cDlg {
 public:
  using cDlg::cDlg;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override {}

 protected:
  // Takes the controls and ends the dialog.
  virtual void Ok() = 0;
  virtual void UpdateEnable() {}
  // Any command besides OK and Cancel (buttons of the dialog's own).
  virtual void OnOtherCommand(WPARAM wparam) {}
};

// The class procedure's work: binds the window to the class's one open
// instance and hands it every message.
template <class D>
INT_PTR ForwardToInstance(D* instance, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!instance) return FALSE;
  if (message == WM_INITDIALOG && !cDlg::FromWindow(hwnd)) SetPropA(hwnd, DLG_CLASS, instance);
  if (cDlg::FromWindow(hwnd) != instance) return FALSE;
  return instance->OnMessage(hwnd, message, wparam, lparam);
}
