// cDataMoveDlg: the data move dialog (modal dialog 138, "データの移動") of a
// palette window: moves, copies before a place or deletes the entries
// first..last of the window's list. OK runs the editing core's range
// operation (ApplyDataMove); Cancel and the close box change nothing.
#pragma once
#include <windows.h>

#include "common/dlg_win32.h"
#include "editor/controls/ctrl_combo_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"

class cDataMoveDlg : public cDlg {
 public:
  // The list of side stage (0 common, 1 stage) and kind; opens at (x, y).
  cDataMoveDlg(cWnd* parent, cWndList* list, int stage, int kind, int x, int y);
  ~cDataMoveDlg() override;

  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override {}
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;

  // The destination box only for "移動" and "コピー＆挿入".
  void UpdateEnable();

  int m_bStage = 0, m_nKind = 0;
  int m_nCount = 0;
  int m_nFrom = 1, m_nTo = 1, m_nDest = 1, m_nMode = 0;

 private:
  cVector<cCtrlGroup<cCtrlEditVal<int>>> m_Values;
  cCtrlGroup<cCtrlCombo<int>> m_Mode;
};

INT_PTR CALLBACK DataMoveDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
