// cNewStageDlg: the new-stage dialog (modal dialog 247, "ステージの新規作成").
// Its three controls are bound to EditConfig's template path, palette
// source and palette file; OK builds the stage (new_stage.h) under the
// busy box and ends with 1 only when the stage was replaced.
#pragma once
#include <windows.h>

#include "common/ctrl_text_win32.h"
#include "editor/controls/ctrl_combo_win32.h"
#include "editor/shell/ok_cancel_dlg_win32.h"

class cNewStageDlg : public cOkCancelDlg {
 public:
  // Owned by the stage editor window, listed in list.
  cNewStageDlg(cWnd* parent, cWndList* list);
  ~cNewStageDlg() override;

  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;

  // The palette file and its button only for source 3.
  void UpdateEnable() override;

 protected:
  void Ok() override;
  // The two "参照" buttons.
  void OnOtherCommand(WPARAM wparam) override;

 private:
  void Browse(int edit_id, const char* folder, const char* title, const char* filter, const char* ext);

  cVector<cCtrlGroup<cCtrlText>> m_Texts;
  cVector<cCtrlGroup<cCtrlCombo<int>>> m_Combos;
  cVector<cCtrlGroup<cCtrlPlain>> m_Buttons;
};

// The class-wide procedure bound to the one open instance.
INT_PTR CALLBACK NewStageDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
