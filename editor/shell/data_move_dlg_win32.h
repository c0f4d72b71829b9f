// cDataMoveDlg: the data move dialog (modal dialog 138, "データの移動") of a
// palette window: moves, copies before a place or deletes the entries
// first..last of the window's list. OK runs the editing core's range
// operation (ApplyDataMove); Cancel and the close box change nothing.
#pragma once
#include <windows.h>

#include "editor/controls/ctrl_combo_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/shell/ok_cancel_dlg_win32.h"

class cDataMoveDlg : public cOkCancelDlg {
 public:
  // The list of side stage (0 common, 1 stage) and kind; opens at (x, y).
  cDataMoveDlg(cWnd* parent, cWndList* list, int stage, int kind, int x, int y);
  ~cDataMoveDlg() override;

  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;

  // The destination box only for "移動" and "コピー＆挿入".
  void UpdateEnable() override;

  int m_bStage = 0, m_nKind = 0;
  int m_nCount = 0;
  int m_nFrom = 1, m_nTo = 1, m_nDest = 1, m_nMode = 0;

 protected:
  // The range operation, the selection, inheritance, clipboard and flag.
  void Ok() override;

 private:
  cVector<cCtrlGroup<cCtrlEditVal<int>>> m_Values;
  cCtrlGroup<cCtrlCombo<int>> m_Mode;
};

INT_PTR CALLBACK DataMoveDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
