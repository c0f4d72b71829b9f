// The sword-type page's item dialog (223 "ソードの位置"): one position of
// the current sword type. It shows the stored values, the X mirror flag
// included, and only OK writes them.
#pragma once
#include <windows.h>

#include "editor/controls/ctrl_check_win32.h"
#include "editor/controls/ctrl_combo_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/controls/ctrl_list_win32.h"
#include "editor/data/database_records.h"
#include "editor/tools/item_dialog_win32.h"

class cSwordPosDlg : public cListItemDlg {
 public:
  // Built by the position list's item dialog with the list as anchor: the
  // dialog edits the position at the list's current data index in place.
  cSwordPosDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, cCtrl* anchor, int centre);

  cEdSwordPos* m_lpPos = nullptr;  // in the list's working vector; null: none
  const char* m_DirNames[kSwordDirectionCount + 1] = {};
  cCtrlGroup<cCtrlCombo<int>> m_cgDir;
  cVector<cCtrlGroup<cCtrlEditVal<int>>> m_Ints;
  cVector<cCtrlGroup<cCtrlCheck<int>>> m_Checks;

 protected:
  bool HasElement() const override { return m_lpPos != nullptr; }
  void RegisterGroups() override;
};

template <>
struct cListItemDialog<cEdSwordPos> {
  using Type = cSwordPosDlg;
};
