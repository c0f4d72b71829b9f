// The sword-type page's item dialog (223 "ソードの位置"): one position of
// the current sword type. It shows the stored values, the X mirror flag
// included, and only OK writes them.
#pragma once
#include <windows.h>

#include "common/dlg_win32.h"
#include "editor/controls/ctrl_check_win32.h"
#include "editor/controls/ctrl_combo_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/controls/ctrl_list_win32.h"
#include "editor/data/database_records.h"

class cSwordPosDlg : public cDlg {
 public:
  // Built by the position list's item dialog with the list as anchor: the
  // dialog edits the position at the list's current data index in place.
  cSwordPosDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, cCtrl* anchor, int centre);
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;

  cEdSwordPos* m_lpPos = nullptr;  // in the list's working vector; null: none
  const char* m_DirNames[kSwordDirectionCount + 1] = {};
  cCtrlGroup<cCtrlCombo<int>> m_cgDir;
  cVector<cCtrlGroup<cCtrlEditVal<int>>> m_Ints;
  cVector<cCtrlGroup<cCtrlCheck<int>>> m_Checks;
};

template <>
struct cListItemDialog<cEdSwordPos> {
  using Type = cSwordPosDlg;
};
