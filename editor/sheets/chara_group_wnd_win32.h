// cCharaGroupWnd ("キャラのグループ情報", dialog 271): a small modeless tool
// window of the stage editor that shows which of the 60 character groups
// the characters placed on the edited stage use. It only displays; its
// boxes cannot be toggled. Its placement is kept in EditConfig.
#pragma once
#include <windows.h>

#include <cstdint>

#include "common/dlg_win32.h"
#include "editor/controls/ctrl_check_win32.h"
#include "editor/sheets/chara_groups.h"

class cCharaGroupWnd : public cDlg {
 public:
  // Owned by the stage editor window; each opening goes to the remembered
  // position where the window is seen whole there and clear of the owner,
  // else beside the owner (GroupWndPlace), inside the work area.
  cCharaGroupWnd(cWnd* owner, cWndList* list);
  void OnTick() override {}
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  // Recomputes the used groups of EditStage and checks their boxes.
  void OnPaint() override;

  int32_t m_bGroupUsed[kCharaGroupCount] = {};
  cVector<cCtrlGroup<cCtrlCheck<int32_t>>, kGuardDestroyWindow> m_Boxes;
};

// The stage editor's group window: created on first use, shown with the
// chara palettes when the settings ask for it, repainted with them. The
// hooks of the stage editor window reach it through these.
void ShowCharaGroupWnd(int show);
void RedrawCharaGroupWnd();
cCharaGroupWnd* CharaGroupWnd();
