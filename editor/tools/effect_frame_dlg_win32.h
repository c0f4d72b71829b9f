// The effect page's item dialog (236 "アニメ"): one frame of the current
// effect, its cell (0..640) and display time (0..999).
#pragma once
#include <windows.h>

#include "common/dlg_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/controls/ctrl_list_win32.h"
#include "editor/data/database_records.h"

class cEffectFrameDlg : public cDlg {
 public:
  // Built by the frame list's item dialog with the list as anchor: the
  // dialog edits the frame at the list's current data index in place.
  cEffectFrameDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, cCtrl* anchor, int centre);
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;

  cEdEffectFrame* m_lpFrame = nullptr;  // in the list's working vector; null: none
  cCtrlGroup<cCtrlEditVal<int>> m_cgCell, m_cgTime;
};

template <>
struct cListItemDialog<cEdEffectFrame> {
  using Type = cEffectFrameDlg;
};
