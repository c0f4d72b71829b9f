// What the record lists' modal editors share (the condition and command
// choosers, the condition, key condition and command dialogs): closing the
// window ends the run with 0, and after every message the dialog handled
// its OnPaint runs; a chooser's OnPaint redraws the lists of the page that
// opened it.
#pragma once
#include <windows.h>

#include "common/dlg_win32.h"

class cEditDlgBase : public cDlg {
 public:
  using cDlg::cDlg;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_CLOSE) {
      End(0);
      OnPaint();
      return TRUE;
    }
    const LRESULT handled = DlgProc(hwnd, message, wparam, lparam);
    if (handled) OnPaint();
    return handled;
  }
  void OnPaint() override {}
};

// A chooser keeps the opening page's lists drawn while it runs. It has no
// Cancel button: Escape (the dialog manager's IDCANCEL) closes it as its
// close box does.
class cChooserDlgBase : public cEditDlgBase {
 public:
  using cEditDlgBase::cEditDlgBase;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override {
    if (hwnd == m_hWnd && message == WM_COMMAND && LOWORD(wparam) == IDCANCEL)
      return cEditDlgBase::OnMessage(hwnd, WM_CLOSE, 0, 0);
    return cEditDlgBase::OnMessage(hwnd, message, wparam, lparam);
  }
  void OnPaint() override {
    if (m_lpParentClass) m_lpParentClass->RedrawList();
  }
};
