// cRankNameDlg: the ranking name dialog (resource 102), opened by the main
// thread on the request WM_USER+1 while the workers are suspended. It
// edits the options' ranking name (game mode 5), else the live play
// scene's name buffer, else nothing.
#pragma once
#include <windows.h>

#include <string>

#include "common/ctrl_text_win32.h"
#include "common/ctrl_win32.h"
#include "common/dlg_win32.h"

class cRankNameDlg : public cDlg {
 public:
  // Owner GameWnd, the program's window list; placed at (240, 220) of the
  // screen, in window mode of the Game window's position; the mouse over OK.
  cRankNameDlg(cWnd* owner, cWndList* list);
  // Ends a dialog still open and releases its mark picture.
  ~cRankNameDlg() override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;

  // The string the dialog edits, or null.
  static std::string* BoundName();

  cCtrlGroup<cCtrlText> m_cgText;   // edit 1003 on the bound name
  std::string* m_lpName = nullptr;  // the bound name; null: the dialog edits nothing
  POINT m_Place = {240, 220};
  HBITMAP m_hMark = nullptr;
};

// The main thread's handling of WM_USER+1: dialog mode, the workers
// suspended, the dialog run and deleted, then all back.
void RunRankNameDialog();
