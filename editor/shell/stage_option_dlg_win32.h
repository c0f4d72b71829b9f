// The stage editor's two small option dialogs: the stage options (modal
// dialog 195, "ステージオプション": the undo depth and the wheel direction,
// both carried by the stage) and the edit options (modal dialog 194,
// "エディットオプション": OK and Cancel only).
#pragma once
#include <windows.h>

#include "editor/controls/ctrl_combo_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/shell/ok_cancel_dlg_win32.h"

class cStageOptionDlg : public cOkCancelDlg {
 public:
  cStageOptionDlg(WORD resource_id, cWnd* parent, cWndList* list);
  ~cStageOptionDlg() override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;

 protected:
  // OK: the depth is raised only when free memory holds the new steps,
  // lowered at once; the stage counts as modified either way.
  void Ok() override;

 private:
  cCtrlGroup<cCtrlEditVal<int32_t>> m_Depth;
  cCtrlGroup<cCtrlCombo<int32_t>> m_Wheel;
};

class cEditOptionDlg : public cOkCancelDlg {
 public:
  cEditOptionDlg(WORD resource_id, cWnd* parent, cWndList* list);
  ~cEditOptionDlg() override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;

 protected:
  void Ok() override {
    CtrlsToData();
    End(IDOK);
  }
};

INT_PTR CALLBACK StageOptionDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK EditOptionDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
